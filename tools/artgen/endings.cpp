// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five ending illustrations (1000 x 750, each closing its ending and
// opened from the special screen) and their small crops for the special
// screen's list. Ending 0 is the best: dawn at the relit Old Tower.
#include "ending_kit.h"
#include "hesk_sets.h"
#include "lettering.h"
#include "motifs.h"
#include "pictures.h"
#include "stagekit.h"

#include <cmath>
#include <iterator>

namespace artgen {

using namespace ending;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int LARGE_W = 1000, LARGE_H = 750;
constexpr int SMALL_W = 560, SMALL_H = 420;
constexpr double SMALL_SCALE = 0.7;  // a small picture shows 800 x 600 of the large one

// Soft banks of haze across the picture.
void haze_banks(Canvas& cv, double y0, double y1, Colour c, int count, uint64_t seed) {
    Rng rng(seed);
    paint_soft(cv, 14, 0.8, [&](cairo_t* cr) {
        set_colour(cr, c);
        for (int i = 0; i < count; ++i) {
            ellipse(rng.range(-50, 1050), rng.range(y0, y1), rng.range(120, 260), rng.range(10, 24))(cr);
            cairo_fill(cr);
        }
    });
}

// A row of cel-shaded clouds along base_y.
void cloud_row(Canvas& cv, double base_y, double w, double h, Colour haze, double haze_t, uint64_t seed) {
    Rng rng(seed);
    const CelStyle style = cloud_style(h * 0.22, haze, haze_t);
    for (double x = -w * 0.3; x < cv.w + w * 0.5; x += w * rng.range(0.55, 0.75))
        draw_cel(cv, cloud_shape(x, base_y + rng.range(-8, 8), w * rng.range(0.85, 1.2), h * rng.range(0.8, 1.2), rng),
                 style);
}

// Over the finished picture: the light of its hour (a soft-light tint; alpha
// 0 for none), edges darkened towards `shade`, and the ending's caption
// (left out of the small crops).
void finish(Canvas& cv, int ending, Colour tint, Colour shade, double strength, Colour edge, bool caption) {
    cairo_save(cv.cr);
    cairo_set_operator(cv.cr, CAIRO_OPERATOR_SOFT_LIGHT);
    set_colour(cv.cr, tint);
    cairo_paint(cv.cr);
    cairo_restore(cv.cr);
    Pattern edges = radial_gradient(500, 420, 760, {{0.0, with_alpha(shade, 0.0)}, {0.62, with_alpha(shade, 0.0)},
                                                    {1.0, with_alpha(shade, strength)}});
    cairo_set_source(cv.cr, edges.get());
    cairo_paint(cv.cr);
    if (caption) draw_ending_caption(cv, ENDING_NAMES[ending], edge);
}

// A slim dark spire of basalt from base_y up to top_y, embers at its foot.
void far_spire(Canvas& cv, double cx, double base_y, double top_y, double w, Colour tone) {
    Shape spire;
    spire.add(smooth_closed({{cx - w / 2, base_y}, {cx - w * 0.3, base_y - (base_y - top_y) * 0.5},
                             {cx - w * 0.08, top_y + 20}, {cx, top_y}, {cx + w * 0.1, top_y + 24},
                             {cx + w * 0.28, base_y - (base_y - top_y) * 0.45}, {cx + w / 2, base_y}}));
    CelStyle st = cel(tone, w * 0.12, w * 0.04);
    draw_cel(cv, spire, st);
}

// Chains hooked again between islands: hanging curves with small anchors' glints.
void chain_between(Canvas& cv, Point a, Point b, double sag, double link, Colour haze, double haze_t) {
    draw_chain(cv, hanging_curve(a, b, sag), link, hazed(cel(morning::IRON, 2, 1.2), haze, haze_t));
}

// ---------------------------------------------------------------------------
// 0: every fight won. The islands chained again and the whole cast at the
// relit tower at dawn.
void draw_dawn(Canvas& cv, bool caption) {
    cairo_t* cr = cv.cr;
    const Colour haze = hex(0xf8d8c0);
    paint_vertical(cr, 0, 750, {{0.0, hex(0x3a5a9a)}, {0.3, hex(0x8a8ac0)}, {0.55, hex(0xf0a88a)},
                                {0.72, hex(0xffd6a0)}, {1.0, hex(0xfff2dc)}});
    glow(cr, 250, 470, 640, hex(0xffe0a0, 0.6));
    glow(cr, 250, 470, 160, hex(0xffffff, 0.85));
    glow(cr, 250, 470, 52, hex(0xffffff));
    draw_light_shafts(cv, {250, 470}, -PI * 0.5, 2.2, 14, 900, 0.12, 81);
    haze_banks(cv, 380, 520, hex(0xfff4e8, 0.7), 14, 82);

    // Far islands, hooked to each other again.
    draw_island(cv, {120, 250, 80, 60, 83, 0.7, false}, haze);
    draw_island(cv, {370, 190, 60, 50, 84, 0.72, false}, haze);
    draw_island(cv, {910, 300, 90, 70, 85, 0.65, false}, haze);
    chain_between(cv, {150, 252}, {350, 192}, 30, 9, haze, 0.6);
    chain_between(cv, {390, 192}, {600, 160}, 26, 9, haze, 0.6);
    chain_between(cv, {700, 160}, {880, 302}, 40, 9, haze, 0.6);

    cloud_row(cv, 600, 160, 60, haze, 0.5, 86);
    draw_tower(cv, {650, 150, 820, 150, 87, 0.0}, haze);
    // The beacon relit, Tarr's lantern among it.
    glow(cr, 650, 128, 240, hex(0xffc060, 0.55), CAIRO_OPERATOR_ADD);
    glow(cr, 650, 128, 70, hex(0xfff4d0, 0.9), CAIRO_OPERATOR_ADD);
    draw_cast(cv, Cast::TARR, 690, 150, 56);

    cloud_row(cv, 720, 200, 80, haze, 0.2, 88);
    draw_island(cv, {320, 600, 620, 220, 89, 0.0, true}, haze);
    // The cast on the near island, the heroine in front.
    draw_cast(cv, Cast::BOLM, 110, 604, 84);
    draw_cast(cv, Cast::JOSSA, 500, 602, 90);
    draw_cast(cv, Cast::MIRT, 560, 604, 80);
    draw_cast(cv, Cast::QUO, 180, 600, 92);
    hesk::Pose p = standing_pose();
    p.arm_near = {150, 10};  // waving to the sunrise
    p.scarf = 0.8;
    p.coat = 0.5;
    draw_hesk(cv, p, {330, 612}, 2.6, false);
    draw_wisk(cv, 250, 430, 16);
    cloud_row(cv, 800, 240, 90, haze, 0.0, 90);

    Rng rng(91);
    for (int i = 0; i < 22; ++i)
        sparkle(cr, rng.range(20, 980), rng.range(30, 520), rng.range(3, 7), hex(0xffffff, rng.range(0.5, 0.9)));
    finish(cv, 0, hex(0xffb080, 0.18), hex(0x3a2a4a), 0.3, hex(0x5a3020), caption);
}

// ---------------------------------------------------------------------------
// 1: one fight lost before the spire. The near islands are safe in the
// evening sun; the storm still rages above the spire.
void draw_distant_storm(Canvas& cv, bool caption) {
    cairo_t* cr = cv.cr;
    const Colour haze = hex(0xe8a890);
    paint_vertical(cr, 0, 750, {{0.0, hex(0x241c40)}, {0.25, storm::VIOLET}, {0.48, hex(0x8a5a7a)},
                                {0.68, hex(0xf0a080)}, {1.0, hex(0xffd8a8)}});
    glow(cr, 180, 560, 560, hex(0xffc890, 0.5));
    glow(cr, 180, 560, 70, hex(0xfff0d0, 0.9));
    draw_storm_clouds(cv, {100, 260, 120, 0.3, true}, 101);
    draw_bolt(cv, {720, 120}, 300, 102, 0.8);
    draw_bolt(cv, {860, 160}, 200, 103, 0.5);
    draw_storm_clouds(cv, {0, 220, 110, 0.0, true}, 104);
    far_spire(cv, 760, 560, 200, 90, hex(0x3a2a3a));
    glow(cr, 760, 540, 120, hex(0xff9a3c, 0.4), CAIRO_OPERATOR_ADD);
    haze_banks(cv, 470, 560, hex(0xffe0c8, 0.7), 12, 105);

    draw_island(cv, {520, 470, 110, 80, 106, 0.5, true}, haze);
    draw_island(cv, {900, 520, 140, 100, 107, 0.35, true}, haze);
    chain_between(cv, {560, 472}, {850, 522}, 30, 11, haze, 0.35);
    cloud_row(cv, 650, 170, 70, haze, 0.35, 108);
    draw_island(cv, {260, 610, 520, 200, 109, 0.0, true}, haze);
    hesk::Pose p = standing_pose();
    p.head = -8;  // looking up at the storm
    p.scarf = 0.9;
    p.coat = 0.6;
    p.wave = 0.3;
    draw_hesk(cv, p, {300, 618}, 2.4, true);
    draw_wisk(cv, 370, 440, 14);
    cloud_row(cv, 790, 230, 90, haze, 0.0, 110);
    finish(cv, 1, hex(0xff9070, 0.15), hex(0x241c40), 0.35, hex(0x3a2040), caption);
}

// ---------------------------------------------------------------------------
// 2: the final fight lost. Wisk carries Hesk home through the storm while the
// high islands drift away.
void draw_wind_home(Canvas& cv, bool caption) {
    cairo_t* cr = cv.cr;
    const Colour haze = hex(0x5a4a7e);
    paint_vertical(cr, 0, 750, {{0.0, hex(0x1e1834)}, {0.35, storm::VIOLET}, {0.7, hex(0x4e4470)},
                                {1.0, hex(0x2a2046)}});
    glow_ellipse(cr, 650, 200, 380, 200, hex(0x9a90c8, 0.25), CAIRO_OPERATOR_ADD);
    draw_bolt(cv, {820, 0}, 380, 121, 0.9);
    draw_bolt(cv, {560, 40}, 200, 122, 0.5);
    draw_storm_clouds(cv, {0, 240, 110, 0.2, true}, 125);
    // The high islands drifting apart under the storm, their chains broken.
    draw_island(cv, {760, 250, 90, 70, 123, 0.55, false}, haze);
    draw_island(cv, {930, 200, 70, 60, 124, 0.6, false}, haze);
    draw_chain(cv, hanging_curve({720, 252}, {690, 340}, 6), 9, hazed(cel(storm::SLATE, 2, 1), haze, 0.5));
    draw_chain(cv, hanging_curve({960, 202}, {975, 300}, 6), 9, hazed(cel(storm::SLATE, 2, 1), haze, 0.5));
    draw_storm_clouds(cv, {660, 200, 80, 0.35}, 126);

    // Wisk's wind: ribbons of green light from the upper right to them.
    paint_soft(cv, 6, 0.9, [&](cairo_t* c) {
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(c, 1000, 120 + i * 40);
            cairo_curve_to(c, 800, 180 + i * 30, 600, 200 + i * 35, 430, 300 + i * 18);
            set_colour(c, hex(0xb8ffb0, 0.35 - i * 0.06));
            cairo_set_line_width(c, 8 - i);
            cairo_stroke(c);
        }
    }, CAIRO_OPERATOR_ADD);
    glow(cr, 420, 300, 260, hex(0xc8ffc0, 0.3), CAIRO_OPERATOR_ADD);
    hesk::Pose hang[4];
    hesk::build_hang(hang);
    hesk::Pose p = hang[1];
    p.face = hesk::Face::HURT;
    p.arms_back = false;  // her hands round Wisk, in front
    p.scarf = 1.0;
    p.coat = 0.8;
    draw_hesk(cv, p, {420, 300}, 2.6, false, {70, 40});
    draw_wisk(cv, 424, 272, 26);
    draw_storm_clouds(cv, {800, 240, 90, 0.0}, 127);
    // A small light far below on the left: home.
    glow(cr, 110, 600, 80, hex(0xffe0a0, 0.7), CAIRO_OPERATOR_ADD);
    glow(cr, 110, 600, 12, hex(0xffffff), CAIRO_OPERATOR_ADD);
    draw_rain(cv, 0, 0, 1000, 750, 260, 0.45, 128);
    finish(cv, 2, hex(0, 0), hex(0x140e24), 0.5, hex(0x241a40), caption);
}

