// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: background (JPEG), item labels and the two digit sets.
//
// Screen layout the pictures are drawn for: labels at x = 55 and y = 110, 180,
// 250, 400, 480, 560, 640 and the language row at 696; button numbers as two small digits at x = 295 and
// 340, y - 10; volume steps as digits 1..5 at x = 355 + 80 i, the chosen one
// large at (x - 10, y - 10).
#include "lettering.h"
#include "motifs.h"
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int LABEL_Y[] = {110, 180, 250, 400, 480, 560, 640};
constexpr int LANGUAGE_ROW_Y = 696;  // the language row, drawn by the game as text below the labelled rows
constexpr int BUTTON_ROWS = 3;  // rows 0..2 show a button number
constexpr int VOLUME_ROWS[] = {3, 4};
constexpr double PANEL_X0 = 28, PANEL_Y0 = 96, PANEL_X1 = 772, PANEL_Y1 = 764;  // runs off the bottom, under the language row

// Morning sky, soft clouds, a distant island and the hanging anchor at the right.
void draw_option_scenery(Canvas& cv) {
    cairo_t* cr = cv.cr;
    const Colour haze = morning::HAZE;
    paint_vertical(cr, 0, 750, {{0.0, hex(0x4f98d0)}, {0.45, morning::SKY}, {1.0, morning::SKY_LOW}});
    glow(cr, 60, 20, 520, with_alpha(morning::SUN, 0.45));
    draw_light_shafts(cv, {60, 20}, PI * 0.28, 0.7, 8, 800, 0.1, 4);

    Rng rng(71);
    paint_soft(cv, 12, 0.8, [&](cairo_t* c) {
        set_colour(c, hex(0xffffff, 0.7));
        for (int i = 0; i < 10; ++i) {
            ellipse(rng.range(0, 1000), rng.range(200, 600), rng.range(120, 240), rng.range(10, 20))(c);
            cairo_fill(c);
        }
    });
    draw_island(cv, {905, 520, 150, 110, 72, 0.45, true}, haze);

    CelStyle chain = hazed(cel(morning::IRON, 2.5, 1.5), haze, 0.25);
    std::vector<Point> drop = {{890, -10}, {890, 300}};
    draw_chain(cv, drop, 24, chain);
    cairo_save(cr);
    cairo_translate(cr, 890, 300);
    cairo_scale(cr, 1.5, 1.5);
    cairo_translate(cr, 0, -8);
    CelStyle anchor = hazed(cel(morning::IRON, 7, 4), haze, 0.25);
    draw_cel(cv, anchor_shape(), anchor);
    cairo_restore(cr);

    const CelStyle clouds = cloud_style(14, haze, 0.15);
    Rng crng(73);
    for (double x = -60; x < 1080; x += crng.range(110, 150))
        draw_cel(cv, cloud_shape(x, 790 + crng.range(-10, 10), 200, 80, crng), clouds);
}

// The translucent navy panel the labels sit on, with its header.
void draw_option_panel(Canvas& cv) {
    draw_panel(cv, PANEL_X0, PANEL_Y0, PANEL_X1, PANEL_Y1, 18);

    LetterStyle title;
    title.fill_top = hex(0xffffff);
    title.fill_bottom = hex(0xd6e8f6);
    title.edge = morning::NAVY;
    title.edge_width = 3.5;
    title.weight = 1.0;
    title.shadow = with_alpha(hex(0x0c1430), 0.5);
    title.glow = hex(0xffffff, 0.35);
    title.glow_radius = 10;
    if (english()) {
        draw_lettering(cv, Face::LATIN, 44, 48, 72, "Options", title, 2);
        return;
    }
    draw_lettering(cv, Face::GOTHIC, 44, 48, 72, "オプション", title, 3);
    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = hex(0x2a2030);
    en.edge_width = 2.5;
    const TextBox heading = measure_text(Face::GOTHIC, 44, "オプション", 3);
    draw_lettering(cv, Face::SANS, 16, 48 + heading.advance + 18, 70, "OPTIONS", en, 4);
}

