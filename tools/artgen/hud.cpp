// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display pictures: the hit-point gauge, the time and boss
// gauges, the digit sets and their labels. The screen frames, the portrait
// plates and the name plate are in hud_frame.cpp.
//
// Screen layout the pictures are drawn for (top-left corners): hit-point
// frame (25, 690) with one 2 x 16 unit per hit point from x = 771 leftward at
// y = 702; score label (530, 670), score digits (600 + 16 k, 667); time label
// (865, 30), time digits (840 / 885 / 930, 55); gauges (820, 120) whose fill
// slices cover x 834..977, y 136..456; chain popups centred at (120 / 210,
// 700) for the digits and (350, 700) for the label.
#include "hud_kit.h"
#include "lettering.h"
#include "pictures.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace artgen {

namespace {

using hud::Metal;

// The gauge window inside its 170 x 350 picture (screen 834..977, 136..456).
constexpr double WIN_X = 14, WIN_Y = 16, WIN_W = 143, WIN_H = 320;
// The hit-point trough inside its 760 x 50 frame (units cover 10..748, 12..28).
constexpr double TROUGH_X = 9, TROUGH_Y = 11, TROUGH_W = 740, TROUGH_H = 18;

// ---------------------------------------------------------------------------
// Hit-point gauge.

// A long brass-rimmed trough on a navy plate, with ticks every tenth.
void draw_hp_frame(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    const Metal& m = hud::STAGE;
    rounded_rect(1, 2, cv.w - 2, cv.h - 4, 12)(cr);
    hud::fill_plate(cr, m, 2, cv.h - 2);
    hud::draw_inset(cr, m, TROUGH_X, TROUGH_Y, TROUGH_W, TROUGH_H, 4);
    // Faint segment lines inside the empty trough.
    cairo_save(cr);
    set_colour(cr, hex(0x3a2030, 0.8));
    cairo_set_line_width(cr, 1);
    for (double x = TROUGH_X + 12; x < TROUGH_X + TROUGH_W; x += 12) {
        cairo_move_to(cr, x + 0.5, TROUGH_Y + 2);
        cairo_line_to(cr, x + 0.5, TROUGH_Y + TROUGH_H - 2);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i <= 10; ++i) {
        const double x = TROUGH_X + TROUGH_W - TROUGH_W * i / 10.0;
        const double len = i % 5 == 0 ? 7 : 4;
        cairo_rectangle(cr, std::round(x) - 1, 35, 2, len);
        set_colour(cr, i % 5 == 0 ? m.trim : with_alpha(m.trim, 0.6));
        cairo_fill(cr);
    }
    LetterStyle st;
    st.fill_top = hex(0xfff0c0);
    st.fill_bottom = hex(0xe0a840);
    st.edge = hex(0x1a1020);
    st.edge_width = 2;
    draw_lettering(cv, Face::SANS, 11, 18, 46, "HP", st, 1);
    for (double x : {6.0, static_cast<double>(cv.w) - 6}) hud::draw_rivet(cr, m, x, 25, 2.2);
}

// One hit point: a 2-pixel column, amber at the top through red to crimson.
void draw_hp_unit(Canvas& cv, int) {
    paint_vertical(cv.cr, 0, cv.h,
                   {{0.0, hex(0xffe9a0)},
                    {0.15, hex(0xffc040)},
                    {0.45, hex(0xff5a2a)},
                    {0.8, hex(0xd82030)},
                    {1.0, hex(0x8a1024)}});
}

// ---------------------------------------------------------------------------
// Time gauge and boss gauge: a glass tube in a metal casing. The back is
// the glowing contents, the fill slices are dark empty glass laid over it
// from the top, the front is the casing with a window over the tube.

void draw_gauge_back(Canvas& cv, const Metal& m, uint64_t seed) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_rectangle(cr, WIN_X - 2, WIN_Y - 2, WIN_W + 4, WIN_H + 4);
    cairo_clip(cr);
    paint_vertical(cr, WIN_Y, WIN_Y + WIN_H, {{0.0, m.liquid_top}, {1.0, m.liquid_bottom}});
    // Round the column: darker at both sides, a soft lit band left of centre.
    Pattern across = linear_gradient(WIN_X, 0, WIN_X + WIN_W, 0,
                                     {{0.0, hex(0x000000, 0.45)},
                                      {0.18, hex(0x000000, 0.0)},
                                      {0.3, hex(0xffffff, 0.28)},
                                      {0.42, hex(0xffffff, 0.0)},
                                      {0.8, hex(0x000000, 0.05)},
                                      {1.0, hex(0x000000, 0.5)}});
    cairo_set_source(cr, across.get());
    cairo_paint(cr);
    Rng rng(seed);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(WIN_X + 12, WIN_X + WIN_W - 12);
        const double y = rng.range(WIN_Y + 8, WIN_Y + WIN_H - 6);
        const double r = rng.range(1.2, 4.0);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set_colour(cr, with_alpha(m.glow, 0.25));
        cairo_fill_preserve(cr);
        set_colour(cr, with_alpha(hex(0xffffff), 0.55));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    glow(cr, WIN_X + WIN_W / 2, WIN_Y + WIN_H * 0.7, WIN_W * 0.9, with_alpha(m.glow, 0.25), CAIRO_OPERATOR_ADD);
    cairo_restore(cr);
}

