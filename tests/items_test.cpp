// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Items: the burst's flight, rest and homing, the wandering item's bounds
// and bob, the 601-update lifetime, the full pool and the pickup.
#include "core/sounds.h"
#include "player_fixture.h"

#include "effects/effects.h"
#include "platform/platform.h"
#include "player/items.h"

#include <cmath>

namespace {

using namespace fixture;
using player::heroine;
using player::item_slots;
using player::ItemSlot;

// The random seed is fixed, so burst angles and wandering speeds repeat from run to run. The
// heroine stands at (900, 300) on an empty 20-by-10 map, far from the spawn points, so no test
// picks an item up by accident.
class ItemTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player::clear_items();
        effects::clear_effects_and_emitters();
        platform::seed_random(7);
        load_map(empty_rows(20, 10));
        place(900, 300);
    }
    // Items are cleared before the base teardown, so no live slot carries over into the next test.
    void TearDown() override {
        player::clear_items();
        PlayerTest::TearDown();
    }
    static void updates(int n) {
        for (int i = 0; i < n; ++i) player::update_items();
    }
    // A wandering item at (x, y): the spawn is tried until its one-in-four chance comes up.
    static ItemSlot& wandering_at(double x, double y) {
        // With the fixed seed, 200 tries at one in four almost surely spawn one item. The check is
        // EXPECT, so slot 0 is returned even when no item was spawned.
        for (int tries = 0; tries < 200 && player::active_item_count() == 0; ++tries)
            player::spawn_wandering_item(x, y);
        EXPECT_EQ(player::active_item_count(), 1);
        return item_slots[0];
    }
    static double centre_x(const ItemSlot& it) { return (it.box.x1 + it.box.x2) / 2; }
    static double centre_y(const ItemSlot& it) { return (it.box.y1 + it.box.y2) / 2; }
};

TEST_F(ItemTest, BurstFliesOutRestsThenHomesOnTheHeroine) {
    player::spawn_item_burst(500, 300);
    ASSERT_EQ(player::active_item_count(), player::ITEMS_PER_BURST);
    for (int i = 0; i < player::ITEMS_PER_BURST; ++i) {
        const ItemSlot& it = item_slots[i];
        EXPECT_EQ(it.kind, player::ITEM_HOMING);
        EXPECT_EQ(it.speed, 30);
        EXPECT_EQ(it.alpha, 255);
        EXPECT_EQ(it.box.x2 - it.box.x1, 32);
        EXPECT_GE(it.angle, -6.28318526);
        EXPECT_LE(it.angle, 6.28318526);
    }
    // 10 updates at speed 30 carry each item 30 * 10 = 300 pixels from (500, 300), whatever its
    // angle.
    updates(10);  // 300 pixels out, then the speed drops
    for (int i = 0; i < player::ITEMS_PER_BURST; ++i) {
        const ItemSlot& it = item_slots[i];
        EXPECT_NEAR(std::hypot(it.x - 500, it.y - 300), 300, 1e-6) << i;
        EXPECT_NEAR(centre_x(it), it.x, 1e-6);
        EXPECT_EQ(it.speed, 0);
    }
    // Slot 0 is copied by value, so the later updates cannot change the saved resting position.
    const ItemSlot rested = item_slots[0];
    updates(20);  // resting through update 30
    EXPECT_EQ(item_slots[0].x, rested.x);
    EXPECT_EQ(item_slots[0].y, rested.y);
    const double before = std::hypot(heroine.x - rested.x, heroine.y - rested.y);
    updates(1);  // aimed on update 30, 20 pixels closer on update 31
    EXPECT_EQ(item_slots[0].speed, 20);
    EXPECT_NEAR(std::hypot(heroine.x - item_slots[0].x, heroine.y - item_slots[0].y), before - 20, 1e-6);
    // Each live item glints every update.
    EXPECT_GE(effects::active_effect_count(), player::ITEMS_PER_BURST);
}

// Both kinds stay active through update 600 and are freed on update 601. A homing item is already
// fading by update 472. A wandering item is still opaque there and then loses 2 per update: 255 -
// 2 * 128 = -1 at update 600.
TEST_F(ItemTest, EveryItemLives601UpdatesFadingLate) {
    for (int kind : {player::ITEM_HOMING, player::ITEM_WANDERING}) {
        SCOPED_TRACE(kind);
        player::clear_items();
        if (kind == player::ITEM_HOMING)
            player::spawn_item_burst(400, 200);
        else
            wandering_at(400, 200);
        ItemSlot& it = item_slots[0];
        updates(472);
        const int alpha_at_472 = it.alpha;
        if (kind == player::ITEM_HOMING) {
            EXPECT_GE(alpha_at_472, 100);
            EXPECT_LE(alpha_at_472, 250);
        } else {
            EXPECT_EQ(alpha_at_472, 255);
        }
        updates(600 - 472);
        EXPECT_GT(it.active, 0);  // 600 updates: still there
        if (kind == player::ITEM_WANDERING) {
            EXPECT_EQ(it.alpha, 255 - 2 * 128);
        }
        updates(1);
        EXPECT_EQ(it.active, 0);
        EXPECT_EQ(player::active_item_count(), 0);
    }
}

