// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine: her record, her current action, and the two per-frame steps
// that move her.
#pragma once

#include "core/box.h"
#include "world/collision.h"

#include <cstdint>
#include <type_traits>

namespace player {

// The boss's state as the heroine's death rules read it, given by the caller.
struct BossStatus {
    int lost;      // the current boss fight was lost
    int defeated;  // the boss lies defeated
};

// What the heroine's death asks of the game flow this frame; app applies it
// right after the heroine's update, in this order.
struct DeathReport {
    bool died;         // first frame of her death: a boss fight's life is lost,
                       // and with no lives left the fight is lost
    bool restart_due;  // 300 frames on: restart, or the story or an ending
    bool fade_step;    // a frame of the fade to black
};


enum HeroineState : int {
    HEROINE_DEAD = 2,     // death sequence running; not drawn
    HEROINE_NORMAL = 3,   // full control, can be hurt
    HEROINE_HIT = 4,      // hit reaction running, cannot be hurt
    HEROINE_RECOVER = 5,  // invulnerable, walking allowed, blinking
    HEROINE_PICKUP = 9,   // like normal, for 60 frames after an item
};

constexpr double HEROINE_START_X = 30.0;
constexpr double HEROINE_START_Y = 400.0;
constexpr int HEROINE_MAX_HIT_POINTS = 369;
constexpr int HEROINE_LIVES = 3;
constexpr double HEROINE_WIDTH = 40.0;
constexpr double HEROINE_HEIGHT = 70.0;
constexpr double HEROINE_GRAVITY = 0.5;

// Lives, defeats and the ending live with the game-flow state (core::flow)
// and are cleared by her new-game reset.
struct Heroine {
    int state;
    int pose;  // core::Pose, the row the drawing reads
    double respawn_x, respawn_y;
    double x, y;
    double vx, vy;
    core::Box box;         // damage box
    double width, height;  // its size
    world::CollisionCircle foot_left, foot_right, head, body;
    uint8_t facing_right;
    uint8_t on_ground;
    double gravity;
    int hit_points, max_hit_points;
    int score;
    int state_timer;
    int jump_count;     // 0 not jumping, 1 from the ground, 2 off the chain
    int combo_step;     // buffered attack presses
    int reaction_kind;  // 0, 1 or 4
};
static_assert(std::is_trivially_copyable_v<Heroine>);

// Action types of HeroineAction.
enum ActionType : int {
    ACTION_ATTACK_1 = 0,
    ACTION_ATTACK_2 = 1,
    ACTION_ATTACK_3 = 2,
    ACTION_THROW_SIDEWAYS = 3,
    ACTION_THROW_UP = 4,
    ACTION_THROW_DIAGONAL = 5,
    ACTION_HOOKED = 20,
};

struct HeroineAction {
    int busy;     // 0 none, 1 running, 2 running with a follow-up attack requested
    int counter;  // frames since the action started
    int type;
    int damage;
    int duration;
    int cancel_frame;
    uint8_t facing_right;
    core::Box box;  // attack box; all zero for the throws and once it has hit
    double origin_x, origin_y;
};
static_assert(std::is_trivially_copyable_v<HeroineAction>);

extern Heroine heroine;
extern HeroineAction heroine_action;

// Loads the heroine's pictures and the heads-up display pictures (start-up).
void load_heroine_images();
// New-game reset of the heroine, her sparks and her action.
void reset_heroine_new_game();
// Stage-start and boss-start reset of the heroine, her sparks, her action,
// the effect pool and the emitters.
void reset_heroine_new_stage();
// Main update, once per frame in stage play, boss play and boss defeated.
// Returns what her death asks of the game flow (app applies it).
DeathReport update_heroine(const BossStatus& boss);
// Secondary step: attack and anchor input and the action clock.
void update_heroine_actions();

// Steps of the main update.
void walk_control();
void drift_control();
void apply_action_motion();
void jump_and_gravity();
void resolve_map_contact();
void update_heroine_geometry();
void select_pose();
// Undoes the frame's move when her centre ends inside a solid cell.
void wall_test(double old_x, double old_y);

// Convenience reads for other subsystems.
double heroine_x();
double heroine_y();
int heroine_dead();

}  // namespace player
