// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five stage backgrounds. The game draws a background as a 2 × 2 block of
// copies scrolling slowly behind the map, so every picture here repeats
// seamlessly both ways: gradients repeat from bottom to top, and everything
// near an edge is drawn again one picture width or height away on a padded
// canvas before the picture is cut out. The Cloud Harbour's picture is also
// shown at half its width in its boss arena, so its strips at x = 0 and
// x = 800 hold the same scenery and its left half repeats on its own too.
//
// Backgrounds stay quieter than the play layer: hazed, low in contrast, with
// no hard outlines except on the nearest shapes. This file holds the Old
// Tower, the Cloud Harbour and the Rail Canyon, and the table of all five.
#include "motifs.h"
#include "paint.h"
#include "pictures.h"
#include "stagekit.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artgen {

using namespace bgkit;

namespace {

// ---------------------------------------------------------------------------
// The Old Tower: morning sky, islands strung on great chains, a far tower,
// and a sea of clouds.

constexpr int TOWER_W = 800, TOWER_H = 600;

// A great chain hanging straight down through the whole picture; its link
// pitch divides the picture height, so the chain runs on into the copies.
void hanging_chain(Canvas& cv, double x, double h, Colour haze, double haze_t) {
    const double pitch = h / 48.0;           // 12.5 px: 48 links per picture height
    const double link = pitch / 0.648;       // draw_chain's pitch is 0.648 links
    const std::vector<Point> line = {{x, -10 * pitch}, {x, h + 10 * pitch}};
    CelStyle iron = hazed(cel(morning::IRON, 3, 2), haze, haze_t);
    draw_chain(cv, line, link, iron);
}

// A slim far tower running the whole height: coursed stone, arched windows.
void far_tower(Canvas& cv, double cx, double w, double h, Colour haze, double haze_t) {
    cairo_t* cr = cv.cr;
    const CelStyle stone = hazed(cel(morning::SANDSTONE), haze, haze_t);
    const double top = -MARGIN - 10, bottom = h + MARGIN + 10;
    fill_path(cr, rounded_rect(cx - w / 2, top, w, bottom - top, 0.1), stone.base);
    fill_path(cr, rounded_rect(cx + w * 0.18, top, w * 0.32, bottom - top, 0.1), stone.shadow);
    fill_path(cr, rounded_rect(cx - w / 2, top, w * 0.08, bottom - top, 0.1), mix(stone.base, stone.highlight, 0.5));
    set_colour(cr, with_alpha(stone.outline, 0.25));
    cairo_set_line_width(cr, 1);
    for (double y = 0; y < h; y += h / 20) {
        cairo_move_to(cr, cx - w / 2, y);
        cairo_line_to(cr, cx + w / 2, y);
    }
    cairo_stroke(cr);
    for (double y = 40; y < h; y += h / 3) {
        const double ww = w * 0.22;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - ww / 2, y + ww * 1.6);
        cairo_line_to(cr, cx - ww / 2, y + ww / 2);
        cairo_arc(cr, cx, y + ww / 2, ww / 2, PI, 2 * PI);
        cairo_line_to(cr, cx + ww / 2, y + ww * 1.6);
        cairo_close_path(cr);
        set_colour(cr, mix(hex(0x4a3a34), haze, haze_t * 0.9));
        cairo_fill(cr);
    }
    // Ivy trailing down the shaded side, repeating with the picture.
    const Colour ivy = mix(morning::MOSS, haze, haze_t * 0.95);
    Rng rng(65);
    for (int i = 0; i < 24; ++i) {
        const double y = rng.range(0, h), x = cx + w * rng.range(0.05, 0.5), r = rng.range(3, 6);
        for (double dy : {-h, 0.0, h}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y + dy, r, 0, 2 * PI);
            set_colour(cr, ivy);
            cairo_fill(cr);
        }
    }
}

