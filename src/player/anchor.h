// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor and its chain: the throw, the flight out and back, the hook
// onto hook-point cells, the swing, the reel, the rides and the drawing.
#pragma once

#include "core/box.h"
#include "world/collision.h"

#include <cstdint>
#include <type_traits>

namespace player {

// Phases of the anchor (AnchorChain::phase).
enum AnchorPhase : int {
    ANCHOR_FLYING = 0,          // head flying out, tested against the map
    ANCHOR_FLYING_FREE = 1,     // head flying out without the map test
    ANCHOR_RETURNING = 2,       // head flying back to the heroine
    ANCHOR_SWING = 3,           // hooked after a sideways throw: pendulum
    ANCHOR_REEL = 4,            // hooked after an upward throw: reeled up under the point
    ANCHOR_SWING_DIAGONAL = 5,  // hooked after a diagonal throw: pendulum, other length rules
    ANCHOR_RIDE_LAUNCH = 6,     // hooked on a path point: fixed chain, jumping off launches
    ANCHOR_RIDE = 7,            // hooked on a UFO point: fixed chain
    ANCHOR_LAUNCHED = 10,       // just jumped off a path point; no steering until she lands
};
constexpr int ANCHOR_PHASE_COUNT = 11;  // phases 0..10; 8 and 9 never occur
// Phases 3..7 are hooked: she hangs from the chain and rides the hooked cell.
constexpr int RIDING_PHASE = ANCHOR_SWING;
constexpr int LAST_RIDING_PHASE = ANCHOR_RIDE;

// `active` values.
constexpr int ANCHOR_AT_REST = 0;
constexpr int ANCHOR_OUT = 1;
constexpr int ANCHOR_HOOKED = 2;

constexpr int ANCHOR_DAMAGE = 20;         // what an enemy loses when the head hits it
constexpr double ANCHOR_HEAD_BOX = 32.0;  // head box size at launch
constexpr double ANCHOR_HEAD_RADIUS = 20.0;
constexpr int MAX_CHAIN_COUNT = 99;

struct AnchorChain {
    uint8_t launch_facing_right;  // her facing when the anchor was launched
    int active;                   // 0 at rest, 1 flying or returning, 2 hooked
    int phase_frames;             // frames in the current phase, 0 on its first frame
    int phase;
    int hook_column, hook_row;  // cell of the last hook; the ride follows it
    int chain_count;            // hooks on different points in a row without a floor, 0..99
    int damage;
    double attach_x, attach_y;  // the chain's end at the heroine
    double head_x, head_y;
    world::CollisionCircle head_circle;     // the head for the map test while flying
    core::Box box;                          // head box, rebuilt every frame
    double box_width, box_height;           // 32 x 32 at launch; 0 after an enemy or bullet hit
    double angle;                           // from the attach point to the head
    double angular_velocity;                // swing speed, radians per frame
    double speed;                           // flight speed of the head
};
static_assert(std::is_trivially_copyable_v<AnchorChain>);

extern AnchorChain anchor_chain;
// The chain length while swinging. It lives outside the record so that the
// resets, which clear the record, keep it.
extern double length;

// Clears the anchor record (new game, stage start, arena set-up, a life lost).
void clear_anchor();
// The anchor's phase and active flag, for the heroine, the camera and others.
int anchor_phase();
int anchor_active();
// Distance from the attach point to the head.
double chain_distance();
// Map contact while hooked, the head back home, or the hooked cell gone:
// active and phase to 0.
void release_anchor();
// Lets the anchor go for good (a jump off a swing, the reel or a ride, a
// spike hit): released, and the phase counts from 0 again.
void drop_anchor();
// Floor contact: the chain count and the remembered hook cell go back to 0.
void reset_chain_count();
// The head box as the boss, bullets, enemies and the stage switch test it.
const core::Box& anchor_head_box();
// After the head hits an enemy or a bullet: the box shrinks to a point at
// the head from the next frame on.
void clear_anchor_head_box();

// Anchor button handling: step 2 of the secondary step.
void anchor_input();
// Starts a throw of type 3, 4 or 5 as the heroine's action (also called by
// the boss hook that throws on its own).
void start_throw(int type);
// Sends the anchor out for a throw type, on the throw's frame 13.
void launch_anchor(int type);
// Hook test against the map cells: step 7 of the main update.
void hook_test();
// Anchor and chain update: step 9 of the main update.
void update_anchor();
// Rides the hooked cell: step 11 of the main update, phases 3..7.
void ride_hook();
// Draws the head and the chain, after the heroine.
void draw_anchor();

}  // namespace player
