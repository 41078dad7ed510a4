// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving cells: path runs, swings, hovering and circling UFOs, gates, and
// the background placement of the map drawing.
#include "core/camera.h"
#include "player/camera.h"
#include "world/cells.h"
#include "world/map.h"
#include "world/stage_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using world::cell_at;
using world::StageCell;

// COL and ROW keep the tested cell clear of every edge of the 6 x 3 map that load_with builds. Its
// home is COL * 80, ROW * 80, so cells sit 80 pixels apart: here (160, 80).
constexpr int COL = 2, ROW = 1;  // where the cell under test sits

// A 6 x 3 map with `byte` at (COL, ROW).
void load_with(char byte) {
    // The last row has no line feed after it. The reader takes the map's width from the last line,
    // and this one is six wide like the others.
    std::string text = "      \n  " + std::string(1, byte) + "   \n      ";
    // Clearing first drops what an earlier case left behind, because parsing writes only the cells
    // the text covers.
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
    // The switch goes back to 0 so that a state left by another test cannot act on the gates
    // during the next update; the gate test, for example, leaves it at 2.
    world::stage_switch.state = 0;
}

// A cell at home is at rest on its grid corner, with its box inset 24 pixels on each side of the
// 80-pixel cell. For COL 2 that puts x at 160 and the box from 184 to 216.
void expect_home(const StageCell& c) {
    EXPECT_EQ(c.x, COL * 80.0);
    EXPECT_EQ(c.y, ROW * 80.0);
    EXPECT_EQ(c.vx, 0.0);
    EXPECT_EQ(c.vy, 0.0);
    EXPECT_EQ(c.box.x1, COL * 80.0 + 24);
    EXPECT_EQ(c.box.y1, ROW * 80.0 + 24);
    EXPECT_EQ(c.box.x2, COL * 80.0 + 56);
    EXPECT_EQ(c.box.y2, ROW * 80.0 + 56);
}

// ------------------------------------------------------------ path runs

struct PathCase {
    char byte;
    // The timer value the run reaches on its last moving frame; the update after it sets timer and
    // running back to 0.
    int end;
};
// Each path byte, paired with the frame count its run lasts.
const PathCase PATH_CASES[] = {
    {'1', 600}, {'2', 500}, {'3', 470}, {'4', 480}, {'5', 265}, {'6', 165}, {'7', 350}, {'i', 600},
    {'8', 600}, {'9', 600}, {'r', 500}, {'t', 500}, {'u', 500}, {'v', 500}, {'w', 400}, {'x', 400},
};

TEST(WorldCells, EveryPathRunFliesAndReturnsExactlyHome) {
    for (const PathCase& p : PATH_CASES) {
        SCOPED_TRACE(testing::Message() << "'" << p.byte << "'");
        load_with(p.byte);
        StageCell& c = cell_at(COL, ROW);
        // Path cells are parsed with running at 0, so they wait until something sets it.
        ASSERT_EQ(c.running, 0);
        c.running = 1;  // the anchor latches on
        world::update_stage_cells();
        EXPECT_EQ(c.timer, 1);  // latch frame: the behaviour saw 0 and stood still
        expect_home(c);
        double farthest = 0;
        // Updates 1 through end - 1 take the timer to end. The distance is tracked as |dx| + |dy|
        // and must pass 80, so the run leaves its own cell.
        for (int f = 1; f < p.end; ++f) {
            world::update_stage_cells();
            farthest = std::max(farthest, std::abs(c.x - COL * 80.0) + std::abs(c.y - ROW * 80.0));
        }
        EXPECT_GT(farthest, 80.0);
        EXPECT_EQ(c.timer, p.end);
        EXPECT_EQ(c.running, 1);
        world::update_stage_cells();  // the behaviour sees the end value
        expect_home(c);
        EXPECT_EQ(c.timer, 0);
        EXPECT_EQ(c.running, 0);
        world::update_stage_cells();  // and waits for the next latch
        expect_home(c);
        EXPECT_EQ(c.timer, 0);
    }
}

TEST(WorldCells, PathVelocitiesAtPhaseEdges) {
    struct Case {
        char byte;
        int timer;  // the value the behaviour sees
        double vx, vy;
    };
    // Some expected values are sums of per-frame steps. For 'i', the value at 31 is the value at
    // 30 plus one more 0.2, so the comparison uses EXPECT_DOUBLE_EQ to allow for rounding.
    const Case cases[] = {
        {'1', 1, 2, 0},        {'1', 159, 2, 0},    {'1', 160, 6, 3},        {'1', 400, 6, 0.2},
        {'1', 401, 6, 0.4},    {'5', 142, 12.8, 0.5}, {'6', 12, 12.8, -6.4}, {'6', 62, 12.8, -6.4 + 0.5},
        {'i', 29, 0, 0.2},     {'i', 30, 0, -20 + 0.2}, {'i', 31, 0, -20 + 0.2 + 0.2},
        {'x', 1, 12, 6},       {'x', 115, 12, 0.6}, {'3', 344, 10, -5 + 0.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "'" << k.byte << "' at " << k.timer);
        load_with(k.byte);
        StageCell& c = cell_at(COL, ROW);
        c.running = 1;
        // The first update is the latch frame, where the behaviour sees 0. After timer + 1 updates
        // the behaviour has just seen `timer`: for timer 1 that is two updates, seeing 0 and then
        // 1.
        for (int f = 0; f <= k.timer; ++f) world::update_stage_cells();
        EXPECT_DOUBLE_EQ(c.vx, k.vx);
        EXPECT_DOUBLE_EQ(c.vy, k.vy);
    }
}