void draw_tower_background(Canvas& out, int) {
    Padded pad(TOWER_W, TOWER_H, MARGIN);
    const Colour haze = morning::HAZE;
    repeating_sky(pad, {{0.0, hex(0xb2dcf2)},
                        {0.3, morning::SKY},
                        {0.6, hex(0xd2ecf8)},
                        {0.78, hex(0xf0f9fd)},
                        {0.9, hex(0xcfe8f6)},
                        {1.0, hex(0xb2dcf2)}});
    lights(pad, [](cairo_t* cr) {
        glow(cr, 600, 130, 330, with_alpha(morning::SUN, 0.6));
        glow(cr, 600, 130, 110, with_alpha(hex(0xffffff), 0.7));
        glow(cr, 600, 130, 30, hex(0xffffff, 0.9));
    });
    // High, thin cloud streaks.
    soft_band(pad, 20, 350, 9, 0.55, [](cairo_t* cr) {
        Rng rng(101);
        set_colour(cr, hex(0xffffff, 0.8));
        for (int i = 0; i < 9; ++i) {
            ellipse(rng.range(0, TOWER_W), rng.range(40, 330), rng.range(70, 150), rng.range(6, 12))(cr);
            cairo_fill(cr);
        }
    });
    // The tower and the chains run through the margins themselves, so they
    // need no copies.
    far_tower(pad.cv, 330, 54, TOWER_H, haze, 0.78);
    // Islands strung on two great chains.
    hanging_chain(pad.cv, 120, TOWER_H, haze, 0.62);
    hanging_chain(pad.cv, 560, TOWER_H, haze, 0.68);
    wraps(pad, [&](Canvas& cv) {
        draw_island(cv, {120, 170, 120, 96, 61, 0.55, true}, haze);
        draw_island(cv, {560, 300, 90, 70, 62, 0.62, true}, haze);
        draw_island(cv, {730, 90, 50, 40, 63, 0.72, false}, haze);
        draw_island(cv, {360, 420, 46, 36, 64, 0.74, false}, haze);
    });
    // The sea of clouds: far soft banks, then a row of puffy clouds.
    soft_band(pad, 430, 530, 12, 0.85, [](cairo_t* cr) {
        Rng rng(102);
        set_colour(cr, hex(0xffffff, 0.85));
        for (int i = 0; i < 12; ++i) {
            ellipse(rng.range(0, TOWER_W), rng.range(455, 500), rng.range(90, 180), rng.range(12, 22))(cr);
            cairo_fill(cr);
        }
        set_colour(cr, hex(0xf4fbff, 0.9));
        cairo_rectangle(cr, -40, 492, TOWER_W + 80, 36);
        cairo_fill(cr);
    });
    {
        Rng rng(103);
        std::vector<Shape> row;
        for (double x = 20; x < TOWER_W; x += rng.range(95, 130))
            row.push_back(cloud_shape(x, 512 + rng.range(-6, 6), rng.range(120, 170), rng.range(44, 60), rng));
        const CelStyle style = cloud_style(8, haze, 0.35);
        wraps(pad, [&](Canvas& cv) {
            for (const Shape& s : row) draw_cel(cv, s, style);
        });
    }
    soft_band(pad, 505, 540, 14, 0.8, [](cairo_t* cr) {
        set_colour(cr, hex(0xeef8fd, 0.9));
        cairo_rectangle(cr, -40, 508, TOWER_W + 80, 30);
        cairo_fill(cr);
    });
    // A few birds far off.
    wraps(pad, [](Canvas& cv) {
        cairo_t* cr = cv.cr;
        Rng rng(104);
        set_colour(cr, hex(0x6a8aa8, 0.5));
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 5; ++i) {
            const double x = 420 + rng.range(-50, 50), y = 200 + rng.range(-25, 25), s = rng.range(3.5, 6);
            cairo_move_to(cr, x - s, y - s * 0.3);
            cairo_curve_to(cr, x - s * 0.5, y - s * 0.7, x - s * 0.2, y - s * 0.4, x, y);
            cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.5, y - s * 0.7, x + s, y - s * 0.3);
            cairo_stroke(cr);
        }
    });
    haze_over(pad, with_alpha(hex(0xdff1fa), 0.18));
    pad.cut_into(out);
}

// ---------------------------------------------------------------------------
// The Cloud Harbour: sunset, docks on floating islands, a crane mast, a sea
// of cloud. Scenery in [STRIP_FROM, STRIP_TO) after x = 0 and x = 800 is the
// same in both places; everything else stays out of those strips.

constexpr int HARBOUR_W = 1600, HARBOUR_H = 580;
constexpr double HALF = 800, STRIP_FROM = -70, STRIP_TO = 210;
const Colour HARBOUR_HAZE = hex(0xe8a090);

