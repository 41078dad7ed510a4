// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pool, the kind rules, the time orbs, the screen shake, the
// emitters and the spawns, run without drawing.
#include "app/main_loop.h"
#include "boss/boss.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "core/game_flow.h"
#include "audio/audio.h"
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/effects.h"
#include "effects/emitters.h"
#include "core/shake.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "player/hud.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using effects::EffectSlot;
using effects::effect_slots;

// Resets every global that the effect code reads or writes: the pool, emitters, shake, images,
// random seed, heroine, anchor chain, stage cells, camera, time and sound requests. Each test then
// starts from the same state, whatever ran before it.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        effects::clear_effects_and_emitters();
        core::screen_shake = core::ScreenShake{};
        core::shake_x = core::shake_y = 0;
        effects::effect_images = effects::EffectImages{};
        // A fixed seed makes anything drawn from the platform random source repeat from run to
        // run.
        platform::seed_random(7);
        player::heroine = player::Heroine{};
        player::anchor_chain = player::AnchorChain{};
        world::clear_stage_cells();
        core::camera_x = core::camera_y = 0;
        // The orb tests count from these values. For example, a chain of 12 is expected to end at
        // 100 + 12 * 2, and the limit of 300 is the cap.
        core::flow.remaining_time = 100;
        core::flow.time_limit = 300;
        // Tests that read sound_requests[31] or [20] must see only the requests made by their own
        // updates.
        core::clear_sound_requests();
    }
    // Effects created during the last frame (they have not been updated yet).
    static int fresh(int kind, int image = -2) {
        // Age 0 marks a slot that was created since the last update_effects. The default image of
        // -2 matches any image, because -1 is passed as an image elsewhere in these tests.
        int n = 0;
        for (const EffectSlot& e : effect_slots)
            n += e.active == 1 && e.age == 0 && e.kind == kind && (image == -2 || e.image == image);
        return n;
    }
    // Unlike fresh, this counts a kind's active slots at any age.
    static int active(int kind) {
        int n = 0;
        for (const EffectSlot& e : effect_slots) n += e.active == 1 && e.kind == kind;
        return n;
    }
};

// Filling the pool with white outs leaves no free slot, so find_free_effect_slot returns -1.
TEST_F(EffectsTest, CreatorsTakeTheLowestFreeSlotAndSkipWhenThePoolIsFull) {
    for (int i = 0; i < effects::EFFECT_SLOT_COUNT; ++i) effects::spawn_white_out();
    EXPECT_EQ(effects::find_free_effect_slot(), -1);
    EXPECT_EQ(effects::active_effect_count(), effects::EFFECT_SLOT_COUNT);

    // Comparing the whole pool byte for byte shows that a creator with no room writes nothing at
    // all. It does not overwrite an old effect.
    std::vector<EffectSlot> before(effect_slots, effect_slots + effects::EFFECT_SLOT_COUNT);
    effects::spawn_heroine_death_burst(player::heroine.x, player::heroine.y);  // a blast and 12 sparks: none fits
    EXPECT_EQ(std::memcmp(before.data(), effect_slots, sizeof effect_slots), 0);

    // Slot 700 is freed first, yet 500 is found. The search goes by index, not by the order in
    // which slots were released.
    effect_slots[700].active = 0;
    effect_slots[500].active = 0;
    // The stale vy checks that a creator resets the fields it does not set; it is expected to be 0
    // below.
    effect_slots[500].vy = 99;  // left over from the old effect
    EXPECT_EQ(effects::find_free_effect_slot(), 500);
    effects::spawn_enemy_hit_flash(3, 4);
    const EffectSlot& e = effect_slots[500];
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.age, 0);
    EXPECT_EQ(e.kind, effects::EFFECT_HIT_FLASH);
    EXPECT_EQ(e.x, 3);
    EXPECT_EQ(e.y, 4);
    EXPECT_EQ(e.vy, 0);
    EXPECT_EQ(e.draw_style, effects::STYLE_WORLD);
    // With 500 taken again, the next lowest free slot is 700.
    EXPECT_EQ(effects::find_free_effect_slot(), 700);
}

// ------------------------------------------------------------ kind rules

