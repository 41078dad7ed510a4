// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the damage and pickup test. The enemy slots (1000) and
// the item pool (128) are read through their own readers. The boss bullets
// belong to a layer above the heroine, so the scene flow points the bullet
// entries at their reader at start-up; until then they read as empty.
#include "player/damage_sources.h"

#include "player/items.h"
#include "world/enemies.h"

namespace player {

namespace {

bool no_bullet(int, core::Box*, int*) { return false; }

}  // namespace

DamageSources damage_sources = {world::ENEMY_SLOT_COUNT, world::read_active_enemy, 0, no_bullet,
                                 ITEM_SLOT_COUNT,          read_live_item,           take_item};

}  // namespace player