// The free spans between the strips.
constexpr double SPAN_A0 = STRIP_TO, SPAN_A1 = HALF + STRIP_FROM;
constexpr double SPAN_B0 = HALF + STRIP_TO, SPAN_B1 = HARBOUR_W + STRIP_FROM;

// A crane: a lattice mast through the whole height, a jib reaching right
// with a hook on a cable, at x.
void crane(Canvas& cv, double x, double h) {
    cairo_t* cr = cv.cr;
    const Colour iron = mix(hex(0x5a3848), HARBOUR_HAZE, 0.35);
    const Colour dark = mix(hex(0x4a2a3c), HARBOUR_HAZE, 0.3);
    set_colour(cr, iron);
    const double top = -MARGIN - 30, bottom = h + MARGIN + 30;
    cairo_rectangle(cr, x - 12, top, 4, bottom - top);
    cairo_rectangle(cr, x + 8, top, 4, bottom - top);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    const double cell = h / 20;  // 29 px: 20 lattice cells per picture height
    for (double y = -cell * 5; y < h + cell * 5; y += cell) {
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x + 10, y + cell);
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x + 10, y);
    }
    cairo_stroke(cr);
    // Jib, counter-jib and cab.
    const double jy = 118;
    set_colour(cr, dark);
    cairo_rectangle(cr, x - 60, jy - 4, 240, 7);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    for (double jx = x + 10; jx < x + 176; jx += 14) {
        cairo_move_to(cr, jx, jy - 4);
        cairo_line_to(cr, jx + 7, jy - 16 + (jx - x) * 0.07);
        cairo_line_to(cr, jx + 14, jy - 4);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, x, jy - 40);
    cairo_line_to(cr, x + 178, jy - 4);
    cairo_move_to(cr, x, jy - 40);
    cairo_line_to(cr, x - 58, jy - 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 58, jy + 3, 26, 16);
    cairo_rectangle(cr, x - 14, jy + 2, 28, 20);
    cairo_fill(cr);
    set_colour(cr, hex(0xffd890, 0.75));
    cairo_rectangle(cr, x - 9, jy + 7, 8, 6);
    cairo_fill(cr);
    // Cable and hook.
    set_colour(cr, dark);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x + 150, jy + 3);
    cairo_line_to(cr, x + 150, jy + 92);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_new_path(cr);
    cairo_arc(cr, x + 150, jy + 100, 6, -PI * 0.1, PI * 1.05);
    cairo_stroke(cr);
}

// A floating dock: an island with a pier on stilts, a shed and lamp posts,
// all melted into the sunset haze by t.
void dock_island(Canvas& cv, double cx, double top, double w, uint64_t seed, double t) {
    cairo_t* cr = cv.cr;
    draw_island(cv, {cx, top, w, w * 0.6, seed, t + 0.08, false}, HARBOUR_HAZE);
    const Colour wood = mix(hex(0x6a4034), HARBOUR_HAZE, t);
    const Colour roof = mix(hex(0x7a3a40), HARBOUR_HAZE, t);
    // Shed.
    const double sx = cx - w * 0.28, sw = w * 0.3, sh = w * 0.16;
    set_colour(cr, wood);
    cairo_rectangle(cr, sx, top - sh, sw, sh + 2);
    cairo_fill(cr);
    set_colour(cr, roof);
    cairo_move_to(cr, sx - 4, top - sh);
    cairo_line_to(cr, sx + sw / 2, top - sh - w * 0.09);
    cairo_line_to(cr, sx + sw + 4, top - sh);
    cairo_close_path(cr);
    cairo_fill(cr);
    set_colour(cr, hex(0xffd890, 0.8 - t * 0.4));
    cairo_rectangle(cr, sx + sw * 0.2, top - sh * 0.65, sw * 0.16, sh * 0.3);
    cairo_rectangle(cr, sx + sw * 0.62, top - sh * 0.65, sw * 0.16, sh * 0.3);
    cairo_fill(cr);
    // Pier reaching out to the right on stilts.
    const double px0 = cx + w * 0.35, px1 = px0 + w * 0.55;
    set_colour(cr, wood);
    cairo_rectangle(cr, cx, top - 3, px1 - cx, 5);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (double x = px0; x <= px1; x += w * 0.11) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, top + w * 0.22);
    }
    cairo_stroke(cr);
    // Lamp posts with a warm light.
    for (double x : {cx + w * 0.12, px1 - 4}) {
        set_colour(cr, wood);
        cairo_rectangle(cr, x - 1, top - 20, 2, 20);
        cairo_fill(cr);
        glow(cr, x, top - 22, 9, hex(0xffd890, 0.8 - t * 0.3));
    }
}