struct Probe {
    int age;  // checked right after the update that reaches this age
    double (*read)(const EffectSlot&);
    double expected;
};

// These accessors let a Probe name the field it checks through a plain function pointer.
double blend_param(const EffectSlot& e) { return e.blend_param; }
double scale(const EffectSlot& e) { return e.scale; }
double extent_x(const EffectSlot& e) { return e.extent_x; }
double extent_y(const EffectSlot& e) { return e.extent_y; }
double angle(const EffectSlot& e) { return e.angle; }
double pos_x(const EffectSlot& e) { return e.x; }
double pos_y(const EffectSlot& e) { return e.y; }
double vel_y(const EffectSlot& e) { return e.vy; }

struct LifeCase {
    const char* name;
    int kind;
    void (*set_up)(EffectSlot&);
    void (*before_update)(int age);  // may be null
    // The loop expects active to stay 1 on every earlier update and to become 0 on exactly this
    // one.
    int removed_at;                  // the update that frees the slot
    std::vector<Probe> probes;
};

// The boss is at the origin, so the beam angle is atan2(dy, dx) toward the heroine's follow point.
const double AIM = std::atan2(400.0, 300.0);  // boss at (0, 0), heroine at (300, 400)

// Worked rules: a hit flash holds 100 through age 7, then loses 12 per update (100 - 12 * 8 = 4 at
// 15). A white out loses 6 per update from age 20 (255 - 6 * 40 = 15 at 59). A bolt column shrinks
// by 10 and moves x by half that, so x + extent_x / 2 stays 225.
const LifeCase LIFE_CASES[] = {
    {"blast", effects::EFFECT_BLAST, [](EffectSlot& e) { e.blend_param = 200, e.scale = 0.5; }, nullptr, 16,
     {{10, blend_param, 200}, {11, blend_param, 198}, {15, blend_param, 190}, {15, scale, 2.0}}},
    {"hit flash", effects::EFFECT_HIT_FLASH, [](EffectSlot& e) { e.blend_param = 100; }, nullptr, 16,
     {{7, blend_param, 100}, {8, blend_param, 88}, {15, blend_param, 4}}},
    {"white out", effects::EFFECT_WHITE_OUT, [](EffectSlot& e) { e.blend_param = 100; }, nullptr, 60,
     {{9, blend_param, 235}, {10, blend_param, 255}, {19, blend_param, 255}, {20, blend_param, 249},
      {59, blend_param, 15}}},
    // Aims while younger than 30 (the heroine then moves away), flashes to
    // 100, narrows to 73 and fades by 4.25 truncated.
    {"beam", effects::EFFECT_BEAM,
     [](EffectSlot& e) {
         // The beam starts 900 wide and fully opaque. The heroine follow point is set here because
         // the beam reads it while aiming.
         e.blend_param = 255;
         e.extent_x = 900;
         effects::follow.heroine_x = 300;
         effects::follow.heroine_y = 400;
     },
     [](int age) {
         // This runs before the update that reaches age 30. The probe at 31 still reads AIM, which
         // shows that aiming has stopped by then.
         if (age == 30) effects::follow.heroine_x = -300;
     },
     120,
     {{29, extent_y, 1}, {29, angle, AIM}, {30, extent_y, 100}, {31, angle, AIM}, {50, extent_y, 100},
      {51, extent_y, 97}, {59, extent_y, 73}, {60, blend_param, 250}, {61, blend_param, 245}}},
    // Rises from y 700, slows, stops at age 10 at full strength; fades after 60.
    {"chain digit", effects::EFFECT_CHAIN_DIGIT,
     [](EffectSlot& e) {
         // The chain digit gains 23 per update (30 + 23 * 9 = 237 at age 9) and is capped at 255
         // on age 10. From age 61 it loses 30 per update with no floor, reaching -15 at 69.
         e.draw_style = effects::STYLE_SCREEN;
         e.y = 700;
         e.vy = -10;
         e.blend_param = 30;
     },
     nullptr, 70,
     {{1, blend_param, 53}, {1, pos_y, 690}, {9, blend_param, 237}, {10, blend_param, 255}, {10, vel_y, 0},
      {10, pos_y, 654}, {60, pos_y, 654}, {60, blend_param, 255}, {61, blend_param, 225}, {69, blend_param, -15}}},
    {"time flash", effects::EFFECT_TIME_FLASH, [](EffectSlot& e) { e.blend_param = 70, e.scale = 1; }, nullptr, 11,
     {{4, scale, 1.4}, {5, scale, 1.4}, {5, blend_param, 50}, {10, blend_param, -50}}},
    // Slides in at 20 pixels a frame and stops at x 470 on age 55.
    {"start caption", effects::EFFECT_START_CAPTION,
     [](EffectSlot& e) { e.x = 1570, e.vx = -20, e.blend_param = 255, e.scale = 1; }, nullptr, 91,
     {{55, pos_x, 470}, {90, pos_x, 470}, {69, blend_param, 255}, {70, blend_param, 242}}},
    {"bolt column", effects::EFFECT_BOLT_COLUMN, [](EffectSlot& e) { e.x = 100, e.extent_x = 250; }, nullptr, 31,
     {{1, extent_x, 240}, {25, extent_x, 0}, {25, pos_x, 225}, {30, extent_x, 0}, {30, pos_x, 225}}},
    {"result caption", effects::EFFECT_RESULT_CAPTION, [](EffectSlot&) {}, nullptr, 381, {}},
};

