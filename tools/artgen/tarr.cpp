// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tarr, the lantern witch of the Old Tower (the first boss): four pose sets
// of 80 x 80 cells in one row, facing left. She floats in a long plum robe
// under a tall hat, her lantern staff held before her, its amber light the
// brightest thing in the picture.
//   stage1/c00  floating (6 cells, a bob and a lantern sway)
//   stage1/c03  gliding (4 cells, leaning forward, robe streaming back)
//   stage1/c04  rising (4 cells, staff lifted, hem flaring)
//   stage1/c06  casting (4 cells, lantern raised and blazing)
#include "cards.h"
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int CELL = 80;
// Tarr is written 1.75 times her cell's size, 140 x 140 cells: a boss reads
// larger than the heroine.
constexpr double TARR_SCALE = 1.75;
constexpr double FIGURE_SCALE = 0.9;
constexpr double FIGURE_PIVOT_X = 42, FIGURE_PIVOT_Y = 76;

constexpr Colour ROBE = hex(0x5a3a6e);
constexpr Colour ROBE_DARK = hex(0x3e2850);
constexpr Colour TRIM = hex(0xd9a441);
constexpr Colour HAT = hex(0x3b2a4e);
constexpr Colour SKIN = hex(0xf4dcc8);
constexpr Colour HAIR = hex(0x8c3b2a);
constexpr Colour STAFF = hex(0x7a5434);
constexpr Colour BRASS = hex(0xc9a24a);
constexpr Colour AMBER = hex(0xffb347);
constexpr Colour FLAME = hex(0xfff0b0);
constexpr Colour EYE = hex(0x2a2440);

// One drawing of her. Offsets are in pixels, angles in radians.
struct TarrPose {
    double bob;          // whole figure up (negative) or down
    double lean;         // forward lean of the body (towards the left)
    double hem_wave;     // phase of the ripple along the hem
    double hem_flare;    // how far the hem spreads
    double staff_angle;  // staff tilt: negative leans its top forward
    double staff_lift;   // how far the staff is raised
    double lantern_swing;  // lantern swing on its hook
    double glow;         // lantern light strength 0..1.5
    double hat_bend;     // the hat's tip bending back
};

CelStyle small_cel(Colour base) { return cel(base, 2.4, 1.6); }

// The robe: a bell from the shoulders to a rippling, ragged hem.
Shape robe_shape(const TarrPose& p) {
    std::vector<Point> pts = {{36, 30}, {46, 30}};
    const double hem_y = 70;
    const double half = 15 + p.hem_flare;
    pts.push_back({50 + half * 0.5, 48});
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        const double x = 41 + half - 2 * half * t + 6 * p.lean * (1 - t);
        const double y = hem_y + (i % 2 == 0 ? 4 : -1) + 2.5 * std::sin(p.hem_wave + t * 2 * PI);
        pts.push_back({x, y});
    }
    pts.push_back({32 - half * 0.4, 48});
    Shape s;
    s.add(smooth_closed(pts));
    return s;
}

void draw_lantern(Canvas& cv, double x, double y, double swing, double strength) {
    cairo_t* cr = cv.cr;
    glow(cr, x, y + 6, 26 * strength + 6, with_alpha(AMBER, 0.35 * std::min(1.0, strength)), CAIRO_OPERATOR_ADD);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, swing);
    set_colour(cr, outline_of(BRASS));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 0, -3);
    cairo_line_to(cr, 0, 1);
    cairo_stroke(cr);
    Shape cage;
    cage.add(polygon({{-4, 1}, {4, 1}, {5.5, 5}, {4.5, 12}, {-4.5, 12}, {-5.5, 5}}));
    CelStyle glass = small_cel(hex(0xffd27a));
    glass.outline = outline_of(BRASS);
    draw_cel(cv, cage, glass);
    Shape caps;
    caps.add(rounded_rect(-5, 0, 10, 2.4, 1));
    caps.add(rounded_rect(-5, 11, 10, 2.4, 1));
    draw_cel(cv, caps, small_cel(BRASS));
    glow(cr, 0, 6.5, 5 + 3 * strength, with_alpha(FLAME, std::min(1.0, 0.6 + 0.3 * strength)), CAIRO_OPERATOR_ADD);
    cairo_restore(cr);
}

