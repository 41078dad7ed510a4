// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk's three-hit combos: on the ground (a chop and an uppercut with the
// anchor held short, then a slam on the chain), in the air (a flat slash, a
// somersault kick, a whirlwind on the chain) and hanging from the chain
// (a snap kick, a crescent kick, a two-footed swing). Each has anticipation,
// the swing with its motion arc, follow-through and a settled last frame.
#include "hesk_sets.h"

namespace artgen {

namespace hesk {

namespace {

// Body 20 pixels behind the cell centre: the game draws these cells ahead of her.
constexpr double GROUND_X = 80;
constexpr double AIR_X = 60;

Pose ground_base(double ground) {
    Pose p;
    p.x = GROUND_X;
    p.ground = ground;
    p.face = Face::FOCUS;
    p.carry = Carry::NEAR_HAND;
    p.arm_far = {50, 50};
    p.leg_near = {22, 12, 95};
    p.leg_far = {-18, 10, 80};
    p.coat = 0.35;
    p.scarf = 0.45;
    return p;
}

Smear trail(Trail t, double sweep, double width) {
    Smear s;
    s.trail = t;
    s.sweep = sweep;
    s.width = width;
    return s;
}

}  // namespace

// Anchor jab: drawn back to the chest, then driven crown first straight ahead.
void build_attack_1(Pose* out) {
    Pose p = ground_base(GROUND_80);
    p.lean = -2;
    p.arm_near = {-64, 100};
    p.anchor_angle = 84;
    p.arm_far = {70, 50};
    p.leg_near = {24, 24, 95};
    p.leg_far = {-16, 16, 80};
    out[0] = p;

    p.lean = 8;
    p.arm_near = {10, 80};
    p.anchor_angle = 88;
    p.smear = trail(Trail::THRUST, 14, 8);
    p.wave = 0.2;
    out[1] = p;

    p.lean = 16;
    p.arm_near = {84, 4};
    p.anchor_angle = 90;
    p.arm_far = {-40, 30};
    p.leg_near = {38, 30, 95};
    p.leg_far = {-30, 6, 70};
    p.smear = trail(Trail::THRUST, 50, 14);
    p.face = Face::SHOUT;
    p.scarf = 0.7;
    p.coat = 0.55;
    p.wave = 0.4;
    out[2] = p;

    p.lean = 18;
    p.arm_near = {88, 0};
    p.anchor_angle = 90;
    p.smear = trail(Trail::THRUST, 34, 12);
    p.flash = 8;
    p.wave = 0.6;
    out[3] = p;

    p.lean = 14;
    p.arm_near = {70, 20};
    p.anchor_angle = 88;
    p.smear = Smear{};
    p.flash = 0;
    p.face = Face::FOCUS;
    p.scarf = 0.5;
    p.wave = 0.8;
    out[4] = p;

    p.lean = 8;
    p.arm_near = {30, 64};
    p.anchor_angle = 80;
    p.arm_far = {20, 40};
    p.leg_near = {30, 22, 95};
    p.leg_far = {-24, 8, 75};
    p.scarf = 0.35;
    p.coat = 0.4;
    p.wave = 0.95;
    out[5] = p;
}

// Rising uppercut: from a crouch, the anchor swings from low behind up past her face.
void build_attack_2(Pose* out) {
    Pose p = ground_base(GROUND_100);
    p.lean = 16;
    p.arm_near = {-40, 10};
    p.anchor_angle = -50;
    p.arm_far = {70, 60};
    p.leg_near = {46, 64, 90};
    p.leg_far = {-22, 50, 70};
    out[0] = p;

    p.lean = 8;
    p.arm_near = {-4, 6};
    p.anchor_angle = -6;
    p.leg_near = {38, 42, 90};
    p.leg_far = {-20, 30, 70};
    p.smear = trail(Trail::ANCHOR, 45, 6);
    p.wave = 0.25;
    out[1] = p;

    p.lean = -2;
    p.arm_near = {84, 6};
    p.anchor_angle = 92;
    p.leg_near = {26, 22, 90};
    p.leg_far = {-16, 14, 60};
    p.smear = trail(Trail::ANCHOR, 110, 12);
    p.face = Face::SHOUT;
    p.scarf = 0.6;
    p.wave = 0.5;
    out[2] = p;

    p.lean = -10;
    p.arm_near = {152, 6};
    p.arms_back = true;
    p.anchor_angle = 162;
    p.arm_far = {-30, 30};
    p.leg_near = {44, 56, 50};
    p.leg_far = {-8, 4, 40};
    p.smear = trail(Trail::ANCHOR, 140, 14);
    p.coat = 0.6;
    p.wave = 0.75;
    out[3] = p;

    p.lean = -12;
    p.arm_near = {190, 4};
    p.arms_back = false;
    p.anchor_angle = 196;
    p.smear = trail(Trail::ANCHOR, 60, 7);
    p.face = Face::FOCUS;
    p.wave = 0.9;
    out[4] = p;

    p.lean = -4;
    p.arm_near = {192, -10};
    p.anchor_angle = 186;
    p.arm_far = {10, 40};
    p.leg_near = {22, 12, 90};
    p.leg_far = {-14, 8, 80};
    p.smear = Smear{};
    p.coat = 0.35;
    p.scarf = 0.4;
    p.wave = 1.0;
    out[5] = p;
}

// Chain slam: the anchor let out on its chain, whirled over her head and
// brought down on the ground ahead with a burst of light.
void build_attack_3(Pose* out) {
    Pose p = ground_base(GROUND_100);
    p.carry = Carry::NEAR_CHAIN;
    p.lean = 10;
    p.arm_near = {-50, 10};
    p.chain = 4;
    p.anchor_angle = -12;
    p.arm_far = {60, 60};
    p.leg_near = {30, 30, 95};
    p.leg_far = {-20, 20, 75};
    out[0] = p;

    p.lean = -4;
    p.arm_near = {-130, 20};
    p.chain = 5;
    p.anchor_angle = -155;
    p.smear = trail(Trail::ANCHOR, -90, 8);
    p.wave = 0.2;
    out[1] = p;

    p.lean = -10;
    p.arm_near = {150, 10};
    p.arms_back = true;
    p.chain = 10;
    p.anchor_angle = 110;
    p.smear = trail(Trail::ANCHOR, -150, 12);
    p.face = Face::SHOUT;
    p.leg_near = {20, 10, 95};
    p.leg_far = {-24, 10, 75};
    p.scarf = 0.7;
    p.wave = 0.4;
    out[2] = p;

    p.lean = 16;
    p.arm_near = {96, 0};
    p.arms_back = false;
    p.chain = 24;
    p.anchor_angle = 80;
    p.arm_far = {-50, 20};
    p.leg_near = {38, 30, 95};
    p.leg_far = {-32, 6, 65};
    p.smear = trail(Trail::ANCHOR, -130, 14);
    p.coat = 0.6;
    p.wave = 0.6;
    out[3] = p;

    p.lean = 22;
    p.arm_near = {70, 0};
    p.chain = 24;
    p.anchor_angle = 58;
    p.smear = trail(Trail::ANCHOR, -40, 8);
    p.flash = 10;
    p.wave = 0.8;
    out[4] = p;

    p.lean = 12;
    p.arm_near = {50, 10};
    p.chain = 16;
    p.anchor_angle = 38;
    p.leg_near = {30, 24, 95};
    p.leg_far = {-24, 8, 75};
    p.smear = Smear{};
    p.flash = 0;
    p.face = Face::FOCUS;
    p.scarf = 0.45;
    p.coat = 0.4;
    p.wave = 0.95;
    out[5] = p;
}

// Underhand swing in the air: the anchor held short swings from behind,
// down under her tucked knees and up in front.
void build_air_attack_1(Pose* out) {
    Pose p = air_base(AIR_X, 40);
    p.face = Face::FOCUS;
    p.carry = Carry::NEAR_HAND;
    p.lean = -2;
    p.arm_near = {-70, 20};
    p.anchor_angle = -96;
    p.arm_far = {70, 40};
    out[0] = p;

    p.lean = 4;
    p.arm_near = {-16, 10};
    p.anchor_angle = -20;
    p.smear = trail(Trail::ANCHOR, 60, 6);
    p.wave = 0.2;
    out[1] = p;

    p.lean = 8;
    p.arm_near = {54, 4};
    p.anchor_angle = 60;
    p.arm_far = {-40, 30};
    p.smear = trail(Trail::ANCHOR, 130, 12);
    p.face = Face::SHOUT;
    p.wave = 0.4;
    out[2] = p;

    p.lean = 8;
    p.arm_near = {94, 4};
    p.anchor_angle = 100;
    p.smear = trail(Trail::ANCHOR, 150, 14);
    p.wave = 0.6;
    out[3] = p;

    p.lean = 4;
    p.arm_near = {104, 10};
    p.anchor_angle = 110;
    p.smear = trail(Trail::ANCHOR, 60, 7);
    p.face = Face::FOCUS;
    p.wave = 0.8;
    out[4] = p;

    p.lean = 2;
    p.arm_near = {90, 30};
    p.anchor_angle = 110;
    p.smear = Smear{};
    p.arm_far = {40, 40};
    p.wave = 1.0;
    out[5] = p;
}

// Somersault kick: a back flip whose leading leg sweeps up in front of her.
void build_air_attack_2(Pose* out) {
    struct Frame {
        double spin;
        Leg near_leg, far_leg;
        double sweep, width;
    };
    constexpr Frame FRAMES[6] = {
        {0, {60, 96, 40}, {20, 76, 40}, 0, 0},
        {-40, {72, 24, 60}, {14, 66, 40}, 60, 6},
        {-100, {40, 0, 80}, {-10, 70, 30}, 130, 12},
        {-170, {22, 0, 80}, {-26, 74, 30}, 150, 14},
        {-250, {60, 100, 40}, {40, 90, 40}, 60, 6},
        {-360, {52, 84, 42}, {-4, 44, 34}, 0, 0},
    };
    for (int i = 0; i < 6; ++i) {
        const Frame& f = FRAMES[i];
        Pose p = air_base(AIR_X, 50);
        p.spin = f.spin;
        p.face = i >= 2 && i <= 3 ? Face::SHOUT : Face::FOCUS;
        p.lean = 6;
        p.leg_near = f.near_leg;
        p.leg_far = f.far_leg;
        p.arm_near = {-30, 40};
        p.arm_far = {-60, 30};
        p.anchor_angle = -70 - f.spin * 0.2;
        p.smear = trail(Trail::NEAR_FOOT, f.sweep, f.width);
        p.wave = i / 6.0;
        out[i] = p;
    }
}

// Whirlwind: the anchor on its chain swung round her body, passing in front
// and behind, the arc flattened into a ring around her.
void build_air_attack_3(Pose* out) {
    Pose p = air_base(AIR_X, 50);
    p.face = Face::FOCUS;
    p.carry = Carry::NEAR_CHAIN;
    p.lean = 4;
    p.arm_near = {-80, 10};
    p.chain = 8;
    p.anchor_angle = -95;
    p.arm_far = {70, 40};
    out[0] = p;

    Smear ring = trail(Trail::ANCHOR, 150, 8);
    ring.squash = 0.35;
    ring.front = true;
    p.arm_near = {30, 20};
    p.chain = 5;
    p.anchor_angle = 20;
    p.smear = ring;
    p.wave = 0.2;
    out[1] = p;

    ring.sweep = 200;
    ring.width = 13;
    p.lean = 8;
    p.arm_near = {92, 4};
    p.chain = 6;
    p.anchor_angle = 94;
    p.smear = ring;
    p.face = Face::SHOUT;
    p.arm_far = {-40, 30};
    p.wave = 0.4;
    out[2] = p;

    ring.sweep = 160;
    ring.width = 14;
    p.arm_near = {96, 0};
    p.chain = 9;
    p.anchor_angle = 92;
    p.smear = ring;
    p.flash = 7;
    p.wave = 0.6;
    out[3] = p;

    ring.sweep = 90;
    ring.width = 8;
    p.arm_near = {60, 60};
    p.chain = 8;
    p.anchor_angle = -100;
    p.anchor_behind = true;
    p.smear = ring;
    p.flash = 0;
    p.face = Face::FOCUS;
    p.wave = 0.8;
    out[4] = p;

    p.arm_near = {-40, 30};
    p.chain = 10;
    p.anchor_angle = -60;
    p.anchor_behind = false;
    p.smear = Smear{};
    p.arm_far = {50, 40};
    p.wave = 1.0;
    out[5] = p;
}

namespace {

Pose hang_base() {
    Pose p;
    p.pin = Pin::NEAR_HAND;
    p.x = HANG_GRIP.x;
    p.y = HANG_GRIP.y;
    p.face = Face::FOCUS;
    p.arm_near = {162, 14};
    p.arm_far = {186, 0};
    p.reach = 1.3;
    p.arms_back = true;
    p.carry = Carry::NONE;
    p.grip_chain = true;
    p.coat = 0.3;
    p.scarf = 0.45;
    return p;
}

// Fills six hanging frames from per-frame lean, spin, legs and the kick's trail.
struct HangFrame {
    double lean, spin;
    Leg near_leg, far_leg;
    double sweep, width;
};

void hang_frames(Pose* out, const HangFrame* frames, Pose base) {
    for (int i = 0; i < 6; ++i) {
        const HangFrame& f = frames[i];
        Pose p = base;
        p.lean = f.lean;
        p.spin = f.spin;
        p.leg_near = f.near_leg;
        p.leg_far = f.far_leg;
        p.smear = trail(Trail::NEAR_FOOT, f.sweep, f.width);
        p.face = f.width >= 10 ? Face::SHOUT : Face::FOCUS;
        p.coat = 0.3 + f.width * 0.03;
        p.wave = i / 6.0;
        out[i] = p;
    }
}

}  // namespace

// Snap kick: knees drawn back, then both legs whipped forward, the near one straight.
void build_hang_attack_1(Pose* out) {
    constexpr HangFrame FRAMES[6] = {
        {-4, 0, {-30, 70, 30}, {-20, 80, 30}, 0, 0},
        {-10, 0, {34, 100, 40}, {22, 92, 40}, 50, 5},
        {-24, 0, {86, 4, 70}, {70, 30, 60}, 110, 12},
        {-28, 0, {96, 0, 80}, {80, 12, 70}, 40, 6},
        {-14, 0, {52, 40, 50}, {40, 50, 45}, 0, 0},
        {-5, 0, {16, 24, 40}, {-4, 32, 35}, 0, 0},
    };
    hang_frames(out, FRAMES, hang_base());
}

// Crescent kick: hanging by one hand, the near leg swings high over the front.
void build_hang_attack_2(Pose* out) {
    constexpr HangFrame FRAMES[6] = {
        {4, 0, {-20, 60, 40}, {10, 30, 40}, 0, 0},
        {-8, 0, {60, 20, 60}, {6, 36, 40}, 70, 6},
        {-20, 0, {130, 0, 100}, {-4, 40, 35}, 150, 12},
        {-26, 0, {162, 0, 120}, {-8, 44, 35}, 60, 8},
        {-14, 0, {90, 30, 80}, {0, 40, 35}, 0, 0},
        {-4, 0, {22, 20, 45}, {-2, 34, 35}, 0, 0},
    };
    Pose base = hang_base();
    base.pin = Pin::FAR_HAND;
    base.arm_near = {100, 40};
    base.arms_back = false;
    base.arm_far = {178, 0};
    hang_frames(out, FRAMES, base);
}

// Two-footed swing: knees tucked to the chest, then the whole body swings up
// from the hands and both feet drive forward together.
void build_hang_attack_3(Pose* out) {
    constexpr HangFrame FRAMES[6] = {
        {6, 0, {108, 128, 40}, {100, 124, 40}, 0, 0},
        {0, -30, {100, 80, 50}, {94, 84, 50}, 40, 6},
        {0, -60, {72, 0, 80}, {66, 4, 80}, 120, 14},
        {0, -75, {76, 0, 80}, {70, 0, 80}, 40, 8},
        {0, -40, {60, 60, 50}, {52, 66, 50}, 0, 0},
        {-4, -10, {20, 30, 40}, {4, 36, 35}, 0, 0},
    };
    hang_frames(out, FRAMES, hang_base());
}

}  // namespace hesk

}  // namespace artgen