void harbour_strip(Canvas& cv, double x0) {
    crane(cv, x0 + 40, HARBOUR_H);
}

void draw_harbour_background(Canvas& out, int) {
    Padded pad(HARBOUR_W, HARBOUR_H, MARGIN);
    repeating_sky(pad, {{0.0, hex(0xa45274)},
                        {0.22, hex(0xc46a82)},
                        {0.45, hex(0xe49288)},
                        {0.6, harbour::PEACH},
                        {0.68, hex(0xf8c89c)},
                        {0.76, hex(0xe69a8c)},
                        {0.9, hex(0xb8607a)},
                        {1.0, hex(0xa45274)}});
    // The setting sun and its glow, in the second half, clear of the strips.
    lights(pad, [](cairo_t* cr) {
        glow(cr, 1200, 400, 270, with_alpha(hex(0xffd8a0), 0.6));
        glow(cr, 1200, 400, 90, with_alpha(hex(0xfff0d0), 0.6));
        cairo_new_path(cr);
        cairo_arc(cr, 1200, 400, 34, 0, 2 * PI);
        set_colour(cr, hex(0xfff2d8, 0.95));
        cairo_fill(cr);
    });
    // Long streaks of cloud lit from below.
    soft_band(pad, 60, 310, 6, 0.7, [](cairo_t* cr) {
        Rng rng(201);
        for (int i = 0; i < 14; ++i) {
            const bool second = i % 2;
            const double lo = second ? SPAN_B0 : SPAN_A0, hi = second ? SPAN_B1 : SPAN_A1;
            const double w = rng.range(40, 110), x = rng.range(lo + w, hi - w), y = rng.range(70, 300);
            set_colour(cr, mix(hex(0xffc8a8), hex(0xd87890), rng.uniform() * 0.6));
            ellipse(x, y, w, rng.range(4, 9))(cr);
            cairo_fill(cr);
        }
    });
    // Far lantern drones, tiny warm points.
    lights(pad, [](cairo_t* cr) {
        Rng rng(202);
        for (int i = 0; i < 18; ++i) {
            const bool second = i % 2;
            const double x = rng.range(second ? SPAN_B0 : SPAN_A0, second ? SPAN_B1 : SPAN_A1);
            const double y = rng.range(40, 330);
            glow(cr, x, y, rng.range(4, 7), hex(0xffd890, rng.range(0.5, 0.9)));
        }
    }, CAIRO_OPERATOR_ADD);
    wraps(pad, [](Canvas& cv) {
        dock_island(cv, 420, 330, 220, 211, 0.55);
        dock_island(cv, 1080, 280, 170, 212, 0.6);
        dock_island(cv, 640, 215, 90, 213, 0.7);
        dock_island(cv, 1420, 190, 80, 214, 0.72);
    });
    wraps(pad, [](Canvas& cv) {
        harbour_strip(cv, 0);
        harbour_strip(cv, HALF);
    });
    // The sea of cloud, repeating every half picture so the strips match.
    {
        Rng rng(215);
        std::vector<Shape> row;
        for (double x = 10; x < HALF; x += rng.range(110, 150))
            row.push_back(cloud_shape(x, 470 + rng.range(-8, 8), rng.range(140, 200), rng.range(46, 64), rng));
        CelStyle style;
        style.base = hex(0xf4bca0);
        style.highlight = hex(0xffe2c4);
        style.shadow = hex(0xcc7c88);
        style.outline = hex(0xb46478);
        style.outline_width = 1.5;
        style.shadow_depth = 10;
        style.highlight_depth = 4;
        wraps(pad, [&](Canvas& cv) {
            for (double off : {0.0, HALF}) {
                cairo_save(cv.cr);
                cairo_translate(cv.cr, off, 0);
                for (const Shape& s : row) draw_cel(cv, s, style);
                cairo_restore(cv.cr);
            }
        });
    }
    soft_wrapped(pad, true, true, 16, 0.8, [](cairo_t* cr) {
        set_colour(cr, hex(0xc06a80, 0.9));
        cairo_rectangle(cr, -40, 486, HARBOUR_W + 80, 50);
        cairo_fill(cr);
        // Lower banks in the shadow of the cloud sea, half a picture apart.
        Rng rng(216);
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(0, HALF), y = rng.range(530, 560), w = rng.range(90, 160);
            set_colour(cr, hex(0xb0587a, 0.7));
            for (double off : {0.0, HALF}) {
                ellipse(x + off, y, w, rng.range(10, 16))(cr);
                cairo_fill(cr);
            }
        }
    });
    haze_over(pad, with_alpha(hex(0xe8a090), 0.14));
    pad.cut_into(out);
}

