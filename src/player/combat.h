// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks, sparks, damage, hit reactions and death.
#pragma once

#include "core/box.h"
#include "player/heroine.h"
#include "world/enemies.h"

#include <cstdint>
#include <type_traits>

namespace player {

// Hit reaction kinds (Heroine::reaction_kind).
enum ReactionKind : int {
    REACTION_KNOCKBACK = 0,  // an enemy or a boss bullet
    REACTION_SPIKES = 1,     // a spike cell
    REACTION_PICKUP = 4,     // an item picked up; only matters while hit
};

constexpr int ATTACK_DAMAGE = 10;
constexpr int ENEMY_CONTACT_DAMAGE = 20;
constexpr int SPIKE_DAMAGE = 20;
constexpr int ITEM_HEAL = 10;
constexpr int ENEMY_DEFEAT_SCORE = 10;

// One spark thrown by the third attack.
struct HeroineParticle {
    int active;  // 1 while the spark lives
    int age;     // frames lived
    uint8_t facing_right;
    int alpha;  // additive blend strength
    double angle;
    double scale;
    double x, y, vx, vy;
    core::Box box;  // position +- 8, moved with the spark
};
static_assert(std::is_trivially_copyable_v<HeroineParticle>);

constexpr int SPARK_COUNT = 100;
constexpr int SPARKS_PER_THROW = 30;
// The spark pool. The enemies, the boss and the boss bullets test the boxes
// of the active sparks and set `active` to 0 on a spark that hits.
extern HeroineParticle sparks[SPARK_COUNT];

// Clears the spark pool (both heroine resets).
void clear_sparks();
// Attack button handling: step 1 of the secondary step.
void attack_input();
// Starts attack n (1, 2 or 3) as the heroine's action; the third throws sparks.
void start_attack(int n);
// After the attack box hits something it is cleared so one swing hits once.
void clear_attack_box();
// Spark particles (main update step 10) and their drawing.
void update_sparks();
void draw_sparks();

// Her hits that touch a target box: the attack box while an action runs,
// the anchor head while it is out or hooked, a live spark.
bool attack_box_touches(const core::Box& target);
bool anchor_head_touches(const core::Box& target);
bool spark_touches(const HeroineParticle& spark, const core::Box& target);

// What her hits did to a solid target (the boss, a boss bullet) this frame.
struct Strikes {
    int attack;  // 1 when the attack box hit
    int anchor;  // 1 when the anchor head hit
    int sparks;  // how many sparks hit
};
// Her hits on a solid target box, each used up as it lands: the attack box
// is cleared, the anchor head turns back, a spark is gone. Several can land
// in one frame.
Strikes strike_solid(const core::Box& target);

// Applies the swing, the anchor head and the sparks to the active enemies
// (second enemy step of stage play).
void apply_hits_to_enemies();
// Rewards the defeats world::move_enemies reported (score, items, burst, sound).
void reward_enemy_defeats(const world::EnemyDefeats& defeats);

// Damage from enemies, bullets and spikes, and item pickups (main update step 4).
void damage_and_pickup_test();
// One frame of the running hit reaction (state HEROINE_HIT).
void hit_reaction();
// Death test and death sequence (main update steps 14 and 15).
void death_test(const BossStatus& boss);
DeathReport death_sequence(const BossStatus& boss);

}  // namespace player
