// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss-arena frame hooks and end tests: the climb's hold and scrolling
// screen, the race's single throw, the countdown of the spire, the
// vanishing anchor blocks, and the half-open zones of the races.
#include "app/stage_hooks.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "effects/effect_pool.h"
#include "effects/effects.h"
#include "picture_fixture.h"
#include "player_fixture.h"
#include "world/cells.h"
#include "world/enemies.h"
#include "world/stage_images.h"

#include <gtest/gtest.h>

namespace {

class BossHookTest : public fixture::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        effects::clear_effects_and_emitters();
        core::flow.scene = core::SCENE_BOSS_PLAY;
        core::flow.boss_phase = 1;
    }
    void TearDown() override {
        effects::clear_effects_and_emitters();
        boss::clear_boss_bullet_block();
        PlayerTest::TearDown();
    }
    // Runs stage s's frame hook for scene frames from..to.
    static void hook_frames(int s, int from, int to) {
        for (int f = from; f <= to; ++f) {
            core::flow.scene_frame = f;
            app::run_arena_frame_hook(s);
        }
    }
};

// The first fight has no camera travel: its banner comes on the first frame
// of the fight (the counter starts at 1), and only then.
TEST_F(BossHookTest, TowerTopShowsTheBannerOnTheFirstFrameOnly) {
    auto banners = [] {
        int n = 0;
        for (const effects::EffectSlot& e : effects::effect_slots)
            n += e.active > 0 && e.kind == effects::EFFECT_ANCHOR_BANNER;
        return n;
    };
    hook_frames(0, 1, 1);
    EXPECT_EQ(banners(), 1);
    effects::clear_effects_and_emitters();
    hook_frames(0, 2, 400);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BossHookTest, ClimbHoldsHerThenTheScreenClimbsAndLosesHerBelowIt) {
    player::heroine.x = 0, player::heroine.y = 0;
    hook_frames(1, 1, 279);
    EXPECT_EQ(player::heroine.x, 320);
    EXPECT_EQ(player::heroine.y, 6240);
    EXPECT_EQ(core::camera_hold, 1);
    EXPECT_NEAR(core::camera_y, 6240 - 375, 1e-6);
    hook_frames(1, 280, 329);
    const double before = core::camera_y;
    hook_frames(1, 330, 339);
    EXPECT_NEAR(core::camera_y, before - 15, 1e-6);
    EXPECT_EQ(player::heroine.state, player::HEROINE_NORMAL);
    core::camera_y = 1;  // the screen has nearly reached the top, she is far below
    hook_frames(1, 340, 341);
    EXPECT_EQ(core::camera_y, -0.5);  // one more step past 0, then it stops
    EXPECT_EQ(player::heroine.state, player::HEROINE_DEAD);
}

TEST_F(BossHookTest, RaceThrowsExactlyOnceAndTheCameraSettlesOnHer) {
    int throws = 0;
    for (int f = 1; f <= 320; ++f) {
        const int busy_before = player::heroine_action.busy;
        hook_frames(2, f, f);
        if (busy_before == 0 && player::heroine_action.busy == 1) ++throws;
        if (f == 239) {
            EXPECT_NEAR(core::camera_x, 279, 1);
            EXPECT_NEAR(core::camera_y, 0, 1);
        }
    }
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(player::heroine_action.type, player::ACTION_THROW_DIAGONAL);
    EXPECT_EQ(core::camera_hold, 0);
}

TEST_F(BossHookTest, SpireCountsTimeUntilTheKeeperIsDefeated) {
    core::flow.remaining_time = 120;
    hook_frames(3, 1, 600);
    EXPECT_EQ(core::flow.remaining_time, 110);
    boss::boss_record.state = boss::BOSS_DEFEATED;
    hook_frames(3, 601, 1200);
    EXPECT_EQ(core::flow.remaining_time, 110);
}

// The blocks appear at cycle frame 200 and take the anchor; block 0 vanishes
// at 490 and lets go of an anchor hooked on it in that same frame.
TEST_F(BossHookTest, VanishingBlockReleasesTheAnchorHookedOnIt) {
    fixture::load_map(fixture::empty_rows(12, 8));
    hook_frames(4, 1, 200);
    const world::StageCell& block = world::cell_at(4, 5);
    EXPECT_EQ(block.present, 1);
    EXPECT_EQ(block.kind, world::KIND_FIXED_POINT);
    EXPECT_EQ(block.box.x2 - block.box.x1, 32);
    // A flying anchor over the block takes it, as any fixed point.
    player::AnchorChain& a = player::anchor_chain;
    a.active = player::ANCHOR_OUT;
    a.box = block.box;
    player::heroine_action.type = player::ACTION_THROW_SIDEWAYS;
    player::hook_test();
    EXPECT_EQ(a.active, player::ANCHOR_HOOKED);
    EXPECT_EQ(a.hook_column, 4);
    EXPECT_EQ(a.hook_row, 5);
    a.active = player::ANCHOR_HOOKED;
    a.phase = player::ANCHOR_SWING;
    a.hook_column = 4, a.hook_row = 5;
    hook_frames(4, 201, 489);
    EXPECT_EQ(a.active, player::ANCHOR_HOOKED);
    hook_frames(4, 490, 490);
    EXPECT_EQ(block.present, 0);
    EXPECT_EQ(a.active, 0);
    EXPECT_EQ(a.phase, 0);
    EXPECT_EQ(world::cell_at(5, 5).present, 1);  // block 1 goes at 690
}

