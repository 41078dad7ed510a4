// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Story runner: types the current page two bytes a frame, reveals or turns
// it on Attack (every frame while Anchor is held), draws the background, the
// portraits and the rows.
#include "front/story.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "core/shared_images.h"
#include "platform/platform.h"

#include <cstdio>
#include <iterator>

namespace front {

StoryRunner story_runner = {};
StoryImages story_images = {};

namespace {

constexpr int SKY_PERIOD = 2000;   // frames until the sky repeats
constexpr int SKY_SLOWDOWN = 2;    // frames per pixel of drift
constexpr int SKY_WIDTH = 1000;
constexpr int SPEAKER_X = 28;
constexpr int SPEAKER_Y = 450;
constexpr int FULL_BRIGHTNESS = 255;
constexpr int PATH_CHARS = 48;
constexpr int UTF8_ROW_BYTES = STORY_TEXT_BYTES * 3 / 2 + 1;  // a two-byte character is three in UTF-8

// The expressions each portrait character has pictures for.
struct PortraitFiles {
    const char* stem;
    int expressions;
};
constexpr PortraitFiles PORTRAIT_FILES[] = {
    {"hesk", 5},   // 0 Hesk: calm, determined, surprised, hurt, smiling
    {"bolm", 1},   // 1 Bolm, the lighthouse keeper
    {"wisk", 1},   // 2 Wisk, the wind fairy
    {"tarr", 2},   // 3 Tarr: proud, gentle
    {"jossa", 3},  // 4 Jossa: smug, fierce, grinning
    {"mirt", 2},   // 5 Mirt: cool, smiling
    {"quo", 2},    // 6 Quo: masked, unmasked
};
static_assert(std::size(PORTRAIT_FILES) == STORY_CHARACTERS);

const StoryRecord* record_at(int l) {
    if (l < 0 || l >= STORY_RECORDS) return nullptr;
    return &story_store.records[l];
}

// A Shift-JIS lead byte: the first of a two-byte character.
bool lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// True when byte `at` of the text is the page end: a C that closes the row's
// text (an English row can hold the letter anywhere else).
bool page_end_at(const char* text, int at) {
    return at >= 0 && at < STORY_TEXT_BYTES - 1 && text[at] == STORY_PAGE_END && text[at + 1] == '\0';
}

// True when the runner stands on a page end, the end marker or past the store.
bool at_page_end() {
    const StoryRunner& s = story_runner;
    const StoryRecord* r = record_at(s.record);
    if (r == nullptr || story_end_record(*r)) return true;
    return page_end_at(r->text, s.byte);
}

// One typing step: the next character into the current row, or the next
// row at the end of the line's text. Single bytes are typed alone so that
// no character is ever split.
void type_one() {
    StoryRunner& s = story_runner;
    if (at_page_end()) return;
    const char* text = story_store.records[s.record].text;
    const int at = s.byte;
    const unsigned char b = static_cast<unsigned char>(at >= 0 && at < STORY_TEXT_BYTES - 1 ? text[at] : 0);
    if (b == 0) {
        s.row += 1;
        s.byte = 0;
        s.record += 1;
        if (s.row < STORY_ROWS) s.rows[s.row][0] = '\0';
        return;
    }
    const bool pair = lead_byte(b) && text[at + 1] != '\0';
    const int width = pair ? 2 : 1;
    if (s.row < STORY_ROWS && (pair || !lead_byte(b))) {
        char* row = s.rows[s.row];
        for (int i = 0; i < width; ++i) row[at + i] = text[at + i];
        row[at + width] = '\0';
    }
    s.byte = at + width;
}

// Attack pressed, or each frame Anchor is held: the next page when the page
// is complete, otherwise the rest of this page at once.
void reveal_or_turn() {
    StoryRunner& s = story_runner;
    const StoryRecord* r = record_at(s.record);
    if (r != nullptr && !story_end_record(*r) && page_end_at(r->text, s.byte)) {
        s.record += 1;
        s.byte = 0;
        s.row = 0;
        return;
    }
    while (!at_page_end()) type_one();
}

void draw_background(const StoryRecord& r) {
    if (r.background != 0) {
        platform::draw_image(0, 0, story_images.veil, false);
        return;
    }
    const int x = (core::flow.scene_frame % SKY_PERIOD) / SKY_SLOWDOWN;
    platform::draw_image(x - SKY_WIDTH, 0, story_images.sky, true);
    platform::draw_image(x, 0, story_images.sky, true);
    platform::draw_image(0, 0, story_images.sky_overlay, true);
}

int portrait_handle(const StoryPortrait& p) {
    if (p.character < 0 || p.character >= STORY_CHARACTERS) return -1;
    if (p.expression < 0 || p.expression >= STORY_EXPRESSIONS) return -1;
    return story_images.portraits[p.character * STORY_EXPRESSIONS + p.expression];
}

// The shown portraits (dimmed unless lit), then the speaker frame of each lit one.
void draw_portrait_layer() {
    for (const StoryPortrait& p : story_runner.slot) {
        if (p.shown != 1) continue;
        const int level = p.lit == 1 ? FULL_BRIGHTNESS : STORY_DIM_BRIGHTNESS;
        platform::set_brightness(level, level, level);
        platform::draw_rota(p.x, p.y, 1.0, 0.0, portrait_handle(p), true);
    }
    platform::set_brightness(FULL_BRIGHTNESS, FULL_BRIGHTNESS, FULL_BRIGHTNESS);
    for (int i = 0; i < STORY_SLOTS; ++i) {
        const StoryPortrait& p = story_runner.slot[i];
        if (p.shown == 1 && p.lit == 1) platform::draw_image(SPEAKER_X, SPEAKER_Y, story_images.speaker[i], true);
    }
}

void draw_rows() {
    static char utf8[UTF8_ROW_BYTES];
    const int last = story_runner.row < STORY_ROWS ? story_runner.row : STORY_ROWS - 1;
    for (int i = 0; i <= last; ++i) {
        platform::sjis_to_utf8(story_runner.rows[i], utf8, sizeof utf8);
        platform::draw_text(STORY_TEXT_X, STORY_TEXT_Y + STORY_ROW_HEIGHT * i, core::shared.white, core::shared.font_30, 0,
                            "%s", utf8);
    }
}

void end_story(int next_scene) {
    core::flow.scene = next_scene;
    story_runner.record = story_runner.byte = story_runner.row = 0;
    for (StoryPortrait& p : story_runner.slot) p.shown = 0;
}

}  // namespace

void load_story_images() {
    for (int& h : story_images.portraits) h = -1;
    char path[PATH_CHARS];
    for (int c = 0; c < STORY_CHARACTERS; ++c) {
        for (int e = 0; e < PORTRAIT_FILES[c].expressions; ++e) {
            std::snprintf(path, sizeof path, "dat/img/adv/%s%02d.dat", PORTRAIT_FILES[c].stem, e + 1);
            story_images.portraits[c * STORY_EXPRESSIONS + e] = platform::load_image(path);
        }
    }
    story_images.sky = platform::load_image("dat/img/adv/sb00.dat");
    story_images.sky_overlay = platform::load_image("dat/img/adv/sb01.dat");
    story_images.speaker[0] = platform::load_image("dat/img/adv/sb02.dat");
    story_images.speaker[1] = platform::load_image("dat/img/adv/sb03.dat");
    story_images.veil = platform::load_image("dat/img/adv/veil.dat");
}

// One frame: input, typing, the current record's portraits, then drawing;
// at the end marker the scene moves on and no text is drawn.
void run_story(int next_scene) {
    if (core::Attack() == 1) reveal_or_turn();
    if (core::Anchor() > 0) reveal_or_turn();
    type_one();
    const StoryRecord* r = record_at(story_runner.record);
    if (r != nullptr) {
        for (int i = 0; i < STORY_SLOTS; ++i) story_runner.slot[i] = r->portrait[i];
    }
    draw_background(r != nullptr ? *r : story_store.records[0]);
    draw_portrait_layer();
    draw_portrait_layer();
    if (r == nullptr || story_end_record(*r)) {
        end_story(next_scene);
        return;
    }
    draw_rows();
}

}  // namespace front
