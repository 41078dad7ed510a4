// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The story scenes' pictures: the cast's bust portraits, the sky, its
// overlay, the speaker frames and the curtain veil.
#pragma once

#include "canvas.h"
#include "paint.h"
#include "pictures.h"

#include <iterator>

namespace artgen {

namespace story {

enum class Eyes : int { OPEN, LIDDED, HAPPY, KIND };
enum class Brows : int { LEVEL, RAISED, FROWN, SOFT };
enum class Mouth : int { CLOSED, SMIRK, OPEN, SHOUT };

// One face: skin tone (for lids), iris and brow colours, eyes, brows, mouth, cheek blush.
struct Features {
    Colour skin, iris, brow_colour;
    Eyes eyes;
    Brows brows;
    Mouth mouth;
    double blush;
};

// Draws one of the cast (Bolm, Wisk, Tarr, Jossa, Mirt, Quo in that order)
// into the 200 x 200 head box; variant is the expression.
using CastDraw = void (*)(Canvas& cv, int variant);
constexpr int CAST_WITHOUT_HESK = 6;
extern const CastDraw CAST_DRAW[];

}  // namespace story

}  // namespace artgen
