// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and pictures made at start-up and shared by several scenes.
#pragma once

#include <cstdint>

namespace core {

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

// The heads-up display's pictures: loaded and drawn by player/hud.cpp, the
// time label and chain digits also used by the effects.
constexpr int DIGIT_COUNT = 10;

struct HudImages {
    int hp_frame, hp_unit;
    int plate_normal, plate_hurt, plate_item, name_plate;
    int time_back, time_front, time_fill;
    int score_digits[DIGIT_COUNT], score_label;
    int chain_digits[DIGIT_COUNT], chain_label;
    int time_digits[DIGIT_COUNT], time_label;
    // Loaded per stage by the stage's image hook.
    int screen_frame_stage, screen_frame_boss;
    int boss_back, boss_front, boss_fill;
};

extern HudImages hud_images;

// Makes the two shared fonts and the three colours (start-up).
void load_shared_fonts();
// Loads the two switch pictures, each cut into 4 cells (start-up).
void load_switch_images();
// Draws the stage's boss title card at (0, 0) with transparency.
void draw_boss_card();

}  // namespace core
