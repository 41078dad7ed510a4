// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts, colours and pictures made at start-up and shared by several scenes.
#include "core/shared_images.h"

#include "platform/platform.h"

namespace core {

HudImages hud_images;
// load_shared_fonts and load_switch_images fill these slots at start-up; until then each slot
// holds the -1 or 0 given here.
SharedResources shared = {-1, -1, 0, 0, 0, {{-1, -1, -1, -1}, {-1, -1, -1, -1}}, -1};

namespace {
constexpr int SHARED_FONT_THICKNESS = 3;
constexpr int SWITCH_CELL = 80;
}  // namespace

void load_shared_fonts() {
    // Both fonts share face, thickness 3 and edge antialiasing, differing only in size, 30 and 50.
    shared.font_30 = platform::create_font(SHARED_FONT_FACE, 30, SHARED_FONT_THICKNESS,
                                           platform::FONT_ANTIALIASING_EDGE);
    shared.font_50 = platform::create_font(SHARED_FONT_FACE, 50, SHARED_FONT_THICKNESS,
                                           platform::FONT_ANTIALIASING_EDGE);
    shared.white = platform::color(255, 255, 255);
    shared.red = platform::color(255, 0, 0);
    shared.near_black = platform::color(10, 10, 10);
}

void load_switch_images() {
    // Each sheet is cut into SWITCH_FRAMES cells of 80 by 80 in a single row, one sheet per entry
    // of shared.switch_images.
    platform::load_image_cells("dat/img/back/switch.dat", SWITCH_FRAMES, SWITCH_FRAMES, 1, SWITCH_CELL,
                               SWITCH_CELL, shared.switch_images[0]);
    platform::load_image_cells("dat/img/back/switch2.dat", SWITCH_FRAMES, SWITCH_FRAMES, 1, SWITCH_CELL,
                               SWITCH_CELL, shared.switch_images[1]);
}

// Draws the boss card at the screen's top-left corner, with transparency on.
void draw_boss_card() { platform::draw_image(0, 0, shared.boss_card, true); }

}  // namespace core