// Each case starts from an empty pool, so new_effect returns the first slot. The ASSERT stops a
// case at its first wrong removal, before any probe reads a freed slot.
TEST_F(EffectsTest, EachKindAgesFadesAndEndsByItsRule) {
    for (const LifeCase& c : LIFE_CASES) {
        SCOPED_TRACE(c.name);
        effects::clear_effects();
        // new_effect takes the kind, an image handle (-1 here) and a position. set_up then writes
        // the starting fields that the kind's rule works from.
        EffectSlot* e = effects::new_effect(c.kind, -1, 0, 0);
        ASSERT_NE(e, nullptr);
        c.set_up(*e);
        for (int age = 1; age <= c.removed_at; ++age) {
            // The hook runs before update_effects, so a change made for age N is seen by the
            // update that produces age N.
            if (c.before_update != nullptr) c.before_update(age);
            effects::update_effects();
            ASSERT_EQ(e->active, age < c.removed_at ? 1 : 0) << "age " << age;
            for (const Probe& p : c.probes) {
                if (p.age == age) {
                    EXPECT_NEAR(p.read(*e), p.expected, 1e-9) << "age " << age;
                }
            }
        }
    }
}

// Sparkles cycle the four light frames, each starting one further on;
// time orbs cycle the first three.
TEST_F(EffectsTest, ACyclingKindStartsEachEffectOnTheNextPictureAndMovesOnEachFrame) {
    // Handles 300 to 303 stand for the light frames, so an image value shows which frame an effect
    // is on.
    for (int k = 0; k < effects::LIGHT_FRAMES; ++k) effects::effect_images.handle[effects::PIC_LIGHT + k] = 300 + k;
    effects::spawn_cell_sparkles(0);
    ASSERT_EQ(effects::active_effect_count(), 8);
    // Sparkle i starts on frame i % 4, so the eight sparkles wrap around the four frames twice.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(effect_slots[i].image, 300 + i % 4) << "sparkle " << i;
    // The orb is placed far off with a large divisor, so only its picture cycling is watched here.
    EffectSlot* orb = effects::new_effect(effects::EFFECT_TIME_ORB, 300, -5000, -5000);
    ASSERT_NE(orb, nullptr);
    orb->homing_divisor = 1000;
    // Sparkle 0 steps 300 to 301, 302, 303 and back to 300. The orb starts on 300 and cycles
    // through the first three frames only: 301, 302, 300, 301.
    const int sparkle_at[] = {301, 302, 303, 300}, orb_at[] = {301, 302, 300, 301};
    for (int age = 1; age <= 4; ++age) {
        effects::update_effects();
        EXPECT_EQ(effect_slots[0].image, sparkle_at[age - 1]) << "age " << age;
        EXPECT_EQ(orb->image, orb_at[age - 1]) << "age " << age;
    }
}

