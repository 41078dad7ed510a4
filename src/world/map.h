// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage map: one fixed grid of 80 x 80 cells, rebuilt from a map file
// (one byte per cell) every time a stage or a boss arena is loaded.
#pragma once

#include "core/box.h"
#include "core/load_failure.h"

#include <cstdint>
#include <type_traits>

namespace world {

constexpr int CELL_SIZE = 80;
constexpr int MAP_CELL_CAPACITY = 40000;
constexpr int MAP_ROW_STRIDE = 300;  // cells per stored row: the widest map
constexpr int MAP_MAX_ROWS = MAP_CELL_CAPACITY / MAP_ROW_STRIDE;  // 133 whole rows
constexpr int CELL_LINES = 3;
// How far a cell's surfaces may reach outside its 80 x 80 square (the long
// walls and the slopes reach 10 pixels below it); the map query relies on it.
constexpr int SURFACE_REACH = 10;

// Kinds of cell that other code tests for.
constexpr int KIND_EMPTY = -1;
constexpr int KIND_FIXED_POINT = 6;
constexpr int KIND_SWING_X_POINT = 7;
constexpr int KIND_SWING_Y_POINT = 8;
constexpr int KIND_FILLER = 17;
constexpr int KIND_BRIDGE = 19;
constexpr int KIND_SPIKES = 22;
constexpr int KIND_PATH_POINT = 23;
constexpr int KIND_UFO_POINT = 24;
constexpr int KIND_RAIL = 30;

// Image slots of a cell: 0..24 single tile pictures, 25..27 the UFO animations.
constexpr int TILE_IMAGE_SLOTS = 25;
constexpr int UFO_ANIMATIONS = 3;
constexpr int FIRST_UFO_IMAGE = TILE_IMAGE_SLOTS;

// The hook box of a hook point relative to its cell's corner: 32 x 32, centred.
constexpr double HOOK_BOX_SIZE = 32;
constexpr core::Box HOOK_BOX{24, 24, 24 + HOOK_BOX_SIZE, 24 + HOOK_BOX_SIZE};

// A collision surface. All zero means no surface.
struct MapLine {
    double x1, y1, x2, y2;
    double angle;  // atan2(y2 - y1, x2 - x1), computed once at load
    double reserved_a, reserved_b;
};

struct StageCell {
    double x, y;    // top-left corner; home is (column * 80, row * 80)
    double vx, vy;  // velocity set by the cell's behaviour
    core::Box box;                  // hook box (spikes: the box that hurts)
    double box_width, box_height;   // size of the hook box, to re-centre it at home
    MapLine lines[CELL_LINES];              // fixed at load; never moved
    uint8_t present;  // 1 while the cell collides, is drawn and can be hooked
    uint8_t running;  // while set, timer counts up every frame
    uint8_t gate;     // gate cells vanish once the stage switch is on
    int32_t kind;
    int32_t behaviour;  // index into the cell behaviour table
    int32_t timer;
    int32_t image;
};

// The one switch (and checkpoint) of the current map.
struct StageSwitch {
    double x, y;      // top-left corner of the cell that placed it
    int32_t state;    // -1 none, 0 waiting, 1 turning, 2 done
    int32_t frame;    // animation counter
    int32_t variant;  // 0 for byte 'O', 1 for byte 'y'
    core::Box box;    // the cell's square: the anchor or the action turns it on
};

static_assert(std::is_trivially_copyable_v<MapLine>);
static_assert(std::is_trivially_copyable_v<StageCell>);
static_assert(std::is_trivially_copyable_v<StageSwitch>);

// The grid, row by row with a stride of MAP_ROW_STRIDE cells.
extern StageCell stage_cells[MAP_CELL_CAPACITY];
extern StageSwitch stage_switch;

// Dimensions of the loaded map. Loops visit rows 0..map_last_row and
// columns 0..map_columns - 1; the reader keeps both inside the grid.
extern int map_columns;       // cells on the map file's last line
extern int map_last_row;      // line ends in the file: the last row's index
extern int map_pixel_width;   // map_columns * 80
extern int map_pixel_height;  // (map_last_row + 1) * 80

// True when (column, row) lies inside the grid.
bool cell_in_grid(int column, int row);
// The cell at (column, row). Outside the grid: a blank cell (not present,
// kind -1), fresh on every call, so that nothing can be read or written
// outside the grid through it.
StageCell& cell_at(int column, int row);
// The cell under a world position: column trunc(x) / 80, row trunc(y) / 80.
// A negative position, or one past the grid, gives the blank cell.
StageCell& cell_at_point(double x, double y);
// True for a present cell of a kind the heroine's centre may not enter.
bool cell_is_solid(const StageCell& cell);

// Clears the grid and reads "dat/blockmat/stage<stage>-<phase>.map"
// (stage 0..4, phase 0 stage, 1 boss arena). Called by the stage load and
// every boss start. A missing, empty or cut file (no line end at all) is
// named on standard error and returned; a missing one leaves the cleared
// grid, 0 columns wide and one row tall.
core::LoadFailure load_stage_map(int stage, int phase);
// Reads an open map file to its end into the (cleared) grid and sets the
// dimensions. Carriage returns before line feeds are dropped. Returns 0.
int parse_stage_map(int file);
// The same from bytes in memory (used by tests and tools).
int parse_stage_map_bytes(const uint8_t* data, int size);
// Clears all cells to zero bytes.
void clear_stage_cells();

}  // namespace world
