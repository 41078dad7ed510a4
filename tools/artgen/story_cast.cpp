// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The story's bust portraits other than Hesk's: Bolm, Wisk, Tarr, Jossa,
// Mirt and Quo, head and shoulders in three-quarter view facing left, in the
// heads-up display portrait's manner. Each is drawn in a 200 x 200 head box
// (the face where Hesk's is) that the caller scales into the picture.
#include "portrait_kit.h"
#include "story_kit.h"

#include <cmath>

namespace artgen {

namespace story {

namespace {

using face::curve;
using face::LASH;
using face::LIP;
using face::line;
using face::part;
using hesk::soft_polygon;

// Used for the full-circle arcs of the smoke puffs, rings and freckles, and for the angles of
// Quo's orbs.
constexpr double PI = 3.14159265358979323846;

// Hair style: a part() style whose outline is replaced by the given colour. Used for every head of
// hair and also for Bolm's brows and beard and Jossa's braid knots.
CelStyle hair(Colour base, Colour outline) {
    CelStyle st = part(base, 9, 5);
    st.outline = outline;
    return st;
}

// Neck, face and ear: the shared head shape.
void head(Canvas& cv, Colour skin_colour) {
    // Neck, face and ear share this style, with a shadow 0.12 darker than the skin.
    CelStyle skin = part(skin_colour, 7, 4);
    skin.shadow = darker(skin_colour, 0.12);
    Shape neck;
    neck.add(soft_polygon({{90, 128}, {124, 118}, {126, 158}, {94, 162}}));
    // The neck is drawn before the face so the face covers its top edge. The ear comes after the
    // face and overlaps its right side.
    draw_cel(cv, neck, skin);
    Shape f;
    f.add(soft_polygon({{58, 62}, {50, 90}, {56, 114}, {68, 132}, {84, 146, true}, {104, 140}, {124, 124},
                        {134, 104}, {136, 70}, {118, 44}, {80, 40}}));
    draw_cel(cv, f, skin);
    Shape ear;
    ear.add(soft_polygon({{130, 94}, {140, 90}, {144, 104}, {138, 120}, {130, 116}}));
    draw_cel(cv, ear, skin);
    // Inner fold of the ear.
    curve(cv.cr, darker(skin_colour, 0.2), 1.6, {136, 97}, {139, 104}, {135, 112});
    // A short stroke in the middle of the face, below the eyes and above the mouth, in a slightly
    // lighter shade than the ear line.
    curve(cv.cr, darker(skin_colour, 0.18), 1.6, {80, 108}, {77, 115}, {81, 117});
}

// Coat shoulders under the head, with an optional collar colour.
void shoulders(Canvas& cv, Colour coat, Colour collar) {
    Shape s;
    // The outline runs down to y 206, past the 200 box. story.cpp maps y through 80 + 2y, so y 200
    // lands on the picture's bottom edge at 480 and the coat runs 12 pixels past it, leaving no
    // gap at the edge. Every caller draws this before head(), so the neck lies over the coat.
    s.add(soft_polygon({{8, 206}, {20, 178}, {56, 160}, {100, 152}, {150, 154}, {184, 170}, {198, 206}}));
    draw_cel(cv, s, part(coat, 8, 4));
    Shape c;
    c.add(soft_polygon({{60, 160}, {78, 144, true}, {100, 168}, {124, 146, true}, {150, 158}, {130, 182},
                        {100, 176}, {72, 184}}));
    // The collar is drawn over the coat and rises around the neck.
    draw_cel(cv, c, part(collar, 6, 3));
}

// Eyes, brows and mouth for one look.
void features(Canvas& cv, const Features& ft) {
    cairo_t* cr = cv.cr;
    // Blush is painted first, so the eyes, brows and mouth sit on top of it. Its alpha is
    // ft.blush, so 0 leaves the cheeks bare.
    glow_ellipse(cr, 70, 116, 12, 6, hex(0xf07a80, ft.blush));
    glow_ellipse(cr, 112, 117, 13, 6, hex(0xf07a80, ft.blush));
    // The switches have no default: an Eyes, Brows or Mouth value outside the listed cases draws
    // nothing for that feature.
    switch (ft.eyes) {
    case Eyes::OPEN:
    case Eyes::LIDDED:
        // The eye at x 70 is drawn narrower than the one at 106, matching the three-quarter view.
        face::open_eye(cv, {70, 96}, 15, 24, false, ft.iris);
        face::open_eye(cv, {106, 96}, 22, 26, true, ft.iris);
        // LIDDED first draws fully open eyes, then paints over their upper part. The look's skin
        // colour is carried in Features for exactly this.
        if (ft.eyes == Eyes::LIDDED) {
            // Heavy upper lids: skin over the top of each eye, a lash along the lid.
            CelStyle lid = part(ft.skin, 2, 0);
            // Without an outline, the lid patches blend into the face instead of showing as boxes.
            lid.outline_width = 0;
            Shape lids;
            lids.add(soft_polygon({{60, 80}, {80, 80}, {80, 94}, {60, 94}}));
            lids.add(soft_polygon({{92, 78}, {120, 78}, {120, 93}, {92, 93}}));
            draw_cel(cv, lids, lid);
            line(cr, LASH, 3.2, {{61, 95}, {79, 93}});
            line(cr, LASH, 3.6, {{93, 94}, {119, 92}});
        }
        break;
    case Eyes::HAPPY:
        curve(cr, LASH, 3.0, {61, 100}, {69, 90}, {77, 99});
        curve(cr, LASH, 3.4, {96, 100}, {107, 88}, {118, 99});
        break;
    case Eyes::KIND:
        curve(cr, LASH, 2.6, {62, 96}, {69, 92}, {76, 96});
        curve(cr, LASH, 3.0, {97, 96}, {107, 91}, {117, 96});
        break;
    }
    // Relative to LEVEL, RAISED lifts each brow about 5 to 9 pixels. FROWN drops the inner ends
    // (near x 78 and 94) to y 82. SOFT lifts the inner ends and lowers the outer ones.
    const Colour brow = ft.brow_colour;
    switch (ft.brows) {
    case Brows::LEVEL:
        curve(cr, brow, 2.6, {60, 76}, {68, 73}, {77, 75});
        curve(cr, brow, 2.6, {94, 74}, {106, 71}, {118, 75});
        break;
    case Brows::RAISED:
        curve(cr, brow, 2.6, {60, 70}, {68, 65}, {77, 68});
        curve(cr, brow, 2.6, {94, 67}, {106, 62}, {118, 67});
        break;
    case Brows::FROWN:
        curve(cr, brow, 3.0, {60, 74}, {68, 76}, {78, 82});
        curve(cr, brow, 3.0, {94, 82}, {106, 75}, {118, 73});
        break;
    case Brows::SOFT:
        curve(cr, brow, 2.4, {60, 78}, {68, 73}, {77, 72});
        curve(cr, brow, 2.4, {94, 72}, {106, 72}, {118, 77});
        break;
    }
    switch (ft.mouth) {
    case Mouth::CLOSED:
        curve(cr, LIP, 2.0, {78, 129}, {85, 131}, {92, 128});
        break;
    case Mouth::SMIRK:
        curve(cr, LIP, 2.2, {76, 128}, {86, 131}, {96, 124});
        break;
    case Mouth::OPEN:
    case Mouth::SHOUT: {
        Shape m;
        // The drop sets how far the lower lip hangs below the upper curve. For SHOUT, the lower
        // control points sit at y 139 and 141; for OPEN, at 134 and 136.
        const double drop = ft.mouth == Mouth::SHOUT ? 14 : 9;
        // drop is captured by value, so the path closure stays valid after this block ends.
        m.add([drop](cairo_t* c) {
            cairo_move_to(c, 74, 125);
            cairo_curve_to(c, 82, 128, 90, 127, 97, 123);
            cairo_curve_to(c, 95, 125 + drop, 80, 127 + drop, 74, 125);
            cairo_close_path(c);
        });
        CelStyle ms = part(hex(0x9a2a3a), 2, 0);
        ms.outline = hex(0x5a1420);
        ms.outline_width = 2;
        draw_cel(cv, m, ms);
        // A white stroke just under the upper lip, drawn after the mouth fill so it shows on top.
        line(cr, hex(0xffffff), 3, {{77, 126.5}, {94, 125}});
        break;
    }
    }
}

// Pictures drawn with the skin tone a Features look carries.
Features look(Colour skin, Colour iris, Colour brow, Eyes e, Brows b, Mouth m, double blush = 0.35) {
    // Fields are filled in the order Features declares them, so the argument order here must
    // follow that struct.
    return Features{skin, iris, brow, e, b, m, blush};
}

// ----------------------------------------------------------------- Bolm

void bolm(Canvas& cv, int) {
    // The variant is ignored: Bolm has one expression.
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xf0c4a4), white = hex(0xf2f2ee), oilskin = hex(0xe8b23a);
    const CelStyle beard_style = hair(white, hex(0x8a8a94));
    shoulders(cv, oilskin, hex(0xc8902a));
    head(cv, skin);
    // The features' own soft brows are drawn first and then partly covered by the bushy brow
    // shapes below.
    features(cv, look(skin, hex(0x4a6a8a), hex(0xe8e8e4), Eyes::KIND, Brows::SOFT, Mouth::CLOSED, 0.5));
    // Bushy brows over the eyes.
    Shape brows;
    brows.add(soft_polygon({{56, 78}, {66, 68}, {82, 72}, {78, 80}}));
    brows.add(soft_polygon({{92, 76}, {106, 66}, {124, 72}, {120, 80}}));
    draw_cel(cv, brows, beard_style);
    // Beard from ear to ear, over the chin and down onto the coat.
    Shape beard;
    beard.add(soft_polygon({{52, 104}, {62, 118}, {78, 124}, {96, 122}, {116, 114}, {132, 106}, {136, 126},
                            {128, 160}, {110, 186, true}, {96, 170}, {82, 190, true}, {70, 166}, {56, 172, true},
                            {54, 140}}));
    // The beard is drawn after the features so it covers the lower face. The moustache then goes
    // over the beard and the mouth line.
    draw_cel(cv, beard, beard_style);
    Shape moustache;
    moustache.add(soft_polygon({{66, 122}, {84, 116}, {102, 120}, {110, 130, true}, {92, 126}, {78, 128},
                                {60, 134, true}}));
    draw_cel(cv, moustache, beard_style);
    // The pipe: a bowl held out in front, its stem in the beard.
    line(cr, hex(0x3a2418), 5, {{80, 128}, {48, 138}});
    Shape bowl;
    bowl.add(soft_polygon({{36, 124}, {52, 124}, {50, 144}, {40, 146}, {34, 138}}));
    draw_cel(cv, bowl, part(hex(0x7a4a2a), 4, 3));
    glow(cr, 44, 124, 6, hex(0xffa040, 0.9));
    cairo_matrix_t head_box;  // paint_soft draws in canvas pixels: carry the head box over
    cairo_get_matrix(cr, &head_box);
    paint_soft(cv, 4, 0.6, [&head_box](cairo_t* g) {
        cairo_set_matrix(g, &head_box);
        // Three puffs rise up and to the left from the bowl and grow as they go: i = 0 gives
        // centre (40, 110) and radius 6, i = 1 gives (34, 94) and 8, i = 2 gives (28, 78) and 10.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(g, 40 - i * 6, 110 - i * 16, 6 + i * 2, 0, 2 * PI);
            set_colour(g, hex(0xffffff, 0.7));
            cairo_fill(g);
        }
    });
    // Sou'wester: a round crown and a brim drooping at the back.
    Shape hat;
    // The crown is drawn before the brim, so the brim covers the crown's lower edge.
    hat.add(soft_polygon({{48, 56}, {60, 24}, {96, 12}, {132, 22}, {146, 52}}));
    draw_cel(cv, hat, part(oilskin, 7, 4));
    Shape brim;
    brim.add(soft_polygon({{30, 58}, {96, 48}, {160, 54}, {176, 80, true}, {150, 66}, {96, 62}, {36, 66}}));
    draw_cel(cv, brim, part(darker(oilskin, 0.08), 5, 3));
}

// ----------------------------------------------------------------- Wisk

// A leaf from its stem at a, pointing along angle (radians), l long.
void leaf(Canvas& cv, Point a, double angle, double l, double w, Colour c) {
    cairo_t* cr = cv.cr;
    // Translating to the stem and rotating lets the leaf be built along the local x axis from 0 to
    // l. The save/restore pair keeps the rotation from leaking into later drawing.
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, angle);
    Shape s;
    s.add([l, w](cairo_t* g) {
        cairo_move_to(g, 0, 0);
        // The two curves meet at the stem (0, 0) and the tip (l, 0). Their control points at ±w
        // bound the leaf's width, so the widest point stays under w on each side.
        cairo_curve_to(g, l * 0.3, -w, l * 0.8, -w * 0.8, l, 0);
        cairo_curve_to(g, l * 0.8, w * 0.8, l * 0.3, w, 0, 0);
        cairo_close_path(g);
    });
    CelStyle st = part(c, 5, 3);
    draw_cel(cv, s, st);
    // The midrib stops short of both ends, running from x 4 to 0.85 l.
    line(cr, darker(c, 0.25), 1.6, {{4, 0}, {l * 0.85, 0}});
    cairo_restore(cr);
}

