// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage map grid, its byte table and the map file reader.
#include "math/trig.h"
#include "platform/state.h"
#include "world/map.h"

#include "core/cell_behaviours.h"
#include "world/cells.h"

#include "platform/platform.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace world {

StageCell stage_cells[MAP_CELL_CAPACITY];
StageSwitch stage_switch;
int map_columns = 0;
int map_last_row = 0;
int map_pixel_width = 0;
int map_pixel_height = CELL_SIZE;

namespace {

// ------------------------------------------------------------ byte table

constexpr int BYTE_VALUES = 256;
constexpr int8_t RANDOM_UFO = -2;  // image: 25 + random 0..2
constexpr int8_t NO_SWITCH = -1;

// A surface relative to the cell's top-left corner.
struct Surface {
    int8_t x1, y1, x2, y2;
};

enum BoxShape : uint8_t {
    BOX_NONE,
    BOX_HOOK,
    BOX_SPIKES,
    BOX_SHAPE_COUNT
};

// The box of each shape relative to the cell's corner, and the size kept
// with it (the path points re-centre their box at home by it).
struct BoxShapeRow {
    core::Box box;
    double width, height;
};
constexpr BoxShapeRow BOX_SHAPES[] = {
    {{0, 0, 0, 0}, 0, 0},                            // BOX_NONE: no box, all zero
    {HOOK_BOX, HOOK_BOX_SIZE, HOOK_BOX_SIZE},        // BOX_HOOK: centred hook box
    {{0, 10, CELL_SIZE, CELL_SIZE}, CELL_SIZE, CELL_SIZE},  // BOX_SPIKES: below the floor line; size given as 80 x 80
};
static_assert(std::size(BOX_SHAPES) == BOX_SHAPE_COUNT);

// The switch's box: its whole cell.
constexpr core::Box SWITCH_BOX{0, 0, CELL_SIZE, CELL_SIZE};

// What one byte of a map file becomes.
struct ByteRow {
    int8_t kind;
    int8_t image;  // slot, or RANDOM_UFO
    int8_t behaviour;
    uint8_t present, running, gate;
    uint8_t surface_count;
    Surface surfaces[CELL_LINES];
    BoxShape box;
    int8_t switch_variant;  // NO_SWITCH, or the switch variant the byte places
};
static_assert(std::is_trivially_copyable_v<ByteRow>);

constexpr Surface TOP{0, 10, 80, 10};     // floor 10 pixels below the top
constexpr Surface BOTTOM{0, 80, 80, 80};  // floor at the bottom
constexpr Surface LEFT{0, 10, 0, 80};
constexpr Surface RIGHT{80, 10, 80, 80};
constexpr Surface LONG_LEFT{0, 0, 0, 90};  // walls reaching 10 below the cell
constexpr Surface LONG_RIGHT{80, 0, 80, 90};

constexpr ByteRow solid(int kind, int image) {
    return ByteRow{int8_t(kind), int8_t(image), 0, 1, 0, 0, 0, {}, BOX_NONE, NO_SWITCH};
}
constexpr ByteRow solid(int kind, int image, Surface a) {
    ByteRow row = solid(kind, image);
    row.surface_count = 1;
    row.surfaces[0] = a;
    return row;
}
constexpr ByteRow solid(int kind, int image, Surface a, Surface b) {
    ByteRow row = solid(kind, image, a);
    row.surface_count = 2;
    row.surfaces[1] = b;
    return row;
}
constexpr ByteRow solid(int kind, int image, Surface a, Surface b, Surface c) {
    ByteRow row = solid(kind, image, a, b);
    row.surface_count = 3;
    row.surfaces[2] = c;
    return row;
}
// A hook point: centred 32 box, no surfaces.
constexpr ByteRow point(int kind, int image, int behaviour, int running) {
    ByteRow row = solid(kind, image);
    row.behaviour = int8_t(behaviour);
    row.running = uint8_t(running);
    row.box = BOX_HOOK;
    return row;
}

// Every byte's row; bytes without a row of their own are passable filler.
constexpr std::array<ByteRow, BYTE_VALUES> make_byte_table() {
    std::array<ByteRow, BYTE_VALUES> t{};
    for (ByteRow& row : t) row = solid(KIND_FILLER, 11);  // any other byte, line ends included
    t[' '] = ByteRow{KIND_EMPTY, 0, 0, 0, 0, 0, 0, {}, BOX_NONE, NO_SWITCH};  // empty, not present
    t['#'] = solid(1, 1);                                  // plain block
    t['T'] = solid(0, 0, TOP, BOTTOM);                     // block top
    t['['] = solid(4, 0, TOP, LEFT, BOTTOM);               // block, left end
    t[']'] = solid(2, 0, TOP, RIGHT, BOTTOM);              // block, right end
    t['H'] = solid(20, 0, TOP, LEFT, RIGHT);               // pillar top
    t['{'] = solid(5, 1, LONG_LEFT, BOTTOM);               // left wall
    t['}'] = solid(3, 1, LONG_RIGHT, BOTTOM);              // right wall
    t['X'] = solid(20, 1, LONG_LEFT, LONG_RIGHT);          // gate
    t['X'].gate = 1;
    t['_'] = solid(18, 1, BOTTOM);                         // floor at the bottom only
    t['='] = solid(19, 12, {0, 0, 80, 0}, {80, 32, 0, 32});  // thin bridge
    t['A'] = solid(9, 3, TOP);                             // one-way floors
    t['C'] = solid(11, 5, TOP);
    t['D'] = solid(12, 6, TOP);
    t['I'] = solid(16, 10, TOP);
    t['B'] = solid(10, 4, {0, 90, 80, 10});                // slope rising to the right
    t['F'] = solid(14, 8, {0, 10, 80, 90});                // slope falling to the right
    t['E'] = solid(13, 7);                                 // solid, no surfaces
    t['G'] = solid(15, 9);
    t['M'] = solid(KIND_SPIKES, 13, {0, 30, 80, 30}, BOTTOM);  // spikes
    t['M'].box = BOX_SPIKES;
    t['J'] = solid(KIND_RAIL, 14, {0, 0, 80, 40});         // rail pieces
    t['K'] = solid(KIND_RAIL, 15, {0, 40, 80, 80});
    t['L'] = solid(KIND_RAIL, 16);
    t['N'] = solid(KIND_RAIL, 17, BOTTOM);
    t['P'] = solid(KIND_RAIL, 18);
    t['Q'] = solid(KIND_RAIL, 19, {80, 80, 0, 80});
    t['R'] = solid(KIND_RAIL, 20, {80, 0, 0, 40});
    t['U'] = solid(KIND_RAIL, 21, {0, 0, 80, 0}, {80, 0, 80, 80});
    t['V'] = solid(KIND_RAIL, 22);
    t['Y'] = solid(KIND_RAIL, 23, {0, 0, 80, 0}, {0, 0, 0, 80});
    t['Z'] = solid(KIND_RAIL, 24);
    t['S'] = point(KIND_FIXED_POINT, 2, core::BEHAVIOUR_STILL, 1);             // fixed anchor point
    t['s'] = point(KIND_SWING_X_POINT, 2, core::BEHAVIOUR_SWING_S, 1);           // swinging left and right
    t['$'] = point(KIND_SWING_Y_POINT, 2, core::BEHAVIOUR_SWING_DOLLAR, 1);           // swinging up and down
    t['&'] = point(KIND_SWING_X_POINT, 2, core::BEHAVIOUR_SWING_AMPERSAND, 1);           // swinging right and left
    for (int b = '1'; b <= '7'; ++b) t[b] = point(KIND_PATH_POINT, 2, core::BEHAVIOUR_PATH_1 + (b - '1'), 0);  // paths
    t['8'] = point(KIND_PATH_POINT, 2, core::BEHAVIOUR_PATH_8, 0);
    t['9'] = point(KIND_PATH_POINT, 2, core::BEHAVIOUR_PATH_9, 0);
    t['r'] = point(KIND_PATH_POINT, 2, core::BEHAVIOUR_PATH_R, 0);
    for (int b = 't'; b <= 'x'; ++b) t[b] = point(KIND_PATH_POINT, 2, core::BEHAVIOUR_PATH_T + (b - 't'), 0);
    t['?'] = point(KIND_FIXED_POINT, RANDOM_UFO, core::BEHAVIOUR_STILL, 1);    // UFO standing still
    for (int b = 'a'; b <= 'h'; ++b) t[b] = point(KIND_UFO_POINT, RANDOM_UFO, core::BEHAVIOUR_UFO_A + (b - 'a'), 1);
    t['i'] = point(KIND_UFO_POINT, RANDOM_UFO, core::BEHAVIOUR_UFO_I, 0);     // UFO that waits for the anchor
    for (int b = 'j'; b <= 'q'; ++b) t[b] = point(KIND_UFO_POINT, RANDOM_UFO, core::BEHAVIOUR_UFO_J + (b - 'j'), 1);
    t['O'].switch_variant = 0;                             // stage switch, two looks
    t['y'].switch_variant = 1;
    return t;
}

constexpr std::array<ByteRow, BYTE_VALUES> BYTE_TABLE = make_byte_table();

// Every surface stays within SURFACE_REACH of its cell's square.
constexpr bool surfaces_within_reach() {
    for (const ByteRow& row : BYTE_TABLE) {
        for (int i = 0; i < row.surface_count; ++i) {
            for (int v : {row.surfaces[i].x1, row.surfaces[i].y1, row.surfaces[i].x2, row.surfaces[i].y2}) {
                if (v < -SURFACE_REACH || v > CELL_SIZE + SURFACE_REACH) return false;
            }
        }
    }
    return true;
}
static_assert(surfaces_within_reach());

// ------------------------------------------------------------ cells

StageCell no_cell;

StageCell& blank_cell() {
    no_cell = StageCell{};
    no_cell.kind = KIND_EMPTY;
    return no_cell;
}

MapLine make_line(double x, double y, Surface s) {
    MapLine line{};
    line.x1 = x + s.x1;
    line.y1 = y + s.y1;
    line.x2 = x + s.x2;
    line.y2 = y + s.y2;
    line.angle = math::atan2(line.y2 - line.y1, line.x2 - line.x1);
    return line;
}

// Fills the cell at (column, row) from the byte's row of the table; the
// end of the file (-1) reads as the byte 0xFF.
void fill_cell(int column, int row, int byte) {
    StageCell& cell = stage_cells[row * MAP_ROW_STRIDE + column];
    const ByteRow& r = BYTE_TABLE[byte & 0xFF];
    cell = StageCell{};
    cell.x = column * CELL_SIZE;
    cell.y = row * CELL_SIZE;
    cell.kind = r.kind;
    cell.image = r.image == RANDOM_UFO ? FIRST_UFO_IMAGE + platform::random_int(UFO_ANIMATIONS - 1) : r.image;
    cell.behaviour = r.behaviour;
    cell.present = r.present;
    cell.running = r.running;
    cell.gate = r.gate;
    for (int i = 0; i < r.surface_count; ++i) cell.lines[i] = make_line(cell.x, cell.y, r.surfaces[i]);
    if (r.box != BOX_NONE) {
        const BoxShapeRow& shape = BOX_SHAPES[r.box];
        cell.box = core::moved_box(shape.box, cell.x, cell.y);
        cell.box_width = shape.width;
        cell.box_height = shape.height;
    }
    if (r.switch_variant != NO_SWITCH) {
        stage_switch.x = cell.x;
        stage_switch.y = cell.y;
        stage_switch.state = 0;
        stage_switch.variant = r.switch_variant;
        stage_switch.box = core::moved_box(SWITCH_BOX, cell.x, cell.y);
    }
}

void set_dimensions(int columns, int last_row) {
    map_columns = columns;
    map_last_row = last_row;
    map_pixel_width = columns * CELL_SIZE;
    map_pixel_height = (last_row + 1) * CELL_SIZE;
}

constexpr int NO_PENDING = -2;

// Bytes of a map in text mode: a carriage return directly before a line
// feed is dropped. next() gives -1 at the end.
template <typename Source>
struct TextBytes {
    Source source;
    int pending = NO_PENDING;

