// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The map-contact query and the geometry tests behind it.
#include "platform/state.h"
#include "world/collision.h"

#include "core/camera.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

using core::EIGHTH_TURN;
using core::QUARTER_TURN;
constexpr double SIXTH_TURN = core::HALF_TURN / 3;
constexpr double EIGHTEENTH_TURN = core::HALF_TURN / 9;  // 20 degrees

// Columns searched around the camera's left edge.
constexpr double WINDOW_LEFT = 500.0;
constexpr double WINDOW_RIGHT = 1500.0;

// The heroine's position at the end of the previous query.
double motion_x = 0.0;
double motion_y = 0.0;

// What a query has found so far; the first of each role wins.
struct Found {
    const MapLine* floor = nullptr;
    const MapLine* wall = nullptr;
    const MapLine* ceiling = nullptr;
};

// Tests one surface against all circles, in the order feet, head, body.
void test_line(const MapLine& line, const CollisionCircle* feet, int count, const CollisionCircle& head,
               const CollisionCircle& body, const MapLine& motion, Found& found) {
    if (line.x1 == line.x2 && line.y1 == line.y2) return;  // no surface
    double a = std::fabs(line.angle);
    bool wall_role = std::fabs(QUARTER_TURN - a) < EIGHTEENTH_TURN;
    bool wants_wall = wall_role && found.wall == nullptr;

    bool feet_floor = a < EIGHTH_TURN && found.floor == nullptr;
    if (wants_wall || feet_floor) {
        for (int i = 0; i < count; ++i) {
            const CollisionCircle& f = feet[i];
            if (!circle_touches_segment(f, line)) continue;
            if (wall_role && found.wall == nullptr) found.wall = &line;
            if (a < EIGHTH_TURN && found.floor == nullptr &&
                (side_value(line, f.x, f.y) >= 0 || segments_cross(line, motion) == 1))
                found.floor = &line;
        }
    }
    wants_wall = wall_role && found.wall == nullptr;
    bool head_ceiling = a <= EIGHTH_TURN && found.ceiling == nullptr;
    if ((wants_wall || head_ceiling) && circle_touches_segment(head, line)) {
        if (wants_wall) found.wall = &line;
        if (head_ceiling && side_value(line, head.x, head.y) < 0) found.ceiling = &line;
    }
    wants_wall = wall_role && found.wall == nullptr;
    bool body_floor = a <= SIXTH_TURN && found.floor == nullptr;
    if ((wants_wall || body_floor) && circle_touches_segment(body, line)) {
        if (wants_wall) found.wall = &line;
        if (body_floor && side_value(line, body.x, body.y) >= 0) found.floor = &line;
    }
}

// The part of the grid a query has to look at: the cells whose surfaces
// could lie within reach of a circle. Columns and rows outside it hold no
// surface that any circle touches, so skipping them changes no result.
struct CellRange {
    int first_column, last_column;
    int first_row, last_row;
};

// Widens `box` by the reach of one circle. A circle touches
// a surface only within its radius of it (plus a pixel and a relative slack
// for the single-precision steps of the touch test); a radius of 0 or NaN
// touches nothing. A circle with a non-finite value makes the whole window
// searchable, as before.
void widen_by_circle(const CollisionCircle& c, core::Box& box, bool& everywhere) {
    if (!(c.radius * c.radius > 0)) return;
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.radius)) {
        everywhere = true;
        return;
    }
    const double r = std::fabs(c.radius);
    const double reach = r + 1.0 + 1e-6 * (std::fabs(c.x) + std::fabs(c.y) + r);
    box.x1 = std::min(box.x1, c.x - reach);
    box.y1 = std::min(box.y1, c.y - reach);
    box.x2 = std::max(box.x2, c.x + reach);
    box.y2 = std::max(box.y2, c.y + reach);
}

// The cell index range whose squares, grown by SURFACE_REACH, meet [lo, hi];
// one cell of margin each side, clamped to [0, cells].
void cells_meeting(double lo, double hi, int cells, int& first, int& last) {
    const double a = std::floor((lo - SURFACE_REACH) / CELL_SIZE) - 1;
    const double b = std::floor((hi + SURFACE_REACH) / CELL_SIZE) + 1;
    first = int(std::clamp(a, 0.0, double(cells)));
    last = int(std::clamp(b, -1.0, double(cells)));
}

CellRange reach_of(const CollisionCircle* feet, int count, const CollisionCircle& head,
                   const CollisionCircle& body) {
    core::Box box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    bool everywhere = false;
    for (int i = 0; i < count; ++i) widen_by_circle(feet[i], box, everywhere);
    widen_by_circle(head, box, everywhere);
    widen_by_circle(body, box, everywhere);
    CellRange range{0, MAP_ROW_STRIDE, 0, MAP_MAX_ROWS};
    if (everywhere) return range;
    if (box.x1 > box.x2) return CellRange{0, -1, 0, -1};  // no circle can touch anything
    cells_meeting(box.x1, box.x2, MAP_ROW_STRIDE, range.first_column, range.last_column);
    cells_meeting(box.y1, box.y2, MAP_MAX_ROWS, range.first_row, range.last_row);
    return range;
}