void wisk(Canvas& cv, int) {
    // The variant is ignored: Wisk has one expression.
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xf4f6e4), green = hex(0xa8dc8c), leafc = hex(0x6fbf5a);
    // Small and floating: drawn smaller, in a breeze of sparkles.
    glow(cr, 100, 110, 110, hex(0xd8ffd0, 0.35));
    // Two leaves behind the shoulders, drawn before the hair and dress so those cover their roots.
    // At -0.6 radians the first points up and to the right.
    leaf(cv, {128, 150}, -0.6, 80, 26, hex(0xc8f0b0, 1.0));
    leaf(cv, {128, 156}, -0.1, 70, 22, hex(0xb0e89a, 1.0));
    Shape back;
    back.add(soft_polygon({{48, 80}, {64, 36}, {100, 22}, {140, 34}, {156, 70}, {150, 120, true}, {110, 104}}));
    draw_cel(cv, back, hair(green, hex(0x4a7a40)));
    Shape dress;
    dress.add(soft_polygon({{40, 206}, {56, 172}, {90, 158}, {130, 160}, {160, 178}, {170, 206}}));
    draw_cel(cv, dress, part(leafc, 7, 4));
    head(cv, skin);
    features(cv, look(skin, hex(0x2f8a4a), hex(0x6a9a5a), Eyes::OPEN, Brows::RAISED, Mouth::OPEN, 0.6));
    Shape bangs;
    bangs.add(soft_polygon({{46, 96, true}, {44, 60}, {66, 30}, {100, 20}, {136, 30}, {152, 56}, {148, 110, true},
                            {132, 78}, {118, 62}, {112, 80, true}, {100, 60}, {86, 78, true}, {76, 58},
                            {60, 86, true}}));
    draw_cel(cv, bangs, hair(green, hex(0x4a7a40)));
    // A small leaf on the crown of the head. An angle of -2.2 radians turns it up and to the left.
    leaf(cv, {98, 24}, -2.2, 40, 12, leafc);
    // Fixed seed; all eight sparkles take their position and size from this one stream.
    Rng rng(31);
    for (int i = 0; i < 8; ++i) sparkle(cr, rng.range(10, 190), rng.range(10, 190), rng.range(3, 6), hex(0xf0fff0, 0.9));
}

