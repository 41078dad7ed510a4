// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tile pictures.
#include "tilekit.h"

#include <cmath>

namespace artgen::tilekit {

// A sum of sines whose periods divide `period`: a wavy edge that repeats exactly.
double periodic_wave(double x, double period, double amp, uint64_t seed, int terms) {
    Rng rng(seed);
    double v = 0;
    for (int k = 1; k <= terms; ++k) {
        const double a = amp * rng.range(0.5, 1.0) / k;
        const double phase = rng.range(0, 2 * PI);
        v += a * std::sin(2 * PI * k * x / period + phase);
    }
    return v;
}

// A closed band between a top and a bottom edge (functions of x), long enough
// to run through the cell and its neighbours.
PathFn band(const std::function<double(double)>& top, const std::function<double(double)>& bottom) {
    std::vector<Point> pts;
    for (double x = BAND_FROM; x <= BAND_TO; x += 2) pts.push_back({x, top(x)});
    for (double x = BAND_TO; x >= BAND_FROM; x -= 2) pts.push_back({x, bottom(x)});
    return polygon(pts);
}

PathFn flat_band(double y0, double y1) {
    return rounded_rect(BAND_FROM, y0, BAND_TO - BAND_FROM, y1 - y0, 0.01);
}

void fill_rect(Canvas& cv, double x, double y, double w, double h, Colour c) {
    set_colour(cv.cr, c);
    cairo_rectangle(cv.cr, x, y, w, h);
    cairo_fill(cv.cr);
}

void draw_course(Canvas& cv, const Course& c, uint64_t seed, const BlockFn& block) {
    for (int i = 0; i < c.count; ++i) {
        const double x0 = c.joints[i];
        const double x1 = i + 1 < c.count ? c.joints[i + 1] : c.joints[0] + CELL;
        Rng rng(seed * 131 + static_cast<uint64_t>(i) * 17 + static_cast<uint64_t>(c.y0));
        block(cv, x0, c.y0, x1, c.y1, rng);
    }
}

// Runs draw once per horizontal (and, with wrap_y, vertical) copy of the cell.
void wrapped(Padded& pad, bool wrap_y, const std::function<void(Canvas&)>& draw) {
    for_each_wrap(CELL, CELL, true, wrap_y, [&](double dx, double dy) {
        cairo_save(pad.cv.cr);
        cairo_translate(pad.cv.cr, dx, dy);
        draw(pad.cv);
        cairo_restore(pad.cv.cr);
    });
}

// Clips to a rounded block, runs draw, and lifts the clip.
void inside(Canvas& cv, const PathFn& shape, const std::function<void(cairo_t*)>& draw) {
    cairo_save(cv.cr);
    cairo_new_path(cv.cr);
    shape(cv.cr);
    cairo_clip(cv.cr);
    draw(cv.cr);
    cairo_restore(cv.cr);
}

void dot(cairo_t* cr, double x, double y, double r, Colour c) {
    set_colour(cr, c);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    cairo_fill(cr);
}

// A round bolt head, outlined and shaded.
void bolt(Canvas& cv, double x, double y, double r, Colour c) {
    Shape s;
    s.add(circle(x, y, r));
    CelStyle st = cel(c, r * 0.7, r * 0.45);
    st.outline_width = 1.2;
    draw_cel(cv, s, st);
}

CelStyle basalt_style(Colour base) {
    CelStyle st = cel(base, 6, 3);
    st.highlight = mix(base, hex(0x9a6048), 0.8);
    st.shadow = mix(base, hex(0x120c10), 0.6);
    st.outline = hex(0x120a0a);
    return st;
}

}  // namespace artgen::tilekit
