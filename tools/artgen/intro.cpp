// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage title cards that open each stage (and the last fight): one
// 1000 x 750 card per stage, cut into a top half (rows 0..365) and a bottom
// half (rows 364..749), which the game centres at y 183 and 557 and then
// parts upwards and downwards. Each half ends at the seam in a metal trim,
// so the halves read as two doors. The place's name in Japanese sits in the
// top half and in English in the bottom half, clear of the seam, where the
// chain caption (al00) slides across before the doors open.
#include "cards.h"
#include "fxkit.h"
#include "lettering.h"
#include "motifs.h"
#include "pictures.h"
#include "stagekit.h"

#include <cmath>
#include <iterator>
#include <memory>

namespace artgen {

namespace {

constexpr int CARD_W = 1000, CARD_H = 750;
constexpr int TOP_H = 366;                     // top half: rows 0..365
constexpr int BOTTOM_Y = 364;                  // bottom half: rows 364..749
constexpr int BOTTOM_H = CARD_H - BOTTOM_Y;
constexpr double TRIM = 18;                    // height of each half's seam trim
// Rows 364 and 365 belong to both halves: a dark seam line between the trims.
constexpr double TEXT_X = 500;

// ---------------------------------------------------------------------------
// Scenery pieces

// A flat silhouette through points, closed along the bottom of the card.
void silhouette(Canvas& cv, std::vector<Point> pts, Colour c) {
    pts.push_back({pts.back().x, CARD_H + 10.0});
    pts.push_back({pts.front().x, CARD_H + 10.0});
    Shape s;
    s.add(polygon(pts));
    draw_flat(cv, s, c);
}

// A ridge line from x0 to x1 wandering about `base` by up to `rough`.
std::vector<Point> ridge(double x0, double x1, double base, double rough, int pieces, Rng& rng) {
    std::vector<Point> pts;
    for (int i = 0; i <= pieces; ++i) {
        const double t = static_cast<double>(i) / pieces;
        pts.push_back({x0 + (x1 - x0) * t, base + rng.range(-rough, rough)});
    }
    return pts;
}

// A soft horizontal streak of cloud or smoke.
void streak(Canvas& cv, double cx, double cy, double rx, double ry, Colour c) {
    paint_soft(cv, ry * 0.6, 1.0, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * FX_PI);
        cairo_restore(cr);
        set_colour(cr, c);
        cairo_fill(cr);
    });
}

// A bank of cel-shaded clouds along base_y across the card.
void cloud_bank(Canvas& cv, double base_y, double height, const CelStyle& style, uint64_t seed) {
    Rng rng(seed);
    for (double x = -60; x < CARD_W + 80; x += rng.range(110, 170)) {
        const double w = rng.range(170, 260);
        draw_cel(cv, cloud_shape(x, base_y + rng.range(-10, 20), w, height * rng.range(0.7, 1.1), rng), style);
    }
}

// A glowing hook ring floating in the air.
void hook_ring(Canvas& cv, double x, double y, double r, Colour light) {
    glow(cv.cr, x, y, r * 3.2, with_alpha(light, 0.45), CAIRO_OPERATOR_ADD);
    Shape ring_shape;
    ring_shape.add(ring(x, y, r, r * 0.62));
    draw_cel(cv, ring_shape, cel(harbour::BRASS, 2, 1.5));
    glow(cv.cr, x, y, r * 0.5, with_alpha(light, 0.9), CAIRO_OPERATOR_ADD);
}

// ---------------------------------------------------------------------------
// The five scenes

// The Old Tower: morning sky, the sun at the upper left, the tower rising
// from the sea of clouds, small islands far off.
void scene_tower(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, CARD_H,
                   {{0.0, morning::SKY_TOP}, {0.42, morning::SKY}, {0.76, morning::SKY_LOW}, {1.0, hex(0xf6fcff)}});
    glow(cr, 150, 80, 360, hex(0xfff4d6, 0.7));
    draw_light_shafts(cv, {150, 80}, 0.7, 1.1, 9, 900, 0.1, 5);
    IslandShape far{860, 150, 120, 90, 21, 0.55, true};
    draw_island(cv, far, morning::HAZE);
    IslandShape small{950, 470, 60, 50, 23, 0.7, false};
    draw_island(cv, small, morning::HAZE);
    IslandShape mid{700, 560, 90, 70, 25, 0.45, true};
    draw_island(cv, mid, morning::HAZE);
    cloud_bank(cv, 700, 90, cloud_style(6, morning::HAZE, 0.35), 31);
    TowerShape tower{115, 40, 820, 120, 7, 0.0};
    draw_tower(cv, tower, morning::HAZE);
    cloud_bank(cv, 770, 110, cloud_style(8, morning::HAZE, 0.0), 37);
}