// ----------------------------------------------------------------- Tarr

void tarr(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xf6d8c8), hair_c = hex(0x5a3a72), robe = hex(0x3a2a5c), amber = hex(0xffb84a);
    // Variant 1 is the gentle look; any other value gives the proud one.
    const bool gentle = variant == 1;
    Shape back;
    back.add(soft_polygon({{46, 70}, {60, 40}, {100, 30}, {140, 40}, {160, 80}, {170, 170, true}, {150, 160},
                           {140, 190, true}, {124, 150}, {100, 110}}));
    draw_cel(cv, back, hair(hair_c, hex(0x2a1a3a)));
    shoulders(cv, robe, hex(0x5a4a8a));
    // The staff in front, its lantern glowing beside her face.
    line(cr, hex(0x4a2a1a), 7, {{22, 206}, {26, 70}});
    // The gentle look gets a larger, stronger lantern glow: radius 70 at 0.75 against 52 at 0.55.
    // It is added to what lies beneath.
    glow(cr, 26, 56, gentle ? 70 : 52, hex(0xffc870, gentle ? 0.75 : 0.55), CAIRO_OPERATOR_ADD);
    Shape lantern;
    // The lantern sits on the staff's top (the staff ends at y 70), with dark bands across its top
    // and bottom edges.
    lantern.add(soft_polygon({{14, 44}, {38, 44}, {36, 74}, {16, 74}}));
    CelStyle glass = part(amber, 3, 4);
    glass.outline = hex(0x7a4a10);
    draw_cel(cv, lantern, glass);
    line(cr, hex(0x3a2a1a), 3, {{12, 44}, {40, 44}});
    line(cr, hex(0x3a2a1a), 3, {{14, 76}, {38, 76}});
    head(cv, skin);
    features(cv, gentle ? look(skin, hex(0xc07a20), hex(0x4a2a5a), Eyes::KIND, Brows::SOFT, Mouth::CLOSED, 0.5)
                        : look(skin, hex(0xc07a20), hex(0x4a2a5a), Eyes::LIDDED, Brows::LEVEL, Mouth::SMIRK, 0.2));
    Shape bangs;
    bangs.add(soft_polygon({{48, 104, true}, {46, 64}, {70, 44}, {110, 40}, {150, 56}, {146, 120, true}, {128, 74},
                            {100, 60}, {80, 76, true}, {70, 58}, {58, 84, true}}));
    draw_cel(cv, bangs, hair(hair_c, hex(0x2a1a3a)));
    // Tall hat: a wide brim and a crooked cone with an amber band.
    Shape cone;
    // The cone's tip reaches y -38, above the head box. Through story.cpp's 80 + 2y mapping, that
    // lands at y 4, still inside the picture.
    cone.add(soft_polygon({{56, 46}, {88, -10}, {118, -38, true}, {118, -6}, {144, 44}}));
    draw_cel(cv, cone, part(robe, 8, 4));
    // The band is drawn after the cone and the brim after both, so the brim covers the lower ends
    // of the cone and band.
    Shape band;
    band.add(soft_polygon({{58, 42}, {142, 40}, {140, 28}, {64, 30}}));
    draw_cel(cv, band, part(hex(0xd88a2a), 3, 2));
    Shape brim;
    brim.add(soft_polygon({{14, 54, true}, {70, 40}, {130, 38}, {186, 50, true}, {130, 58}, {70, 60}}));
    draw_cel(cv, brim, part(darker(robe, 0.1), 5, 3));
}

