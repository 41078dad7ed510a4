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
    int w, h;
    DrawFn draw;
    int variant;
    Format format;
};

// The whole list, in the order written.
const Picture* pictures(size_t* count);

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

}  // namespace artgen
