// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map reader: the byte table, the map dimensions, cut-off files and the
// bounds of cell lookups.
#include "platform/platform.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using world::cell_at;
using world::StageCell;

// Clearing before parsing keeps cells from an earlier parse out of cells the new text does not
// reach.
void parse(const std::string& text) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// QM_SOURCE_DIR points the test at the map in the source tree.
const std::string TEST_MAP = std::string(QM_SOURCE_DIR) + "/content/maps/test-all-kinds.map";

// ------------------------------------------------------------ byte table

enum Box { NONE, HOOK, SPIKES };
// A marker, not an image number: expect_cell accepts any image from 25 to 27 for these bytes.
constexpr int RANDOM_UFO = -2;

struct Seg {
    // Offsets from the cell's top-left corner; expect_cell adds column * 80 and row * 80.
    double x1, y1, x2, y2;
};

struct ByteCase {
    char byte;
    int kind, image, behaviour, present, running, gate;
    Box box;
    // The cell's lines, in slot order; every slot past them must be all zero.
    std::vector<Seg> segs;
};

// Cells are 80 wide. TOP sits 10 below the cell's top edge, and the LONG sides run from 0 to 90,
// past the cell's bottom edge.
const Seg TOP{0, 10, 80, 10}, BOTTOM{0, 80, 80, 80}, LEFT{0, 10, 0, 80}, RIGHT{80, 10, 80, 80};
const Seg LONG_LEFT{0, 0, 0, 90}, LONG_RIGHT{80, 0, 80, 90};

