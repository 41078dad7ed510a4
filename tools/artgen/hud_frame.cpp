// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen frames around the play view, the portrait plates and the name
// plate. The frame is opaque outside a window of (12, 12)-(812, 658): a thin
// rim at the top and left, a band along the bottom for the hit-point gauge
// and score, a column at the right for the time read-out and gauge, with the
// portrait's porthole where the two meet.
#include "hud_kit.h"
#include "lettering.h"
#include "motifs.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

using hud::Metal;

constexpr double WIN_X0 = 12, WIN_Y0 = 12, WIN_X1 = 812, WIN_Y1 = 658, WIN_R = 14;

// Plates, window rim, seams and rivets, the recesses behind the read-outs,
// and a rope (stage) or chain (boss) along the outer edges.
void draw_frame(Canvas& cv, const Metal& m, bool boss) {
    cairo_t* cr = cv.cr;
    const double w = cv.w, h = cv.h;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    rounded_rect(WIN_X0, WIN_Y0, WIN_X1 - WIN_X0, WIN_Y1 - WIN_Y0, WIN_R)(cr);
    hud::fill_plate(cr, m, 0, h);

    // Seams between the plates, with a rivet at each end.
    cairo_save(cr);
    cairo_set_line_width(cr, 2);
    for (double x : {270.0, 540.0}) {
        set_colour(cr, m.panel_edge);
        cairo_move_to(cr, x, WIN_Y1 + 6);
        cairo_line_to(cr, x, h);
        cairo_stroke(cr);
        set_colour(cr, with_alpha(lighter(m.panel_top, 0.3), 0.5));
        cairo_move_to(cr, x + 2, WIN_Y1 + 6);
        cairo_line_to(cr, x + 2, h);
        cairo_stroke(cr);
    }
    for (double y : {116.0, 474.0}) {
        set_colour(cr, m.panel_edge);
        cairo_move_to(cr, WIN_X1 + 6, y);
        cairo_line_to(cr, w, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (double x : {262.0, 278.0, 532.0, 548.0}) hud::draw_rivet(cr, m, x, 672, 2.6);
    for (double x : {20.0, 262.0, 278.0, 532.0, 548.0}) hud::draw_rivet(cr, m, x, 746 - 4, 2.2);
    for (double y : {24.0, 128.0, 486.0, 640.0}) hud::draw_rivet(cr, m, 993, y, 2.6);
    for (double x : {24.0, 200.0, 400.0, 600.0, 790.0}) hud::draw_rivet(cr, m, x, 6, 2.0);
    for (double y : {160.0, 330.0, 500.0}) hud::draw_rivet(cr, m, 6, y, 2.0);

    // Outer border: rope round a stage, chain round a boss arena.
    const std::vector<Point> bottom = {{-10, h - 5}, {w - 5, h - 5}, {w - 5, -10}};
    if (boss)
        hud::draw_link_chain(cv, m, bottom, 14);
    else
        hud::draw_rope(cr, m, bottom, 6);

    // Recesses behind the read-outs.
    hud::draw_inset(cr, m, 828, 22, 152, 90, 10);
    if (boss) {
        // The arena's read-out shows no time: a dim anchor glows there
        // instead, faint enough for the digits of a timed arena to sit on.
        glow(cr, 904, 67, 44, with_alpha(m.glow, 0.25), CAIRO_OPERATOR_ADD);
        cairo_save(cr);
        cairo_translate(cr, 904, 30);
        cairo_scale(cr, 0.72, 0.72);
        CelStyle emblem = cel(m.trim, 3, 2);
        emblem.outline = m.trim_dark;
        draw_cel(cv, anchor_shape(), emblem, 0.45);
        cairo_restore(cr);
    }
    hud::draw_inset(cr, m, 820, 120, 170, 350, 14);
    hud::draw_inset(cr, m, 524, 664, 226, 28, 8);

    // The window's rim, and rope (or chain) along its lower and right edges.
    hud::draw_rim(cr, m, WIN_X0 - 5, WIN_Y0 - 5, WIN_X1 - WIN_X0 + 10, WIN_Y1 - WIN_Y0 + 10, WIN_R + 5, 5);
    const std::vector<Point> edge = {{WIN_X0 + 8, WIN_Y1 + 9}, {WIN_X1 + 9, WIN_Y1 + 9}, {WIN_X1 + 9, WIN_Y0 + 8}};
    if (boss)
        hud::draw_link_chain(cv, m, {edge[0], {500, edge[1].y}}, 12);
    else
        hud::draw_rope(cr, m, {edge[0], {516, edge[1].y}}, 5);
    // Corner brackets.
    for (Point c : {Point{WIN_X0, WIN_Y0}, Point{WIN_X1, WIN_Y0}, Point{WIN_X0, WIN_Y1}}) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, c.x < 400 ? 1 : -1, c.y < 300 ? 1 : -1);
        cairo_new_path(cr);
        cairo_move_to(cr, -6, -6);
        cairo_line_to(cr, 22, -6);
        cairo_line_to(cr, 22, -1);
        cairo_curve_to(cr, 8, -1, -1, 8, -1, 22);
        cairo_line_to(cr, -6, 22);
        cairo_close_path(cr);
        Pattern metal = linear_gradient(-6, -6, 20, 20, {{0.0, m.trim_light}, {0.5, m.trim}, {1.0, m.trim_dark}});
        cairo_set_source(cr, metal.get());
        cairo_fill_preserve(cr);
        set_colour(cr, outline_of(m.trim_dark));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
        hud::draw_rivet(cr, m, c.x + (c.x < 400 ? 2 : -2), c.y + (c.y < 300 ? 2 : -2), 2.4);
    }
}