    int next() {
        if (pending != NO_PENDING) {
            int b = pending;
            pending = NO_PENDING;
            return b;
        }
        int b = source();
        if (b != '\r') return b;
        int after = source();
        if (after == '\n') return '\n';
        pending = after;
        return '\r';
    }
};

// The reader: every byte becomes the cell at (n, r). A line longer than the
// grid is cut at its edge and a line feed that would start a row past the
// grid ends the map there; what follows is read and dropped.
template <typename Source>
int parse_bytes(Source source) {
    TextBytes<Source> in{source};
    int n = 0, r = 0;
    bool rows_full = false;
    for (;;) {
        int b = in.next();
        if (!rows_full && n < MAP_ROW_STRIDE) fill_cell(n, r, b);
        if (b == '\n') {
            if (rows_full) continue;
            if (r == MAP_MAX_ROWS - 1) {
                rows_full = true;
                continue;
            }
            n = 0;
            r += 1;
        } else if (b < 0 || b == 0xFF) {
            break;
        } else if (!rows_full && n < MAP_ROW_STRIDE) {
            n += 1;
        }
    }
    set_dimensions(n, r);
    index_live_cells();
    return 0;
}

}  // namespace

bool cell_in_grid(int column, int row) {
    return column >= 0 && column < MAP_ROW_STRIDE && row >= 0 && row < MAP_MAX_ROWS;
}

