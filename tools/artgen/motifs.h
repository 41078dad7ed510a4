// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The world's recurring figures: anchors, chains, clouds, sky islands, the
// Old Tower. Title, options and later backgrounds share them.
#pragma once

#include "canvas.h"
#include "paint.h"

#include <vector>

namespace artgen {

// Palette of the Old Tower morning, shared by the title and options screens.
namespace morning {
constexpr Colour SKY_TOP = hex(0x5fa8dc);
constexpr Colour SKY = hex(0xa8d8f0);
constexpr Colour SKY_LOW = hex(0xe6f5fb);
constexpr Colour HAZE = hex(0xd4ecf8);
constexpr Colour SUN = hex(0xfff4d6);
constexpr Colour SANDSTONE = hex(0xd9b98a);
constexpr Colour MOSS = hex(0x6fa35a);
constexpr Colour IRON = hex(0x5b6470);
constexpr Colour BRASS = hex(0xc9a24a);
constexpr Colour CLOUD = hex(0xf7fbff);
constexpr Colour CLOUD_SHADOW = hex(0xc6d9ee);
constexpr Colour NAVY = hex(0x1c2a48);
}  // namespace morning

// An anchor about 100 units tall and 96 wide: ring centre at (0, 8), crown at
// (0, 96). Scale, rotate and place it with the canvas transform before drawing.
Shape anchor_shape();

// Points along a hanging curve from a to b whose middle drops by `sag` pixels.
std::vector<Point> hanging_curve(Point a, Point b, double sag, int samples = 64);

// A chain of links `link` pixels long along a curve; face-on and edge-on links
// alternate, each outlined and shaded on its own.
void draw_chain(Canvas& cv, const std::vector<Point>& curve, double link, const CelStyle& style);

// Cloud style: white with a cool blue shadow band; `haze` pushes it into the sky.
CelStyle cloud_style(double shadow_depth, Colour haze, double haze_t);

// A puffy cloud resting on base_y, w wide and about h tall.
Shape cloud_shape(double cx, double base_y, double w, double h, Rng& rng);

struct IslandShape {
    double cx = 0, top = 0;  // centre of the grass top
    double w = 100;          // width of the top
    double depth = 80;       // from the top down to the rock's tip
    uint64_t seed = 1;
    double haze_t = 0;       // 0 near, towards 1 melting into the sky
    bool bushes = true;
};

// A floating island: mossy top, sandstone rock tapering to a point, roots.
void draw_island(Canvas& cv, const IslandShape& island, Colour haze);

struct TowerShape {
    double cx = 0, top = 0, bottom = 0;  // bottom may lie below the canvas
    double w = 120;                      // width at the top of the body
    uint64_t seed = 7;
    double haze_t = 0;
};

// The Old Tower: a sandstone tower with coursed stones, arched windows,
// a corbelled parapet and ivy.
void draw_tower(Canvas& cv, const TowerShape& tower, Colour haze);

// The translucent navy panel menus sit on: a soft shadow, a top-to-bottom
// navy fill and a pale rim, corners of the given radius.
void draw_panel(Canvas& cv, double x0, double y0, double x1, double y1, double radius);

// Soft diagonal light shafts spreading from a point (the morning sun).
void draw_light_shafts(Canvas& cv, Point from, double angle, double spread, int count, double length,
                       double alpha, uint64_t seed);

}  // namespace artgen
