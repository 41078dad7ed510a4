// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss framework: the set-up from the sheet, the state changes, the motion
// with gravity and map contact, the hurt box, the damage from the heroine's
// attack, anchor and sparks, the defeat check and the defeat sequence.
#include "boss/boss.h"

#include "boss/behaviours.h"
#include "boss/bullets.h"
#include "boss/sheet.h"
#include "math/trig.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "world/enemies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace boss {

BossRecord boss_record;
MoveState move_state;

namespace {


constexpr int RECOVERY_FRAMES = 120;  // blinking and unhittable after a hit
constexpr double GRAVITY = 0.5;
constexpr double MAX_FALL_SPEED = 12.0;
constexpr double REST_ABOVE_FLOOR = 40.0;  // the centre rests this far above a floor edge
constexpr double BOX_ABOVE = 40.0;         // hurt box: 40 above the centre ...
constexpr double BOX_BELOW = 35.0;         // ... to 35 below it
constexpr double PROBE_SIDE = 20.0;        // foot probes 20 left and right of the centre
constexpr double PROBE_BELOW = 35.0;       // ... 35 below it
constexpr double PROBE_RADIUS = 10.0;
constexpr double SPARK_HIT = 0.01;  // a spark takes a hundredth, truncated

constexpr int DEFEAT_BURST_FRAME = 1;  // defeat emitter, pools cleared
constexpr int DEFEAT_SOUND_FROM = 2;   // burst sounds every 10 frames ...
constexpr int DEFEAT_SOUND_UNTIL = 100;  // ... before this frame
constexpr int DEFEAT_SOUND_PERIOD = 10;

world::CollisionCircle probe(double x, double y) { return world::CollisionCircle{x, y, PROBE_RADIUS, 0.0}; }

// A hit of any kind: the flash, the sound, and BOSS_HIT from this frame.
void register_hit() {
    BossRecord& r = boss_record;
    effects::spawn_boss_hit_flash(effect_targets());
    core::request_sound_effect(core::SOUND_ENEMY_HIT);
    r.state = BOSS_HIT;
    r.state_timer = 0;
}

// The heroine's position, which every map query remembers.
world::FocusPoint heroine_focus() { return world::FocusPoint{player::heroine.x, player::heroine.y}; }

// Landing and turning from what the map contact reported.
void land_and_turn(const world::MapLine* floor, const world::MapLine* wall, bool* landed) {
    BossRecord& r = boss_record;
    if (floor != nullptr && r.flying == 0 && r.vy > 0.0) {
        r.y = math::tan(floor->angle) * (r.x - floor->x1) + floor->y1 - REST_ABOVE_FLOOR;
        r.on_ground = 1;
        r.vy = 0.0;
        *landed = true;
    }
    if (wall != nullptr) {
        const double s = (r.x - wall->x1) * (wall->y2 - wall->y1) - (r.y - wall->y1) * (wall->x2 - wall->x1);
        if ((s >= 0.0 && r.vx < 0.0) || (s < 0.0 && r.vx > 0.0)) {
            r.vx = -r.vx;
            r.facing = static_cast<uint8_t>(1 - r.facing);
        }
    }
}

}  // namespace

void clear_boss() { std::memset(&boss_record, 0, sizeof boss_record); }

void set_up_boss(int stage) {
    const BossSheetRow* boss = boss_of_stage(stage);
    if (boss == nullptr) return;
    const BossSheetRow& s = *boss;
    BossRecord& r = boss_record;
    r.x = s.x;
    r.y = s.y;
    r.hp = r.max_hp = s.hp;
    r.width = s.width;
    r.probe_left = probe(s.x - PROBE_SIDE, s.y + s.probe_below);
    r.probe_right = probe(s.x + PROBE_SIDE, s.y + s.probe_below);
    r.flying = s.flying;
    r.state = BOSS_FIGHTING;
    r.facing = 0;
    r.pose = s.start_pose;
    r.anim_counter = 0;
    r.boss_lost = 0;
    move_state = MoveState{};
    clear_boss_bullet_block();
}

int heroine_is_right_of_boss() { return player::heroine.x - boss_record.x > 0.0 ? 1 : 0; }

