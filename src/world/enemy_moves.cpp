// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The enemies' motion: the eleven movement patterns, the hit and dying
// steps, gravity and the map, and the shapes that follow the velocity.
#include "math/trig.h"
#include "platform/state.h"
#include "world/enemies.h"

#include "core/angles.h"

#include <array>
#include <cmath>
#include <cstring>

namespace world {

namespace {

constexpr double ENEMY_GRAVITY = 0.5;
constexpr double ENEMY_MAX_FALL = 12.0;
constexpr double JUMP_SPEED = -14.0;
constexpr int FRAMES_PER_ANIM_FRAME = 6;
constexpr int ANIM_CYCLE = 24;  // four frames of six
constexpr int WOBBLE_PERIOD = 10;
constexpr int HIT_PUSH_FRAMES = 9;  // pushed away while state_timer <= 9
constexpr int HIT_FRAMES = 10;      // recovering once state_timer > 10
constexpr double HIT_PUSH_SPEED = 1.0;
constexpr int DYING_FRAMES = 30;
constexpr double DYING_LAUNCH_VX = 20.0;
constexpr double DYING_LAUNCH_VY = -5.0;
constexpr double DYING_BOUND_X = 800.0;  // world x the tumbling flight bounces at
constexpr int SPIN_STEPS = 10;

// The heroine's position during this frame's enemy steps.
FocusPoint focus{};
// Defeats completed during this frame's move_enemies, for the caller.
EnemyDefeats defeats{};

double heroine_dx(const EnemySlot& e) { return focus.x - e.x; }

// sin((a mod 10) * a tenth of a full turn): one wobble every ten frames.
double wobble(int age) { return math::sin((age % WOBBLE_PERIOD) * core::HALF_TURN / 5); }

void face_heroine(EnemySlot& e) { e.facing_right = heroine_dx(e) > 0 ? 1 : 0; }

void jump(EnemySlot& e) {
    e.jump_pending = 1;
    e.jump_speed = JUMP_SPEED;
    e.vy = JUMP_SPEED;
}

// Walks `speed` pixels per frame, first the way `first` gives for half of
// `period` frames, then back; faces the way it walks.
void pace(EnemySlot& e, int period, double speed, double first) {
    e.vx = e.age % period < period / 2 ? first * speed : -first * speed;
    e.floating = 0;
    e.facing_right = e.vx > 0 ? 1 : 0;
}

// Flies down for half of `period` frames and up for the other half,
// wobbling sideways, facing the heroine.
void hover(EnemySlot& e, int period) {
    e.vy = e.age % period < period / 2 ? 3.0 : -3.0;
    e.vx = wobble(e.age);
    e.floating = 1;
    face_heroine(e);
}

void hop(EnemySlot& e, int period) {
    e.vx = 0.0;
    if (e.age % period == 0) jump(e);
    face_heroine(e);
}

void set_anim_frame(EnemySlot& e) { e.anim_frame = (e.age % ANIM_CYCLE) / FRAMES_PER_ANIM_FRAME; }

void walk_left_first(EnemySlot& e) { set_anim_frame(e); pace(e, 300, 3.0, -1.0); }
void walk_right_first(EnemySlot& e) { set_anim_frame(e); pace(e, 300, 3.0, 1.0); }
void hop_often(EnemySlot& e) { set_anim_frame(e); hop(e, 100); }
void stroll_left_first(EnemySlot& e) { set_anim_frame(e); pace(e, 200, 2.0, -1.0); }
void stroll_right_first(EnemySlot& e) { set_anim_frame(e); pace(e, 200, 2.0, 1.0); }
void hover_long(EnemySlot& e) { set_anim_frame(e); hover(e, 300); }
void hop_rarely(EnemySlot& e) { set_anim_frame(e); hop(e, 180); }
void hover_medium(EnemySlot& e) { set_anim_frame(e); hover(e, 200); }

void wobble_walk(EnemySlot& e) {
    set_anim_frame(e);
    e.vx = wobble(e.age);
    e.floating = 0;
    face_heroine(e);
}

void hover_short(EnemySlot& e) { set_anim_frame(e); hover(e, 160); }

void bob_in_place(EnemySlot& e) {
    set_anim_frame(e);
    e.vy = wobble(e.age);
    e.floating = 1;
    face_heroine(e);
}

void no_motion(EnemySlot&) {}

constexpr EnemyPattern DEFINED_PATTERNS[] = {
    walk_left_first,     // 0: 150 frames left at 3, 150 right; faces its way
    walk_right_first,    // 1: as 0, right first
    hop_often,           // 2: stands, jumps every 100 frames; faces her
    stroll_left_first,   // 3: 100 frames left at 2, 100 right
    stroll_right_first,  // 4: as 3, right first
    hover_long,          // 5: flies 150 frames down at 3, 150 up, wobbling
    hop_rarely,          // 6: stands, jumps every 180 frames
    hover_medium,        // 7: as 5 over 200 frames
    wobble_walk,         // 8: sways on the ground under gravity
    hover_short,         // 9: as 5 over 160 frames
    bob_in_place,        // 10: floats, bobbing up and down; vx kept
};
constexpr int DEFINED_PATTERN_COUNT = sizeof DEFINED_PATTERNS / sizeof DEFINED_PATTERNS[0];
static_assert(DEFINED_PATTERN_COUNT == 11 && DEFINED_PATTERN_COUNT <= ENEMY_PATTERN_COUNT);

// The full table: the defined patterns, then empty entries that move nothing.
constexpr std::array<EnemyPattern, ENEMY_PATTERN_COUNT> build_pattern_table() {
    std::array<EnemyPattern, ENEMY_PATTERN_COUNT> t{};
    for (int i = 0; i < ENEMY_PATTERN_COUNT; ++i) t[i] = i < DEFINED_PATTERN_COUNT ? DEFINED_PATTERNS[i] : no_motion;
    return t;
}

void run_pattern(EnemySlot& e) {
    if (e.pattern >= 0 && e.pattern < ENEMY_PATTERN_COUNT) enemy_patterns[e.pattern](e);
}

void gravity(EnemySlot& e) {
    e.vy += ENEMY_GRAVITY;
    if (e.vy > ENEMY_MAX_FALL) e.vy = ENEMY_MAX_FALL;
}

// Pushed away from the heroine for ten frames, then recovering.
void hit_step(EnemySlot& e) {
    e.floating = 0;
    if (e.state_timer <= HIT_PUSH_FRAMES) e.vx = heroine_dx(e) > 0 ? -HIT_PUSH_SPEED : HIT_PUSH_SPEED;
    if (e.state_timer > HIT_FRAMES) {
        e.state = ENEMY_RECOVERING;
        e.state_timer = 0;
    }
}

// Launched away from the heroine on frame 1, tumbling; at frame 30 the
// burst, the dropped items, the score and the sound.
void dying_step(EnemySlot& e) {
    e.floating = 0;
    const int h = e.last_hit;
    if (!((h >= 0 && h <= 4) || h == 9)) return;
    if (e.state_timer >= 0 && e.state_timer < DYING_FRAMES) {
        if (e.state_timer == 1) {
            e.vy = DYING_LAUNCH_VY;
            e.vx = heroine_dx(e) > 0 ? -DYING_LAUNCH_VX : DYING_LAUNCH_VX;
        }
        if (e.x >= DYING_BOUND_X - e.width / 2 || e.x <= e.width / 2) e.vx = -e.vx;
        e.spin = (e.state_timer % SPIN_STEPS) * core::HALF_TURN / 5;
    } else if (e.state_timer >= DYING_FRAMES) {
        if (defeats.count < ENEMY_SLOT_COUNT) defeats.at[defeats.count++] = EnemyDefeat{e.x, e.y};
        e.state = ENEMY_DEFEATED;
    }
}

// Floor, wall and gravity from the map: lands on a floor, loses the guard
// and stops at a wall it moves into, repeats a pending jump while standing.
void meet_map(EnemySlot& e) {
    const CollisionCircle feet[2] = {e.foot_left, e.foot_right};
    const MapLine* floor = nullptr;
    const MapLine* wall = nullptr;
    const MapLine* ceiling = nullptr;
    if (query_map_contact(focus, feet, 2, &floor, &wall, &ceiling, e.head, e.body) == 0) {
        if (e.floating == 0) gravity(e);
        return;
    }
    const bool standing = floor != nullptr;
    if (floor != nullptr && e.vy > 0) {
        e.vy = 0.0;
        e.jump_pending = 0;
        e.y = math::tan(floor->angle) * (e.x - floor->x1) + floor->y1 - e.height * 0.5;
    }
    if (wall != nullptr) {
        const double s = side_value(*wall, e.x, e.y);
        if ((s < 0 && e.vx > 0) || (s >= 0 && e.vx < 0)) {
            e.vx = 0.0;
            e.guarded = 0;
        }
    }
    if (standing && e.jump_pending > 0) e.vy = e.jump_speed;
    if (!standing && e.floating == 0) gravity(e);
}

}  // namespace

const std::array<EnemyPattern, ENEMY_PATTERN_COUNT> enemy_patterns = build_pattern_table();

// Second enemy step: for every living or dying enemy, the despawn test,
// the step of its state, the map and the move by its velocity. Returns the
// defeats that completed, in slot order, for the caller to reward.
const EnemyDefeats& move_enemies(FocusPoint heroine) {
    focus = heroine;
    defeats.count = 0;
    const double hx = heroine.x;
    const double hy = heroine.y;
    for (EnemySlot& e : enemy_slots) {
        if (e.state <= ENEMY_DEFEATED) continue;
        const double d = std::sqrt((hx - e.home_x) * (hx - e.home_x) + (hy - e.home_y) * (hy - e.home_y));
        if (d >= DESPAWN_DISTANCE) {
            std::memset(&e, 0, sizeof e);
            continue;
        }
        switch (e.state) {
            case ENEMY_ACTIVE: run_pattern(e); break;
            case ENEMY_HIT: hit_step(e); break;
            case ENEMY_DYING: dying_step(e); break;
            case ENEMY_RECOVERING:
                if (e.state_timer > 0) e.state = ENEMY_ACTIVE;
                run_pattern(e);
                break;
            default: break;
        }
        meet_map(e);
        e.age += 1;
        e.state_timer += 1;
        e.x += e.vx;
        e.y += e.vy;
    }
    return defeats;
}

// Third enemy step: the hit box and the circles follow the velocity (the
// floor snap moves only the centre).
void move_enemy_shapes() {
    for (EnemySlot& e : enemy_slots) {
        if (e.state == ENEMY_FREE) continue;
        core::move_box(e.box, e.vx, e.vy);
        for (CollisionCircle* c : {&e.foot_left, &e.foot_right, &e.body}) {
            c->x += e.vx;
            c->y += e.vy;
        }
        e.foot_left.radius = ENEMY_FOOT_RADIUS;
        e.foot_right.radius = ENEMY_FOOT_RADIUS;
    }
}

// Last enemy step: an enemy out of hit points starts dying. Its state_timer
// runs on, so the launch comes on the next frame.
void check_enemy_defeat() {
    for (EnemySlot& e : enemy_slots) {
        if (e.state >= ENEMY_DYING && e.state <= ENEMY_RECOVERING && e.hit_points <= 0) e.state = ENEMY_DYING;
    }
}

// The enemy step's focus point and defeats, for the game-state register.
int enemy_move_state(platform::StateBlock* out) {
    out[0] = {"world.focus", &focus, sizeof focus};
    out[1] = {"world.defeats", &defeats, sizeof defeats};
    return 2;
}

}  // namespace world