// One slice of empty glass: dark, rounded across, the same in every row so
// slices stack without seams.
void draw_gauge_fill(Canvas& cv, const Metal& m) {
    Pattern across = linear_gradient(0, 0, cv.w, 0,
                                     {{0.0, mix(m.inset, hex(0x000000), 0.5)},
                                      {0.25, mix(m.inset, m.panel_top, 0.55)},
                                      {0.3, mix(m.inset, hex(0xffffff), 0.16)},
                                      {0.36, mix(m.inset, m.panel_top, 0.55)},
                                      {0.85, m.inset},
                                      {1.0, mix(m.inset, hex(0x000000), 0.5)}});
    cairo_set_source(cv.cr, across.get());
    cairo_paint_with_alpha(cv.cr, 0.94);
}

void draw_gauge_front(Canvas& cv, const Metal& m, bool boss) {
    cairo_t* cr = cv.cr;
    const double w = cv.w, h = cv.h;
    // Casing with the window cut out.
    cairo_new_path(cr);
    rounded_rect(1, 1, w - 2, h - 2, 14)(cr);
    rounded_rect(WIN_X, WIN_Y, WIN_W, WIN_H, 6)(cr);
    hud::fill_plate(cr, m, 0, h);
    hud::draw_rim(cr, m, 1, 1, w - 2, h - 2, 14, 4);
    hud::draw_rim(cr, m, WIN_X - 3, WIN_Y - 3, WIN_W + 6, WIN_H + 6, 8, 3);
    // Glass: a reflection down the left and a thin one on the right.
    cairo_save(cr);
    rounded_rect(WIN_X, WIN_Y, WIN_W, WIN_H, 6)(cr);
    cairo_clip(cr);
    Pattern sheen = linear_gradient(WIN_X, 0, WIN_X + WIN_W, 0,
                                    {{0.08, hex(0xffffff, 0.0)},
                                     {0.13, hex(0xffffff, 0.3)},
                                     {0.2, hex(0xffffff, 0.06)},
                                     {0.86, hex(0xffffff, 0.0)},
                                     {0.9, hex(0xffffff, 0.18)},
                                     {0.93, hex(0xffffff, 0.0)}});
    cairo_set_source(cr, sheen.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Scale marks on the casing, every tenth of the tube.
    for (int i = 0; i <= 10; ++i) {
        const double y = WIN_Y + WIN_H * i / 10.0;
        for (double x : {4.5, w - 10.5}) {
            cairo_rectangle(cr, x + (i % 5 == 0 ? 0 : 1.5), std::round(y) - 1, i % 5 == 0 ? 6 : 3, 2);
            set_colour(cr, i % 5 == 0 ? m.trim_light : m.trim);
            cairo_fill(cr);
        }
    }
    for (double x : {8.0, w - 8}) {
        for (double y : {8.0, h - 8}) hud::draw_rivet(cr, m, x, y, 2.6);
    }
    if (boss) {
        // Red lamps at top and bottom of the casing.
        for (double y : {WIN_Y - 9.0, WIN_Y + WIN_H + 8}) {
            glow(cr, w / 2, y, 9, with_alpha(m.glow, 0.8), CAIRO_OPERATOR_ADD);
            cairo_arc(cr, w / 2, y, 3, 0, 2 * M_PI);
            set_colour(cr, hex(0xffe0d0));
            cairo_fill(cr);
        }
    }
}

void draw_time_back(Canvas& cv, int) { draw_gauge_back(cv, hud::STAGE, 31); }
void draw_time_front(Canvas& cv, int) { draw_gauge_front(cv, hud::STAGE, false); }
void draw_time_fill(Canvas& cv, int) { draw_gauge_fill(cv, hud::STAGE); }
void draw_boss_back(Canvas& cv, int) { draw_gauge_back(cv, hud::BOSS, 37); }
void draw_boss_front(Canvas& cv, int) { draw_gauge_front(cv, hud::BOSS, true); }
void draw_boss_fill(Canvas& cv, int) { draw_gauge_fill(cv, hud::BOSS); }

// ---------------------------------------------------------------------------
// Digits and labels.

LetterStyle gold_label() {
    LetterStyle st;
    st.fill_top = hex(0xfff4cc);
    st.fill_bottom = hex(0xe8a838);
    st.edge = hex(0x1c1020);
    st.edge_width = 2.5;
    st.weight = 0.3;
    st.shadow = hex(0x000000, 0.5);
    st.shadow_dx = 1;
    st.shadow_dy = 1.5;
    st.shadow_blur = 1;
    return st;
}

// Score digit: a white numeral with a navy edge, one 16-pixel column each.
void draw_score_digit(Canvas& cv, int digit) {
    const char text[2] = {static_cast<char>('0' + digit), 0};
    LetterStyle st;
    st.fill_top = hex(0xffffff);
    st.fill_bottom = hex(0xbfd8f0);
    st.edge = hex(0x0c1430);
    st.edge_width = 2.5;
    st.shadow = hex(0x000000, 0.45);
    st.shadow_dx = 1;
    st.shadow_dy = 1.5;
    st.shadow_blur = 0.8;
    draw_lettering_centred(cv, Face::SANS, 19, cv.w / 2.0, 20.5, text, st);
}

void draw_score_label(Canvas& cv, int) {
    draw_lettering_centred(cv, Face::SANS, 14, cv.w / 2.0, 18, "SCORE", gold_label(), 1);
}

// Time digit: a tall serif numeral, pale blue to white, with a soft glow.
void draw_time_digit(Canvas& cv, int digit) {
    const char text[2] = {static_cast<char>('0' + digit), 0};
    LetterStyle st;
    st.fill_top = hex(0xffffff);
    st.fill_bottom = hex(0x9fe0ff);
    st.edge = hex(0x0a1430);
    st.edge_width = 3;
    st.glow = hex(0x7fd0ff, 0.45);
    st.glow_radius = 5;
    draw_lettering_centred(cv, Face::DISPLAY, 46, cv.w / 2.0, 42, text, st);
}

void draw_time_label(Canvas& cv, int) {
    draw_lettering_centred(cv, Face::SANS, 16, cv.w / 2.0, 19, "TIME", gold_label(), 2);
}

// Chain-count digit: a large golden numeral in a warm glow.
void draw_chain_digit(Canvas& cv, int digit) {
    const char text[2] = {static_cast<char>('0' + digit), 0};
    LetterStyle st;
    st.fill_top = hex(0xfffbe6);
    st.fill_bottom = hex(0xf09a28);
    st.edge = hex(0x3a1a0a);
    st.edge_width = 4.5;
    st.weight = 0.5;
    st.glow = hex(0xffc860, 0.7);
    st.glow_radius = 12;
    st.shadow = hex(0x1a0a10, 0.5);
    st.shadow_dx = 2;
    st.shadow_dy = 3;
    draw_lettering_centred(cv, Face::DISPLAY, 96, cv.w / 2.0, 84, text, st);
}

void draw_chain_label(Canvas& cv, int) {
    LetterStyle st;
    st.fill_top = hex(0xfffbe6);
    st.fill_bottom = hex(0xf0a030);
    st.edge = hex(0x3a1a0a);
    st.edge_width = 3.5;
    st.glow = hex(0xffc860, 0.6);
    st.glow_radius = 9;
    draw_lettering_centred(cv, Face::DISPLAY, 44, cv.w / 2.0, english() ? 54 : 44, "CHAIN", st, 2);
    if (english()) return;
    LetterStyle jp = gold_label();
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xe0eeff);
    jp.edge = hex(0x1a1020);
    draw_lettering_centred(cv, Face::GOTHIC, 15, cv.w / 2.0, 64, "チェイン", jp, 3);
}

