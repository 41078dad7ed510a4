// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine's two per-frame steps and her resets.
#include "core/camera.h"
#include "player/heroine.h"

#include "core/game_flow.h"
#include "effects/effects.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/combat.h"

#include <cstring>

namespace player {

Heroine heroine;
HeroineAction heroine_action;

namespace {
constexpr int RECOVER_FRAMES = 120;
constexpr int PICKUP_FRAMES = 60;
constexpr int DRIFT_PHASE = 8;

void back_to_normal() {
    heroine.state = HEROINE_NORMAL;
    heroine.state_timer = 0;
}

// Step 2 of the main update: control by state. False for a state that
// skips straight to the death sequence.
bool control_by_state() {
    switch (heroine.state) {
        case HEROINE_NORMAL:
            if (anchor_phase() < RIDING_PHASE) {
                walk_control();
            } else if (anchor_phase() > DRIFT_PHASE) {
                drift_control();
            }
            return true;
        case HEROINE_HIT:
            hit_reaction();
            return true;
        case HEROINE_RECOVER:
            if (heroine.state_timer != 0 && heroine.state_timer > RECOVER_FRAMES) back_to_normal();
            walk_control();
            return true;
        case HEROINE_PICKUP:
            if (heroine.state_timer > PICKUP_FRAMES) back_to_normal();
            walk_control();
            return true;
        default:
            return false;
    }
}

}  // namespace

// The main update in its seventeen steps; called by stage play, boss play and
// the boss-defeated scene.
DeathReport update_heroine(const BossStatus& boss) {
    const double old_x = heroine.x;
    const double old_y = heroine.y;
    if (control_by_state()) {
        apply_action_motion();
        damage_and_pickup_test();
        resolve_map_contact();
        jump_and_gravity();
        hook_test();
        select_pose();
        update_anchor();
        update_sparks();
        const int phase = anchor_phase();
        if (phase >= RIDING_PHASE && phase <= LAST_RIDING_PHASE) ride_hook();
        heroine.x += heroine.vx;
        heroine.y += heroine.vy;
        wall_test(old_x, old_y);
        update_heroine_geometry();
        death_test(boss);
    }
    const DeathReport death = death_sequence(boss);
    if (!core::camera_hold) update_camera();
    heroine.state_timer += 1;
    return death;
}

// Attack and anchor input, then the action clock; not while hit or dead.
void update_heroine_actions() {
    if (heroine.state == HEROINE_DEAD || heroine.state == HEROINE_HIT) return;
    attack_input();
    anchor_input();
    HeroineAction& a = heroine_action;
    if (a.busy > 0) {
        a.counter += 1;
        if (a.counter == a.duration) {
            a.busy = 0;
            heroine.combo_step = 0;
        }
    }
    core::move_box(a.box, heroine.vx, heroine.vy);
}

void reset_heroine_new_game() {
    std::memset(&heroine, 0, sizeof heroine);
    heroine.x = HEROINE_START_X;
    heroine.y = HEROINE_START_Y;
    heroine.hit_points = heroine.max_hit_points = HEROINE_MAX_HIT_POINTS;
    heroine.width = HEROINE_WIDTH;
    heroine.height = HEROINE_HEIGHT;
    heroine.state = HEROINE_NORMAL;
    heroine.facing_right = 1;
    // The run's lives, defeats and ending are cleared with her.
    core::flow.lives = HEROINE_LIVES;
    core::flow.defeat_count = 0;
    core::flow.ending_number = 0;
    clear_sparks();
    std::memset(&heroine_action, 0, sizeof heroine_action);
}

void reset_heroine_new_stage() {
    heroine.vx = heroine.vy = 0.0;
    heroine.state = HEROINE_NORMAL;
    heroine.facing_right = 1;
    heroine.hit_points = heroine.max_hit_points;
    heroine.state_timer = 0;
    clear_sparks();
    std::memset(&heroine_action, 0, sizeof heroine_action);
    effects::clear_effects_and_emitters();
}

double heroine_x() { return heroine.x; }
double heroine_y() { return heroine.y; }
int heroine_dead() { return heroine.state == HEROINE_DEAD; }

}  // namespace player
