// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk's portrait for the plate beside the hit-point gauge: head and
// shoulders in three-quarter view facing left, calm, hurt or smiling.
// Drawn in a 200 x 200 box; the porthole shows a circle of radius 90
// around (100, 96).
#include "hesk.h"
#include "hud_kit.h"
#include "portrait_kit.h"

#include <array>
#include <cmath>

namespace artgen {

namespace hud {

namespace {

using hesk::soft_polygon;
using hesk::V;
using face::curve;
using face::LASH;
using face::LIP;
using face::line;
using face::part;

constexpr double PI = 3.14159265358979323846;

// Fixes the iris colour to hesk::EYE, so every mood's eyes share one colour and callers pass only
// the centre, the size and whether it is the nearer eye.
void open_eye(Canvas& cv, Point c, double w, double h, bool near) { face::open_eye(cv, c, w, h, near, hesk::EYE); }

// Used for both the hair behind the head and the bangs, so the two layers match. It starts from
// part() with shadow 9 and highlight 5, then swaps in the hair's own shadow and a blue-grey
// outline.
CelStyle hair_style() {
    CelStyle st = part(hesk::HAIR, 9, 5);
    st.shadow = hesk::HAIR_SHADOW;
    st.outline = hex(0x46526c);
    return st;
}

// Draws the mood's cheeks, nose, eyes, brows and mouth over the face already painted.
// draw_portrait calls it before the bangs, so the hair can fall over the brows. CALM, HURT,
// DETERMINED and SURPRISED have their own branches; any other mood falls through to the final
// smiling branch.
void features(Canvas& cv, Mood mood) {
    cairo_t* cr = cv.cr;
    // Cheeks.
    const double blush = mood == Mood::SMILING ? 0.6 : mood == Mood::HURT ? 0.25 : 0.4;
    // Blush alpha by mood is 0.6 when smiling, 0.25 when hurt and 0.4 otherwise. The nearer cheek
    // at x 112 is slightly wider than the one at x 70.
    glow_ellipse(cr, 70, 116, 12, 6, hex(0xf07a80, blush));
    glow_ellipse(cr, 112, 117, 13, 6, hex(0xf07a80, blush));
    // Nose.
    curve(cr, hex(0xd08a78), 1.6, {80, 108}, {77, 115}, {81, 117});

    if (mood == Mood::CALM) {
        // The eye at x 70 is narrower (15 against 22) and has near set to false, which turns it
        // away in the three-quarter view. The eye at x 106 gets the outward lash flick.
        open_eye(cv, {70, 96}, 15, 24, false);
        open_eye(cv, {106, 96}, 22, 26, true);
        curve(cr, hex(0x7a8aa0), 2.2, {60, 76}, {68, 73}, {77, 75});
        curve(cr, hex(0x7a8aa0), 2.2, {94, 74}, {106, 71}, {118, 75});
        curve(cr, LIP, 2.0, {78, 129}, {85, 131}, {92, 128});
    } else if (mood == Mood::HURT) {
        // Eyes squeezed shut, brows pinched, teeth gritted, a bead of sweat.
        line(cr, LASH, 3.0, {{62, 92}, {76, 98}, {63, 104}});
        // Each shut eye is a chevron, and the two chevrons point towards each other.
        line(cr, LASH, 3.2, {{118, 90}, {100, 98}, {117, 106}});
        curve(cr, hex(0x7a8aa0), 2.4, {60, 82}, {68, 80}, {76, 74});
        curve(cr, hex(0x7a8aa0), 2.4, {96, 74}, {106, 80}, {118, 80});
        // Gritted teeth are a white four-sided mouth outlined in lip colour. A grey line runs
        // across it, with grey uprights at x 81, 86 and 91 for the gaps.
        Shape mouth;
        mouth.add(soft_polygon({{74, 126}, {96, 124}, {97, 133}, {75, 134}}));
        CelStyle ms = part(hex(0xffffff), 2, 0);
        ms.outline = LIP;
        ms.outline_width = 2.2;
        draw_cel(cv, mouth, ms);
        line(cr, hex(0xc0c0c8), 1.0, {{75, 129.5}, {96.5, 128.5}});
        for (double x : {81.0, 86.0, 91.0}) line(cr, hex(0xc0c0c8), 1.0, {{x, 125.5}, {x, 133}});
        Shape drop;
        // A pale blue sweat drop spans about x 133 to 143, just past the face's right edge at x
        // 136.
        drop.add(soft_polygon({{138, 64, true}, {143, 76}, {138, 81}, {133, 76}}));
        CelStyle ds = part(hex(0xcfeeff), 2, 1.5);
        ds.outline = hex(0x4a7ab0);
        ds.outline_width = 1.5;
        draw_cel(cv, drop, ds);
        line(cr, hex(0xc05040, 0.7), 1.6, {{56, 118}, {64, 121}});
        line(cr, hex(0xc05040, 0.7), 1.6, {{57, 123}, {63, 125}});
    } else if (mood == Mood::DETERMINED) {
        // Lids lowered a little, brows drawn down towards the nose, a set half-smile.
        open_eye(cv, {70, 97}, 15, 20, false);
        open_eye(cv, {106, 97}, 22, 22, true);
        // The brows slant down towards the nose: each inner end sits at y 84, lower than its outer
        // end at y 72.
        curve(cr, hex(0x7a8aa0), 3.0, {58, 72}, {68, 76}, {79, 84});
        curve(cr, hex(0x7a8aa0), 3.0, {93, 84}, {106, 76}, {120, 72});
        curve(cr, LIP, 2.2, {78, 129}, {86, 131}, {95, 126});
    } else if (mood == Mood::SURPRISED) {
        // Eyes wide, brows high, a small round mouth.
        open_eye(cv, {70, 95}, 16, 28, false);
        open_eye(cv, {106, 95}, 23, 30, true);
        curve(cr, hex(0x7a8aa0), 2.2, {60, 70}, {68, 65}, {77, 68});
        curve(cr, hex(0x7a8aa0), 2.2, {94, 67}, {106, 62}, {118, 67});
        Shape mouth;
        // The small round mouth is an ellipse 5 wide and 6 tall around (86, 131), in dark red with
        // a darker outline.
        mouth.add(ellipse(86, 131, 5, 6));
        CelStyle ms = part(hex(0x9a2a3a), 2, 0);
        ms.outline = hex(0x5a1420);
        ms.outline_width = 2;
        draw_cel(cv, mouth, ms);
    } else {
        // Happy arcs for eyes, raised brows, an open smile.
        curve(cr, LASH, 3.0, {61, 100}, {69, 90}, {77, 99});
        curve(cr, LASH, 3.4, {96, 100}, {107, 88}, {118, 99});
        curve(cr, hex(0x7a8aa0), 2.2, {60, 74}, {68, 69}, {77, 71});
        curve(cr, hex(0x7a8aa0), 2.2, {94, 70}, {106, 66}, {118, 70});
        Shape mouth;
        // The open smile is a custom closed path. A shallow upper edge runs from (74, 125) to (97,
        // 123), and a deeper curve comes back beneath it, making a wide crescent.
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
        // A soft pink glow is drawn after the mouth cel, so it sits on top of its lower middle.
        glow_ellipse(cr, 86, 133, 6, 3, hex(0xf08080, 0.9));
    }
}

}  // namespace

// Back to front: hair behind, coat shoulders, neck, scarf, face and ear,
// features, bangs and side locks, strand highlights.
void draw_portrait(Canvas& cv, Mood mood) {
    cairo_t* cr = cv.cr;
    // Saves the state so the tilt and drop apply only to this portrait; the matching restore is
    // the last step.
    cairo_save(cr);
    // The head turns about (100, 110), and HURT also shifts it down by 6. The translate, rotate,
    // translate-back sequence maps (100, 110) to (100, 116) for HURT and leaves it in place
    // otherwise. In cairo's y-down space, HURT's -0.07 turns the head anticlockwise and SMILING's
    // 0.05 turns it clockwise.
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
    // The back hair goes first, so the coat, neck and face painted afterwards cover it. Its right
    // side hangs down to y 156, beside and below the face.
    draw_cel(cv, back_hair, hair_style());

    // Coat shoulders with a standing collar.
    Shape coat;
    // The coat shoulders run to y 206, below the bottom edge of the 200 box.
    coat.add(soft_polygon({{8, 206}, {20, 178}, {56, 160}, {100, 152}, {150, 154}, {184, 170}, {198, 206}}));
    draw_cel(cv, coat, part(hesk::COAT, 8, 4));
    Shape collar;
    collar.add(soft_polygon({{56, 158}, {74, 140, true}, {92, 170}, {80, 190, true}}));
    // Both collar flaps sit in one shape, one on each side of the neck, in the coat colour
    // lightened by 0.12.
    collar.add(soft_polygon({{124, 152}, {150, 138, true}, {164, 166}, {146, 186, true}}));
    draw_cel(cv, collar, part(lighter(hesk::COAT, 0.12), 6, 3));
    for (double y : {176.0, 196.0}) {
        cairo_arc(cr, 104, y, 3.2, 0, 2 * PI);
        set_colour(cr, hesk::BRASS);
        // fill_preserve keeps the button circle as the current path so the dark rim can be stroked
        // around it; a plain fill would leave nothing to stroke.
        cairo_fill_preserve(cr);
        set_colour(cr, hex(0x6a4a1c));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    Shape neck;
    neck.add(soft_polygon({{90, 128}, {124, 118}, {126, 158}, {94, 162}}));
    // One skin style serves the neck, face and ear, so all three share a shadow colour.
    CelStyle skin = part(hesk::SKIN, 7, 4);
    skin.shadow = hex(0xe8b49a);
    draw_cel(cv, neck, skin);

    // Scarf: the wrap round her neck, the knot and a tail falling in front.
    Shape tail;
    // The tail is drawn first, darkened by 0.15, then the wrap, then the knot, so each later piece
    // overlaps the one before it.
    tail.add(soft_polygon({{62, 150}, {80, 156}, {76, 188}, {70, 206, true}, {60, 196}, {52, 206, true}, {54, 172}}));
    draw_cel(cv, tail, part(darker(hesk::SCARF, 0.15), 6, 3));
    Shape wrap;
    wrap.add(soft_polygon({{70, 142}, {100, 138}, {134, 132}, {142, 150}, {128, 164}, {96, 170}, {68, 164}}));
    draw_cel(cv, wrap, part(hesk::SCARF, 6, 4));
    Shape knot;
    knot.add(soft_polygon({{58, 146}, {74, 144}, {80, 158}, {70, 166}, {56, 160}}));
    draw_cel(cv, knot, part(hesk::SCARF, 5, 3));

    Shape face;
    // The face is drawn after the scarf, so the jaw and chin, which reach y 146, lie over the top
    // edge of the wrap.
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
    // The ear sits on the right, the side turned away, and gets a darker curve inside it for the
    // fold.
    ear.add(soft_polygon({{130, 94}, {140, 90}, {144, 104}, {138, 120}, {130, 116}}));
    draw_cel(cv, ear, skin);
    curve(cr, hex(0xd8967e), 1.6, {136, 97}, {139, 104}, {135, 112});

    // Features are drawn after the face and ear but before the bangs, so the fringe can overlap
    // the brows.
    features(cv, mood);

    Shape bangs;
    // The lower edge of the bangs zigzags between lock tips and higher notches from x 58 to x 146,
    // forming the fringe over the forehead.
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
