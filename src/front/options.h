// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Options screen: button assignment, volumes, save.
#pragma once

namespace front {

constexpr int OPTION_ITEM_COUNT = 7;

// Loads the option pictures (start-up).
void load_option_images();
// One frame of the options screen (SCENE_OPTIONS).
void run_options();

// A failed save of the settings is shown for three seconds where "Saved"
// would be, on the options screen and on its keyboard page.
constexpr int SAVE_FAILED_FRAMES = 180;
constexpr const char* SAVE_FAILED_TEXT = "設定を保存できませんでした";
// Draws the failed-save message at (x, y).
void draw_save_failed(int x, int y);

extern int option_cursor;  // 0..6, kept between visits
// Frames left of the message that the last save failed (0: none shown).
extern int save_failed_frames;

}  // namespace front
