// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Padded canvases, wrap copies and cut sets for the stage pictures.
#include "stagekit.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Padded::Padded(int width, int height, int margin_px)
    : cv(width + 2 * margin_px, height + 2 * margin_px), w(width), h(height), margin(margin_px) {
    cairo_translate(cv.cr, margin, margin);
}

void Padded::cut_into(Canvas& out) const {
    cairo_surface_flush(cv.surface);
    cairo_save(out.cr);
    cairo_identity_matrix(out.cr);
    cairo_set_operator(out.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(out.cr, cv.surface, -margin, -margin);
    cairo_rectangle(out.cr, 0, 0, w, h);
    cairo_fill(out.cr);
    cairo_restore(out.cr);
}

void for_each_wrap(double w, double h, bool wrap_x, bool wrap_y,
                   const std::function<void(double, double)>& draw) {
    const int nx = wrap_x ? 1 : 0, ny = wrap_y ? 1 : 0;
    for (int j = -ny; j <= ny; ++j)
        for (int i = -nx; i <= nx; ++i) draw(i * w, j * h);
}

void soft_wrapped(Padded& pad, bool wrap_x, bool wrap_y, double radius, double alpha,
                  const std::function<void(cairo_t*)>& draw, cairo_operator_t op) {
    paint_soft(pad.cv, radius, alpha, [&](cairo_t* cr) {
        for_each_wrap(pad.w, pad.h, wrap_x, wrap_y, [&](double dx, double dy) {
            cairo_save(cr);
            cairo_translate(cr, pad.margin + dx, pad.margin + dy);
            draw(cr);
            cairo_restore(cr);
        });
    }, op);
}

void soft_band(Padded& pad, double y0, double y1, double radius, double alpha,
               const std::function<void(cairo_t*)>& draw, cairo_operator_t op) {
    const double reach = radius * 3 + 2;
    const int top = std::max(0, static_cast<int>(std::floor(pad.margin + y0 - reach)));
    const int bottom = std::min(pad.cv.h, static_cast<int>(std::ceil(pad.margin + y1 + reach)));
    Layer layer(0, top, pad.cv.w, bottom - top);
    for_each_wrap(pad.w, pad.h, true, false, [&](double dx, double) {
        cairo_save(layer.cr);
        cairo_translate(layer.cr, pad.margin + dx, pad.margin);
        draw(layer.cr);
        cairo_restore(layer.cr);
    });
    blur_surface(layer.surface, radius);
    layer.composite_onto(pad.cv.cr, alpha, op);
}

void draw_seamless(Canvas& cv, bool wrap_x, bool wrap_y, const std::function<void(Canvas&)>& draw_cell) {
    Padded pad(cv.w, cv.h, cv.w > cv.h ? cv.w : cv.h);
    for_each_wrap(cv.w, cv.h, wrap_x, wrap_y, [&](double dx, double dy) {
        cairo_save(pad.cv.cr);
        cairo_translate(pad.cv.cr, dx, dy);
        draw_cell(pad.cv);
        cairo_restore(pad.cv.cr);
    });
    pad.cut_into(cv);
}

void draw_cut_set(Canvas& cv, int cells, const std::function<void(Canvas&, int)>& draw_cell) {
    const int cw = cv.w / cells;
    for (int i = 0; i < cells; ++i) {
        Canvas cell(cw, cv.h);
        draw_cell(cell, i);
        cairo_surface_flush(cell.surface);
        cairo_save(cv.cr);
        cairo_identity_matrix(cv.cr);
        cairo_set_source_surface(cv.cr, cell.surface, i * cw, 0);
        cairo_rectangle(cv.cr, i * cw, 0, cw, cv.h);
        cairo_fill(cv.cr);
        cairo_restore(cv.cr);
    }
}

void open_path(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
}

// ---------------------------------------------------------------------------
// Background helpers.

namespace bgkit {

// Runs draw once for each copy of the picture around it (both axes).
void wraps(Padded& pad, const std::function<void(Canvas&)>& draw) {
    for_each_wrap(pad.w, pad.h, true, true, [&](double dx, double dy) {
        cairo_save(pad.cv.cr);
        cairo_translate(pad.cv.cr, dx, dy);
        draw(pad.cv);
        cairo_restore(pad.cv.cr);
    });
}

// Glows and small lights drawn straight onto the picture, copies included,
// gathered in a group so they composite with `op` as one layer.
void lights(Padded& pad, const std::function<void(cairo_t*)>& draw, cairo_operator_t op) {
    cairo_t* cr = pad.cv.cr;
    cairo_push_group(cr);
    for_each_wrap(pad.w, pad.h, true, true, [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        draw(cr);
        cairo_restore(cr);
    });
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Fills the whole padded canvas with a vertical gradient that repeats every
// picture height; the first and last stops must match.
void repeating_sky(Padded& pad, Stops stops) {
    Pattern p = linear_gradient(0, 0, 0, pad.h, stops);
    cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_REPEAT);
    cairo_set_source(pad.cv.cr, p.get());
    cairo_paint(pad.cv.cr);
}

// A wash of one colour over everything, to pull the contrast down.
void haze_over(Padded& pad, Colour c) {
    set_colour(pad.cv.cr, c);
    cairo_paint(pad.cv.cr);
}

// A sum of sines whose periods divide `period` (harmonics k_from..k_to).
double ridge(double x, double period, uint64_t seed, int k_from, int k_to, double amp) {
    Rng rng(seed);
    double v = 0;
    for (int k = k_from; k <= k_to; ++k) {
        const double a = amp * rng.range(0.4, 1.0) / k;
        const double phase = rng.range(0, 2 * PI);
        v += a * std::sin(2 * PI * k * x / period + phase);
    }
    return v;
}

// A silhouette from a top edge function down to y = bottom, across the
// picture and the margins on both sides.
PathFn skyline(double w, const std::function<double(double)>& top, double bottom) {
    std::vector<Point> pts;
    for (double x = -MARGIN - 8; x <= w + MARGIN + 8; x += 3) pts.push_back({x, top(x)});
    pts.push_back({w + MARGIN + 8, bottom});
    pts.push_back({-MARGIN - 8, bottom});
    return polygon(pts);
}

void fill_path(cairo_t* cr, const PathFn& path, Colour c) {
    cairo_new_path(cr);
    path(cr);
    set_colour(cr, c);
    cairo_fill(cr);
}

// Soft stars: a small dot and, for the brighter ones, a faint glow.
void starfield(Padded& pad, double y0, double y1, int count, uint64_t seed) {
    lights(pad, [&](cairo_t* cr) {
        Rng rng(seed);
        for (int i = 0; i < count; ++i) {
            const double x = rng.range(0, pad.w), y = rng.range(y0, y1);
            const double b = rng.range(0.25, 0.8);
            glow(cr, x, y, rng.range(1.6, 3.2), hex(0xdce8ff, b));
        }
    }, CAIRO_OPERATOR_ADD);
}

}  // namespace bgkit

namespace storm {

CelStyle cloud_style(double haze_t) {
    CelStyle st;
    st.base = hex(0x4e4e6c);
    st.highlight = hex(0x8e8cb8);
    st.shadow = hex(0x2e2848);
    st.outline = hex(0x241e3c);
    st.outline_width = 1.5;
    st.shadow_depth = 12;
    st.highlight_depth = 4;
    return hazed(st, hex(0x4a406e), haze_t);
}

}  // namespace storm

}  // namespace artgen
