// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk's sprite sheets and her small pictures: the chain link, the anchor
// head and the spark. This file also holds the moves that loop: standing,
// walking, in the air, hit and hanging from the chain.
#include "hesk_sets.h"
#include "motifs.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;

}  // namespace

namespace hesk {

Pose air_base(double x, double y) {
    Pose p;
    p.x = x;
    p.y = y;
    p.lean = 4;
    p.arm_near = {100, 34};
    p.arm_far = {-40, 10};
    p.leg_near = {58, 92, 42};
    p.leg_far = {-6, 42, 34};
    p.coat = 0.7;
    p.scarf = 0.85;
    p.carry = Carry::FAR_CHAIN;
    p.chain = 3;
    p.anchor_angle = -40;
    return p;
}

// Breathing: the body rises a pixel and settles, the scarf stirs.
void build_stand(Pose* out) {
    constexpr double BOB[4] = {0, -0.5, -1, -0.5};
    for (int i = 0; i < 4; ++i) {
        Pose p;
        p.x = 40;
        p.ground = GROUND_80;
        p.y_bob = BOB[i];
        p.lean = 3;
        p.head = -BOB[i];
        p.arm_near = {10 - BOB[i] * 2, 30};
        p.arm_far = {-14, 6};
        p.leg_near = {9, 4, 90};
        p.leg_far = {-9, 3, 90};
        p.coat = 0.12;
        p.scarf = 0.18 - 0.04 * BOB[i];
        p.wave = i / 4.0;
        p.carry = Carry::FAR_CHAIN;
        p.chain = 3;
        p.anchor_angle = -22;
        out[i] = p;
    }
}

// Walk cycle: contact, down, passing, up with the near leg leading, then the
// same with the far leg leading. The anchor swings a little behind her.
void build_walk(Pose* out) {
    struct Step {
        Leg lead, trail;
        double bob;
    };
    constexpr Step STEPS[4] = {
        {{24, 4, 100}, {-22, 12, 62}, 0},    // contact
        {{16, 18, 90}, {-12, 44, 46}, 0},    // down
        {{2, 6, 90}, {16, 66, 40}, -0.5},    // passing
        {{-12, 4, 72}, {28, 38, 92}, -0.8},  // up
    };
    for (int i = 0; i < 8; ++i) {
        const Step& s = STEPS[i % 4];
        const double phase = i / 8.0 * 2 * PI;
        Pose p;
        p.x = 40;
        p.ground = GROUND_80;
        p.y_bob = s.bob;
        p.lean = 7;
        p.head = -2;
        p.leg_near = i < 4 ? s.lead : s.trail;
        p.leg_far = i < 4 ? s.trail : s.lead;
        p.arm_near = {4 - 24 * std::cos(phase), 24 + 10 * std::cos(phase)};
        p.arm_far = {-14 + 6 * std::cos(phase), 8};
        p.coat = 0.35 + 0.08 * std::sin(phase * 2);
        p.scarf = 0.5;
        p.wave = i / 8.0;
        p.carry = Carry::FAR_CHAIN;
        p.chain = 3;
        p.anchor_angle = -24 + 8 * std::sin(phase);
        out[i] = p;
    }
}

// Jumping or falling: knees drawn up, coat and scarf flying, legs kicking a little.
void build_air(Pose* out) {
    for (int i = 0; i < 4; ++i) {
        const double k = std::sin(i / 4.0 * 2 * PI);
        Pose p = air_base(40, 42);
        p.leg_near.upper += 4 * k;
        p.leg_far.upper -= 4 * k;
        p.arm_near.upper += 3 * k;
        p.wave = i / 4.0;
        p.anchor_angle = -40 - 6 * k;
        out[i] = p;
    }
}

// Knocked back: leaning away with eyes squeezed shut, shaking.
void build_hit(Pose* out) {
    constexpr double JITTER[4] = {0, 1.5, 0.5, 2};
    constexpr double LEAN[4] = {-18, -23, -20, -25};
    for (int i = 0; i < 4; ++i) {
        Pose p;
        p.x = 36 + JITTER[i];
        p.ground = 74.5;
        p.lean = LEAN[i];
        p.head = -14;
        p.face = Face::HURT;
        p.arm_near = {70 + 4 * JITTER[i], 50};
        p.arm_far = {-75, 20};
        p.leg_near = {28, 40, 100};
        p.leg_far = {-6, 34, 80};
        p.coat = 0.1;
        p.scarf = 0.05;
        p.wave = i / 4.0;
        p.carry = Carry::FAR_CHAIN;
        p.chain = 2;
        p.anchor_angle = -6 - 3 * JITTER[i];
        out[i] = p;
    }
}

// Hanging from the chain by both hands, legs swinging gently.
void build_hang(Pose* out) {
    for (int i = 0; i < 4; ++i) {
        const double k = std::sin(i / 4.0 * 2 * PI);
        Pose p;
        p.pin = Pin::NEAR_HAND;
        p.x = HANG_GRIP.x;
        p.y = HANG_GRIP.y;
        p.lean = -3 + k;
        p.head = -6;
        p.face = Face::FOCUS;
        p.arm_near = {162, 14};
        p.arm_far = {186, 0};
        p.reach = 1.3;
        p.arms_back = true;
        p.leg_near = {12 + 6 * k, 22, 38};
        p.leg_far = {-4 - 6 * k, 34, 34};
        p.coat = 0.15;
        p.scarf = 0.3;
        p.wave = i / 4.0;
        p.carry = Carry::NONE;
        p.grip_chain = true;
        out[i] = p;
    }
}

}  // namespace hesk

