// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor record, the throw input and the throw actions, the launch, the
// hook test against the map cells, the ride on a hooked cell and the drawing
// of the head and the chain. The per-frame flight and swing are in
// anchor_update.cpp.
#include "core/angles.h"
#include "math/trig.h"
#include "core/sounds.h"
#include "core/camera.h"
#include "player/anchor.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "audio/audio.h"
#include "core/shake.h"
#include "player/camera.h"
#include "effects/effects.h"
#include "player/heroine.h"
#include "world/cells.h"
#include "player/hud.h"
#include "platform/platform.h"
#include "world/map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace player {

AnchorChain anchor_chain;
double length;

namespace {

constexpr int THROW_DAMAGE = 20;
constexpr int THROW_DURATION = 40;
constexpr double LAUNCH_SPEED = 20.0;
using core::EIGHTH_TURN;
using core::QUARTER_TURN;
using core::THREE_EIGHTHS_TURN;
constexpr double CELL_CENTRE = 40.0;  // a hooked head sits at the cell's centre
constexpr double LINK_SPACING = 16.0;
constexpr double FIRST_LINK = 8.0;
// Links farther than this from her are off the screen anyway; the cap keeps
// the count a sane int whatever the positions hold.
constexpr double MAX_DRAWN_CHAIN = 4096.0;

// Launch offset from her centre and the flight angle, per throw type and facing.
struct LaunchRow {
    double dx_right, dx_left, dy;
    double angle_right, angle_left;
};
constexpr int THROW_TYPE_COUNT = 3;
constexpr LaunchRow LAUNCH_ROWS[THROW_TYPE_COUNT] = {
    {12, -12, 10, 0.0, core::HALF_TURN},                // 3 sideways
    {0, 0, -20, -QUARTER_TURN, -QUARTER_TURN},          // 4 upward
    {15, -15, -10, -EIGHTH_TURN, -THREE_EIGHTHS_TURN},  // 5 diagonal
};
static_assert(sizeof LAUNCH_ROWS / sizeof LAUNCH_ROWS[0] == ACTION_THROW_DIAGONAL - ACTION_THROW_SIDEWAYS + 1);

bool held(int count) { return count > 0; }

// World to screen, shake included.
double screen_x(double x) { return core::world_to_screen(x, 0.0).x; }
double screen_y(double y) { return core::world_to_screen(0.0, y).y; }

// The phase a hook on a cell of this kind gives, or -1 when the kind cannot be hooked.
int hook_phase_for(int kind) {
    if (kind >= world::KIND_FIXED_POINT && kind <= world::KIND_SWING_Y_POINT) return heroine_action.type;
    if (kind == world::KIND_PATH_POINT) return ANCHOR_RIDE_LAUNCH;
    if (kind > world::KIND_PATH_POINT) return ANCHOR_RIDE;
    return -1;
}

// Latches the head onto the cell at (column, row): the phase, the centred
// head, and the chain count with its display when the point is a new one.
void hook_onto(int column, int row, int phase) {
    AnchorChain& a = anchor_chain;
    const world::StageCell& cell = world::cell_at(column, row);
    a.phase = phase;
    heroine_action.type = ACTION_HOOKED;
    a.active = ANCHOR_HOOKED;
    a.head_x = cell.x + CELL_CENTRE;
    a.head_y = cell.y + CELL_CENTRE;
    a.phase_frames = 0;
    heroine.jump_count = 0;
    if (core::flow.boss_phase == 0 && (column != a.hook_column || row != a.hook_row)) {
        if (a.chain_count < MAX_CHAIN_COUNT) a.chain_count += 1;
        effects::start_time_orb_emitter(row, column);
        effects::spawn_chain_popup(a.chain_count);
    }
    a.hook_column = column;
    a.hook_row = row;
    core::request_sound_effect(core::SOUND_HOOK);
}

}  // namespace

void clear_anchor() { std::memset(&anchor_chain, 0, sizeof anchor_chain); }

double chain_distance() {
    const double dx = anchor_chain.head_x - anchor_chain.attach_x;
    const double dy = anchor_chain.head_y - anchor_chain.attach_y;
    return std::sqrt(dx * dx + dy * dy);
}

int anchor_phase() { return anchor_chain.phase; }
int anchor_active() { return anchor_chain.active; }

void release_anchor() {
    anchor_chain.active = ANCHOR_AT_REST;
    anchor_chain.phase = ANCHOR_FLYING;
}

void drop_anchor() {
    release_anchor();
    anchor_chain.phase_frames = 0;
}

void reset_chain_count() {
    anchor_chain.chain_count = 0;
    anchor_chain.hook_column = 0;
    anchor_chain.hook_row = 0;
}

const core::Box& anchor_head_box() { return anchor_chain.box; }

void clear_anchor_head_box() {
    AnchorChain& a = anchor_chain;
    a.box = core::Box{};
    a.box_width = a.box_height = 0.0;
}

