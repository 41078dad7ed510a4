// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real lettering for menu items, labels and titles: fonts found through
// fontconfig, outlines through cairo-ft, drawn with an edge, shadow and glow.
#pragma once

#include "canvas.h"
#include "paint.h"

namespace artgen {

enum class Face {
    GOTHIC,   // Japanese proportional gothic (the game's text face)
    DISPLAY,  // bold serif for the game's name and large numerals
    SANS,     // bold sans for small English subtitles
    LATIN,    // the face the game sets English in (Lato), for English lettering
};

// Every picture with words is drawn twice: in Japanese (with its small
// English subtitle) and as its English variant under img/en/, which the
// game shows in place of it when it speaks English. set_english chooses
// which one the drawing functions draw.
void set_english(bool on);
bool english();
// The words of the picture being drawn.
inline const char* words(const char* japanese, const char* english_text) { return english() ? english_text : japanese; }
// The face of a picture's main words.
inline Face words_face() { return english() ? Face::LATIN : Face::GOTHIC; }

// Finds and opens the three faces; prints the files chosen. False when the
// Japanese gothic cannot be found (the pictures would have no Japanese lettering).
bool load_fonts();

// Closes the faces and empties the font caches (called once at exit).
void unload_fonts();

// Ink box of a text relative to its baseline origin, and its advance width.
struct TextBox {
    double x = 0, y = 0, w = 0, h = 0;  // ink extents (y negative above the baseline)
    double advance = 0;
};

// tracking: extra pixels between letters.
TextBox measure_text(Face face, double size, const char* utf8, double tracking = 0);

// size, made smaller when needed so that the text's advance fits max_width.
double fitted_size(Face face, double size, const char* utf8, double tracking, double max_width);

// Adds the glyph outlines to cr's path with the baseline origin at (x, y).
void text_path(cairo_t* cr, Face face, double size, double x, double y, const char* utf8,
               double tracking = 0);

// The glyph outlines as a shape piece, for cel-shaded lettering.
PathFn text_piece(Face face, double size, double x, double y, const char* utf8, double tracking = 0);

struct LetterStyle {
    Colour fill_top{1, 1, 1, 1};
    Colour fill_bottom{1, 1, 1, 1};  // vertical gradient over the ink box
    Colour edge{0.1, 0.12, 0.2, 1};
    double edge_width = 3;           // outside the letters; 0 for none
    double weight = 0;               // extra stroke in the fill to thicken a light face
    Colour shadow{0, 0, 0, 0};       // drop shadow; alpha 0 for none
    double shadow_dx = 2, shadow_dy = 3, shadow_blur = 2;
    Colour glow{1, 1, 1, 0};         // soft outer glow; alpha 0 for none
    double glow_radius = 8;
};

// Draws lettering with its baseline origin at (x, y) in cv.cr's transform.
void draw_lettering(Canvas& cv, Face face, double size, double x, double y, const char* utf8,
                    const LetterStyle& style, double tracking = 0);

// As draw_lettering, with the text's advance centred on cx.
void draw_lettering_centred(Canvas& cv, Face face, double size, double cx, double y, const char* utf8,
                            const LetterStyle& style, double tracking = 0);

}  // namespace artgen
