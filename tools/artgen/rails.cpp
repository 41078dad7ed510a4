// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Rail Canyon's eleven rail pieces (tile slots 14..24, map bytes J K L N
// P Q R U V Y Z).
//
// The rideable pieces are cut from one drawn track, Y J K N N N Q R U, so
// the rail runs on across every join: a left end block (Y), a slope falling
// over two cells (J, K), a run along the cell bottom (N), a kicker curving up
// (Q, R) and a right end block (U). The rail is a dark iron bar with a glowing
// head; its running surface follows each piece's floor line, sitting on the
// line where the line is at the cell top and resting on it from above where
// the line is at the cell bottom, so the bar never leaves its cell.
//
// L, P, V and Z have no surfaces: they are dark ironwork without a glowing
// head (a post, a trestle panel, a signal lamp, a slung cable), so nothing
// that cannot be stood on looks like a rail.
#include "paint.h"
#include "pictures.h"
#include "stagekit.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double CELL = 80;
constexpr double BAR = 8;  // thickness of the rail bar

constexpr Colour BAR_IRON = hex(0x4a5462);
constexpr Colour BAR_HIGH = hex(0xb8c8dc);
constexpr Colour WORK_IRON = hex(0x363d4a);  // ironwork of the pieces without a surface
constexpr Colour HEAD_CORE = hex(0xf0fcff);

CelStyle iron_cel(Colour base, double shadow, double highlight) {
    CelStyle st = cel(base, shadow, highlight);
    st.highlight = mix(base, BAR_HIGH, 0.7);
    return st;
}

// The track, in cells: Y J K N N N Q R U. The rail bar's top edge as a function
// of x over the whole track (x from 0 to 720).
enum Piece { Y_END, J_SLOPE, K_SLOPE, N_FIRST, N_MIDDLE, N_LAST, Q_KICK, R_KICK, U_END, TRACK_CELLS };

