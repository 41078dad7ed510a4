// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The story scenes' pictures: the portraits (Hesk's five from the heads-up
// display's portrait, the cast's from story_cast.cpp), the drifting sky and
// its overlay, the two speaker frames and the veil behind curtain pages.
#include "hud_kit.h"
#include "motifs.h"
#include "stagekit.h"
#include "story_kit.h"

#include <cmath>

namespace artgen {

namespace story {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int PORTRAIT_W = 400, PORTRAIT_H = 480;
constexpr double HEAD_SCALE = 2.0;          // the 200 x 200 head box fills the width
constexpr double HEAD_TOP = 80;             // room above the head for hats
constexpr double FADE_FROM = 420;           // the bust fades out below here
constexpr int FRAME_W = 944, FRAME_H = 290;  // speaker frame, drawn at (28, 450)
constexpr double PANEL_TOP = 540;          // the dim panel behind the rows on sky and veil
constexpr double BOX_TOP = 96;              // text box inside the frame
constexpr double TAIL_X[2] = {202, 742};    // under the first and second portrait (centre x - 28)

// Hesk's five story expressions in picture order.
constexpr hud::Mood HESK_MOODS[] = {hud::Mood::CALM, hud::Mood::DETERMINED, hud::Mood::SURPRISED, hud::Mood::HURT,
                                    hud::Mood::SMILING};

// variant: character * 10 + expression. Hesk stands on the left, so her
// portrait is turned to face right; the others face left towards her.
void draw_story_portrait(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const int character = variant / 10, expression = variant % 10;
    cairo_save(cr);
    cairo_translate(cr, 0, HEAD_TOP);
    cairo_scale(cr, HEAD_SCALE, HEAD_SCALE);
    if (character == 0) {
        cairo_translate(cr, 200, 0);
        cairo_scale(cr, -1, 1);
        hud::draw_portrait(cv, HESK_MOODS[expression]);
    } else {
        CAST_DRAW[character - 1](cv, expression);
    }
    cairo_restore(cr);
    Pattern fade = linear_gradient(0, FADE_FROM, 0, cv.h, {{0.0, hex(0x000000, 0.0)}, {1.0, hex(0x000000, 1.0)}});
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source(cr, fade.get());
    cairo_rectangle(cr, 0, FADE_FROM, cv.w, cv.h - FADE_FROM);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The morning sky over the sea of clouds, joining itself left to right.
void draw_sky(Canvas& cv, int) {
    draw_seamless(cv, true, false, [](Canvas& c) {
        Rng rng(404);
        for (int i = 0; i < 7; ++i) {
            const double x = rng.range(0, 1000), y = rng.range(90, 330), w = rng.range(140, 260);
            draw_cel(c, cloud_shape(x, y, w, w * 0.32, rng), cloud_style(4, morning::HAZE, 0.45));
        }
        for (int i = 0; i < 6; ++i) {
            const double x = i * 180 + rng.range(0, 60);
            draw_cel(c, cloud_shape(x, 760, rng.range(260, 380), 170, rng), cloud_style(6, morning::HAZE, 0.1));
        }
    });
    // The gradient behind the clouds (the seamless cut replaces the canvas).
    cairo_set_operator(cv.cr, CAIRO_OPERATOR_DEST_OVER);
    paint_vertical(cv.cr, 0, cv.h, {{0.0, morning::SKY_TOP}, {0.55, morning::SKY}, {1.0, morning::SKY_LOW}});
    cairo_set_operator(cv.cr, CAIRO_OPERATOR_OVER);
}

// A chain hung across the top at height y, and a dim panel of the given
// colour fading in above the text rows.
void chain_and_panel(Canvas& cv, Colour iron, double y, Colour panel_colour, double alpha_top, double alpha_bottom) {
    draw_chain(cv, hanging_curve({-20, y}, {1020, y}, 46), 22, cel(iron, 2, 2));
    Pattern panel = linear_gradient(0, PANEL_TOP, 0, cv.h,
                                    {{0.0, with_alpha(panel_colour, 0.0)}, {0.12, with_alpha(panel_colour, alpha_top)},
                                     {1.0, with_alpha(panel_colour, alpha_bottom)}});
    cairo_set_source(cv.cr, panel.get());
    cairo_rectangle(cv.cr, 0, PANEL_TOP, cv.w, cv.h - PANEL_TOP);
    cairo_fill(cv.cr);
}

// The still layer over the sky: a chain hung across the top, distant
// islands at the sides, and a dim panel behind the text rows.
void draw_sky_overlay(Canvas& cv, int) {
    IslandShape left;
    left.cx = 90, left.top = 250, left.w = 150, left.depth = 130, left.seed = 12, left.haze_t = 0.55;
    draw_island(cv, left, morning::HAZE);
    IslandShape right;
    right.cx = 930, right.top = 200, right.w = 120, right.depth = 110, right.seed = 19, right.haze_t = 0.6;
    draw_island(cv, right, morning::HAZE);
    chain_and_panel(cv, morning::IRON, 30, hex(0x0c1630), 0.55, 0.7);
}

// The speaker's text box: navy glass in a brass rim, its tail pointing up at
// the portrait of the slot that speaks.
void draw_speaker_frame(Canvas& cv, int slot) {
    cairo_t* cr = cv.cr;
    const double tx = TAIL_X[slot];
    auto outline = [&](cairo_t* g) {
        const double x0 = 6, y0 = BOX_TOP, x1 = cv.w - 6, y1 = cv.h - 6, r = 18;
        cairo_new_path(g);
        cairo_move_to(g, x0 + r, y0);
        cairo_line_to(g, tx - 26, y0);
        cairo_line_to(g, tx, y0 - 44);
        cairo_line_to(g, tx + 26, y0);
        cairo_arc(g, x1 - r, y0 + r, r, -PI / 2, 0);
        cairo_arc(g, x1 - r, y1 - r, r, 0, PI / 2);
        cairo_arc(g, x0 + r, y1 - r, r, PI / 2, PI);
        cairo_arc(g, x0 + r, y0 + r, r, PI, PI * 1.5);
        cairo_close_path(g);
    };
    paint_soft(cv, 6, 0.5, [&](cairo_t* g) {
        cairo_translate(g, 3, 5);
        outline(g);
        set_colour(g, hex(0x000000));
        cairo_fill(g);
    });
    outline(cr);
    Pattern glass = linear_gradient(0, BOX_TOP, 0, cv.h, {{0.0, hex(0x1c2a58, 0.86)}, {1.0, hex(0x0a1230, 0.9)}});
    cairo_set_source(cr, glass.get());
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, hex(0x6a4a1c));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    set_colour(cr, hex(0xe8c06a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A highlight along the top and a small anchor in the far corner.
    set_colour(cr, hex(0xffffff, 0.18));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 30, BOX_TOP + 8);
    cairo_line_to(cr, cv.w - 30, BOX_TOP + 8);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, slot == 0 ? cv.w - 44 : 44, cv.h - 60);
    cairo_scale(cr, 0.34, 0.34);
    CelStyle brass = cel(morning::BRASS, 4, 3);
    brass.outline = hex(0x3a2810);
    draw_cel(cv, anchor_shape(), brass, 0.8);
    cairo_restore(cr);
}

// Behind the curtain pages: a night-blue veil with stars and soft light
// from above, a gold rule over the rows. Opaque.
void draw_veil(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, cv.h, {{0.0, hex(0x0a1028)}, {0.5, hex(0x16244a)}, {1.0, hex(0x080c1e)}});
    draw_light_shafts(cv, {cv.w / 2.0, -80}, PI / 2, 0.7, 7, 700, 0.05, 29);
    Rng rng(83);
    for (int i = 0; i < 90; ++i)
        glow(cr, rng.range(10, cv.w - 10), rng.range(10, 520), rng.range(1.5, 4), hex(0xbcd4ff, rng.range(0.15, 0.5)),
             CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 8; ++i) sparkle(cr, rng.range(60, cv.w - 60), rng.range(40, 480), rng.range(3, 6), hex(0xfff6dc, 0.8));
    chain_and_panel(cv, hex(0x3a4260), 40, hex(0x04081a), 0.6, 0.8);
    Pattern rule = linear_gradient(60, 0, cv.w - 60, 0, {{0.0, hex(0xe8c06a, 0.0)}, {0.5, hex(0xe8c06a, 0.9)},
                                                          {1.0, hex(0xe8c06a, 0.0)}});
    cairo_set_source(cr, rule.get());
    cairo_rectangle(cr, 60, 548, cv.w - 120, 2);
    cairo_fill(cr);
}

constexpr Format PNG = Format::PNG;

#define QM_PORTRAIT(file, variant) {"img/adv/" file ".dat", PORTRAIT_W, PORTRAIT_H, draw_story_portrait, variant, PNG}

const Picture STORY_PICTURES[] = {
    QM_PORTRAIT("hesk01", 0),   // calm
    QM_PORTRAIT("hesk02", 1),   // determined
    QM_PORTRAIT("hesk03", 2),   // surprised
    QM_PORTRAIT("hesk04", 3),   // hurt
    QM_PORTRAIT("hesk05", 4),   // smiling
    QM_PORTRAIT("bolm01", 10),  // the lighthouse keeper
    QM_PORTRAIT("wisk01", 20),  // the wind fairy
    QM_PORTRAIT("tarr01", 30),  // proud
    QM_PORTRAIT("tarr02", 31),  // gentle
    QM_PORTRAIT("jossa01", 40),  // smug
    QM_PORTRAIT("jossa02", 41),  // fierce
    QM_PORTRAIT("jossa03", 42),  // grinning
    QM_PORTRAIT("mirt01", 50),  // cool
    QM_PORTRAIT("mirt02", 51),  // smiling
    QM_PORTRAIT("quo01", 60),   // masked
    QM_PORTRAIT("quo02", 61),   // unmasked
    {"img/adv/sb00.dat", 1000, 750, draw_sky, 0, PNG},
    {"img/adv/sb01.dat", 1000, 750, draw_sky_overlay, 0, PNG},
    {"img/adv/sb02.dat", FRAME_W, FRAME_H, draw_speaker_frame, 0, PNG},  // first (left) speaker
    {"img/adv/sb03.dat", FRAME_W, FRAME_H, draw_speaker_frame, 1, PNG},  // second (right) speaker
    {"img/adv/veil.dat", 1000, 750, draw_veil, 0, PNG},
};

#undef QM_PORTRAIT

}  // namespace

}  // namespace story

const Picture* story_pictures(size_t* count) {
    *count = std::size(story::STORY_PICTURES);
    return story::STORY_PICTURES;
}

}  // namespace artgen
