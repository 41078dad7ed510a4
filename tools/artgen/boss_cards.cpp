// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss title cards (stage1/bm00 .. stage5/bm04), shown whole before each
// boss fight: the stage card's scene darkened to dusk, the boss on the right
// (Tarr in colour; the others as silhouettes rimmed with their light), and
// on the left the boss's name in large lettering over its English title,
// between the stage card's metal trims.
#include "cards.h"
#include "lettering.h"
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr int CARD_W = 1000, CARD_H = 750;
constexpr double TEXT_X = 330;
constexpr double FIGURE_X = 730;

struct BossLook {
    const char* label;
    const char* japanese;
    const char* english;
    Colour light;  // the boss's own light: rim and glow
};

const BossLook BOSSES[] = {
    {"BOSS  STAGE 1", "ランタンの魔女 タール", "Tarr, the Lantern Witch", hex(0xffb347)},
    {"BOSS  STAGE 2", "好敵手 ジョッサ", "Jossa, the Rival Climber", hex(0xffd0a0)},
    {"BOSS  STAGE 3", "レール便 ミルト", "Mirt, the Rail Courier", hex(0x9fe8ff)},
    {"BOSS  STAGE 4", "尖塔の番人 クオ", "Quo, Keeper of the Spire", hex(0xff9a3c)},
    {"FINAL BOSS", "嵐の王", "The Storm Ruler", hex(0xe8f4ff)},
};

// A silhouette of the boss built from simple shapes, centred on (cx, base).
Shape silhouette(int stage, double cx, double base) {
    Shape s;
    switch (stage) {
        case 1:  // Jossa: a climber with goggles up and a long knotted braid
            s.add(smooth_closed({{cx - 60, base}, {cx - 70, base - 140}, {cx - 40, base - 260}, {cx + 20, base - 300},
                                 {cx + 60, base - 250}, {cx + 70, base - 120}, {cx + 40, base}}));
            s.add(circle(cx - 5, base - 340, 45));
            s.add(rounded_rect(cx - 52, base - 372, 96, 22, 11));  // goggles on the brow
            for (int i = 0; i < 5; ++i)  // the braid hanging down her back in knots
                s.add(ellipse(cx + 44 + i * 6, base - 320 + i * 34, 13 - i, 18));
            break;
        case 2:  // Mirt: cap, satchel, skimming forward on skates
            s.add(smooth_closed({{cx - 50, base - 30}, {cx - 80, base - 200}, {cx - 20, base - 300},
                                 {cx + 50, base - 280}, {cx + 70, base - 150}, {cx + 50, base - 30}}));
            s.add(circle(cx - 20, base - 340, 44));
            s.add(polygon({{cx - 90, base - 370}, {cx + 20, base - 385}, {cx + 25, base - 360}, {cx - 95, base - 352}}));
            s.add(rounded_rect(cx + 30, base - 220, 70, 60, 12));
            s.add(rounded_rect(cx - 90, base - 30, 170, 18, 9));
            break;
        case 3:  // Quo: a masked, hooded figure hovering in a ring of orbs
            s.add(smooth_closed({{cx - 90, base}, {cx - 70, base - 220}, {cx - 30, base - 330}, {cx + 30, base - 330},
                                 {cx + 70, base - 220}, {cx + 90, base}}));
            s.add(ellipse(cx, base - 360, 48, 56));
            for (int i = 0; i < 7; ++i) {
                const double a = i * 2 * 3.14159265358979 / 7;
                s.add(circle(cx + 170 * std::cos(a), base - 200 + 110 * std::sin(a), 18));
            }
            break;
        default:  // the storm ruler: a tall shape of cloud under a crown of light
            s.add(smooth_closed({{cx - 150, base}, {cx - 120, base - 200}, {cx - 150, base - 330}, {cx - 60, base - 470},
                                 {cx + 60, base - 470}, {cx + 150, base - 330}, {cx + 120, base - 200},
                                 {cx + 150, base}}));
            break;
    }
    return s;
}

// The storm ruler's crown: five spikes of light over its head.
void draw_crown_of_light(Canvas& cv, double cx, double base, Colour light) {
    cairo_t* cr = cv.cr;
    glow(cr, cx, base - 30, 150, with_alpha(light, 0.5), CAIRO_OPERATOR_ADD);
    Shape crown;
    for (int i = -2; i <= 2; ++i)
        crown.add(polygon({{cx + i * 34 - 14, base}, {cx + i * 34, base - 80 + std::abs(i) * 18}, {cx + i * 34 + 14, base}}));
    paint_soft(cv, 8, 1.0, [&](cairo_t* c) {
        for (const PathFn& piece : crown.pieces) piece(c);
        set_colour(c, light);
        cairo_fill(c);
    }, CAIRO_OPERATOR_ADD);
    draw_flat(cv, crown, hex(0xffffff, 0.95));
    for (int side = -1; side <= 1; side += 2) {  // two cold eyes under the crown
        glow_ellipse(cr, cx + side * 26, base + 60, 22, 8, with_alpha(light, 0.8), CAIRO_OPERATOR_ADD);
        glow_ellipse(cr, cx + side * 26, base + 60, 9, 3, hex(0xffffff), CAIRO_OPERATOR_ADD);
    }
}

