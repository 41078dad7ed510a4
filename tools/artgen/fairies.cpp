// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fairies of the stages (three looks, each a row of four 64 x 64 frames
// of a wing-beat cycle, facing left) and the item picture, a small glowing
// mote that also serves the heroine's aura and death sparks.
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int CELL = 64;
constexpr int FRAMES = 4;

// How the wings are cut, and what the fairy wears on her head.
enum class Wings { LEAF, DRAGONFLY, MOTH };
enum class Headwear { LEAF_CAP, PONYTAIL, HOOD };

struct FairyLook {
    Colour dress, dress_trim, hair, wing, wing_vein, boots;
    Wings wings;
    Headwear headwear;
};

constexpr Colour SKIN = hex(0xf6dcc4);
constexpr Colour EYE = hex(0x2a2440);

const FairyLook LOOKS[] = {
    // 0: moss fairy of the tower gardens: leaf wings, a leaf cap, amber hair.
    {hex(0x6fa35a), hex(0xd9ecb0), hex(0xe0a84a), hex(0xcdeb9a, 0.82), hex(0x6f9a48), hex(0x7a5434), Wings::LEAF,
     Headwear::LEAF_CAP},
    // 1: sky fairy: long dragonfly wings, pale hair streaming back.
    {hex(0x4f8fd0), hex(0xe6f5fb), hex(0xb8c8f8), hex(0xbfeaff, 0.72), hex(0x5fa8dc), hex(0x2e4a72),
     Wings::DRAGONFLY, Headwear::PONYTAIL},
    // 2: rose fairy: broad moth wings with eye spots, a pointed hood.
    {hex(0xc0607a), hex(0xffd6a0), hex(0x5a3048), hex(0xf6b48c, 0.88), hex(0x9c2a2a), hex(0x5a3048), Wings::MOTH,
     Headwear::HOOD},
};

// Per frame of the beat: wing angle (radians, negative raises the wing), the
// wing's spread along its beat (foreshortened while passing the middle) and
// how far the body rises.
struct BeatPose {
    double angle, spread, rise;
};
constexpr BeatPose BEAT[FRAMES] = {
    {-0.55, 1.00, 0.0},  // wings raised
    {-0.05, 0.70, 1.0},  // passing down
    {0.45, 0.95, 2.0},   // wings down: the body lifts
    {-0.05, 0.70, 1.0},  // passing up
};

constexpr double WING_SCALE = 1.2;

CelStyle small_cel(Colour base) { return cel(base, 2.2, 1.6); }

// The wing outline for a kind, drawn from the shoulder (0, 0) towards +x
// (backwards, since the fairy faces left) and up.
Shape wing_shape(Wings kind, bool upper) {
    Shape s;
    switch (kind) {
        case Wings::LEAF:
            if (upper)
                s.add(smooth_closed({{0, 0}, {6, -10}, {16, -17}, {24, -16}, {22, -8}, {12, -1}}));
            else
                s.add(smooth_closed({{0, 1}, {10, 2}, {17, 7}, {14, 12}, {6, 8}}));
            break;
        case Wings::DRAGONFLY:
            if (upper)
                s.add(smooth_closed({{0, -1}, {9, -8}, {21, -14}, {25, -13}, {19, -6}, {7, 1}}));
            else
                s.add(smooth_closed({{0, 1}, {11, 0}, {22, 1}, {23, 5}, {12, 5}}));
            break;
        case Wings::MOTH:
            if (upper)
                s.add(polygon({{0, 0}, {4, -12}, {14, -20}, {24, -19}, {21, -6}, {8, 2}}));
            else
                s.add(polygon({{0, 2}, {12, 3}, {16, 12}, {8, 14}, {2, 8}}));
            break;
    }
    return s;
}

// Vein lines and markings on a wing, in the wing's own coordinates.
void draw_wing_marks(cairo_t* cr, const FairyLook& look, bool upper) {
    set_colour(cr, with_alpha(look.wing_vein, 0.75));
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (look.wings) {
        case Wings::LEAF:
            cairo_move_to(cr, 1, 0);
            if (upper)
                cairo_curve_to(cr, 8, -7, 14, -12, 21, -14);
            else
                cairo_curve_to(cr, 6, 3, 10, 5, 14, 9);
            cairo_stroke(cr);
            break;
        case Wings::DRAGONFLY:
            cairo_move_to(cr, 1, upper ? -1 : 2);
            cairo_line_to(cr, upper ? 22 : 21, upper ? -12 : 3);
            cairo_stroke(cr);
            break;
        case Wings::MOTH:
            if (upper) {
                set_colour(cr, look.wing_vein);
                cairo_new_path(cr);
                cairo_arc(cr, 15, -12, 3.6, 0, 2 * PI);
                cairo_fill(cr);
                set_colour(cr, hex(0xfff0c8));
                cairo_new_path(cr);
                cairo_arc(cr, 14.4, -12.6, 1.5, 0, 2 * PI);
                cairo_fill(cr);
            } else {
                cairo_new_path(cr);
                cairo_arc(cr, 9, 8, 1.8, 0, 2 * PI);
                cairo_fill(cr);
            }
            break;
    }
}

