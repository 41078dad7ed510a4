// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two rulers who fight: Quo, the masked keeper of the Ember Spire, who
// hovers in a ring of ember orbs (gathering them in, flinging them out), and
// the storm ruler, a tall shape of cloud and lightning under a crown of
// light (drifting, and charging a strike).
#include "figure.h"
#include "fxkit.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

using figure::Local;
using figure::soft_shape;

constexpr double PI = 3.14159265358979323846;
constexpr int CELL = 80;
// Written larger than their cells: Quo 1.75 times (140 x 140 cells), the
// storm ruler 2.5 times (200 x 200), the last and largest.
constexpr double QUO_SCALE = 1.75;
constexpr double STORM_SCALE = 2.5;
constexpr int FRAMES = 4;

// ------------------------------------------------------------------ Quo

namespace quo {

constexpr Colour ROBE = hex(0x9c2a2a);
constexpr Colour ROBE_DARK = hex(0x5e1c20);
constexpr Colour HOOD = hex(0x2a2222);
constexpr Colour MASK = hex(0xf0e4d0);
constexpr Colour EMBER = hex(0xff9a3c);
constexpr Colour TRIM = hex(0xe0b04a);

// One small ember orb: a glow with a white-hot heart.
void draw_orb(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y, r * 2.6, hex(0xff6a1e, 0.55), CAIRO_OPERATOR_ADD);
    glow(cr, x, y, r * 1.3, hex(0xffb050, 0.95));
    glow(cr, x, y, r * 0.6, hex(0xfff4d4, 1.0));
}

// Quo hovering at (cx, cy): robe tapering to ragged tongues, hood, mask with
// glowing slits, two sleeves at the given angles (degrees from down,
// positive forward) and a ring of `orbs` orbs at radius `ring` turned by `turn`.
void draw_quo(Canvas& cv, double cx, double cy, double sleeve_near, double sleeve_far, double sway, int orbs,
              double ring, double turn, double heart) {
    cairo_t* cr = cv.cr;
    glow(cr, cx, cy + 4, 34, hex(0xff7a2a, 0.22));
    // Orbs behind her (the upper half of the ring).
    for (int i = 0; i < orbs; ++i) {
        const double a = turn + i * 2 * PI / orbs;
        if (std::sin(a) < 0) draw_orb(cr, cx + std::cos(a) * ring, cy + 2 + std::sin(a) * ring * 0.45, 2.2);
    }
    figure::Pose torso;  // only for sleeve placement
    const Point shoulder_far{cx + 6, cy - 12}, shoulder_near{cx - 4, cy - 12};
    auto sleeve = [&](Point s, double angle, Colour c) {
        const Point e = figure::along(s, angle, 11), w = figure::along(e, angle + 20, 9);
        Shape sh;
        sh.add(figure::capsule(s, e, 3.2, 3.6));
        sh.add(figure::capsule(e, w, 3.6, 4.4));
        draw_cel(cv, sh, figure::style(c));
        glow(cr, w.x, w.y, 3.6, hex(0xffc070, 0.9));
        glow(cr, w.x, w.y, 1.6, hex(0xffffff, 1.0));
    };
    sleeve(shoulder_far, sleeve_far, ROBE_DARK);
    // Robe: a bell from the shoulders, ragged tongues below that sway.
    Shape robe;
    robe.add(soft_shape({cx, cy}, 0,
                        {{-8, -16}, {-11, -4}, {-14, 12}, {-16 + sway, 26, true}, {-9 + sway, 21}, {-5 + sway * 1.4, 31, true},
                         {0 + sway, 22}, {5 + sway * 1.2, 33, true}, {8 + sway, 22}, {14 + sway, 28, true}, {13, 10},
                         {11, -4}, {8, -16}}));
    draw_cel(cv, robe, figure::style(ROBE));
    figure::stroke(cr, TRIM, 1.0, {{cx - 10, cy + 2}, {cx - 1, cy + 5}, {cx + 11, cy + 2}});
    // Hood and mask.
    Shape hood;
    hood.add(soft_shape({cx, cy - 24}, 0,
                        {{-10, 2}, {-9, -8}, {-2, -14}, {7, -12, true}, {13, -16, true}, {11, -4}, {11, 6}, {4, 10},
                         {-6, 9}}));
    draw_cel(cv, hood, figure::style(HOOD, 1.6, 1.2));
    Shape mask;
    mask.add(soft_shape({cx - 2, cy - 23}, 0, {{-7, -6}, {-1, -8}, {4, -5}, {4, 4}, {-1, 9, true}, {-7, 4}}));
    draw_cel(cv, mask, figure::style(MASK, 1.4, 1.0));
    for (double ex : {-5.0, -0.4}) {
        figure::stroke(cr, hex(0x3a1010), 1.6, {{cx - 2 + ex - 1.4, cy - 24.4}, {cx - 2 + ex + 1.4, cy - 25.4}});
        glow(cr, cx - 2 + ex, cy - 24.9, 2.2, with_alpha(EMBER, 0.9), CAIRO_OPERATOR_ADD);
    }
    figure::stroke(cr, hex(0x9c2a2a), 0.9, {{cx - 5.5, cy - 17.5}, {cx - 2, cy - 18.5}, {cx + 1.5, cy - 17.5}});
    // The ember heart glowing at the chest.
    glow(cr, cx - 1, cy - 6, 4 + 5 * heart, with_alpha(EMBER, 0.6 + 0.3 * heart), CAIRO_OPERATOR_ADD);
    glow(cr, cx - 1, cy - 6, 1.6 + heart, hex(0xfff4d4, 1.0));
    sleeve(shoulder_near, sleeve_near, ROBE);
    // Orbs in front (the lower half of the ring).
    for (int i = 0; i < orbs; ++i) {
        const double a = turn + i * 2 * PI / orbs;
        if (std::sin(a) >= 0) draw_orb(cr, cx + std::cos(a) * ring, cy + 2 + std::sin(a) * ring * 0.45, 2.6);
    }
    (void)torso;
}