const std::vector<ByteCase> BYTE_CASES = {
    {' ', -1, 0, 0, 0, 0, 0, NONE, {}},
    {'#', 1, 1, 0, 1, 0, 0, NONE, {}},
    {'T', 0, 0, 0, 1, 0, 0, NONE, {TOP, BOTTOM}},
    {'[', 4, 0, 0, 1, 0, 0, NONE, {TOP, LEFT, BOTTOM}},
    {']', 2, 0, 0, 1, 0, 0, NONE, {TOP, RIGHT, BOTTOM}},
    {'H', 20, 0, 0, 1, 0, 0, NONE, {TOP, LEFT, RIGHT}},
    {'{', 5, 1, 0, 1, 0, 0, NONE, {LONG_LEFT, BOTTOM}},
    {'}', 3, 1, 0, 1, 0, 0, NONE, {LONG_RIGHT, BOTTOM}},
    {'X', 20, 1, 0, 1, 0, 1, NONE, {LONG_LEFT, LONG_RIGHT}},
    {'_', 18, 1, 0, 1, 0, 0, NONE, {BOTTOM}},
    {'=', 19, 12, 0, 1, 0, 0, NONE, {{0, 0, 80, 0}, {80, 32, 0, 32}}},
    {'A', 9, 3, 0, 1, 0, 0, NONE, {TOP}},
    {'C', 11, 5, 0, 1, 0, 0, NONE, {TOP}},
    {'D', 12, 6, 0, 1, 0, 0, NONE, {TOP}},
    {'I', 16, 10, 0, 1, 0, 0, NONE, {TOP}},
    {'B', 10, 4, 0, 1, 0, 0, NONE, {{0, 90, 80, 10}}},
    {'F', 14, 8, 0, 1, 0, 0, NONE, {{0, 10, 80, 90}}},
    {'E', 13, 7, 0, 1, 0, 0, NONE, {}},
    {'G', 15, 9, 0, 1, 0, 0, NONE, {}},
    {'M', 22, 13, 0, 1, 0, 0, SPIKES, {{0, 30, 80, 30}, BOTTOM}},
    {'J', 30, 14, 0, 1, 0, 0, NONE, {{0, 0, 80, 40}}},
    {'K', 30, 15, 0, 1, 0, 0, NONE, {{0, 40, 80, 80}}},
    {'L', 30, 16, 0, 1, 0, 0, NONE, {}},
    {'N', 30, 17, 0, 1, 0, 0, NONE, {BOTTOM}},
    {'P', 30, 18, 0, 1, 0, 0, NONE, {}},
    {'Q', 30, 19, 0, 1, 0, 0, NONE, {{80, 80, 0, 80}}},
    {'R', 30, 20, 0, 1, 0, 0, NONE, {{80, 0, 0, 40}}},
    {'U', 30, 21, 0, 1, 0, 0, NONE, {{0, 0, 80, 0}, {80, 0, 80, 80}}},
    {'V', 30, 22, 0, 1, 0, 0, NONE, {}},
    {'Y', 30, 23, 0, 1, 0, 0, NONE, {{0, 0, 80, 0}, {0, 0, 0, 80}}},
    {'Z', 30, 24, 0, 1, 0, 0, NONE, {}},
    {'S', 6, 2, 0, 1, 1, 0, HOOK, {}},
    {'s', 7, 2, 1, 1, 1, 0, HOOK, {}},
    {'$', 8, 2, 2, 1, 1, 0, HOOK, {}},
    {'&', 7, 2, 3, 1, 1, 0, HOOK, {}},
    {'1', 23, 2, 4, 1, 0, 0, HOOK, {}},
    {'2', 23, 2, 5, 1, 0, 0, HOOK, {}},
    {'3', 23, 2, 6, 1, 0, 0, HOOK, {}},
    {'4', 23, 2, 7, 1, 0, 0, HOOK, {}},
    {'5', 23, 2, 8, 1, 0, 0, HOOK, {}},
    {'6', 23, 2, 9, 1, 0, 0, HOOK, {}},
    {'7', 23, 2, 10, 1, 0, 0, HOOK, {}},
    {'8', 23, 2, 28, 1, 0, 0, HOOK, {}},
    {'9', 23, 2, 29, 1, 0, 0, HOOK, {}},
    {'r', 23, 2, 30, 1, 0, 0, HOOK, {}},
    {'t', 23, 2, 31, 1, 0, 0, HOOK, {}},
    {'u', 23, 2, 32, 1, 0, 0, HOOK, {}},
    {'v', 23, 2, 33, 1, 0, 0, HOOK, {}},
    {'w', 23, 2, 34, 1, 0, 0, HOOK, {}},
    {'x', 23, 2, 35, 1, 0, 0, HOOK, {}},
    {'?', 6, RANDOM_UFO, 0, 1, 1, 0, HOOK, {}},
    {'a', 24, RANDOM_UFO, 11, 1, 1, 0, HOOK, {}},
    {'b', 24, RANDOM_UFO, 12, 1, 1, 0, HOOK, {}},
    {'c', 24, RANDOM_UFO, 13, 1, 1, 0, HOOK, {}},
    {'d', 24, RANDOM_UFO, 14, 1, 1, 0, HOOK, {}},
    {'e', 24, RANDOM_UFO, 15, 1, 1, 0, HOOK, {}},
    {'f', 24, RANDOM_UFO, 16, 1, 1, 0, HOOK, {}},
    {'g', 24, RANDOM_UFO, 17, 1, 1, 0, HOOK, {}},
    {'h', 24, RANDOM_UFO, 18, 1, 1, 0, HOOK, {}},
    {'i', 24, RANDOM_UFO, 19, 1, 0, 0, HOOK, {}},
    {'j', 24, RANDOM_UFO, 20, 1, 1, 0, HOOK, {}},
    {'k', 24, RANDOM_UFO, 21, 1, 1, 0, HOOK, {}},
    {'l', 24, RANDOM_UFO, 22, 1, 1, 0, HOOK, {}},
    {'m', 24, RANDOM_UFO, 23, 1, 1, 0, HOOK, {}},
    {'n', 24, RANDOM_UFO, 24, 1, 1, 0, HOOK, {}},
    {'o', 24, RANDOM_UFO, 25, 1, 1, 0, HOOK, {}},
    {'p', 24, RANDOM_UFO, 26, 1, 1, 0, HOOK, {}},
    {'q', 24, RANDOM_UFO, 27, 1, 1, 0, HOOK, {}},
    {'O', 17, 11, 0, 1, 0, 0, NONE, {}},
    {'y', 17, 11, 0, 1, 0, 0, NONE, {}},
};
// Bytes without a row of their own: present, invisible, passable.
const ByteCase FILLER{0, 17, 11, 0, 1, 0, 0, NONE, {}};

// Any byte not listed in the table is expected to parse as FILLER.
const ByteCase& expected_for(char byte) {
    for (const ByteCase& c : BYTE_CASES)
        if (c.byte == byte) return c;
    return FILLER;
}

