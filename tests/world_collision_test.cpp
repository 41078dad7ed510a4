// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Circles against the map's surfaces: the geometry tests and the query's
// roles, visit order, camera window and motion segment.
#include "core/angles.h"
#include "core/camera.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "world/collision.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using world::CollisionCircle;
using world::MapLine;

// The line's angle comes from atan2 of its direction, so the order of the end points matters; the
// last two fields are zero.
MapLine seg(double x1, double y1, double x2, double y2) {
    return MapLine{x1, y1, x2, y2, std::atan2(y2 - y1, x2 - x1), 0, 0};
}

TEST(WorldCollision, CircleTouchesSegment) {
    struct Case {
        const char* name;
        CollisionCircle c;
        MapLine l;
        int expect;
    };
    const MapLine flat = seg(0, 0, 100, 0);
    // The circle touches only when its centre projects strictly between the end points and its
    // distance is strictly below the radius. In the slope case the line is x + y = 90, so (40, 40)
    // lies 10 / √2 ≈ 7.07 from it: radius 8 touches, radius 7 does not.
    const Case cases[] = {
        {"inside, above", {50, -5, 10, 0}, flat, 1},
        {"inside, below", {50, 5, 10, 0}, flat, 1},
        {"distance equals radius", {50, 10, 10, 0}, flat, 0},
        {"projects onto the start", {0, 5, 10, 0}, flat, 0},
        {"projects onto the end", {100, 5, 10, 0}, flat, 0},
        {"beyond the end, overlapping it", {103, 0, 10, 0}, flat, 0},
        {"before the start, overlapping it", {-3, 0, 10, 0}, flat, 0},
        {"radius 0 on the line", {50, 0, 0, 0}, flat, 0},
        {"zero-length segment", {0, 0, 10, 0}, seg(0, 0, 0, 0), 0},
        {"slope, near", {40, 40, 8, 0}, seg(0, 90, 80, 10), 1},
        {"slope, far", {40, 40, 7, 0}, seg(0, 90, 80, 10), 0},
        {"wall written top to bottom", {-5, 40, 6, 0}, seg(0, 10, 0, 80), 1},
        // Single precision: the projection 9999.99999 rounds to the length 10000.
        {"float projection rounds onto the end", {99.9999999, 1, 10, 0}, flat, 0},
        // Single precision: d2 = 99.999998 rounds to 100, not below r^2.
        {"float distance rounds up to r^2", {50, 9.9999999, 10, 0}, flat, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(world::circle_touches_segment(c.c, c.l), c.expect) << c.name;
}

TEST(WorldCollision, SegmentsCross) {
    struct Case {
        const char* name;
        MapLine a, b;
        int expect;
    };
    // Collinear segments count as crossing even when they lie apart, while a point off the line
    // does not.
    const Case cases[] = {
        {"crossing", seg(0, 0, 10, 10), seg(0, 10, 10, 0), 1},
        {"parallel", seg(0, 0, 10, 0), seg(0, 1, 10, 1), 0},
        {"apart", seg(0, 0, 10, 0), seg(20, -5, 20, 5), 0},
        {"end touching the other", seg(0, 0, 10, 0), seg(5, 0, 5, 8), 1},
        {"collinear, overlapping", seg(0, 0, 10, 0), seg(5, 0, 15, 0), 1},
        {"collinear, apart (counts)", seg(0, 0, 1, 0), seg(2, 0, 3, 0), 1},
        {"point on the line", seg(0, 0, 10, 0), seg(5, 0, 5, 0), 1},
        {"point off the line", seg(0, 0, 10, 0), seg(5, 1, 5, 1), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(world::segments_cross(c.a, c.b), c.expect) << c.name;
}

TEST(WorldCollision, SideAndBoxes) {
    MapLine floor = seg(0, 10, 80, 10);
    // Side 1 means on the line or on the same turn from its direction: above a left-to-right
    // floor, and right of a top-to-bottom wall.
    EXPECT_EQ(world::side_of_line(floor, 40, 0), 1);   // above
    EXPECT_EQ(world::side_of_line(floor, 40, 10), 1);  // on it
    EXPECT_EQ(world::side_of_line(floor, 40, 20), 0);  // below
    MapLine wall = seg(0, 10, 0, 80);
    EXPECT_EQ(world::side_of_line(wall, 5, 40), 1);   // right of a top-to-bottom wall
    EXPECT_EQ(world::side_of_line(wall, -5, 40), 0);

    core::Box a{0, 0, 10, 10};
    struct Case {
        core::Box b;
        bool expect;
    };
    // Boxes that only share an edge do not overlap; each pair is also checked in reverse order to
    // show the test is symmetric.
    const Case cases[] = {
        {{5, 5, 15, 15}, true}, {{10, 0, 20, 10}, false}, {{-10, 0, 0, 10}, false},
        {{0, 10, 10, 20}, false}, {{0, -10, 10, 0}, false}, {{2, 2, 3, 3}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::boxes_overlap(a, c.b), c.expect) << c.b.x1 << "," << c.b.y1;
        EXPECT_EQ(core::boxes_overlap(c.b, a), c.expect);
    }
}

// ------------------------------------------------------------ the query

class WorldQuery : public testing::Test {
protected:
    // query_map_contact reads the camera and the heroine, and moves the motion start, so every
    // test starts from the same origin.
    void SetUp() override {
        core::camera_x = 0;
        player::heroine.x = 0;
        player::heroine.y = 0;
        world::set_motion_start(0, 0);
    }
    static void load(const std::string& text) {
        world::clear_stage_cells();
        world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
    }
    struct Result {
        int hit;
        const MapLine *floor, *wall, *ceiling;
    };
    // The feet are copied into a vector so that a pointer and count can be passed. Head and body
    // default to an all-zero circle, and all three outputs are requested.
    static Result query(std::initializer_list<CollisionCircle> feet, CollisionCircle head = {},
                        CollisionCircle body = {}) {
        std::vector<CollisionCircle> f(feet);
        Result r{};
        r.hit = world::query_map_contact({player::heroine.x, player::heroine.y}, f.data(), int(f.size()), &r.floor, &r.wall, &r.ceiling, head, body);
        return r;
    }
    // The test returns the address of a stored line, so results are compared by identity rather
    // than by value.
    static const MapLine* line(int column, int row, int i) { return &world::cell_at(column, row).lines[i]; }
};

TEST_F(WorldQuery, FeetStandOnAFloor) {
    load("T");
    // The foot at (40, 5) with radius 8 lies 5 above the top line at y 10, so it touches from
    // above.
    Result r = query({{40, 5, 8, 0}});
    EXPECT_EQ(r.hit, 1);
    EXPECT_EQ(r.floor, line(0, 0, 0));
    EXPECT_EQ(r.wall, nullptr);
    EXPECT_EQ(r.ceiling, nullptr);
}

TEST_F(WorldQuery, SlopeOf45DegreesIsAFloorForTheBodyOnly) {
    load("B");  // (0, 90) -> (80, 10), angle exactly -pi/4
    CollisionCircle above_left{35, 45, 10, 0}, above_right{45, 35, 10, 0};
    // Both feet touch the slope, yet at exactly this angle neither takes it as a floor.
    Result feet = query({above_left, above_right});
    EXPECT_EQ(feet.hit, 0);
    EXPECT_EQ(feet.floor, nullptr);

    // The head touches the slope from below (about 7.07 away, radius 15), yet the test expects no
    // ceiling from it.
    Result head = query({}, {40, 60, 15, 0});  // below the slope
    EXPECT_EQ(head.ceiling, nullptr);

    // The body, with radius 20 and centred about 7.07 above the slope, takes it as the floor.
    Result body = query({above_left, above_right}, {}, {40, 40, 20, 0});
    EXPECT_EQ(body.hit, 1);
    EXPECT_EQ(body.floor, line(0, 0, 0));
}

TEST_F(WorldQuery, HeadFindsACeilingBelowAFlatSurface) {
    load("T");
    Result r = query({}, {40, 85, 10, 0});
    EXPECT_EQ(r.ceiling, line(0, 0, 1));
    EXPECT_EQ(r.floor, nullptr);
}

TEST_F(WorldQuery, WallsAreFoundByEveryCircle) {
    load(" [");  // left wall (80, 10) -> (80, 80)
    CollisionCircle near_wall{75, 40, 10, 0};
    EXPECT_EQ(query({near_wall}).wall, line(1, 0, 1));
    EXPECT_EQ(query({}, near_wall).wall, line(1, 0, 1));
    EXPECT_EQ(query({}, {}, near_wall).wall, line(1, 0, 1));
    EXPECT_EQ(query({near_wall}).floor, nullptr);
}

TEST_F(WorldQuery, RightToLeftSurfacesAreNeverReturned) {
    load("Q");  // (80, 80) -> (0, 80), angle pi
    // Every circle here touches the right-to-left line, and still no role is filled.
    Result r = query({{40, 75, 10, 0}, {40, 85, 10, 0}}, {40, 85, 10, 0}, {40, 75, 20, 0});
    EXPECT_EQ(r.hit, 0);
    EXPECT_EQ(r.floor, nullptr);
    EXPECT_EQ(r.wall, nullptr);
    EXPECT_EQ(r.ceiling, nullptr);
}

TEST_F(WorldQuery, CellsNotPresentAreSkipped) {
    load("T");
    world::cell_at(0, 0).present = 0;
    EXPECT_EQ(query({{40, 5, 8, 0}}).hit, 0);
}

TEST_F(WorldQuery, FirstInColumnOrderWinsOverCircleOrder) {
    load(" T\nT ");  // floors at (80..160, 10) and (0..80, 90)
    // The first foot touches column 1's floor and the second touches column 0's. The result
    // follows the cell search, not the order of the circles.
    Result r = query({{120, 5, 8, 0}, {40, 85, 8, 0}});
    EXPECT_EQ(r.floor, line(0, 1, 0));  // column 0 is visited first
}

TEST_F(WorldQuery, OnlyColumnsNearTheCameraAreSearched) {
    // The floor spans x 800 to 880. The columns searched run from (camera_x - 500) / 80 up to, but
    // not including, (camera_x + 1500) / 80. At -699 the limit is 10.0125, which takes in column
    // 10; at -700 it is exactly 10, which leaves it out. At 1379 the first column is int(879 / 80)
    // = 10; at 1380 it is 11.
    load(std::string(10, ' ') + "T" + std::string(19, ' '));  // floor in column 10
    struct Case {
        double camera_x;
        int expect;
    };
    const Case cases[] = {{-700, 0}, {-699, 1}, {0, 1}, {1379, 1}, {1380, 0}, {1e12, 0}, {-1e12, 0}};
    for (const Case& c : cases) {
        core::camera_x = c.camera_x;
        EXPECT_EQ(query({{840, 5, 8, 0}}).hit, c.expect) << "camera_x " << c.camera_x;
    }
}

TEST_F(WorldQuery, FeetBelowAFloorTakeItWhenTheMotionCrossedIt) {
    load("T");  // floor (0, 10) -> (80, 10)
    // The foot is 4 below the line and touches it from underneath, so only the motion from (40, 0)
    // to the heroine at (40, 20), which crosses y 10, lets it take the floor.
    CollisionCircle below{40, 14, 8, 0};
    player::heroine.x = 40;
    player::heroine.y = 20;
    world::set_motion_start(40, 0);  // moved down through the floor
    EXPECT_EQ(query({below}).floor, line(0, 0, 0));
    // Each query ends by setting the motion start to the heroine's position.
    EXPECT_EQ(world::motion_start_x(), 40.0);
    EXPECT_EQ(world::motion_start_y(), 20.0);
    // Standing still below it: the motion is a point off the line.
    EXPECT_EQ(query({below}).floor, nullptr);
    // Standing still exactly on it: the point lies on the line.
    player::heroine.y = 10;
    // This empty query moves the motion start to (40, 10), so the next motion is a point that lies
    // on the line, which counts as crossing it.
    query({});
    EXPECT_EQ(query({below}).floor, line(0, 0, 0));
}

TEST_F(WorldQuery, EveryQueryMovesTheMotionStartToTheHeroine) {
    load("T");
    player::heroine.x = 123;
    player::heroine.y = 456;
    world::set_motion_start(1, 2);
    // Even a query that touches nothing moves the motion start.
    query({{5000, 5000, 1, 0}});  // an enemy far away, touching nothing
    EXPECT_EQ(world::motion_start_x(), 123.0);
    EXPECT_EQ(world::motion_start_y(), 456.0);
}

TEST_F(WorldQuery, OutputsAreWrittenOnlyWhenAsked) {
    load("[");  // top (0, 10)-(80, 10), wall (0, 10)-(0, 80), bottom (0, 80)-(80, 80)
    const MapLine sentinel{};
    const MapLine* floor = &sentinel;
    const MapLine* wall = &sentinel;
    const MapLine* ceiling = &sentinel;
    CollisionCircle foot{5, 5, 8, 0};   // on the top, near the wall
    CollisionCircle head{40, 85, 10, 0};  // under the bottom
    CollisionCircle body{-4, 40, 6, 0};   // against the wall

    // The body touches the wall, yet with floor_out null the wall output is left alone. The
    // ceiling is still written, and the result is 1.
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, &foot, 1, nullptr, &wall, &ceiling, head, body), 1);
    EXPECT_EQ(wall, &sentinel);  // not written without floor_out
    EXPECT_EQ(ceiling, line(0, 0, 2));

    // Only floor_out is given; the other roles are still found for the return value.
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, &foot, 1, &floor, nullptr, nullptr, head, body), 1);
    EXPECT_EQ(floor, line(0, 0, 0));

    floor = wall = ceiling = &sentinel;
    CollisionCircle none{0, 0, 0, 0};
    // With no feet and zero-radius circles nothing is found, and every output that was given is
    // set to nullptr.
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, nullptr, 0, &floor, &wall, &ceiling, none, none), 0);
    EXPECT_EQ(floor, nullptr);  // written as "nothing found"
    EXPECT_EQ(wall, nullptr);
    EXPECT_EQ(ceiling, nullptr);

    // Without any output the result still reports the roles found.
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, nullptr, 0, nullptr, nullptr, nullptr, none, body), 1);
}