// With running left at 0, a path cell never starts its timer, however many frames pass.
TEST(WorldCells, PathPointNobodyLatchesOntoNeverMoves) {
    load_with('3');
    for (int f = 0; f < 1000; ++f) world::update_stage_cells();
    expect_home(cell_at(COL, ROW));
    EXPECT_EQ(cell_at(COL, ROW).timer, 0);
}

// ------------------------------------------------------------ swings, UFOs

TEST(WorldCells, SwingingPointsComeBackAfter300Frames) {
    struct Case {
        char byte;
        double dx, dy;  // displacement after 150 frames
    };
    // The three swing bytes are 450 pixels out after 150 frames, in +x, +y and -x respectively.
    const Case cases[] = {{'s', 450, 0}, {'$', 0, 450}, {'&', -450, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.byte);
        load_with(k.byte);
        StageCell& c = cell_at(COL, ROW);
        for (int f = 0; f < 150; ++f) world::update_stage_cells();
        EXPECT_EQ(c.x, COL * 80.0 + k.dx);
        EXPECT_EQ(c.y, ROW * 80.0 + k.dy);
        // The box travels with the cell by the same displacement.
        EXPECT_EQ(c.box.x1, COL * 80.0 + 24 + k.dx);
        for (int f = 0; f < 150; ++f) world::update_stage_cells();
        EXPECT_EQ(c.x, COL * 80.0);
        EXPECT_EQ(c.y, ROW * 80.0);
        EXPECT_EQ(c.box.x1, COL * 80.0 + 24);
        EXPECT_EQ(c.box.y2, ROW * 80.0 + 56);
        // After 300 updates the timer reads 300; unlike a path run, it has not been reset to 0.
        EXPECT_EQ(c.timer, 300);
    }
}

TEST(WorldCells, HoveringUfosFlyOutAndBack) {
    struct Case {
        char byte;
        double out_vx, out_vy;
    };
    const Case cases[] = {{'a', 5, -3}, {'b', -5, 3}, {'c', 6, 0}, {'d', -6, 0},
                          {'g', 0, 6},  {'h', 0, -5}, {'j', -5, -3}, {'k', 5, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.byte);
        load_with(k.byte);
        StageCell& c = cell_at(COL, ROW);
        for (int f = 0; f < 320; ++f) {
            world::update_stage_cells();
            // Hovering UFOs run from their first update, so the velocity after update f is the one
            // set while the timer read f.
            int p = f;  // the timer the behaviour saw
            // From 60 to 159 the cell flies out at a constant velocity, and from 220 it flies back
            // with the x velocity reversed. The bob at 7 and at 167, 160 frames apart, gives the
            // same vertical speed.
            if (p >= 60 && p < 160) {
                ASSERT_EQ(c.vx, k.out_vx) << p;
                ASSERT_EQ(c.vy, k.out_vy) << p;
            }
            if (p >= 220) {
                ASSERT_EQ(c.vx, -k.out_vx) << p;
            }
            if (p == 7 || p == 167) {
                ASSERT_NEAR(c.vy, 2 * std::sin(7 * 3.14159263 / 15), 1e-12) << p;
            }
        }
        // After 320 frames the outward and return legs cancel, up to floating-point error.
        EXPECT_NEAR(c.x, COL * 80.0, 1e-6);
        EXPECT_NEAR(c.y, ROW * 80.0, 1e-6);
    }
}

TEST(WorldCells, CirclingUfosStartInTheirDirectionAndLapIn400Frames) {
    struct Case {
        char byte;
        double vx, vy;  // first frame's velocity
    };
    const Case cases[] = {{'e', 5, 0}, {'f', -5, 0}, {'l', 0, 5}, {'m', 0, -5},
                          {'n', -5, 0}, {'o', 5, 0}, {'p', 0, -5}, {'q', 0, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.byte);
        load_with(k.byte);
        StageCell& c = cell_at(COL, ROW);
        // The first update's velocity shows the direction each circling byte starts in.
        world::update_stage_cells();
        EXPECT_NEAR(c.vx, k.vx, 1e-6);
        EXPECT_NEAR(c.vy, k.vy, 1e-6);
        // The other 399 updates complete a 400-frame lap; the 1e-4 tolerance absorbs error that
        // builds up along it.
        for (int f = 1; f < 400; ++f) world::update_stage_cells();
        EXPECT_NEAR(c.x, COL * 80.0, 1e-4);
        EXPECT_NEAR(c.y, ROW * 80.0, 1e-4);
    }
}