// The Cloud Harbour: a sunset over the cloud sea, a crane and a pier on the
// left, lantern drones floating on the right.
void scene_harbour(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, CARD_H,
                   {{0.0, hex(0x6a3262)}, {0.32, harbour::ROSE}, {0.68, harbour::PEACH}, {0.86, hex(0xffd4a0)},
                    {1.0, hex(0xffe4bc)}});
    glow(cr, 720, 560, 420, hex(0xffc890, 0.55));
    glow(cr, 720, 560, 110, hex(0xfff2d0, 1.0));
    streak(cv, 300, 150, 260, 14, hex(0xf08a8a, 0.45));
    streak(cv, 820, 210, 220, 12, hex(0xf6a890, 0.5));
    streak(cv, 620, 520, 300, 10, hex(0xffd0a8, 0.55));
    const Colour haze = hex(0xf6b48c);
    cloud_bank(cv, 705, 80, cloud_style(6, haze, 0.55), 41);

    // Crane: lattice tower, counter-jib and a boom reaching up to the right.
    const Colour iron = mix(hex(0x4a2a3a), haze, 0.15);
    cairo_save(cr);
    set_colour(cr, iron);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    for (double x : {70.0, 118.0}) {
        cairo_move_to(cr, x, 760);
        cairo_line_to(cr, x, 160);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.2);
    for (double y = 170; y < 760; y += 48) {
        cairo_move_to(cr, 70, y);
        cairo_line_to(cr, 118, y + 48);
        cairo_move_to(cr, 118, y);
        cairo_line_to(cr, 70, y + 48);
        cairo_move_to(cr, 70, y);
        cairo_line_to(cr, 118, y);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 20, 170);
    cairo_line_to(cr, 330, 64);
    cairo_move_to(cr, 94, 110);
    cairo_line_to(cr, 330, 64);
    cairo_move_to(cr, 94, 110);
    cairo_line_to(cr, 20, 170);
    cairo_move_to(cr, 94, 110);
    cairo_line_to(cr, 94, 160);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 322, 68);
    cairo_line_to(cr, 322, 230);
    cairo_stroke(cr);
    cairo_restore(cr);
    Shape hook;
    hook.add([](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 322, 240, 9, -FX_PI * 0.4, FX_PI * 1.1);
        cairo_arc_negative(c, 322, 240, 5, FX_PI * 1.1, -FX_PI * 0.4);
        cairo_close_path(c);
    });
    draw_cel(cv, hook, cel(harbour::BRASS, 2, 1));
    Shape counter;
    counter.add(rounded_rect(6, 160, 36, 26, 3));
    draw_cel(cv, counter, hazed(cel(harbour::WOOD, 4, 2), haze, 0.2));

    // Pier on posts with a shed.
    const CelStyle wood = hazed(cel(harbour::WOOD, 5, 2.5), haze, 0.15);
    Shape posts;
    for (double x = 20; x < 400; x += 52) posts.add(rounded_rect(x, 640, 12, 140, 3));
    draw_cel(cv, posts, hazed(cel(darker(harbour::WOOD, 0.3), 3, 1.5), haze, 0.15));
    Shape deck;
    deck.add(rounded_rect(-20, 626, 430, 22, 4));
    draw_cel(cv, deck, wood);
    Shape shed;
    shed.add(polygon({{170, 626}, {170, 566}, {228, 530}, {286, 566}, {286, 626}}));
    draw_cel(cv, shed, hazed(cel(harbour::WOOD_LIGHT, 6, 3), haze, 0.15));
    Shape door;
    door.add(rounded_rect(214, 582, 28, 44, 3));
    draw_cel(cv, door, cel(hex(0x3a2020), 0, 0));
    glow(cr, 256, 584, 22, hex(0xffd890, 0.8), CAIRO_OPERATOR_ADD);
    cloud_bank(cv, 775, 90, cloud_style(7, haze, 0.3), 43);

    // Lantern drones.
    for (const Point p : {Point{860, 150}, Point{930, 300}, Point{800, 420}}) {
        glow(cr, p.x, p.y + 4, 46, hex(0xffd890, 0.55), CAIRO_OPERATOR_ADD);
        Shape body;
        body.add(rounded_rect(p.x - 11, p.y - 12, 22, 26, 6));
        draw_cel(cv, body, cel(harbour::LAMP, 3, 2));
        Shape caps;
        caps.add(rounded_rect(p.x - 14, p.y - 17, 28, 7, 3));
        caps.add(rounded_rect(p.x - 12, p.y + 12, 24, 6, 3));
        draw_cel(cv, caps, cel(harbour::BRASS, 2, 1));
        Shape rotor;
        rotor.add(ellipse(p.x, p.y - 22, 24, 3.5));
        draw_cel(cv, rotor, cel(hex(0x6a4a3a), 1, 1));
    }
}

