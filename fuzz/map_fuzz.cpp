// Fuzzes the map reader and the per-frame cell update on whatever bytes a
// map file could hold: nothing may be read or written outside the grid.
#include "world/cells.h"
#include "world/map.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(data, static_cast<int>(size));
    for (int frame = 0; frame < 4; ++frame) world::update_stage_cells();
    return 0;
}
