// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What hurts the heroine and what heals her, how she reacts to a hit, when
// she dies, and what her death does to the scene, the lives and the ending.
#include "core/sounds.h"
#include "core/camera.h"
#include "core/game_flow.h"
#include "effects/effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/damage_sources.h"
#include "player/heroine.h"
#include "world/map.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {


// Columns the spike test looks at: from 500 pixels left of the screen to
// 1500 pixels right of its left edge.
constexpr double SPIKE_WINDOW_LEFT = 500.0;
constexpr double SPIKE_WINDOW_RIGHT = 1500.0;

constexpr int KNOCKBACK_LAST_FRAME = 4;
constexpr double KNOCKBACK_SPEED = 5.0;
constexpr int KNOCKBACK_END = 5;
constexpr int SPIKE_SLIDE_LAST_FRAME = 29;
constexpr double SPIKE_SLIDE_SPEED = 1.0;
constexpr int SPIKE_STILL_FROM = 60;
constexpr int SPIKE_STILL_TO = 89;
constexpr int SPIKE_END = 120;
constexpr int PICKUP_END = 60;

constexpr double FALL_OUT_BELOW = 200.0;  // below the map by this much she is lost

constexpr int DEATH_RESTART_AFTER = 300;
constexpr int DEATH_FADE_FROM = 120;
constexpr int DEATH_FADE_TO = 299;

// A hit: the points come off and the reaction of `kind` starts. Several
// hits in one frame all count.
void take_hit(int amount, int kind) {
    Heroine& h = heroine;
    h.hit_points -= amount;
    h.state = HEROINE_HIT;
    h.state_timer = 0;
    h.reaction_kind = kind;
    core::request_sound_effect(core::SOUND_HURT);
}

// Every active enemy she touches; she turns to face each one.
void enemy_contact(const core::Box& body) {
    const DamageSources& d = damage_sources;
    for (int i = 0; i < d.enemy_slots; ++i) {
        core::Box box{};
        double x = 0.0;
        if (!d.active_enemy(i, &box, &x) || !core::boxes_overlap(body, box)) continue;
        take_hit(ENEMY_CONTACT_DAMAGE, REACTION_KNOCKBACK);
        heroine.facing_right = heroine.x <= x ? 1 : 0;
    }
}

// Every live boss bullet she touches, each with its own damage.
void bullet_contact(const core::Box& body) {
    const DamageSources& d = damage_sources;
    for (int i = 0; i < d.bullet_slots; ++i) {
        core::Box box{};
        int damage = 0;
        if (d.live_bullet(i, &box, &damage) && core::boxes_overlap(body, box)) take_hit(damage, REACTION_KNOCKBACK);
    }
}

// The first spike cell she touches in the columns near the screen (the
// map's last row is not looked at). It drops the anchor and stands her on
// the ground. True when a spike hit.
bool spike_contact(const core::Box& body) {
    const int first = std::max(0, static_cast<int>(std::trunc((core::camera_x - SPIKE_WINDOW_LEFT) / world::CELL_SIZE)));
    const int end =
        std::min(world::map_columns, static_cast<int>(std::trunc((core::camera_x + SPIKE_WINDOW_RIGHT) / world::CELL_SIZE)));
    for (int row = 0; row < world::map_last_row; ++row) {
        for (int column = first; column < end; ++column) {
            const world::StageCell& cell = world::cell_at(column, row);
            if (cell.kind != world::KIND_SPIKES) continue;
            if (!core::boxes_overlap(body, cell.box)) continue;
            take_hit(SPIKE_DAMAGE, REACTION_SPIKES);
            drop_anchor();
            heroine.jump_count = 0;
            heroine.on_ground = 1;
            return true;
        }
    }
    return false;
}