// Visits the columns first..limit-1 left to right, each top to bottom,
// skipping cells that are not present; stops once every role is found.
// Only the cells within reach of the circles are looked at: the visit order
// of the rest is kept, so the first surface of each role is the same.
void walk_columns(int first, double limit, const CellRange& reach, const CollisionCircle* feet, int count,
                  const CollisionCircle& head, const CollisionCircle& body, const MapLine& motion,
                  Found& found) {
    const int last_row = std::min(map_last_row, reach.last_row);
    for (int c = std::max(first, reach.first_column); c < limit && c <= reach.last_column; ++c) {
        for (int r = reach.first_row; r <= last_row; ++r) {
            const StageCell& cell = stage_cells[r * MAP_ROW_STRIDE + c];
            if (cell.present == 0) continue;
            for (const MapLine& line : cell.lines) test_line(line, feet, count, head, body, motion, found);
            if (found.floor && found.wall && found.ceiling) return;
        }
    }
}

}  // namespace

int query_map_contact(FocusPoint focus, const CollisionCircle* feet, int count, const MapLine** floor_out,
                      const MapLine** wall_out, const MapLine** ceiling_out, CollisionCircle head,
                      CollisionCircle body) {
    double hx = focus.x;
    double hy = focus.y;
    MapLine motion{motion_x, motion_y, hx, hy, 0.0, 0.0, 0.0};
    if (feet == nullptr) count = 0;

    // Column window from the camera alone; every row is visited.
    double first_real = std::max(0.0, (core::camera_x - WINDOW_LEFT) / CELL_SIZE);
    double limit = std::min(double(map_columns), (core::camera_x + WINDOW_RIGHT) / CELL_SIZE);
    int first = first_real < map_columns ? int(first_real) : map_columns;

    Found found;
    walk_columns(first, limit, reach_of(feet, count, head, body), feet, count, head, body, motion, found);
    motion_x = hx;
    motion_y = hy;
    if (floor_out != nullptr) {
        *floor_out = found.floor;
        if (wall_out != nullptr) *wall_out = found.wall;
    }
    if (ceiling_out != nullptr) *ceiling_out = found.ceiling;
    return (found.floor || found.wall || found.ceiling) ? 1 : 0;
}

int circle_touches_segment(const CollisionCircle& circle, const MapLine& line) {
    double dx = circle.x - line.x1;
    double dy = circle.y - line.y1;
    double sx = line.x2 - line.x1;
    double sy = line.y2 - line.y1;
    float dot = float(sx * dx + sy * dy);
    float len2 = float(sx * sx + sy * sy);
    if (!(0 < dot && dot < len2)) return 0;
    double len = std::sqrt(sx * sx + sy * sy);
    double ux = sx / len;
    double uy = sy / len;
    float proj = float(ux * dx + uy * dy);
    double foot_x = line.x1 + ux * proj;
    double foot_y = line.y1 + uy * proj;
    float d2 = float((circle.x - foot_x) * (circle.x - foot_x) + (circle.y - foot_y) * (circle.y - foot_y));
    return d2 < circle.radius * circle.radius ? 1 : 0;
}

int segments_cross(const MapLine& a, const MapLine& b) {
    double d1 = (b.y2 - a.y1) * (a.x2 - a.x1) - (a.y2 - a.y1) * (b.x2 - a.x1);
    double d2 = (b.y1 - a.y1) * (a.x2 - a.x1) - (a.y2 - a.y1) * (b.x1 - a.x1);
    double d3 = (a.y1 - b.y1) * (b.x2 - b.x1) - (b.y2 - b.y1) * (a.x1 - b.x1);
    double d4 = (a.y2 - b.y1) * (b.x2 - b.x1) - (b.y2 - b.y1) * (a.x2 - b.x1);
    return (d1 * d2 <= 0 && d3 * d4 <= 0) ? 1 : 0;
}

double side_value(const MapLine& line, double px, double py) {
    return (px - line.x1) * (line.y2 - line.y1) - (py - line.y1) * (line.x2 - line.x1);
}

int side_of_line(const MapLine& line, double px, double py) { return side_value(line, px, py) >= 0 ? 1 : 0; }

double motion_start_x() { return motion_x; }
double motion_start_y() { return motion_y; }

void set_motion_start(double x, double y) {
    motion_x = x;
    motion_y = y;
}

// The motion query's last position, for the game-state register.
int collision_state(platform::StateBlock* out) {
    out[0] = {"world.motion_x", &motion_x, sizeof motion_x};
    out[1] = {"world.motion_y", &motion_y, sizeof motion_y};
    return 2;
}

}  // namespace world