// ---------------------------------------------------------------------------
// 3: the spire's fight lost. The way to the throne closes and Hesk walks back
// to Bolm's lighthouse to try again one day.
void draw_lighthouse_return(Canvas& cv, bool caption) {
    cairo_t* cr = cv.cr;
    const Colour haze = hex(0xe0a0a0);
    paint_vertical(cr, 0, 750, {{0.0, hex(0x4a3a6a)}, {0.35, hex(0xc0607a)}, {0.62, hex(0xf6b48c)},
                                {1.0, hex(0xffe0b8)}});
    glow(cr, 820, 520, 500, hex(0xffd0a0, 0.5));
    glow(cr, 820, 520, 60, hex(0xfff4e0, 0.9));
    // The spire far away on the left, shut under its own cloud.
    far_spire(cv, 170, 520, 170, 70, mix(hex(0x3a2a3a), haze, 0.35));
    draw_storm_clouds(cv, {90, 180, 80, 0.45, true, -40, 420}, 131);
    haze_banks(cv, 430, 540, hex(0xffe8d8, 0.7), 12, 132);
    cloud_row(cv, 600, 170, 70, haze, 0.4, 133);

    draw_island(cv, {640, 560, 460, 200, 134, 0.0, true}, haze);
    LighthouseShape house;
    house.cx = 700;
    house.ground = 566;
    house.height = 360;
    house.w = 84;
    house.light = 0.7;
    draw_lighthouse(cv, house);
    draw_cast(cv, Cast::BOLM, 748, 566, 78);
    hesk::Pose walk[8];
    hesk::build_walk(walk);
    hesk::Pose p = walk[2];
    p.scarf = 0.6;
    draw_hesk(cv, p, {520, 570}, 1.9, true);
    draw_wisk(cv, 480, 430, 11);
    cloud_row(cv, 780, 230, 90, haze, 0.0, 135);
    finish(cv, 3, hex(0xff9a80, 0.15), hex(0x3a2440), 0.3, hex(0x4a2030), caption);
}