// An unknown kind writes one "effect error" debug line on each update. It still moves by vx (3
// updates * 2 = 6) but never ages and is never freed.
TEST_F(EffectsTest, AKindAbove38IsReportedEveryFrameKeepsMovingAndStays) {
    EffectSlot* e = effects::new_effect(39, -1, 0, 0);
    ASSERT_NE(e, nullptr);
    e->vx = 2;
    const int lines = platform::debug_line_count();
    for (int i = 0; i < 3; ++i) effects::update_effects();
    EXPECT_EQ(platform::debug_line_count(), lines + 3);
    EXPECT_EQ(std::string(platform::debug_line_text(lines)), "effect error");
    EXPECT_EQ(e->active, 1);
    EXPECT_EQ(e->age, 0);
    EXPECT_EQ(e->x, 6);
}

// ------------------------------------------------------------ time orbs

TEST_F(EffectsTest, AnArrivingOrbAddsAFifthOfTheChainCappedAtTheLimit) {
    struct Case {
        int remaining, chain, expected;
    };
    // Seconds gained are chain / 5 in integer division. So 4 gains 0, 12 gains 2 to reach 102, 299
    // + 2 is capped at 300, and 300 + 19 stays 300.
    const Case cases[] = {{100, 4, 100}, {100, 12, 102}, {299, 12, 300}, {300, 99, 300}};
    core::hud_images.time_label = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        effects::clear_effects();
        core::clear_sound_requests();
        core::flow.remaining_time = c.remaining;
        effects::report = effects::EffectsReport{0, 0};
        // time_orb_arrives only records the arrival in report. It requests sound 31 and a time
        // flash using the time label image, and leaves remaining_time alone.
        effects::time_orb_arrives(c.chain);
        EXPECT_EQ(effects::report.orbs_arrived, 1);
        EXPECT_EQ(effects::report.seconds_gained, c.chain / 5);
        EXPECT_EQ(core::flow.remaining_time, c.remaining);  // the pool only reports
        EXPECT_EQ(core::sound_requests[31], 1);
        EXPECT_EQ(fresh(effects::EFFECT_TIME_FLASH, 77), 1);
        // The scenes' effects step adds the seconds, capped at the limit: an
        // orb already at the time display arrives on its first update.
        effects::clear_effects();
        // The 32-pixel box is centred on the orb's position, 910, 280.
        EffectSlot* orb = effects::new_effect(effects::EFFECT_TIME_ORB, -1, 910, 280);
        ASSERT_NE(orb, nullptr);
        orb->box = core::Box{894, 264, 926, 296};
        orb->homing_divisor = 1000;
        player::anchor_chain.chain_count = c.chain;
        // The app-level step applies the reported seconds, reading the chain count from
        // anchor_chain.
        app::update_effects();
        EXPECT_EQ(core::flow.remaining_time, c.expected);
    }
}

// A hook on cell (row 3, column 5) with a chain of 12: four laser sweeps and
// twelve orbs that fly into the time display, each adding 12 / 5 seconds.
TEST_F(EffectsTest, AHookReleasesAnOrbPerChainLinkThatFliesIntoTheTimeDisplay) {
    // The cell's world position minus the camera gives screen 300, 400, which is where each orb is
    // expected to start.
    core::camera_x = 1000;
    core::camera_y = 2000;
    world::stage_cells[3 * world::MAP_ROW_STRIDE + 5].x = 1300;
    world::stage_cells[3 * world::MAP_ROW_STRIDE + 5].y = 2400;
    player::anchor_chain.chain_count = 12;
    // Row 3, column 5 indexes stage_cells as row * MAP_ROW_STRIDE + column.
    effects::start_time_orb_emitter(3, 5);
    app::update_effects();
    EXPECT_EQ(fresh(effects::EFFECT_LASER_SWEEP), 4);
    ASSERT_EQ(fresh(effects::EFFECT_TIME_ORB), 12);
    for (const EffectSlot& e : effect_slots) {
        if (e.kind != effects::EFFECT_TIME_ORB) continue;
        EXPECT_EQ(e.x, 300);  // on screen
        EXPECT_EQ(e.y, 400);
        EXPECT_EQ(e.box.x2 - e.box.x1, 32);
        EXPECT_EQ(e.homing_divisor, 1000);
    }
    int frames = 0, sounding = 0;
    // The 250-frame bound ends the loop if an orb never arrives. The EXPECT_LT below then fails
    // instead of the test hanging.
    while (active(effects::EFFECT_TIME_ORB) > 0 && frames < 250) {
        core::clear_sound_requests();
        app::update_effects();
        sounding += core::sound_requests[31];
        ++frames;
    }
    EXPECT_LT(frames, 250);  // all caught, none timed out
    EXPECT_GE(sounding, 1);
    // Each of the 12 orbs adds 12 / 5 = 2 seconds, which sums to 24.
    EXPECT_EQ(core::flow.remaining_time, 100 + 12 * 2);

    effects::clear_effects_and_emitters();
    player::anchor_chain.chain_count = 0;
    // With a chain of 0 the emitter still sweeps its lasers but releases no orbs.
    effects::start_time_orb_emitter(3, 5);
    app::update_effects();
    EXPECT_EQ(effects::active_effect_count(), 4);  // the laser sweeps alone
}