// ----------------------------------------------------------------- Jossa

void jossa(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xf2cfb0), hair_c = hex(0xb4542a), jacket = hex(0x5e6e3a);
    Shape back;
    back.add(soft_polygon({{46, 74}, {60, 36}, {98, 20}, {138, 30}, {158, 64}, {150, 116}, {110, 104}}));
    draw_cel(cv, back, hair(hair_c, hex(0x5a2410)));
    shoulders(cv, jacket, hex(0x7a8a4a));
    // Harness straps with brass rings.
    line(cr, hex(0x3a2a1a), 9, {{70, 206}, {76, 160}});
    line(cr, hex(0x3a2a1a), 9, {{150, 206}, {140, 160}});
    // Each ring is stroked inside the loop. cairo_stroke clears the path, so the next arc starts
    // fresh.
    for (Point p : {Point{74, 182}, Point{144, 182}}) {
        cairo_arc(cr, p.x, p.y, 6, 0, 2 * PI);
        set_colour(cr, hesk::BRASS);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    head(cv, skin);
    // Static, so the table is built on the first call. variant indexes it directly, so only 0, 1
    // and 2 are in range, matching jossa01 to jossa03.
    static const Features LOOKS[] = {
        look(skin, hex(0x3a7a3a), hex(0x7a3418), Eyes::LIDDED, Brows::RAISED, Mouth::SMIRK, 0.3),  // smug
        look(skin, hex(0x3a7a3a), hex(0x7a3418), Eyes::OPEN, Brows::FROWN, Mouth::SHOUT, 0.3),     // fierce
        look(skin, hex(0x3a7a3a), hex(0x7a3418), Eyes::HAPPY, Brows::LEVEL, Mouth::OPEN, 0.5),     // grin
    };
    features(cv, LOOKS[variant]);
    // Freckles.
    for (Point p : {Point{64, 112}, Point{70, 110}, Point{108, 112}, Point{114, 110}, Point{111, 116}}) {
        cairo_arc(cr, p.x, p.y, 1.3, 0, 2 * PI);
        set_colour(cr, hex(0xb06a40, 0.8));
        cairo_fill(cr);
    }
    Shape bangs;
    bangs.add(soft_polygon({{46, 100, true}, {44, 62}, {64, 32}, {100, 18}, {138, 28}, {154, 56}, {146, 100, true},
                            {128, 70}, {108, 84, true}, {98, 62}, {78, 80, true}, {66, 62}, {56, 88, true}}));
    draw_cel(cv, bangs, hair(hair_c, hex(0x5a2410)));
    // Braid over the near shoulder.
    for (int i = 0; i < 4; ++i) {
        Shape knot;
        knot.add(ellipse(148 - i * 3, 122 + i * 18, 10, 11));
        draw_cel(cv, knot, hair(hair_c, hex(0x5a2410)));
    }
    // Goggles pushed up on the forehead.
    line(cr, hex(0x3a2a1a), 7, {{44, 52}, {100, 40}, {156, 50}});
    for (Point p : {Point{74, 46}, Point{112, 42}}) {
        Shape lens;
        lens.add(circle(p.x, p.y, 14));
        CelStyle rim = part(hex(0x6ad0d8), 4, 5);
        rim.outline = hex(0x8a6a20);
        rim.outline_width = 4;
        draw_cel(cv, lens, rim);
        glow(cr, p.x - 4, p.y - 4, 5, hex(0xffffff, 0.9));
    }
}

