// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The five endings' record file and the special screen that lists them: a
// secret entry for an ending not reached yet, its name and small picture
// once reached, and its large picture (the one that closes the ending) on
// Attack.
#include "platform/state.h"
#include "front/endings.h"

#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "front/menu_cursor.h"
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace front {

SpecialScreen special;

namespace {

constexpr int ROW_X = 55;
constexpr int ROW_Y = 220;
constexpr int ROW_SPACING = 70;
constexpr int HIGHLIGHT_Y = 210;
constexpr int BACK_X = 80;
constexpr int BACK_Y = 600;
constexpr int SMALL_X = 394;
constexpr int SMALL_Y = 217;
constexpr int FULL_BRIGHTNESS = 255;
constexpr double FADE_IN_STEP = 4.25;  // added to an integer level, so each step adds 4
constexpr int LINE_BUFFER = 128;
constexpr int PATH_NAME_CHARS = 512;  // a record file's path as shown in a message
constexpr const char RECORD_HEADER[] = "/A,B,C,D,S\n";

// The pictures of one ending.
struct EndingPictures {
    const char* name;   // its name in the list
    const char* small;  // shown beside the list while selected
    const char* large;  // opened from the list; also closes the ending itself
};
constexpr EndingPictures ENDING_PICTURES[] = {
    {"dat/img/special/edtext/eds.dat", "dat/img/special/small/end_s_ga.dat", "dat/img/special/large/end_s.dat"},  // 0
    {"dat/img/special/edtext/eda.dat", "dat/img/special/small/end_a_ga.dat", "dat/img/special/large/end_a.dat"},  // 1
    {"dat/img/special/edtext/edb.dat", "dat/img/special/small/end_b_ga.dat", "dat/img/special/large/end_b.dat"},  // 2
    {"dat/img/special/edtext/edc.dat", "dat/img/special/small/end_c_ga.dat", "dat/img/special/large/end_c.dat"},  // 3
    {"dat/img/special/edtext/edd.dat", "dat/img/special/small/end_d_ga.dat", "dat/img/special/large/end_d.dat"},  // 4
};
static_assert(std::size(ENDING_PICTURES) == core::ENDING_COUNT);

struct EndingImages {
    int background;
    int highlight;
    int secret;
    int back_label;  // the options screen's "back" label
    int names[core::ENDING_COUNT];
    int small[core::ENDING_COUNT];
    int large[core::ENDING_COUNT];
};
EndingImages images;

bool seen(int ending) { return core::flow.endings_seen[ending] == 1; }

// The picture fades in by 4 a frame, then jumps to full brightness.
void fade_in_step() {
    core::flow.fade_level = static_cast<int>(core::flow.fade_level + FADE_IN_STEP);
    special.fade_count += 1;
}

void draw_special_screen() {
    platform::draw_image(0, 0, images.background, true);
    platform::set_blend(platform::BLEND_ADD, FULL_BRIGHTNESS);
    platform::draw_image(0, HIGHLIGHT_Y + ROW_SPACING * special.cursor, images.highlight, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    for (int i = 0; i < core::ENDING_COUNT; ++i) {
        platform::draw_image(ROW_X, ROW_Y + ROW_SPACING * i, special_row_picture(i), true);
    }
    platform::draw_image(BACK_X, BACK_Y, images.back_label, true);
    platform::draw_image(SMALL_X, SMALL_Y, special_small_picture(), true);
    if (special.viewing == 1) {
        const int level = core::flow.fade_level;
        platform::set_brightness(level, level, level);
        platform::draw_image(0, 0, images.large[special.selected], true);
        platform::set_brightness(FULL_BRIGHTNESS, FULL_BRIGHTNESS, FULL_BRIGHTNESS);
    }
}

// Attack closes an open picture, or opens the selected ending's when the
// cursor is on it and it has been reached; otherwise the fade runs on.
void open_close_and_fade(bool back) {
    const bool attack = core::Attack() == 1;
    const bool on_ending = special.cursor < SPECIAL_BACK_ROW;
    if (special.viewing == 1 && (attack || back)) {
        special.viewing = 0;
        special.fade_count = 0;
        fade_in_step();
    } else if (special.viewing == 0 && attack && on_ending && seen(special.selected)) {
        special.viewing = 1;
        core::flow.fade_level = 0;
        special.fade_count = 0;
        fade_in_step();
    } else if (special.fade_count >= LARGE_FADE_FRAMES) {
        core::flow.fade_level = FULL_BRIGHTNESS;
        special.fade_count += 1;
    } else {
        fade_in_step();
    }
}

}  // namespace

int special_row_picture(int i) {
    if (i < 0 || i >= core::ENDING_COUNT) return -1;
    return seen(i) ? images.names[i] : images.secret;
}

int special_small_picture() {
    const int q = special.selected;
    if (q < 0 || q >= core::ENDING_COUNT || core::flow.endings_seen[q] <= 0) return -1;
    return images.small[q];
}

void load_ending_images() {
    images.background = platform::load_image("dat/img/special/sb00.jpg");
    images.highlight = platform::load_image("dat/img/special/sb01.dat");
    images.secret = platform::load_image("dat/img/special/edtext/secret.dat");
    images.back_label = platform::load_image("dat/img/option/ot06.dat");
    for (int i = 0; i < core::ENDING_COUNT; ++i) {
        images.names[i] = platform::load_image(ENDING_PICTURES[i].name);
        images.small[i] = platform::load_image(ENDING_PICTURES[i].small);
        images.large[i] = platform::load_image(ENDING_PICTURES[i].large);
    }
}

namespace {

// Opens the player's record file, else the shipped one, and leaves the name
// to show in messages in `name`. A player's file that exists but cannot be
// read is named on standard error; having none yet is normal. A missing
// shipped file is named by the data folder's check at start-up.
int open_records(char* name, int size) {
    if (platform::player_file_path(platform::PLAYER_DATA, RECORD_NAME, name, size)) {
        errno = 0;
        const int file = platform::open_player_file(platform::PLAYER_DATA, RECORD_NAME);
        if (file != 0) return file;
        if (errno != ENOENT && errno != 0) {
            platform::debug_line("%s: cannot be read (%s), the shipped record is used\n", name, std::strerror(errno));
        }
    }
    std::snprintf(name, size, "%s", RECORD_PATH);
    return platform::file_open(RECORD_PATH);
}

// Names, once, the fields of the record file that were not 0 or 1 (bit i for field i).
void report_refused_fields(const char* name, unsigned refused) {
    if (refused == 0) return;
    char fields[LINE_BUFFER] = {};
    for (int i = 0; i < core::ENDING_COUNT; ++i) {
        if ((refused & (1u << i)) == 0) continue;
        const size_t used = std::strlen(fields);
        std::snprintf(fields + used, sizeof fields - used, "%s%d", used > 0 ? ", " : "", i + 1);
    }
    const bool several = (refused & (refused - 1)) != 0;
    platform::debug_line("%s: %s %s %s not 0 or 1, read as not reached\n", name, several ? "fields" : "field", fields,
                         several ? "are" : "is");
}

}  // namespace

void load_records() {
    char name[PATH_NAME_CHARS];
    const int file = open_records(name, sizeof name);
    if (file == 0) {
        std::printf("readError");
        std::fflush(stdout);
        return;
    }
    core::skip_header_line(file);
    unsigned refused = 0;
    for (int i = 0; i < core::ENDING_COUNT; ++i) {
        const int flag = core::read_field(file, 1);
        if (flag < 0) refused |= 1u << i;
        core::flow.endings_seen[i] = flag < 0 ? 0 : flag;
    }
    platform::file_close(file);
    report_refused_fields(name, refused);
}

bool save_records() {
    const int* s = core::flow.endings_seen;
    char text[LINE_BUFFER];
    const int size = std::snprintf(text, sizeof text, "%s%d,%d,%d,%d,%d\n", RECORD_HEADER, s[0], s[1], s[2], s[3], s[4]);
    if (platform::write_player_file(platform::PLAYER_DATA, RECORD_NAME, text, size) == 0) return true;
    core::report_failed_save("records", platform::PLAYER_DATA, RECORD_NAME);
    return false;
}

void draw_ending_picture() {
    const int ending = core::flow.ending_number;
    if (ending < 0 || ending >= core::ENDING_COUNT) return;
    platform::draw_image(0, 0, images.large[ending], true);
}

// Draws the screen, then moves the cursor (not while a picture is open),
// follows it with the selection, takes "back" (or Escape and the pad's
// Back, which close an open picture first), and opens, closes and fades
// the large picture.
void run_special_screen() {
    draw_special_screen();
    const bool back = back_pressed();
    if (special.viewing == 0) move_menu_cursor(special.cursor, SPECIAL_ROW_COUNT, CURSOR_SILENT);
    if (special.cursor < SPECIAL_BACK_ROW) special.selected = special.cursor;
    if ((special.cursor == SPECIAL_BACK_ROW && core::Attack() == 1) || (back && special.viewing == 0)) {
        special.fade_count = 0;
        core::flow.scene = core::SCENE_TITLE;
    }
    open_close_and_fade(back);
}

// The ending pictures, for the game-state register.
int ending_picture_state(platform::StateBlock* out) {
    out[0] = {"front.ending_images", &images, sizeof images};
    return 1;
}

}  // namespace front