// Point on the kicker curve (Q): from the run's height at its left edge up to
// R's start, leaving flat and arriving at R's slope.
Point kicker(double t) {
    const Point p0{0, 72}, p1{30, 72}, p2{54, 47.7}, p3{80, 36};
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// Top edge of the bar along the track, sampled every pixel. Along a slope the
// bar is lifted gradually from lying under the line (at the cell top) to
// lying on it (at the cell bottom): J's line (0,0)-(80,40) and K's (0,40)-(80,80)
// give a top edge from 0 to 72; R mirrors it back up.
std::vector<Point> track_top() {
    std::vector<Point> pts;
    auto add = [&](double x, double y) { pts.push_back({x, y}); };
    for (double x = 0; x < 80; ++x) add(x, 0);                                   // Y
    for (double x = 0; x < 160; ++x) add(80 + x, 0.45 * x);                      // J, K
    for (double x = 0; x < 240; ++x) add(240 + x, 72);                           // N N N
    for (int i = 0; i < 80; ++i) {                                               // Q
        const Point p = kicker(i / 80.0);
        add(480 + p.x, p.y);
    }
    for (double x = 0; x < 80; ++x) add(560 + x, 36 - 0.45 * x);                 // R
    for (double x = 0; x <= 80; ++x) add(640 + x, 0);                            // U
    return pts;
}

// The rail: a soft glow, the iron bar with joints and rivets, and its bright head.
void draw_rail(Padded& pad, const std::vector<Point>& top) {
    Canvas& cv = pad.cv;
    std::vector<Point> outline = top;
    for (auto it = top.rbegin(); it != top.rend(); ++it) outline.push_back({it->x, it->y + BAR});
    Shape bar;
    bar.add(polygon(outline));
    soft_wrapped(pad, false, false, 5, 0.85, [&](cairo_t* cr) {
        open_path(cr, top);
        set_colour(cr, with_alpha(canyon::RAIL_GLOW, 0.9));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    });
    draw_cel(cv, bar, iron_cel(BAR_IRON, 3, 1.5));
    cairo_t* cr = cv.cr;
    // Joints every 40 pixels and a rivet between them.
    for (const Point& p : top) {
        const int x = static_cast<int>(std::lround(p.x));
        if (x % 40 == 20 && x > 4 && x < 716) {
            set_colour(cr, outline_of(BAR_IRON));
            cairo_set_line_width(cr, 1.4);
            cairo_move_to(cr, p.x, p.y + 3);
            cairo_line_to(cr, p.x, p.y + BAR);
            cairo_stroke(cr);
        } else if (x % 40 == 0 && x > 4 && x < 716) {
            set_colour(cr, BAR_HIGH);
            cairo_new_path(cr);
            cairo_arc(cr, p.x, p.y + 5.5, 1.2, 0, 2 * PI);
            cairo_fill(cr);
        }
    }
    // The glowing head: a cyan band with a white core line.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    std::vector<Point> head = top, core = top;
    for (Point& p : head) p.y += 1.6;
    for (Point& p : core) p.y += 1.2;
    cairo_new_path(cr);
    open_path(cr, head);
    set_colour(cr, canyon::RAIL_GLOW);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    open_path(cr, core);
    set_colour(cr, with_alpha(HEAD_CORE, 0.95));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// An end block under the rail: a riveted iron pedestal whose chevrons point
// away from its closed side (the wall); its cell starts at x0.
void end_block(Canvas& cv, double x0, bool wall_left) {
    const double body_top = BAR - 1;
    Shape body;
    body.add(rounded_rect(x0 + 1.5, body_top, CELL - 3, CELL - body_top + 4, 2.5));
    draw_cel(cv, body, iron_cel(canyon::IRON, 5, 2.5));
    // A darker inset panel with chevrons pointing at the open side.
    Shape panel;
    panel.add(rounded_rect(x0 + 12, body_top + 12, CELL - 24, CELL - body_top - 22, 2));
    CelStyle ps = iron_cel(canyon::IRON_DARK, 0, 2);
    ps.outline_width = 1.5;
    draw_cel(cv, panel, ps);
    cairo_t* cr = cv.cr;
    set_colour(cr, with_alpha(canyon::RAIL_GLOW, 0.5));
    const double dir = wall_left ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        const double cx = x0 + CELL / 2 + dir * (i - 1) * 14 - dir * 4;
        const double cy = body_top + 12 + (CELL - body_top - 22) / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - dir * 4, cy - 9);
        cairo_line_to(cr, cx + dir * 4, cy);
        cairo_line_to(cr, cx - dir * 4, cy + 9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double x : {x0 + 6, x0 + CELL - 6})
        for (double y : {body_top + 6, CELL - 6.0}) {
            Shape r;
            r.add(circle(x, y, 2.1));
            CelStyle rs = iron_cel(hex(0x7a8698), 1.4, 1);
            rs.outline_width = 1.2;
            draw_cel(cv, r, rs);
        }
}

// The buffer post on an end block's closed side, with a lamp; it stands in
// front of the rail's end.
void end_post(Canvas& cv, double x0, bool wall_left) {
    cairo_t* cr = cv.cr;
    const double px = wall_left ? x0 + 1.5 : x0 + CELL - 11.5;
    Shape post;
    post.add(rounded_rect(px, 0.5, 10, CELL, 2));
    draw_cel(cv, post, iron_cel(hex(0x6a7482), 3, 2));
    glow(cr, px + 5, 24, 14, with_alpha(canyon::RAIL_GLOW, 0.6));
    Shape lamp;
    lamp.add(circle(px + 5, 24, 4));
    CelStyle ls = cel(hex(0xd8f6ff), 1.5, 1);
    ls.outline = hex(0x1c3a48);
    draw_cel(cv, lamp, ls);
}

// Draws the whole track once; piece k is cut from cell k.
void draw_track_piece(Canvas& cv, int piece) {
    Padded pad(static_cast<int>(CELL) * static_cast<int>(TRACK_CELLS), static_cast<int>(CELL), 40);
    end_block(pad.cv, 0, true);
    end_block(pad.cv, CELL * static_cast<int>(U_END), false);
    draw_rail(pad, track_top());
    end_post(pad.cv, 0, true);
    end_post(pad.cv, CELL * static_cast<int>(U_END), false);
    Canvas whole(pad.w, pad.h);
    pad.cut_into(whole);
    cairo_set_operator(cv.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cv.cr, whole.surface, -CELL * piece, 0);
    cairo_paint(cv.cr);
}

// ---------------------------------------------------------------------------
// Ironwork without surfaces.

CelStyle work_style() {
    CelStyle st = iron_cel(WORK_IRON, 2.5, 1.5);
    st.highlight = mix(WORK_IRON, BAR_HIGH, 0.45);
    return st;
}

// L: a support post of two angle bars with cross braces, running on up and down.
void draw_post(Canvas& cv, int) {
    draw_seamless(cv, false, true, [](Canvas& c) {
        Shape braces;
        for (double y : {0.0, 40.0}) {
            braces.add(polygon({{28, y + 2}, {31, y}, {52, y + 38}, {49, y + 40}}));
            braces.add(polygon({{49, y}, {52, y + 2}, {31, y + 40}, {28, y + 38}}));
        }
        draw_cel(c, braces, work_style());
        Shape bars;
        bars.add(rounded_rect(24, -6, 7, 92, 1));
        bars.add(rounded_rect(49, -6, 7, 92, 1));
        draw_cel(c, bars, work_style());
        Shape ties;
        ties.add(rounded_rect(22, 0 - 3, 36, 6, 1.5));
        draw_cel(c, ties, work_style());
    });
}

// P: a trestle panel, X-braced, joining panels on every side.
void draw_trestle(Canvas& cv, int) {
    draw_seamless(cv, true, true, [](Canvas& c) {
        Shape braces;
        braces.add(polygon({{2, 0}, {7, 0}, {78, 80}, {73, 80}}));
        braces.add(polygon({{73, 0}, {78, 0}, {7, 80}, {2, 80}}));
        draw_cel(c, braces, work_style());
        Shape frame;
        frame.add(rounded_rect(-3.5, -4, 7, 88, 1));
        frame.add(rounded_rect(-4, -3.5, 88, 7, 1));
        draw_cel(c, frame, work_style());
        Shape plate;
        plate.add(circle(40, 40, 6));
        draw_cel(c, plate, work_style());
    });
}

// V: a signal lamp on a post, its cyan lamp lit and its red one dark.
void draw_signal(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    Shape base;
    base.add(rounded_rect(26, 72, 28, 10, 2));
    base.add(rounded_rect(36, 26, 8, 50, 1.5));
    draw_cel(cv, base, work_style());
    Shape head;
    head.add(rounded_rect(28, 6, 24, 40, 7));
    draw_cel(cv, head, work_style());
    glow(cr, 40, 17, 22, with_alpha(canyon::RAIL_GLOW, 0.55));
    Shape lit;
    lit.add(circle(40, 17, 6));
    CelStyle ls = cel(hex(0xdcf8ff), 2, 1);
    ls.outline = hex(0x1c3a48);
    draw_cel(cv, lit, ls);
    Shape dark;
    dark.add(circle(40, 35, 5.5));
    CelStyle ds = cel(hex(0x6a2a30), 2, 1);
    draw_cel(cv, dark, ds);
    sparkle(cr, 37.5, 14.5, 3, hex(0xffffff, 0.9));
}

// Z: a cable slung across the cell between insulators, with a small lamp.
void draw_cable(Canvas& cv, int) {
    draw_seamless(cv, true, false, [](Canvas& c) {
        cairo_t* cr = c.cr;
        const std::vector<Point> sag = [] {
            std::vector<Point> pts;
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0;
                pts.push_back({80 * t, 10 + 16 * 4 * t * (1 - t)});
            }
            return pts;
        }();
        open_path(cr, sag);
        set_colour(cr, hex(0x141820));
        cairo_set_line_width(cr, 3.4);
        cairo_stroke_preserve(cr);
        set_colour(cr, hex(0x5a6474));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        Shape insulator;
        insulator.add(ellipse(0, 10, 4, 6));
        CelStyle is = cel(hex(0x3e8a96), 2, 1.2);
        is.outline_width = 1.5;
        draw_cel(c, insulator, is);
        glow(cr, 40, 36, 14, with_alpha(canyon::RAIL_GLOW, 0.4));
        Shape lamp;
        lamp.add(rounded_rect(37, 26, 6, 5, 1));
        lamp.add(circle(40, 35, 4));
        CelStyle lamp_style = cel(hex(0xbfefff), 1.5, 1);
        lamp_style.outline = hex(0x1c3a48);
        lamp_style.outline_width = 1.5;
        draw_cel(c, lamp, lamp_style);
    });
}

