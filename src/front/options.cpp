// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Options screen: button assignment for Attack, Anchor and Jump, the two
// volume steps, saving the configuration and going back to the title.
#include "platform/state.h"
#include "core/sounds.h"
#include "front/options.h"

#include "core/config.h"
#include "core/game_flow.h"
#include "core/shared_images.h"
#include "core/input.h"
#include "audio/audio.h"
#include "front/keyboard_page.h"
#include "front/menu_cursor.h"
#include "front/title.h"
#include "platform/platform.h"

#include <cstdio>
#include <iterator>

namespace front {

int option_cursor = 0;
int save_failed_frames = 0;

namespace {

constexpr int LABEL_X = 55;
constexpr int LABEL_Y[] = {110, 180, 250, 400, 480, 560, 640, 696};
static_assert(std::size(LABEL_Y) == OPTION_ITEM_COUNT);
constexpr int DIGIT_COUNT = 10;
constexpr int LARGE_DIGIT_COUNT = 5;
// A working assignment is shown by the name the pad gives its button,
// centred in the background's box for it.
constexpr int BUTTON_NAME_CENTRE_X = 337;
constexpr int BUTTON_NAME_DY = 4;
constexpr int STEP_X = 355;
constexpr int STEP_SPACING = 80;
constexpr int MAX_STEP = 4;
constexpr int FIRST_BUTTON = 4;
constexpr int KEY_TAB = 0x0F;
constexpr int SAVED_NOTICE_FRAMES = 90;
constexpr int SAVED_X = 300;
constexpr int HINT_X = 560;
constexpr int HINT_Y = 8;  // top right: the language row uses the bottom
constexpr int HINT_BOX_X2 = 1000;
constexpr int HINT_BOX_Y2 = 36;
constexpr int HINT_BOX_ALPHA = 150;
constexpr int LANGUAGE_LABEL_X = 62;
constexpr int LANGUAGE_TEXT_DY = 8;  // the 30-pixel text sits in the row as the label pictures do
constexpr int LANGUAGE_CHOICE_X[core::LANGUAGE_COUNT] = {355, 515};

constexpr core::Words SAVED_TEXT = {"保存しました", "Saved"};
constexpr core::Words HINT_TEXT = {"Tab: キーボードのキー    Escape: もどる", "Tab: keyboard keys    Escape: back"};
constexpr core::Words LANGUAGE_LABEL = {"言語", "Language"};
// Each language is named in its own words, so a player finds theirs.
constexpr const char* LANGUAGE_NAMES[core::LANGUAGE_COUNT] = {"日本語", "English"};

struct OptionImages {
    int background;
    int labels[OPTION_PICTURE_ITEMS];
    int digits[DIGIT_COUNT];
    int large_digits[LARGE_DIGIT_COUNT];  // 1..5
};
OptionImages images;

// What the options screen adds around the design's page: the keyboard page
// and the confirmation after a save.
struct OptionsExtras {
    bool keyboard_page;  // the keyboard page is showing
    int saved_frames;    // "Saved" shows while above 0
};
OptionsExtras extras;

// The working assignment each button item edits, and the two others it may
// swap with, in the order they are tested.
struct AssignmentItem {
    int core::KeyAssignments::*own;
    int core::KeyAssignments::*first;
    int core::KeyAssignments::*second;
};
constexpr AssignmentItem ASSIGNMENT_ITEMS[] = {
    {&core::KeyAssignments::attack, &core::KeyAssignments::anchor, &core::KeyAssignments::jump},  // 0
    {&core::KeyAssignments::anchor, &core::KeyAssignments::attack, &core::KeyAssignments::jump},  // 1
    {&core::KeyAssignments::jump, &core::KeyAssignments::anchor, &core::KeyAssignments::attack},  // 2
};

void draw_screen() {
    platform::draw_image(0, 0, images.background, false);
    platform::draw_image(0, LABEL_Y[option_cursor], title_images.cursor, true);
    for (int i = 0; i < OPTION_PICTURE_ITEMS; ++i) platform::draw_image(LABEL_X, LABEL_Y[i], images.labels[i], true);
    for (int i = 0; i < 3; ++i) {
        const char* name = platform::pad_button_name(core::config.working.*ASSIGNMENT_ITEMS[i].own);
        const int w = platform::text_width(core::shared.font_30, "%s", name);
        platform::draw_text(BUTTON_NAME_CENTRE_X - w / 2, LABEL_Y[i] + BUTTON_NAME_DY, core::shared.white,
                            core::shared.font_30, core::shared.near_black, "%s", name);
    }
    const int steps[2] = {core::config.music_step, core::config.effect_step};
    for (int k = 0; k < 2; ++k) {
        const int y = LABEL_Y[3 + k];
        for (int i = 0; i <= MAX_STEP; ++i) {
            const int x = STEP_X + STEP_SPACING * i;
            if (i == steps[k]) {
                platform::draw_image(x - 10, y - 10, images.large_digits[i], true);
            } else {
                platform::draw_image(x, y, images.digits[i + 1], true);
            }
        }
    }
    if (save_failed_frames > 0) {
        --save_failed_frames;
        draw_save_failed(SAVED_X, LABEL_Y[5] + 8);
    }
}

// Held buttons 4..15 assign themselves to the item's function, swapping with
// the first other function that already holds the button.
void assign_buttons(const AssignmentItem& item) {
    if (platform::joypad_count() <= 0) return;
    core::KeyAssignments& w = core::config.working;
    for (int b = FIRST_BUTTON; b < core::PAD_COUNT; ++b) {
        if (core::pad_hold[b] <= 0) continue;
        const int old = w.*item.own;
        w.*item.own = b;
        if (w.*item.first == b) {
            w.*item.first = old;
        } else if (w.*item.second == b) {
            w.*item.second = old;
        }
    }
}

// Right raises and Left lowers a volume step within 0..4.
void step_volume(int& step) {
    if (core::Right() == 1 && step < MAX_STEP) {
        step += 1;
    } else if (core::Left() == 1 && step > 0) {
        step -= 1;
    }
}

void save_item() {
    const bool confirm = core::CheckStatePad(core::config.working.attack) == 1 || core::Jump() == 1 ||
                         core::Anchor() == 1;
    if (!confirm) return;
    core::config.live.attack = core::config.working.attack;
    core::config.live.jump = core::config.working.jump;
    core::config.live.anchor = core::config.working.anchor;
    core::config.live.start = core::config.working.start;
    core::config.live.bomb = core::config.working.bomb;
    if (core::save_config()) {
        save_failed_frames = 0;
        core::request_sound_effect(core::SOUND_DECIDE);
        extras.saved_frames = SAVED_NOTICE_FRAMES;
    } else {
        save_failed_frames = SAVE_FAILED_FRAMES;
        extras.saved_frames = 0;
    }
}

// The confirmation beside the save label and the way to the keyboard page.
void draw_extras() {
    const core::SharedResources& s = core::shared;
    if (extras.saved_frames > 0) {
        --extras.saved_frames;
        platform::draw_text(SAVED_X, LABEL_Y[OPTION_SAVE] + 8, platform::color(160, 255, 160), s.font_30, s.near_black,
                            "%s", core::say(SAVED_TEXT));
    }
    platform::set_blend(platform::BLEND_ALPHA, HINT_BOX_ALPHA);
    platform::draw_box(HINT_X - 12, 0, HINT_BOX_X2, HINT_BOX_Y2, s.near_black, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    platform::draw_text_default(HINT_X, HINT_Y, s.white, "%s", core::say(HINT_TEXT));
}

// The language row: its label, then both languages, the one spoken lit.
void draw_language_row() {
    const core::SharedResources& s = core::shared;
    const int y = LABEL_Y[OPTION_LANGUAGE] + LANGUAGE_TEXT_DY;
    platform::draw_text(LANGUAGE_LABEL_X, y, s.white, s.font_30, s.near_black, "%s", core::say(LANGUAGE_LABEL));
    for (int l = 0; l < core::LANGUAGE_COUNT; ++l) {
        const uint32_t ink = l == core::language() ? platform::color(255, 214, 120) : platform::color(140, 150, 170);
        platform::draw_text(LANGUAGE_CHOICE_X[l], y, ink, s.font_30, s.near_black, "%s", LANGUAGE_NAMES[l]);
    }
}

// Left, Right or Attack switch the language at once and keep it in the
// configuration file.
void language_item() {
    if (core::Left() != 1 && core::Right() != 1 && core::Attack() != 1) return;
    core::set_language(core::language() == core::LANGUAGE_EN ? core::LANGUAGE_JA : core::LANGUAGE_EN);
    core::request_sound_effect(core::SOUND_DECIDE);
    save_failed_frames = core::save_config() ? 0 : SAVE_FAILED_FRAMES;
}

void back_item() {
    for (int b = FIRST_BUTTON; b < core::PAD_COUNT; ++b) {
        if (core::pad_hold[b] != 1) continue;
        core::flow.scene = core::SCENE_TITLE;
        core::request_sound_effect(core::SOUND_DECIDE);
        return;
    }
}

}  // namespace

void draw_save_failed(int x, int y) {
    platform::draw_text(x, y, core::shared.red, core::shared.font_30, core::shared.white, "%s", core::say(SAVE_FAILED_TEXT));
}

void load_option_images() {
    char path[64];
    images.background = platform::load_image("dat/img/option/ob00.jpg");
    for (int i = 0; i < OPTION_PICTURE_ITEMS; ++i) {
        std::snprintf(path, sizeof path, "dat/img/option/ot%02d.dat", i);
        images.labels[i] = platform::load_image(path);
    }
    for (int i = 0; i < DIGIT_COUNT; ++i) {
        std::snprintf(path, sizeof path, "dat/img/option/number/%d.dat", i);
        images.digits[i] = platform::load_image(path);
    }
    for (int i = 0; i < LARGE_DIGIT_COUNT; ++i) {
        std::snprintf(path, sizeof path, "dat/img/option/large/%d.dat", i + 1);
        images.large_digits[i] = platform::load_image(path);
    }
}

void run_options() {
    if (extras.keyboard_page) {
        extras.keyboard_page = run_keyboard_page(images.background);
        return;
    }
    draw_screen();
    draw_language_row();
    draw_extras();
    if (back_pressed()) {
        core::flow.scene = core::SCENE_TITLE;
        core::request_sound_effect(core::SOUND_DECIDE);
        return;
    }
    if (core::key_hold[KEY_TAB] == 1) {
        open_keyboard_page();
        extras.keyboard_page = true;
        return;
    }
    move_menu_cursor(option_cursor, OPTION_ITEM_COUNT, CURSOR_CLICKS);
    switch (option_cursor) {
        case 0:
        case 1:
        case 2:
            assign_buttons(ASSIGNMENT_ITEMS[option_cursor]);
            break;
        case 3:
            step_volume(core::config.music_step);
            if (core::Attack() == 1) audio::apply_music_volume();
            break;
        case 4:
            step_volume(core::config.effect_step);
            if (core::Attack() == 1) {
                audio::apply_effect_volume();
                core::request_sound_effect(core::SOUND_SAMPLE);
            }
            break;
        case OPTION_SAVE:
            save_item();
            break;
        case OPTION_LANGUAGE:
            language_item();
            break;
        default:
            back_item();
            break;
    }
}

// The options screen's pictures and extras, for the game-state register.
int options_state(platform::StateBlock* out) {
    out[0] = {"front.option_images", &images, sizeof images};
    out[1] = {"front.options_extras", &extras, sizeof extras};
    return 2;
}

}  // namespace front
