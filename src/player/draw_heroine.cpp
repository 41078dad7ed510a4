// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine's pictures and her drawing by pose.
#include "platform/state.h"
#include "core/camera.h"
#include "core/poses.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "player/hud.h"

#include <iterator>


namespace player {

namespace {

// Picture sets, in load order.
enum HeroineSet : int {
    SET_STAND, SET_WALK, SET_AIR,
    SET_ATTACK_1, SET_ATTACK_2, SET_ATTACK_3,
    SET_AIR_ATTACK_1, SET_AIR_ATTACK_2, SET_AIR_ATTACK_3,
    SET_THROW_1, SET_THROW_2, SET_THROW_3,
    SET_AIR_THROW_1, SET_AIR_THROW_2, SET_AIR_THROW_3,
    SET_HANG, SET_HIT,
    SET_HANG_ATTACK_1, SET_HANG_ATTACK_2, SET_HANG_ATTACK_3,
    SET_COUNT
};
constexpr int MAX_CELLS = 8;

struct SetFile {
    const char* path;
    int cells, w, h;
};
constexpr SetFile SET_FILES[] = {
    {"dat/img/char/m00.dat", 4, 80, 80},     {"dat/img/char/m01.dat", 8, 80, 80},
    {"dat/img/char/m03.dat", 4, 80, 80},     {"dat/img/char/m05-0.dat", 6, 120, 80},
    {"dat/img/char/m05-1.dat", 6, 120, 100}, {"dat/img/char/m05-2.dat", 6, 120, 100},
    {"dat/img/char/m06-0.dat", 6, 120, 80},  {"dat/img/char/m06-1.dat", 6, 120, 100},
    {"dat/img/char/m06-2.dat", 6, 120, 100}, {"dat/img/char/m07-0.dat", 8, 140, 110},
    {"dat/img/char/m07-1.dat", 8, 140, 110}, {"dat/img/char/m07-2.dat", 8, 140, 110},
    {"dat/img/char/m08-0.dat", 8, 140, 110}, {"dat/img/char/m08-1.dat", 8, 140, 110},
    {"dat/img/char/m08-2.dat", 8, 140, 110}, {"dat/img/char/m10.dat", 4, 140, 110},
    {"dat/img/char/m11.dat", 4, 80, 80},     {"dat/img/char/m12-0.dat", 6, 140, 110},
    {"dat/img/char/m12-1.dat", 6, 140, 110}, {"dat/img/char/m12-2.dat", 6, 140, 110},
};
static_assert(std::size(SET_FILES) == SET_COUNT);

int sets[SET_COUNT][MAX_CELLS];

// How a pose picks its cell from the state timer t or the action counter c.
// Cells run backward through each set.
enum CellRule : int {
    CELLS_STAND,     // 3 - (t mod 40) div 10
    CELLS_WALK,      // 7 - (t mod 40) div 5
    CELLS_RUN,       // every second walk cell: 7 - 2 ((t mod 20) div 5)
    CELLS_LOOP4,     // 3 - (t mod 20) div 5
    CELLS_ATTACK,    // 0 when c >= 18, else 5 - (c mod 18) div 3
    CELLS_ATTACK_3,  // 0 when c >= 24, else 5 - (c mod 24) div 4
    CELLS_THROW,     // 0 when c >= 16, else 7 - (c mod 16) div 2
};

struct PoseRow {
    int set;  // -1: nothing drawn
    CellRule rule;
    bool reach;  // +20 facing right, -20 facing left
    int dy;
};

constexpr PoseRow NO_POSE = {-1, CELLS_STAND, false, 0};
constexpr PoseRow POSES[] = {
    {SET_STAND, CELLS_STAND, false, 0},            // 0 standing
    {SET_WALK, CELLS_WALK, false, 0},              // 1 walking
    {SET_WALK, CELLS_RUN, false, 0},               // 2 fast run: the walk at double pace
    {SET_AIR, CELLS_LOOP4, false, 0},              // 3 in the air
    NO_POSE,                                       // 4
    {SET_ATTACK_1, CELLS_ATTACK, true, 0},         // 5 first attack on the ground
    {SET_ATTACK_2, CELLS_ATTACK, true, -10},       // 6 second attack
    {SET_ATTACK_3, CELLS_ATTACK_3, true, -10},     // 7 third attack
    {SET_AIR_ATTACK_1, CELLS_ATTACK, false, 5},    // 8 attacks in the air
    {SET_AIR_ATTACK_2, CELLS_ATTACK, false, 5},    // 9
    {SET_AIR_ATTACK_3, CELLS_ATTACK_3, false, 5},  // 10
    {SET_THROW_1, CELLS_THROW, true, -10},         // 11 sideways throw on the ground
    {SET_THROW_2, CELLS_THROW, true, -12},         // 12 upward throw
    {SET_THROW_3, CELLS_THROW, true, -12},         // 13 diagonal throw
    {SET_AIR_THROW_1, CELLS_THROW, true, -12},     // 14 the throws in the air
    {SET_AIR_THROW_2, CELLS_THROW, true, -12},     // 15
    {SET_AIR_THROW_3, CELLS_THROW, true, -12},     // 16
    NO_POSE,                                       // 17
    {SET_HANG_ATTACK_1, CELLS_ATTACK, false, 15},  // 18 attacks while hanging
    {SET_HANG_ATTACK_2, CELLS_ATTACK, false, 15},  // 19
    {SET_HANG_ATTACK_3, CELLS_ATTACK, false, 15},  // 20
    NO_POSE,                                       // 21
    {SET_HIT, CELLS_LOOP4, false, 5},              // 22 hit
    NO_POSE,                                       // 23
    {SET_HANG, CELLS_LOOP4, false, 15},            // 24 hanging from the chain
};
static_assert(sizeof POSES / sizeof POSES[0] == core::POSE_COUNT);

int pose_cell(CellRule rule, int t, int c) {
    switch (rule) {
        case CELLS_STAND: return 3 - (t % 40) / 10;
        case CELLS_WALK: return 7 - (t % 40) / 5;
        case CELLS_RUN: return 7 - 2 * ((t % 20) / 5);
        case CELLS_LOOP4: return 3 - (t % 20) / 5;
        case CELLS_ATTACK: return c >= 18 ? 0 : 5 - (c % 18) / 3;
        case CELLS_ATTACK_3: return c >= 24 ? 0 : 5 - (c % 24) / 4;
        case CELLS_THROW: return c >= 16 ? 0 : 7 - (c % 16) / 2;
    }
    return 0;
}

}  // namespace

// The picture handle and offset of the current pose, or -1 when nothing is drawn.
int heroine_cell_image(int* dx, int* dy) {
    const Heroine& h = heroine;
    if (h.pose < 0 || h.pose >= core::POSE_COUNT || POSES[h.pose].set < 0) return -1;
    const PoseRow& row = POSES[h.pose];
    const int cell = pose_cell(row.rule, h.state_timer, heroine_action.counter);
    if (cell < 0 || cell >= SET_FILES[row.set].cells) return -1;
    *dx = row.reach ? (h.facing_right ? 20 : -20) : 0;
    *dy = row.dy;
    return sets[row.set][cell];
}

void load_heroine_images() {
    for (int s = 0; s < SET_COUNT; ++s) {
        const SetFile& f = SET_FILES[s];
        platform::load_image_cells(f.path, f.cells, f.cells, 1, f.w, f.h, sets[s]);
    }
    load_chain_images();
    load_hud_images();
}

// Draws her by pose; nothing while dead, and only every second frame while
// hit or recovering.
void draw_heroine() {
    const Heroine& h = heroine;
    if (h.state == HEROINE_DEAD || h.state <= 0) return;
    if ((h.state == HEROINE_HIT || h.state == HEROINE_RECOVER) && h.state_timer % 2 == 0) return;
    int dx = 0;
    int dy = 0;
    const int image = heroine_cell_image(&dx, &dy);
    const core::ScreenPoint at = core::world_to_screen(h.x, h.y);
    const float sx = static_cast<float>(at.x + dx);
    const float sy = static_cast<float>(at.y + dy);
    platform::draw_rota(sx, sy, 1.0, 0.0, image, true, h.facing_right != 0);
}

// The heroine's picture sets, for the game-state register.
int heroine_picture_state(platform::StateBlock* out) {
    out[0] = {"player.heroine_sets", sets, sizeof sets};
    return 1;
}

}  // namespace player