// The blocks are placed long after the map was read, yet they are stepped as
// any cell: their timers count from the frame they appear, and so their
// drone pictures turn (a new frame every 10).
TEST_F(BossHookTest, PlacedBlocksCountTheirTimersAndTurnTheirPictures) {
    platform::Options o;
    o.headless = true;
    ASSERT_EQ(platform::init(o), 0);
    world::clear_stage_images();
    const uint8_t shades[world::UFO_FRAMES] = {40, 90, 140, 190};
    for (int a = 0; a < world::UFO_ANIMATIONS; ++a)
        for (int f = 0; f < world::UFO_FRAMES; ++f)
            world::stage_images.ufo[a][f] = flat_picture(80, 80, shades[f], 0, 0);
    fixture::load_map(fixture::empty_rows(12, 8));
    hook_frames(4, 1, 200);
    const world::StageCell& block = world::cell_at(4, 5);
    ScreenCapture shot;
    for (int frames = 10; frames <= 30; frames += 10) {
        SCOPED_TRACE(frames);
        for (int f = 0; f < 10; ++f) {
            world::update_stage_cells();
            hook_frames(4, 200 + frames - 9 + f, 200 + frames - 9 + f);
        }
        for (int d = 0; d < 5; ++d) EXPECT_EQ(world::cell_at(4 + d, 5).timer, frames);
        core::camera_x = block.x - 100, core::camera_y = block.y - 100;
        platform::clear_screen();
        world::draw_stage();
        shot.take();
        EXPECT_EQ(shot.at(140, 140) >> 16, shades[frames / 10]);
    }
    world::clear_stage_images();
    platform::shutdown();
}

TEST_F(BossHookTest, RaceZonesAreHalfOpen) {
    struct Case {
        int stage;
        double x, y;
        int done;
    };
    for (const Case c : {Case{1, 100, 0, 1}, Case{1, 799.9, 199.9, 1}, Case{1, 800, 100, 0}, Case{1, 300, 200, 0},
                         Case{2, 19920, 800, 1}, Case{2, 19919.9, 900, 0}, Case{2, 23600, 900, 0},
                         Case{2, 20000, 1200, 0}}) {
        player::heroine.x = c.x, player::heroine.y = c.y;
        EXPECT_EQ(app::arena_done(c.stage), c.done) << c.stage << " " << c.x << "," << c.y;
    }
}

// A beaten boss ends the fight once its timer passes 300; until then the
// end test bursts and reports nothing.
TEST_F(BossHookTest, BeatenBossEndsTheFightAfterThreeHundredFrames) {
    boss::set_up_boss(0);
    EXPECT_EQ(app::arena_done(0), 0);
    boss::boss_record.state = boss::BOSS_DEFEATED;
    boss::start_attack_pattern(boss::PATTERN_BEAM_LINE, 60);
    boss::boss_record.state_timer = 1;
    EXPECT_EQ(app::arena_done(0), 0);
    EXPECT_EQ(boss::pattern_running(), 0);
    boss::boss_record.state_timer = 300;
    EXPECT_EQ(app::arena_done(0), 0);
    boss::boss_record.state_timer = 301;
    EXPECT_EQ(app::arena_done(0), 1);
}

}  // namespace

namespace {

// Fairies left active at the stage clear stay out of the arena: the boss
// start clears the enemy slots as the stage start does (they would otherwise
// stand frozen where the stage left them, drawn and able to hurt her).
TEST_F(BossHookTest, BossStartLeavesNoStageEnemies) {
    world::clear_enemy_slots();
    world::enemy_slots[0].state = 2;
    world::enemy_slots[999].state = 3;
    core::flow.stage_index = 0;
    core::flow.scene = core::SCENE_BOSS_START;
    app::run_scene_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_BOSS_PLAY);
    for (const world::EnemySlot& e : world::enemy_slots) ASSERT_EQ(e.state, 0);
}

}  // namespace