void draw_boss_figure(Canvas& cv, int stage, const BossLook& look, const CardColours& colours) {
    cairo_t* cr = cv.cr;
    glow(cr, FIGURE_X, 380, 330, with_alpha(look.light, 0.35), CAIRO_OPERATOR_ADD);
    if (stage == 0) {
        constexpr double SCALE = 7.2;
        draw_tarr_figure(cv, FIGURE_X - 40 * SCALE, 95 - 8, SCALE);
        return;
    }
    const Shape s = silhouette(stage, FIGURE_X, 690);
    // Rim light first (a blurred copy), then the dark shape over it.
    paint_soft(cv, 10, 0.9, [&](cairo_t* c) {
        for (const PathFn& piece : s.pieces) piece(c);
        set_colour(c, look.light);
        cairo_fill(c);
    });
    draw_flat(cv, s, mix(colours.deep, hex(0x000000), 0.3));
    if (stage == 4) draw_crown_of_light(cv, FIGURE_X, 690 - 470, look.light);
}

void draw_boss_card(Canvas& cv, int stage) {
    const BossLook& look = BOSSES[stage];
    const CardColours colours = stage_card_colours(stage);
    cairo_t* cr = cv.cr;
    draw_stage_card_scene(cv, stage);
    // Dusk over the scene: the fight is coming.
    Pattern dusk = linear_gradient(0, 0, CARD_W, 0,
                                   {{0.0, with_alpha(colours.deep, 0.75)}, {0.55, with_alpha(colours.deep, 0.45)},
                                    {1.0, with_alpha(colours.deep, 0.25)}});
    cairo_set_source(cr, dusk.get());
    cairo_paint(cr);
    draw_boss_figure(cv, stage, look, colours);

    draw_card_plate(cv, look.label, TEXT_X, 200, colours, 0.9);

    if (english()) {  // the boss's English name alone, as large as it fits
        draw_title_lettering(cv, Face::LATIN, 64, TEXT_X, 400, look.english, stage_name_ink(stage), 580, 0.1, 0.05);
    } else {
        draw_title_lettering(cv, Face::GOTHIC, 84, TEXT_X, 370, look.japanese, stage_name_ink(stage), 580, 0.1, 0.05);
        draw_lettering_centred(cv, Face::DISPLAY, 34, TEXT_X, 450, look.english, card_english_style(colours.deep), 2);
    }
    const double half = std::min(260.0, measure_text(Face::DISPLAY, 34, look.english, 2).advance / 2);
    Pattern line = linear_gradient(TEXT_X - half, 0, TEXT_X + half, 0,
                                   {{0.0, with_alpha(colours.trim, 0.0)}, {0.5, colours.trim},
                                    {1.0, with_alpha(colours.trim, 0.0)}});
    cairo_set_source(cr, line.get());
    cairo_rectangle(cr, TEXT_X - half, 474, 2 * half, 2.5);
    cairo_fill(cr);

    draw_card_trim(cv, 0, colours.trim);
    draw_card_trim(cv, CARD_H - CARD_TRIM_HEIGHT, colours.trim);
}

const Picture BOSS_CARD_PICTURES[] = {
    {"img/stage1/bm00.dat", CARD_W, CARD_H, draw_boss_card, 0, Format::PNG},
    {"img/stage2/bm01.dat", CARD_W, CARD_H, draw_boss_card, 1, Format::PNG},
    {"img/stage3/bm02.dat", CARD_W, CARD_H, draw_boss_card, 2, Format::PNG},
    {"img/stage4/bm03.dat", CARD_W, CARD_H, draw_boss_card, 3, Format::PNG},
    {"img/stage5/bm04.dat", CARD_W, CARD_H, draw_boss_card, 4, Format::PNG},
};
static_assert(std::size(BOSSES) == std::size(BOSS_CARD_PICTURES));

}  // namespace

const Picture* boss_card_pictures(size_t* count) {
    *count = std::size(BOSS_CARD_PICTURES);
    return BOSS_CARD_PICTURES;
}

}  // namespace artgen
