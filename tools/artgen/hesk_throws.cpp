// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk's anchor throws, on the ground and in the air: she lets the anchor
// out on its chain, whirls it round once, winds up and hurls it sideways,
// straight up or up and forward. The release frame shows the arm flung out
// with the chain running after the anchor; the last frame, held while the
// chain flies and returns, has her hand on the chain where the game starts
// drawing it.
#include "hesk_sets.h"

namespace artgen {

namespace hesk {

namespace {

constexpr double THROW_X = 90;      // body 20 pixels behind the cell centre
constexpr double AIR_THROW_Y = 71;  // pelvis of the air throws

enum Direction : int { SIDEWAYS, UPWARD, DIAGONAL };

// The angle the chain leaves along, per direction.
constexpr double CHAIN_ANGLE[3] = {90, 180, 135};

Smear trail(double sweep, double width) {
    Smear s;
    s.trail = Trail::ANCHOR;
    s.sweep = sweep;
    s.width = width;
    return s;
}

void build_throw(Pose* out, bool air, Direction d) {
    Pose p;
    if (air) {
        p = air_base(THROW_X, AIR_THROW_Y);
    } else {
        p.x = THROW_X;
        p.ground = d == SIDEWAYS ? GROUND_THROW : GROUND_THROW_12;
        p.leg_near = {20, 10, 95};
        p.leg_far = {-16, 8, 80};
        p.coat = 0.3;
        p.scarf = 0.4;
    }
    const Pose base = p;
    p.face = Face::FOCUS;

    // Let the chain out.
    p.carry = Carry::NEAR_CHAIN;
    p.chain = 5;
    p.anchor_angle = -30;
    p.arm_near = {-25, 20};
    p.arm_far = {40, 40};
    p.lean = 6;
    out[0] = p;

    // One whirl: up behind, over the top, down in front, round behind.
    p.arm_near = {-160, 10};
    p.chain = 5;
    p.anchor_angle = -140;
    p.smear = trail(-100, 6);
    p.lean = 0;
    p.wave = 0.15;
    out[1] = p;

    p.arm_near = {192, 0};
    p.chain = 4;
    p.anchor_angle = 180;
    p.smear = trail(-140, 10);
    p.lean = -4;
    p.scarf = base.scarf + 0.2;
    p.wave = 0.3;
    out[2] = p;

    p.arm_near = {190, 0};
    p.chain = 6;
    p.anchor_angle = 95;
    p.smear = trail(-120, 12);
    p.wave = 0.45;
    out[3] = p;

    p.arm_near = {194, 0};
    p.chain = 6;
    p.anchor_angle = -100;
    p.smear = trail(-195, 13);
    p.wave = 0.6;
    out[4] = p;

    // Wind up for the chosen direction.
    switch (d) {
        case SIDEWAYS:
            p.lean = -8;
            p.arm_near = {-156, 36};
            p.chain = 4;
            p.anchor_angle = -138;
            p.smear = trail(-50, 8);
            break;
        case UPWARD:
            p.lean = 12;
            p.arm_near = {-30, 40};
            p.chain = 4;
            p.anchor_angle = -60;
            p.smear = trail(70, 8);
            if (!air) {
                p.leg_near = {40, 56, 90};
                p.leg_far = {-22, 44, 70};
            }
            break;
        case DIAGONAL:
            p.lean = -6;
            p.arm_near = {-150, 40};
            p.chain = 3;
            p.anchor_angle = -112;
            p.smear = trail(-30, 6);
            break;
    }
    p.wave = 0.75;
    out[5] = p;

    // Release: the arm flung out, the chain running after the anchor.
    p.carry = Carry::NONE;
    p.face = Face::SHOUT;
    p.hold_chain = CHAIN_ANGLE[d];
    p.hold_length = 22;
    p.scarf = base.scarf + 0.3;
    p.coat = base.coat + 0.2;
    switch (d) {
        case SIDEWAYS:
            p.lean = 16;
            p.arm_near = {84, 0};
            p.arm_far = {-40, 30};
            p.smear = trail(-150, 10);
            if (!air) {
                p.leg_near = {38, 30, 95};
                p.leg_far = {-30, 6, 70};
            }
            break;
        case UPWARD:
            p.lean = -10;
            p.arm_near = {190, 0};
            p.arm_far = {-20, 30};
            p.smear = trail(160, 10);
            if (!air) {
                p.leg_near = {30, 40, 60};
                p.leg_far = {-8, 4, 45};
            }
            break;
        case DIAGONAL:
            p.lean = 6;
            p.arm_near = {132, 0};
            p.arm_far = {-40, 30};
            p.smear = trail(-128, 10);
            if (!air) {
                p.leg_near = {32, 24, 95};
                p.leg_far = {-26, 6, 70};
            }
            break;
    }
    p.wave = 0.9;
    out[6] = p;

    // Hold: the hand on the taut chain, body braced against its pull.
    p.face = Face::FOCUS;
    p.smear = Smear{};
    p.hold_length = 14;
    p.scarf = base.scarf + 0.15;
    p.coat = base.coat + 0.1;
    switch (d) {
        case SIDEWAYS:
            p.lean = 8;
            p.arm_near = {28, 12};
            p.arm_far = {-40, 30};
            if (!air) {
                p.leg_near = {40, 50, 95};
                p.leg_far = {-30, 20, 70};
            }
            break;
        case UPWARD:
            p.lean = -4;
            p.arm_near = {188, 0};
            p.arm_far = {40, 40};
            if (!air) {
                p.leg_near = {10, 6, 90};
                p.leg_far = {-10, 4, 85};
            }
            break;
        case DIAGONAL:
            p.lean = 4;
            p.arm_near = {100, 12};
            p.arm_far = {-30, 30};
            if (!air) {
                p.leg_near = {26, 16, 95};
                p.leg_far = {-22, 8, 80};
            }
            break;
    }
    p.wave = 1.0;
    out[7] = p;
}

}  // namespace

void build_throw_side(Pose* out) { build_throw(out, false, SIDEWAYS); }
void build_throw_up(Pose* out) { build_throw(out, false, UPWARD); }
void build_throw_diagonal(Pose* out) { build_throw(out, false, DIAGONAL); }
void build_air_throw_side(Pose* out) { build_throw(out, true, SIDEWAYS); }
void build_air_throw_up(Pose* out) { build_throw(out, true, UPWARD); }
void build_air_throw_diagonal(Pose* out) { build_throw(out, true, DIAGONAL); }

}  // namespace hesk

}  // namespace artgen
