// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boss bullets: the pool the attack patterns fire into, with the pattern
// state at its head, the per-frame steps and the drawing.
#pragma once

#include "core/box.h"

#include <cstdint>
#include <type_traits>

namespace boss {

constexpr int BOSS_BULLET_COUNT = 248;
constexpr int BULLET_FRAME_COUNT = 4;

// Values of BossBullet::active.
enum BulletActive : int {
    BULLET_FREE = 0,
    BULLET_FLYING = 1,    // the only value drawn
    BULLET_BREAKING = 2,  // removed at the next removal test
    BULLET_STRUCK = 3,    // struck this frame; back to flying in the same bullet step
};

// Values of BossBullet::bullet_type the bullet code tests.
constexpr int BULLET_ORDINARY = 1;
constexpr int BULLET_BREAKABLE = 3;

// Values of BossBullet::blend.
enum BulletBlend : int {
    BULLET_BLEND_ADDITIVE = 1,
    BULLET_BLEND_ALPHA = 2,
};

// The attack patterns, by the number the pattern state keeps (0..2 are not
// used; the trace shows the number).
enum PatternId : int {
    PATTERN_NONE = 0,
    PATTERN_BEAM_LINE = 3,  // Tarr's aimed beam line
    PATTERN_SWARM = 4,      // Quo's orbiting swarm
    PATTERN_LIGHTNING = 5,  // the storm ruler's lightning
    PATTERN_END,            // one past the last: the patterns run from PATTERN_BEAM_LINE to here
};

// The attack pattern that runs (cleared with the block).
struct PatternState {
    int running;   // 1 while a pattern runs
    int id;        // PatternId
    int frame;     // frames run; 0 on its first run
    int duration;  // length in frames
    double aim_angle;          // remembered aim (the beam line)
    double target_x, target_y;  // homing point (the swarm)
};
static_assert(std::is_trivially_copyable_v<PatternState>);

struct BossBullet {
    int active;       // BulletActive
    int frame;        // picture 0..3 of the bullet frames
    int age;          // frames lived, counted at the end of each bullet step
    int blend_param;  // blend strength 0..255
    int bullet_type;  // 1 ordinary, 3 breakable (the swarm keeps its group here)
    int life;         // removed once age exceeds it
    int blend;        // BulletBlend; other values draw normally
    int bullet_hp;    // hits a breakable bullet still takes; below 0 it breaks
    double scale;
    double angle;       // direction of motion
    double draw_angle;  // rotation of the picture
    double speed;       // pixels per frame along angle
    int damage;         // hit points the heroine loses on contact
    uint8_t mirror;
    uint8_t remove_off_map;  // 1: removed when far outside the map
    double x, y;
    double vx, vy;  // extra velocity
    core::Box box;          // hurts the heroine; rebuilt around the centre every step
    double width, height;   // its size
};
static_assert(std::is_trivially_copyable_v<BossBullet>);

// Always cleared as a whole: the pattern state, then the pool.
struct BulletBlock {
    PatternState pattern;
    BossBullet bullets[BOSS_BULLET_COUNT];
};
static_assert(std::is_trivially_copyable_v<BulletBlock>);

extern BulletBlock bullet_block;
// The bullet frame set (invalid handles until a boss whose row names it loads it).
extern int bullet_frames[BULLET_FRAME_COUNT];

// Lowest free bullet slot, or -1 when all are taken.
int find_free_boss_bullet();
// Zeroes the whole block: every bullet and the running pattern.
void clear_boss_bullet_block();
// First bullet step: breakable bullets struck by the attack box, the anchor
// head and the sparks.
void break_boss_bullets();
// Second bullet step: motion, box, removal; ends a finished pattern.
void update_boss_bullets();
void draw_boss_bullets();
// Active bullets, for the runner's trace.
int active_boss_bullet_count();
// The heroine's damage test reads the bullets through this: true for a live
// bullet (active above 0), with its box and damage.
bool read_live_bullet(int slot, core::Box* box, int* damage);

// Starts a pattern unless one runs (a running pattern is never replaced).
void start_attack_pattern(PatternId pattern, int duration);
// One frame of the running pattern, then its frame counter goes up. Boss
// play, right after update_boss, while a pattern runs.
void run_attack_pattern();
int pattern_running();

}  // namespace boss
