// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine's movement steps: walking and braking, action motion, jump
// and gravity, the reaction to the map, her circles and her pose.
#include "math/trig.h"
#include "core/sounds.h"
#include "core/input.h"
#include "core/poses.h"
#include "audio/audio.h"
#include "player/anchor.h"
#include "player/heroine.h"
#include "world/collision.h"
#include "world/map.h"

#include <cmath>

namespace player {

namespace {

constexpr double WALK_SPEED = 3.5;
constexpr double BRAKE = 0.5;
constexpr double ATTACK_NUDGE = 1.0;
constexpr int ATTACK_NUDGE_FRAMES = 10;
constexpr int LAUNCH_FRAME = 13;
constexpr double JUMP_SPEED = -10.0;
constexpr double MAX_FALL = 12.0;
constexpr double FEET_TO_CENTRE = 40.0;
constexpr double CEILING_REACH = 50.0;
constexpr double WALL_PUSH = 5.0;

bool held(int count) { return count > 0; }

// Braking steps 2 and 3 of walk_control: slows motion along her facing when
// its button is up, and stops motion the other way at once.
void brake() {
    Heroine& h = heroine;
    if (h.vx * h.vx + h.vy * h.vy > 0 && h.facing_right == 1 && !held(core::Right())) {
        h.vx -= BRAKE;
        if (h.vx <= 0) h.vx = 0;
    }
    if (h.vx * h.vx + h.vy * h.vy > 0 && h.facing_right == 0 && !held(core::Left())) {
        h.vx += BRAKE;
        if (h.vx >= 0) h.vx = 0;
    }
}

}  // namespace

void walk_control() {
    Heroine& h = heroine;
    if (held(core::Right()) && heroine_action.busy == 0) {
        h.vx = WALK_SPEED;
        h.facing_right = 1;
    } else if (held(core::Left()) && heroine_action.busy == 0) {
        h.vx = -WALK_SPEED;
        h.facing_right = 0;
    }
    brake();
}

// After a jump off a lift point: the buttons turn her but never steer her.
void drift_control() {
    if (heroine_action.busy == 0) {
        if (held(core::Right())) {
            heroine.facing_right = 1;
        } else if (held(core::Left())) {
            heroine.facing_right = 0;
        }
    }
    brake();
}

void apply_action_motion() {
    Heroine& h = heroine;
    const HeroineAction& a = heroine_action;
    if (a.busy <= 0) {
        h.gravity = HEROINE_GRAVITY;
        return;
    }
    if (a.type >= ACTION_ATTACK_1 && a.type <= ACTION_ATTACK_3) {
        if (h.jump_count != 0) return;
        if (a.counter < ATTACK_NUDGE_FRAMES) {
            if (held(core::Right())) {
                h.vx = ATTACK_NUDGE;
            } else if (held(core::Left())) {
                h.vx = -ATTACK_NUDGE;
            }
        } else {
            h.vx = 0;
        }
    } else if (a.type >= ACTION_THROW_SIDEWAYS && a.type <= ACTION_THROW_DIAGONAL) {
        if (a.counter == LAUNCH_FRAME) launch_anchor(a.type);
        h.vx = 0;
        if (h.on_ground != 1) h.vy = 0;  // she hangs still in the air while throwing
    }
}

void jump_and_gravity() {
    Heroine& h = heroine;
    const bool hooked = anchor_active() && anchor_phase() >= RIDING_PHASE;
    if ((h.on_ground == 1 && h.jump_count == 0 && heroine_action.busy == 0) || hooked) {
        if (core::Jump() == 1) {
            h.vy = JUMP_SPEED;
            h.on_ground = 0;
            core::request_sound_effect(core::SOUND_JUMP);
            h.jump_count = anchor_phase() >= RIDING_PHASE ? 2 : 1;
        }
        return;
    }
    if (h.jump_count <= 0 && h.on_ground != 0) return;
    h.vy += h.gravity;
    if (h.vy >= MAX_FALL) {
        h.vy = MAX_FALL;
        return;
    }
    if (h.vy < 0 && core::Jump() == 0) h.vy = 0;  // letting go cuts the jump short
}

// Asks the map for the floor, wall and ceiling her circles touch and reacts:
// ceilings stop her, floors catch her while falling and turn her velocity,
// walls push her 5 pixels away.
void resolve_map_contact() {
    Heroine& h = heroine;
    const world::CollisionCircle feet[2] = {h.foot_left, h.foot_right};
    const world::MapLine* floor = nullptr;
    const world::MapLine* wall = nullptr;
    const world::MapLine* ceiling = nullptr;
    if (!world::query_map_contact({h.x, h.y}, feet, 2, &floor, &wall, &ceiling, h.head, h.body)) {
        h.on_ground = 0;
        return;
    }
    if (anchor_phase() >= RIDING_PHASE) release_anchor();
    if (ceiling) {
        const double a = ceiling->angle;
        h.vy = 0;
        h.y = math::tan(a) * (h.x - ceiling->x1) + ceiling->y1 + h.height * 0.5 + CEILING_REACH * math::sin(a);
    }
    if (floor) {
        const double a = floor->angle;
        if (h.vy > 0) {
            h.y = math::tan(a) * (h.x - floor->x1) + floor->y1 - FEET_TO_CENTRE;
            h.jump_count = 0;
            h.on_ground = 1;
            h.vy = 0;
        }
        const double vx = h.vx;
        const double vy = h.vy;
        h.vx = math::cos(a) * vx - math::sin(a) * vy;
        h.vy = math::sin(a) * vx + math::cos(a) * vy;
        reset_chain_count();
    }
    if (wall) {
        const double c = (h.x - wall->x1) * (wall->y2 - wall->y1) - (h.y - wall->y1) * (wall->x2 - wall->x1);
        h.x += c >= 0 ? WALL_PUSH : -WALL_PUSH;
    }
}

// Step 12: a centre inside a solid cell undoes the whole move of the frame;
// the velocity stays as computed. Positions off the grid are not solid.
void wall_test(double old_x, double old_y) {
    if (world::cell_is_solid(world::cell_at_point(heroine.x, heroine.y))) {
        heroine.x = old_x;
        heroine.y = old_y;
    }
}

void update_heroine_geometry() {
    Heroine& h = heroine;
    h.box = core::box_around(h.x, h.y, h.width, h.height);
    h.foot_left = {h.x - 20, h.y + 40, 15, h.foot_left.spare};
    h.foot_right = {h.x + 20, h.y + 40, 15, h.foot_right.spare};
    h.head = {h.x, h.y - 20, 15, h.head.spare};
    h.body = {h.x, h.y, 30, h.body.spare};
}

// Chooses the pose the drawing reads; the first matching rule wins, and
// "keep" leaves the pose of the previous frame.
void select_pose() {
    Heroine& h = heroine;
    const HeroineAction& a = heroine_action;
    const bool acting = a.busy > 0;
    const bool attack = a.type >= ACTION_ATTACK_1 && a.type <= ACTION_ATTACK_3;
    const bool throw_ = a.type >= ACTION_THROW_SIDEWAYS && a.type <= ACTION_THROW_DIAGONAL;
    if (h.state == HEROINE_HIT) {
        h.pose = core::POSE_HIT;
    } else if (anchor_phase() >= RIDING_PHASE) {
        if (!acting) {
            h.pose = core::POSE_HANG;
        } else if (attack) {
            h.pose = core::POSE_HANG_ATTACK_1 + (a.type - ACTION_ATTACK_1);
        }
    } else if (!acting) {
        const double speed = std::fabs(h.vx);
        if (h.on_ground == 0) {
            h.pose = core::POSE_AIR;
        } else if (h.vx == 0) {
            h.pose = core::POSE_STAND;
        } else if (speed >= 9) {
            h.pose = core::POSE_RUN;
        } else if (speed >= 3) {
            h.pose = core::POSE_WALK;
        }
    } else if (h.on_ground != 0) {
        if (attack) h.pose = core::POSE_ATTACK_1 + (a.type - ACTION_ATTACK_1);
        if (throw_) h.pose = core::POSE_THROW_SIDEWAYS + (a.type - ACTION_THROW_SIDEWAYS);
    } else {
        if (attack) h.pose = core::POSE_AIR_ATTACK_1 + (a.type - ACTION_ATTACK_1);
        if (throw_) h.pose = core::POSE_AIR_THROW_SIDEWAYS + (a.type - ACTION_THROW_SIDEWAYS);
    }
}

}  // namespace player
