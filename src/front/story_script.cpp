// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Story script loader: the fields of each line read one byte at a time, the
// text as the rest of the line, an end marker after the last record.
#include "front/story_script.h"

#include "core/words.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace front {

StoryStore story_store = {{{{}, 0, {}, {STORY_END_MARK, '\0'}}}, 0};

namespace {

constexpr char COMMENT = '/';
constexpr char SEPARATOR = ',';

// Field 1: up to 50 bytes ended by a comma. A slash skips the rest of its
// line and the label goes on with the next line.
void read_label(int h, char* out) {
    int n = 0;
    while (n < STORY_LABEL_BYTES) {
        int c = platform::file_getc(h);
        if (c < 0 || c == SEPARATOR) break;
        if (c == COMMENT) {
            do c = platform::file_getc(h);
            while (c >= 0 && c != '\n');
            continue;
        }
        out[n++] = static_cast<char>(c);
    }
    out[n] = '\0';
}

// A one-character field: the character, then exactly one separator byte.
// The value is its decimal conversion (a non-digit reads 0).
int read_char_field(int h) {
    int c = platform::file_getc(h);
    platform::file_getc(h);
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// A number of up to four digits ended by its comma. A longer number loses
// its fifth byte and leaves its comma to the next field.
int read_number_field(int h) {
    char digits[STORY_NUMBER_DIGITS + 1] = {};
    for (int n = 0; n <= STORY_NUMBER_DIGITS; ++n) {
        int c = platform::file_getc(h);
        if (c < 0 || c == SEPARATOR) break;
        if (n < STORY_NUMBER_DIGITS) digits[n] = static_cast<char>(c);
    }
    return std::atoi(digits);
}

void read_portrait(int h, StoryPortrait& p) {
    p.character = read_char_field(h);
    p.shown = read_char_field(h);
    p.lit = read_char_field(h);
    p.expression = read_char_field(h);
    p.x = read_number_field(h);
    p.y = read_number_field(h);
}

void read_record(int h, StoryRecord& r) {
    read_label(h, r.label);
    r.background = read_char_field(h);
    for (StoryPortrait& p : r.portrait) read_portrait(h, p);
    if (platform::file_gets(h, r.text, STORY_TEXT_BYTES) < 0) r.text[0] = '\0';
}

}  // namespace

bool story_end_record(const StoryRecord& r) { return r.text[0] == STORY_END_MARK; }

// Reads records while the file has bytes left and the store has room for
// them and the end marker. A missing or empty script keeps the store.
core::LoadFailure load_story(int first, int second) {
    char path[core::LOAD_PATH_CHARS];
    // The English scripts sit in their own folder beside the Japanese ones.
    const char* folder = core::language() == core::LANGUAGE_EN ? "dat/adv/en" : "dat/adv";
    std::snprintf(path, sizeof path, "%s/%d_%d.str", folder, first, second);
    const int h = platform::file_open(path);
    if (h == 0) return core::load_failure(path, core::LOAD_MISSING);
    if (platform::file_eof(h)) {
        platform::file_close(h);
        return core::load_failure(path, core::LOAD_EMPTY);
    }
    int count = 0;
    while (!platform::file_eof(h) && count < STORY_RECORDS - 1) {
        StoryRecord& r = story_store.records[count];
        std::memset(&r, 0, sizeof r);
        read_record(h, r);
        ++count;
    }
    StoryRecord& end = story_store.records[count];
    std::memset(&end, 0, sizeof end);
    end.text[0] = STORY_END_MARK;
    story_store.count = count;
    platform::file_close(h);
    return core::load_ok();
}

}  // namespace front
