// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss record, the set-up from the boss sheet, the motion and damage
// step, the defeat sequence and the drawing of the boss by pose.
#pragma once

#include "core/box.h"
#include "core/stages.h"
#include "effects/effects.h"
#include "world/collision.h"

#include <cstdint>
#include <type_traits>

namespace boss {

constexpr int BOSS_STAGE_COUNT = core::STAGE_COUNT;  // one fight per stage

// Values of BossRecord::state.
enum BossState : int {
    BOSS_NONE = 0,        // no boss
    BOSS_DEFEATED = 2,    // final; no longer drawn
    BOSS_FIGHTING = 3,
    BOSS_HIT = 4,         // hit in the last frame
    BOSS_RECOVERING = 5,  // blinking and unhittable
};

// Poses the behaviours set; each draws one picture set.
enum BossPose : int {
    POSE_IDLE = 0,
    POSE_MOVE = 2,
    POSE_LEAP = 3,
    POSE_CAST = 8,
    POSE_GATHER = 14,
};

struct BossRecord {
    int state;                                      // BossState
    double x, y;                                    // centre, world pixels
    double vx, vy;                                  // added at the end of every motion step
    core::Box box;                                  // hurt box, recomputed every frame
    double width;                                   // width of the hurt box
    world::CollisionCircle probe_left, probe_right;  // foot probes for the map contact
    uint8_t facing;      // 1 facing right (pictures face left and are mirrored)
    uint8_t flying;      // 1: no gravity, no landing
    uint8_t on_ground;   // landed on a floor edge this frame
    uint8_t vulnerable;  // 1: the heroine's hits count (in BOSS_FIGHTING)
    uint8_t boss_lost;   // the current fight was lost
    int hp, max_hp;
    int anim_counter;  // frames since set-up: animation and blinking
    int state_timer;   // frames since the last reset; read by behaviours and end tests
    int pose;          // BossPose
};
static_assert(std::is_trivially_copyable_v<BossRecord>);

// The behaviours' move in progress. Kept beside the record: the boss reset
// leaves it, every set-up zeroes it.
struct MoveState {
    int active;    // a move is running
    int duration;  // its length in frames
    int frame;     // frames run
    int id;        // which move
};
static_assert(std::is_trivially_copyable_v<MoveState>);

// What the boss reads of the game flow each frame; the scene flow fills it.
struct FightFrame {
    int stage;        // stage_index: picks the boss, and so its behaviour
    int scene_frame;  // frames since the fight started (1 on the first)
    bool boss_play;   // the scene is boss play (not the defeated scene)
};
static_assert(std::is_trivially_copyable_v<FightFrame>);

extern BossRecord boss_record;
extern MoveState move_state;

// Boss reset: clears the record (boss_lost with it). Stage start, boss start.
void clear_boss();
// Places the boss of `stage` for a fight, as its sheet row says, and clears
// the bullet block. Boss start, after the reset.
void set_up_boss(int stage);
// One frame: motion (with the behaviour), boxes, damage, the defeat check
// and the defeat sequence. Boss play and the boss-defeated scene.
void update_boss(const FightFrame& frame);
// 1 when the heroine's x is right of the boss's centre.
int heroine_is_right_of_boss();

// Steps of update_boss, in this order (also driven one by one by tests).
void update_boss_motion(const FightFrame& frame);
void update_boss_boxes();
void apply_boss_damage();
void check_boss_defeat();
// The defeat burst of a defeated boss, by its state timer: the explosion
// with the enemies and bullets cleared, then a burst sound every 10 frames.
// Runs twice a frame where the boss is fought to defeat: from the boss's
// step and again from the fight's end test. The second run starts a second
// defeat emitter on the same frame, which doubles the explosion; the sound
// requests are flags, so the sounds do not double.
void run_boss_defeat();

// The pose picture sets (image handles; -1 draws nothing), one per pose
// that behaviours set.
enum PoseSet : int { SET_IDLE, SET_MOVE, SET_LEAP, SET_CAST, SET_GATHER, POSE_SET_COUNT };
constexpr int POSE_SET_PICTURES = 6;
extern int pose_sets[POSE_SET_COUNT][POSE_SET_PICTURES];

// Loads the pose sets the sheet row of `stage`'s boss fills (the stage's
// image hook); sets other bosses filled before are kept. Loads the bullet
// frames too when the row names them.
void load_boss_pictures(int stage);
// Draws the boss by pose, blinking while it recovers. Frame composition.
void draw_boss();
// In a race (stage `stage`'s boss runs one): the track with both racers'
// progress to the finish, and a marker at the play area's edge while the
// racer is out of view. Frame composition, over the play area.
void draw_race_progress(int stage);

// What the boss's effects follow: the heroine, her chain count and the boss.
effects::FollowTargets effect_targets();

// Reads for the heads-up display, the effects and the scene flow.
int boss_hit_points();
int boss_max_hit_points();
int boss_lost();
void set_boss_lost();
double boss_x();
double boss_y();
int boss_facing();
int boss_defeated();

}  // namespace boss