// The Rail Canyon: night over a gorge, a moon, and a glowing rail bridging
// the walls.
void scene_canyon(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, CARD_H,
                   {{0.0, hex(0x10143a)}, {0.38, canyon::INDIGO}, {0.8, canyon::TEAL}, {1.0, hex(0x3e9aa0)}});
    Rng rng(53);
    for (int i = 0; i < 110; ++i) {
        const double x = rng.range(0, CARD_W), y = rng.range(0, 460);
        glow(cr, x, y, rng.range(1.2, 3.2), hex(0xdff4ff, rng.range(0.3, 0.9)), CAIRO_OPERATOR_ADD);
    }
    glow(cr, 820, 110, 150, hex(0x9fe8ff, 0.25), CAIRO_OPERATOR_ADD);
    Shape moon;
    moon.add(circle(820, 110, 36));
    draw_cel(cv, moon, cel(hex(0xe8f4ff), 5, 3));

    // Far walls in haze, near walls dark, a gorge between them.
    silhouette(cv, {{-10, 300}, {80, 330}, {150, 390}, {210, 420}, {260, 520}, {330, 600}, {390, 760}},
               hex(0x1f4a62));
    silhouette(cv, {{610, 760}, {680, 600}, {730, 520}, {800, 460}, {880, 380}, {1010, 330}}, hex(0x1f4a62));
    silhouette(cv, {{-10, 420}, {60, 450}, {110, 520}, {160, 560}, {200, 640}, {250, 760}}, hex(0x141a3a));
    silhouette(cv, {{760, 760}, {800, 650}, {850, 590}, {910, 520}, {1010, 480}}, hex(0x141a3a));

    // The rail: a gentle arch from wall to wall on trestles, glowing.
    auto rail_y = [](double x) { return 600 - 60 * std::sin((x - 180) / 640 * FX_PI); };
    cairo_save(cr);
    set_colour(cr, canyon::IRON_DARK);
    cairo_set_line_width(cr, 4);
    for (double x = 230; x < 800; x += 70) {
        cairo_move_to(cr, x, rail_y(x));
        cairo_line_to(cr, x + 18, rail_y(x) + 90);
        cairo_move_to(cr, x, rail_y(x));
        cairo_line_to(cr, x - 18, rail_y(x) + 90);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    auto rail_path = [&](double offset) {
        return [&, offset](cairo_t* c) {
            for (double x = 170; x <= 830; x += 6) {
                if (x == 170)
                    cairo_move_to(c, x, rail_y(x) + offset);
                else
                    cairo_line_to(c, x, rail_y(x) + offset);
            }
        };
    };
    Shape beam;
    beam.add([&](cairo_t* c) {
        for (double x = 170; x <= 830; x += 6) {
            if (x == 170)
                cairo_move_to(c, x, rail_y(x));
            else
                cairo_line_to(c, x, rail_y(x));
        }
        for (double x = 830; x >= 170; x -= 6) cairo_line_to(c, x, rail_y(x) + 12);
        cairo_close_path(c);
    });
    draw_cel(cv, beam, cel(canyon::IRON, 3, 2));
    stroke_light(cv, rail_path(-1), {{10, hex(0x9fe8ff, 0.45), 8}, {3, hex(0x9fe8ff, 0.9), 1.2},
                                     {1.2, hex(0xffffff, 0.9), 0}});
    hook_ring(cv, 48, 190, 11, canyon::RAIL_GLOW);
    hook_ring(cv, 952, 214, 11, canyon::RAIL_GLOW);
    hook_ring(cv, 870, 440, 9, canyon::RAIL_GLOW);
}