// Gathering: the sleeves fold in before the chest, the ring of orbs draws
// close and the heart brightens. Played from the last cell to cell 0.
void draw_gather(Canvas& cv, int) {
    for (int k = 0; k < FRAMES; ++k) {
        const double t = k / 3.0;
        figure::CellScope cell(cv, (FRAMES - 1 - k) * CELL, CELL, CELL);
        draw_quo(cv, 40, 40 - std::sin(k * PI / 2), 45 - 10 * t, 75 - 10 * t, std::sin(k * PI / 2) * 2, 6,
                 28 - 8 * t, k * PI / 6, t);
    }
}

// Flinging: the sleeves thrown wide, the orbs on a wide ring that turns.
void draw_fling(Canvas& cv, int) {
    for (int k = 0; k < FRAMES; ++k) {
        figure::CellScope cell(cv, (FRAMES - 1 - k) * CELL, CELL, CELL);
        draw_quo(cv, 40, 41 - std::sin(k * PI / 2), 140, -130, std::cos(k * PI / 2) * 2.5, 5, 33, k * PI / 10,
                 0.6);
    }
}

}  // namespace quo

// ------------------------------------------------------------------ the storm ruler

namespace storm {

constexpr Colour CLOUD = hex(0x4a4f63);
constexpr Colour CLOUD_DARK = hex(0x3b2b5c);
constexpr Colour LIGHT = hex(0xe8f4ff);

// A jagged bolt of light from a to b.
void bolt(Canvas& cv, Point a, Point b, uint64_t seed, double width) {
    Rng rng(seed);
    // The light strokes are painted in canvas pixels: move the ends there.
    cairo_user_to_device(cv.cr, &a.x, &a.y);
    cairo_user_to_device(cv.cr, &b.x, &b.y);
    const std::vector<Point> pts = jagged(a, b, 0.22, 3, rng);
    stroke_light(cv,
                 [&](cairo_t* cr) {
                     cairo_move_to(cr, pts[0].x, pts[0].y);
                     for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
                 },
                 {{width * 3, hex(0x9068ff, 0.5), 2.5}, {width, with_alpha(LIGHT, 1.0), 0.4}});
}

// The ruler at (cx, cy): a tall cloud body of billows, two arms of cloud at
// the given heights, glowing eyes, a crown of light; `charge` brightens the
// veins and the crown, `drift` streams the billows back.
void draw_ruler(Canvas& cv, int k, double arm_lift, double charge, double drift) {
    cairo_t* cr = cv.cr;
    const double cx = 40, cy = 44 + std::sin(k * PI / 2) * 1.2;
    glow(cr, cx, cy, 40, hex(0x6a4ad0, 0.25 + 0.15 * charge));
    // Billows of the body, back to front, each a cel-shaded puff.
    Rng rng(900 + k);
    struct Puff {
        double x, y, r;
    };
    const Puff puffs[] = {{10, 12, 12}, {-8, 18, 11}, {2, 26, 10}, {14, 28, 8}, {-4, 2, 13}, {8, -6, 11},
                          {-2, -14, 11}, {6, 6, 12}};
    Shape back, front;
    for (const Puff& p : puffs) {
        const double x = cx + p.x + drift * (p.y + 20) * 0.12 + rng.range(-1, 1);
        (p.y > 10 ? back : front).add(circle(x, cy + p.y, p.r));
    }
    // Wisps trailing under the body.
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 8 + i * 9 + drift * 4;
        back.add(figure::soft_shape({x, cy + 34}, 0, {{-4, -4}, {3 + drift * 3, 8, true}, {4, -4}}));
    }
    draw_cel(cv, back, figure::style(CLOUD_DARK, 3.0, 2.0));
    draw_cel(cv, front, figure::style(CLOUD, 3.5, 2.4));
    // Arms of cloud.
    for (int side = 0; side < 2; ++side) {
        const Point sh{cx + (side == 0 ? -10 : 12), cy - 8};
        const double ang = side == 0 ? 60 + arm_lift : -60 - arm_lift;
        const Point e = figure::along(sh, ang, 14), w = figure::along(e, ang + (side == 0 ? 25 : -25), 10);
        Shape arm;
        arm.add(figure::capsule(sh, e, 5.5, 4.5));
        arm.add(figure::capsule(e, w, 4.5, 3.2));
        draw_cel(cv, arm, figure::style(side == 0 ? CLOUD : CLOUD_DARK, 2.0, 1.4));
        glow(cr, w.x, w.y, 3 + 3 * charge, with_alpha(LIGHT, 0.7 + 0.3 * charge), CAIRO_OPERATOR_ADD);
        if (charge > 0.3) bolt(cv, w, {w.x + (side == 0 ? -4 : 4), w.y - 10 * charge}, 70 + k * 3 + side, 0.9);
    }
    // Veins of lightning through the body.
    bolt(cv, {cx - 2, cy - 6}, {cx + 6, cy + 26}, 30 + k, 0.7 + 0.5 * charge);
    // Face: two eyes of white light under the brow.
    for (double ex : {-8.0, -1.5}) {
        glow(cr, cx + ex, cy - 16, 3.6, hex(0xb8a0ff, 0.9), CAIRO_OPERATOR_ADD);
        glow(cr, cx + ex, cy - 16, 1.4, hex(0xffffff, 1.0));
    }
    // The crown: a band of gold with five points of light.
    Shape crown;
    crown.add(figure::soft_shape({cx, cy - 25}, 0,
                                 {{-13, 2}, {-13, -4, true}, {-10, -9 - 2 * charge, true}, {-7, -4, true},
                                  {-3, -12 - 3 * charge, true}, {0, -4, true}, {3, -15 - 4 * charge, true}, {6, -4, true},
                                  {9, -10 - 2 * charge, true}, {12, -4, true}, {13, 2}}));
    draw_cel(cv, crown, figure::style(hex(0xe0b04a), 1.4, 1.2));
    for (double x : {-10.0, -3.0, 3.0, 9.0})
        glow(cr, cx + x, cy - 25 - (x == 3.0 ? 15 : x == -3.0 ? 12 : 9) - 3 * charge, 3 + 3 * charge,
             hex(0xfff6d0, 0.85), CAIRO_OPERATOR_ADD);
}

