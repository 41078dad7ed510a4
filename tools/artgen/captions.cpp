// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The captions drawn by the effects: the anchor banner and the start caption
// that sweep in when a fight begins (both added to the screen as light), the
// victory and defeat captions (drawn normally, over the fight), and the
// curtain laid over the screen when a stage is cleared.
#include "fxkit.h"
#include "lettering.h"
#include "motifs.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

const HeatRamp BANNER = {{0.0, hex(0xff8a20, 0.0)},  {0.16, hex(0xffa040, 0.42)}, {0.5, hex(0xffd884, 0.9)},
                         {0.84, hex(0xfff8e4, 1.0)}, {1.0, hex(0xffffff, 1.0)}};

// Gold rules that fade out towards both ends, with a diamond in the middle
// when `diamond` is set.
void draw_rule(Canvas& cv, double cx, double y, double half, double thick, Colour c, bool diamond) {
    cairo_t* cr = cv.cr;
    for (int side = -1; side <= 1; side += 2) {
        const double from = diamond ? cx + side * 12 : cx;
        Pattern line = linear_gradient(from, 0, cx + side * half, 0, {{0.0, c}, {1.0, with_alpha(c, 0.0)}});
        cairo_set_source(cr, line.get());
        cairo_rectangle(cr, side > 0 ? from : cx - half, y - thick / 2, half - (diamond ? 12 : 0), thick);
        cairo_fill(cr);
    }
    if (diamond) {
        Shape d;
        d.add(polygon({{cx, y - 7}, {cx + 7, y}, {cx, y + 7}, {cx - 7, y}}));
        draw_cel(cv, d, cel(morning::BRASS, 2, 1));
    }
}

// ---------------------------------------------------------------------------
// Start banner and caption (light)

// The anchor banner: an anchor of light thrown to the left, flukes first,
// dragging a tapering trail with speed lines and glints. It slides on across
// the screen after the caption it carried has stopped; centred 25 pixels
// below the caption, its trail runs just under the caption's English line.
void draw_anchor_banner(Canvas& cv, int) {
    constexpr double LINE = 198, HEAD = 250;
    const double len = cv.w - HEAD;
    shade(cv, [&](double x, double y) {
        if (x < HEAD - 30) return Colour{0, 0, 0, 0};
        const double t = std::fmax(0.0, (x - HEAD) / len);
        const double dy = y - LINE;
        const double half = 3 + 13 * std::pow(1 - t, 0.8);
        const double fade = std::pow(1 - t, 1.3) * smooth(HEAD - 30, HEAD + 20, x);
        double i = (1.0 * bell(dy, half * 0.45) + 0.34 * bell(dy, half * 1.7)) * fade;
        // Speed lines above and below, starting further back.
        for (double off : {22.0, 36.0}) {
            const double s = smooth(0.05, 0.2, t) * (1 - smooth(0.45, 0.8, t));
            i += 0.5 * bell(dy - off, 1.2) * s * (0.6 + 0.4 * std::sin(x * 0.013 + off));
        }
        return heat(BANNER, i);
    });
    Rng rng(37);
    for (int k = 0; k < 14; ++k) {
        const double t = rng.range(0.04, 0.7);
        sparkle(cv.cr, HEAD + t * len, LINE + rng.range(-12, 36), rng.range(3, 7) * (1 - t), hex(0xfff0c8, 0.9));
    }

    // The anchor, lying on its side with its crown leading: a warm bloom,
    // a gold body brightening towards the crown, a white rim on its lit edges.
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_translate(cr, HEAD + 8, LINE);
    cairo_rotate(cr, FX_PI / 2);
    cairo_scale(cr, 1.6, 1.6);
    cairo_translate(cr, 0, -8);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_restore(cr);
    const auto mask = shape_mask(cv, anchor_shape(), m);
    paint_soft(cv, 14, 1.0, [&](cairo_t* c) {
        cairo_identity_matrix(c);
        set_colour(c, hex(0xff8a20, 0.7));
        cairo_mask_surface(c, mask->surface, 0, 0);
    }, CAIRO_OPERATOR_ADD);
    Pattern body = linear_gradient(HEAD - 140, 0, HEAD + 20, 0,
                                   {{0.0, hex(0xffe8a0, 0.85)}, {1.0, hex(0xff9a30, 0.75)}});
    cairo_save(cr);
    cairo_set_source(cr, body.get());
    paint_masked(cv, mask->surface, CAIRO_OPERATOR_ADD);
    cairo_restore(cr);
    paint_edge_band(cv, mask->surface, 2.2, 2.2, hex(0xffffff, 0.9), CAIRO_OPERATOR_ADD);
}