TEST_F(WorldQuery, EmptyMapFindsNothing) {
    load("");
    EXPECT_EQ(query({{40, 5, 8, 0}}, {40, 5, 8, 0}, {40, 5, 8, 0}).hit, 0);
}


// ------------------------------------------------------------ against a plain walk

namespace reference {

// The query as the design words it, with no shortcut: every row of every
// column of the camera window, every surface, every circle.
struct Found {
    // Each role keeps the first surface found; a later surface never replaces it.
    const MapLine *floor = nullptr, *wall = nullptr, *ceiling = nullptr;
};

// A line is a wall when its |angle| is within HALF_TURN / 9 of HALF_TURN / 2, and every circle can
// find walls. Feet take a floor below HALF_TURN / 4 when they are on or above the line or the
// motion crosses it. The head takes a ceiling up to HALF_TURN / 4 when strictly below it. The body
// takes a floor up to HALF_TURN / 3 when on or above it.
void test_line(const MapLine& l, const std::vector<CollisionCircle>& feet, const CollisionCircle& head,
               const CollisionCircle& body, const MapLine& motion, Found& f) {
    const double a = std::fabs(l.angle);
    const bool wall = std::fabs(core::HALF_TURN / 2 - a) < core::HALF_TURN / 9;
    for (const CollisionCircle& c : feet) {
        if (!world::circle_touches_segment(c, l)) continue;
        if (wall && !f.wall) f.wall = &l;
        if (a < core::HALF_TURN / 4 && !f.floor && (world::side_value(l, c.x, c.y) >= 0 || world::segments_cross(l, motion)))
            f.floor = &l;
    }
    if (world::circle_touches_segment(head, l)) {
        if (wall && !f.wall) f.wall = &l;
        if (a <= core::HALF_TURN / 4 && !f.ceiling && world::side_value(l, head.x, head.y) < 0) f.ceiling = &l;
    }
    if (world::circle_touches_segment(body, l)) {
        if (wall && !f.wall) f.wall = &l;
        if (a <= core::HALF_TURN / 3 && !f.floor && world::side_value(l, body.x, body.y) >= 0) f.floor = &l;
    }
}

Found query(const std::vector<CollisionCircle>& feet, const CollisionCircle& head, const CollisionCircle& body,
            const MapLine& motion) {
    Found f;
    // With the camera at 0, first is 0 and the limit is 18.75, so columns 0 to 18 are searched.
    // Comparing an int with the fractional limit includes the column the limit falls in.
    const int first = int(std::max(0.0, (core::camera_x - 500) / 80));
    const double limit = std::min(double(world::map_columns), (core::camera_x + 1500) / 80);
    // Columns run in the outer loop and rows in the inner one; this visit order decides which
    // surface wins a role.
    for (int c = first; c < limit; ++c) {
        for (int r = 0; r <= world::map_last_row; ++r) {
            const world::StageCell& cell = world::stage_cells[r * world::MAP_ROW_STRIDE + c];
            if (cell.present == 0) continue;
            for (const MapLine& l : cell.lines) {
                // Lines of zero length, such as the all-zero unused slots, are skipped.
                if (l.x1 != l.x2 || l.y1 != l.y2) test_line(l, feet, head, body, motion, f);
            }
        }
    }
    return f;
}

}  // namespace reference

