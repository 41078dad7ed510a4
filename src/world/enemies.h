// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Enemy placements and the enemies themselves: the placement table read from
// a stage's placement file, the enemy slots the placements fill when the
// heroine comes near, the per-frame enemy steps and their drawing.
#pragma once

#include "core/box.h"
#include "core/load_failure.h"
#include "world/collision.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace world {

// One line of a placement file. The table is filled with 0xFF bytes before
// a file is read, so a field the file never reached holds -1 (integers) or
// not-a-number (reals).
struct EnemyPlacement {
    double x, y;           // spawn point (the enemy's centre)
    double width, height;  // hit box size
    int32_t look;          // picture set 0..3
    int32_t slot;          // enemy slot 0..999 this placement fills
    int32_t pattern;       // movement pattern
    int32_t hit_points;
    int32_t spare;  // read and kept, used by nothing
    int32_t guarded;
};
static_assert(std::is_trivially_copyable_v<EnemyPlacement>);

// Values of EnemySlot::state.
enum EnemyState : int32_t {
    ENEMY_FREE = 0,
    ENEMY_DEFEATED = 1,   // gone for the rest of the stage
    ENEMY_DYING = 2,      // tumbling flight before the burst
    ENEMY_ACTIVE = 3,     // moves by its pattern, can be hit, hurts on contact
    ENEMY_HIT = 4,        // pushed back for a few frames
    ENEMY_RECOVERING = 5, // one frame on the way back to active
};

struct EnemySlot {
    int32_t state;
    double home_x, home_y;  // spawn point; the despawn distance is measured from here
    double x, y;            // centre
    double vx, vy;
    core::Box box;          // hit box
    double width, height;   // its size
    CollisionCircle foot_left, foot_right;  // radius 15 at the box's bottom corners
    CollisionCircle head;                   // never set: enemies meet no ceiling
    CollisionCircle body;                   // radius 40 at the centre
    uint8_t facing_right;  // 1: drawn mirrored
    uint8_t floating;      // 1: no gravity (flying patterns)
    int32_t pattern;
    int32_t hit_points;
    int32_t anim_frame;  // 0..3
    int32_t age;         // frames since activation
    int32_t guarded;     // non-zero: hits glance off
    int32_t look;
    int32_t state_timer;
    int32_t jump_pending;  // 1 from a jump's start until it lands
    int32_t last_hit;      // what hit it last (0 for every damaging hit)
    double jump_speed;
    double spin;  // drawing angle
};
static_assert(std::is_trivially_copyable_v<EnemySlot>);

constexpr int ENEMY_PLACEMENT_COUNT = 1000;
constexpr int ENEMY_SLOT_COUNT = 1000;
constexpr int PLACEMENT_COLUMNS = 10;
constexpr int PLACEMENT_FIELD_BYTES = 64;  // a longer field is cut into pieces
constexpr double ACTIVATION_DISTANCE = 800.0;
constexpr double DESPAWN_DISTANCE = 1000.0;
constexpr double ENEMY_FOOT_RADIUS = 15.0;
constexpr double ENEMY_BODY_RADIUS = 40.0;
constexpr int SPARK_DAMAGE = 10;

// Movement patterns: one function per pattern number. Entries 0..10 move
// the fairies; the rest of the table is empty (no movement).
constexpr int ENEMY_PATTERN_COUNT = 128;
using EnemyPattern = void (*)(EnemySlot& enemy);
extern const std::array<EnemyPattern, ENEMY_PATTERN_COUNT> enemy_patterns;

extern EnemyPlacement enemy_placements[ENEMY_PLACEMENT_COUNT];
extern EnemySlot enemy_slots[ENEMY_SLOT_COUNT];

// Loads the three fairy picture sets (start-up).
void load_enemy_images();
// Fills the placement table with 0xFF bytes (stage start, before the file).
void clear_enemy_placements();
// Clears all enemy slots to zero (stage start, boss defeated).
void clear_enemy_slots();
// Reads "dat/csv/honban/stage<stage>-<phase>.pat" into the placement table
// (stage start, after the two clears). A missing file is named on standard
// error and returned.
core::LoadFailure load_enemy_placements(int stage, int phase);
// The placement reader on bytes in memory (tests and tools). Returns the
// number of fields stored.
int parse_enemy_placements_bytes(const uint8_t* data, int size);

// A completed defeat: where the burst and the dropped items appear.
struct EnemyDefeat {
    double x, y;
};
struct EnemyDefeats {
    int count;
    EnemyDefeat at[ENEMY_SLOT_COUNT];
};

// Per frame of stage play, in this order (the heroine's hits on the enemies,
// player::apply_hits_to_enemies, come second).
// Brings dormant placements within 800 pixels of the heroine to life.
void activate_enemies(FocusPoint heroine);
// Despawns far enemies, runs patterns and the hit and dying steps, meets the
// map. Returns this frame's completed defeats (player::reward_enemy_defeats).
const EnemyDefeats& move_enemies(FocusPoint heroine);
// Moves hit boxes and circles by the velocity.
void move_enemy_shapes();
// Enemies with no hit points left start dying.
void check_enemy_defeat();
// Draws the living enemies (frame composition).
void draw_enemies();

// The damage test's reader: true for a slot in the active state, with its
// hit box and its centre's x.
bool read_active_enemy(int slot, core::Box* box, double* x);
// Slots not free (for traces).
int active_enemy_count();

}  // namespace world