// ----------------------------------------------------------------- Mirt

void mirt(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xe8c0a0), hair_c = hex(0x2e2a3a), jacket = hex(0x2f7f8a);
    Shape back;
    back.add(soft_polygon({{48, 80}, {62, 44}, {100, 30}, {140, 40}, {156, 76}, {150, 118}, {110, 104}}));
    draw_cel(cv, back, hair(hair_c, hex(0x14121c)));
    shoulders(cv, jacket, hex(0x9fe8ff));
    // Satchel strap across the chest, a brass buckle.
    line(cr, hex(0x6a4020), 12, {{40, 206}, {150, 156}});
    Shape buckle;
    buckle.add(rounded_rect(86, 172, 16, 14, 3));
    draw_cel(cv, buckle, part(hesk::BRASS, 3, 2));
    head(cv, skin);
    // Variant 0 is the cool look; any other value gives the smiling one.
    features(cv, variant == 0
                     ? look(skin, hex(0x5a6a7a), hex(0x1a1a24), Eyes::LIDDED, Brows::LEVEL, Mouth::CLOSED, 0.2)
                     : look(skin, hex(0x5a6a7a), hex(0x1a1a24), Eyes::HAPPY, Brows::RAISED, Mouth::OPEN, 0.45));
    Shape bangs;
    bangs.add(soft_polygon({{50, 90, true}, {54, 62}, {100, 52}, {146, 60}, {146, 100, true}, {124, 74},
                            {100, 84, true}, {88, 66}, {70, 82, true}}));
    draw_cel(cv, bangs, hair(hair_c, hex(0x14121c)));
    // Courier's cap: crown, peak forward (to the left), a rail badge.
    Shape crown;
    crown.add(soft_polygon({{46, 62}, {56, 30}, {100, 16}, {146, 28}, {156, 62}}));
    draw_cel(cv, crown, part(hex(0x1f4a60), 7, 4));
    Shape peak;
    peak.add(soft_polygon({{14, 70, true}, {56, 56}, {100, 58}, {96, 68}, {50, 72}}));
    draw_cel(cv, peak, part(hex(0x16384a), 4, 3));
    Shape badge;
    // The badge is drawn last, on the front of the crown.
    badge.add(soft_polygon({{92, 34}, {104, 28}, {112, 40}, {100, 48}}));
    draw_cel(cv, badge, part(hex(0x9fe8ff), 2, 3));
}

