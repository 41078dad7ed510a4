// Fonts, colours and pictures made at start-up and shared by several scenes.
#pragma once

#include <cstdint>

namespace app {

constexpr const char* SHARED_FONT_FACE = "ＭＳ Ｐゴシック";
constexpr int SWITCH_FRAMES = 4;

struct SharedResources {
    int font_30;  // story text, pause items
    int font_50;  // pause title
    uint32_t white;
    uint32_t red;
    uint32_t near_black;
    int switch_images[2][SWITCH_FRAMES];  // "switch.dat" and "switch2.dat", 80 x 80 cells
    int boss_card;                        // the current stage's boss title card
};

extern SharedResources shared;

// Makes the two shared fonts and the three colours (start-up).
void load_shared_fonts();
// Loads the two switch pictures, each cut into 4 cells (start-up).
void load_switch_images();
// Draws the stage's boss title card at (0, 0) with transparency.
void draw_boss_card();

}  // namespace app