void draw_stage_frame(Canvas& cv, int) { draw_frame(cv, hud::STAGE, false); }
void draw_boss_frame(Canvas& cv, int) { draw_frame(cv, hud::BOSS, true); }

// The portrait in a brass porthole: bolted ring, a sky behind her that
// follows her mood, and a glint on the glass.
void draw_portrait_plate(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const Metal& m = hud::STAGE;
    const hud::Mood mood = static_cast<hud::Mood>(variant);
    const double c = cv.w / 2.0;
    constexpr double OUTER = 107, INNER = 90;

    paint_soft(cv, 4, 0.6, [&](cairo_t* g) {
        cairo_arc(g, c + 2, c + 4, OUTER, 0, 2 * M_PI);
        set_colour(g, hex(0x000000));
        cairo_fill(g);
    });
    cairo_save(cr);
    cairo_arc(cr, c, c, INNER, 0, 2 * M_PI);
    cairo_clip(cr);
    if (mood == hud::Mood::CALM) {
        paint_vertical(cr, c - INNER, c + INNER, {{0.0, hex(0x6fb8e8)}, {0.6, hex(0xb8e2f6)}, {1.0, hex(0xeaf7ff)}});
        glow(cr, c - 50, c - 60, 90, hex(0xfff4d6, 0.7));
    } else if (mood == hud::Mood::HURT) {
        paint_vertical(cr, c - INNER, c + INNER, {{0.0, hex(0x5a1424)}, {0.5, hex(0xb8343a)}, {1.0, hex(0x3a0a18)}});
        cairo_save(cr);
        set_colour(cr, hex(0xffd0c0, 0.25));
        for (int i = 0; i < 14; ++i) {
            const double a = i * M_PI / 7;
            cairo_move_to(cr, c, c);
            cairo_line_to(cr, c + std::cos(a - 0.06) * 140, c + std::sin(a - 0.06) * 140);
            cairo_line_to(cr, c + std::cos(a + 0.06) * 140, c + std::sin(a + 0.06) * 140);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    } else {
        paint_vertical(cr, c - INNER, c + INNER, {{0.0, hex(0xffd890)}, {0.6, hex(0xffe8b8)}, {1.0, hex(0xf6b48c)}});
        glow(cr, c, c - 20, 110, hex(0xffffff, 0.5));
    }
    cairo_save(cr);
    cairo_translate(cr, c - 100, c - 96);
    hud::draw_portrait(cv, mood);
    cairo_restore(cr);
    if (mood == hud::Mood::SMILING) {
        Rng rng(5);
        for (int i = 0; i < 7; ++i) {
            const double a = rng.range(0, 2 * M_PI), r = rng.range(55, 82);
            sparkle(cr, c + std::cos(a) * r, c + std::sin(a) * r * 0.8 - 10, rng.range(4, 8), hex(0xffffff, 0.95));
        }
    }
    // Glass glint and the shadow of the ring on the glass.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, INNER - 10, M_PI * 1.05, M_PI * 1.45);
    set_colour(cr, hex(0xffffff, 0.35));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Pattern rim_shadow = radial_gradient(c, c, INNER, {{0.88, hex(0x000000, 0.0)}, {1.0, hex(0x000000, 0.45)}});
    cairo_set_source(cr, rim_shadow.get());
    cairo_paint(cr);
    cairo_restore(cr);

    // The bolted brass ring.
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, c, c, OUTER, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, INNER, 0, 2 * M_PI);
    Pattern brass = linear_gradient(c - OUTER, c - OUTER, c + OUTER * 0.6, c + OUTER,
                                    {{0.0, m.trim_light}, {0.4, m.trim}, {1.0, m.trim_dark}});
    cairo_set_source(cr, brass.get());
    cairo_fill_preserve(cr);
    set_colour(cr, outline_of(m.trim_dark));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, (OUTER + INNER) / 2, 0, 2 * M_PI);
    set_colour(cr, with_alpha(m.trim_dark, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6 + M_PI / 12;
        hud::draw_rivet(cr, m, c + std::cos(a) * (OUTER + INNER) / 2, c + std::sin(a) * (OUTER + INNER) / 2, 3.4);
    }
}