void expect_cell(const StageCell& cell, const ByteCase& e, int column, int row) {
    SCOPED_TRACE(testing::Message() << "byte '" << e.byte << "' at " << column << "," << row);
    double x = column * 80.0, y = row * 80.0;
    EXPECT_EQ(cell.x, x);
    EXPECT_EQ(cell.y, y);
    EXPECT_EQ(cell.kind, e.kind);
    if (e.image == RANDOM_UFO) {
        EXPECT_GE(cell.image, 25);
        EXPECT_LE(cell.image, 27);
    } else {
        EXPECT_EQ(cell.image, e.image);
    }
    EXPECT_EQ(cell.behaviour, e.behaviour);
    EXPECT_EQ(cell.present, e.present);
    EXPECT_EQ(cell.running, e.running);
    EXPECT_EQ(cell.gate, e.gate);
    EXPECT_EQ(cell.timer, 0);
    EXPECT_EQ(cell.vx, 0.0);
    EXPECT_EQ(cell.vy, 0.0);
    for (int i = 0; i < world::CELL_LINES; ++i) {
        const world::MapLine& l = cell.lines[i];
        if (i < int(e.segs.size())) {
            const Seg& s = e.segs[i];
            EXPECT_EQ(l.x1, x + s.x1) << "line " << i;
            EXPECT_EQ(l.y1, y + s.y1) << "line " << i;
            EXPECT_EQ(l.x2, x + s.x2) << "line " << i;
            EXPECT_EQ(l.y2, y + s.y2) << "line " << i;
            // The angle must equal atan2 of the offsets exactly, not just to within a tolerance.
            EXPECT_EQ(l.angle, std::atan2(s.y2 - s.y1, s.x2 - s.x1)) << "line " << i;
        } else {
            EXPECT_TRUE(l.x1 == 0 && l.y1 == 0 && l.x2 == 0 && l.y2 == 0 && l.angle == 0) << "line " << i;
        }
        EXPECT_EQ(l.reserved_a, 0.0);
        EXPECT_EQ(l.reserved_b, 0.0);
    }
    double bx1 = 0, by1 = 0, bx2 = 0, by2 = 0, bw = 0, bh = 0;
    // A hook box is a 32 x 32 square inset 24 pixels. A spike box spans the full width from y + 10
    // to y + 80 but records width and height as 80. Any other cell has an all-zero box.
    if (e.box == HOOK) bx1 = x + 24, by1 = y + 24, bx2 = x + 56, by2 = y + 56, bw = bh = 32;
    if (e.box == SPIKES) bx1 = x, by1 = y + 10, bx2 = x + 80, by2 = y + 80, bw = bh = 80;
    EXPECT_EQ(cell.box.x1, bx1);
    EXPECT_EQ(cell.box.y1, by1);
    EXPECT_EQ(cell.box.x2, bx2);
    EXPECT_EQ(cell.box.y2, by2);
    EXPECT_EQ(cell.box_width, bw);
    EXPECT_EQ(cell.box_height, bh);
}

