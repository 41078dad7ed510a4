// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of other subsystems that the damage and pickup test reads:
// the enemy slots, the boss bullets and the item pool. Each table is read
// through one small reader per slot, so the test does not depend on how the
// table is stored. The boss sits above this layer: app points the bullet
// entries at the boss bullet reader, so player/ never includes boss/. Until
// the bosses exist the bullet table is empty.
#pragma once

#include "world/collision.h"

#include <type_traits>

namespace player {

struct DamageSources {
    // Enemy slots: true for a slot in its active state (3), with its hit box
    // and its centre's x (she turns to face it).
    int enemy_slots;
    bool (*active_enemy)(int slot, core::Box* box, double* x);
    // Boss bullets: true for a live bullet (active above 0), with its box and
    // the hit points it costs.
    int bullet_slots;
    bool (*live_bullet)(int slot, core::Box* box, int* damage);
    // Items: true for an item that exists (active above 0), with its pickup
    // box and kind; take_item removes it after the pickup.
    int item_slots;
    bool (*live_item)(int slot, core::Box* box, int* kind);
    void (*take_item)(int slot);
};
static_assert(std::is_trivially_copyable_v<DamageSources>);

// The readers in use. The enemy, boss-bullet and item code point their
// entries at readers of their own tables (see damage_sources.cpp).
extern DamageSources damage_sources;

}  // namespace player