std::string map_file(const char* name) {
    // If the file cannot be opened, the stream reads nothing and an empty string comes back.
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/content/maps/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The query looks only at the cells within reach of the circles; on the
// shipped maps, a map of every byte and a full grid of block tops it must
// give exactly what the plain walk gives, for circles of every size near
// surfaces, odd radii (0, negative, NaN, huge) included.
TEST_F(WorldQuery, SameAnswersAsThePlainWalk) {
    std::string every_byte;
    // This gives bytes 1 to 254 with the line feed swapped for a space: 254 characters.
    for (int b = 1; b < 255; ++b) every_byte += b == '\n' ? ' ' : char(b);
    std::string every_rows;
    // Each of the six rows is every_byte from offset r * 40 to its end, followed by a row of 40
    // 'T' blocks.
    for (int r = 0; r < 6; ++r) every_rows += every_byte.substr(r * 40) + "\n" + std::string(40, 'T') + "\n";
    std::string full;
    // Every row is a full MAP_ROW_STRIDE wide, with 'T' on every third row and 'F' on the others.
    for (int r = 0; r < world::MAP_MAX_ROWS; ++r) full += std::string(world::MAP_ROW_STRIDE, r % 3 ? 'F' : 'T') + "\n";
    const std::vector<std::string> maps = {map_file("stage0-0.map"), map_file("stage3-0.map"),
                                           map_file("stage1-1.map"), every_rows, full};
    // The radii include 0, a negative value, a tiny value, a huge value and NaN.
    const double radii[] = {15, 40, 0, -20, 1e-200, 300, std::nan(""), 0.5};
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed keeps the probes the same on every run;
    // its top 24 bits are scaled into [0, 1).
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    int compared = 0, found = 0;
    for (const std::string& text : maps) {
        load(text);
        for (int i = 0; i < 4000; ++i) {
            // The camera ranges from -800 to map_pixel_width + 200, and x spans camera - 600 to
            // camera + 1600, so probes fall outside the search window on both sides.
            core::camera_x = next() * (world::map_pixel_width + 1000) - 800;
            const double x = core::camera_x - 600 + next() * 2200;
            const double y = next() * (world::map_pixel_height + 200) - 100;
            auto r = [&] { return radii[int(next() * 8) % 8]; };
            std::vector<CollisionCircle> feet = {{x - 20, y + 40, r(), 0}, {x + 20, y + 40, r(), 0}};
            const CollisionCircle head{x, y - 20, r(), 0}, body{x + next() * 10, y, r(), 0};
            // The motion ends at (x, y), which is also passed as the heroine's position, and
            // set_motion_start gives its start, so both walks test the same segment.
            const MapLine motion{x - 30 + next() * 60, y - 30 + next() * 60, x, y, 0, 0, 0};
            world::set_motion_start(motion.x1, motion.y1);
            const reference::Found want = reference::query(feet, head, body, motion);
            Result got{};
            got.hit = world::query_map_contact({x, y}, feet.data(), 2, &got.floor, &got.wall, &got.ceiling, head, body);
            ASSERT_EQ(got.floor, want.floor) << i;
            ASSERT_EQ(got.wall, want.wall) << i;
            ASSERT_EQ(got.ceiling, want.ceiling) << i;
            ASSERT_EQ(got.hit, (want.floor || want.wall || want.ceiling) ? 1 : 0) << i;
            ++compared;
            found += got.hit;
        }
    }
    // Five maps times 4000 probes each is 20000.
    EXPECT_EQ(compared, 20000);
    EXPECT_GT(found, 2000);  // the probes do meet surfaces
}

}  // namespace
