// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of pictures the generator writes, and the drawing functions of
// each picture family (one source file per family).
#pragma once

#include "canvas.h"

#include <cstddef>

namespace artgen {

enum class Format { PNG, JPEG };

// Draws one picture onto a cleared canvas; `variant` picks one of a family's
// pictures (the menu item, the label, the digit).
using DrawFn = void (*)(Canvas& cv, int variant);

struct Picture {
    const char* path;  // relative to the data folder
    int w, h;          // the size the drawing function draws at
    DrawFn draw;
    int variant;
    Format format;
    double scale = 1.0;  // the picture is written this many times larger (a boss drawn large)
};

// The whole list, in the order written: the English variants of the
// pictures with words come last, under img/en/.
const Picture* pictures(size_t* count);
constexpr const char* PICTURE_FOLDER = "img/";
constexpr const char* ENGLISH_FOLDER = "img/en/";
// True for the path of an English variant.
bool english_variant(const char* path);

// title.cpp
void draw_logo(Canvas& cv, int variant);
void draw_title_background(Canvas& cv, int variant);
void draw_menu_cursor(Canvas& cv, int variant);
void draw_menu_item(Canvas& cv, int variant);  // 0 start, 1 options, 2 special, 3 quit

// option.cpp
void draw_option_background(Canvas& cv, int variant);
void draw_option_label(Canvas& cv, int variant);  // 0..6 in screen order
void draw_small_digit(Canvas& cv, int variant);   // 0..9
void draw_large_digit(Canvas& cv, int variant);   // 1..5

// special.cpp, endings.cpp
void draw_special_background(Canvas& cv, int variant);
void draw_special_highlight(Canvas& cv, int variant);
void draw_special_secret(Canvas& cv, int variant);
void draw_ending_name(Canvas& cv, int variant);   // 0..4 by ending number
void draw_ending_small(Canvas& cv, int variant);  // 0..4: a crop of the large picture
void draw_ending_large(Canvas& cv, int variant);  // 0..4: the ending's illustration

// Further families keep their own tables; pictures() appends them.
const Picture* heroine_pictures(size_t* count);  // heroine.cpp: sprite sheets, chain, anchor, spark
const Picture* hud_pictures(size_t* count);      // hud.cpp: heads-up display and screen frames
const Picture* tile_pictures(size_t* count);        // tiles.cpp: blocks, bridges, spikes, hook points
const Picture* rail_pictures(size_t* count);        // rails.cpp: the Rail Canyon's rail pieces
const Picture* prop_pictures(size_t* count);        // props.cpp: lantern drones and switches
const Picture* background_pictures(size_t* count);  // backgrounds.cpp: the five stage backgrounds
const Picture* fairy_pictures(size_t* count);       // fairies.cpp: the three fairy sets and the item mote
const Picture* effect_pictures(size_t* count);      // effects.cpp: blasts, rings, flashes, beams, motes, embers
const Picture* lightning_pictures(size_t* count);   // lightning.cpp: the storm ruler's lightning
const Picture* caption_pictures(size_t* count);     // captions.cpp: start banner and caption, result captions, curtain
const Picture* intro_pictures(size_t* count);       // intro.cpp: the stage title-card halves and their chain
const Picture* story_pictures(size_t* count);       // story.cpp: portraits, sky, overlay, speaker frames, veil
const Picture* special_pictures(size_t* count);     // special.cpp: the special screen and the ending pictures
const Picture* tarr_pictures(size_t* count);        // tarr.cpp: the first boss's four pose sets
const Picture* boss_card_pictures(size_t* count);   // boss_cards.cpp: the five boss title cards
const Picture* boss_bullet_pictures(size_t* count); // boss_bullets.cpp: the boss bullet frames
const Picture* rival_pictures(size_t* count);       // rivals.cpp: Jossa's and Mirt's pose sets
const Picture* ruler_pictures(size_t* count);       // rulers.cpp: Quo's and the storm ruler's pose sets

}  // namespace artgen
