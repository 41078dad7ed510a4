// Hesk's portrait for the plate beside the hit-point gauge: head and
// shoulders in three-quarter view facing left, calm, hurt or smiling.
// Drawn in a 200 x 200 box; the porthole shows a circle of radius 90
// around (100, 96).
#include "hesk.h"
#include "hud_kit.h"

#include <array>
#include <cmath>

namespace artgen {

namespace hud {

namespace {

using hesk::soft_polygon;
using hesk::V;

constexpr double PI = 3.14159265358979323846;

CelStyle part(Colour base, double shadow = 6, double highlight = 4) {
    CelStyle st = cel(base, shadow, highlight);
    st.outline_width = 2.5;
    return st;
}

CelStyle hair_style() {
    CelStyle st = part(hesk::HAIR, 9, 5);
    st.shadow = hesk::HAIR_SHADOW;
    st.outline = hex(0x46526c);
    return st;
}

void line(cairo_t* cr, Colour c, double w, std::initializer_list<Point> pts) {
    set_colour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bool first = true;
    for (const Point& p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_stroke(cr);
}

// A smooth open stroke through three points (quadratic through the middle one).
void curve(cairo_t* cr, Colour c, double w, Point a, Point m, Point b) {
    set_colour(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Point k{2 * m.x - (a.x + b.x) / 2, 2 * m.y - (a.y + b.y) / 2};
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + (k.x - a.x) * 2 / 3, a.y + (k.y - a.y) * 2 / 3, b.x + (k.x - b.x) * 2 / 3,
                   b.y + (k.y - b.y) * 2 / 3, b.x, b.y);
    cairo_stroke(cr);
}

constexpr Colour LASH = hex(0x241c30);
constexpr Colour LIP = hex(0xa8444c);

// An open eye: white, iris with a darker top, pupil, two glints, lashes.
void open_eye(Canvas& cv, Point c, double w, double h, bool near) {
    cairo_t* cr = cv.cr;
    Shape white;
    white.add(soft_polygon({{c.x - w * 0.5, c.y - h * 0.1},
                            {c.x - w * 0.2, c.y - h * 0.5},
                            {c.x + w * 0.45, c.y - h * 0.45},
                            {c.x + w * 0.5, c.y + h * 0.2},
                            {c.x + w * 0.1, c.y + h * 0.5},
                            {c.x - w * 0.4, c.y + h * 0.35}}));
    CelStyle ws = part(hex(0xffffff), 2, 0);
    ws.shadow = hex(0xd8e0f0);
    ws.outline_width = 0;
    draw_cel(cv, white, ws);
    cairo_save(cr);
    white.pieces[0](cr);
    cairo_clip(cr);
    const Point ic{c.x - w * 0.06, c.y + h * 0.05};
    Pattern iris = linear_gradient(0, ic.y - h * 0.45, 0, ic.y + h * 0.45,
                                   {{0.0, hex(0x18204a)}, {0.5, hesk::EYE}, {1.0, hex(0x6a9ae0)}});
    cairo_save(cr);
    cairo_translate(cr, ic.x, ic.y);
    cairo_scale(cr, w * 0.36, h * 0.46);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    cairo_set_source(cr, iris.get());
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, ic.x, ic.y + h * 0.04);
    cairo_scale(cr, w * 0.16, h * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    set_colour(cr, hex(0x0c1024));
    cairo_fill(cr);
    cairo_arc(cr, ic.x - w * 0.12, ic.y - h * 0.16, w * 0.11, 0, 2 * PI);
    set_colour(cr, hex(0xffffff));
    cairo_fill(cr);
    cairo_arc(cr, ic.x + w * 0.12, ic.y + h * 0.2, w * 0.06, 0, 2 * PI);
    set_colour(cr, hex(0xffffff, 0.8));
    cairo_fill(cr);
    cairo_restore(cr);
    // Upper lash: thick, flicking out at the outer corner; thin lower lash.
    const double flick = near ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - w * 0.58, c.y - h * 0.02);
    cairo_curve_to(cr, c.x - w * 0.3, c.y - h * 0.62, c.x + w * 0.3, c.y - h * 0.62, c.x + w * 0.55, c.y - h * 0.38);
    cairo_line_to(cr, c.x + w * 0.55 + flick * w * 0.18, c.y - h * 0.5);
    cairo_line_to(cr, c.x + w * 0.5, c.y - h * 0.28);
    cairo_curve_to(cr, c.x + w * 0.3, c.y - h * 0.48, c.x - w * 0.3, c.y - h * 0.48, c.x - w * 0.58, c.y - h * 0.02);
    set_colour(cr, LASH);
    cairo_fill(cr);
    curve(cr, with_alpha(LASH, 0.7), 1.2, {c.x - w * 0.3, c.y + h * 0.42}, {c.x + w * 0.05, c.y + h * 0.52},
          {c.x + w * 0.4, c.y + h * 0.3});
}

void features(Canvas& cv, Mood mood) {
    cairo_t* cr = cv.cr;
    // Cheeks.
    const double blush = mood == Mood::SMILING ? 0.6 : mood == Mood::HURT ? 0.25 : 0.4;
    glow_ellipse(cr, 70, 116, 12, 6, hex(0xf07a80, blush));
    glow_ellipse(cr, 112, 117, 13, 6, hex(0xf07a80, blush));
    // Nose.
    curve(cr, hex(0xd08a78), 1.6, {80, 108}, {77, 115}, {81, 117});

    if (mood == Mood::CALM) {
        open_eye(cv, {70, 96}, 15, 24, false);
        open_eye(cv, {106, 96}, 22, 26, true);
        curve(cr, hex(0x7a8aa0), 2.2, {60, 76}, {68, 73}, {77, 75});
        curve(cr, hex(0x7a8aa0), 2.2, {94, 74}, {106, 71}, {118, 75});
        curve(cr, LIP, 2.0, {78, 129}, {85, 131}, {92, 128});
    } else if (mood == Mood::HURT) {
        // Eyes squeezed shut, brows pinched, teeth gritted, a bead of sweat.
        line(cr, LASH, 3.0, {{62, 92}, {76, 98}, {63, 104}});
        line(cr, LASH, 3.2, {{118, 90}, {100, 98}, {117, 106}});
        curve(cr, hex(0x7a8aa0), 2.4, {60, 82}, {68, 80}, {76, 74});
        curve(cr, hex(0x7a8aa0), 2.4, {96, 74}, {106, 80}, {118, 80});
        Shape mouth;
        mouth.add(soft_polygon({{74, 126}, {96, 124}, {97, 133}, {75, 134}}));
        CelStyle ms = part(hex(0xffffff), 2, 0);
        ms.outline = LIP;
        ms.outline_width = 2.2;
        draw_cel(cv, mouth, ms);
        line(cr, hex(0xc0c0c8), 1.0, {{75, 129.5}, {96.5, 128.5}});
        for (double x : {81.0, 86.0, 91.0}) line(cr, hex(0xc0c0c8), 1.0, {{x, 125.5}, {x, 133}});
        Shape drop;
        drop.add(soft_polygon({{138, 64, true}, {143, 76}, {138, 81}, {133, 76}}));
        CelStyle ds = part(hex(0xcfeeff), 2, 1.5);
        ds.outline = hex(0x4a7ab0);
        ds.outline_width = 1.5;
        draw_cel(cv, drop, ds);
        line(cr, hex(0xc05040, 0.7), 1.6, {{56, 118}, {64, 121}});
        line(cr, hex(0xc05040, 0.7), 1.6, {{57, 123}, {63, 125}});
    } else {
        // Happy arcs for eyes, raised brows, an open smile.
        curve(cr, LASH, 3.0, {61, 100}, {69, 90}, {77, 99});
        curve(cr, LASH, 3.4, {96, 100}, {107, 88}, {118, 99});
        curve(cr, hex(0x7a8aa0), 2.2, {60, 74}, {68, 69}, {77, 71});
        curve(cr, hex(0x7a8aa0), 2.2, {94, 70}, {106, 66}, {118, 70});
        Shape mouth;
        mouth.add([](cairo_t* c) {
            cairo_move_to(c, 74, 125);
            cairo_curve_to(c, 82, 128, 90, 127, 97, 123);
            cairo_curve_to(c, 95, 136, 80, 140, 74, 125);
            cairo_close_path(c);
        });
        CelStyle ms = part(hex(0x9a2a3a), 2, 0);
        ms.outline = hex(0x5a1420);
        ms.outline_width = 2;
        draw_cel(cv, mouth, ms);
        glow_ellipse(cr, 86, 133, 6, 3, hex(0xf08080, 0.9));
    }
}

}  // namespace

// Back to front: hair behind, coat shoulders, neck, scarf, face and ear,
// features, bangs and side locks, strand highlights.
void draw_portrait(Canvas& cv, Mood mood) {
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    const double tilt = mood == Mood::HURT ? -0.07 : mood == Mood::SMILING ? 0.05 : 0.0;
    const double drop = mood == Mood::HURT ? 6 : 0;
    cairo_translate(cr, 100, 110 + drop);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -100, -110);