void draw_staff(Canvas& cv, const TarrPose& p, Point hand) {
    cairo_t* cr = cv.cr;
    const double len_up = 30 + p.staff_lift, len_down = 30 - p.staff_lift * 0.5;
    const double sx = std::sin(p.staff_angle), cy = std::cos(p.staff_angle);
    const Point top{hand.x + sx * len_up, hand.y - cy * len_up};
    const Point bottom{hand.x - sx * len_down, hand.y + cy * len_down};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_colour(cr, outline_of(STAFF));
    cairo_set_line_width(cr, 4.4);
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, bottom.x, bottom.y);
    cairo_stroke(cr);
    set_colour(cr, STAFF);
    cairo_set_line_width(cr, 2.4);
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, bottom.x, bottom.y);
    cairo_stroke(cr);
    // The crook at the top, curling forward, with the lantern on its end.
    const Point tip{top.x - 7, top.y + 2};
    set_colour(cr, outline_of(STAFF));
    cairo_set_line_width(cr, 4.0);
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x, top.y - 6, tip.x - 1, top.y - 7, tip.x, tip.y - 1);
    cairo_stroke(cr);
    set_colour(cr, STAFF);
    cairo_set_line_width(cr, 2.0);
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x, top.y - 6, tip.x - 1, top.y - 7, tip.x, tip.y - 1);
    cairo_stroke(cr);
    draw_lantern(cv, tip.x, tip.y, p.lantern_swing, p.glow);
}

void draw_head(Canvas& cv, const TarrPose& p, Point c) {
    cairo_t* cr = cv.cr;
    // Hair falling behind the head, down to the shoulders.
    Shape hair;
    hair.add(smooth_closed({{c.x - 2, c.y - 6}, {c.x + 9, c.y - 4}, {c.x + 11, c.y + 9}, {c.x + 6, c.y + 12},
                            {c.x + 1, c.y + 6}}));
    draw_cel(cv, hair, small_cel(HAIR));
    Shape face;
    face.add(ellipse(c.x, c.y + 1, 5.6, 6.4));
    draw_cel(cv, face, small_cel(SKIN));
    // Eye looking left, a thin brow and a knowing smile.
    set_colour(cr, EYE);
    cairo_new_path(cr);
    cairo_arc(cr, c.x - 2.6, c.y, 1.1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, c.x - 4.2, c.y - 2.4);
    cairo_line_to(cr, c.x - 1.2, c.y - 2.8);
    cairo_stroke(cr);
    set_colour(cr, hex(0xa0405a));
    cairo_move_to(cr, c.x - 4.0, c.y + 3.6);
    cairo_curve_to(cr, c.x - 3.0, c.y + 4.4, c.x - 2.0, c.y + 4.2, c.x - 1.4, c.y + 3.4);
    cairo_stroke(cr);
    // The tall hat: wide brim, a cone rising and bending back at the tip.
    const double brim_y = c.y - 5;
    Shape cone;
    cone.add(smooth_closed({{c.x - 6, brim_y}, {c.x - 2, brim_y - 9}, {c.x + 2 + p.hat_bend * 0.4, brim_y - 17},
                            {c.x + 9 + p.hat_bend, brim_y - 21}, {c.x + 6 + p.hat_bend * 0.6, brim_y - 15},
                            {c.x + 7, brim_y - 6}, {c.x + 7, brim_y}}));
    draw_cel(cv, cone, small_cel(HAT));
    Shape band;
    band.add(polygon({{c.x - 5.6, brim_y - 1}, {c.x + 7, brim_y - 1}, {c.x + 6.8, brim_y - 4.5}, {c.x - 4.4, brim_y - 4.5}}));
    draw_cel(cv, band, small_cel(TRIM));
    Shape brim;
    brim.add(ellipse(c.x + 0.5, brim_y, 12, 2.6));
    draw_cel(cv, brim, small_cel(HAT));
    glow(cr, c.x + 4, brim_y - 2.8, 1.6, with_alpha(AMBER, 0.9), CAIRO_OPERATOR_ADD);  // buckle glint
}