// The start caption in light: white-gold letters with a warm rim and glow,
// the English line small beneath between two short rules.
void draw_start_caption(Canvas& cv, int) {
    const double cx = cv.w / 2.0;
    LetterStyle jp;
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xffe08a);
    jp.edge = hex(0xff9a3c);
    jp.edge_width = 3;
    jp.weight = 3;
    jp.glow = hex(0xff8a2a, 0.6);
    jp.glow_radius = 18;
    const char* title = words("ステージスタート", "STAGE START");
    const double size = fitted_size(words_face(), 70, title, 6, cv.w - 60);
    draw_lettering_centred(cv, words_face(), size, cx, english() ? 112 : 92, title, jp, 6);
    if (english()) return;

    LetterStyle en;
    en.fill_top = hex(0xfff6dc);
    en.fill_bottom = hex(0xffd27a);
    en.edge = hex(0xff8a2a);
    en.edge_width = 1.2;
    en.glow = hex(0xff8a2a, 0.45);
    en.glow_radius = 8;
    draw_lettering_centred(cv, Face::SANS, 20, cx, 138, "STAGE START", en, 9);
    const double half = measure_text(Face::SANS, 20, "STAGE START", 9).advance / 2;
    for (int side = -1; side <= 1; side += 2) {
        Pattern line = linear_gradient(cx + side * (half + 16), 0, cx + side * (half + 150), 0,
                                       {{0.0, hex(0xffe0a0, 0.95)}, {1.0, hex(0xff9a3c, 0.0)}});
        cairo_set_source(cv.cr, line.get());
        const double x0 = side > 0 ? cx + half + 16 : cx - half - 150;
        cairo_rectangle(cv.cr, x0, 130, 134, 2);
        cairo_fill(cv.cr);
    }
}

// ---------------------------------------------------------------------------
// Result captions (drawn normally)

struct ResultLook {
    const char* japanese;
    const char* english;
    Colour plate, rule, english_fill, english_edge, rays;
    bool gold;
};

// A translucent plate across the middle with fading ends and rules above and
// below; a fan of soft rays behind the big letters.
void draw_result(Canvas& cv, const ResultLook& look) {
    cairo_t* cr = cv.cr;
    const double cx = cv.w / 2.0, cy = cv.h / 2.0;
    // Rays.
    if (look.rays.a > 0) {
        paint_soft(cv, 6, 1.0, [&](cairo_t* c) {
            for (int k = 0; k < 18; ++k) {
                const double a = k * FX_PI / 9 + 0.08, w = 0.07;
                cairo_move_to(c, cx, cy - 10);
                cairo_arc(c, cx, cy - 10, cv.h * 0.55, a - w, a + w);
                cairo_close_path(c);
            }
            Pattern p = radial_gradient(cx, cy - 10, cv.h * 0.55,
                                        {{0.0, look.rays}, {0.6, with_alpha(look.rays, look.rays.a * 0.4)},
                                         {1.0, with_alpha(look.rays, 0.0)}});
            cairo_set_source(c, p.get());
            cairo_fill(c);
        });
    }
    // Plate: a vertical sheen of the plate colour, faded out at both ends.
    const double top = cy - 56, h = 152;
    Pattern sheen = linear_gradient(0, top, 0, top + h,
                                    {{0.0, lighter(look.plate, 0.12)}, {0.45, look.plate},
                                     {1.0, darker(look.plate, 0.3)}});
    Pattern ends = linear_gradient(0, 0, cv.w, 0,
                                   {{0.0, hex(0xffffff, 0.0)}, {0.18, hex(0xffffff, 1.0)}, {0.82, hex(0xffffff, 1.0)},
                                    {1.0, hex(0xffffff, 0.0)}});
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, cv.w, h);
    cairo_clip(cr);
    cairo_set_source(cr, sheen.get());
    cairo_mask(cr, ends.get());
    cairo_restore(cr);
    draw_rule(cv, cx, top, cv.w * 0.46, 3, look.rule, false);
    draw_rule(cv, cx, top + h, cv.w * 0.46, 3, look.rule, false);
    draw_rule(cv, cx, top + 6, cv.w * 0.34, 1, with_alpha(look.rule, 0.6), false);
    draw_rule(cv, cx, top + h - 6, cv.w * 0.34, 1, with_alpha(look.rule, 0.6), false);

    const TitleInk ink = look.gold ? gold_ink(hex(0xffd890, 0.5)) : steel_ink(hex(0xc03048, 0.45));
    if (english()) {
        draw_title_lettering(cv, Face::LATIN, 110, cx, cy + 40, look.english, ink, cv.w * 0.8, 0.16, 0.05);
        return;
    }
    draw_title_lettering(cv, Face::GOTHIC, 124, cx, cy + 34, look.japanese, ink, cv.w * 0.7, 0.16, 0.05);

    LetterStyle en;
    en.fill_top = look.english_fill;
    en.fill_bottom = darker(look.english_fill, 0.15);
    en.edge = look.english_edge;
    en.edge_width = 3;
    en.shadow = hex(0x000000, 0.4);
    draw_lettering_centred(cv, Face::DISPLAY, 26, cx, cy + 80, look.english, en, 14);
}

void draw_win_caption(Canvas& cv, int) {
    draw_result(cv, {"勝利", "VICTORY", hex(0x1a2a50, 0.78), hex(0xe8c06a), hex(0xfff0c8),
                     hex(0x3a2212), hex(0xffe6a0, 0.45), true});
}