// ---------------------------------------------------------------------------
// The Rail Canyon: night over a long gorge, mesas, trestle bridges with
// glowing rails, a river of mist.

constexpr int CANYON_W = 1600, CANYON_H = 580;

// A trestle bridge across the whole picture: deck, glowing rail, and bents
// every `bay` pixels reaching down into the mist. The bay divides the width.
void trestle_bridge(Canvas& cv, double deck_y, double bay, double depth, Colour iron, double glow_alpha) {
    cairo_t* cr = cv.cr;
    set_colour(cr, iron);
    cairo_set_line_width(cr, 1.6);
    for (double x = -MARGIN - bay; x < CANYON_W + MARGIN + bay; x += bay) {
        cairo_move_to(cr, x, deck_y);
        cairo_line_to(cr, x - bay * 0.12, deck_y + depth);
        cairo_move_to(cr, x, deck_y);
        cairo_line_to(cr, x + bay * 0.12, deck_y + depth);
        for (double y = deck_y + depth * 0.25; y < deck_y + depth; y += depth * 0.25) {
            const double s = (y - deck_y) / depth * bay * 0.12;
            cairo_move_to(cr, x - s, y);
            cairo_line_to(cr, x + s, y);
        }
        cairo_move_to(cr, x, deck_y + 2);
        cairo_line_to(cr, x + bay / 2, deck_y + depth * 0.18);
        cairo_line_to(cr, x + bay, deck_y + 2);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, -MARGIN - 10, deck_y - 3, CANYON_W + 2 * MARGIN + 20, 7);
    cairo_fill(cr);
    set_colour(cr, with_alpha(canyon::RAIL_GLOW, glow_alpha));
    cairo_rectangle(cr, -MARGIN - 10, deck_y - 4, CANYON_W + 2 * MARGIN + 20, 1.5);
    cairo_fill(cr);
    // Lamps along the deck.
    for (double x = -MARGIN; x < CANYON_W + MARGIN; x += bay * 2) glow(cr, x + bay / 2, deck_y - 2, 6, with_alpha(canyon::RAIL_GLOW, glow_alpha));
}

