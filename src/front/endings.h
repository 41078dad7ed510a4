// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Endings, the record file and the special screen.
#pragma once

namespace front {

// The shipped record file, read until the player has a copy of their own
// (kept as RECORD_NAME in the player's data folder).
constexpr const char* RECORD_PATH = "dat/el/l0.lst";
constexpr const char* RECORD_NAME = "l0.lst";

constexpr int SPECIAL_BACK_ROW = 5;      // the cursor's "back" row; rows 0..4 are the endings
constexpr int SPECIAL_ROW_COUNT = SPECIAL_BACK_ROW + 1;
constexpr int LARGE_FADE_FRAMES = 60;    // fade-in of an opened picture before it jumps to 255

// The special screen's state, kept between visits.
struct SpecialScreen {
    int cursor;      // 0..4 an ending, 5 "back"
    int selected;    // the ending whose pictures are shown, 0..4
    int viewing;     // 1 while the large picture is open
    int fade_count;  // frames since the picture was opened or closed
};
extern SpecialScreen special;

// Loads the special-screen and ending pictures (start-up).
void load_ending_images();
// Reads the endings seen: the player's record file, else the shipped one;
// "readError" on standard output when neither can be opened (start-up). A
// field that is not 0 or 1 reads as not reached, and one debug line names
// the file and those fields; so does a player's file that cannot be read.
void load_records();
// Writes the endings seen to the player's record file, crash-safe (when an
// ending begins). False when it could not be written (reason on standard error).
bool save_records();
// Draws the large picture of the current ending (SCENE_ENDING_PICTURE).
void draw_ending_picture();
// One frame of the special screen (SCENE_SPECIAL).
void run_special_screen();

// The picture the special screen shows in row i (0..4): the ending's name
// once reached, else the secret entry. Used by the drawing and the tests.
int special_row_picture(int i);
// The small picture shown beside the list, or -1 when none is.
int special_small_picture();

}  // namespace front