// Reads the test map through the platform's file reader and checks every
// cell against the table; the map must use every byte of the table.
TEST(WorldMap, EveryByteOfTheTestMapBecomesItsCell) {
    std::string text = read_file(TEST_MAP);
    ASSERT_FALSE(text.empty()) << TEST_MAP;
    // Each byte in the table must appear in the test map, so every row of the table gets checked.
    for (const ByteCase& c : BYTE_CASES) EXPECT_NE(text.find(c.byte), std::string::npos) << "'" << c.byte << "'";

    world::clear_stage_cells();
    int file = platform::file_open(TEST_MAP.c_str());
    // A file handle above 0 means the open worked; parse_stage_map returns 0 on success.
    ASSERT_GT(file, 0);
    EXPECT_EQ(world::parse_stage_map(file), 0);
    platform::file_close(file);

    int column = 0, row = 0, checked = 0;
    // The text is walked the way the reader places cells: a line feed takes a cell of its own, as
    // filler, and then starts the next row.
    for (char b : text) {
        if (b == '\n') {
            expect_cell(cell_at(column, row), FILLER, column, row);  // the line end's own cell
            column = 0;
            row += 1;
            continue;
        }
        expect_cell(cell_at(column, row), expected_for(b), column, row);
        column += 1;
        checked += 1;
    }
    // After the walk, column is the length of the last line and row counts the line feeds; pixel
    // height includes that last row.
    EXPECT_EQ(world::map_columns, column);
    EXPECT_EQ(world::map_last_row, row);
    EXPECT_EQ(world::map_pixel_width, column * 80);
    EXPECT_EQ(world::map_pixel_height, (row + 1) * 80);
    EXPECT_GE(checked, int(BYTE_CASES.size()));

    // Several switch bytes: the last one read is the switch.
    size_t last = text.find_last_of("Oy");
    ASSERT_NE(last, std::string::npos);
    // The switch's row is the number of line feeds before it, and its column is its offset from
    // the start of its own line.
    int sw_row = int(std::count(text.begin(), text.begin() + last, '\n'));
    int sw_col = int(last - (text.rfind('\n', last) == std::string::npos ? 0 : text.rfind('\n', last) + 1));
    const world::StageSwitch& s = world::stage_switch;
    EXPECT_EQ(s.x, sw_col * 80.0);
    EXPECT_EQ(s.y, sw_row * 80.0);
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.variant, text[last] == 'y' ? 1 : 0);
    EXPECT_EQ(s.box.x1, s.x);
    EXPECT_EQ(s.box.y1, s.y);
    EXPECT_EQ(s.box.x2, s.x + 80);
    EXPECT_EQ(s.box.y2, s.y + 80);
}

TEST(WorldMap, UnlistedBytesAreFiller) {
    // Tab, carriage return, control bytes and high bytes each fill one cell, so the map is 2
    // columns wide.
    const unsigned char bytes[] = {'0', 'W', 'z', '!', '~', '\t', '\r', 0x01, 0x80, 0xC8, 0xFE};
    for (unsigned char b : bytes) {
        std::string text = {char(b), 'T'};
        parse(text);
        SCOPED_TRACE(int(b));
        expect_cell(cell_at(0, 0), FILLER, 0, 0);
        EXPECT_EQ(world::map_columns, 2);
    }
}

TEST(WorldMap, NamedAnglesAreExact) {
    // 'J' runs (0, 0) to (80, 40), giving atan2(40, 80) ≈ 0.4636. 'R' runs (80, 0) to (0, 40),
    // giving atan2(40, -80) ≈ 2.6779. The second line of '=' runs right to left, giving exactly π.
    parse("BFJQR=");
    EXPECT_DOUBLE_EQ(cell_at(0, 0).lines[0].angle, -M_PI / 4);
    EXPECT_DOUBLE_EQ(cell_at(1, 0).lines[0].angle, M_PI / 4);
    EXPECT_NEAR(cell_at(2, 0).lines[0].angle, 0.4636, 1e-4);
    EXPECT_DOUBLE_EQ(cell_at(3, 0).lines[0].angle, M_PI);
    EXPECT_NEAR(cell_at(4, 0).lines[0].angle, 2.6779, 1e-4);
    EXPECT_DOUBLE_EQ(cell_at(5, 0).lines[1].angle, M_PI);
}

// ------------------------------------------------------------ dimensions

struct DimCase {
    const char* name;
    std::string text;
    int columns, last_row;
};

TEST(WorldMap, DimensionsComeFromTheLastLine) {
    // A trailing line feed leaves an empty last line, so the map has 0 columns and one more row. A
    // carriage return is a cell, so the width comes from the final "T". Reading stops at 0xFF, so
    // the last line read is "TTT".
    const DimCase cases[] = {
        {"empty file", "", 0, 0},
        {"one line", "TTT", 3, 0},
        {"ends in a line feed", "TTTT\nTT\n", 0, 2},
        {"short last line", "TTTTT\nTT", 2, 1},
        {"long last line", "T\nTTTTTT", 6, 1},
        {"crlf line ends", "TTT\r\nTT\r\nT", 1, 2},
        {"0xFF ends the map", std::string("TT\nTTT") + char(0xFF) + "\nTTTTTTTT", 3, 1},
    };
    for (const DimCase& c : cases) {
        SCOPED_TRACE(c.name);
        parse(c.text);
        EXPECT_EQ(world::map_columns, c.columns);
        EXPECT_EQ(world::map_last_row, c.last_row);
        EXPECT_EQ(world::map_pixel_width, c.columns * 80);
        EXPECT_EQ(world::map_pixel_height, (c.last_row + 1) * 80);
    }
}