void draw_canyon_background(Canvas& out, int) {
    Padded pad(CANYON_W, CANYON_H, MARGIN);
    repeating_sky(pad, {{0.0, canyon::INDIGO},
                        {0.3, hex(0x252e5c)},
                        {0.56, hex(0x2a506c)},
                        {0.74, hex(0x2f7482)},
                        {0.84, hex(0x264e66)},
                        {1.0, canyon::INDIGO}});
    starfield(pad, 10, 250, 170, 301);
    // Moon.
    lights(pad, [](cairo_t* cr) {
        glow(cr, 1230, 100, 150, hex(0xbfe0ff, 0.22));
    }, CAIRO_OPERATOR_ADD);
    {
        // A crescent: a disc with an offset disc taken out of it.
        Layer moon(MARGIN + 1190, MARGIN + 60, 80, 80);
        cairo_translate(moon.cr, MARGIN, MARGIN);
        cairo_arc(moon.cr, 1230, 100, 22, 0, 2 * PI);
        set_colour(moon.cr, hex(0xe6f2ff, 0.85));
        cairo_fill(moon.cr);
        cairo_set_operator(moon.cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_arc(moon.cr, 1241, 93, 19, 0, 2 * PI);
        cairo_fill(moon.cr);
        moon.composite_onto(pad.cv.cr);
    }
    // Mesas in three layers, each fading down into the mist.
    struct Layer3 {
        double base, amp;
        uint64_t seed;
        Colour colour;
    };
    const Layer3 layers[] = {
        {250, 70, 311, hex(0x34406e)},
        {318, 80, 312, hex(0x283462)},
        {372, 70, 313, hex(0x1e2852)},
    };
    for (const Layer3& l : layers) {
        const auto top = [&](double x) {
            const double r = ridge(x, CANYON_W, l.seed, 2, 22, l.amp);
            return l.base - std::max(-l.amp * 0.4, std::min(l.amp * 0.55, r * 1.3));  // flat-topped mesas
        };
        wraps(pad, [&](Canvas& cv) {
            // The feet of the cliffs fade into the mist.
            Pattern fade = linear_gradient(0, 430, 0, 530, {{0.0, l.colour}, {1.0, with_alpha(l.colour, 0.0)}});
            cairo_new_path(cv.cr);
            skyline(CANYON_W, top, 530)(cv.cr);
            cairo_set_source(cv.cr, fade.get());
            cairo_fill(cv.cr);
            // Strata lines across the cliff faces.
            cairo_save(cv.cr);
            cairo_new_path(cv.cr);
            skyline(CANYON_W, top, 470)(cv.cr);
            cairo_clip(cv.cr);
            set_colour(cv.cr, with_alpha(hex(0x6a7aa8), 0.07));
            cairo_set_line_width(cv.cr, 1);
            for (double y = l.base - 40; y < 500; y += 22) {
                cairo_move_to(cv.cr, -MARGIN, y);
                cairo_line_to(cv.cr, CANYON_W + MARGIN, y + 2);
            }
            cairo_stroke(cv.cr);
            cairo_restore(cv.cr);
        });
        if (&l == &layers[0]) {
            wraps(pad, [](Canvas& cv) {
                trestle_bridge(cv, 300, 100, 150, hex(0x2e3a68), 0.35);
            });
        }
    }
    wraps(pad, [](Canvas& cv) { trestle_bridge(cv, 392, 160, 110, hex(0x182048), 0.55); });
    // The river of mist: a cool glow that hides the feet of the cliffs.
    soft_band(pad, 440, 500, 18, 1.0, [](cairo_t* cr) {
        set_colour(cr, hex(0x4aa8b0, 0.6));
        cairo_rectangle(cr, -60, 440, CANYON_W + 120, 60);
        cairo_fill(cr);
    });
    soft_band(pad, 430, 490, 10, 0.5, [](cairo_t* cr) {
        Rng rng(314);
        set_colour(cr, hex(0x9fe8ff, 0.5));
        for (int i = 0; i < 16; ++i) {
            ellipse(rng.range(0, CANYON_W), rng.range(440, 480), rng.range(60, 140), rng.range(5, 10))(cr);
            cairo_fill(cr);
        }
    }, CAIRO_OPERATOR_ADD);
    // Far hook lights drifting over the gorge.
    lights(pad, [](cairo_t* cr) {
        Rng rng(315);
        for (int i = 0; i < 14; ++i)
            glow(cr, rng.range(0, CANYON_W), rng.range(180, 420), rng.range(3, 5), hex(0xffe6a0, rng.range(0.35, 0.6)));
    }, CAIRO_OPERATOR_ADD);
    haze_over(pad, with_alpha(hex(0x28306a), 0.12));
    pad.cut_into(out);
}

constexpr Format PNG = Format::PNG;

const Picture BACKGROUND_PICTURES[] = {
    {"img/stage1/stage1.dat", TOWER_W, TOWER_H, draw_tower_background, 0, PNG},
    {"img/stage2/stage2.dat", HARBOUR_W, HARBOUR_H, draw_harbour_background, 0, PNG},
    {"img/stage3/stage3.dat", CANYON_W, CANYON_H, draw_canyon_background, 0, PNG},
    {"img/stage4/stage4.dat", 1600, 700, draw_spire_background, 0, PNG},
    {"img/stage5/stage5.dat", 1000, 700, draw_storm_background, 0, PNG},
};

}  // namespace

const Picture* background_pictures(size_t* count) {
    *count = std::size(BACKGROUND_PICTURES);
    return BACKGROUND_PICTURES;
}

}  // namespace artgen

