// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The item pool. A defeated enemy throws out a burst of ten homing items
// (out for 10 updates at 30 pixels, a rest of 20, then a chase at 20 pixels
// per frame) and now and then one wandering item; every item lives 601
// updates, fading over its last ones.
#include "math/trig.h"
#include "platform/state.h"
#include "core/pool.h"
#include "core/camera.h"
#include "core/angles.h"
#include "player/items.h"

#include "effects/effects.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "player/camera.h"
#include "player/heroine.h"

#include <cmath>
#include <cstring>

namespace player {

ItemSlot item_slots[ITEM_SLOT_COUNT];

namespace {

constexpr const char* ITEM_PICTURE = "dat/img/eff/power_up.dat";
constexpr int ITEM_KINDS = 2;
constexpr double BOB_STEP = core::FULL_TURN / 30;  // a thirtieth of a turn
constexpr int BOB_PERIOD = 30;
constexpr int RANDOM_STEPS = 10000;
constexpr double BURST_SPEED = 30.0;
constexpr double CHASE_SPEED = 20.0;
constexpr int BURST_FLIGHT_END = 9;  // flies out on ages 1..9 (and the spawn update)
constexpr int BURST_REST_END = 29;   // rests on ages 10..29, chases from 30
constexpr int WANDER_CHANCE = 3;     // random 0..3 must give 3
constexpr int WANDER_TURN = 600;     // new heading every 600 updates
constexpr double WANDER_SPEED = 5.0;  // speed in -5..5
// The rectangle of world coordinates a wandering item turns back at.
constexpr double WANDER_LEFT = 32, WANDER_RIGHT = 768, WANDER_TOP = 32, WANDER_BOTTOM = 468;
constexpr int FADE_FROM = 473;
constexpr int FADE_STEP = 2;
constexpr int ALPHA_BASE = 100;
constexpr int ALPHA_FLICKER = 150;
constexpr int FULL_ALPHA = 255;

int item_images[ITEM_KINDS] = {-1, -1};

// A random direction over two full turns, as the game draws it.
double random_heading() { return platform::random_int(RANDOM_STEPS) * core::TWO_TURNS / RANDOM_STEPS - core::FULL_TURN; }

double random_wander_speed() {
    return platform::random_int(RANDOM_STEPS) * (2 * WANDER_SPEED) / RANDOM_STEPS - WANDER_SPEED;
}

// The first free slot, cleared; nullptr when all 128 are taken.
ItemSlot* take_free_slot() {
    const int i = core::lowest_free_slot(item_slots, [](const ItemSlot& it) { return it.active != 0; });
    if (i < 0) return nullptr;
    std::memset(&item_slots[i], 0, sizeof item_slots[i]);
    return &item_slots[i];
}

void place(ItemSlot& it, int kind, double x, double y, double angle, double speed) {
    it.active = 1;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.alpha = FULL_ALPHA;
    it.angle = angle;
    it.speed = speed;
    it.box = core::box_around(x, y, ITEM_SIZE, ITEM_SIZE);
}

// Out, rest, then chase the heroine; the glow flickers every frame.
void update_homing(ItemSlot& it) {
    it.age += 1;
    if (it.age > BURST_FLIGHT_END && it.age <= BURST_REST_END) it.speed = 0.0;
    if (it.age > BURST_REST_END) {
        it.angle = math::atan2(heroine.y - it.y, heroine.x - it.x);
        it.speed = CHASE_SPEED;
    }
    it.alpha = ALPHA_BASE + platform::random_int(ALPHA_FLICKER);
}

// A new heading every 600 updates, a bob that the box does not follow, and a
// half turn whenever it is outside the wandering rectangle.
void update_wandering(ItemSlot& it) {
    it.age += 1;
    if (it.age % WANDER_TURN == 0) {
        it.angle = random_heading();
        it.speed = random_wander_speed();
    }
    it.y += math::sin((it.age % BOB_PERIOD) * BOB_STEP);
    if (it.x >= WANDER_RIGHT || it.x < WANDER_LEFT || it.y >= WANDER_BOTTOM || it.y < WANDER_TOP)
        it.angle += core::HALF_TURN;
}

}  // namespace

void load_item_images() {
    for (int& image : item_images) image = platform::load_image(ITEM_PICTURE);
}

// Called by a completing enemy defeat, after the wandering item.
void spawn_item_burst(double x, double y) {
    for (int i = 0; i < ITEMS_PER_BURST; ++i) {
        ItemSlot* it = take_free_slot();
        if (it == nullptr) continue;
        place(*it, ITEM_HOMING, x, y, random_heading(), BURST_SPEED);
    }
}

// Called by a completing enemy defeat, before the burst.
void spawn_wandering_item(double x, double y) {
    if (platform::random_int(WANDER_CHANCE) != WANDER_CHANCE) return;
    ItemSlot* it = take_free_slot();
    if (it == nullptr) return;
    place(*it, ITEM_WANDERING, x, y, 0.0, random_wander_speed());
}

// Once per frame of stage play: every item moves, glints, runs the rule of
// its kind, fades late in life and ends after 601 updates.
void update_items() {
    for (ItemSlot& it : item_slots) {
        if (it.active <= 0) continue;
        const double dx = it.speed * math::cos(it.angle);
        const double dy = it.speed * math::sin(it.angle);
        it.x += dx;
        it.y += dy;
        core::move_box(it.box, dx, dy);
        effects::spawn_item_glint(it.x, it.y, it.alpha);
        if (it.kind == ITEM_HOMING) update_homing(it);
        if (it.kind == ITEM_WANDERING) update_wandering(it);
        if (it.age >= FADE_FROM) it.alpha -= FADE_STEP;
        if (it.age > ITEM_LIFETIME) it.active = 0;
    }
}

// Frame composition: each item additive with its own strength, unrotated.
void draw_items() {
    for (const ItemSlot& it : item_slots) {
        if (it.active <= 0) continue;
        const int image = it.kind >= 0 && it.kind < ITEM_KINDS ? item_images[it.kind] : -1;
        platform::set_blend(platform::BLEND_ADD, it.alpha);
        const core::ScreenPoint at = core::world_to_screen(it.x, it.y);
        platform::draw_rota(at.x, at.y, 1.0, 0.0, image, true, false);
        platform::set_blend(platform::BLEND_NONE, 0);
    }
}

bool read_live_item(int slot, core::Box* box, int* kind) {
    if (slot < 0 || slot >= ITEM_SLOT_COUNT || item_slots[slot].active <= 0) return false;
    const ItemSlot& it = item_slots[slot];
    *box = it.box;
    *kind = it.kind;
    return true;
}

void take_item(int slot) {
    if (slot >= 0 && slot < ITEM_SLOT_COUNT) item_slots[slot].active = 0;
}

int active_item_count() {
    return core::count_in_use(item_slots, [](const ItemSlot& it) { return it.active > 0; });
}

void clear_items() { core::clear_pool(item_slots); }

// The item pictures, for the game-state register.
int item_picture_state(platform::StateBlock* out) {
    out[0] = {"player.item_images", item_images, sizeof item_images};
    return 1;
}

}  // namespace player
