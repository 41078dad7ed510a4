// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two racers: Jossa, Hesk's rival on the harbour crane (goggles, braid,
// climbing harness; a rising leap and a braking fall), and Mirt, the rail
// courier of the canyon (cap, satchel, rail skates; a skating stride with
// sparks at the blades). 80 x 80 cells facing left.
#include "figure.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

using figure::along;
using figure::Bones;
using figure::dir;
using figure::Local;
using figure::Pose;
using figure::soft_shape;

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
constexpr int CELL = 80;
// The two racers are written 1.5 times their cells' size, 120 x 120 cells.
constexpr double RIVAL_SCALE = 1.5;
constexpr int FRAMES = 4;

constexpr Colour SKIN = hex(0xf6d2b8);

// ------------------------------------------------------------------ Jossa

namespace jossa {

constexpr Colour HAIR = hex(0x8a3a28);
constexpr Colour JACKET = hex(0xc0607a);
constexpr Colour JACKET_FAR = hex(0x9a4a62);
constexpr Colour TROUSERS = hex(0x3e5a6a);
constexpr Colour TROUSERS_FAR = hex(0x31485a);
constexpr Colour BOOT = hex(0x5a3a2c);
constexpr Colour STRAP = hex(0x6a4028);
constexpr Colour BRASS = hex(0xc9a24a);
constexpr Colour LENS = hex(0x5fc8d0);
constexpr Colour ROPE = hex(0xe8d4a0);
constexpr Colour EYE = hex(0x3a6a3a);

// The braid hangs from the back of her head; `lift` turns it from hanging
// (0) to flung straight up (1), `sway` swings its tip sideways.
void draw_braid(Canvas& cv, Point head, double lift, double sway) {
    const double base = -10 - 150 * lift;  // degrees: 0 hangs, -180 points up
    std::vector<Point> c;
    Point q{head.x + 6, head.y + 1};
    for (int i = 0; i < 5; ++i) {
        c.push_back(q);
        q = along(q, base + sway * i * 6, 5.0);
    }
    Shape braid;
    for (size_t i = 0; i + 1 < c.size(); ++i) braid.add(figure::capsule(c[i], c[i + 1], 2.6 - i * 0.3, 2.4 - i * 0.3));
    draw_cel(cv, braid, figure::style(HAIR, 1.4, 0.8));
    const Point tie = c.back();
    Shape band;
    band.add(circle(tie.x, tie.y, 1.7));
    draw_cel(cv, band, figure::style(BRASS, 0.8, 0.6));
    Shape tuft;
    const Point tip = along(tie, base + sway * 30, 4.0);
    tuft.add(figure::capsule(tie, tip, 1.6, 0.6));
    draw_cel(cv, tuft, figure::style(HAIR, 0.8, 0.6));
}

void draw_torso(Canvas& cv, const Pose& p, const Bones& b) {
    const double rot = -p.lean * DEG;
    Shape body;
    body.add(soft_shape(b.pelvis, rot,
                        {{-3.0, -18.0}, {-5.4, -14.5}, {-5.0, -8.0}, {-5.6, 1.5}, {-5.0, 4.5, true}, {5.6, 4.5, true},
                         {5.0, -1.0}, {4.4, -9.0}, {5.0, -15.0}, {2.6, -18.2}}));
    draw_cel(cv, body, figure::style(JACKET));
    // Harness: a belt with leg loops and two straps over the shoulders.
    const Colour strap_line = STRAP;
    auto tp = [&](double x, double y) { return figure::torso_point(p, x, y); };
    figure::stroke(cv.cr, outline_of(STRAP), 3.2, {tp(-4.6, -16.5), tp(-3.4, -3.0)});
    figure::stroke(cv.cr, strap_line, 1.8, {tp(-4.6, -16.5), tp(-3.4, -3.0)});
    figure::stroke(cv.cr, outline_of(STRAP), 3.4, {tp(-5.6, -1.8), tp(5.2, -1.4)});
    figure::stroke(cv.cr, strap_line, 2.0, {tp(-5.6, -1.8), tp(5.2, -1.4)});
    const Point buckle = tp(-4.6, -1.8);
    Shape ring;
    ring.add(artgen::ring(buckle.x, buckle.y, 2.2, 1.0));
    draw_cel(cv, ring, figure::style(BRASS, 0.8, 0.6));
    // A coil of rope across her back.
    const Point coil = tp(4.2, -10.5);
    Shape rope;
    rope.add(ellipse(coil.x, coil.y, 4.2, 5.4));
    draw_cel(cv, rope, figure::style(ROPE, 1.4, 1.0));
    figure::stroke(cv.cr, darker(ROPE, 0.45), 0.8, {{coil.x - 2.6, coil.y - 3.0}, {coil.x + 2.4, coil.y + 3.2}});
}

void draw_head(Canvas& cv, const Pose& p, const Bones& b, figure::Look look) {
    const double rot = -(p.lean * 0.6 + p.nod) * DEG;
    figure::draw_face(cv, b.head, rot, SKIN, EYE, look);
    Shape hair;
    hair.add(soft_shape(b.head, rot,
                        {{-8.8, -2.0, true}, {-8.6, -6.6}, {-4.6, -10.4}, {1.4, -10.8}, {6.6, -8.2}, {8.0, -2.0},
                         {6.2, 4.0, true}, {4.0, -1.0}, {1.2, -2.6, true}, {-1.6, -4.4}, {-4.6, -2.0, true},
                         {-6.4, -4.0}}));
    draw_cel(cv, hair, figure::style(HAIR, 1.6, 1.0));
    // Goggles pushed up on the forehead: strap, two brass rims, teal lenses.
    Shape strap;
    strap.add(soft_shape(b.head, rot, {{-8.6, -7.4}, {7.6, -6.8}, {7.8, -4.6}, {-8.8, -5.0}}));
    draw_cel(cv, strap, figure::style(hex(0x4a2e22), 0.8, 0.6));
    for (double lx : {-6.2, -1.6}) {
        const Point c{b.head.x + lx * std::cos(rot) + 7.2 * std::sin(rot),
                      b.head.y + lx * std::sin(rot) - 7.2 * std::cos(rot)};
        Shape rim;
        rim.add(circle(c.x, c.y, 2.7));
        draw_cel(cv, rim, figure::style(BRASS, 0.8, 0.6));
        glow(cv.cr, c.x, c.y, 2.2, LENS);
        glow(cv.cr, c.x - 0.7, c.y - 0.7, 1.0, hex(0xffffff, 0.9));
    }
}

// Back to front: far arm, far leg, braid, near leg, torso, head, near arm.
void draw_jossa(Canvas& cv, const Pose& p, double braid_lift, double braid_sway, figure::Look look) {
    const Bones b = figure::bones_of(p);
    figure::draw_limb(cv, b.shoulder[1], b.elbow[1], b.wrist[1], 2.5, 2.2, 2.0, JACKET_FAR);
    figure::draw_hand(cv, b.wrist[1], b.forearm[1], darker(SKIN, 0.15));
    figure::draw_limb(cv, b.hip[1], b.knee[1], b.ankle[1], 3.2, 2.7, 2.2, TROUSERS_FAR);
    figure::draw_boot(cv, b.ankle[1], p.foot[1], darker(BOOT, 0.15));
    draw_braid(cv, b.head, braid_lift, braid_sway);
    figure::draw_limb(cv, b.hip[0], b.knee[0], b.ankle[0], 3.3, 2.8, 2.3, TROUSERS);
    figure::draw_boot(cv, b.ankle[0], p.foot[0], BOOT);
    draw_torso(cv, p, b);
    draw_head(cv, p, b, look);
    figure::draw_limb(cv, b.shoulder[0], b.elbow[0], b.wrist[0], 2.6, 2.3, 2.1, JACKET);
    figure::draw_hand(cv, b.wrist[0], b.forearm[0], SKIN);
}

// The rising leap, in the order the game plays it (the set runs from its
// last cell to cell 0): spring, reach, pull, tuck.
void draw_leap(Canvas& cv, int) {
    struct Step {
        double y, lean;
        figure::Limb arm_near, arm_far, leg_near, leg_far;
        double braid;
    };
    constexpr Step STEPS[FRAMES] = {
        {44, 10, {140, -10}, {-30, 20}, {-8, 6}, {-24, 20}, 0.05},      // spring: body stretched, one hand high
        {42, 14, {130, 10}, {175, 10}, {30, 60}, {-16, 30}, 0.1},     // reach: both hands up, knee rising
        {40, 18, {120, 60}, {165, 8}, {70, 100}, {6, 40}, 0.15},      // pull: near arm hauls, far reaches
        {41, 12, {120, 60}, {-50, 40}, {80, 110}, {40, 90}, 0.2},     // tuck: knees high, ready to spring
    };
    for (int k = 0; k < FRAMES; ++k) {
        const Step& s = STEPS[k];
        Pose p;
        p.pelvis = {40, s.y};
        p.lean = s.lean;
        p.arm[0] = s.arm_near;
        p.arm[1] = s.arm_far;
        p.leg[0] = s.leg_near;
        p.leg[1] = s.leg_far;
        p.foot[0] = 40;
        p.foot[1] = 30;
        figure::CellScope cell(cv, (FRAMES - 1 - k) * CELL, CELL, CELL);
        draw_jossa(cv, p, s.braid, k % 2 == 0 ? 1.0 : -1.0, figure::Look::STRAIN);
    }
}

// The braking fall: arms thrown out, legs apart, the braid flung upwards;
// the arms and legs flutter a little through the four cells.
void draw_fall(Canvas& cv, int) {
    for (int k = 0; k < FRAMES; ++k) {
        const double w = std::sin(k * PI / 2);
        Pose p;
        p.pelvis = {40, 42 + w};
        p.lean = -6;
        p.arm[0] = {128 + 8 * w, 30};
        p.arm[1] = {-120 - 8 * w, -26};
        p.leg[0] = {30 + 6 * w, 40};
        p.leg[1] = {-22 - 6 * w, 26};
        p.foot[0] = 70;
        p.foot[1] = 50;
        figure::CellScope cell(cv, (FRAMES - 1 - k) * CELL, CELL, CELL);
        draw_jossa(cv, p, 0.85, std::cos(k * PI / 2) * 0.8, figure::Look::GRIN);
    }
}

}  // namespace jossa

