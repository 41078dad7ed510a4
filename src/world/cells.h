// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving cells: the behaviour table that sets each cell's velocity, the
// per-frame step that moves cells and removes the gates, and the map drawing.
#pragma once

#include "core/cell_behaviours.h"

namespace world {

using core::CELL_BEHAVIOUR_COUNT;

// A behaviour sets the velocity of the cell at (column, row) from its timer.
using CellBehaviour = void (*)(int column, int row);
extern const CellBehaviour cell_behaviours[];  // CELL_BEHAVIOUR_COUNT rows

// Once per frame in stage play and boss fights: runs every cell's behaviour,
// moves the cell and its hook box, advances running timers and removes the
// gates once the switch is done.
void update_stage_cells();
// Lists the cells update_stage_cells has work for and the cells that can
// take the anchor; the map reader calls it after reading a map and
// clear_stage_cells after clearing the grid.
void index_live_cells();
// True for the kinds of cell the anchor can hook: fixed, swinging, path
// and UFO points.
bool kind_can_hook(int kind);
// The cells listed as able to take the anchor, as grid indices in row-major
// order within the map's rectangle: every cell of such a kind is among them
// (one listed may have lost its kind since). The anchor's hook test walks
// these instead of the whole grid.
int hook_cell_count();
const int* hook_cells();
// Lists the cell at (column, row) after it was placed or changed once the
// map was read (a boss placing anchor blocks): in the per-frame step when it
// has work there (a running timer, a behaviour), among the hook cells when
// its kind can hook. Outside the map's rectangle it is ignored, as the step
// and the hook test would.
void note_placed_cell(int column, int row);
// Starts the timer of the cell at (column, row) (the anchor hooking a path
// or UFO point), keeping it in the per-frame step's list.
void start_cell_timer(int column, int row);
// Puts the cell at (column, row) back home, still, with its hook box centred.
void return_cell_home(int column, int row);
// Step 1 of the frame: the parallax background, then every present cell.
void draw_stage();

// Top-left point of the background's first copy for the current camera:
// -camera / q on each axis, q being how many background pictures fit across
// (down) the map; an axis with q = 0 stands still at 0.
struct BackgroundOrigin {
    double x, y;
};
BackgroundOrigin background_origin();

}  // namespace world