// ---------------------------------------------------------------------------
// 4: two fights lost by the canyon. The journey ends early; Hesk keeps the
// lighthouse burning at night for those who remain.
void draw_keeper(Canvas& cv, bool caption) {
    cairo_t* cr = cv.cr;
    const Colour haze = hex(0x3a4a7a);
    paint_vertical(cr, 0, 750, {{0.0, hex(0x0c1028)}, {0.45, hex(0x1f2450)}, {0.75, hex(0x2f4a72)},
                                {1.0, hex(0x3a5a80)}});
    draw_stars(cv, 0, 0, 1000, 420, 160, 141);
    glow(cr, 820, 110, 120, hex(0xdce8ff, 0.35));
    Shape moon;
    moon.add(circle(820, 110, 34));
    draw_cel(cv, moon, cel(hex(0xf4f0dc), 8, 4));
    haze_banks(cv, 420, 520, hex(0x8aa0c8, 0.5), 12, 142);
    // Far islands with small lights: those who remain.
    const IslandShape far[] = {{150, 380, 70, 50, 143, 0.6, false}, {880, 420, 90, 60, 144, 0.55, false},
                               {600, 300, 50, 40, 145, 0.7, false}};
    for (const IslandShape& island : far) {
        draw_island(cv, island, haze);
        glow(cr, island.cx, island.top - 6, 18, hex(0xffd890, 0.9), CAIRO_OPERATOR_ADD);
    }
    cloud_row(cv, 640, 180, 70, haze, 0.6, 146);
    draw_island(cv, {420, 640, 420, 160, 147, 0.0, true}, haze);
    LighthouseShape house;
    house.cx = 420;
    house.ground = 646;
    house.height = 500;
    house.w = 110;
    house.light = 1.0;
    house.haze = hex(0x3a4a7a);
    house.haze_t = 0.3;
    draw_lighthouse(cv, house);
    // Hesk on the gallery beside the lantern, Wisk at her shoulder.
    const double gallery = 646 - 500 + 500 * 0.2 - 4;
    hesk::Pose p = standing_pose();
    p.arm_near = {120, 20};
    draw_hesk(cv, p, {486, gallery}, 1.2, true);
    draw_wisk(cv, 522, gallery - 92, 7);
    cloud_row(cv, 790, 230, 90, haze, 0.35, 148);
    finish(cv, 4, hex(0x4060a0, 0.15), hex(0x06081a), 0.45, hex(0x101838), caption);
}