    Shape back_hair;
    back_hair.add(soft_polygon({{46, 74},
                                {62, 34},
                                {96, 18},
                                {136, 26},
                                {158, 54},
                                {162, 96},
                                {166, 132, true},
                                {150, 122},
                                {154, 152, true},
                                {138, 136},
                                {134, 156, true},
                                {122, 132},
                                {100, 110}}));
    draw_cel(cv, back_hair, hair_style());

    // Coat shoulders with a standing collar.
    Shape coat;
    coat.add(soft_polygon({{8, 206}, {20, 178}, {56, 160}, {100, 152}, {150, 154}, {184, 170}, {198, 206}}));
    draw_cel(cv, coat, part(hesk::COAT, 8, 4));
    Shape collar;
    collar.add(soft_polygon({{56, 158}, {74, 140, true}, {92, 170}, {80, 190, true}}));
    collar.add(soft_polygon({{124, 152}, {150, 138, true}, {164, 166}, {146, 186, true}}));
    draw_cel(cv, collar, part(lighter(hesk::COAT, 0.12), 6, 3));
    for (double y : {176.0, 196.0}) {
        cairo_arc(cr, 104, y, 3.2, 0, 2 * PI);
        set_colour(cr, hesk::BRASS);
        cairo_fill_preserve(cr);
        set_colour(cr, hex(0x6a4a1c));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    Shape neck;
    neck.add(soft_polygon({{90, 128}, {124, 118}, {126, 158}, {94, 162}}));
    CelStyle skin = part(hesk::SKIN, 7, 4);
    skin.shadow = hex(0xe8b49a);
    draw_cel(cv, neck, skin);

    // Scarf: the wrap round her neck, the knot and a tail falling in front.
    Shape tail;
    tail.add(soft_polygon({{62, 150}, {80, 156}, {76, 188}, {70, 206, true}, {60, 196}, {52, 206, true}, {54, 172}}));
    draw_cel(cv, tail, part(darker(hesk::SCARF, 0.15), 6, 3));
    Shape wrap;
    wrap.add(soft_polygon({{70, 142}, {100, 138}, {134, 132}, {142, 150}, {128, 164}, {96, 170}, {68, 164}}));
    draw_cel(cv, wrap, part(hesk::SCARF, 6, 4));
    Shape knot;
    knot.add(soft_polygon({{58, 146}, {74, 144}, {80, 158}, {70, 166}, {56, 160}}));
    draw_cel(cv, knot, part(hesk::SCARF, 5, 3));

    Shape face;
    face.add(soft_polygon({{58, 62},
                           {50, 90},
                           {56, 114},
                           {68, 132},
                           {84, 146, true},
                           {104, 140},
                           {124, 124},
                           {134, 104},
                           {136, 70},
                           {118, 44},
                           {80, 40}}));
    draw_cel(cv, face, skin);
    Shape ear;
    ear.add(soft_polygon({{130, 94}, {140, 90}, {144, 104}, {138, 120}, {130, 116}}));
    draw_cel(cv, ear, skin);
    curve(cr, hex(0xd8967e), 1.6, {136, 97}, {139, 104}, {135, 112});

    features(cv, mood);

    Shape bangs;
    bangs.add(soft_polygon({{44, 110, true},
                            {42, 66},
                            {60, 32},
                            {98, 16},
                            {138, 26},
                            {154, 52},
                            {150, 76},
                            {146, 128, true},
                            {134, 84},
                            {124, 66},
                            {120, 86, true},
                            {110, 64},
                            {98, 80, true},
                            {90, 62},
                            {78, 82, true},
                            {68, 64},
                            {58, 90, true},
                            {54, 70}}));
    draw_cel(cv, bangs, hair_style());
    // A few strands catching the light.
    for (const auto& s : {std::array<Point, 3>{Point{70, 36}, {84, 44}, {92, 60}},
                          std::array<Point, 3>{Point{104, 24}, {120, 34}, {126, 52}},
                          std::array<Point, 3>{Point{138, 40}, {146, 58}, {144, 80}}})
        curve(cr, hex(0xffffff, 0.8), 2.0, s[0], s[1], s[2]);
    cairo_restore(cr);
}

}  // namespace hud

}  // namespace artgen
