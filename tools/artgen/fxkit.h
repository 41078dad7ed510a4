// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the effect pictures: per-pixel light fields mapped through a
// heat ramp, value noise, and strokes of light. Effects are drawn as light on
// a transparent ground: the game adds them to the screen (colour × alpha), so
// a pixel's contribution is its colour weighted by its alpha.
#pragma once

#include "canvas.h"
#include "lettering.h"
#include "paint.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace artgen {

constexpr double FX_PI = 3.14159265358979323846;

// Maps a light intensity (0 = nothing, 1 = white hot) to a colour with alpha:
// the stops run from a faint tint through the effect's colours to white.
struct HeatStop {
    double at;
    Colour c;
};
using HeatRamp = std::vector<HeatStop>;
Colour heat(const HeatRamp& ramp, double intensity);

// Fills a layer from fn(x, y) at every pixel centre (canvas pixels, colours
// not premultiplied) and paints it onto cv with op. ADD lets several fields
// build up like light; OVER lays one on top.
void shade(Canvas& cv, const std::function<Colour(double x, double y)>& fn,
           cairo_operator_t op = CAIRO_OPERATOR_ADD);

// Smooth value noise in 0..1 (period-free, seeded) and its fractal sum.
double value_noise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves = 4);

// Smooth step between e0 and e1, and a Gaussian bump of width sigma.
double smooth(double e0, double e1, double x);
double bell(double x, double sigma);

// One width and colour of a stroke of light, drawn blurred by `blur`.
struct LightPass {
    double width;
    Colour colour;
    double blur;
};

// Strokes the path built by `path` once per pass, each pass blurred on its own
// layer and added: a wide soft halo first, a crisp white core last.
void stroke_light(Canvas& cv, const std::function<void(cairo_t*)>& path, std::initializer_list<LightPass> passes);

// A jagged line from a to b by midpoint displacement: `rough` is the largest
// sideways kick as a share of the length; depth halvings give 2^depth pieces.
std::vector<Point> jagged(Point a, Point b, double rough, int depth, Rng& rng);

// Coverage masks (A8, covering the whole canvas) and painting through them.
// A shape's mask is the union of its pieces, drawn in the matrix m.
std::unique_ptr<Layer> shape_mask(const Canvas& cv, const Shape& shape, const cairo_matrix_t& m);
// Paints the current source of cv.cr (set by the caller) through the mask.
void paint_masked(Canvas& cv, cairo_surface_t* mask, cairo_operator_t op = CAIRO_OPERATOR_OVER);
// Paints colour on the band of the mask whose neighbour at (x - dx, y - dy)
// lies outside it: with (dx, dy) towards the light, the lit edges; away from
// it, the shadowed ones.
void paint_edge_band(Canvas& cv, cairo_surface_t* mask, double dx, double dy, Colour colour,
                     cairo_operator_t op = CAIRO_OPERATOR_OVER);

// Inks of the big display lettering (captions, title cards): a soft glow, a
// drop shadow, a thick edge with a bright rim, and a cel-shaded gradient face.
struct TitleInk {
    Colour glow;                       // alpha 0 for none
    Colour shadow;                     // drop shadow, alpha 0 for none
    Colour edge;                       // the thick outer edge
    Colour rim_top, rim_mid, rim_bottom;  // the thin rim just inside the edge
    Colour face_top, face_upper, face_lower, face_bottom;
    Colour cel_shadow, cel_highlight, cel_outline;
};

// The gold of captions and cards, and the cold steel of the defeat caption.
TitleInk gold_ink(Colour glow);
TitleInk steel_ink(Colour glow);

// Draws `text` centred on cx with its baseline at `baseline`, shrunk to
// max_width if wider; weight_em thickens the letters (share of the size).
// Returns the size used.
double draw_title_lettering(Canvas& cv, Face face, double size, double cx, double baseline, const char* text,
                            const TitleInk& ink, double max_width, double tracking_em = 0.02,
                            double weight_em = 0.045);

}  // namespace artgen