// Dark slots behind the button numbers and grooves behind the volume steps.
void draw_option_rows(Canvas& cv) {
    cairo_t* cr = cv.cr;
    for (int row = 0; row <= static_cast<int>(std::size(LABEL_Y)); ++row) {
        const double y = row < static_cast<int>(std::size(LABEL_Y)) ? LABEL_Y[row] : LANGUAGE_ROW_Y;
        Pattern strip = linear_gradient(PANEL_X0, 0, PANEL_X1, 0,
                                        {{0.0, hex(0xffffff, 0.0)},
                                         {0.05, hex(0xffffff, 0.07)},
                                         {0.8, hex(0xffffff, 0.05)},
                                         {1.0, hex(0xffffff, 0.0)}});
        rounded_rect(PANEL_X0 + 10, y - 6, PANEL_X1 - PANEL_X0 - 20, 58, 10)(cr);
        cairo_set_source(cr, strip.get());
        cairo_fill(cr);
    }
    for (int row = 0; row < BUTTON_ROWS; ++row) {
        const double y = LABEL_Y[row];
        Shape slot;
        slot.add(rounded_rect(284, y - 15, 107, 60, 10));
        CelStyle st = cel(hex(0x0e1830), 0, 3);
        st.highlight = hex(0x081020);
        st.outline = morning::BRASS;
        st.outline_width = 2;
        draw_cel(cv, slot, st);
    }
    for (int row : VOLUME_ROWS) {
        const double y = LABEL_Y[row] + 25;
        Shape groove;
        groove.add(rounded_rect(368, y - 4, 334, 8, 4));
        CelStyle st = cel(hex(0x0e1830), 0, 2);
        st.highlight = hex(0x060c18);
        st.outline = hex(0x7a8fb0);
        st.outline_width = 1.5;
        draw_cel(cv, groove, st);
        for (int i = 0; i < 5; ++i) glow(cr, 375 + 80 * i, y, 34, hex(0x9fd0ff, 0.28), CAIRO_OPERATOR_ADD);
    }

    // Chain dividers between the groups.
    const CelStyle chain = cel(hex(0x9aa6b8), 1.5, 1);
    for (double y : {342.0, 543.0}) {
        const std::vector<Point> line = {{60, y}, {740, y}};
        draw_chain(cv, line, 14, chain);
    }
    LetterStyle caption;
    caption.fill_top = hex(0xfff0c0);
    caption.fill_bottom = hex(0xf0c060);
    caption.edge = hex(0x141f3c);
    caption.edge_width = 3;
    caption.weight = 0.5;
    draw_lettering(cv, words_face(), 20, 60, 378, words("サウンド", "Sound"), caption, 2);
}

struct LabelText {
    const char* japanese;
    const char* english;  // the subtitle under the Japanese
    const char* label;    // the English variant's label
};
constexpr LabelText LABEL_TEXTS[] = {
    {"攻撃ボタン", "ATTACK", "Attack button"}, {"アンカーボタン", "ANCHOR", "Anchor button"},
    {"ジャンプボタン", "JUMP", "Jump button"}, {"BGM音量", "MUSIC", "Music volume"},
    {"効果音量", "SOUND", "Sound volume"},     {"設定を保存", "SAVE", "Save settings"},
    {"タイトルへ", "BACK", "Back to title"},
};
static_assert(std::size(LABEL_TEXTS) == std::size(LABEL_Y));

}  // namespace

void draw_option_background(Canvas& cv, int) {
    draw_option_scenery(cv);
    draw_option_panel(cv);
    draw_option_rows(cv);
}

// Japanese label in white with a navy edge, English subtitle in gold below.
void draw_option_label(Canvas& cv, int variant) {
    const LabelText& text = LABEL_TEXTS[variant];
    LetterStyle jp;
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xd6e8f6);
    jp.edge = morning::NAVY;
    jp.edge_width = 3;
    jp.weight = 0.8;
    jp.shadow = with_alpha(hex(0x0c1430), 0.5);
    jp.shadow_dx = 1.5;
    jp.shadow_dy = 2;
    jp.shadow_blur = 1.5;
    if (english()) {
        const double size = fitted_size(Face::LATIN, 27, text.label, 1, cv.w - 12);
        draw_lettering(cv, Face::LATIN, size, 6, 34, text.label, jp, 1);
        return;
    }
    draw_lettering(cv, Face::GOTHIC, 27, 6, 30, text.japanese, jp, 1);
    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = hex(0x2a2030);
    en.edge_width = 2;
    draw_lettering(cv, Face::SANS, 10, 8, 46, text.english, en, 3);
}

// Small digit: white serif numeral with a navy edge.
void draw_small_digit(Canvas& cv, int variant) {
    const char text[2] = {static_cast<char>('0' + variant), 0};
    LetterStyle st;
    st.fill_top = hex(0xffffff);
    st.fill_bottom = hex(0xc8dcf0);
    st.edge = morning::NAVY;
    st.edge_width = 3;
    st.shadow = with_alpha(hex(0x0c1430), 0.45);
    st.shadow_dx = 1.5;
    st.shadow_dy = 2;
    st.shadow_blur = 1.2;
    draw_lettering_centred(cv, Face::DISPLAY, 38, cv.w / 2.0, 39, text, st);
}

// Large digit (the chosen volume step): gold numeral with a warm glow.
void draw_large_digit(Canvas& cv, int variant) {
    const char text[2] = {static_cast<char>('0' + variant), 0};
    LetterStyle st;
    st.fill_top = hex(0xfffbe6);
    st.fill_bottom = hex(0xf0a838);
    st.edge = hex(0x3a2212);
    st.edge_width = 3.5;
    st.glow = hex(0xffd070, 0.65);
    st.glow_radius = 4;
    st.shadow = with_alpha(hex(0x1a1020), 0.5);
    st.shadow_dx = 2;
    st.shadow_dy = 3;
    st.shadow_blur = 1.5;
    draw_lettering_centred(cv, Face::DISPLAY, 50, cv.w / 2.0, 52, text, st);
}

}  // namespace artgen
