// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss bullet pool: taking and clearing slots, breaking by the
// heroine's attacks, the motion and removal step, and the drawing.
#include "boss/bullets.h"

#include "boss/boss.h"
#include "core/camera.h"
#include "math/trig.h"
#include "core/pool.h"
#include "core/sounds.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "world/map.h"

#include <cmath>
#include <cstring>

namespace boss {

BulletBlock bullet_block;
int bullet_frames[BULLET_FRAME_COUNT] = {-1, -1, -1, -1};

namespace {

constexpr double OFF_MAP_MARGIN = 400.0;  // removed this far outside the map

bool bullet_in_use(const BossBullet& b) { return b.active != BULLET_FREE; }

void strike(BossBullet& b) {
    b.bullet_hp -= 1;
    core::request_sound_effect(core::SOUND_HURT);
    b.active = BULLET_STRUCK;
}

// The attack box, the anchor head and every spark, one after the other.
void break_one(BossBullet& b) {
    const player::Strikes s = player::strike_solid(b.box);
    if (s.anchor > 0) player::clear_anchor_head_box();  // a bullet also uses up the head box
    for (int i = 0; i < s.attack + s.anchor + s.sparks; ++i) strike(b);
}

bool off_map(const BossBullet& b) {
    return b.x < -OFF_MAP_MARGIN || b.x > world::map_pixel_width + OFF_MAP_MARGIN || b.y < -OFF_MAP_MARGIN ||
           b.y > world::map_pixel_height + OFF_MAP_MARGIN;
}

void step_one(BossBullet& b) {
    b.x += math::cos(b.angle) * b.speed + b.vx;
    b.y += math::sin(b.angle) * b.speed + b.vy;
    b.box = core::box_around(b.x, b.y, b.width, b.height);
    if (off_map(b) && b.remove_off_map == 1) b.active = BULLET_FREE;
    if (b.age > b.life) b.active = BULLET_FREE;
    if (b.bullet_hp < 0) b.active = BULLET_BREAKING;
    if (b.active == BULLET_BREAKING && b.age > 1)
        b.active = BULLET_FREE;
    else if (b.active == BULLET_STRUCK && b.age > 0)
        b.active = BULLET_FLYING;
    b.age += 1;
}

}  // namespace

int find_free_boss_bullet() { return core::lowest_free_slot(bullet_block.bullets, bullet_in_use); }

void clear_boss_bullet_block() { std::memset(&bullet_block, 0, sizeof bullet_block); }

void break_boss_bullets() {
    for (BossBullet& b : bullet_block.bullets)
        if (b.active == BULLET_FLYING && b.bullet_type == BULLET_BREAKABLE) break_one(b);
}

// Every live bullet moves and may be removed; then a pattern stops with its
// defeated boss, and a pattern that has run its length takes every bullet
// with it.
void update_boss_bullets() {
    for (BossBullet& b : bullet_block.bullets)
        if (b.active > 0) step_one(b);
    PatternState& p = bullet_block.pattern;
    if (p.running < 1) return;
    if (boss_record.state == BOSS_DEFEATED) p.running = 0;
    if (p.frame >= p.duration) clear_boss_bullet_block();
}

void draw_boss_bullets() {
    platform::set_bilinear(true);
    for (const BossBullet& b : bullet_block.bullets) {
        if (b.active != BULLET_FLYING) continue;
        const bool blended = b.blend == BULLET_BLEND_ADDITIVE || b.blend == BULLET_BLEND_ALPHA;
        if (b.blend == BULLET_BLEND_ADDITIVE) platform::set_blend(platform::BLEND_ADD, b.blend_param);
        if (b.blend == BULLET_BLEND_ALPHA) platform::set_blend(platform::BLEND_ALPHA, b.blend_param);
        const int image = b.frame >= 0 && b.frame < BULLET_FRAME_COUNT ? bullet_frames[b.frame] : -1;
        const core::ScreenPoint at = core::world_to_screen(b.x, b.y);
        platform::draw_rota(at.x, at.y, b.scale, b.draw_angle, image, true, b.mirror == 1);
        if (blended) platform::set_blend(platform::BLEND_NONE, 0);
    }
    platform::set_bilinear(false);
}

int active_boss_bullet_count() { return core::count_in_use(bullet_block.bullets, bullet_in_use); }

bool read_live_bullet(int slot, core::Box* box, int* damage) {
    if (slot < 0 || slot >= BOSS_BULLET_COUNT) return false;
    const BossBullet& b = bullet_block.bullets[slot];
    if (b.active <= 0) return false;
    *box = b.box;
    *damage = b.damage;
    return true;
}

}  // namespace boss