TEST(WorldMap, ShortLinesGetOnePassableCellThenEmpty) {
    parse("TT\nTTTT");
    // Row 0's line feed sits at column 2; column 3 is never written.
    expect_cell(cell_at(2, 0), FILLER, 2, 0);  // where the line feed was
    EXPECT_EQ(cell_at(3, 0).present, 0);
    EXPECT_EQ(cell_at(3, 0).kind, 0);  // never written: the zero of the clear
    // The end of the file also fills the cell just past the last line.
    expect_cell(cell_at(4, 1), FILLER, 4, 1);
}

TEST(WorldMap, LoneCarriageReturnIsACell) {
    // Row 0 is T, CR, T, CR and then the line feed, so the lone CR at column 1 is filler and the T
    // after it lands in column 2.
    parse("T\rT\r\nT");
    expect_cell(cell_at(1, 0), FILLER, 1, 0);
    EXPECT_EQ(cell_at(2, 0).kind, 0);
    EXPECT_EQ(world::map_last_row, 1);
}

// ------------------------------------------------------------ cut-off files

TEST(WorldMap, OverlongLinesAreCutAtTheGridEdge) {
    std::string text = std::string(350, 'T') + "\n" + std::string(320, '#');
    // Both lines are longer than the row; the bytes past column 299 are dropped rather than
    // wrapped into the next row.
    parse(text);
    EXPECT_EQ(world::map_columns, world::MAP_ROW_STRIDE);
    EXPECT_EQ(world::map_last_row, 1);
    EXPECT_EQ(cell_at(299, 0).kind, 0);
    EXPECT_EQ(cell_at(299, 0).x, 299 * 80.0);
    // Row 1 starts where it should: nothing of row 0 spilled into it.
    EXPECT_EQ(cell_at(0, 1).kind, 1);
    EXPECT_EQ(cell_at(0, 1).y, 80.0);
    EXPECT_EQ(cell_at(299, 1).kind, 1);
}

TEST(WorldMap, TooManyRowsAreCutAtTheGridEdge) {
    std::string text;
    // There are 200 rows of "TT", except the last row the grid keeps, which has five Ts. Rows past
    // the cap, including the final long line, are dropped, so the width comes from the last kept
    // row.
    for (int r = 0; r < 200; ++r) text += (r == world::MAP_MAX_ROWS - 1 ? "TTTTT" : "TT") + std::string("\n");
    text += "TTTTTTTTTT";
    parse(text);
    EXPECT_EQ(world::map_last_row, world::MAP_MAX_ROWS - 1);
    EXPECT_EQ(world::map_columns, 5);  // the last row kept
    EXPECT_EQ(cell_at(4, world::MAP_MAX_ROWS - 1).kind, 0);
    // The cells past the last whole row (the grid's spare tail) stay clear.
    for (int i = world::MAP_MAX_ROWS * world::MAP_ROW_STRIDE; i < world::MAP_CELL_CAPACITY; ++i)
        ASSERT_EQ(world::stage_cells[i].present, 0) << i;
}

// ------------------------------------------------------------ loading

struct ScratchMaps {
    // load_stage_map reads "dat/blockmat/stage<stage>-<phase>.map", so the scratch maps are
    // written under the platform's data directory.
    std::string dir = std::string(platform::dat_dir()) + "/blockmat";
    std::vector<std::string> written;
    void write(const char* name, const std::string& text) {
        std::string cmd = "mkdir -p '" + dir + "'";
        // `mkdir -p` succeeds even when the directory already exists.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        written.push_back(path);
    }
    ~ScratchMaps() {
        // Only the files written are removed; the directory stays.
        for (const std::string& p : written) std::remove(p.c_str());
    }
};

