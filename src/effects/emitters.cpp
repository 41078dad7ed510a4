// The emitters: their starts, the step of each kind and the per-frame step
// of the whole effects subsystem.
#include "core/pool.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "effects/emitters.h"

#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/effects.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "world/map.h"

#include <cmath>
#include <cstring>

namespace effects {

EmitterSlot emitter_slots[EMITTER_SLOT_COUNT];

namespace {

// Takes the lowest free slot for a new emitter; nothing when all 16 run.
void start_emitter(int kind, double x, double y) {
    const int i = core::lowest_free_slot(emitter_slots, [](const EmitterSlot& m) { return m.active != 0; });
    if (i >= 0) emitter_slots[i] = EmitterSlot{1, 0, kind, x, y};
}

// ------------------------------------------------------------ defeat burst

constexpr int DEFEAT_SHARDS_UNTIL = 58;  // a shard every other frame up to here
constexpr int DEFEAT_BLAST_AGE = 65;
constexpr int DEFEAT_LAST_AGE = 110;

void defeat_shard(double x, double y) {
    if (EffectSlot* e = new_effect(EFFECT_SHARD, effect_images.shard, x, y)) {
        e->angle = random_full_turn();
        e->speed = 4 + platform::random_int(10000) * 4.0 / 10000.0;
        e->scale = 0.5;
        set_additive(*e, 200);
    }
}

// Two blasts and a ring; the ring takes the blast's rule.
void defeat_blasts(double x, double y) {
    for (int i = 0; i < 2; ++i) {
        if (EffectSlot* e = new_effect(EFFECT_BLAST, effect_images.blast, x, y)) {
            e->angle = random_full_turn();
            e->scale = 0.5;
            set_additive(*e, 200);
        }
    }
    if (EffectSlot* e = new_effect(EFFECT_BLAST, effect_images.ring, x, y)) {
        e->scale = 1;
        set_additive(*e, 200);
    }
}

// Each step gets the age a at its start and returns true when it stops.
bool defeat_step(EmitterSlot& m, int a) {
    if (a <= DEFEAT_SHARDS_UNTIL && a % 2 == 0) defeat_shard(m.x, m.y);
    if (a == DEFEAT_BLAST_AGE) defeat_blasts(m.x, m.y);
    return a > DEFEAT_LAST_AGE;
}

// ------------------------------------------------------------ charge

constexpr int MOTES_UNTIL = 87;  // a mote every third frame up to here
constexpr double MOTE_DISTANCE = 500.0;
constexpr int CHARGE_BURST_AGE = 120;
constexpr int CHARGE_SPARKS = 25;
constexpr int CHARGE_LAST_AGE = 130;

void charge_mote(double x, double y) {
    const double t1 = random_full_turn();
    const double t2 = random_full_turn();
    const double mx = x + MOTE_DISTANCE * std::cos(t1);
    const double my = y + MOTE_DISTANCE * std::sin(t2);
    if (EffectSlot* e = new_effect(EFFECT_CHARGE_MOTE, effect_images.charge, mx, my)) {
        e->angle = std::atan2(y - my, x - mx);
        e->speed = 3;
        e->scale = 1;
        set_additive(*e, 50);
    }
}

// 25 sparks fanned out in eighth turns, each jittered by up to an eighth.
void charge_burst(double x, double y) {
    for (int j = 0; j < CHARGE_SPARKS; ++j) {
        if (EffectSlot* e = new_effect(EFFECT_PULSING_SPARK, effect_images.charge, x, y)) {
            e->speed = 15 + random_spread(10);
            e->angle = platform::random_int(10000) * QUARTER_TURN / 10000.0 - EIGHTH_TURN + j * EIGHTH_TURN;
            e->scale = 1;
            set_additive(*e, 10);
        }
    }
    core::request_sound_effect(core::SOUND_BOSS_CHARGE);
}

bool charge_step(EmitterSlot& m, int a) {
    if (a <= MOTES_UNTIL && a % 3 == 0) charge_mote(m.x, m.y);
    if (a == CHARGE_BURST_AGE) charge_burst(m.x, m.y);
    return a + 1 > CHARGE_LAST_AGE;
}

// ------------------------------------------------------------ intro

constexpr int INTRO_PART_AGE = 106;
constexpr int INTRO_SHUT_AGE = 147;
constexpr int INTRO_LAST_AGE = 350;

void intro_picture(int kind, int image, double x, double y) {
    if (EffectSlot* e = new_effect(kind, image, x, y)) {
        e->draw_style = STYLE_SCREEN;
        e->blend_param = 255;
        e->scale = 1;
    }
}

bool intro_step(EmitterSlot&, int a) {
    if (a == 0) {
        intro_picture(EFFECT_INTRO_TOP, effect_images.intro[0], 500, 183);
        intro_picture(EFFECT_INTRO_BOTTOM, effect_images.intro[1], 500, 557);
        intro_picture(EFFECT_INTRO_CAPTION, effect_images.intro[2], 2100, 366);
    }
    if (a == INTRO_PART_AGE) core::request_sound_effect(core::SOUND_INTRO_PART);
    if (a == INTRO_SHUT_AGE) core::request_sound_effect(core::SOUND_INTRO_SHUT);
    return a + 1 > INTRO_LAST_AGE;
}

// ------------------------------------------------------------ aura

constexpr int AURA_EVERY = 10;
constexpr int AURA_BURSTS_UNTIL = 50;
constexpr int AURA_LAST_AGE = 119;

// One spark somewhere around the heroine, rising; a level above 0 spreads
// them wider and sends them faster.
void aura_spark(bool strong) {
    if (EffectSlot* e = new_effect(EFFECT_AURA_SPARK, effect_images.power, 0, 0)) {
        const double r = strong ? 100 : 50;
        e->angle = -QUARTER_TURN;
        set_additive(*e, 100 + platform::random_int(155));
        e->scale = 1 + random_spread(0.5);
        const double t1 = random_full_turn();
        e->x = follow.heroine_x + std::cos(t1) * random_spread(r);
        const double t2 = random_full_turn();
        e->y = follow.heroine_y + std::sin(t2) * random_spread(r);
        e->speed = strong ? 3 + random_spread(1) : 1 + random_spread(0.5);
    }
}

bool aura_step(EmitterSlot& m, int a) {
    if (a <= AURA_BURSTS_UNTIL && a % AURA_EVERY == 0) {
        const bool strong = m.x != 0;
        const int sparks = strong ? 3 : 1;
        for (int i = 0; i < sparks; ++i) aura_spark(strong);
    }
    return a + 1 > AURA_LAST_AGE;
}

// ------------------------------------------------------------ time orbs

constexpr int ORBS_LAST_AGE = 300;
constexpr double ORB_LAUNCH_SPEED = 10.0;
constexpr double ORB_SIZE = 32.0;  // picture and catch box, screen pixels
constexpr double ORB_FIRST_DIVISOR = 1000.0;

void laser_sweep(int image, double x, double y) {
    if (EffectSlot* e = new_effect(EFFECT_LASER_SWEEP, image, x, y)) {
        e->draw_style = STYLE_STRETCHED;
        e->extent_x = 10;
        e->extent_y = 10;
        set_additive(*e, 255);
        e->scale = 1;
    }
}

// An orb thrown out in a random direction from a screen position.
void time_orb(double sx, double sy) {
    if (EffectSlot* e = new_effect(EFFECT_TIME_ORB, effect_images.light[0], sx, sy)) {
        e->draw_style = STYLE_SCREEN;
        e->angle = random_full_turn();
        e->vx = ORB_LAUNCH_SPEED * std::sin(e->angle);
        e->vy = ORB_LAUNCH_SPEED * std::cos(e->angle);
        set_additive(*e, 255);
        e->scale = 1;
        e->extent_x = ORB_SIZE;
        e->extent_y = ORB_SIZE;
        e->box = core::box_around(sx, sy, ORB_SIZE, ORB_SIZE);
        e->homing_divisor = ORB_FIRST_DIVISOR;
    }
}

bool time_orb_step(EmitterSlot& m, int a) {
    if (a == 0) release_time_orbs(m.x, m.y, follow.chain_count);
    return a + 1 > ORBS_LAST_AGE;
}

// ------------------------------------------------------------ lightning

constexpr int STRIKE_AGE = 30;
constexpr int GLOW_EVERY = 10;
constexpr int LIGHTNING_LAST_AGE = 120;
constexpr double BOLT_DROP = 1000.0;  // the root and glow lie this far below

void bolt_column(double left, double width, int strength, int facing) {
    if (EffectSlot* e = new_effect(EFFECT_BOLT_COLUMN, effect_images.bolt_column, left, 0)) {
        e->draw_style = STYLE_STRETCHED;
        e->extent_x = width;
        e->extent_y = 2000;
        set_additive(*e, strength);
        e->mirror = facing;
        e->scale = 1;
    }
}

void bolt(int image, double x, double y, int facing) {
    if (EffectSlot* e = new_effect(EFFECT_BOLT, image, x, y)) {
        set_additive(*e, 200);
        e->mirror = facing;
        e->scale = 1;
    }
}

void lightning_strike(double x, double y) {
    if (EffectSlot* e = new_effect(EFFECT_BOLT_FLASH, effect_images.bolt_flash, 500, 375)) {
        e->draw_style = STYLE_SCREEN;
        set_additive(*e, 50);
        e->scale = 1;
    }
    for (int i = 0; i < 2; ++i) {
        bolt(effect_images.bolt, x, y - 20, follow.boss_facing);
        bolt(effect_images.bolt_root, x, y + BOLT_DROP, follow.boss_facing);
    }
}

bool lightning_step(EmitterSlot& m, int a) {
    if (a == 0) {
        bolt_column(m.x - 125, 250, 150, follow.boss_facing);
        bolt_column(m.x - 150, 300, 20, follow.boss_facing);
    }
    if (a == STRIKE_AGE) lightning_strike(m.x, m.y);
    if (a >= STRIKE_AGE && a % GLOW_EVERY == 0) {
        if (EffectSlot* e = new_effect(EFFECT_BOLT_GLOW, effect_images.bolt_glow, m.x, m.y + BOLT_DROP)) {
            e->scale = 0.2;
            set_additive(*e, 20);
            e->mirror = follow.boss_facing;
        }
    }
    return a + 1 > LIGHTNING_LAST_AGE;
}

bool stop_at_once(EmitterSlot&, int) { return true; }

using EmitterStep = bool (*)(EmitterSlot&, int);

constexpr EmitterStep EMITTER_STEPS[] = {
    defeat_step,     // 0 defeat burst: shards, then blasts and a ring
    charge_step,     // 1 charge: motes flying in, then 25 sparks
    intro_step,      // 2 intro pictures and their two sounds
    aura_step,       // 3 aura sparks around the heroine
    stop_at_once,    // 4 never started
    time_orb_step,   // 5 laser sweeps and time orbs
    lightning_step,  // 6 lightning strike
};
static_assert(sizeof EMITTER_STEPS / sizeof EMITTER_STEPS[0] == EMITTER_KIND_COUNT);

}  // namespace

void release_time_orbs(double x, double y, int chain_count) {
    for (int i = 0; i < 2; ++i) {
        laser_sweep(effect_images.beam, x, y + 40);
        laser_sweep(effect_images.laser, x + 40, y + 40);
    }
    for (int i = 0; i < chain_count; ++i) time_orb(x - core::camera_x, y - core::camera_y);
}

void clear_emitters() { core::clear_pool(emitter_slots); }

void update_emitters() {
    for (EmitterSlot& m : emitter_slots) {
        if (m.active <= 0) continue;
        const bool stop = m.kind >= 0 && m.kind < EMITTER_KIND_COUNT ? EMITTER_STEPS[m.kind](m, m.age) : true;
        m.age += 1;
        if (stop) m.active = 0;
    }
}

// ------------------------------------------------------------ starts

// Boss defeat sequence and the end-of-fight test.
void start_defeat_emitter(const FollowTargets& t) { start_emitter(EMITTER_DEFEAT, t.boss_x, t.boss_y); }

// Boss behaviours 0, 3 and 4.
void start_charge_emitter(const FollowTargets& t) {
    if (t.boss_defeated) return;
    start_emitter(EMITTER_CHARGE, t.boss_x, t.boss_y);
}

// First frame of stage play and of the last fight.
void start_intro_emitter(double boss_x, double boss_y) { start_emitter(EMITTER_INTRO, boss_x, boss_y); }

// Item pickup, with the item's kind as the level.
void start_aura_emitter(int level) { start_emitter(EMITTER_AURA, level, 0); }

// The anchor hooks a new point; nothing for a cell outside the grid.
void start_time_orb_emitter(int row, int column) {
    const long index = static_cast<long>(row) * world::MAP_ROW_STRIDE + column;
    if (row < 0 || column < 0 || index >= world::MAP_CELL_CAPACITY) return;
    const world::StageCell& c = world::stage_cells[index];
    start_emitter(EMITTER_TIME_ORBS, c.x, c.y);
}

// A lightning strike bullet of the last boss.
void start_bolt_emitter(double x, double y) { start_emitter(EMITTER_LIGHTNING, x, y); }

// ------------------------------------------------------------ per frame

void clear_effects_and_emitters() {
    clear_effects();
    clear_emitters();
}

// Stage play, stage clear, boss play and the boss-defeated scene, once per frame.
EffectsReport update_effects_and_emitters(const FollowTargets& targets) {
    follow = targets;
    report = EffectsReport{0, 0};
    core::update_screen_shake();
    update_effects();
    update_emitters();
    return report;
}

int active_effect_count() {
    return core::count_in_use(effect_slots, [](const EffectSlot& e) { return e.active != 0; });
}

int active_emitter_count() {
    return core::count_in_use(emitter_slots, [](const EmitterSlot& m) { return m.active > 0; });
}

}  // namespace effects