// The whole figure in a cell whose top-left corner is (ox, 0).
void draw_tarr(Canvas& cv, double ox, const TarrPose& p) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_rectangle(cr, ox, 0, CELL, CELL);
    cairo_clip(cr);
    cairo_translate(cr, ox, p.bob);
    // Drawn a little small about the hem, so hat and lantern stay in the cell.
    cairo_translate(cr, FIGURE_PIVOT_X, FIGURE_PIVOT_Y);
    cairo_scale(cr, FIGURE_SCALE, FIGURE_SCALE);
    cairo_translate(cr, -FIGURE_PIVOT_X, -FIGURE_PIVOT_Y);
    // Amber haze she floats on.
    glow_ellipse(cr, 40, 74 - p.bob, 20, 5, with_alpha(AMBER, 0.25), CAIRO_OPERATOR_ADD);
    // Far sleeve and the back of the robe.
    draw_cel(cv, robe_shape(p), small_cel(ROBE));
    // Trim along the hem and a sash.
    Shape sash;
    sash.add(polygon({{35 - p.lean, 40}, {48 - p.lean * 0.5, 40}, {48 - p.lean * 0.5, 43.5}, {34.5 - p.lean, 43.5}}));
    draw_cel(cv, sash, small_cel(TRIM));
    Shape collar;
    collar.add(polygon({{34 - p.lean, 29}, {47 - p.lean * 0.5, 29}, {43 - p.lean * 0.6, 34}, {38 - p.lean, 34}}));
    draw_cel(cv, collar, small_cel(ROBE_DARK));
    // Head, leaning with the body.
    draw_head(cv, p, {40 - p.lean * 1.6, 21});
    // The near arm reaching forward to the staff.
    const Point shoulder{38 - p.lean, 33};
    const Point hand{27 - p.lean * 1.5, 42 - p.staff_lift * 0.6};
    Shape sleeve;
    sleeve.add(polygon({{shoulder.x + 3, shoulder.y - 2}, {shoulder.x - 3, shoulder.y + 4}, {hand.x + 1, hand.y + 4},
                        {hand.x - 1, hand.y - 1}}));
    draw_cel(cv, sleeve, small_cel(ROBE_DARK));
    draw_staff(cv, p, hand);
    Shape fist;
    fist.add(circle(hand.x, hand.y, 2.6));
    draw_cel(cv, fist, small_cel(SKIN));
    cairo_restore(cr);
}

void draw_set(Canvas& cv, const TarrPose* poses, int n) {
    for (int i = 0; i < n; ++i) draw_tarr(cv, i * CELL, poses[i]);
}

// Floating: one bob up and down with the lantern swaying against it, so it
// reads the same played forwards or backwards.
void draw_float(Canvas& cv, int) {
    TarrPose poses[6];
    for (int i = 0; i < 6; ++i) {
        const double a = i * 2 * PI / 6;
        poses[i] = TarrPose{2.0 * std::sin(a) - 1, 0.0, a, 0.0, -0.12, 0.0, -0.25 * std::sin(a), 0.9, 0.0};
    }
    draw_set(cv, poses, 6);
}

// Gliding: leaning forward, robe and hat streaming back.
void draw_glide(Canvas& cv, int) {
    TarrPose poses[4];
    for (int i = 0; i < 4; ++i) {
        const double a = i * 2 * PI / 4;
        poses[i] = TarrPose{std::sin(a), 3.0, a * 1.5, 3.0, -0.3, 0.0, 0.45, 0.8, 3.0 + std::sin(a)};
    }
    draw_set(cv, poses, 4);
}

// Rising: the staff lifted high, the hem flaring out below her.
void draw_rise(Canvas& cv, int) {
    TarrPose poses[4];
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        poses[i] = TarrPose{-2.0 * t, -1.0, i * 1.3, 2.0 + 4.0 * t, 0.05, 3.0 * t, -0.1, 1.0, -1.0};
    }
    draw_set(cv, poses, 4);
}

// Casting: the lantern thrust forward and up, blazing brighter each cell.
void draw_cast(Canvas& cv, int) {
    TarrPose poses[4];
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        poses[i] = TarrPose{-1.0, 1.5, i * 1.1, 1.0, -0.22 - 0.1 * t, 8.0, 0.0, 1.0 + 0.5 * t, 1.0};
    }
    draw_set(cv, poses, 4);
}

constexpr Format PNG = Format::PNG;
const Picture TARR_PICTURES[] = {
    {"img/stage1/c00.dat", CELL * 6, CELL, draw_float, 0, PNG, TARR_SCALE},
    {"img/stage1/c03.dat", CELL * 4, CELL, draw_glide, 0, PNG, TARR_SCALE},
    {"img/stage1/c04.dat", CELL * 4, CELL, draw_rise, 0, PNG, TARR_SCALE},
    {"img/stage1/c06.dat", CELL * 4, CELL, draw_cast, 0, PNG, TARR_SCALE},
};

}  // namespace

void draw_tarr_figure(Canvas& cv, double x, double y, double scale) {
    cairo_save(cv.cr);
    cairo_translate(cv.cr, x, y);
    cairo_scale(cv.cr, scale, scale);
    draw_tarr(cv, 0, TarrPose{0, 0.5, 0.8, 1.0, -0.15, 2.0, -0.1, 1.1, 0.5});
    cairo_restore(cv.cr);
}

const Picture* tarr_pictures(size_t* count) {
    *count = std::size(TARR_PICTURES);
    return TARR_PICTURES;
}

}  // namespace artgen
