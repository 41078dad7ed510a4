// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Story scripts: one record per line of "dat/adv/<first>_<second>.str", read
// field by field into a fixed store that keeps the last script read.
#pragma once

#include "core/load_failure.h"

namespace front {

constexpr int STORY_RECORDS = 128;      // store size, end marker included
constexpr int STORY_LABEL_BYTES = 50;   // field 1 is cut here
constexpr int STORY_TEXT_BYTES = 256;   // field 15: 255 bytes and its terminator
constexpr int STORY_NUMBER_DIGITS = 4;  // longest position field
constexpr int STORY_SLOTS = 2;          // first and second portrait
constexpr char STORY_PAGE_END = 'C';    // closing a row's text: the page ends here
constexpr char STORY_END_MARK = 'X';    // a text starting with it ends the script

struct StoryPortrait {
    int character;   // 0..6
    int shown;       // 1: drawn
    int lit;         // 1: full brightness with its speaker frame; 0: dimmed
    int expression;  // 0..9
    int x, y;        // centre on screen
};

struct StoryRecord {
    char label[STORY_LABEL_BYTES + 1];
    int background;  // 0 the drifting sky, otherwise the curtain
    StoryPortrait portrait[STORY_SLOTS];
    char text[STORY_TEXT_BYTES];
};

struct StoryStore {
    StoryRecord records[STORY_RECORDS];
    int count;  // records read; the end marker follows them
};

// The store starts with only an end marker, so a story played before any
// script was read ends at once.
extern StoryStore story_store;

// Reads the script (first, second) in the language spoken into the store (the scene flow's story
// loading scenes). A missing or empty file is named on standard error,
// returned, and keeps the store.
core::LoadFailure load_story(int first, int second);

// True when the record is the end marker.
bool story_end_record(const StoryRecord& r);

}  // namespace front