// The Ember Spire: a black spire against a burning dusk, smoke and embers.
void scene_ember(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, CARD_H,
                   {{0.0, hex(0x160f12)}, {0.3, ember::CHARCOAL}, {0.62, hex(0x6a1e22)}, {0.84, ember::CRIMSON},
                    {1.0, hex(0xe0602a)}});
    glow_ellipse(cr, 600, 760, 700, 260, hex(0xff7a2a, 0.5), CAIRO_OPERATOR_ADD);
    streak(cv, 380, 120, 330, 22, hex(0x100a0c, 0.55));
    streak(cv, 760, 200, 260, 16, hex(0x100a0c, 0.45));
    streak(cv, 520, 560, 380, 14, hex(0x3a1414, 0.5));

    // Distant peaks, then the spire.
    Rng rng(67);
    silhouette(cv, {{380, 760}, {470, 620}, {540, 650}, {620, 560}, {700, 600}, {780, 540}, {880, 610},
                    {1010, 580}},
               hex(0x3a1a1c));
    glow(cr, 620, 560, 40, hex(0xff9a3c, 0.6), CAIRO_OPERATOR_ADD);
    // The spire: a jagged tower of basalt with ledges, rim-lit by the fire.
    const std::vector<Point> spire = {
        {0, 760},    {34, 640},   {26, 560},   {62, 520},  {56, 440},  {84, 404},  {76, 322},  {100, 284},
        {94, 204},   {116, 164},  {122, 84},   {138, 18},  {154, 70},  {170, 150}, {164, 212}, {190, 252},
        {182, 332},  {212, 372},  {204, 452},  {236, 494}, {230, 574}, {266, 622}, {300, 760}};
    Shape spire_shape;
    spire_shape.add(polygon(spire));
    CelStyle basalt = cel(hex(0x3a2a2c), 16, 4);
    basalt.shadow = hex(0x1e1416);
    basalt.highlight = hex(0xc0583c);
    basalt.outline = hex(0x140a0c);
    draw_cel(cv, spire_shape, basalt);
    for (const Point w : {Point{128, 236}, Point{150, 380}, Point{104, 470}, Point{190, 556}, Point{80, 610}}) {
        glow(cr, w.x, w.y, 16, hex(0xff9a3c, 0.6), CAIRO_OPERATOR_ADD);
        Shape win;
        win.add(rounded_rect(w.x - 4, w.y - 7, 8, 12, 3));
        draw_cel(cv, win, cel(hex(0xffd27a), 0, 0));
    }
    // Glowing cracks.
    const std::vector<std::vector<Point>> cracks = {
        {{120, 120}, {126, 180}, {116, 240}, {128, 300}}, {{150, 340}, {140, 420}, {156, 480}, {146, 560}},
        {{90, 520}, {104, 600}, {96, 680}}};
    for (const auto& crack : cracks)
        stroke_light(cv, [&](cairo_t* c) { open_path(c, crack); },
                     {{7, hex(0xff6a20, 0.5), 5}, {2.2, hex(0xffb050, 1.0), 0.8}});
    silhouette(cv, ridge(-10, 1010, 720, 12, 14, rng), hex(0x1e1214));
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, CARD_W), y = rng.range(0, CARD_H);
        const double r = rng.range(1.5, 4.5);
        glow(cr, x, y, r * 3, hex(0xff8a2a, 0.4), CAIRO_OPERATOR_ADD);
        glow(cr, x, y, r, hex(0xffe0a0, 0.9), CAIRO_OPERATOR_ADD);
    }
}

