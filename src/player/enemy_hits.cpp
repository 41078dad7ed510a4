// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine's hits on the enemies: her melee attack box, the anchor head
// and the sparks of her third attack. A normal enemy takes the damage and
// is pushed back; a guarded one only flashes and plays a dull clink. Also
// the reward for each defeat the enemy step reports.
#include "core/sounds.h"
#include "effects/effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "player/items.h"
#include "world/enemies.h"

namespace player {

using core::Box;
using world::EnemySlot;
using world::enemy_slots;
using world::ENEMY_ACTIVE;
using world::ENEMY_HIT;
using world::SPARK_DAMAGE;

namespace {

bool is_melee(int type) { return type >= player::ACTION_ATTACK_1 && type <= player::ACTION_ATTACK_3; }

// The anchor head hits enemies only while flying out or back, not hooked.
bool anchor_touches(const Box& enemy) {
    return anchor_chain.phase < RIDING_PHASE && anchor_head_touches(enemy);
}

// A damaging hit: flash, hit points off, the hit reaction starts.
void take_damage(EnemySlot& e, int damage) {
    e.last_hit = 0;
    e.state = ENEMY_HIT;
    effects::spawn_enemy_hit_flash(e.x, e.y);
    e.hit_points -= damage;
    e.state_timer = 0;
    core::request_sound_effect(core::SOUND_ENEMY_HIT);
}

// A hit on a guarded enemy: no damage, only the flash and the clink.
void glance_off(EnemySlot& e) {
    effects::spawn_enemy_hit_flash(e.x, e.y);
    e.state_timer = 0;
    core::request_sound_effect(core::SOUND_GUARD_HIT);
}

// Melee swing (consumed by the first enemy it hits), anchor head (hits
// every enemy it passes), then each touching spark (used up).
void hit_normal(EnemySlot& e) {
    const Box& box = e.box;
    if (attack_box_touches(box)) {
        e.last_hit = 0;
        if (is_melee(player::heroine_action.type)) {
            take_damage(e, player::heroine_action.damage);
            player::clear_attack_box();
        }
    }
    if (anchor_touches(box)) take_damage(e, player::anchor_chain.damage);
    for (player::HeroineParticle& s : player::sparks) {
        if (!spark_touches(s, box)) continue;
        take_damage(e, SPARK_DAMAGE);
        s.active = 0;
    }
}

// Anchor first (its head box is used up), then the swing, then sparks.
void hit_guarded(EnemySlot& e) {
    const Box& box = e.box;
    if (anchor_touches(box)) {
        glance_off(e);
        player::clear_anchor_head_box();
    }
    if (attack_box_touches(box)) {
        e.last_hit = player::heroine_action.type;
        if (is_melee(player::heroine_action.type)) {
            glance_off(e);
            player::clear_attack_box();
        }
    }
    for (player::HeroineParticle& s : player::sparks) {
        if (!spark_touches(s, box)) continue;
        glance_off(e);
        s.active = 0;
    }
}

}  // namespace

// Second enemy step of each stage-play frame: every active enemy, in slot
// order, against the swing, the anchor head and the sparks.
void apply_hits_to_enemies() {
    for (EnemySlot& e : enemy_slots) {
        if (e.state != ENEMY_ACTIVE) continue;
        if (e.guarded == 0)
            hit_normal(e);
        else
            hit_guarded(e);
    }
}

// The reward of each completed defeat, in the order the enemy step reports
// them: a burst, maybe a wandering item, the item burst, the score and the
// sound. Called by the stage-play scene right after world::move_enemies.
void reward_enemy_defeats(const world::EnemyDefeats& defeats) {
    for (int i = 0; i < defeats.count; ++i) {
        const world::EnemyDefeat& d = defeats.at[i];
        effects::spawn_enemy_burst(d.x, d.y);
        spawn_wandering_item(d.x, d.y);
        spawn_item_burst(d.x, d.y);
        heroine.score += ENEMY_DEFEAT_SCORE;
        core::request_sound_effect(core::SOUND_ENEMY_DEFEAT);
    }
}

}  // namespace player