TEST(WorldMap, LoadReadsTheStageOrTheArenaFile) {
    ScratchMaps maps;
    // The arena file "##\n##\n##" gives 2 columns and last row 2, which sets it apart from the
    // stage file.
    maps.write("stage7-0.map", "TTT\nTTT");
    maps.write("stage7-1.map", "##\n##\n##");
    EXPECT_EQ(world::load_stage_map(7, 1).problem, core::LOAD_OK);  // a last row without its line end is whole
    EXPECT_EQ(world::map_columns, 2);
    EXPECT_EQ(world::map_last_row, 2);
    EXPECT_EQ(cell_at(0, 0).kind, 1);
    world::load_stage_map(7, 0);
    EXPECT_EQ(world::map_columns, 3);
    EXPECT_EQ(cell_at(0, 0).kind, 0);
    EXPECT_EQ(cell_at(0, 2).present, 0);  // the earlier arena's rows are gone
}

TEST(WorldMap, LoadingTwiceGivesTheSameCellsButUfoPictures) {
    ScratchMaps maps;
    maps.write("stage8-0.map", "S1s\naei?\nTM=X");
    world::load_stage_map(8, 0);
    // The copy covers the first two rows plus the first 10 cells of row 2.
    std::vector<StageCell> first(world::stage_cells, world::stage_cells + 2 * world::MAP_ROW_STRIDE + 10);
    world::load_stage_map(8, 0);
    for (size_t i = 0; i < first.size(); ++i) {
        StageCell a = first[i], b = world::stage_cells[i];
        // UFO pictures are chosen anew on each load from 25 to 27, so image is zeroed on both
        // sides before the byte comparison.
        a.image = b.image = 0;
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << i;
    }
}

// Maps a stage cannot be played on are refused, named by their file.
TEST(WorldMap, MissingEmptyOrCutMapsAreRefusedByName) {
    ScratchMaps maps;
    maps.write("stage8-0.map", "");
    maps.write("stage8-1.map", "TTTT");  // cut before the first row ends
    const struct {
        int stage, phase;
        core::LoadProblem problem;
        const char* path;
        const char* words;
    } cases[] = {
        {9, 1, core::LOAD_MISSING, "dat/blockmat/stage9-1.map", "is missing"},
        {8, 0, core::LOAD_EMPTY, "dat/blockmat/stage8-0.map", "is empty"},
        {8, 1, core::LOAD_NO_COMPLETE_ROW, "dat/blockmat/stage8-1.map", "is cut short"},
    };
    for (const auto& c : cases) {
        // Stderr is captured so the test can check the "read error: <path> <words>" message that
        // each failure prints.
        testing::internal::CaptureStderr();
        const core::LoadFailure f = world::load_stage_map(c.stage, c.phase);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.problem, c.problem) << c.path;
        EXPECT_STREQ(f.path, c.path);
        EXPECT_NE(err.find(std::string("read error: ") + c.path + " " + c.words), std::string::npos) << err;
    }
}

TEST(WorldMap, MissingMapLeavesTheClearedGrid) {
    parse("TTTT\nTTTT");
    // A failed load still clears the grid first, leaving 0 columns, last row 0 and a pixel height
    // of one row, 80.
    world::load_stage_map(9, 1);
    EXPECT_EQ(world::map_columns, 0);
    EXPECT_EQ(world::map_last_row, 0);
    EXPECT_EQ(world::map_pixel_width, 0);
    EXPECT_EQ(world::map_pixel_height, 80);
    EXPECT_EQ(cell_at(0, 0).present, 0);
    EXPECT_EQ(cell_at(0, 0).kind, 0);
}

// ------------------------------------------------------------ lookups

