// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Options screen: button assignment, volumes, save.
#pragma once

#include "core/words.h"

namespace front {

// The rows: the design's seven, then the language, last so that the cursor
// reaches the others as it always has.
enum OptionItem : int {
    OPTION_ATTACK,
    OPTION_ANCHOR,
    OPTION_JUMP,
    OPTION_MUSIC,
    OPTION_EFFECTS,
    OPTION_SAVE,
    OPTION_BACK,
    OPTION_LANGUAGE,
    OPTION_ITEM_COUNT
};
// The design's rows, each with a label picture.
constexpr int OPTION_PICTURE_ITEMS = OPTION_LANGUAGE;

// Loads the option pictures (start-up).
void load_option_images();
// One frame of the options screen (SCENE_OPTIONS).
void run_options();

// A failed save of the settings is shown for three seconds where "Saved"
// would be, on the options screen and on its keyboard page.
constexpr int SAVE_FAILED_FRAMES = 180;
constexpr core::Words SAVE_FAILED_TEXT = {"設定を保存できませんでした", "The settings could not be saved"};
// Draws the failed-save message at (x, y).
void draw_save_failed(int x, int y);

extern int option_cursor;  // an OptionItem, kept between visits
// Frames left of the message that the last save failed (0: none shown).
extern int save_failed_frames;

}  // namespace front
