// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Collision of circles against the map's surfaces, and the small geometry
// tests shared by everything that moves.
#pragma once

#include "core/angles.h"
#include "core/box.h"

#include "world/map.h"

#include <type_traits>

namespace world {

// A circle handed to the map-contact query.
struct CollisionCircle {
    double x, y;    // centre
    double radius;  // 0 never touches anything
    double spare;   // carried along, never read
};
static_assert(std::is_trivially_copyable_v<CollisionCircle>);


// The heroine's position as the world needs it: the end of her motion
// segment for the map query and the centre of enemy activation.
struct FocusPoint {
    double x, y;
};

// Walks the present cells of the columns near the camera and reports the
// first floor, wall and ceiling surface that the circles touch. The outputs
// receive a surface inside the grid or nullptr; floor_out and wall_out are
// written only when floor_out is given, ceiling_out only when given. Returns
// 1 when any role was found. Every query moves the remembered start of the
// heroine's motion segment to the focus point (her current position, given
// by the caller). Called by the heroine, the anchor head, the enemies and the
// bosses.
int query_map_contact(FocusPoint focus, const CollisionCircle* feet, int count, const MapLine** floor_out,
                      const MapLine** wall_out, const MapLine** ceiling_out, CollisionCircle head,
                      CollisionCircle body);

// 1 when the circle's centre projects strictly inside the segment and lies
// closer to it than the radius (with the single-precision steps of the game).
int circle_touches_segment(const CollisionCircle& circle, const MapLine& line);
// 1 when the two segments cross or touch, collinear cases included.
int segments_cross(const MapLine& a, const MapLine& b);
// The side value of P against the line: >= 0 on or above a left-to-right
// line, on or right of a top-to-bottom wall.
double side_value(const MapLine& line, double px, double py);
// 1 when side_value(line, px, py) >= 0, else 0.
int side_of_line(const MapLine& line, double px, double py);

// The start of the heroine's motion segment as the next query will use it,
// and a way to place it (tests and tools).
double motion_start_x();
double motion_start_y();
void set_motion_start(double x, double y);

}  // namespace world
