// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Attack patterns: timed bullet programs, one row per PatternId. The
// running pattern's state sits at the head of the bullet block.
#include "boss/boss.h"
#include "boss/bullets.h"
#include "core/angles.h"
#include "math/trig.h"
#include "core/shake.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "world/map.h"

#include <cmath>
#include <iterator>
#include <type_traits>

namespace boss {

namespace {

using Pattern = void (*)(PatternState& p);

// ------------------------------------------------------------ the beam line

constexpr int BEAM_AIM_FRAME = 0;    // the aim is taken ...
constexpr int BEAM_FIRE_FRAME = 30;  // ... and the line laid half a second later
constexpr int BEAM_SEGMENTS = 12;
constexpr double BEAM_SEGMENT_STEP = 64.0;  // a segment every 64 pixels along the aim
constexpr double BEAM_SEGMENT_SIZE = 64.0;
constexpr int BEAM_LIFE = 20;
constexpr int BEAM_DAMAGE = 20;
constexpr int BEAM_BULLET_HP = 5;
constexpr int BEAM_BLEND_STRENGTH = 255;

// One segment of the line, d pixels from the boss along the aim.
void beam_segment(const PatternState& p, double d) {
    const int slot = find_free_boss_bullet();
    if (slot < 0) return;
    const BossRecord& r = boss_record;
    BossBullet& b = bullet_block.bullets[slot];
    b.active = BULLET_FLYING;
    b.x = r.x + d * math::cos(p.aim_angle);
    b.y = r.y + d * math::sin(p.aim_angle);
    b.angle = p.aim_angle;
    b.speed = 0.0;
    b.draw_angle = 0.0;
    b.width = b.height = BEAM_SEGMENT_SIZE;
    b.life = BEAM_LIFE;
    b.damage = BEAM_DAMAGE;
    b.bullet_hp = BEAM_BULLET_HP;
    b.bullet_type = BULLET_ORDINARY;
    b.blend = BULLET_BLEND_ADDITIVE;
    b.blend_param = BEAM_BLEND_STRENGTH;
    b.scale = 1.0;
    b.mirror = r.facing;
    b.remove_off_map = 1;
}

// Tarr's aimed beam line: aim at the heroine, then a line of
// twelve still segments that lasts 20 frames where the beam effects flash.
// A segment that finds no free slot is skipped; the others are still laid.
void beam_line(PatternState& p) {
    if (p.frame == BEAM_AIM_FRAME) {
        const player::Heroine& h = player::heroine;
        p.aim_angle = math::atan2(h.y - boss_record.y, h.x - boss_record.x);
    }
    if (p.frame == BEAM_FIRE_FRAME) {
        for (int i = 0; i < BEAM_SEGMENTS; ++i) beam_segment(p, i * BEAM_SEGMENT_STEP);
    }
}

// ------------------------------------------------------------ the swarm

// The game's own angles.
using core::FULL_TURN;
using core::HALF_TURN;
using core::QUARTER_TURN;

constexpr int SWARM_GROUPS = 5;          // groups on a circle round the boss ...
constexpr int SWARM_GROUP_PERIOD = 10;   // ... one every 10 frames
constexpr double SWARM_GROUP_STEP = 1.2566370519999999;  // a fifth of a turn between groups
constexpr int SWARM_ORBS = 4;            // a cross of four orbs in each group
constexpr double SWARM_RADIUS = 150, SWARM_CROSS = 30;
constexpr int SWARM_LIFE = 500;
constexpr int SWARM_DAMAGE = 30;
constexpr double SWARM_ORB_SIZE = 64;
constexpr int SWARM_BLEND_STRENGTH = 100;
constexpr double SWARM_SCALE = 1.3;
constexpr int SWARM_AIM_FRAME = 100;     // the target is chosen and marked
constexpr double SWARM_TARGET_SPREAD = 200;
constexpr int SWARM_ANGLE_STEPS = 10000;
constexpr int SWARM_SCATTER_AGE = 180;   // a random kick, then homing
constexpr double SWARM_LOOP_SPEED = 5;
constexpr double SWARM_LOOP_STEP = 0.20943950866666666;  // a small loop every 30 frames
constexpr int SWARM_LOOP_FRAMES = 30;
constexpr double SWARM_SCATTER = 10;     // kick of up to 10 px a frame either way
constexpr double SWARM_HOMING = 10;      // closes a tenth of the way each frame
constexpr double SWARM_ARRIVED = 900;    // squared: within 30 px of the target it goes

// One orb of group n, arm i of its cross.
void swarm_orb(int n, int i) {
    const int slot = find_free_boss_bullet();
    if (slot < 0) return;
    const BossRecord& r = boss_record;
    const double around = n * SWARM_GROUP_STEP - QUARTER_TURN;
    const double arm = i * QUARTER_TURN;
    BossBullet& b = bullet_block.bullets[slot];
    b.active = BULLET_FLYING;
    b.x = r.x + SWARM_RADIUS * math::cos(around) + SWARM_CROSS * math::cos(arm);
    b.y = r.y + SWARM_RADIUS * math::sin(around) + SWARM_CROSS * math::sin(arm);
    b.angle = b.draw_angle = arm + around;
    b.speed = 0.0;
    b.frame = i;
    b.bullet_type = n;  // the group: group 3 is breakable
    b.life = SWARM_LIFE;
    b.damage = SWARM_DAMAGE;
    b.width = b.height = SWARM_ORB_SIZE;
    b.blend = BULLET_BLEND_ADDITIVE;
    b.blend_param = SWARM_BLEND_STRENGTH;
    b.scale = SWARM_SCALE;
    b.mirror = 0;
    b.remove_off_map = 1;
}

// A random angle as the swarm draws it: a whole turn, shifted back by three quarters.
double swarm_angle() {
    return platform::random_int(SWARM_ANGLE_STEPS) * FULL_TURN / SWARM_ANGLE_STEPS - HALF_TURN - QUARTER_TURN;
}

// A random kick of -10..10 px a frame.
double swarm_kick() {
    return platform::random_int(SWARM_ANGLE_STEPS) * 2 * SWARM_SCATTER / SWARM_ANGLE_STEPS - SWARM_SCATTER;
}

// One frame of an orb: looping on the spot, then kicked, then homing on the
// target; it goes out when it comes within 30 px of it.
void steer_orb(const PatternState& p, BossBullet& b) {
    const int a = b.age;
    const double g = QUARTER_TURN + b.frame * QUARTER_TURN + (a % SWARM_LOOP_FRAMES) * SWARM_LOOP_STEP;
    if (a < SWARM_SCATTER_AGE) {
        b.angle = g;
        b.vx = SWARM_LOOP_SPEED * math::cos(g);
        b.vy = SWARM_LOOP_SPEED * math::sin(g);
    } else if (a == SWARM_SCATTER_AGE) {
        b.vx = swarm_kick();
        b.vy = swarm_kick();
        core::request_sound_effect(core::SOUND_SCATTER);
    } else {
        b.angle = g;
        b.vx = SWARM_LOOP_SPEED * math::cos(g) + (p.target_x - b.x) / SWARM_HOMING;
        b.vy = SWARM_LOOP_SPEED * math::sin(g) + (p.target_y - b.y) / SWARM_HOMING;
        const double dx = p.target_x - b.x, dy = p.target_y - b.y;
        if (dy * dy + dx * dx < SWARM_ARRIVED) {
            b.active = BULLET_FREE;
            core::request_sound_effect(core::SOUND_ARRIVED);
        }
    }
}

// Quo's orbiting swarm: five crosses of orbs appear round
// her, loop on the spot, are scattered, and home on a point near the
// heroine marked 80 frames before.
void orbiting_swarm(PatternState& p) {
    if (p.frame % SWARM_GROUP_PERIOD == 0 && p.frame / SWARM_GROUP_PERIOD < SWARM_GROUPS) {
        const int n = p.frame / SWARM_GROUP_PERIOD;
        for (int i = 0; i < SWARM_ORBS; ++i) swarm_orb(n, i);
    }
    if (p.frame == SWARM_AIM_FRAME) {
        const player::Heroine& h = player::heroine;
        const double across = swarm_angle();
        const double down = swarm_angle();
        p.target_x = h.x + SWARM_TARGET_SPREAD * math::cos(across);
        p.target_y = h.y + SWARM_TARGET_SPREAD * math::sin(down);
        effects::spawn_target_mark(p.target_x, p.target_y, boss_record.facing);
    }
    for (BossBullet& b : bullet_block.bullets)
        if (b.active > 0) steer_orb(p, b);
}

// ------------------------------------------------------------ the lightning

constexpr int STRIKE_COLUMNS = 5;             // the five block cells ...
constexpr int STRIKE_FIRST_COLUMN = 4, STRIKE_ROW = 5;  // ... cells 1504..1508 of the arena
constexpr int STRIKE_COLUMN_PERIOD = 200;     // one block struck every 200 frames
constexpr int STRIKE_COLUMN_DAMAGE = 40;
constexpr int STRIKE_AIMED_FROM = 1200, STRIKE_AIMED_TO = 1450, STRIKE_AIMED_PERIOD = 50;
constexpr int STRIKE_AIMED_DAMAGE = 20;
constexpr double STRIKE_Y = 300;              // the bolt's root: its column spans 1000 px either way
constexpr double STRIKE_CELL_CENTRE = 40;
constexpr int STRIKE_LIFE = 120;
constexpr int STRIKE_BLEND_STRENGTH = 100;
constexpr int STRIKE_BULLET_HP = 100;
constexpr int STRIKE_OPEN = 30;               // the column opens over 30 frames ...
constexpr int STRIKE_FULL = 60;               // ... stays open ...
constexpr int STRIKE_CLOSE = 90;              // ... and closes by its life's end
constexpr double STRIKE_WIDTH = 100, STRIKE_HEIGHT = 2000;
constexpr double STRIKE_WIDTH_STEP = 3.3333333333333335;  // 100 px over 30 frames
constexpr int STRIKE_SHAKE_STRENGTH = 3, STRIKE_SHAKE_FRAMES = 90;

// One lightning strike rooted at (x, 300). The slot may have held an earlier
// strike: its age starts again at 0, or the new strike would outlive its
// life at once and never open.
void lightning_strike(double x, int damage) {
    const int slot = find_free_boss_bullet();
    if (slot < 0) return;
    BossBullet& b = bullet_block.bullets[slot];
    b.active = BULLET_FLYING;
    b.age = 0;
    b.x = x;
    b.y = STRIKE_Y;
    b.angle = b.draw_angle = b.speed = 0.0;
    b.mirror = 0;
    b.life = STRIKE_LIFE;
    b.bullet_type = BULLET_ORDINARY;
    b.blend = BULLET_BLEND_ADDITIVE;
    b.blend_param = STRIKE_BLEND_STRENGTH;
    b.bullet_hp = STRIKE_BULLET_HP;
    b.damage = damage;
    b.width = b.height = 0.0;
    b.scale = 1.0;
    effects::start_bolt_emitter(b.x, b.y);
    core::request_sound_effect(core::SOUND_STRIKE_CALL);
}

// The column of a strike by its age: a single point until age 30, then 2000
// px high, opening to 100 px wide, open, and closing again.
void shape_strike(BossBullet& b) {
    const int a = b.age;
    if (a >= 1 && a < STRIKE_OPEN) b.width = 0.0;
    if (a == STRIKE_OPEN) {
        core::start_screen_shake(STRIKE_SHAKE_STRENGTH, STRIKE_SHAKE_FRAMES);
        core::request_sound_effect(core::SOUND_THUNDER);
        core::request_sound_effect(core::SOUND_CRACKLE);
    }
    if (a >= STRIKE_OPEN && a < STRIKE_FULL) {
        b.width += STRIKE_WIDTH_STEP;
        b.height = STRIKE_HEIGHT;
    } else if (a >= STRIKE_FULL && a < STRIKE_CLOSE) {
        b.width = STRIKE_WIDTH;
        b.height = STRIKE_HEIGHT;
    } else if (a >= STRIKE_CLOSE && a < STRIKE_LIFE) {
        b.width -= STRIKE_WIDTH_STEP;
        b.height = STRIKE_HEIGHT;
    }
}

// The storm ruler's lightning: the five block cells struck one by one, then
// six strikes at wherever the heroine stands.
void lightning(PatternState& p) {
    if (p.frame % STRIKE_COLUMN_PERIOD == 0 && p.frame / STRIKE_COLUMN_PERIOD < STRIKE_COLUMNS) {
        const int k = p.frame / STRIKE_COLUMN_PERIOD;
        if (world::cell_in_grid(STRIKE_FIRST_COLUMN + k, STRIKE_ROW))
            lightning_strike(world::cell_at(STRIKE_FIRST_COLUMN + k, STRIKE_ROW).x + STRIKE_CELL_CENTRE,
                             STRIKE_COLUMN_DAMAGE);
    }
    if (p.frame >= STRIKE_AIMED_FROM && p.frame <= STRIKE_AIMED_TO && p.frame % STRIKE_AIMED_PERIOD == 0)
        lightning_strike(player::heroine.x, STRIKE_AIMED_DAMAGE);
    for (BossBullet& b : bullet_block.bullets)
        if (b.active > 0 && b.bullet_type == BULLET_ORDINARY) shape_strike(b);
}

struct PatternRow {
    PatternId id;
    Pattern run;
};
static_assert(std::is_trivially_copyable_v<PatternRow>);

constexpr PatternRow PATTERNS[] = {
    {PATTERN_BEAM_LINE, beam_line},       // Tarr's aimed beam line
    {PATTERN_SWARM, orbiting_swarm},      // Quo's orbiting swarm
    {PATTERN_LIGHTNING, lightning},       // the storm ruler's lightning
};
static_assert(std::size(PATTERNS) == PATTERN_END - PATTERN_BEAM_LINE);

// The row of a pattern number, or null for a number no pattern has.
const PatternRow* pattern_row(int id) {
    for (const PatternRow& row : PATTERNS)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

void start_attack_pattern(PatternId pattern, int duration) {
    PatternState& p = bullet_block.pattern;
    if (p.running != 0) return;
    p.running = 1;
    p.id = pattern;
    p.frame = 0;
    p.duration = duration;
}

void run_attack_pattern() {
    PatternState& p = bullet_block.pattern;
    if (p.running <= 0) return;
    if (const PatternRow* row = pattern_row(p.id)) row->run(p);
    p.frame += 1;
}

int pattern_running() { return bullet_block.pattern.running; }

}  // namespace boss