// The Storm Throne: violet storm clouds, far lightning, the throne on its
// floating rock below, rain across everything.
void scene_storm(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, CARD_H,
                   {{0.0, hex(0x1a1230)}, {0.4, storm::VIOLET}, {0.82, storm::SLATE}, {1.0, hex(0x5a6078)}});
    Rng rng(79);
    for (const auto& [a, b] : {std::pair<Point, Point>{{860, -10}, {900, 330}}, {{170, -10}, {120, 280}}}) {
        const std::vector<Point> bolt = jagged(a, b, 0.1, 6, rng);
        glow(cr, b.x, b.y * 0.5, 220, hex(0x8a7ae0, 0.25), CAIRO_OPERATOR_ADD);
        stroke_light(cv, [&](cairo_t* c) { open_path(c, bolt); },
                     {{14, hex(0x7a5cf0, 0.45), 10}, {4, hex(0xbccaff, 0.9), 1.5}, {1.4, hex(0xffffff, 1.0), 0}});
    }
    CelStyle dark = cel(hex(0x2e2648), 8, 3);
    dark.highlight = hex(0x5a5088);
    dark.outline = hex(0x160f26);
    for (int i = 0; i < 9; ++i) {
        const double x = -40 + i * 135 + rng.range(-20, 20);
        draw_cel(cv, cloud_shape(x, rng.range(40, 90), rng.range(200, 280), rng.range(70, 100), rng), dark);
    }
    CelStyle low = cel(hex(0x3e3a5a), 8, 3);
    low.highlight = hex(0x6a6890);
    low.outline = hex(0x1e1a34);
    cloud_bank(cv, 760, 90, low, 83);

    // The floating rock and the throne on it, lit from behind by the storm.
    cairo_save(cr);
    cairo_translate(cr, 0, 36);
    glow(cr, 500, 560, 230, hex(0xb8b0ff, 0.35), CAIRO_OPERATOR_ADD);
    glow(cr, 500, 560, 90, hex(0xe8f4ff, 0.35), CAIRO_OPERATOR_ADD);
    Shape rock;
    rock.add(polygon({{300, 668}, {700, 668}, {684, 690}, {650, 700}, {638, 728}, {600, 738}, {584, 770},
                      {540, 790}, {500, 820}, {462, 784}, {420, 770}, {400, 736}, {356, 716}, {330, 694}}));
    CelStyle slate = cel(storm::SLATE, 10, 3);
    slate.highlight = hex(0x8a90b0);
    draw_cel(cv, rock, slate);
    Shape dais;
    dais.add(rounded_rect(380, 652, 240, 18, 4));
    dais.add(rounded_rect(410, 638, 180, 16, 4));
    draw_cel(cv, dais, cel(hex(0x5a5478), 5, 2));
    Shape throne;
    // High back with a pointed crown of three spires.
    throne.add(polygon({{440, 640}, {440, 560}, {452, 540}, {452, 500}, {468, 470}, {476, 492}, {488, 470},
                        {500, 420}, {512, 470}, {524, 492}, {532, 470}, {548, 500}, {548, 540}, {560, 560},
                        {560, 640}}));
    // Arms and seat.
    throne.add(polygon({{412, 640}, {412, 590}, {424, 580}, {456, 584}, {456, 640}}));
    throne.add(polygon({{588, 640}, {588, 590}, {576, 580}, {544, 584}, {544, 640}}));
    throne.add(rounded_rect(430, 600, 140, 18, 4));
    throne.add(circle(412, 582, 7));
    throne.add(circle(588, 582, 7));
    CelStyle dark_stone = cel(hex(0x3a2e5c), 7, 3);
    dark_stone.highlight = hex(0x9088c8);
    draw_cel(cv, throne, dark_stone);
    glow(cr, 500, 522, 12, hex(0xe8f4ff, 0.9), CAIRO_OPERATOR_ADD);
    glow(cr, 500, 522, 40, hex(0xa8a0ff, 0.5), CAIRO_OPERATOR_ADD);
    cairo_restore(cr);

    cairo_save(cr);
    set_colour(cr, hex(0xc8d0f0, 0.16));
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(-100, CARD_W), y = rng.range(-20, CARD_H);
        const double len = rng.range(18, 40);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * 0.3, y + len);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Card

struct CardLook {
    const char* label;
    const char* japanese;
    const char* english;
    void (*scene)(Canvas&);
    Colour deep;     // the stage's darkest tone: plates and text edges
    Colour trim;     // the metal of the seam trims
    Colour glow;     // the glow behind the name
};

const CardLook CARDS[] = {
    {"STAGE 1", "古の塔", "The Old Tower", scene_tower, hex(0x1c2a48), hex(0xc9a24a), hex(0xfff4d6, 0.6)},
    {"STAGE 2", "雲の港", "The Cloud Harbour", scene_harbour, hex(0x3a1a30), hex(0xc9a24a), hex(0xffd0a0, 0.55)},
    {"STAGE 3", "レールの峡谷", "The Rail Canyon", scene_canyon, hex(0x0c1030), hex(0x8a96a8), hex(0x9fe8ff, 0.45)},
    {"STAGE 4", "残り火の尖塔", "The Ember Spire", scene_ember, hex(0x1a0c0c), hex(0xb07a4a), hex(0xff9a3c, 0.5)},
    {"FINAL STAGE", "嵐の玉座", "The Storm Throne", scene_storm, hex(0x140c28), hex(0x9a94b8), hex(0xe8f4ff, 0.45)},
};