// The orb sits far from the time display, so it cannot arrive.
TEST_F(EffectsTest, AnOrbIsRemovedOnceItsDivisorIsNoLongerPositive) {
    EffectSlot* e = effects::new_effect(effects::EFFECT_TIME_ORB, -1, -5000, -5000);
    ASSERT_NE(e, nullptr);
    e->homing_divisor = 8;
    e->box = core::Box{-5016, -5016, -4984, -4984};
    // After two updates the divisor is 0. On the third update the slot is freed before any divide
    // by zero: the velocities stay finite and no arrival sound is requested.
    effects::update_effects();  // divides by 8
    effects::update_effects();  // divides by 4
    EXPECT_EQ(e->active, 1);
    EXPECT_EQ(e->homing_divisor, 0);
    effects::update_effects();
    EXPECT_EQ(e->active, 0);
    EXPECT_TRUE(std::isfinite(e->vx) && std::isfinite(e->vy));
    EXPECT_EQ(core::sound_requests[31], 0);
}

// ------------------------------------------------------------ screen shake

TEST_F(EffectsTest, AShakeIsNotRestartedWhileItRunsAndEndsAtExactlyZero) {
    // A start while a shake is running is ignored, so amplitude and duration keep the first call's
    // values.
    core::start_screen_shake(3, 90);
    core::start_screen_shake(5, 120);
    EXPECT_EQ(core::screen_shake.amplitude, 3);
    EXPECT_EQ(core::screen_shake.duration, 90);
    bool moved = false;
    // For the whole duration the offsets stay within plus or minus the amplitude, and at least one
    // frame moves.
    for (int f = 1; f <= 90; ++f) {
        core::update_screen_shake();
        ASSERT_LE(std::abs(core::shake_x), 3);
        ASSERT_LE(std::abs(core::shake_y), 3);
        moved = moved || core::shake_x != 0 || core::shake_y != 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(core::screen_shake.active, 1);
    // The update after the duration turns the shake off and sets both offsets to exactly 0. A
    // later start then takes effect.
    core::update_screen_shake();
    EXPECT_EQ(core::screen_shake.active, 0);
    EXPECT_EQ(core::shake_x, 0);
    EXPECT_EQ(core::shake_y, 0);
    core::update_screen_shake();
    EXPECT_EQ(core::shake_x, 0);
    core::start_screen_shake(5, 120);
    EXPECT_EQ(core::screen_shake.amplitude, 5);
}

// ------------------------------------------------------------ emitters

TEST_F(EffectsTest, TwoDefeatEmittersRunSideBySide) {
    // Distinct blast and ring handles let fresh tell the two BLAST pictures apart.
    effects::effect_images.handle[effects::PIC_BLAST] = 101;
    effects::effect_images.handle[effects::PIC_RING] = 102;
    effects::start_defeat_emitter(app::effect_targets());
    effects::start_defeat_emitter(app::effect_targets());
    int shards = 0, blasts = 0, rings = 0;
    // Both emitters run for exactly 112 updates. Together they make 60 shards, and all the blasts
    // and rings appear on step 65.
    for (int step = 0; step < 112; ++step) {
        EXPECT_EQ(effects::active_emitter_count(), 2) << "step " << step;
        app::update_effects();
        shards += fresh(effects::EFFECT_SHARD);
        const int b = fresh(effects::EFFECT_BLAST, 101), r = fresh(effects::EFFECT_BLAST, 102);
        if (b + r > 0) {
            EXPECT_EQ(step, 65);
        }
        blasts += b;
        rings += r;
    }
    EXPECT_EQ(shards, 60);
    EXPECT_EQ(blasts, 4);
    EXPECT_EQ(rings, 2);
    EXPECT_EQ(effects::active_emitter_count(), 0);
}

TEST_F(EffectsTest, AChargeEmitterAmongOthersBurstsExactly120FramesAfterItsStart) {
    // Emitters fill slots in start order, so the charge emitter started fourth lands in slot 3.
    effects::start_defeat_emitter(app::effect_targets());
    effects::start_aura_emitter(1);
    effects::start_intro_emitter(boss::boss_x(), boss::boss_y());
    effects::start_charge_emitter(app::effect_targets());
    ASSERT_EQ(effects::emitter_slots[3].kind, effects::EMITTER_CHARGE);
    int motes = 0;
    // The charge emitter makes one mote on its first update and 30 in all. On step 120 only, it
    // makes 25 pulsing sparks and requests sound 20, then it frees its slot by step 130.
    for (int step = 0; step <= 130; ++step) {
        core::clear_sound_requests();
        app::update_effects();
        const int m = fresh(effects::EFFECT_CHARGE_MOTE);
        if (step == 0) {
            EXPECT_EQ(m, 1);
        }
        motes += m;
        EXPECT_EQ(fresh(effects::EFFECT_PULSING_SPARK), step == 120 ? 25 : 0) << "step " << step;
        EXPECT_EQ(core::sound_requests[20], step == 120 ? 1 : 0) << "step " << step;
    }
    EXPECT_EQ(motes, 30);
    EXPECT_EQ(effects::emitter_slots[3].active, 0);
}

TEST_F(EffectsTest, AllSixteenEmittersRunningIgnoreAStart) {
    // With every emitter slot taken, a new start is dropped rather than replacing a running
    // emitter.
    for (int i = 0; i < effects::EMITTER_SLOT_COUNT; ++i) effects::start_aura_emitter(0);
    effects::start_defeat_emitter(app::effect_targets());
    for (const effects::EmitterSlot& m : effects::emitter_slots) EXPECT_EQ(m.kind, effects::EMITTER_AURA);
}

// ------------------------------------------------------------ spawns

TEST_F(EffectsTest, TheChainPopupShowsTensOnlyFromTen) {
    // Digit d uses handle 200 + d and the label uses 250, so the image values show which digit was
    // drawn.
    for (int d = 0; d < player::DIGIT_COUNT; ++d) core::hud_images.chain_digits[d] = 200 + d;
    core::hud_images.chain_label = 250;
    struct Case {
        int count;
        std::vector<std::pair<int, double>> pictures;  // image and screen x, in slot order
    };
    // A count of 7 gives the ones digit at x 210 and the label at 350. A count of 12 adds the tens
    // digit at 120. Counts of 100 and -1 spawn nothing.
    const Case cases[] = {
        {7, {{207, 210}, {250, 350}}},
        {12, {{201, 120}, {202, 210}, {250, 350}}},
        {100, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        effects::clear_effects();
        effects::spawn_chain_popup(c.count);
        ASSERT_EQ(effects::active_effect_count(), static_cast<int>(c.pictures.size()));
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            const EffectSlot& e = effect_slots[i];
            EXPECT_EQ(e.kind, effects::EFFECT_CHAIN_DIGIT);
            EXPECT_EQ(e.image, c.pictures[i].first);
            EXPECT_EQ(e.x, c.pictures[i].second);
            // Each piece starts with the same values as the chain digit setup in LIFE_CASES, so it
            // follows the rise and fade traced there.
            EXPECT_EQ(e.y, 700);
            EXPECT_EQ(e.draw_style, effects::STYLE_SCREEN);
            EXPECT_EQ(e.vy, -10);
            EXPECT_EQ(e.blend, effects::EFFECT_BLEND_NONE);
            EXPECT_EQ(e.blend_param, 30);
        }
    }
}

}  // namespace
