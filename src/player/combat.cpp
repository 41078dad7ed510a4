// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three-hit melee combo and the sparks its third attack throws.
#include "core/pool.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "player/combat.h"

#include "core/input.h"
#include "audio/audio.h"
#include "core/shake.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "player/hud.h"
#include "platform/platform.h"

#include <cstring>
#include <iterator>

namespace player {

HeroineParticle sparks[SPARK_COUNT];

namespace {

constexpr int LAST_CHAINED_STEP = 2;  // a follow-up starts only after attacks 1 and 2
constexpr int MAX_COMBO_STEP = 4;
constexpr double ATTACK_REACH = 64.0;  // width of the attack box in front of her
constexpr double ATTACK_BOTTOM = 40.0;

// Per attack: how high the box starts facing right and left, how long the
// attack lasts and when a follow-up may replace it.
struct AttackRow {
    double top_right, top_left;  // box top relative to her centre
    int duration, cancel_frame;
};
constexpr int ATTACK_COUNT = 3;
constexpr AttackRow ATTACK_ROWS[] = {
    {-50, -50, 19, 18},  // 1
    {-50, -50, 19, 18},  // 2
    {-50, -40, 25, 24},  // 3: facing left its box starts 10 pixels lower
};
static_assert(std::size(ATTACK_ROWS) == ATTACK_COUNT);

constexpr int RANDOM_RANGE = 10000;
constexpr double SPARK_SPREAD = 6.0;  // random part of each velocity, -3..3
constexpr double SPARK_FORWARD = 8.0;
constexpr double SPARK_UP = 5.0;
constexpr double SPARK_SIZE = 16.0;
constexpr double SPARK_START_SCALE = 0.5;
constexpr int SPARK_START_ALPHA = 255;
constexpr double SPARK_GRAVITY = 0.15;
constexpr int SPARK_ALPHA_BASE = 150;
constexpr int SPARK_ALPHA_RANDOM = 50;
constexpr double SPARK_SCALE_WOBBLE = 0.2;  // scale 0.4..0.6, new every frame
constexpr int SPARK_FADE_AGE = 40;
constexpr int SPARK_FADE_STEP = 12;
constexpr int SPARK_LAST_AGE = 60;

bool anchor_allows_attack() { return anchor_chain.active == ANCHOR_AT_REST || anchor_chain.phase > ANCHOR_FLYING; }

// A random value -3..3 for a spark's velocity.
double spark_spread() {
    return platform::random_int(RANDOM_RANGE) * SPARK_SPREAD / RANDOM_RANGE - SPARK_SPREAD / 2;
}

int free_spark() {
    return core::lowest_free_slot(sparks, [](const HeroineParticle& p) { return p.active != 0; });
}

// Thirty sparks fly forward and up from her centre; a full pool makes fewer.
void throw_sparks() {
    for (int n = 0; n < SPARKS_PER_THROW; ++n) {
        const int i = free_spark();
        if (i < 0) continue;
        HeroineParticle& p = sparks[i];
        p.active = 1;
        p.age = 0;
        p.x = heroine.x;
        p.y = heroine.y;
        p.facing_right = heroine.facing_right;
        p.vx = spark_spread() + (heroine.facing_right ? SPARK_FORWARD : -SPARK_FORWARD);
        p.vy = spark_spread() - SPARK_UP;
        p.alpha = SPARK_START_ALPHA;
        p.scale = SPARK_START_SCALE;
        p.angle = 0.0;
        p.box = core::box_around(p.x, p.y, SPARK_SIZE, SPARK_SIZE);
    }
}

}  // namespace

void clear_sparks() { core::clear_pool(sparks); }

// A requested follow-up starts at the running attack's cancel frame; a fresh
// press either requests one (during an action) or starts the first attack.
// No attack starts while the anchor flies out.
void attack_input() {
    HeroineAction& a = heroine_action;
    Heroine& h = heroine;
    if (a.busy >= 2) {
        if (anchor_allows_attack() && h.combo_step >= 1 && h.combo_step <= LAST_CHAINED_STEP &&
            a.counter >= a.cancel_frame) {
            start_attack(h.combo_step + 1);
            core::request_sound_effect(core::SOUND_SWING);
        }
        return;
    }
    if (core::Attack() != 1) return;
    if (a.busy == 1) {
        if (h.combo_step < MAX_COMBO_STEP) h.combo_step += 1;
        a.busy = 2;
    } else if (a.busy == 0 && h.combo_step == 0 && anchor_allows_attack()) {
        start_attack(1);
        core::request_sound_effect(core::SOUND_SWING);
    }
}

void start_attack(int n) {
    if (n < 1 || n > ATTACK_COUNT) return;
    const AttackRow& row = ATTACK_ROWS[n - 1];
    HeroineAction& a = heroine_action;
    const Heroine& h = heroine;
    a.busy = 1;
    a.counter = 0;
    a.type = ACTION_ATTACK_1 + (n - 1);
    a.damage = ATTACK_DAMAGE;
    a.origin_x = h.x;
    a.origin_y = h.y;
    a.facing_right = h.facing_right;
    if (h.facing_right) {
        a.box = core::Box{h.x, h.y + row.top_right, h.x + ATTACK_REACH, h.y + ATTACK_BOTTOM};
    } else {
        a.box = core::Box{h.x - ATTACK_REACH, h.y + row.top_left, h.x, h.y + ATTACK_BOTTOM};
    }
    a.duration = row.duration;
    a.cancel_frame = row.cancel_frame;
    if (n == ATTACK_COUNT) throw_sparks();
}

void clear_attack_box() {
    heroine_action.box = core::Box{};
}

// Step 10 of the main update: sparks fall, flicker, fade after 40 frames
// and end after 61.
void update_sparks() {
    for (HeroineParticle& p : sparks) {
        if (p.active == 0) continue;
        p.x += p.vx;
        p.y += p.vy;
        core::move_box(p.box, p.vx, p.vy);
        p.vy += SPARK_GRAVITY;
        p.alpha = SPARK_ALPHA_BASE + platform::random_int(SPARK_ALPHA_RANDOM);
        p.scale = SPARK_START_SCALE + platform::random_int(RANDOM_RANGE) * SPARK_SCALE_WOBBLE / RANDOM_RANGE -
                  SPARK_SCALE_WOBBLE / 2;
        if (p.age > SPARK_FADE_AGE) p.alpha -= SPARK_FADE_STEP;
        p.age += 1;
        if (p.age > SPARK_LAST_AGE) p.active = 0;
    }
}

// Additive sparks after the chain. Unlike the other world draws they take
// the shake off instead of adding it.
void draw_sparks() {
    for (const HeroineParticle& p : sparks) {
        if (p.active == 0) continue;
        platform::set_blend(platform::BLEND_ADD, p.alpha);
        platform::draw_rota(p.x - core::camera_x - core::shake_x, p.y - core::camera_y - core::shake_y, p.scale, p.angle,
                            chain_images.spark, true, p.facing_right != 0);
        platform::set_blend(platform::BLEND_NONE, 0);
    }
}

}  // namespace player