// The ink of each stage's name: gold for the day-lit places, ice for the
// canyon, fire for the spire, lightning for the storm.
TitleInk name_ink(int stage, Colour glow_colour) {
    TitleInk ink = gold_ink(glow_colour);
    if (stage == 2) {
        ink.edge = hex(0x0a1030);
        ink.rim_top = hex(0xe8fcff);
        ink.rim_mid = hex(0x6ac8e0);
        ink.rim_bottom = hex(0x2a6a88);
        ink.face_top = hex(0xffffff);
        ink.face_upper = hex(0xdaf6ff);
        ink.face_lower = hex(0x9fe8ff);
        ink.face_bottom = hex(0x5aaed0);
        ink.cel_shadow = hex(0x2a5a90, 0.5);
        ink.cel_outline = hex(0x14305a);
    } else if (stage == 3) {
        ink.edge = hex(0x240808);
        ink.rim_top = hex(0xffe0a0);
        ink.rim_mid = hex(0xe0602a);
        ink.rim_bottom = hex(0x8a2010);
        ink.face_top = hex(0xfff6d8);
        ink.face_upper = hex(0xffd27a);
        ink.face_lower = hex(0xff9a3c);
        ink.face_bottom = hex(0xd0481c);
        ink.cel_shadow = hex(0x9c2a2a, 0.55);
        ink.cel_outline = hex(0x5a1410);
    } else if (stage == 4) {
        ink.edge = hex(0x120a26);
        ink.rim_top = hex(0xffffff);
        ink.rim_mid = hex(0xa8a0e0);
        ink.rim_bottom = hex(0x4a3a8a);
        ink.face_top = hex(0xffffff);
        ink.face_upper = hex(0xe8f4ff);
        ink.face_lower = hex(0xbcc4f0);
        ink.face_bottom = hex(0x8a7ad0);
        ink.cel_shadow = hex(0x4a3a8a, 0.5);
        ink.cel_outline = hex(0x281a50);
    }
    return ink;
}

}  // namespace

// A label in small capitals on a rounded plate of the stage's deep tone,
// rimmed with its metal, centred on cx from `top` down.
void draw_card_plate(Canvas& cv, const char* text, double cx, double top, const CardColours& colours, double alpha) {
    LetterStyle label;
    label.fill_top = hex(0xfff6dc);
    label.fill_bottom = hex(0xf0d08a);
    label.edge_width = 0;
    const double label_w = measure_text(Face::SANS, 20, text, 8).advance + 56;
    Shape plate;
    plate.add(rounded_rect(cx - label_w / 2, top, label_w, 38, 19));
    CelStyle plate_style = cel(colours.deep, 3, 2);
    plate_style.outline = colours.trim;
    draw_cel(cv, plate, plate_style, alpha);
    draw_lettering_centred(cv, Face::SANS, 20, cx, top + 27, text, label, 8);
}

LetterStyle card_english_style(Colour deep) {
    LetterStyle en;
    en.fill_top = hex(0xfffbf0);
    en.fill_bottom = hex(0xf0dcb0);
    en.edge = deep;
    en.edge_width = 4;
    en.shadow = with_alpha(deep, 0.5);
    return en;
}