constexpr Format PNG = Format::PNG;

#define QM_DIGITS(dir, w, h, fn)                                                                               \
    {dir "0.dat", w, h, fn, 0, PNG}, {dir "1.dat", w, h, fn, 1, PNG}, {dir "2.dat", w, h, fn, 2, PNG},         \
        {dir "3.dat", w, h, fn, 3, PNG}, {dir "4.dat", w, h, fn, 4, PNG}, {dir "5.dat", w, h, fn, 5, PNG},     \
        {dir "6.dat", w, h, fn, 6, PNG}, {dir "7.dat", w, h, fn, 7, PNG}, {dir "8.dat", w, h, fn, 8, PNG},     \
        {dir "9.dat", w, h, fn, 9, PNG}

const Picture HUD_PICTURES[] = {
    {"img/inter_face/hp/ch/chhp00.dat", 760, 50, draw_hp_frame, 0, PNG},
    {"img/inter_face/hp/ch/chhp01.dat", 2, 16, draw_hp_unit, 0, PNG},
    {"img/inter_face/time/t00.dat", 170, 350, draw_time_back, 0, PNG},
    {"img/inter_face/time/t01.dat", 170, 350, draw_time_front, 0, PNG},
    {"img/inter_face/time/t02.dat", 143, 8, draw_time_fill, 0, PNG},
    {"img/inter_face/hp/boss/hp00.dat", 170, 350, draw_boss_back, 0, PNG},
    {"img/inter_face/hp/boss/hp01.dat", 170, 350, draw_boss_front, 0, PNG},
    {"img/inter_face/hp/boss/hp02.dat", 143, 8, draw_boss_fill, 0, PNG},
    QM_DIGITS("img/inter_face/c_score/", 16, 24, draw_score_digit),
    {"img/inter_face/c_score/score.dat", 64, 24, draw_score_label, 0, PNG},
    QM_DIGITS("img/inter_face/chain_num/", 84, 100, draw_chain_digit),
    {"img/inter_face/chain_num/cm00.dat", 200, 76, draw_chain_label, 0, PNG},
    QM_DIGITS("img/inter_face/limit_num/", 40, 50, draw_time_digit),
    {"img/inter_face/limit_num/tm00.dat", 80, 24, draw_time_label, 0, PNG},
};

#undef QM_DIGITS

}  // namespace

const Picture* hud_pictures(size_t* count) {
    size_t frames = 0;
    const Picture* frame_rows = hud_frame_pictures(&frames);
    static const std::vector<Picture> all = [&] {
        std::vector<Picture> list(std::begin(HUD_PICTURES), std::end(HUD_PICTURES));
        list.insert(list.end(), frame_rows, frame_rows + frames);
        return list;
    }();
    *count = all.size();
    return all.data();
}

}  // namespace artgen
