// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special screen: its background (JPEG), the row highlight, the secret
// entry, the five ending names, and the table of every ending picture.
//
// Screen layout the pictures are drawn for: rows (300 x 50) at x = 55,
// y = 220 + 70 i; the highlight at (0, 210 + 70 K) drawn additively; the
// "back" label at (80, 600); the selected ending's small picture (560 x 420)
// at (394, 217); the large pictures over the whole screen.
#include "ending_kit.h"
#include "lettering.h"
#include "motifs.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

using namespace ending;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double FRAME_X = 394, FRAME_Y = 217, FRAME_W = 560, FRAME_H = 420;
constexpr double LIST_X0 = 28, LIST_Y0 = 196, LIST_X1 = 372, LIST_Y1 = 668;
constexpr Colour NIGHT = hex(0x161a3a);

}  // namespace

// Twilight sky with stars, clouds below, the title, the list panel and the
// empty picture frame (a secret ending shows only the frame's emblem).
void draw_special_background(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, 750, {{0.0, hex(0x101430)}, {0.45, hex(0x2a2a5e)}, {0.8, hex(0x6a5a8a)},
                                {1.0, hex(0xc890a0)}});
    draw_stars(cv, 0, 0, 1000, 500, 140, 201);
    glow(cr, 700, 700, 520, hex(0xffb890, 0.3));
    Rng rng(202);
    const CelStyle clouds = cloud_style(14, hex(0x8a7aa8), 0.45);
    for (double x = -60; x < 1080; x += rng.range(110, 150))
        draw_cel(cv, cloud_shape(x, 790 + rng.range(-10, 10), 200, 80, rng), clouds);
    draw_chain(cv, hanging_curve({-20, 40}, {1020, 60}, 70), 22, hazed(cel(morning::IRON, 2.5, 1.5), NIGHT, 0.3));

    LetterStyle title;
    title.fill_top = hex(0xfff8e8);
    title.fill_bottom = hex(0xf0d090);
    title.edge = hex(0x2a1a3a);
    title.edge_width = 4;
    title.weight = 1.0;
    title.shadow = hex(0x080818, 0.6);
    title.glow = hex(0xffe0a0, 0.35);
    draw_lettering_centred(cv, words_face(), 58, 500, 132, words("スペシャル", "Special"), title, english() ? 3 : 6);
    LetterStyle sub;
    sub.fill_top = hex(0xfff0c0);
    sub.fill_bottom = hex(0xf0c060);
    sub.edge = hex(0x2a2030);
    sub.edge_width = 2;
    draw_lettering_centred(cv, Face::SANS, 16, 500, 166, words("SPECIAL  -  THE ENDINGS YOU HAVE REACHED", "THE ENDINGS YOU HAVE REACHED"), sub, 4);

    draw_panel(cv, LIST_X0, LIST_Y0, LIST_X1, LIST_Y1, 16);
    draw_panel(cv, FRAME_X - 14, FRAME_Y - 14, FRAME_X + FRAME_W + 14, FRAME_Y + FRAME_H + 14, 16);
    rounded_rect(FRAME_X, FRAME_Y, FRAME_W, FRAME_H, 4)(cr);
    set_colour(cr, hex(0x0a0c1e, 0.85));
    cairo_fill(cr);
    // The frame's emblem: a brass anchor in a ring of chain.
    const double cx = FRAME_X + FRAME_W / 2, cy = FRAME_Y + FRAME_H / 2;
    std::vector<Point> loop;
    for (int i = 0; i <= 120; ++i) {
        const double a = 2 * PI * i / 120.0;
        loop.push_back({cx + std::cos(a) * 80, cy + std::sin(a) * 80});
    }
    draw_chain(cv, loop, 16, hazed(cel(morning::IRON, 2, 1), NIGHT, 0.5));
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 52);
    cairo_scale(cr, 1.05, 1.05);
    draw_cel(cv, anchor_shape(), hazed(cel(morning::BRASS, 5, 3), NIGHT, 0.45));
    cairo_restore(cr);
}