// ------------------------------------------------------------------ Mirt

namespace mirt {

constexpr Colour COAT = hex(0x2f7f8a);
constexpr Colour COAT_FAR = hex(0x256670);
constexpr Colour CAP = hex(0x1f2450);
constexpr Colour GLOW = hex(0x9fe8ff);
constexpr Colour HAIR = hex(0xd8b070);
constexpr Colour TROUSERS = hex(0x5b6470);
constexpr Colour TROUSERS_FAR = hex(0x4a5260);
constexpr Colour SKATE = hex(0x7c8898);
constexpr Colour SATCHEL = hex(0x8a6a3c);
constexpr Colour BRASS = hex(0xe0b04a);
constexpr Colour EYE = hex(0x2a4a78);

// A rail skate: the boot with a runner under it that glows where it bites.
void draw_skate(Canvas& cv, Point ankle, double foot, Colour boot, double sparks, uint64_t seed) {
    figure::draw_boot(cv, ankle, foot, boot);
    const Point u = dir(foot), v = dir(foot - 90.0);
    const Point a{ankle.x + v.x * 5.2 - u.x * 3.5, ankle.y + v.y * 5.2 - u.y * 3.5};
    const Point c{ankle.x + v.x * 5.2 + u.x * 8.0, ankle.y + v.y * 5.2 + u.y * 8.0};
    figure::stroke(cv.cr, outline_of(SKATE), 3.0, {a, c});
    figure::stroke(cv.cr, SKATE, 1.6, {a, c});
    if (sparks <= 0) return;
    glow(cv.cr, a.x, a.y, 5 * sparks, with_alpha(GLOW, 0.8), CAIRO_OPERATOR_ADD);
    Rng rng(seed);
    for (int i = 0; i < 4; ++i) {
        const double ang = rng.range(0.1, 0.9) * PI / 2 + PI * 0.05;
        const double len = rng.range(3, 9) * sparks;
        figure::stroke(cv.cr, with_alpha(GLOW, 0.9), 0.9,
                       {{a.x + 1, a.y}, {a.x + 1 + std::cos(ang) * len, a.y - std::sin(ang) * len * 0.6}});
    }
    glow(cv.cr, a.x, a.y, 1.8, hex(0xffffff), CAIRO_OPERATOR_ADD);
}

void draw_torso(Canvas& cv, const Pose& p, const Bones& b) {
    const double rot = -p.lean * DEG;
    Shape body;
    body.add(soft_shape(b.pelvis, rot,
                        {{-3.0, -18.0}, {-5.6, -14.0}, {-5.0, -6.0}, {-6.4, 4.0}, {-6.8, 8.0, true}, {0.0, 7.0},
                         {6.2, 8.0, true}, {5.0, 0.0}, {4.6, -9.0}, {5.2, -15.0}, {2.6, -18.2}}));
    draw_cel(cv, body, figure::style(COAT));
    auto tp = [&](double x, double y) { return figure::torso_point(p, x, y); };
    // Glowing piping down the front of the coat.
    figure::stroke(cv.cr, with_alpha(GLOW, 0.9), 0.9, {tp(-4.8, -16), tp(-4.4, -6), tp(-5.8, 6)});
    // The satchel strap across the chest.
    figure::stroke(cv.cr, outline_of(SATCHEL), 2.8, {tp(-4.6, -16.5), tp(5.0, -2.0)});
    figure::stroke(cv.cr, SATCHEL, 1.5, {tp(-4.6, -16.5), tp(5.0, -2.0)});
}

void draw_satchel(Canvas& cv, const Pose& p, double bounce) {
    const Point c = figure::torso_point(p, 7.0, -1.0 + bounce);
    Shape bag;
    bag.add(figure::soft_shape(c, -p.lean * DEG * 0.5,
                               {{-4.5, -4.0}, {5.5, -4.5}, {6.0, 4.5}, {-4.5, 5.0}}));
    draw_cel(cv, bag, figure::style(SATCHEL, 1.6, 1.0));
    Shape clasp;
    clasp.add(circle(c.x - 1.5, c.y - 1.0, 1.3));
    draw_cel(cv, clasp, figure::style(BRASS, 0.6, 0.5));
    // A letter peeks out of the flap.
    figure::stroke(cv.cr, hex(0xf4ecd8), 1.4, {{c.x - 2.0, c.y - 5.0}, {c.x + 3.0, c.y - 5.6}});
}

void draw_head(Canvas& cv, const Pose& p, const Bones& b) {
    const double rot = -(p.lean * 0.5 + p.nod) * DEG;
    Shape back;
    back.add(soft_shape(b.head, rot, {{2.0, -6.0}, {8.4, -3.0}, {9.6, 3.0, true}, {6.0, 2.0}, {5.6, 6.0, true},
                                       {2.0, 3.0}}));
    draw_cel(cv, back, figure::style(HAIR, 1.2, 0.8));
    figure::draw_face(cv, b.head, rot, SKIN, EYE, figure::Look::GRIN);
    // The courier's cap: crown, a long brim forward, a glowing band.
    Shape cap;
    cap.add(soft_shape(b.head, rot, {{-7.6, -4.2}, {-6.8, -9.6}, {0.0, -12.4}, {7.0, -9.4}, {8.6, -3.4}}));
    draw_cel(cv, cap, figure::style(CAP, 1.6, 1.2));
    Shape brim;
    brim.add(soft_shape(b.head, rot, {{-5.0, -5.6}, {-15.0, -4.2, true}, {-14.6, -2.6}, {-4.6, -3.2}}));
    draw_cel(cv, brim, figure::style(CAP, 1.0, 0.8));
    Shape band;
    band.add(soft_shape(b.head, rot, {{-7.4, -5.6}, {8.2, -4.8}, {8.4, -3.6}, {-7.6, -4.2}}));
    CelStyle glow_band = figure::style(GLOW, 0.6, 0.4);
    glow_band.outline_width = 0;
    draw_cel(cv, band, glow_band);
    Shape tuft;
    tuft.add(soft_shape(b.head, rot, {{-8.4, -3.6}, {-9.4, 0.6, true}, {-7.0, -1.0}, {-5.8, 1.4, true}, {-5.0, -3.0}}));
    draw_cel(cv, tuft, figure::style(HAIR, 0.8, 0.6));
}

// The skating stride, in play order (cell 0 first): push with the far leg,
// glide, push with the near leg, glide. Sparks fly from the pushing blade.
void draw_skate_stride(Canvas& cv, int) {
    struct Step {
        figure::Limb leg_near, leg_far, arm_near, arm_far;
        double bob, spark_near, spark_far;
    };
    constexpr Step STEPS[FRAMES] = {
        {{40, 60}, {-40, 16}, {-40, 30}, {60, 50}, 0.0, 0.3, 1.0},
        {{20, 40}, {-16, 30}, {-10, 40}, {30, 50}, 1.0, 0.6, 0.6},
        {{-40, 16}, {40, 60}, {60, 50}, {-40, 30}, 0.0, 1.0, 0.3},
        {{-16, 30}, {20, 40}, {30, 50}, {-10, 40}, 1.0, 0.6, 0.6},
    };
    for (int k = 0; k < FRAMES; ++k) {
        const Step& s = STEPS[k];
        Pose p;
        p.pelvis = {43, 45 + s.bob};
        p.lean = 32;
        p.arm[0] = s.arm_near;
        p.arm[1] = s.arm_far;
        p.leg[0] = s.leg_near;
        p.leg[1] = s.leg_far;
        p.foot[0] = 90 + s.leg_near.upper * 0.2;
        p.foot[1] = 90 + s.leg_far.upper * 0.2;
        figure::CellScope cell(cv, k * CELL, CELL, CELL);
        // A streak of speed behind the courier.
        for (int i = 0; i < 3; ++i) {
            const double y = 26 + i * 12 + s.bob;
            figure::stroke(cv.cr, with_alpha(GLOW, 0.25), 1.2, {{56.0 + i * 3, y}, {76.0, y}});
        }
        const Bones b = figure::bones_of(p);
        figure::draw_limb(cv, b.shoulder[1], b.elbow[1], b.wrist[1], 2.5, 2.2, 2.0, COAT_FAR);
        figure::draw_hand(cv, b.wrist[1], b.forearm[1], darker(SKIN, 0.15));
        figure::draw_limb(cv, b.hip[1], b.knee[1], b.ankle[1], 3.2, 2.7, 2.2, TROUSERS_FAR);
        draw_skate(cv, b.ankle[1], p.foot[1], hex(0x3a2a24), s.spark_far, 40 + k);
        draw_satchel(cv, p, s.bob * 0.8);
        figure::draw_limb(cv, b.hip[0], b.knee[0], b.ankle[0], 3.3, 2.8, 2.3, TROUSERS);
        draw_skate(cv, b.ankle[0], p.foot[0], hex(0x4a3a30), s.spark_near, 80 + k);
        draw_torso(cv, p, b);
        draw_head(cv, p, b);
        figure::draw_limb(cv, b.shoulder[0], b.elbow[0], b.wrist[0], 2.6, 2.3, 2.1, COAT);
        figure::draw_hand(cv, b.wrist[0], b.forearm[0], SKIN);
    }
}

}  // namespace mirt

const Picture RIVAL_PICTURES[] = {
    {"img/stage2/s00.dat", CELL * FRAMES, CELL, jossa::draw_leap, 0, Format::PNG, RIVAL_SCALE},  // Jossa: rising leap
    {"img/stage2/s01.dat", CELL * FRAMES, CELL, jossa::draw_fall, 0, Format::PNG, RIVAL_SCALE},  // Jossa: braking fall
    {"img/stage3/m00.dat", CELL * FRAMES, CELL, mirt::draw_skate_stride, 0, Format::PNG, RIVAL_SCALE},  // Mirt: skating
};

}  // namespace

const Picture* rival_pictures(size_t* count) {
    *count = std::size(RIVAL_PICTURES);
    return RIVAL_PICTURES;
}

}  // namespace artgen
