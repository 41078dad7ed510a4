// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Story scenes: a script's pages typed onto a background with up to two
// portraits. The loader is in story_script.h.
#pragma once

#include "front/story_script.h"

namespace front {

constexpr int STORY_ROWS = 5;           // rows of one page
constexpr int STORY_CHARACTERS = 7;     // portrait characters 0..6
constexpr int STORY_EXPRESSIONS = 10;   // expressions 0..9 of each
constexpr int STORY_TEXT_X = 85;        // first row's left edge
constexpr int STORY_TEXT_Y = 570;       // first row's top
constexpr int STORY_ROW_HEIGHT = 30;
constexpr int STORY_DIM_BRIGHTNESS = 123;  // a portrait that is not lit

// Runner state: record L, byte C in its text, screen row R, the typed rows
// and the two portrait slots of the current record.
struct StoryRunner {
    int record;
    int byte;
    int row;  // may run past the last row; rows beyond it are not typed
    char rows[STORY_ROWS][STORY_TEXT_BYTES];
    StoryPortrait slot[STORY_SLOTS];
};

extern StoryRunner story_runner;

struct StoryImages {
    int portraits[STORY_CHARACTERS * STORY_EXPRESSIONS];  // character * 10 + expression
    int sky;                     // sb00, drifts
    int sky_overlay;             // sb01
    int speaker[STORY_SLOTS];    // sb02, sb03
    int veil;                    // the curtain background
};

extern StoryImages story_images;

// Loads the portraits, the sky, its overlay, the speaker frames and the veil (start-up).
void load_story_images();
// One frame of the running story; sets the scene to next_scene when it ends.
void run_story(int next_scene);

}  // namespace front
