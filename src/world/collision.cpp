// The map-contact query and the geometry tests behind it.
#include "world/collision.h"

#include "core/camera.h"

#include <algorithm>
#include <cmath>

namespace world {

namespace {

constexpr double HALF_PI = PI / 2;     // 1.570796315
constexpr double QUARTER_PI = PI / 4;  // 0.7853981575
constexpr double THIRD_PI = PI / 3;
constexpr double NINTH_PI = PI / 9;    // 20 degrees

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
    bool wall_role = std::fabs(HALF_PI - a) < NINTH_PI;
    bool wants_wall = wall_role && found.wall == nullptr;

    bool feet_floor = a < QUARTER_PI && found.floor == nullptr;
    if (wants_wall || feet_floor) {
        for (int i = 0; i < count; ++i) {
            const CollisionCircle& f = feet[i];
            if (!circle_touches_segment(f, line)) continue;
            if (wall_role && found.wall == nullptr) found.wall = &line;
            if (a < QUARTER_PI && found.floor == nullptr &&
                (side_value(line, f.x, f.y) >= 0 || segments_cross(line, motion) == 1))
                found.floor = &line;
        }
    }
    wants_wall = wall_role && found.wall == nullptr;
    bool head_ceiling = a <= QUARTER_PI && found.ceiling == nullptr;
    if ((wants_wall || head_ceiling) && circle_touches_segment(head, line)) {
        if (wants_wall) found.wall = &line;
        if (head_ceiling && side_value(line, head.x, head.y) < 0) found.ceiling = &line;
    }
    wants_wall = wall_role && found.wall == nullptr;
    bool body_floor = a <= THIRD_PI && found.floor == nullptr;
    if ((wants_wall || body_floor) && circle_touches_segment(body, line)) {
        if (wants_wall) found.wall = &line;
        if (body_floor && side_value(line, body.x, body.y) >= 0) found.floor = &line;
    }
}

// Visits the columns first..limit-1 left to right, each top to bottom,
// skipping cells that are not present; stops once every role is found.
void walk_columns(int first, double limit, const CollisionCircle* feet, int count, const CollisionCircle& head,
                  const CollisionCircle& body, const MapLine& motion, Found& found) {
    for (int c = first; c < limit; ++c) {
        for (int r = 0; r <= map_last_row; ++r) {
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
    walk_columns(first, limit, feet, count, head, body, motion, found);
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

}  // namespace world
