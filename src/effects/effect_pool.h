// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pool: every short-lived picture of the game in one fixed table,
// moved and aged each frame by the row of its kind in the kind table.
#pragma once

#include "core/angles.h"
#include "core/box.h"
#include "effects/effect_kinds.h"
#include "effects/effects.h"

#include <type_traits>

namespace effects {

constexpr int EFFECT_SLOT_COUNT = 1028;

// How a picture is placed, a column of the kind table (any other value
// draws as STYLE_WORLD).
enum DrawStyle : int {
    STYLE_WORLD = 0,       // centred, scaled, rotated, at a world position
    STYLE_BEAM = 4,        // quadrilateral from a start point along angle
    STYLE_STRETCHED = 5,   // stretched over an axis-aligned rectangle
    STYLE_SCREEN = 10,     // as STYLE_WORLD, at a screen position
};

// Blending of one effect (blend field).
enum EffectBlend : int {
    EFFECT_BLEND_NONE = 0,      // the current blend mode is left as it is
    EFFECT_BLEND_ADDITIVE = 1,  // additive with blend_param
    EFFECT_BLEND_ALPHA = 2,     // alpha with blend_param
};

struct EffectSlot {
    int active;        // 1 in use; update and draw take only exactly 1
    int age;           // frames lived; the first update sees 1
    int kind;          // EffectKind, also the draw key
    int image;         // picture handle
    int blend;         // EffectBlend
    int blend_param;   // blend strength; may leave 0..255 (the platform clamps)
    int draw_style;    // DrawStyle
    int mirror;        // 1: mirrored left-right
    double speed;      // pixels per frame along angle
    double scale;
    double angle;      // radians: direction of motion and rotation of the picture
    double homing_divisor;  // time orb: divisor of the pull to the time display
    double x, y;            // centre (rotated styles), top-left (stretched), start (beam)
    double vx, vy;          // extra velocity on top of speed along angle
    core::Box box;          // time orb catch box, screen pixels
    double extent_x, extent_y;  // beam length and thickness; rectangle width and height
};
static_assert(std::is_trivially_copyable_v<EffectSlot>);

extern EffectSlot effect_slots[EFFECT_SLOT_COUNT];

// The game's own angles.
using core::EIGHTH_TURN;
using core::FULL_TURN;
using core::QUARTER_TURN;
using core::TWO_TURNS;

// Truncation toward zero, as the kind rules round strengths.
inline int cut(double v) { return static_cast<int>(v); }

// random_int(10000) * 2r / 10000 - r: a value in [-r, r].
double random_spread(double r);
// A random angle in [-2 pi, 2 pi].
double random_full_turn();

// Index of the lowest free slot, or -1 when all are in use.
int find_free_effect_slot();
// Takes the lowest free slot, zeroes it and makes it an active effect of the
// kind at (x, y); null when the pool is full (the caller then skips it).
EffectSlot* new_effect(int kind, int image, double x, double y);
// Additive blending with strength p.
void set_additive(EffectSlot& e, int p);
// Frees every slot (stage and boss starts).
void clear_effects();
// One frame of every active effect: motion, then the row of its kind.
void update_effects();
// What an arriving time orb does: the time flash and its sound, and
// chain_count / 5 seconds counted into the frame's report. The orb step calls it.
void time_orb_arrives(int chain_count);

// The targets of the running update_effects_and_emitters, and its report.
extern FollowTargets follow;
extern EffectsReport report;

}  // namespace effects
