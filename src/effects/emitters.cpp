// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The emitters: their starts, the timeline of each kind as rows of beats,
// and the per-frame step of the whole effects subsystem.
#include "math/trig.h"
#include "core/pool.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "effects/emitters.h"

#include "effects/effect_pool.h"
#include "effects/effect_rows.h"
#include "effects/effects.h"
#include "core/shake.h"
#include "world/map.h"

#include <cmath>

namespace effects {

EmitterSlot emitter_slots[EMITTER_SLOT_COUNT];

namespace {

// Takes the lowest free slot for a new emitter; nothing when all 16 run.
void start_emitter(int kind, double x, double y) {
    const int i = core::lowest_free_slot(emitter_slots, [](const EmitterSlot& m) { return m.active != 0; });
    if (i >= 0) emitter_slots[i] = EmitterSlot{1, 0, kind, x, y};
}

// ------------------------------------------------------------ special beats

constexpr double MOTE_DISTANCE = 500.0;  // a charge mote starts this far out
constexpr double ORB_LAUNCH_SPEED = 10.0;
constexpr double ORB_SIZE = 32.0;  // picture and catch box, screen pixels
constexpr double ORB_FIRST_DIVISOR = 1000.0;
constexpr int PAIRS = 2;  // the laser sweeps and the strike's bolts come in two pairs

// A mote somewhere on a square around the boss, flying at it. Its two
// angles are drawn even when the pool is full.
void charge_mote(const EmitterSlot& m) {
    const double t1 = random_full_turn();
    const double t2 = random_full_turn();
    const double mx = m.x + MOTE_DISTANCE * math::cos(t1);
    const double my = m.y + MOTE_DISTANCE * math::sin(t2);
    if (EffectSlot* e = carry_out(RECIPE_CHARGE_MOTE, mx, my)) e->angle = math::atan2(m.y - my, m.x - mx);
}

// Sparks around the heroine; a level above 0 (kept in x) sends more, wider and faster.
void aura_sparks(const EmitterSlot& m) {
    carry_out(m.x != 0 ? RECIPE_AURA_STRONG : RECIPE_AURA_WEAK, follow.heroine_x, follow.heroine_y);
}

void time_orbs(const EmitterSlot& m) { release_time_orbs(m.x, m.y, follow.chain_count); }

// The strike's bolts above and roots below, in turn.
void strike_bolts(const EmitterSlot& m) {
    for (int i = 0; i < PAIRS; ++i) {
        carry_out(RECIPE_BOLT, m.x, m.y, follow.boss_facing);
        carry_out(RECIPE_BOLT_ROOT, m.x, m.y, follow.boss_facing);
    }
}

// ------------------------------------------------------------ timelines

constexpr int NO_RECIPE = -1;
constexpr int NO_SOUND = -1;
constexpr int BEATS = 5;

// Something an emitter does every `every` frames of age from `from` to
// `until` (inclusive): a recipe at its position (mirrored as the boss
// faces), a special beat, then a sound. A beat with every 0 is unused.
struct Beat {
    int from = 0, until = 0, every = 0;
    int recipe = NO_RECIPE;                      // Recipe
    void (*special)(const EmitterSlot&) = nullptr;
    int sound = NO_SOUND;                        // core sound number
};

// An emitter's beats in the order they run within a frame; it stops after
// the step of age last - 1.
struct EmitterRow {
    int last;
    Beat beats[BEATS];
};

constexpr int ENDLESS_BEAT = 2147483647;

constexpr EmitterRow EMITTER_ROWS[] = {
    // 0 defeat burst: a shard every other frame, then blasts and a ring
    {111, {{.until = 58, .every = 2, .recipe = RECIPE_DEFEAT_SHARD},
           {.from = 65, .until = 65, .every = 1, .recipe = RECIPE_DEFEAT_BLASTS},
           {.from = 65, .until = 65, .every = 1, .recipe = RECIPE_DEFEAT_RING}}},
    // 1 charge: a mote every third frame, then 25 sparks and the charge sound
    {130, {{.until = 87, .every = 3, .special = charge_mote},
           {.from = 120, .until = 120, .every = 1, .recipe = RECIPE_CHARGE_BURST, .sound = core::SOUND_BOSS_CHARGE}}},
    // 2 intro pictures, and their two sounds as the halves part and shut
    {350, {{.every = 1, .recipe = RECIPE_INTRO_TOP},
           {.every = 1, .recipe = RECIPE_INTRO_BOTTOM},
           {.every = 1, .recipe = RECIPE_INTRO_CAPTION},
           {.from = 106, .until = 106, .every = 1, .sound = core::SOUND_INTRO_PART},
           {.from = 147, .until = 147, .every = 1, .sound = core::SOUND_INTRO_SHUT}}},
    // 3 aura sparks around the heroine every ten frames
    {119, {{.until = 50, .every = 10, .special = aura_sparks}}},
    // 4 never started
    {0, {}},
    // 5 laser sweeps and time orbs
    {300, {{.every = 1, .special = time_orbs}}},
    // 6 lightning: warning columns, the strike, then a glow every ten frames
    {120, {{.every = 1, .recipe = RECIPE_BOLT_CORE},
           {.every = 1, .recipe = RECIPE_BOLT_HALO},
           {.from = 30, .until = 30, .every = 1, .recipe = RECIPE_BOLT_FLASH},
           {.from = 30, .until = 30, .every = 1, .special = strike_bolts},
           {.from = 30, .until = ENDLESS_BEAT, .every = 10, .recipe = RECIPE_BOLT_GLOW}}},
};
static_assert(sizeof EMITTER_ROWS / sizeof EMITTER_ROWS[0] == EMITTER_KIND_COUNT);

// One beat at the emitter's age a, if it falls on it.
void run_beat(const Beat& b, const EmitterSlot& m, int a) {
    if (b.every == 0 || a < b.from || a > b.until || (a - b.from) % b.every != 0) return;
    if (b.recipe != NO_RECIPE) carry_out(static_cast<Recipe>(b.recipe), m.x, m.y, follow.boss_facing);
    if (b.special != nullptr) b.special(m);
    if (b.sound != NO_SOUND) core::request_sound_effect(b.sound);
}

// One step of an emitter at the age a at its start; true when it stops.
bool step_emitter(EmitterSlot& m, int a) {
    const EmitterRow& row = EMITTER_ROWS[m.kind];
    for (const Beat& b : row.beats) run_beat(b, m, a);
    return a + 1 > row.last;
}

}  // namespace

void release_time_orbs(double x, double y, int chain_count) {
    for (int i = 0; i < PAIRS; ++i) {
        carry_out(RECIPE_BEAM_SWEEP, x, y);
        carry_out(RECIPE_LASER_SWEEP, x, y);
    }
    const double sx = x - core::camera_x, sy = y - core::camera_y;
    for (int i = 0; i < chain_count; ++i) {
        if (EffectSlot* e = carry_out(RECIPE_TIME_ORB, sx, sy)) {
            e->vx = ORB_LAUNCH_SPEED * math::sin(e->angle);
            e->vy = ORB_LAUNCH_SPEED * math::cos(e->angle);
            e->extent_x = ORB_SIZE;
            e->extent_y = ORB_SIZE;
            e->box = core::box_around(sx, sy, ORB_SIZE, ORB_SIZE);
            e->homing_divisor = ORB_FIRST_DIVISOR;
        }
    }
}

void clear_emitters() { core::clear_pool(emitter_slots); }

void update_emitters() {
    for (EmitterSlot& m : emitter_slots) {
        if (m.active <= 0) continue;
        const bool stop = m.kind >= 0 && m.kind < EMITTER_KIND_COUNT ? step_emitter(m, m.age) : true;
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