// A fresh press of Anchor with the anchor home and no action running throws:
// straight up with Up alone, sideways with a direction alone, diagonally
// otherwise.
void anchor_input() {
    if (core::Anchor() != 1 || anchor_chain.active != ANCHOR_AT_REST || heroine_action.busy != 0) return;
    const bool sideways = held(core::Left()) || held(core::Right());
    const bool up = held(core::Up());
    int type;
    if (!sideways) {
        type = up ? ACTION_THROW_UP : ACTION_THROW_DIAGONAL;
    } else {
        type = up ? ACTION_THROW_DIAGONAL : ACTION_THROW_SIDEWAYS;
    }
    start_throw(type);
}

// The throw action; the anchor itself leaves on its frame 13. The follow-up
// frame of the last attack is left as it was.
void start_throw(int type) {
    HeroineAction& a = heroine_action;
    a.busy = 1;
    a.counter = 0;
    a.type = type;
    a.box = core::Box{};
    a.origin_x = heroine.x;
    a.origin_y = heroine.y;
    a.facing_right = heroine.facing_right;
    a.damage = THROW_DAMAGE;
    a.duration = THROW_DURATION;
}

// Called by the throw's motion step on its frame 13: head and attach point
// start together at the offset of the throw type.
void launch_anchor(int type) {
    if (type < ACTION_THROW_SIDEWAYS || type > ACTION_THROW_DIAGONAL) return;
    const LaunchRow& row = LAUNCH_ROWS[type - ACTION_THROW_SIDEWAYS];
    const uint8_t f = heroine_action.facing_right;
    AnchorChain& a = anchor_chain;
    const double x = heroine.x + (f == 1 ? row.dx_right : row.dx_left);
    const double y = heroine.y + row.dy;
    a.angle = f != 0 ? row.angle_right : row.angle_left;
    a.angular_velocity = 0.0;
    a.active = ANCHOR_OUT;
    a.phase_frames = 0;
    a.speed = LAUNCH_SPEED;
    a.damage = ANCHOR_DAMAGE;
    a.phase = ANCHOR_FLYING;
    a.launch_facing_right = f;
    a.attach_x = a.head_x = x;
    a.attach_y = a.head_y = y;
    a.box_width = a.box_height = ANCHOR_HEAD_BOX;
    a.box = core::box_around(x, y, ANCHOR_HEAD_BOX, ANCHOR_HEAD_BOX);
    a.head_circle = {x, y, ANCHOR_HEAD_RADIUS, a.head_circle.spare};
}

// Step 7 of the main update, with the head box of the previous frame: the
// first present hook point in row order whose box the head box overlaps
// takes the anchor. Fixed and swinging points give the phase of the throw,
// path points phase 6 and UFO points phase 7; both of the latter start running.
void hook_test() {
    AnchorChain& a = anchor_chain;
    if (a.active != ANCHOR_OUT) return;
    // Only cells that can hook are listed, in the same row-major order.
    const int* listed = world::hook_cells();
    for (int i = 0, n = world::hook_cell_count(); i < n; ++i) {
        const world::StageCell& cell = world::stage_cells[listed[i]];
        if (cell.present == 0) continue;
        const int phase = hook_phase_for(cell.kind);
        if (phase < 0) continue;
        if (!core::boxes_overlap(a.box, cell.box)) continue;
        const int row = listed[i] / world::MAP_ROW_STRIDE, column = listed[i] % world::MAP_ROW_STRIDE;
        if (cell.kind >= world::KIND_PATH_POINT) world::start_cell_timer(column, row);
        hook_onto(column, row, phase);
        return;  // hooked: no other cell can take it
    }
}

// Step 11 in phases 3..7: the heroine, the head and the attach point move
// with the hooked cell and she hangs at the attach point. With no action
// running she turns to a held direction.
void ride_hook() {
    AnchorChain& a = anchor_chain;
    const world::StageCell& cell = world::cell_at(a.hook_column, a.hook_row);
    heroine.vx = cell.vx;
    heroine.vy = cell.vy;
    a.head_x += cell.vx;
    a.head_y += cell.vy;
    a.attach_x += cell.vx;
    a.attach_y += cell.vy;
    heroine.x = a.attach_x;
    heroine.y = a.attach_y;
    if (heroine_action.busy == 0) {
        if (held(core::Right())) {
            heroine.facing_right = 1;
        } else if (held(core::Left())) {
            heroine.facing_right = 0;
        }
    }
}

// The head turned along the chain, then one link every 16 pixels from the
// attach point towards the head. Called by the frame composition.
void draw_anchor() {
    const AnchorChain& a = anchor_chain;
    if (a.active < ANCHOR_OUT) return;
    platform::draw_rota(screen_x(a.head_x), screen_y(a.head_y), 1.0, a.angle, chain_images.head, true, false);
    const int dist = static_cast<int>(std::min(MAX_DRAWN_CHAIN, chain_distance()));
    const int links = dist / static_cast<int>(LINK_SPACING);
    const double c = math::cos(a.angle);
    const double s = math::sin(a.angle);
    for (int k = 0; k < links; ++k) {
        const double along = FIRST_LINK + LINK_SPACING * k;
        platform::draw_rota(screen_x(a.attach_x + along * c), screen_y(a.attach_y + along * s), 1.0, a.angle,
                            chain_images.link, true, false);
    }
}

}  // namespace player
