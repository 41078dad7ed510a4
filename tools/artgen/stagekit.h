// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the stage pictures (tiles, rails, drones, switches and the
// stage backgrounds): the stage palettes, a padded canvas for pictures that
// must join seamlessly with copies of themselves, and cut-set cells.
#pragma once

#include "canvas.h"
#include "paint.h"

#include <functional>

namespace artgen {

// Palettes of the later stages (the Old Tower's is `morning` in motifs.h).
namespace harbour {
constexpr Colour PEACH = hex(0xf6b48c);
constexpr Colour ROSE = hex(0xc0607a);
constexpr Colour WOOD = hex(0x8a5a3c);
constexpr Colour WOOD_LIGHT = hex(0xa87450);
constexpr Colour BRASS = hex(0xc9a24a);
constexpr Colour ROPE = hex(0xc8a878);
constexpr Colour LAMP = hex(0xffd890);
}  // namespace harbour

namespace canyon {
constexpr Colour INDIGO = hex(0x1f2450);
constexpr Colour TEAL = hex(0x2f7f8a);
constexpr Colour IRON = hex(0x5b6470);
constexpr Colour IRON_DARK = hex(0x3c4350);
constexpr Colour RAIL_GLOW = hex(0x9fe8ff);
}  // namespace canyon

namespace ember {
constexpr Colour CHARCOAL = hex(0x2a2222);
constexpr Colour BASALT = hex(0x4a3c3c);
constexpr Colour CRIMSON = hex(0x9c2a2a);
constexpr Colour EMBER = hex(0xff9a3c);
constexpr Colour HOT = hex(0xffd27a);
}  // namespace ember

namespace storm {
constexpr Colour VIOLET = hex(0x3b2b5c);
constexpr Colour SLATE = hex(0x4a4f63);
constexpr Colour LIGHTNING = hex(0xe8f4ff);
// Storm cloud: dark violet with a cold highlight, pushed into the storm's haze by haze_t.
CelStyle cloud_style(double haze_t);
}  // namespace storm

// The warm light every hook point shares, so hooks read the same in every stage.
constexpr Colour HOOK_GLOW = hex(0xffe6a0);

// A canvas with a margin all round. Pictures that must join copies of
// themselves are drawn here with copies shifted by the picture size (see
// for_each_wrap), so shading, outlines and blurs near the picture's edges see
// their neighbours; cut_into then copies the middle out.
struct Padded {
    Canvas cv;
    int w, h, margin;

    // cv.cr is translated so that (0, 0) is the picture's top-left corner.
    Padded(int width, int height, int margin_px);
    // Copies the picture rectangle into out (which must be w × h), replacing it.
    void cut_into(Canvas& out) const;
};

// Calls draw(dx, dy) for the shifts by which copies of a w × h picture sit
// next to it: dx in {−w, 0, w} when wrap_x (else 0), the same for dy.
void for_each_wrap(double w, double h, bool wrap_x, bool wrap_y,
                   const std::function<void(double dx, double dy)>& draw);

// paint_soft on a padded canvas, drawing once per wrap shift: draw(cr) runs
// with cr translated to the picture origin plus the shift.
void soft_wrapped(Padded& pad, bool wrap_x, bool wrap_y, double radius, double alpha,
                  const std::function<void(cairo_t*)>& draw, cairo_operator_t op = CAIRO_OPERATOR_OVER);

// As soft_wrapped, for content that lies between y0 and y1 of the picture
// (well inside it): only that band is blurred, which is much cheaper.
void soft_band(Padded& pad, double y0, double y1, double radius, double alpha,
               const std::function<void(cairo_t*)>& draw, cairo_operator_t op = CAIRO_OPERATOR_OVER);

// Draws a tile that joins copies of itself: draw_cell draws the tile's own
// content at the origin (and may reach past its edges); it is run once per
// wrap shift on a padded canvas and the middle is cut into cv.
void draw_seamless(Canvas& cv, bool wrap_x, bool wrap_y, const std::function<void(Canvas&)>& draw_cell);

// Cut sets: draws cell i of `cells` (each cv.w / cells wide) on its own canvas
// and places it in its slot of cv.
void draw_cut_set(Canvas& cv, int cells, const std::function<void(Canvas&, int)>& draw_cell);

// A path along the points given, open, for strokes.
void open_path(cairo_t* cr, const std::vector<Point>& points);

// Background helpers (backgrounds.cpp, backgrounds_fire.cpp). Backgrounds are
// drawn on a Padded canvas with this margin; every helper draws the picture's
// copies around it too, so the result repeats both ways.
namespace bgkit {

constexpr double PI = 3.14159265358979323846;
constexpr int MARGIN = 112;

// Runs draw once for each copy of the picture around it (both axes).
void wraps(Padded& pad, const std::function<void(Canvas&)>& draw);

// Glows and small lights drawn straight onto the picture, copies included,
// gathered in a group so they composite with `op` as one layer.
void lights(Padded& pad, const std::function<void(cairo_t*)>& draw, cairo_operator_t op = CAIRO_OPERATOR_OVER);

// Fills the whole padded canvas with a vertical gradient that repeats every
// picture height; the first and last stops must match.
void repeating_sky(Padded& pad, Stops stops);

// A wash of one colour over everything, to pull the contrast down.
void haze_over(Padded& pad, Colour c);

// A sum of sines whose periods divide `period` (harmonics k_from..k_to).
double ridge(double x, double period, uint64_t seed, int k_from, int k_to, double amp);

// A silhouette from a top edge function down to y = bottom, across the
// picture and the margins on both sides.
PathFn skyline(double w, const std::function<double(double)>& top, double bottom);

void fill_path(cairo_t* cr, const PathFn& path, Colour c);

// Soft stars: small additive glows between y0 and y1.
void starfield(Padded& pad, double y0, double y1, int count, uint64_t seed);

}  // namespace bgkit

// The Ember Spire and Storm Throne backgrounds (backgrounds_fire.cpp).
void draw_spire_background(Canvas& out, int variant);
void draw_storm_background(Canvas& out, int variant);

}  // namespace artgen
