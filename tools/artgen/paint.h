// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing toolkit: outlined cel-shaded shapes, path builders, gradients and glows.
//
// Every figure in the game's pictures is a Shape (a union of path pieces)
// drawn with a CelStyle: a flat base tone, one shadow band along the edges
// facing away from the light (lower right), one highlight band along the edges
// facing it (upper left), and an outline in a dark tone of the base colour.
#pragma once

#include "canvas.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace artgen {

struct Point {
    double x = 0, y = 0;
};

// Adds one closed piece to the current path of cr (user coordinates).
using PathFn = std::function<void(cairo_t*)>;

// A union of pieces. Each piece is filled with the even-odd rule, so a piece
// may carry its own holes (a ring is one piece: outer and inner circle).
struct Shape {
    std::vector<PathFn> pieces;
    Shape& add(PathFn piece) {
        pieces.push_back(std::move(piece));
        return *this;
    }
};

struct CelStyle {
    Colour base, shadow, highlight, outline;
    double shadow_depth = 4.0;     // how far the shadow band reaches in, in pixels
    double highlight_depth = 3.0;  // how far the highlight band reaches in
    double outline_width = 2.0;    // drawn outside the shape; 0 for none
    cairo_pattern_t* base_pattern = nullptr;  // optional fill replacing base (not owned)
};

// The standard style for a base colour: shadow and highlight tones derived from it.
CelStyle cel(Colour base, double shadow_depth = 4.0, double highlight_depth = 3.0);

// A style pushed towards a haze colour by t (0..1): distant things fade into the sky.
CelStyle hazed(CelStyle style, Colour haze, double t);

// Draws a shape in the current transform of cv.cr, composited with alpha.
void draw_cel(Canvas& cv, const Shape& shape, const CelStyle& style, double alpha = 1.0);

// Draws a shape in one flat colour with no outline (silhouettes, haze layers).
void draw_flat(Canvas& cv, const Shape& shape, Colour colour);

// Path pieces.
PathFn circle(double cx, double cy, double r);
PathFn ellipse(double cx, double cy, double rx, double ry);
PathFn rounded_rect(double x, double y, double w, double h, double r);
PathFn polygon(std::vector<Point> points);
PathFn smooth_closed(std::vector<Point> points);  // closed Catmull-Rom curve through the points
PathFn ring(double cx, double cy, double r_outer, double r_inner);

// Adds the closed Catmull-Rom curve through points to cr's path (used by smooth_closed).
void smooth_closed_path(cairo_t* cr, const std::vector<Point>& points);

// Owned cairo patterns.
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;
using Stops = std::initializer_list<std::pair<double, Colour>>;

Pattern linear_gradient(double x0, double y0, double x1, double y1, Stops stops);
Pattern radial_gradient(double cx, double cy, double r, Stops stops);

// Fills the whole clip of cr with a vertical gradient from y0 to y1.
void paint_vertical(cairo_t* cr, double y0, double y1, Stops stops);

// A round glow: colour c at the centre fading smoothly to nothing at radius.
// With CAIRO_OPERATOR_ADD it lightens like additive blending.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour c,
          cairo_operator_t op = CAIRO_OPERATOR_OVER);

// An elliptical glow (scaled round glow).
void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c,
                  cairo_operator_t op = CAIRO_OPERATOR_OVER);

// A four-pointed sparkle with a small glow, for light motes and glints.
void sparkle(cairo_t* cr, double cx, double cy, double size, Colour c);

}  // namespace artgen