// One wing pair (upper and lower) at the shoulder, turned and spread by
// the beat; the far pair is smaller, darker and a little behind.
void draw_wing_pair(Canvas& cv, const FairyLook& look, Point shoulder, const BeatPose& pose, bool far) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_translate(cr, shoulder.x + (far ? 2.0 : 0.0), shoulder.y - (far ? 1.0 : 0.0));
    cairo_rotate(cr, pose.angle + (far ? -0.18 : 0.0));
    const double size = WING_SCALE * (far ? 0.88 : 1.0);
    cairo_scale(cr, size, size * pose.spread);
    CelStyle style = cel(look.wing, 1.6, 1.4);
    if (far) style = hazed(style, hex(0x7a8aa8, look.wing.a), 0.3);
    style.outline = with_alpha(outline_of(with_alpha(look.wing, 1.0)), 0.9);
    for (bool upper : {true, false}) {
        draw_cel(cv, wing_shape(look.wings, upper), style);
        if (!far) draw_wing_marks(cr, look, upper);
    }
    cairo_restore(cr);
}

// The fairy's body, head and headwear, facing left, head centre at (hx, hy).
void draw_figure(Canvas& cv, const FairyLook& look, double hx, double hy, int frame) {
    cairo_t* cr = cv.cr;
    const double swing = frame == 2 ? 1.0 : frame == 0 ? -1.0 : 0.0;  // legs trail with the beat

    // Boots, dangling.
    Shape boots;
    boots.add(ellipse(hx - 1 + swing, hy + 34, 3.2, 4.2));
    boots.add(ellipse(hx + 5 + swing * 0.5, hy + 33, 3.0, 4.0));
    draw_cel(cv, boots, small_cel(look.boots));

    // Hair falling behind the head (drawn before the dress and head).
    if (look.headwear == Headwear::PONYTAIL) {
        Shape tail;
        tail.add(smooth_closed({{hx + 7, hy - 7}, {hx + 15, hy - 6}, {hx + 20, hy + 1 + swing},
                                {hx + 22, hy + 10 + swing * 2}, {hx + 16, hy + 7 + swing}, {hx + 8, hy + 3}}));
        draw_cel(cv, tail, small_cel(look.hair));
    }

    // Dress: a bell from the neck to the hem, with a trimmed hem.
    Shape dress;
    dress.add(smooth_closed({{hx - 1, hy + 9}, {hx + 7, hy + 9}, {hx + 11, hy + 22}, {hx + 12, hy + 29},
                             {hx + 2, hy + 31}, {hx - 9, hy + 29}, {hx - 7, hy + 20}}));
    draw_cel(cv, dress, small_cel(look.dress));
    Shape hem;
    hem.add(smooth_closed({{hx - 9, hy + 27}, {hx + 2, hy + 29}, {hx + 12, hy + 27}, {hx + 12, hy + 30},
                           {hx + 2, hy + 32.5}, {hx - 9.5, hy + 30}}));
    draw_cel(cv, hem, cel(look.dress_trim, 1.0, 0.8), 0.95);

    // Arm reaching forward (to the left), a small hand.
    Shape arm;
    arm.add(smooth_closed({{hx + 1, hy + 12}, {hx - 6, hy + 17}, {hx - 10, hy + 19}, {hx - 9, hy + 21},
                           {hx - 4, hy + 20}, {hx + 4, hy + 16}}));
    draw_cel(cv, arm, small_cel(look.dress));
    Shape hand;
    hand.add(circle(hx - 10.5, hy + 20, 2.4));
    draw_cel(cv, hand, small_cel(SKIN));

    // Head.
    Shape head;
    head.add(circle(hx, hy, 10.5));
    draw_cel(cv, head, cel(SKIN, 2.0, 1.6));

    // Hair or hood over the head, leaving the face (left side) open.
    Shape cover;
    switch (look.headwear) {
        case Headwear::LEAF_CAP:
            cover.add(smooth_closed({{hx - 10, hy - 2}, {hx - 6, hy - 9}, {hx + 2, hy - 11.5}, {hx + 10, hy - 6},
                                     {hx + 11, hy + 4}, {hx + 7, hy + 9}, {hx + 4, hy + 2}, {hx - 3, hy - 3}}));
            break;
        case Headwear::PONYTAIL:
            cover.add(smooth_closed({{hx - 10.5, hy - 1}, {hx - 7, hy - 9}, {hx + 2, hy - 12}, {hx + 10, hy - 7},
                                     {hx + 11, hy + 3}, {hx + 6, hy + 6}, {hx + 3, hy - 1}, {hx - 4, hy - 4}}));
            break;
        case Headwear::HOOD:
            cover.add(smooth_closed({{hx - 11, hy + 2}, {hx - 9, hy - 8}, {hx + 1, hy - 13}, {hx + 12, hy - 19},
                                     {hx + 10, hy - 8}, {hx + 13, hy + 2}, {hx + 9, hy + 10}, {hx + 3, hy + 6},
                                     {hx + 2, hy - 2}, {hx - 6, hy - 5}}));
            break;
    }
    const Colour cover_colour = look.headwear == Headwear::HOOD ? look.dress : look.hair;
    draw_cel(cv, cover, small_cel(cover_colour));

    if (look.headwear == Headwear::LEAF_CAP) {
        Shape leaf;
        leaf.add(smooth_closed({{hx - 2, hy - 10}, {hx + 4, hy - 17}, {hx + 13, hy - 18}, {hx + 9, hy - 11}}));
        draw_cel(cv, leaf, small_cel(look.dress));
        set_colour(cr, outline_of(look.dress));
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, hx - 1, hy - 11);
        cairo_line_to(cr, hx + 10, hy - 16.5);
        cairo_stroke(cr);
    }
    if (look.headwear == Headwear::HOOD) {
        Shape tassel;
        tassel.add(circle(hx + 12.5, hy - 19.5, 2.4));
        draw_cel(cv, tassel, small_cel(look.dress_trim));
    }

    // Face: one eye with a catch light, a blush, a small mouth.
    set_colour(cr, EYE);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, hx - 5.5, hy + 1);
    cairo_scale(cr, 1.6, 2.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    cairo_fill(cr);
    set_colour(cr, hex(0xffffff));
    cairo_new_path(cr);
    cairo_arc(cr, hx - 6.1, hy - 0.2, 0.7, 0, 2 * PI);
    cairo_fill(cr);
    glow(cr, hx - 3, hy + 5.5, 3.0, hex(0xf08a8a, 0.55));
    set_colour(cr, hex(0xa05050));
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, hx - 9, hy + 6.5);
    cairo_line_to(cr, hx - 7.2, hy + 7);
    cairo_stroke(cr);
}