StageCell& cell_at(int column, int row) {
    if (!cell_in_grid(column, row)) return blank_cell();
    return stage_cells[row * MAP_ROW_STRIDE + column];
}

StageCell& cell_at_point(double x, double y) {
    constexpr double GRID_WIDTH = double(MAP_ROW_STRIDE) * CELL_SIZE;
    constexpr double GRID_HEIGHT = double(MAP_MAX_ROWS) * CELL_SIZE;
    if (!(x >= 0.0 && x < GRID_WIDTH && y >= 0.0 && y < GRID_HEIGHT)) return blank_cell();
    return cell_at(int(x) / CELL_SIZE, int(y) / CELL_SIZE);
}

bool cell_is_solid(const StageCell& cell) {
    if (cell.present != 1) return false;
    int k = cell.kind;
    return (k >= 0 && k <= 5) || (k >= 9 && k <= 16) || k == 18 || k == 20;
}

void clear_stage_cells() {
    std::memset(stage_cells, 0, sizeof stage_cells);
    index_live_cells();
}

int parse_stage_map(int file) {
    return parse_bytes([file] { return platform::file_getc(file); });
}

int parse_stage_map_bytes(const uint8_t* data, int size) {
    int at = 0;
    return parse_bytes([data, size, &at]() -> int { return at < size ? data[at++] : -1; });
}

