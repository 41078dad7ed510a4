// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Metal plates, rims, rivets, rope and chain for the heads-up display.
#include "hud_kit.h"

#include "motifs.h"

#include <cmath>

namespace artgen {

namespace hud {

// Initialisers bind to Metal's fields by position, so each group must stay in the struct's order:
// panel top, bottom and edge, then trim light, mid and dark, inset, rope pair, gauge pair, glow.
const Metal STAGE = {
    hex(0x2c3c62), hex(0x182238), hex(0x0c1224),  // panel
    hex(0xfff0b8), hex(0xc9a24a), hex(0x6a4a1c),  // brass
    hex(0x0b1020),                                // inset
    hex(0xc8a878), hex(0x6e4e2c),                 // rope
    hex(0x9fe4ff), hex(0x2a8ad8),                 // sky-blue gauge
    hex(0xbfefff),
};

// Here the rope pair holds the chain's colours; draw_link_chain reads them as its fill and
// outline.
const Metal BOSS = {
    hex(0x3a1c22), hex(0x160a0e), hex(0x080306),  // panel
    hex(0xf0b090), hex(0x9a4a34), hex(0x40160e),  // copper
    hex(0x0c0406),                                // inset
    hex(0x6a6e78), hex(0x24262e),                 // chain
    hex(0xff8a6a), hex(0xa01830),                 // crimson gauge
    hex(0xffc0a0),
};

namespace {

// Strokes the current path shifted by (d, d) inside the clip: with d > 0 it
// lights edges facing the upper left, with d < 0 it darkens those facing the lower right.
void bevel_stroke(cairo_t* cr, cairo_path_t* path, Colour c, double d, double width) {
    // The clip set by the caller stays in place while the path moves by (d, d), so only the part
    // of the stroke that lands inside the shape shows, along the edges whose inside lies in the
    // shift's direction.
    cairo_save(cr);
    cairo_translate(cr, d, d);
    // Without clearing first, cairo_append_path would add to the caller's current path and stroke
    // that as well.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// rounded_rect returns a callable that adds the path; this only applies it to cr.
void rounded(cairo_t* cr, double x, double y, double w, double h, double r) { rounded_rect(x, y, w, h, r)(cr); }

}  // namespace

// Needs the path already built on cr; with the even-odd rule an inner subpath becomes a hole, as
// the play window does in draw_frame. The path is copied first because cairo_clip consumes it, and
// the copy is re-appended for the bevels and the outline.
void fill_plate(cairo_t* cr, const Metal& m, double y0, double y1) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_path_t* path = cairo_copy_path(cr);
    Pattern fill = linear_gradient(0, y0, 0, y1, {{0.0, m.panel_top}, {1.0, m.panel_bottom}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    bevel_stroke(cr, path, with_alpha(lighter(m.panel_top, 0.35), 0.8), 1.5, 2.5);
    bevel_stroke(cr, path, with_alpha(m.panel_edge, 0.8), -1.5, 2.5);
    // The clip is still active, so only the inner half of this 2 px outline shows.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    set_colour(cr, m.panel_edge);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// Inner radius is clamped at zero, so r < width gives square inner corners. draw_inset passes r +
// 2.5 and width 2.5, so the rim's inner curve matches the slot's radius r exactly.
void draw_rim(cairo_t* cr, const Metal& m, double x, double y, double w, double h, double r, double width) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    rounded(cr, x, y, w, h, r);
    rounded(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    cairo_path_t* path = cairo_copy_path(cr);
    // The gradient's end depends on min(w, h), so a tall rim lights the same way as a square one:
    // a 175 x 355 rim runs from (x, y) to (x + 105, y + 157.5).
    Pattern metal = linear_gradient(x, y, x + std::min(w, h) * 0.6, y + std::min(w, h) * 0.9,
                                    {{0.0, m.trim_light}, {0.45, m.trim}, {1.0, lighter(m.trim_dark, 0.1)}});
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    bevel_stroke(cr, path, with_alpha(m.trim_light, 0.9), width * 0.3, width * 0.35);
    bevel_stroke(cr, path, with_alpha(m.trim_dark, 0.9), -width * 0.3, width * 0.35);
    // Unlike fill_plate, the clip is dropped before the outline, so the full 1.2 px line shows on
    // both sides of each edge.
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    set_colour(cr, outline_of(m.trim_dark));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_path_destroy(path);
    cairo_restore(cr);
}

// The restore before draw_rim drops the slot's clip; the rim sits 2.5 px outside the slot, with
// its inner edge on the slot's edge.
void draw_inset(cairo_t* cr, const Metal& m, double x, double y, double w, double h, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    rounded(cr, x, y, w, h, r);
    cairo_path_t* path = cairo_copy_path(cr);
    Pattern fill = linear_gradient(0, y, 0, y + h, {{0.0, m.inset}, {1.0, mix(m.inset, m.panel_bottom, 0.6)}});
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // A dark stroke at a positive shift is the reverse of a plate's light bevel, so the slot reads
    // as sunk below the panel.
    bevel_stroke(cr, path, hex(0x000000, 0.55), 2.0, 4.0);
    bevel_stroke(cr, path, with_alpha(lighter(m.panel_top, 0.2), 0.5), -1.5, 2.0);
    cairo_restore(cr);
    cairo_path_destroy(path);
    draw_rim(cr, m, x - 2.5, y - 2.5, w + 5, h + 5, r + 2.5, 2.5);
}

// A shadow disc 0.6 px larger, offset down and right, then the dome; the radial gradient is
// centred up and left with radius 1.5 r, so it reaches trim_dark past the lower right edge.
void draw_rivet(cairo_t* cr, const Metal& m, double x, double y, double r) {
    cairo_save(cr);
    cairo_arc(cr, x + 0.6, y + 0.8, r + 0.6, 0, 2 * M_PI);
    set_colour(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
    Pattern dome = radial_gradient(x - r * 0.35, y - r * 0.4, r * 1.5,
                                   {{0.0, m.trim_light}, {0.45, m.trim}, {1.0, m.trim_dark}});
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, dome.get());
    cairo_fill_preserve(cr);
    set_colour(cr, outline_of(m.trim_dark));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A dark edge, the rope's body, then a twist every `thick` pixels: a
// shaded groove with a lit strand beside it.
void draw_rope(cairo_t* cr, const Metal& m, const std::vector<Point>& line, double thick) {
    // Fewer than two points draw nothing.
    if (line.size() < 2) return;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The polyline is rebuilt before each stroke because cairo_stroke clears the path.
    auto polyline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, line[0].x, line[0].y);
        for (size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
    };
    polyline();
    set_colour(cr, m.rope_dark);
    // The dark pass is 2.4 px wider, leaving a 1.2 px edge on each side of the body.
    cairo_set_line_width(cr, thick + 2.4);
    cairo_stroke(cr);
    polyline();
    set_colour(cr, m.rope);
    cairo_set_line_width(cr, thick);
    cairo_stroke(cr);
    // carry is where the next twist falls in the following segment, so spacing holds across
    // corners: with thick 6 the pitch is 5.7, a 10 px segment gets twists at 0 and 5.7, and the
    // next segment starts at 5.7 + 5.7 − 10 = 1.4.
    const double pitch = thick * 0.95;
    double carry = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1], b = line[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 1e-6) continue;
        // u is the segment's unit direction, n its normal; zero-length segments were skipped, so
        // the division is defined.
        const Point u{(b.x - a.x) / len, (b.y - a.y) / len}, n{-u.y, u.x};
        for (double s = carry; s < len; s += pitch) {
            const Point c{a.x + u.x * s, a.y + u.y * s};
            const double h = thick * 0.5;
            // The groove runs across the rope at a slant.
            const Point p0{c.x - n.x * h - u.x * h * 0.7, c.y - n.y * h - u.y * h * 0.7};
            const Point p1{c.x + n.x * h + u.x * h * 0.7, c.y + n.y * h + u.y * h * 0.7};
            set_colour(cr, with_alpha(m.rope_dark, 0.85));
            cairo_set_line_width(cr, thick * 0.22);
            cairo_move_to(cr, p0.x, p0.y);
            cairo_line_to(cr, p1.x, p1.y);
            cairo_stroke(cr);
            set_colour(cr, with_alpha(lighter(m.rope, 0.5), 0.8));
            cairo_set_line_width(cr, thick * 0.16);
            // The lit strand starts 0.3 × thick ahead of the groove's start and 0.6 px along the
            // normal, and ends the same distance ahead of the centre.
            cairo_move_to(cr, p0.x + u.x * thick * 0.3 + n.x * 0.6, p0.y + u.y * thick * 0.3 + n.y * 0.6);
            cairo_line_to(cr, c.x + u.x * thick * 0.3, c.y + u.y * thick * 0.3);
            cairo_stroke(cr);
            carry = s + pitch - len;
        }
    }
    cairo_restore(cr);
}

// The chain is drawn in the palette's rope colours, with link passed through to draw_chain
// unchanged.
void draw_link_chain(Canvas& cv, const Metal& m, const std::vector<Point>& line, double link) {
    CelStyle st = cel(m.rope, 1.6, 1.0);
    st.outline = m.rope_dark;
    st.outline_width = 1.4;
    draw_chain(cv, line, link, st);
}

}  // namespace hud

}  // namespace artgen