// ----------------------------------------------------------------- Quo

void quo(Canvas& cv, int variant) {
    cairo_t* cr = cv.cr;
    const Colour skin = hex(0xe8c4b0), hood = hex(0x9c2a2a), ember = hex(0xff9a3c);
    // Variant 0 is masked; any other value shows the face.
    const bool masked = variant == 0;
    // Ember orbs circling behind.
    for (int i = 0; i < 5; ++i) {
        // Five angles from -0.9π to 0.9π in steps of 0.45π. They lie on an ellipse of 92 by 70
        // around (100, 110) and pass through (192, 110) at i = 2, leaving a gap only on the left.
        // The orbs are drawn first, so the hood covers those behind it.
        const double a = -PI * 0.9 + i * PI * 0.45;
        const Point p{100 + std::cos(a) * 92, 110 + std::sin(a) * 70};
        glow(cr, p.x, p.y, 26, hex(0xff7a20, 0.55), CAIRO_OPERATOR_ADD);
        Shape orb;
        orb.add(circle(p.x, p.y, 9));
        CelStyle st = part(hex(0xffd080), 3, 4);
        st.outline = hex(0xa83a10);
        draw_cel(cv, orb, st);
    }
    Shape hood_back;
    hood_back.add(soft_polygon({{36, 90}, {52, 30}, {100, 6, true}, {150, 26}, {168, 80}, {178, 190}, {40, 190}}));
    draw_cel(cv, hood_back, part(darker(hood, 0.15), 8, 4));
    shoulders(cv, hood, hex(0x2a2222));
    head(cv, skin);
    if (masked) {
        // A bone-white mask over the whole face: ember slits for eyes, a red mark.
        Shape mask;
        // The mask follows the face outline from head() closely, so it hides the whole face.
        // features() is not called in this branch.
        mask.add(soft_polygon({{54, 58}, {48, 92}, {56, 120}, {72, 140}, {86, 150, true}, {108, 142}, {128, 124},
                               {138, 96}, {136, 64}, {116, 42}, {80, 40}}));
        CelStyle ms = part(hex(0xf0e8dc), 7, 4);
        ms.outline = hex(0x6a5a50);
        draw_cel(cv, mask, ms);
        for (const auto& slit : {std::initializer_list<Point>{{60, 96}, {78, 92}},
                                 std::initializer_list<Point>{{96, 92}, {120, 96}}}) {
            // Each slit is a wide dark stroke with a thin ember stroke along its middle.
            line(cr, hex(0x2a1010), 6, slit);
            line(cr, ember, 2.2, slit);
        }
        line(cr, hex(0xc0302a), 3, {{100, 50}, {94, 74}, {100, 86}});
        line(cr, hex(0x8a7a70), 2, {{78, 128}, {98, 126}});
    } else {
        // Only this branch draws features and hair; the masked face needs neither.
        features(cv, look(skin, hex(0xd0601a), hex(0x2a2222), Eyes::KIND, Brows::LEVEL, Mouth::CLOSED, 0.25));
        Shape hair_s;
        hair_s.add(soft_polygon({{48, 96, true}, {46, 60}, {70, 38}, {110, 34}, {146, 50}, {146, 110, true},
                                 {126, 70}, {96, 62}, {74, 80, true}, {62, 66}}));
        draw_cel(cv, hair_s, hair(hex(0x3a3232), hex(0x141010)));
        // The mask held low at the side, its slits dark now.
        Shape mask;
        mask.add(ellipse(34, 176, 22, 28));
        draw_cel(cv, mask, part(hex(0xf0e8dc), 5, 3));
        line(cr, hex(0x2a1010), 3, {{22, 170}, {32, 168}});
        line(cr, hex(0x2a1010), 3, {{38, 168}, {48, 170}});
    }
    // The hood's rim over the head.
    Shape rim;
    // The rim is drawn last, over the hair or the mask, framing the head in both variants.
    rim.add(soft_polygon({{40, 100, true}, {46, 50}, {76, 26}, {120, 24}, {154, 46}, {160, 110, true}, {146, 60},
                          {118, 38}, {80, 40}, {56, 60}}));
    draw_cel(cv, rim, part(hood, 6, 4));
}

}  // namespace

// The order here is what story.cpp relies on: it calls CAST_DRAW[character - 1]. For example,
// variant 40 gives character 4, which runs jossa with expression 0.
const CastDraw CAST_DRAW[] = {bolm, wisk, tarr, jossa, mirt, quo};
// This keeps the array's length equal to the count declared in story_kit.h. Adding or removing a
// character without updating that count fails to compile.
static_assert(std::size(CAST_DRAW) == CAST_WITHOUT_HESK);

}  // namespace story

}  // namespace artgen