namespace {

struct Sheet {
    hesk::Build build;
    int cells;
};

// In the order of HEROINE_PICTURES below.
const Sheet SHEETS[] = {
    {hesk::build_stand, 4},          {hesk::build_walk, 8},
    {hesk::build_air, 4},            {hesk::build_attack_1, 6},
    {hesk::build_attack_2, 6},       {hesk::build_attack_3, 6},
    {hesk::build_air_attack_1, 6},   {hesk::build_air_attack_2, 6},
    {hesk::build_air_attack_3, 6},   {hesk::build_throw_side, 8},
    {hesk::build_throw_up, 8},       {hesk::build_throw_diagonal, 8},
    {hesk::build_air_throw_side, 8}, {hesk::build_air_throw_up, 8},
    {hesk::build_air_throw_diagonal, 8}, {hesk::build_hang, 4},
    {hesk::build_hit, 4},            {hesk::build_hang_attack_1, 6},
    {hesk::build_hang_attack_2, 6},  {hesk::build_hang_attack_3, 6},
};

// Cell i shows the pose that happens (cells - 1 - i)-th, each clipped to its cell.
void draw_sheet(Canvas& cv, int variant) {
    const Sheet& s = SHEETS[variant];
    hesk::Pose poses[hesk::MAX_CELLS];
    s.build(poses);
    const double cell_w = static_cast<double>(cv.w) / s.cells;
    for (int i = 0; i < s.cells; ++i) {
        cairo_save(cv.cr);
        cairo_rectangle(cv.cr, i * cell_w, 0, cell_w, cv.h);
        cairo_clip(cv.cr);
        cairo_translate(cv.cr, i * cell_w, 0);
        hesk::draw_pose(cv, poses[s.cells - 1 - i]);
        cairo_restore(cv.cr);
    }
}

// One link of the thrown chain, drawn every 16 pixels along it: a face-on
// link in the middle and half an edge-on link at each end, which join with
// the neighbours' halves into whole links.
void draw_chain_link(Canvas& cv, int) {
    const double cy = cv.h / 2.0;
    CelStyle st = cel(hesk::IRON, 1.4, 1.0);
    st.outline = hex(0x2a3040);
    st.outline_width = 1.5;
    for (double x : {0.0, 16.0}) {
        Shape edge;
        edge.add(rounded_rect(x - 5.5, cy - 1.6, 11, 3.2, 1.6));
        draw_cel(cv, edge, st);
    }
    Shape face;
    face.add(ring(0, 0, 1, 0.52));
    cairo_save(cv.cr);
    cairo_translate(cv.cr, 8, cy);
    cairo_scale(cv.cr, 6.4, 4.0);
    draw_cel(cv, face, st);
    cairo_restore(cv.cr);
}

// The anchor head as it flies: crown and flukes pointing right, the ring left.
void draw_anchor_head(Canvas& cv, int) {
    cairo_save(cv.cr);
    cairo_translate(cv.cr, cv.w / 2.0, cv.h / 2.0);
    cairo_rotate(cv.cr, -PI / 2);
    const double k = 0.4;
    cairo_scale(cv.cr, k, k);
    cairo_translate(cv.cr, 0, -47);
    CelStyle st = cel(hesk::IRON, 2.6, 1.6);
    st.outline = hex(0x2a3040);
    draw_cel(cv, anchor_shape(), st);
    cairo_restore(cv.cr);
}

// The spark of the third attack: a warm white core in a soft golden glow
// with a four-pointed glint, for additive blending.
void draw_spark(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    cairo_t* cr = cv.cr;
    glow(cr, c, c, c, hex(0xffa030, 0.5), CAIRO_OPERATOR_ADD);
    glow(cr, c, c, c * 0.5, hex(0xffe090, 0.75), CAIRO_OPERATOR_ADD);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, PI / 4);
    sparkle(cr, 0, 0, c * 0.4, hex(0xffe0a0, 0.3));
    cairo_restore(cr);
    sparkle(cr, c, c, c * 0.8, hex(0xfff8e8, 0.5));
    glow(cr, c, c, c * 0.3, hex(0xffffff, 0.9), CAIRO_OPERATOR_ADD);
}

