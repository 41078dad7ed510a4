// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor's per-frame step: the head flying out and back, the pendulum
// swings with their length control, the reel and the rides on moving points.
// Each phase has its own step in a table indexed by the phase number.
#include "core/angles.h"
#include "math/trig.h"
#include "core/sounds.h"
#include "core/input.h"
#include "audio/audio.h"
#include "player/anchor.h"
#include "player/heroine.h"
#include "world/collision.h"

#include <cmath>

namespace player {

namespace {

using core::EIGHTH_TURN;
using core::THREE_EIGHTHS_TURN;
constexpr double STRAIGHT_UP = -core::QUARTER_TURN;

constexpr double MAX_REACH = 300.0;     // the head turns back at this distance ...
constexpr double RETURN_SPEED = 40.0;   // ... and comes back at this speed
constexpr double HOME_DISTANCE = 20.0;  // closer than this the anchor is home

constexpr double SWING_PULL_DIVISOR = 360.0;  // pull toward hanging straight below the point
constexpr double LONGEST_CHAIN = 200.0;
constexpr double SHORTEST_CHAIN = 20.0;
constexpr double LENGTH_STEP = 2.0;
constexpr double SIDEWAYS_SHRINK = 2.0;  // too long a sideways swing shrinks by this per frame
constexpr double DIAGONAL_SHRINK = 5.0;  // ... and a diagonal one by this
constexpr double SIDEWAYS_LIFT = 10.0;   // a sideways swing hangs her 10 pixels higher

constexpr double REEL_STEP = 5.0;
constexpr double REEL_STOP = 20.0;  // the reel stops this far below the point

constexpr double RIDE_CHAIN = 100.0;
constexpr double RIDE_TURN_DIVISOR = 30.0;  // each frame the chain turns 1/30 of the way to vertical
constexpr int RIDE_SOUND_EVERY = 20;
constexpr double RIDE_PULL = 5.0;
constexpr double RIDE_NEAREST = -20.0;    // Up pulls her in while the head is more than 20 above
constexpr double RIDE_FARTHEST = -200.0;  // Down lets her out while it is less than 200 above

bool held(int count) { return count > 0; }
bool jump_pressed() { return core::Jump() == 1; }

// Moves the attach point with the heroine's velocity.
void attach_follows_heroine() {
    anchor_chain.attach_x += heroine.vx;
    anchor_chain.attach_y += heroine.vy;
}

// Out of reach: the head turns back, faster.
void turn_back_at_full_reach(double dist) {
    if (dist >= MAX_REACH) {
        anchor_chain.phase = ANCHOR_RETURNING;
        anchor_chain.speed = RETURN_SPEED;
    }
}

// Phase 0: head and attach point move with her velocity, the head also
// along its angle; touching the map turns it back.
void step_flying(double dist) {
    AnchorChain& a = anchor_chain;
    attach_follows_heroine();
    const double dx = a.speed * math::cos(a.angle) + heroine.vx;
    const double dy = a.speed * math::sin(a.angle) + heroine.vy;
    a.head_x += dx;
    a.head_y += dy;
    a.head_circle.x += dx;
    a.head_circle.y += dy;
    const world::MapLine* floor = nullptr;
    const world::MapLine* wall = nullptr;
    const world::MapLine* ceiling = nullptr;
    if (world::query_map_contact({heroine.x, heroine.y}, &a.head_circle, 1, &floor, &wall, &ceiling, a.head_circle, a.head_circle) == 1) {
        a.phase = ANCHOR_RETURNING;
    }
    core::request_sound_effect(core::SOUND_CHAIN);
    turn_back_at_full_reach(dist);
}

// Phase 1: as phase 0 without the map test; the head circle stays behind.
void step_flying_free(double dist) {
    AnchorChain& a = anchor_chain;
    attach_follows_heroine();
    a.head_x += a.speed * math::cos(a.angle) + heroine.vx;
    a.head_y += a.speed * math::sin(a.angle) + heroine.vy;
    a.phase_frames += 1;
    core::request_sound_effect(core::SOUND_CHAIN);
    turn_back_at_full_reach(dist);
}

// Phase 2: the head flies straight back at the moved attach point.
void step_returning(double dist) {
    AnchorChain& a = anchor_chain;
    attach_follows_heroine();
    a.angle = math::atan2(a.head_y - a.attach_y, a.head_x - a.attach_x);
    const double dx = a.speed * math::cos(a.angle);
    const double dy = a.speed * math::sin(a.angle);
    a.head_x -= dx;
    a.head_y -= dy;
    a.head_circle.x -= dx;
    a.head_circle.y -= dy;
    if (dist < HOME_DISTANCE) release_anchor();
}

// Length control of the sideways swing: Down lets out to 200, Up reels in
// to 20, and a chain longer than 200 shrinks by 2.
void sideways_length() {
    if (held(core::Down())) {
        if (length < LONGEST_CHAIN) length += LENGTH_STEP;
        if (length > LONGEST_CHAIN) length -= SIDEWAYS_SHRINK;
    } else if (held(core::Up())) {
        length -= LENGTH_STEP;
        if (length < SHORTEST_CHAIN) {
            length = SHORTEST_CHAIN;
        } else if (length > LONGEST_CHAIN) {
            length -= SIDEWAYS_SHRINK;
        }
    } else if (length > LONGEST_CHAIN) {
        length -= SIDEWAYS_SHRINK;
    }
}

// Length control of the diagonal swing: Down lets out by 2 (4 below 200),
// Up reels in to 20, and a chain longer than 200 shrinks by 5.
void diagonal_length() {
    if (held(core::Down())) {
        length += LENGTH_STEP;
        if (length < LONGEST_CHAIN) length += LENGTH_STEP;
        if (length > LONGEST_CHAIN) length -= DIAGONAL_SHRINK;
    } else if (held(core::Up())) {
        length -= LENGTH_STEP;
        if (length < SHORTEST_CHAIN) {
            length = SHORTEST_CHAIN;
        } else if (length > LONGEST_CHAIN) {
            length -= DIAGONAL_SHRINK;
        }
    } else if (length > LONGEST_CHAIN) {
        length -= DIAGONAL_SHRINK;
    }
}

// Jumping off a swing or the reel lets the anchor go and ends the action.
void let_go_and_end_action() {
    drop_anchor();
    heroine_action.busy = 0;
}

// The pendulum shared by phases 3 and 5: the chain swings about the head,
// pulled toward hanging straight down, and she hangs at its end.
struct SwingRules {
    double start_right, start_left;  // chain angle on the first frame, by launch facing
    bool leaves_ground;              // the first frame takes her off the ground
    void (*control_length)();
    double lift;  // extra height of the attach point
};

void swing(double dist, const SwingRules& rules) {
    AnchorChain& a = anchor_chain;
    if (a.phase_frames == 0) {
        length = dist;
        if (rules.leaves_ground) heroine.on_ground = 0;
        a.angle = a.launch_facing_right != 0 ? rules.start_right : rules.start_left;
    }
    a.angular_velocity += (STRAIGHT_UP - a.angle) / SWING_PULL_DIVISOR;
    rules.control_length();
    a.attach_x = a.head_x - math::cos(a.angle) * length;
    a.attach_y = a.head_y - math::sin(a.angle) * length - rules.lift;
    a.angle += a.angular_velocity;
    a.phase_frames += 1;
    if (jump_pressed()) let_go_and_end_action();
}

constexpr SwingRules SIDEWAYS_SWING = {0.0, -core::HALF_TURN, true, sideways_length, SIDEWAYS_LIFT};
constexpr SwingRules DIAGONAL_SWING = {-EIGHTH_TURN, -THREE_EIGHTHS_TURN, false, diagonal_length, 0.0};

// Phase 3: the pendulum after a sideways throw.
void step_swing(double dist) { swing(dist, SIDEWAYS_SWING); }
// Phase 5: the pendulum after a diagonal throw.
void step_swing_diagonal(double dist) { swing(dist, DIAGONAL_SWING); }

// Phase 4: she is pulled 5 pixels a frame straight up until she hangs 20
// pixels below the point.
void step_reel(double) {
    AnchorChain& a = anchor_chain;
    if (a.phase_frames == 0) {
        a.angle = STRAIGHT_UP;
        a.attach_x = a.head_x;
    }
    a.phase_frames += 1;
    if (jump_pressed()) let_go_and_end_action();
    if (a.head_y - a.attach_y < -REEL_STOP) {
        a.attach_x += REEL_STEP * math::cos(a.angle);
        a.attach_y += REEL_STEP * math::sin(a.angle);
    } else {
        a.attach_y = a.head_y + REEL_STOP;
    }
}

// The rides of phases 6 and 7: a chain of 100 turning toward vertical, Up
// and Down shifting her 5 pixels for one frame.
void ride(double start_angle) {
    AnchorChain& a = anchor_chain;
    a.angle = start_angle + (STRAIGHT_UP - start_angle) / RIDE_TURN_DIVISOR;
    const double c = math::cos(a.angle);
    const double s = math::sin(a.angle);
    a.attach_x = a.head_x - RIDE_CHAIN * c;
    a.attach_y = a.head_y - RIDE_CHAIN * s;
    if (held(core::Up())) {
        if (a.head_y - a.attach_y < RIDE_NEAREST) {
            a.attach_x += RIDE_PULL * c;
            a.attach_y += RIDE_PULL * s;
        }
    } else if (held(core::Down())) {
        if (a.head_y - a.attach_y > RIDE_FARTHEST) {
            a.attach_x -= RIDE_PULL * c;
            a.attach_y -= RIDE_PULL * s;
        }
    }
    a.phase_frames += 1;
}

// Phase 6: riding a path point; a jump launches her (phase 10) and leaves
// the action running.
void step_ride_launch(double) {
    AnchorChain& a = anchor_chain;
    double start = a.angle;
    if (a.phase_frames == 0) start = a.launch_facing_right != 0 ? -EIGHTH_TURN : -THREE_EIGHTHS_TURN;
    if (a.phase_frames % RIDE_SOUND_EVERY == 0) core::request_sound_effect(core::SOUND_RIDE);
    ride(start);
    if (jump_pressed()) {
        drop_anchor();
        a.phase = ANCHOR_LAUNCHED;
    }
}

// Phase 7: riding a UFO point, silently; a jump lets go.
void step_ride(double) {
    AnchorChain& a = anchor_chain;
    double start = a.angle;
    if (a.phase_frames == 0) start = math::atan2(a.head_y - a.attach_y, a.head_x - a.attach_x);
    ride(start);
    if (jump_pressed()) drop_anchor();
}

// Phases without a step of their own.
void step_nothing(double) {}

using PhaseStep = void (*)(double dist);
constexpr PhaseStep PHASE_STEPS[] = {
    step_flying,          // 0 flying out, map test
    step_flying_free,     // 1 flying out, no map test
    step_returning,       // 2 flying back
    step_swing,           // 3 sideways swing
    step_reel,            // 4 reel
    step_swing_diagonal,  // 5 diagonal swing
    step_ride_launch,     // 6 riding a path point
    step_ride,            // 7 riding a UFO point
    step_nothing,         // 8 never occurs
    step_nothing,         // 9 never occurs
    step_nothing,         // 10 launched off a path point
};
static_assert(sizeof PHASE_STEPS / sizeof PHASE_STEPS[0] == ANCHOR_PHASE_COUNT);

}  // namespace

// Step 9 of the main update: the head box follows the head every frame;
// an anchor that is out then runs the step of its phase, which sees the
// chain's length as it was before anything moved.
void update_anchor() {
    AnchorChain& a = anchor_chain;
    const double dist = chain_distance();
    a.box = core::box_around(a.head_x, a.head_y, a.box_width, a.box_height);
    if (a.active <= ANCHOR_AT_REST) return;
    if (a.phase < 0 || a.phase >= ANCHOR_PHASE_COUNT) return;
    PHASE_STEPS[a.phase](dist);
}

}  // namespace player
