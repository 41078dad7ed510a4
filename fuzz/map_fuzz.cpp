// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the map reader and the per-frame cell update on whatever bytes a
// map file could hold: nothing may be read or written outside the grid.
#include "world/cells.h"
#include "world/map.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int CHECK_EVERY = 1024;  // inputs between checks that the partial clear left a whole clear grid

// Clears the grid as clear_stage_cells does, but only rows 0..map_last_row
// of the last map: the reader fills cells of those rows only and each cell
// moves only itself. The whole grid (11 MB) is cleared before the first input.
void clear_used_rows() {
    static bool cleared_once = false;
    if (!cleared_once) {
        world::clear_stage_cells();
        cleared_once = true;
        return;
    }
    const int rows = std::clamp(world::map_last_row + 1, 1, world::MAP_MAX_ROWS);
    std::memset(world::stage_cells, 0, sizeof(world::StageCell) * rows * world::MAP_ROW_STRIDE);
}

// Aborts unless every byte of the grid is zero.
void check_grid_clear() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(world::stage_cells);
    if (std::any_of(bytes, bytes + sizeof world::stage_cells, [](unsigned char b) { return b != 0; })) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int inputs = 0;
    clear_used_rows();
    if (++inputs % CHECK_EVERY == 0) check_grid_clear();
    world::parse_stage_map_bytes(data, static_cast<int>(size));
    for (int frame = 0; frame < 4; ++frame) world::update_stage_cells();
    return 0;
}