// Drifting: the billows stream back, the arms at rest. Played cell 0 first.
void draw_drift(Canvas& cv, int) {
    for (int k = 0; k < FRAMES; ++k) {
        figure::CellScope cell(cv, k * CELL, CELL, CELL);
        draw_ruler(cv, k, std::sin(k * PI / 2) * 6, 0.1, 1.0);
    }
}

// Charging: the arms rise, the crown and veins blaze. Played from the last cell.
void draw_charge(Canvas& cv, int) {
    for (int k = 0; k < FRAMES; ++k) {
        figure::CellScope cell(cv, (FRAMES - 1 - k) * CELL, CELL, CELL);
        draw_ruler(cv, k, 50 + k * 12, 0.5 + k * 0.16, 0.0);
    }
}

}  // namespace storm

const Picture RULER_PICTURES[] = {
    {"img/stage4/r00.dat", CELL * FRAMES, CELL, quo::draw_gather, 0, Format::PNG, QUO_SCALE},  // Quo: gathering the orbs
    {"img/stage4/r01.dat", CELL * FRAMES, CELL, quo::draw_fling, 0, Format::PNG, QUO_SCALE},   // Quo: flinging them out
    {"img/stage5/e00.dat", CELL * FRAMES, CELL, storm::draw_drift, 0, Format::PNG, STORM_SCALE},  // storm ruler: drifting
    {"img/stage5/e01.dat", CELL * FRAMES, CELL, storm::draw_charge, 0, Format::PNG, STORM_SCALE}, // storm ruler: charging
};

}  // namespace

const Picture* ruler_pictures(size_t* count) {
    *count = std::size(RULER_PICTURES);
    return RULER_PICTURES;
}

}  // namespace artgen