// Reads the stage's (phase 0) or the arena's (phase 1) map. A file that
// cannot be opened, is empty or ends before its first line end is refused:
// no map the game ships is like that, and playing one would leave the
// heroine on no floor.
core::LoadFailure load_stage_map(int stage, int phase) {
    clear_stage_cells();
    char path[core::LOAD_PATH_CHARS];
    std::snprintf(path, sizeof path, "dat/blockmat/stage%d-%d.map", stage, phase);
    int file = platform::file_open(path);
    if (file <= 0) {
        set_dimensions(0, 0);
        return core::load_failure(path, core::LOAD_MISSING);
    }
    int bytes = 0, line_ends = 0;
    parse_bytes([file, &bytes, &line_ends] {
        const int b = platform::file_getc(file);
        bytes += b >= 0;
        line_ends += b == '\n';
        return b;
    });
    platform::file_close(file);
    if (bytes == 0) return core::load_failure(path, core::LOAD_EMPTY);
    if (line_ends == 0) return core::load_failure(path, core::LOAD_NO_COMPLETE_ROW);
    return core::load_ok();
}

// The blank cell handed out for places off the grid, for the game-state register.
int blank_cell_state(platform::StateBlock* out) {
    out[0] = {"world.no_cell", &no_cell, sizeof no_cell};
    return 1;
}

}  // namespace world