// One frame in the cell whose left edge is ox.
void draw_fairy_frame(Canvas& cv, const FairyLook& look, int frame, double ox) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_rectangle(cr, ox, 0, CELL, CELL);
    cairo_clip(cr);
    cairo_translate(cr, ox, 0);
    const BeatPose& pose = BEAT[frame];
    const double hx = 25, hy = 21 - pose.rise;
    const Point shoulder{hx + 9, hy + 13};
    // A faint aura so the fairy reads against busy backgrounds.
    glow(cr, hx + 6, hy + 16, 26, with_alpha(lighter(with_alpha(look.wing, 1.0), 0.5), 0.22));
    draw_wing_pair(cv, look, shoulder, pose, true);
    draw_wing_pair(cv, look, shoulder, pose, false);
    draw_figure(cv, look, hx, hy, frame);
    cairo_restore(cr);
}

void draw_fairy_set(Canvas& cv, int variant) {
    const FairyLook& look = LOOKS[variant];
    for (int f = 0; f < FRAMES; ++f) draw_fairy_frame(cv, look, f, f * CELL);
}

// The item: a warm mote with a bright core and a four-pointed glint, on
// transparent ground so that additive drawing makes it glow.
void draw_power_up(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    const double c = cv.w / 2.0;
    glow(cr, c, c, c, hex(0x9fe8a0, 0.55));
    glow(cr, c, c, c * 0.62, hex(0xffe6a0, 0.85));
    glow(cr, c, c, c * 0.3, hex(0xffffff, 1.0));
    sparkle(cr, c, c, c * 0.7, hex(0xfffbe8, 0.95));
}

const Picture FAIRY_PICTURES[] = {
    {"img/enemy/yousei1.dat", CELL * FRAMES, CELL, draw_fairy_set, 0, Format::PNG},  // moss fairy
    {"img/enemy/yousei2.dat", CELL * FRAMES, CELL, draw_fairy_set, 1, Format::PNG},  // sky fairy
    {"img/enemy/yousei3.dat", CELL * FRAMES, CELL, draw_fairy_set, 2, Format::PNG},  // rose fairy
    {"img/eff/power_up.dat", 48, 48, draw_power_up, 0, Format::PNG},               // item mote
};
static_assert(std::size(LOOKS) == 3);

}  // namespace

const Picture* fairy_pictures(size_t* count) {
    *count = std::size(FAIRY_PICTURES);
    return FAIRY_PICTURES;
}

}  // namespace artgen
