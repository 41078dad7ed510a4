// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect tables: a row per effect kind (how it ages, is placed and
// drawn), a file per picture and a row per spawn recipe.
#pragma once

#include "effects/effect_kinds.h"
#include "effects/effect_pool.h"

namespace effects {

// ------------------------------------------------------------ kinds

// The special rule of a kind gets the new age a and returns true to end the
// effect before its life is over.
using SpecialRule = bool (*)(EffectSlot&, int);

// How one kind ages, is placed and is drawn. Each frame, for the new age a:
// scale += scale_step while grow_from <= a < grow_until; strength =
// cut(strength - fade_step) from fade_from on; the picture moves on through
// its cycle; then the special rule, if any; the effect ends once a > life or
// the special rule says so.
struct EffectKindRow {
    int life;            // last age the effect lives
    double scale_step;   // added to the scale each frame of the growth window
    int grow_from;       // first age of the growth window
    int grow_until;      // first age after it
    int fade_from;       // first age the strength falls
    double fade_step;    // taken from the strength each frame, then truncated
    SpecialRule special;
    int style;           // DrawStyle every effect of the kind is placed by
    int picture;         // EffectPicture it shows, the first of its cycle
    int frames;          // pictures it cycles through, one per frame of age (1: it keeps its own)
    DrawPass pass;       // where the frame draws it
    DrawPass again;      // drawn a second time in this pass (the intro card), or PASS_NONE
};

extern const EffectKindRow KIND_ROWS[EFFECT_KIND_COUNT];

// The row of a kind, or null for a kind outside the table.
const EffectKindRow* kind_row(int kind);

// ------------------------------------------------------------ pictures

// One single-picture file and the picture it fills.
struct PictureFile {
    EffectPicture picture;
    const char* path;
};

extern const PictureFile PICTURE_FILES[PICTURE_FILE_COUNT];
constexpr const char* LIGHT_FILE = "dat/img/eff/light2.dat";  // the PIC_LIGHT cells

// ------------------------------------------------------------ recipes

// Where a recipe's effects start.
enum Anchor : int {
    AT_POINT,   // the given point moved by (dx, dy)
    AT_SCREEN,  // the screen point (dx, dy), whatever is given
    IN_COLUMN,  // x from the given point moved by dx, y at dy
};

// A random value added to a field of each effect, in the row's order.
enum RandomField : int { RAND_NONE, RAND_X, RAND_Y, RAND_ANGLE, RAND_SPEED, RAND_VY, RAND_SCALE, RAND_STRENGTH };
enum RandomRule : int {
    DRAW_SPREAD,     // random_spread(amount): within [-amount, amount]
    DRAW_FRACTION,   // random_int(10000) * amount / 10000: within [0, amount)
    DRAW_WHOLE,      // random_int(amount)
    DRAW_TURN,       // random_full_turn()
    DRAW_RING_COS,   // cos(random_full_turn()) * random_spread(amount)
    DRAW_RING_SIN,   // sin(random_full_turn()) * random_spread(amount)
};
struct RandomDraw {
    int field = RAND_NONE;  // RandomField
    int rule = DRAW_SPREAD;  // RandomRule
    double amount = 0;
};
constexpr int RANDOM_DRAWS = 5;
constexpr int PIC_OF_KIND = -2;  // a recipe's picture: its kind's own

// A group of `count` effects created at once. Effect i takes every value of
// the row, the angle angle + i * angle_step, then the random draws in order;
// a cycling kind starts effect i on picture i of its cycle.
struct RecipeRow {
    Recipe id;                      // the row's own number
    int kind;                       // EffectKind
    int picture = PIC_OF_KIND;      // EffectPicture, PIC_OF_KIND or PIC_GIVEN
    int count = 1;
    int anchor = AT_POINT;          // Anchor
    double dx = 0, dy = 0;
    double scale = 1;
    int blend = EFFECT_BLEND_ADDITIVE;  // EffectBlend
    int strength = 0;               // blend_param
    double speed = 0;
    double angle = 0, angle_step = 0;
    double vx = 0, vy = 0;
    double extent_x = 0, extent_y = 0;
    bool mirrored = false;          // mirrored as the facing given to the spawn
    RandomDraw draws[RANDOM_DRAWS] = {};
};

extern const RecipeRow RECIPES[RECIPE_COUNT];  // by Recipe

// Creates a recipe's effects at (x, y) in free slots, skipping those that do
// not fit; returns the last one created (null when none fit).
EffectSlot* carry_out(Recipe recipe, double x, double y, int facing = 0);

}  // namespace effects