namespace {

// A metal strip with rivets between y0 and y0 + TRIM, lit from above.
void draw_trim(Canvas& cv, double y0, Colour metal) {
    cairo_t* cr = cv.cr;
    Pattern p = linear_gradient(0, y0, 0, y0 + TRIM,
                                {{0.0, lighter(metal, 0.45)}, {0.3, metal}, {1.0, darker(metal, 0.45)}});
    cairo_set_source(cr, p.get());
    cairo_rectangle(cr, 0, y0, CARD_W, TRIM);
    cairo_fill(cr);
    set_colour(cr, outline_of(metal));
    cairo_rectangle(cr, 0, y0, CARD_W, 1.5);
    cairo_rectangle(cr, 0, y0 + TRIM - 1.5, CARD_W, 1.5);
    cairo_fill(cr);
    for (double x = 30; x < CARD_W; x += 62) {
        Shape rivet;
        rivet.add(circle(x, y0 + TRIM / 2, 3.4));
        draw_cel(cv, rivet, cel(metal, 1.5, 1.2));
    }
}

void draw_card(Canvas& cv, int stage) {
    const CardLook& look = CARDS[stage];
    look.scene(cv);
    cairo_t* cr = cv.cr;

    // A soft darkening behind the lettering keeps it clear of busy scenery.
    glow_ellipse(cr, TEXT_X, 230, 430, 120, with_alpha(look.deep, 0.35));
    glow_ellipse(cr, TEXT_X, 470, 330, 60, with_alpha(look.deep, 0.3));

    draw_card_plate(cv, look.label, TEXT_X, 72, {look.deep, look.trim, look.glow}, 0.85);

    if (english()) {  // the place's English name alone, as large as it fits
        draw_title_lettering(cv, Face::LATIN, 110, TEXT_X, 300, look.english, name_ink(stage, look.glow), 800, 0.1,
                             0.05);
    } else {
        draw_title_lettering(cv, Face::GOTHIC, 132, TEXT_X, 282, look.japanese, name_ink(stage, look.glow), 800, 0.1,
                             0.05);
        draw_lettering_centred(cv, Face::DISPLAY, 42, TEXT_X, 480, look.english, card_english_style(look.deep), 3);
    }
    const double half = measure_text(Face::DISPLAY, 42, look.english, 3).advance / 2;
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = TEXT_X + side * (half + 24), x1 = TEXT_X + side * (half + 150);
        Pattern line = linear_gradient(x0, 0, x1, 0, {{0.0, look.trim}, {1.0, with_alpha(look.trim, 0.0)}});
        cairo_set_source(cr, line.get());
        cairo_rectangle(cr, std::fmin(x0, x1), 465, std::fabs(x1 - x0), 2.5);
        cairo_fill(cr);
        Shape d;
        const double dx = TEXT_X + side * (half + 16);
        d.add(polygon({{dx, 459}, {dx + 7, 466}, {dx, 473}, {dx - 7, 466}}));
        draw_cel(cv, d, cel(look.trim, 2, 1));
    }

    // Door edges: the outer rims and the two trims that meet at the seam.
    draw_trim(cv, BOTTOM_Y - TRIM, look.trim);
    draw_trim(cv, TOP_H, look.trim);
    set_colour(cr, outline_of(look.trim));
    cairo_rectangle(cr, 0, BOTTOM_Y, CARD_W, TOP_H - BOTTOM_Y);
    cairo_fill(cr);
    for (double y : {0.0, CARD_H - 8.0}) {
        Pattern rim = linear_gradient(0, y, 0, y + 8, {{0.0, darker(look.trim, 0.6)}, {1.0, darker(look.trim, 0.2)}});
        cairo_set_source(cr, rim.get());
        cairo_rectangle(cr, 0, y, CARD_W, 8);
        cairo_fill(cr);
    }
}

// variant = stage × 2 + half (0 top, 1 bottom). The halves follow each other
// in the table, so the last card drawn is kept for its second half.
void draw_card_half(Canvas& cv, int variant) {
    static std::unique_ptr<Canvas> card;
    static int card_stage = -1;
    static bool card_english = false;
    const int stage = variant / 2;
    if (!card || card_stage != stage || card_english != english()) {
        card = std::make_unique<Canvas>(CARD_W, CARD_H);
        draw_card(*card, stage);
        cairo_surface_flush(card->surface);
        card_stage = stage;
        card_english = english();
    }
    cairo_set_source_surface(cv.cr, card->surface, 0, variant % 2 == 0 ? 0 : -BOTTOM_Y);
    cairo_paint(cv.cr);
}

// ---------------------------------------------------------------------------
// Chain caption