// A brass-rimmed navy plaque with her name, and its English spelling in gold.
void draw_name_plate(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    const Metal& m = hud::STAGE;
    cairo_new_path(cr);
    rounded_rect(2, 2, cv.w - 4, cv.h - 4, 8)(cr);
    hud::fill_plate(cr, m, 2, cv.h - 2);
    hud::draw_rim(cr, m, 1, 1, cv.w - 2, cv.h - 2, 9, 3);
    for (double x : {10.0, cv.w - 10.0}) hud::draw_rivet(cr, m, x, cv.h / 2.0, 2.4);
    LetterStyle jp;
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xd6e8f6);
    jp.edge = hex(0x0c1430);
    jp.edge_width = 2.5;
    jp.weight = 0.6;
    if (english()) {
        draw_lettering_centred(cv, Face::LATIN, 21, cv.w / 2.0, 25, "Hesk", jp, 2);
        return;
    }
    const TextBox name = measure_text(Face::GOTHIC, 21, "ヘスク", 3);
    const TextBox latin = measure_text(Face::SANS, 10, "HESK", 2.5);
    const double total = name.advance + 10 + latin.advance;
    const double x0 = (cv.w - total) / 2;
    draw_lettering(cv, Face::GOTHIC, 21, x0, 25, "ヘスク", jp, 3);
    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = hex(0x1a1020);
    en.edge_width = 2;
    draw_lettering(cv, Face::SANS, 10, x0 + name.advance + 10, 24, "HESK", en, 2.5);
}

constexpr Format PNG = Format::PNG;

const Picture FRAME_PICTURES[] = {
    {"img/back/waku.dat", 1000, 750, draw_stage_frame, 0, PNG},
    {"img/back/waku2.dat", 1000, 750, draw_boss_frame, 0, PNG},
    {"img/inter_face/ch_name/ms00.dat", 220, 220, draw_portrait_plate, 0, PNG},  // calm
    {"img/inter_face/ch_name/ms01.dat", 220, 220, draw_portrait_plate, 1, PNG},  // hurt
    {"img/inter_face/ch_name/ms02.dat", 220, 220, draw_portrait_plate, 2, PNG},  // smiling
    {"img/inter_face/ch_name/mn.dat", 190, 34, draw_name_plate, 0, PNG},
};

}  // namespace

const Picture* hud_frame_pictures(size_t* count) {
    *count = std::size(FRAME_PICTURES);
    return FRAME_PICTURES;
}

}  // namespace artgen
