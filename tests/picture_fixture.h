// Pictures for tests on the headless renderer.
#pragma once

#include "platform/platform.h"

// A w x h picture of one flat colour, captured from a box drawn on screen.
inline int flat_picture(int w, int h, int r, int g, int b) {
    platform::clear_screen();
    platform::draw_box(0, 0, w, h, platform::color(r, g, b), true);
    const int image = platform::make_blank_image(w, h);
    platform::capture_screen(0, 0, w, h, image);
    return image;
}
