// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the bust portraits.
#include "portrait_kit.h"

#include <cmath>

namespace artgen {

namespace face {

namespace {
using hesk::soft_polygon;
constexpr double PI = 3.14159265358979323846;
}  // namespace

// Starts from cel() with the given shadow and highlight, then sets the outline width to 2.5.
// Callers such as the portrait's teeth and sweat drop then override the outline colour or width on
// the copy they get back.
CelStyle part(Colour base, double shadow, double highlight) {
    CelStyle st = cel(base, shadow, highlight);
    st.outline_width = 2.5;
    return st;
}

// Moves to the first point, draws straight segments to the rest, then strokes with round caps and
// joins. An empty list leaves no path, so nothing is stroked.
void line(cairo_t* cr, Colour c, double w, std::initializer_list<Point> pts) {
    set_colour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool first = true;
    for (const Point& p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_stroke(cr);
}

void curve(cairo_t* cr, Colour c, double w, Point a, Point m, Point b) {
    set_colour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // k is the quadratic control point that makes the curve pass through m halfway. A quadratic's
    // midpoint is (a + 2k + b) / 4, so k = 2m - (a + b) / 2. For a (60, 76), m (68, 73) and b (77,
    // 75), k is (67.5, 70.5).
    const Point k{2 * m.x - (a.x + b.x) / 2, 2 * m.y - (a.y + b.y) / 2};
    cairo_move_to(cr, a.x, a.y);
    // Cairo draws only cubics. Moving each end two thirds of the way towards k gives the cubic
    // that equals this quadratic.
    cairo_curve_to(cr, a.x + (k.x - a.x) * 2 / 3, a.y + (k.y - a.y) * 2 / 3, b.x + (k.x - b.x) * 2 / 3,
                   b.y + (k.y - b.y) * 2 / 3, b.x, b.y);
    cairo_stroke(cr);
}

// The iris darkens towards its top.
void open_eye(Canvas& cv, Point c, double w, double h, bool near, Colour iris_colour) {
    cairo_t* cr = cv.cr;
    Shape white;
    white.add(soft_polygon({{c.x - w * 0.5, c.y - h * 0.1},
                            {c.x - w * 0.2, c.y - h * 0.5},
                            {c.x + w * 0.45, c.y - h * 0.45},
                            {c.x + w * 0.5, c.y + h * 0.2},
                            {c.x + w * 0.1, c.y + h * 0.5},
                            {c.x - w * 0.4, c.y + h * 0.35}}));
    CelStyle ws = part(hex(0xffffff), 2, 0);
    ws.shadow = hex(0xd8e0f0);
    ws.outline_width = 0;
    draw_cel(cv, white, ws);
    // Clips to the white's outline, replayed from its first path piece, so the iris, pupil and
    // glints stay inside the eye. The restore after the glints lifts the clip.
    cairo_save(cr);
    white.pieces[0](cr);
    cairo_clip(cr);
    const Point ic{c.x - w * 0.06, c.y + h * 0.05};
    Pattern iris = linear_gradient(0, ic.y - h * 0.45, 0, ic.y + h * 0.45,
                                   {{0.0, hex(0x18204a)}, {0.5, iris_colour}, {1.0, hex(0x6a9ae0)}});
    // The unit circle is built under a scale, which gives an ellipse 0.36w by 0.46h. The matrix is
    // restored before the source is set, so the gradient keeps unscaled coordinates. For w 22 and
    // h 26, the iris is 7.92 by 11.96.
    cairo_save(cr);
    cairo_translate(cr, ic.x, ic.y);
    cairo_scale(cr, w * 0.36, h * 0.46);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    cairo_set_source(cr, iris.get());
    cairo_fill(cr);
    cairo_save(cr);
    // The pupil is a smaller ellipse, 0.16w by 0.22h, set slightly below the iris centre.
    cairo_translate(cr, ic.x, ic.y + h * 0.04);
    cairo_scale(cr, w * 0.16, h * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    set_colour(cr, hex(0x0c1024));
    cairo_fill(cr);
    // Two glints are added: a large one up and left of the iris centre, and a smaller, fainter one
    // down and right.
    cairo_arc(cr, ic.x - w * 0.12, ic.y - h * 0.16, w * 0.11, 0, 2 * PI);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
    cairo_arc(cr, ic.x + w * 0.12, ic.y + h * 0.2, w * 0.06, 0, 2 * PI);
    set_colour(cr, hex(0xffffff, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lash: thick, flicking out at the outer corner; thin lower lash.
    const double flick = near ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - w * 0.58, c.y - h * 0.02);
    // The upper lash is one filled band: a high arc to the outer corner, the flick tip, then a
    // lower arc back. This makes it thickest in the middle.
    cairo_curve_to(cr, c.x - w * 0.3, c.y - h * 0.62, c.x + w * 0.3, c.y - h * 0.62, c.x + w * 0.55, c.y - h * 0.38);
    cairo_line_to(cr, c.x + w * 0.55 + flick * w * 0.18, c.y - h * 0.5);
    cairo_line_to(cr, c.x + w * 0.5, c.y - h * 0.28);
    cairo_curve_to(cr, c.x + w * 0.3, c.y - h * 0.48, c.x - w * 0.3, c.y - h * 0.48, c.x - w * 0.58, c.y - h * 0.02);
    set_colour(cr, LASH);
    cairo_fill(cr);
    curve(cr, with_alpha(LASH, 0.7), 1.2, {c.x - w * 0.3, c.y + h * 0.42}, {c.x + w * 0.05, c.y + h * 0.52},
          {c.x + w * 0.4, c.y + h * 0.3});
}

}  // namespace face

}  // namespace artgen