// A warm band across the list column, brightest behind the row's lettering,
// fading out to the right and downward (it also has to reach "back", which
// sits lower in its row).
void draw_special_highlight(Canvas& cv, int) {
    Layer band(0, 0, cv.w, cv.h);
    Pattern across = linear_gradient(0, 0, cv.w, 0, {{0.0, hex(0x000000, 0.0)}, {0.06, hex(0x603a10, 1.0)},
                                                     {0.6, hex(0x80501c, 1.0)}, {1.0, hex(0x000000, 0.0)}});
    cairo_set_source(band.cr, across.get());
    cairo_paint(band.cr);
    Pattern down = linear_gradient(0, 0, 0, cv.h, {{0.0, Colour{0, 0, 0, 0}}, {0.12, Colour{0, 0, 0, 1}},
                                                   {0.7, Colour{0, 0, 0, 1}}, {1.0, Colour{0, 0, 0, 0}}});
    cairo_set_operator(band.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(band.cr, down.get());
    cairo_paint(band.cr);
    band.composite_onto(cv.cr);
    for (double y : {cv.h * 0.1, cv.h * 0.72}) {
        Pattern line = linear_gradient(0, 0, cv.w, 0, {{0.0, hex(0x000000, 0.0)}, {0.2, hex(0xa07030, 1.0)},
                                                       {0.7, hex(0x806020, 1.0)}, {1.0, hex(0x000000, 0.0)}});
        cairo_set_source(cv.cr, line.get());
        cairo_rectangle(cv.cr, 0, y, cv.w, 1.5);
        cairo_fill(cv.cr);
    }
}

namespace {

void draw_row(Canvas& cv, const char* japanese, const char* english, Colour top, Colour bottom) {
    LetterStyle jp;
    jp.fill_top = top;
    jp.fill_bottom = bottom;
    jp.edge = hex(0x1a1a3a);
    jp.edge_width = 3;
    jp.weight = 0.8;
    jp.shadow = hex(0x080818, 0.5);
    const double size = fitted_size(words_face(), 27, japanese, 2, cv.w - 20);
    draw_lettering(cv, words_face(), size, 14, 31, japanese, jp, 2);
    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = hex(0x2a2030);
    en.edge_width = 2;
    draw_lettering(cv, Face::SANS, 9.5, 16, 46, english, en, 2);
}

}  // namespace

// An ending not reached yet: question marks in a muted tone.
void draw_special_secret(Canvas& cv, int) {
    draw_row(cv, words("？？？？？", "? ? ? ? ?"), words("SECRET  -  NOT YET REACHED", "NOT YET REACHED"), hex(0xa8acc8),
             hex(0x7c80a0));
}

// The name of ending `variant`, white lettering with its English line.
void draw_ending_name(Canvas& cv, int variant) {
    const EndingName& name = ENDING_NAMES[variant];
    draw_row(cv, words(name.japanese, name.title), words(name.english, name.tag), hex(0xffffff), hex(0xdce8f6));
}

namespace {

constexpr Format PNG = Format::PNG;
const Picture SPECIAL_PICTURES[] = {
    {"img/special/sb00.jpg", 1000, 750, draw_special_background, 0, Format::JPEG},
    {"img/special/sb01.dat", 390, 80, draw_special_highlight, 0, PNG},
    {"img/special/edtext/secret.dat", 300, 50, draw_special_secret, 0, PNG},
    {"img/special/edtext/eds.dat", 300, 50, draw_ending_name, 0, PNG},
    {"img/special/edtext/eda.dat", 300, 50, draw_ending_name, 1, PNG},
    {"img/special/edtext/edb.dat", 300, 50, draw_ending_name, 2, PNG},
    {"img/special/edtext/edc.dat", 300, 50, draw_ending_name, 3, PNG},
    {"img/special/edtext/edd.dat", 300, 50, draw_ending_name, 4, PNG},
    {"img/special/small/end_s_ga.dat", 560, 420, draw_ending_small, 0, PNG},
    {"img/special/small/end_a_ga.dat", 560, 420, draw_ending_small, 1, PNG},
    {"img/special/small/end_b_ga.dat", 560, 420, draw_ending_small, 2, PNG},
    {"img/special/small/end_c_ga.dat", 560, 420, draw_ending_small, 3, PNG},
    {"img/special/small/end_d_ga.dat", 560, 420, draw_ending_small, 4, PNG},
    {"img/special/large/end_s.dat", 1000, 750, draw_ending_large, 0, PNG},
    {"img/special/large/end_a.dat", 1000, 750, draw_ending_large, 1, PNG},
    {"img/special/large/end_b.dat", 1000, 750, draw_ending_large, 2, PNG},
    {"img/special/large/end_c.dat", 1000, 750, draw_ending_large, 3, PNG},
    {"img/special/large/end_d.dat", 1000, 750, draw_ending_large, 4, PNG},
};

}  // namespace

const Picture* special_pictures(size_t* count) {
    *count = std::size(SPECIAL_PICTURES);
    return SPECIAL_PICTURES;
}

}  // namespace artgen