using SceneFn = void (*)(Canvas& cv, bool caption);
// By ending number; the crop origin is where the small picture's 800 x 600
// window sits in the large one.
struct EndingScene {
    SceneFn draw;
    Point crop;
};
constexpr EndingScene SCENES[] = {
    {draw_dawn, {80, 100}},                // 0: the tower, the cast and the sunrise
    {draw_distant_storm, {100, 40}},      // 1: Hesk and the storm over the spire
    {draw_wind_home, {40, 20}},           // 2: Wisk carrying Hesk
    {draw_lighthouse_return, {200, 90}},  // 3: the lighthouse and Bolm
    {draw_keeper, {60, 40}},              // 4: the lit lighthouse
};
static_assert(std::size(SCENES) == ENDING_COUNT);

}  // namespace

void draw_ending_large(Canvas& cv, int variant) { SCENES[variant].draw(cv, true); }

// A crop of the large picture in a thin brass frame.
void draw_ending_small(Canvas& cv, int variant) {
    Canvas large(LARGE_W, LARGE_H);
    SCENES[variant].draw(large, false);
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    cairo_scale(cr, SMALL_SCALE, SMALL_SCALE);
    cairo_set_source_surface(cr, large.surface, -SCENES[variant].crop.x, -SCENES[variant].crop.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    set_colour(cr, hex(0x2a1a10));
    cairo_set_line_width(cr, 6);
    cairo_rectangle(cr, 3, 3, SMALL_W - 6, SMALL_H - 6);
    cairo_stroke(cr);
    set_colour(cr, morning::BRASS);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 4, 4, SMALL_W - 8, SMALL_H - 8);
    cairo_stroke(cr);
}

}  // namespace artgen
