// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the boss title cards share with the stage title cards (intro.cpp):
// each stage's scene, its colours, the ink of its name and the metal trim.
#pragma once

#include "canvas.h"
#include "fxkit.h"
#include "lettering.h"

namespace artgen {

struct CardColours {
    Colour deep;  // the stage's darkest tone: plates and text edges
    Colour trim;  // the metal of the trims
    Colour glow;  // the glow behind the name
};

// Paints stage 0..4's card scene over the whole 1000 x 750 canvas.
void draw_stage_card_scene(Canvas& cv, int stage);
CardColours stage_card_colours(int stage);
TitleInk stage_name_ink(int stage);
// A label on a rounded plate of the deep tone rimmed with the trim metal,
// centred on cx from `top` down (38 pixels high).
void draw_card_plate(Canvas& cv, const char* text, double cx, double top, const CardColours& colours, double alpha);
// The style of the English line under a card's name.
LetterStyle card_english_style(Colour deep);
// A riveted metal strip across the card from y0, 18 pixels high.
void draw_card_trim(Canvas& cv, double y0, Colour metal);
constexpr double CARD_TRIM_HEIGHT = 18;

// Tarr, the first boss, floating, drawn at `scale` with her cell's top-left
// corner at (x, y) (tarr.cpp).
void draw_tarr_figure(Canvas& cv, double x, double y, double scale);

}  // namespace artgen
