// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Items dropped by defeated enemies: a pool of 128 slots, the two spawn
// operations the enemies call, the per-frame update and the drawing. The
// heroine's damage and pickup test picks them up.
#pragma once

#include "core/box.h"

#include <type_traits>

namespace player {

enum ItemKind : int {
    ITEM_HOMING = 0,     // flies out of a burst, rests, then chases the heroine
    ITEM_WANDERING = 1,  // drifts and bobs
};

struct ItemSlot {
    double x, y;                            // centre
    core::Box box;  // pickup box, 32 x 32, moved with the item
    int active;  // above 0 while the item exists
    int kind;    // ItemKind; also selects the picture
    int alpha;   // additive blend strength
    int age;     // frames lived
    double angle;  // direction of travel
    double speed;  // pixels per frame along angle
};
static_assert(std::is_trivially_copyable_v<ItemSlot>);

constexpr int ITEM_SLOT_COUNT = 128;
constexpr int ITEMS_PER_BURST = 10;
constexpr int ITEM_LIFETIME = 600;  // an item ends on the update its age passes this
constexpr double ITEM_SIZE = 32.0;

// The pool. No reset clears it: items end only by their own lifetime.
extern ItemSlot item_slots[ITEM_SLOT_COUNT];

// Loads the two item pictures (start-up).
void load_item_images();
// Ten homing items flying out of (x, y), a defeated enemy's centre.
void spawn_item_burst(double x, double y);
// One chance in four of a wandering item at (x, y).
void spawn_wandering_item(double x, double y);
// One frame of the item pool (stage play, after the stage frame hook).
void update_items();
// Draws every item with additive blending (frame composition).
void draw_items();

// The pickup test's readers: true for an existing item, with its box and
// kind; take_item removes it.
bool read_live_item(int slot, core::Box* box, int* kind);
void take_item(int slot);
// Items in the pool (for traces), and a way to empty it (tests and tools).
int active_item_count();
void clear_items();

}  // namespace player