// A new wandering item travels straight along x at its own speed: at speed 3, five updates take it
// from 400 to 415. Its box keeps a fixed y while the item's y bobs.
TEST_F(ItemTest, WanderingItemTravelsInsideItsRectangleAndTremblesOutside) {
    ItemSlot& it = wandering_at(400, 200);
    EXPECT_EQ(it.kind, player::ITEM_WANDERING);
    EXPECT_EQ(it.angle, 0);
    EXPECT_GE(it.speed, -5);
    EXPECT_LE(it.speed, 5);
    it.speed = 3;
    const double box_y = centre_y(it);
    updates(5);
    EXPECT_DOUBLE_EQ(it.x, 415);
    EXPECT_EQ(it.angle, 0);
    EXPECT_EQ(centre_y(it), box_y);  // the box does not bob
    EXPECT_NE(it.y, 200);            // the item does

    struct Outside {
        double x, y;
    };
    // Each point lies just outside the rectangle the item travels in. A stopped item there still
    // turns, and the second update lets it run once more before the next case.
    for (Outside o : {Outside{768, 200}, Outside{31, 200}, Outside{400, 470}, Outside{400, 29}}) {
        it.x = o.x;
        it.y = o.y;
        it.angle = 0;
        it.speed = 0;
        updates(1);
        EXPECT_EQ(it.angle, 3.14159263) << o.x << "," << o.y;  // half a turn on every update
        updates(1);
    }
    // Far outside with speed it goes back and forth instead of travelling.
    it.x = 900;
    // At x = 900 with speed 3 it moves to 903 and back to 900 on alternate updates, instead of
    // going on to 906.
    it.y = 200;
    it.angle = 0;
    it.speed = 3;
    updates(1);
    EXPECT_EQ(it.x, 903);
    updates(1);
    EXPECT_NEAR(it.x, 900, 1e-6);
    updates(1);
    EXPECT_NEAR(it.x, 903, 1e-6);
}

// Thirteen bursts fill every slot. Further bursts and 50 wandering spawns then add nothing. Once
// slot 37 is freed, the next burst's first item goes there, which x = 777 shows.
TEST_F(ItemTest, FullPoolMakesNoMore) {
    for (int i = 0; i < 13; ++i) player::spawn_item_burst(100, 100);
    EXPECT_EQ(player::active_item_count(), player::ITEM_SLOT_COUNT);
    player::spawn_item_burst(100, 100);
    for (int i = 0; i < 50; ++i) player::spawn_wandering_item(100, 100);
    EXPECT_EQ(player::active_item_count(), player::ITEM_SLOT_COUNT);
    item_slots[37].active = 0;  // a freed slot is the next one taken
    player::spawn_item_burst(777, 100);
    EXPECT_EQ(item_slots[37].x, 777);
}

// Hit points rise by 10 and stop at 369: 100 becomes 110, but 365 becomes 369. The score rises by
// one for the one item picked up.
TEST_F(ItemTest, PickupHealsTenUpToTheMaximumAndScoresOne) {
    struct Case {
        int hp_before, hp_after;
    };
    for (Case c : {Case{100, 110}, Case{365, 369}}) {
        player::clear_items();
        player::spawn_item_burst(heroine.x, heroine.y);
        // Only slot 0 is left live, so the heal and score checks see exactly one pickup.
        for (int i = 1; i < player::ITEMS_PER_BURST; ++i) item_slots[i].active = 0;  // one item only
        heroine.state = player::HEROINE_NORMAL;
        heroine.hit_points = c.hp_before;
        const int score = heroine.score;
        // Sound requests are cleared first, so request 37 can only come from this pickup.
        core::clear_sound_requests();
        player::damage_and_pickup_test();
        EXPECT_EQ(heroine.hit_points, c.hp_after);
        EXPECT_EQ(heroine.score, score + 1);
        EXPECT_EQ(item_slots[0].active, 0);
        EXPECT_EQ(heroine.state, player::HEROINE_PICKUP);
        EXPECT_EQ(core::sound_requests[37], 1);
    }
}

}  // namespace