constexpr Format PNG = Format::PNG;

const Picture RAIL_PICTURES[] = {
    {"img/stage3/rail01.dat", 80, 80, draw_track_piece, J_SLOPE, PNG},   // J
    {"img/stage3/rail02.dat", 80, 80, draw_track_piece, K_SLOPE, PNG},   // K
    {"img/stage3/rail03.dat", 80, 80, draw_post, 0, PNG},                // L
    {"img/stage3/rail04.dat", 80, 80, draw_track_piece, N_MIDDLE, PNG},  // N
    {"img/stage3/rail05.dat", 80, 80, draw_trestle, 0, PNG},             // P
    {"img/stage3/rail06.dat", 80, 80, draw_track_piece, Q_KICK, PNG},    // Q
    {"img/stage3/rail07.dat", 80, 80, draw_track_piece, R_KICK, PNG},    // R
    {"img/stage3/rail08.dat", 80, 80, draw_track_piece, U_END, PNG},     // U
    {"img/stage3/rail09.dat", 80, 80, draw_signal, 0, PNG},              // V
    {"img/stage3/rail10.dat", 80, 80, draw_track_piece, Y_END, PNG},     // Y
    {"img/stage3/rail11.dat", 80, 80, draw_cable, 0, PNG},               // Z
};
static_assert(std::size(RAIL_PICTURES) == 11);

}  // namespace

const Picture* rail_pictures(size_t* count) {
    *count = std::size(RAIL_PICTURES);
    return RAIL_PICTURES;
}

}  // namespace artgen