// The chain that slides across the seam before the doors part: an iron
// anchor leading on its side, flukes first, a long chain behind it, and a
// brass tag that comes to rest at the centre of the screen.
void draw_chain_caption(Canvas& cv, int) {
    constexpr double LINE = 48, ANCHOR_X = 150, TAG_X = 1500;
    cairo_t* cr = cv.cr;
    CelStyle iron = cel(hex(0x8a93a2), 3, 2);
    iron.outline = hex(0x20283a);

    auto anchor_matrix = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, ANCHOR_X + dx, LINE + dy);
        cairo_rotate(cr, FX_PI / 2);
        cairo_scale(cr, 0.82, 0.82);
        cairo_translate(cr, 0, -8);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_restore(cr);
        return m;
    };
    // Shadow of the whole caption below it.
    const cairo_matrix_t shadow_m = anchor_matrix(3, 6);
    const auto anchor_shadow = shape_mask(cv, anchor_shape(), shadow_m);
    paint_soft(cv, 3, 1.0, [&](cairo_t* c) {
        cairo_identity_matrix(c);
        set_colour(c, hex(0x0a0c18, 0.5));
        cairo_mask_surface(c, anchor_shadow->surface, 0, 0);
        cairo_rectangle(c, ANCHOR_X + 10, LINE + 1, cv.w, 10);
        cairo_fill(c);
        cairo_new_path(c);
        rounded_rect(TAG_X - 112, LINE - 30, 230, 70, 12)(c);
        cairo_fill(c);
    });

    draw_chain(cv, {{ANCHOR_X + 8, LINE}, {static_cast<double>(cv.w) + 30, LINE}}, 34, iron);

    cairo_save(cr);
    const cairo_matrix_t m = anchor_matrix(0, 0);
    cairo_set_matrix(cr, &m);
    CelStyle anchor_style = cel(hex(0x6a7484), 5, 3);
    anchor_style.outline = hex(0x1a2030);
    anchor_style.highlight = hex(0xd8e0ec);
    draw_cel(cv, anchor_shape(), anchor_style);
    cairo_restore(cr);

    // Brass tag with the call to set out.
    Shape tag;
    tag.add(rounded_rect(TAG_X - 115, LINE - 34, 230, 68, 12));
    CelStyle brass = cel(harbour::BRASS, 5, 3);
    brass.outline = hex(0x4a3010);
    draw_cel(cv, tag, brass);
    Shape panel;
    panel.add(rounded_rect(TAG_X - 101, LINE - 25, 202, 50, 7));
    draw_cel(cv, panel, cel(hex(0x1c2a48), 3, 2));
    for (double dx : {-108.0, 108.0}) {
        Shape rivet;
        rivet.add(circle(TAG_X + dx, LINE, 3));
        draw_cel(cv, rivet, cel(harbour::BRASS, 1, 1));
    }
    LetterStyle jp;
    jp.fill_top = hex(0xfff6dc);
    jp.fill_bottom = hex(0xf0c060);
    jp.edge = hex(0x0c1428);
    jp.edge_width = 2;
    jp.weight = 1.2;
    if (english()) {
        draw_lettering_centred(cv, Face::LATIN, 27, TAG_X, LINE + 10, "Ready!", jp, 3);
        return;
    }
    draw_lettering_centred(cv, Face::GOTHIC, 27, TAG_X, LINE + 8, "いざ出発", jp, 3);
    LetterStyle en;
    en.fill_top = hex(0xe8c06a);
    en.fill_bottom = hex(0xc9a24a);
    en.edge_width = 0;
    draw_lettering_centred(cv, Face::SANS, 9, TAG_X, LINE + 20, "READY", en, 5);
}

const Picture INTRO_PICTURES[] = {
    {"img/stage1/ss00.jpg", CARD_W, TOP_H, draw_card_half, 0, Format::JPEG},
    {"img/stage1/ss01.jpg", CARD_W, BOTTOM_H, draw_card_half, 1, Format::JPEG},
    {"img/stage2/ss00.jpg", CARD_W, TOP_H, draw_card_half, 2, Format::JPEG},
    {"img/stage2/ss01.jpg", CARD_W, BOTTOM_H, draw_card_half, 3, Format::JPEG},
    {"img/stage3/ss00.jpg", CARD_W, TOP_H, draw_card_half, 4, Format::JPEG},
    {"img/stage3/ss01.jpg", CARD_W, BOTTOM_H, draw_card_half, 5, Format::JPEG},
    {"img/stage4/ss00.jpg", CARD_W, TOP_H, draw_card_half, 6, Format::JPEG},
    {"img/stage4/ss01.jpg", CARD_W, BOTTOM_H, draw_card_half, 7, Format::JPEG},
    {"img/stage5/ss00.jpg", CARD_W, TOP_H, draw_card_half, 8, Format::JPEG},
    {"img/stage5/ss01.jpg", CARD_W, BOTTOM_H, draw_card_half, 9, Format::JPEG},
    {"img/stage1/al00.dat", 2000, 96, draw_chain_caption, 0, Format::PNG},  // shared by every stage
};
static_assert(std::size(CARDS) * 2 + 1 == std::size(INTRO_PICTURES));

}  // namespace

const Picture* intro_pictures(size_t* count) {
    *count = std::size(INTRO_PICTURES);
    return INTRO_PICTURES;
}

void draw_stage_card_scene(Canvas& cv, int stage) { CARDS[stage].scene(cv); }
CardColours stage_card_colours(int stage) { return {CARDS[stage].deep, CARDS[stage].trim, CARDS[stage].glow}; }
TitleInk stage_name_ink(int stage) { return name_ink(stage, CARDS[stage].glow); }
void draw_card_trim(Canvas& cv, double y0, Colour metal) { draw_trim(cv, y0, metal); }

}  // namespace artgen