// The behaviour, the state changes, the map contact, gravity and the move.
void update_boss_motion(const FightFrame& frame) {
    BossRecord& r = boss_record;
    if (r.state <= 0) return;
    run_boss_behaviour(frame);
    if (r.state == BOSS_RECOVERING && r.state_timer >= RECOVERY_FRAMES) {
        r.state = BOSS_FIGHTING;
        r.state_timer = 0;
    }
    if (r.state == BOSS_HIT && r.state_timer == 0) {
        r.state = BOSS_RECOVERING;
        r.vx = 0.0;
        r.state_timer = 0;
    }
    r.on_ground = 0;
    bool landed = false;
    const world::CollisionCircle feet[2] = {r.probe_left, r.probe_right};
    const world::MapLine* floor = nullptr;
    const world::MapLine* wall = nullptr;
    if (world::query_map_contact(heroine_focus(), feet, 2, &floor, &wall, nullptr, world::CollisionCircle{},
                                  world::CollisionCircle{}))
        land_and_turn(floor, wall, &landed);
    if (!landed && r.flying == 0) r.vy = std::min(r.vy + GRAVITY, MAX_FALL_SPEED);
    r.x += r.vx;
    r.y += r.vy;
    r.anim_counter += 1;
    r.state_timer += 1;
}

void update_boss_boxes() {
    BossRecord& r = boss_record;
    if (r.state <= 0) return;
    r.box = core::Box{r.x - r.width / 2, r.y - BOX_ABOVE, r.x + r.width / 2, r.y + BOX_BELOW};
    r.probe_left = probe(r.x - PROBE_SIDE, r.y + PROBE_BELOW);
    r.probe_right = probe(r.x + PROBE_SIDE, r.y + PROBE_BELOW);
}

// Melee, anchor head and sparks, one after the other, so several hits can
// land in one frame. The attack box is used up by its hit; the anchor turns
// back; a spark that hits is gone.
void apply_boss_damage() {
    BossRecord& r = boss_record;
    if (r.state != BOSS_FIGHTING || r.vulnerable != 1) return;
    const player::Strikes s = player::strike_solid(r.box);
    for (int i = 0; i < s.attack + s.anchor; ++i) {
        register_hit();
        r.hp -= 1;
    }
    for (int i = 0; i < s.sparks; ++i) {
        register_hit();
        r.hp = static_cast<int>(std::trunc(r.hp - SPARK_HIT));
    }
}

// Out of hit points while fighting: defeated. A hit leaves the boss in
// BOSS_HIT, so the finishing blow counts once it fights again.
void check_boss_defeat() {
    BossRecord& r = boss_record;
    if (r.state == BOSS_FIGHTING && r.hp < 1) {
        r.state = BOSS_DEFEATED;
        r.state_timer = 0;
    }
}

void run_boss_defeat() {
    const BossRecord& r = boss_record;
    if (r.state != BOSS_DEFEATED) return;
    const int t = r.state_timer;
    if (t == DEFEAT_BURST_FRAME) {
        effects::start_defeat_emitter(effect_targets());
        world::clear_enemy_slots();
        clear_boss_bullet_block();
    }
    if (t >= DEFEAT_SOUND_FROM && t < DEFEAT_SOUND_UNTIL && t % DEFEAT_SOUND_PERIOD == 0)
        core::request_sound_effect(core::SOUND_ENEMY_DEFEAT);
}

void update_boss(const FightFrame& frame) {
    update_boss_motion(frame);
    update_boss_boxes();
    apply_boss_damage();
    check_boss_defeat();
    run_boss_defeat();
}

effects::FollowTargets effect_targets() {
    const player::Heroine& h = player::heroine;
    const BossRecord& r = boss_record;
    return effects::FollowTargets{h.x, h.y, h.vx, h.vy, player::anchor_chain.chain_count, r.x, r.y, r.facing,
                                  boss_defeated()};
}

int boss_hit_points() { return boss_record.hp; }
int boss_max_hit_points() { return boss_record.max_hp; }
int boss_lost() { return boss_record.boss_lost; }
void set_boss_lost() { boss_record.boss_lost = 1; }
double boss_x() { return boss_record.x; }
double boss_y() { return boss_record.y; }
int boss_facing() { return boss_record.facing; }
int boss_defeated() { return boss_record.state == BOSS_DEFEATED ? 1 : 0; }

}  // namespace boss