void draw_lose_caption(Canvas& cv, int) {
    draw_result(cv, {"敗北", "DEFEAT", hex(0x2a1428, 0.8), hex(0x9a5a6a), hex(0xe8b0b8),
                     hex(0x2a0c18), hex(0x000000, 0.0), false});
}

// ---------------------------------------------------------------------------
// Curtain

// A night-blue veil over the whole screen (the game lays it on at about
// three-fifths strength when a stage is cleared): a dark band across the
// middle between gold rules, a small gold anchor and the words of the clear.
// Opaque everywhere, since a story scene may also show it as its backdrop.
void draw_curtain(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    const double cx = cv.w / 2.0;
    paint_vertical(cr, 0, cv.h, {{0.0, hex(0x060a1a)}, {0.5, hex(0x101a38)}, {1.0, hex(0x060a1a)}});
    Pattern vignette = radial_gradient(cx, cv.h * 0.5, cv.w * 0.7,
                                       {{0.0, hex(0x000000, 0.0)}, {0.7, hex(0x000000, 0.1)}, {1.0, hex(0x000000, 0.45)}});
    cairo_set_source(cr, vignette.get());
    cairo_paint(cr);
    draw_light_shafts(cv, {cx, -80}, FX_PI / 2, 0.7, 7, 700, 0.05, 29);
    Rng rng(71);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(10, cv.w - 10), y = rng.range(10, cv.h - 10);
        if (y > 270 && y < 480) continue;
        glow(cr, x, y, rng.range(1.5, 4), hex(0xbcd4ff, rng.range(0.15, 0.5)), CAIRO_OPERATOR_ADD);
    }
    for (int i = 0; i < 6; ++i) sparkle(cr, rng.range(60, cv.w - 60), rng.range(40, 240), rng.range(3, 6),
                                        hex(0xfff6dc, 0.8));

    // Band.
    const double top = 300, h = 170;
    Pattern band = linear_gradient(0, 0, cv.w, 0,
                                   {{0.0, hex(0x08102a, 0.0)}, {0.2, hex(0x08102a, 0.95)}, {0.8, hex(0x08102a, 0.95)},
                                    {1.0, hex(0x08102a, 0.0)}});
    cairo_set_source(cr, band.get());
    cairo_rectangle(cr, 0, top, cv.w, h);
    cairo_fill(cr);
    glow_ellipse(cr, cx, top + h / 2, 420, 90, hex(0x2a5090, 0.3), CAIRO_OPERATOR_ADD);
    draw_rule(cv, cx, top, 440, 2.5, hex(0xe8c06a), false);
    draw_rule(cv, cx, top + h, 440, 2.5, hex(0xe8c06a), false);

    // Anchor above the band.
    cairo_save(cr);
    glow(cr, cx, 246, 60, hex(0xffd890, 0.25), CAIRO_OPERATOR_ADD);
    cairo_translate(cr, cx, 206);
    cairo_scale(cr, 0.72, 0.72);
    CelStyle brass = cel(morning::BRASS, 4, 3);
    brass.outline = hex(0x3a2810);
    brass.highlight = hex(0xfff0b8);
    draw_cel(cv, anchor_shape(), brass);
    cairo_restore(cr);

    if (english()) {
        draw_title_lettering(cv, Face::LATIN, 92, cx, top + 118, "STAGE CLEAR", gold_ink(hex(0xffd890, 0.35)),
                             cv.w * 0.8, 0.08, 0.05);
        draw_rule(cv, cx, top + h + 42, 120, 1.2, hex(0xe8c06a, 0.7), true);
        return;
    }
    draw_title_lettering(cv, Face::GOTHIC, 92, cx, top + 106, "ステージクリア", gold_ink(hex(0xffd890, 0.35)),
                         cv.w * 0.8, 0.08, 0.05);
    LetterStyle en;
    en.fill_top = hex(0xfff0c8);
    en.fill_bottom = hex(0xe8c06a);
    en.edge = hex(0x1a1020);
    en.edge_width = 3;
    draw_lettering_centred(cv, Face::DISPLAY, 28, cx, top + 148, "STAGE CLEAR", en, 12);
    draw_rule(cv, cx, top + h + 42, 120, 1.2, hex(0xe8c06a, 0.7), true);
}

const Picture CAPTION_PICTURES[] = {
    {"img/eff/anchorl.dat", 1400, 280, draw_anchor_banner, 0, Format::PNG},   // start banner (light)
    {"img/eff/start.dat", 640, 170, draw_start_caption, 0, Format::PNG},      // start caption (light)
    {"img/back/winner.dat", 760, 300, draw_win_caption, 0, Format::PNG},      // victory caption
    {"img/back/lose.dat", 760, 300, draw_lose_caption, 0, Format::PNG},       // defeat caption
    {"img/eff/maku.dat", 1000, 750, draw_curtain, 0, Format::PNG},            // stage-clear curtain
};

}  // namespace

const Picture* caption_pictures(size_t* count) {
    *count = std::size(CAPTION_PICTURES);
    return CAPTION_PICTURES;
}

}  // namespace artgen
