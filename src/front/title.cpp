// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Logo and title menu: four items centred on the screen, a wrapping cursor.
#include "core/sounds.h"
#include "front/title.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "audio/audio.h"
#include "front/menu_cursor.h"
#include "platform/platform.h"

#include <iterator>

namespace front {

TitleImages title_images = {-1, -1, -1, {-1, -1, -1, -1}};
int title_cursor = 0;

namespace {

constexpr int ITEM_Y[] = {400, 470, 540, 610};
static_assert(std::size(ITEM_Y) == TITLE_ITEM_COUNT);
constexpr int SCREEN_CENTRE_X = 500;

// Where each item leads.
void choose_start() { core::flow.scene = core::SCENE_STORY_BEFORE_STAGE_LOAD; }
void choose_special() { core::flow.scene = core::SCENE_SPECIAL; }
void choose_options() { core::flow.scene = core::SCENE_OPTIONS; }
void choose_quit() {
    core::flow.scene = core::SCENE_QUIT;
    core::flow.scene_frame = 0;
}

using Choice = void (*)();
constexpr Choice CHOICES[] = {
    choose_start,    // 0 start a new game: the story before stage 0
    choose_special,  // 1 the special screen
    choose_options,  // 2 the options screen
    choose_quit,     // 3 quit, 61 frames later
};
static_assert(sizeof(CHOICES) / sizeof(CHOICES[0]) == TITLE_ITEM_COUNT);

}  // namespace

void load_title_images() {
    title_images.background = platform::load_image("dat/img/title/t01.dat");
    title_images.cursor = platform::load_image("dat/img/title/t02.dat");
    title_images.items[0] = platform::load_image("dat/img/title/t03.dat");
    title_images.items[2] = platform::load_image("dat/img/title/t04.dat");
    title_images.items[1] = platform::load_image("dat/img/title/t05.dat");
    title_images.items[3] = platform::load_image("dat/img/title/t06.dat");
}

void load_logo_image() { title_images.logo = platform::load_image("dat/img/title/zl00.dat"); }

void draw_logo() { platform::draw_image(0, 0, title_images.logo, false); }

void draw_title_background() { platform::draw_image(0, 0, title_images.background, true); }

// Draws the cursor and the items, then moves the cursor or acts on a choice.
void run_title_menu() {
    platform::draw_image(0, ITEM_Y[title_cursor], title_images.cursor, true);
    for (int i = 0; i < TITLE_ITEM_COUNT; ++i) {
        int w = 0;
        int h = 0;
        platform::image_size(title_images.items[i], &w, &h);
        platform::draw_image(SCREEN_CENTRE_X - w / 2, ITEM_Y[i], title_images.items[i], true);
    }
    platform::set_brightness(255, 255, 255);
    move_menu_cursor(title_cursor, TITLE_ITEM_COUNT, CURSOR_CLICKS);
    if (core::Attack() == 1) {
        core::request_sound_effect(core::SOUND_DECIDE);
        CHOICES[title_cursor]();
    }
}

}  // namespace front