TEST(WorldMap, LookupsOutsideTheGridFindNoCell) {
    parse("TTT\nTTT");
    struct PointCase {
        double x, y;
        bool inside;
    };
    // The grid is 300 columns by 133 rows of 80 pixels, so x must be below 24000 and y below
    // 10640. Negative, NaN and infinite coordinates fall outside it.
    const PointCase points[] = {
        {40, 40, true},        {-1, 40, false},       {-40, 100, false},  {40, -0.5, false},
        {23999, 10, true},     {24000, 10, false},    {40, 10639, true},  {40, 10640, false},
        {1e300, 40, false},    {40, -1e300, false},   {NAN, 40, false},   {INFINITY, 0, false},
    };
    for (const PointCase& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        StageCell& c = world::cell_at_point(p.x, p.y);
        // A lookup outside the grid returns a cell that does not lie in stage_cells.
        bool in_grid = &c >= world::stage_cells && &c < world::stage_cells + world::MAP_CELL_CAPACITY;
        EXPECT_EQ(in_grid, p.inside);
        if (!p.inside) {
            EXPECT_EQ(c.present, 0);
            EXPECT_EQ(c.kind, world::KIND_EMPTY);
            EXPECT_FALSE(world::cell_is_solid(c));
        }
    }
    EXPECT_TRUE(world::cell_is_solid(world::cell_at_point(40, 40)));

    const int columns_rows[][2] = {{-1, 0}, {0, -1}, {300, 0}, {0, 133}, {299, 133}, {-300, 1}};
    for (const auto& cr : columns_rows) {
        StageCell& c = cell_at(cr[0], cr[1]);
        EXPECT_EQ(c.kind, world::KIND_EMPTY) << cr[0] << "," << cr[1];
        // Writes to the blank cell are gone by the next lookup, which returns it empty again.
        c.present = 1;  // a write to the blank cell does not stick
        c.kind = 0;
        EXPECT_EQ(cell_at(cr[0], cr[1]).present, 0);
    }
    // Cells are stored row by row, at row * 300 + column.
    EXPECT_EQ(&cell_at(299, 132), &world::stage_cells[132 * 300 + 299]);
}

TEST(WorldMap, SolidKinds) {
    parse("T#][}{BFEGACDI_H X=MJS1a O");
    // Among the bytes parsed, only these are solid; the gate 'X' is, while '=', 'M', 'J', 'S',
    // '1', 'a' and 'O' are not.
    const char* solid = "T#][}{BFEGACDI_HX";
    for (int c = 0; c < world::map_columns; ++c) {
        char b = "T#][}{BFEGACDI_H X=MJS1a O"[c];
        bool expect = std::string(solid).find(b) != std::string::npos && b != ' ';
        EXPECT_EQ(world::cell_is_solid(cell_at(c, 0)), expect) << "'" << b << "'";
    }
}

// ------------------------------------------------------------ shipped maps

// Every stage and arena map starts the heroine in open space above a floor,
// with her feet (40 below her centre) above its line: the feet only take a
// floor they are above, and a start on a cell edge leaves the body circle no
// segment to touch, so a floor line above her feet would hold her in the air
// for as long as she does not move.
TEST(WorldMap, ShippedMapsStartTheHeroineAboveAFloor) {
    struct Start {
        const char* file;
        double x, y;
    };
    const Start starts[] = {
        {"stage0-0.map", 400, 4320}, {"stage1-0.map", 400, 1900}, {"stage2-0.map", 400, 1600},
        {"stage3-0.map", 400, 7760}, {"stage0-1.map", 200, 720},  {"stage1-1.map", 320, 6240},
        {"stage2-1.map", 739, 480},  {"stage3-1.map", 880, 3840}, {"stage4-1.map", 560, 1200},
    };
    for (const Start& st : starts) {
        SCOPED_TRACE(st.file);
        std::string text = read_file(std::string(QM_SOURCE_DIR) + "/content/maps/" + st.file);
        ASSERT_FALSE(text.empty());
        parse(text);
        ASSERT_LT(st.x, world::map_pixel_width);
        ASSERT_LT(st.y, world::map_pixel_height);
        EXPECT_FALSE(world::cell_is_solid(world::cell_at_point(st.x, st.y)));
        int column = int(st.x) / 80;
        bool floor = false;
        double floor_y = 0;
        // Scanning down the start's column from its row, the scan stops at the first present cell
        // whose first line is flat and not a single point; floor_y is that line's height.
        for (int r = int(st.y) / 80; r <= world::map_last_row && !floor; ++r) {
            const StageCell& c = cell_at(column, r);
            floor = c.present && c.lines[0].angle == 0 && (c.lines[0].x1 != c.lines[0].x2);
            floor_y = c.lines[0].y1;
        }
        EXPECT_TRUE(floor);
        // The floor must lie more than 40 below the start, below the heroine's feet.
        EXPECT_GT(floor_y, st.y + 40);
    }
    // The last arena's vanishing blocks are written into row 5, columns 4..8.
    parse(read_file(std::string(QM_SOURCE_DIR) + "/content/maps/stage4-1.map"));
    // Row 5, columns 4 to 8 of the last arena parse as not present.
    for (int c = 4; c <= 8; ++c) EXPECT_EQ(cell_at(c, 5).present, 0) << c;
}

}  // namespace