TEST(WorldCells, OnlyTheUfoIWaitsForTheAnchor) {
    // Each byte listed here is parsed with running already set, so one update brings its timer to
    // 1. 'i' is parsed with running at 0, so its timer stays 0 until something latches it.
    const std::string running = "Ss$&?abcdefghjklmnopq";
    for (char b : running) {
        load_with(b);
        world::update_stage_cells();
        EXPECT_EQ(cell_at(COL, ROW).timer, 1) << b;
    }
    load_with('i');
    world::update_stage_cells();
    EXPECT_EQ(cell_at(COL, ROW).timer, 0);
}

// ------------------------------------------------------------ gates, bounds

TEST(WorldCells, GatesVanishOnceTheSwitchIsDone) {
    // The gates are the X cells at (0, 0), (0, 1) and (2, 1). T at (2, 0) is a plain block, and O
    // at (1, 1) is the switch.
    const std::string text = "X T\nXOX";
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
    // States -1, 0 and 1 all leave the gates standing; only state 2 removes them.
    for (int state : {-1, 0, 1}) {
        world::stage_switch.state = state;
        world::update_stage_cells();
        EXPECT_EQ(cell_at(0, 0).present, 1) << state;
    }
    world::stage_switch.state = 2;
    world::update_stage_cells();
    EXPECT_EQ(cell_at(0, 0).present, 0);
    EXPECT_EQ(cell_at(0, 1).present, 0);
    EXPECT_EQ(cell_at(2, 1).present, 0);
    EXPECT_EQ(cell_at(2, 0).present, 1);  // not a gate
    EXPECT_EQ(cell_at(1, 1).present, 1);  // the switch's own cell
    cell_at(0, 0).present = 1;  // brought back by other means: gone again
    world::update_stage_cells();
    EXPECT_EQ(cell_at(0, 0).present, 0);
}

TEST(WorldCells, OnlyTheMapsRectangleIsUpdated) {
    const std::string text = "ssss\nss";  // width 2: columns 2, 3 of row 0 lie outside
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
    world::update_stage_cells();
    // The last line "ss" makes the map two columns wide. Column 1 is updated, while column 3 of
    // row 0 is parsed but never updated, as its untouched timer shows.
    EXPECT_EQ(cell_at(1, 0).timer, 1);
    EXPECT_EQ(cell_at(3, 0).timer, 0);
    // Its x of 240 shows that the parser wrote this cell even though the update skipped it.
    EXPECT_EQ(cell_at(3, 0).x, 240.0);
}

TEST(WorldCells, UnknownBehaviourStandsStill) {
    load_with('S');
    StageCell& c = cell_at(COL, ROW);
    // Behaviour 99 matches no motion, so the update zeroes the velocity and leaves the position
    // where it was.
    c.behaviour = 99;
    c.vx = 7;
    world::update_stage_cells();
    EXPECT_EQ(c.vx, 0.0);
    EXPECT_EQ(c.x, COL * 80.0);
}

// ------------------------------------------------------------ background

TEST(WorldDraw, BackgroundMovesAtOneQthOfTheCamera) {
    struct Case {
        const char* name;
        int map_w, map_h, bg_w, bg_h;
        double cam_x, cam_y, ox, oy;
    };
    // Each axis offset is -camera * picture / map. For example, 400 * 800 / 3200 = 100 gives -100,
    // and 200 * 600 / 2400 = 50 gives -50. An axis stays at 0 when the map is smaller than the
    // picture on that axis or the picture size is 0.
    const Case cases[] = {
        {"camera at the origin", 3200, 2400, 800, 600, 0, 0, 0, 0},
        {"q = 4 across, 4 down", 3200, 2400, 800, 600, 400, 200, -100, -50},
        {"one picture wide: full speed", 800, 2400, 800, 600, 400, 200, -400, -50},
        {"narrower than its picture: still across", 400, 2400, 800, 600, 400, 200, 0, -50},
        {"lower than its picture: still down", 3200, 80, 800, 600, 400, 200, -100, 0},
        {"no picture size", 3200, 2400, 0, 0, 400, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world::map_pixel_width = c.map_w;
        world::map_pixel_height = c.map_h;
        world::stage_images.background_width = c.bg_w;
        world::stage_images.background_height = c.bg_h;
        core::camera_x = c.cam_x;
        core::camera_y = c.cam_y;
        world::BackgroundOrigin o = world::background_origin();
        EXPECT_EQ(o.x, c.ox);
        EXPECT_EQ(o.y, c.oy);
    }
    // The camera is put back at the origin for the tests that follow.
    core::camera_x = core::camera_y = 0;
}

}  // namespace