// Every item she touches heals 10 (up to her maximum) and scores 1.
void item_pickup(const core::Box& body) {
    const DamageSources& d = damage_sources;
    Heroine& h = heroine;
    for (int i = 0; i < d.item_slots; ++i) {
        core::Box box{};
        int kind = 0;
        if (!d.live_item(i, &box, &kind) || !core::boxes_overlap(body, box)) continue;
        if (h.state == HEROINE_NORMAL) {
            h.state = HEROINE_PICKUP;
            h.state_timer = 0;
        }
        h.score += 1;
        h.hit_points = std::min(h.hit_points + ITEM_HEAL, h.max_hit_points);
        h.reaction_kind = REACTION_PICKUP;
        d.take_item(i);
        core::request_sound_effect(core::SOUND_PICKUP);
        effects::start_aura_emitter(kind);
    }
}

}  // namespace

// Step 4 of the main update, with the damage box of the previous frame.
// Enemies hurt her only while she is not attacking or throwing; bullets and
// spikes hurt her in any case; nothing hurts her while hit or recovering.
// A spike hit ends the test at once, before the item pickups.
void damage_and_pickup_test() {
    const core::Box body = heroine.box;
    const int state = heroine.state;
    if (state == HEROINE_NORMAL || state == HEROINE_PICKUP) {
        if (heroine_action.busy == 0) enemy_contact(body);
        bullet_contact(body);
        if (spike_contact(body)) return;
    }
    item_pickup(body);
}

// Step 2 of the main update in HEROINE_HIT, t frames after the hit: a short
// knockback, a long slide off spikes, or walking again after an item.
void hit_reaction() {
    Heroine& h = heroine;
    const int t = h.state_timer;
    switch (h.reaction_kind) {
        case REACTION_KNOCKBACK:
            if (t >= 1 && t <= KNOCKBACK_LAST_FRAME) {
                h.vx = h.facing_right != 0 ? -KNOCKBACK_SPEED : KNOCKBACK_SPEED;
                h.vy = 0.0;
            }
            if (t > KNOCKBACK_END) {
                h.state = HEROINE_RECOVER;
                h.state_timer = 0;
            }
            break;
        case REACTION_SPIKES:
            if (t >= 1 && t <= SPIKE_SLIDE_LAST_FRAME) {
                h.vx = h.facing_right != 0 ? -SPIKE_SLIDE_SPEED : SPIKE_SLIDE_SPEED;
            }
            if (t >= SPIKE_STILL_FROM && t <= SPIKE_STILL_TO) h.vx = h.vy = 0.0;
            if (t > SPIKE_END) {
                h.state = HEROINE_RECOVER;
                h.state_timer = 0;
            }
            break;
        case REACTION_PICKUP:
            walk_control();
            if (t >= PICKUP_END) {
                h.state = HEROINE_NORMAL;
                h.state_timer = 0;
            }
            break;
        default:
            break;
    }
}

// Step 14: below 0 hit points, fallen out of the map, out of time, or a
// lost boss fight.
void death_test(const BossStatus& boss) {
    Heroine& h = heroine;
    if (h.state <= 0) return;
    const core::GameFlow& f = core::flow;
    const bool dead = h.hit_points < 0 || h.y > world::map_pixel_height + FALL_OUT_BELOW || f.remaining_time <= 0 ||
                      (boss.lost != 0 && f.scene == core::SCENE_BOSS_PLAY);
    if (dead) {
        h.state = HEROINE_DEAD;
        h.state_timer = 0;
    }
}

// Step 15, in every state: the death burst (and, in a boss fight, the
// anchor dropped); the report asks the caller for the lost life, the fade to
// black and, after 300 frames, the restart or the road on. It waits while the
// boss lies defeated.
DeathReport death_sequence(const BossStatus& boss) {
    Heroine& h = heroine;
    DeathReport r{};
    if (h.state != HEROINE_DEAD || boss.defeated != 0) return r;
    const int t = h.state_timer;
    if (t == 0) {
        effects::spawn_heroine_death_burst(h.x, h.y);
        core::request_sound_effect(core::SOUND_DEATH);
        if (core::flow.scene == core::SCENE_BOSS_PLAY) clear_anchor();
        r.died = true;
    }
    r.restart_due = t > DEATH_RESTART_AFTER;
    r.fade_step = t >= DEATH_FADE_FROM && t <= DEATH_FADE_TO;
    return r;
}

}  // namespace player
