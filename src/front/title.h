// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Logo and title menu.
#pragma once

namespace front {

constexpr int TITLE_ITEM_COUNT = 4;

struct TitleImages {
    int logo;
    int background;
    int cursor;
    int items[TITLE_ITEM_COUNT];  // in menu order: start, special, options, quit
};

extern TitleImages title_images;
extern int title_cursor;  // 0..3, kept between visits

// Loads the title pictures (start-up).
void load_title_images();
// Loads the logo picture (start-up, after the option images).
void load_logo_image();
// Draws the logo for SCENE_LOGO.
void draw_logo();
// Draws the title background for SCENE_TITLE.
void draw_title_background();
// One frame of the title menu, after the background.
void run_title_menu();

}  // namespace front
