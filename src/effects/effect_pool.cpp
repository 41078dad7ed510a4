// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pool: allocation by lowest free slot, and the per-frame update
// that moves every effect and ages it by the row of its kind (effect_rows.cpp).
#include "math/trig.h"
#include "core/pool.h"
#include "core/sounds.h"
#include "effects/effect_pool.h"

#include "effects/effect_images.h"
#include "effects/effect_rows.h"
#include "effects/effects.h"
#include "platform/platform.h"

#include <cmath>
#include <cstring>

namespace effects {

EffectSlot effect_slots[EFFECT_SLOT_COUNT];
FollowTargets follow{};
EffectsReport report{};

double random_spread(double r) { return platform::random_int(10000) * 2.0 * r / 10000.0 - r; }

double random_full_turn() { return platform::random_int(10000) * TWO_TURNS / 10000.0 - FULL_TURN; }

int find_free_effect_slot() {
    return core::lowest_free_slot(effect_slots, [](const EffectSlot& e) { return e.active != 0; });
}

EffectSlot* new_effect(int kind, int image, double x, double y) {
    const int i = find_free_effect_slot();
    if (i < 0) return nullptr;
    EffectSlot& e = effect_slots[i];
    std::memset(&e, 0, sizeof e);
    e.active = 1;
    e.kind = kind;
    e.image = image;
    if (const EffectKindRow* row = kind_row(kind)) e.draw_style = row->style;
    e.x = x;
    e.y = y;
    return &e;
}

void set_additive(EffectSlot& e, int p) {
    e.blend = EFFECT_BLEND_ADDITIVE;
    e.blend_param = p;
}

void clear_effects() { core::clear_pool(effect_slots); }

namespace {

// One frame of an effect's kind row at the new age a; true when it ends.
bool age_effect(EffectSlot& e, int a) {
    const EffectKindRow& row = KIND_ROWS[e.kind];
    if (a >= row.grow_from && a < row.grow_until) e.scale += row.scale_step;
    if (a >= row.fade_from) e.blend_param = cut(e.blend_param - row.fade_step);
    if (row.frames > 1) e.image = effect_images.handle[row.picture + a % row.frames];
    const bool ended = row.special != nullptr && row.special(e, a);
    return ended || a > row.life;
}

}  // namespace

void time_orb_arrives(int chain_count) {
    spawn_time_flash();
    report.orbs_arrived += 1;
    report.seconds_gained += chain_count / 5;
    core::request_sound_effect(core::SOUND_TIME_ORB);
}

// Called once per frame by update_effects_and_emitters, after the shake.
void update_effects() {
    for (EffectSlot& e : effect_slots) {
        if (e.active != 1) continue;
        e.x += math::cos(e.angle) * e.speed + e.vx;
        e.y += math::sin(e.angle) * e.speed + e.vy;
        if (e.kind < 0 || e.kind >= EFFECT_KIND_COUNT) {
            platform::debug_line("effect error");
            continue;
        }
        e.age += 1;
        if (age_effect(e, e.age)) e.active = 0;
    }
}

}  // namespace effects