constexpr Format PNG = Format::PNG;

const Picture HEROINE_PICTURES[] = {
    {"img/char/m00.dat", 4 * 80, 80, draw_sheet, 0, PNG},
    {"img/char/m01.dat", 8 * 80, 80, draw_sheet, 1, PNG},
    {"img/char/m03.dat", 4 * 80, 80, draw_sheet, 2, PNG},
    {"img/char/m05-0.dat", 6 * 120, 80, draw_sheet, 3, PNG},
    {"img/char/m05-1.dat", 6 * 120, 100, draw_sheet, 4, PNG},
    {"img/char/m05-2.dat", 6 * 120, 100, draw_sheet, 5, PNG},
    {"img/char/m06-0.dat", 6 * 120, 80, draw_sheet, 6, PNG},
    {"img/char/m06-1.dat", 6 * 120, 100, draw_sheet, 7, PNG},
    {"img/char/m06-2.dat", 6 * 120, 100, draw_sheet, 8, PNG},
    {"img/char/m07-0.dat", 8 * 140, 110, draw_sheet, 9, PNG},
    {"img/char/m07-1.dat", 8 * 140, 110, draw_sheet, 10, PNG},
    {"img/char/m07-2.dat", 8 * 140, 110, draw_sheet, 11, PNG},
    {"img/char/m08-0.dat", 8 * 140, 110, draw_sheet, 12, PNG},
    {"img/char/m08-1.dat", 8 * 140, 110, draw_sheet, 13, PNG},
    {"img/char/m08-2.dat", 8 * 140, 110, draw_sheet, 14, PNG},
    {"img/char/m10.dat", 4 * 140, 110, draw_sheet, 15, PNG},
    {"img/char/m11.dat", 4 * 80, 80, draw_sheet, 16, PNG},
    {"img/char/m12-0.dat", 6 * 140, 110, draw_sheet, 17, PNG},
    {"img/char/m12-1.dat", 6 * 140, 110, draw_sheet, 18, PNG},
    {"img/char/m12-2.dat", 6 * 140, 110, draw_sheet, 19, PNG},
    {"img/char/chane.dat", 16, 12, draw_chain_link, 0, PNG},
    {"img/char/anchor_head.dat", 44, 44, draw_anchor_head, 0, PNG},
    {"img/char/hikari_eff.dat", 48, 48, draw_spark, 0, PNG},
};
static_assert(std::size(SHEETS) == 20);

}  // namespace

const Picture* heroine_pictures(size_t* count) {
    *count = std::size(HEROINE_PICTURES);
    return HEROINE_PICTURES;
}

}  // namespace artgen
