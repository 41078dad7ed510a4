// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard page of the options screen: pick a row, press Z (or Enter), then
// the new key. A key already used by another function swaps with it.
#include "platform/state.h"
#include "front/keyboard_page.h"

#include "core/config.h"
#include "core/input.h"
#include "front/menu_cursor.h"
#include "front/options.h"
#include "front/panel_menu.h"
#include "core/shared_images.h"
#include "core/sounds.h"
#include "front/title.h"
#include "platform/platform.h"

namespace front {

namespace {

constexpr int KEY_ESCAPE = 0x01;
constexpr int KEY_RETURN = 0x1C;
constexpr int KEY_CURSOR_UP = 0xC8;
constexpr int KEY_CURSOR_DOWN = 0xD0;
// Keys the program keeps for itself: F3 frame time, F11 full screen, F12 shot.
constexpr int RESERVED_KEYS[] = {0x3D, 0x57, 0x58};
constexpr int SAVED_NOTICE_FRAMES = 90;

// Over the options background: its heading stays, a subtitle follows it,
// and a panel over the buttons page's rows holds this page's rows.
constexpr int SUBTITLE_X = 392;
constexpr int SUBTITLE_Y = 40;
constexpr int PANEL_X1 = 30, PANEL_Y1 = 96, PANEL_X2 = 770, PANEL_Y2 = 712;
constexpr int PANEL_RGB[3] = {24, 34, 66};  // the navy of the buttons page's panel
constexpr int FIRST_ROW_Y = 112;
constexpr int ROW_SPACING = 44;
constexpr int CURSOR_DY = -14;  // the title's cursor bar centred on a row of 30-point text
constexpr int LABEL_X = 62;
constexpr int VALUE_X = 520;
constexpr int HINT_Y = 676;

enum RowKind : int { ROW_KEY, ROW_FOCUS, ROW_RENDERER, ROW_DEFAULTS, ROW_SAVE, ROW_BACK };
// The drawing choices as the renderer row shows them, in enum order.
constexpr const char* RENDERER_LABELS[platform::RENDERER_CHOICE_COUNT] = {"Automatic", "GPU", "Software"};

struct Row {
    RowKind kind;
    core::Words label;
    int core::KeyBindings::*key;  // ROW_KEY only
};
// The page top to bottom; Bomb is left out: no game logic reads it.
constexpr Row ROWS[] = {
    {ROW_KEY, {"左", "Left"}, &core::KeyBindings::left},
    {ROW_KEY, {"右", "Right"}, &core::KeyBindings::right},
    {ROW_KEY, {"上", "Up"}, &core::KeyBindings::up},
    {ROW_KEY, {"下", "Down"}, &core::KeyBindings::down},
    {ROW_KEY, {"ジャンプ", "Jump"}, &core::KeyBindings::jump},
    {ROW_KEY, {"攻撃・決定", "Attack / confirm"}, &core::KeyBindings::attack},
    {ROW_KEY, {"アンカー", "Anchor"}, &core::KeyBindings::anchor},
    {ROW_KEY, {"ポーズ", "Pause"}, &core::KeyBindings::start},
    {ROW_FOCUS, {"ウィンドウを離れたらポーズ", "Pause when unfocused"}, nullptr},
    {ROW_RENDERER, {"描画方式（次の起動から）", "Drawing (next start)"}, nullptr},
    {ROW_DEFAULTS, {"初期設定に戻す", "Default keys"}, nullptr},
    {ROW_SAVE, {"保存", "Save"}, nullptr},
    {ROW_BACK, {"戻る", "Back"}, nullptr},
};
constexpr int ROW_COUNT = sizeof ROWS / sizeof ROWS[0];
static_assert(ROW_COUNT == 13);

// Asked when the page is left with changes not saved.
enum LeaveAnswer : int { LEAVE_SAVE, LEAVE_DISCARD, LEAVE_STAY, LEAVE_ANSWER_COUNT };
constexpr core::Words LEAVE_HEADING = {"変更を保存しますか？", "Save your changes?"};
constexpr core::Words LEAVE_NOTE = {"キーの変更はまだ保存されていません", "The new keys are not saved yet"};
constexpr core::Words LEAVE_ANSWERS[LEAVE_ANSWER_COUNT] = {
    {"保存して戻る", "Save and go back"},       // LEAVE_SAVE
    {"保存せずに戻る", "Discard and go back"},  // LEAVE_DISCARD
    {"このページに残る", "Stay on this page"},  // LEAVE_STAY
};
constexpr core::Words STAY = {"残る", "stay"};
constexpr core::Words SUBTITLE = {"キーボード", "Keyboard"};
constexpr core::Words PRESS_A_KEY = {"キーを押してください…", "Press a key..."};
constexpr core::Words SETTING_ON = {"オン", "On"};
constexpr core::Words SETTING_OFF = {"オフ", "Off"};
constexpr core::Words SAVED = {"保存しました", "Saved"};
constexpr core::Words HINT_WAITING = {"新しいキーを押してください。Escape で元のまま", "Press the new key; Escape keeps the old one."};
constexpr core::Words HINT = {"Z か Enter: 変更    Escape: ボタンの設定へ戻る", "Z or Enter: change    Escape: back to the buttons"};
constexpr PanelMenu LEAVE_MENU = {&LEAVE_HEADING, &LEAVE_NOTE, LEAVE_ANSWERS, LEAVE_ANSWER_COUNT, &STAY};

struct KeyboardPage {
    int cursor;
    bool asking_leave;       // the question above is open
    int leave_answer;        // its cursor, a LeaveAnswer
    bool waiting;            // the next key pressed binds the current row
    int saved_frames;        // "Saved" shows while above 0
    int save_failed_frames;  // the failed-save message shows while above 0
    core::KeyBindings keys;   // working copy
    bool pause_on_focus_loss;
    platform::RendererChoice renderer;
};
KeyboardPage page;

bool pressed_key(int code) { return core::key_hold[code] == 1; }

bool is_reserved(int code) {
    for (int r : RESERVED_KEYS) {
        if (r == code) return true;
    }
    return false;
}

// The first key (lowest scan code) pressed this frame that can be bound, or 0.
int newly_pressed_key() {
    for (int code = 1; code < core::KEY_COUNT; ++code) {
        if (pressed_key(code) && !is_reserved(code) && platform::key_name(code)[0] != '\0') return code;
    }
    return 0;
}

// Binds the row's function to code; a function that had it takes the old key.
void bind(int core::KeyBindings::*field, int code) {
    const int old = page.keys.*field;
    for (int core::KeyBindings::*other : core::KEY_BINDING_FIELDS) {
        if (other != field && page.keys.*other == code) page.keys.*other = old;
    }
    page.keys.*field = code;
}

// Makes the page's keys live and writes the configuration; false when the
// file could not be written (the page then says so).
bool save() {
    core::config.keys = page.keys;
    core::config.pause_on_focus_loss = page.pause_on_focus_loss;
    core::config.renderer = page.renderer;
    if (core::save_config()) {
        page.saved_frames = SAVED_NOTICE_FRAMES;
        page.save_failed_frames = 0;
        core::request_sound_effect(core::SOUND_DECIDE);
        return true;
    }
    page.saved_frames = 0;
    page.save_failed_frames = SAVE_FAILED_FRAMES;
    return false;
}

// Whether the page holds changes the configuration does not.
bool unsaved_changes() {
    for (int core::KeyBindings::*field : core::KEY_BINDING_FIELDS) {
        if (page.keys.*field != core::config.keys.*field) return true;
    }
    return page.pause_on_focus_loss != core::config.pause_on_focus_loss;
}

// Leaving: at once without changes, else the question opens. False when
// the page is left.
bool try_leave() {
    core::request_sound_effect(core::SOUND_DECIDE);
    if (!unsaved_changes()) return false;
    page.asking_leave = true;
    page.leave_answer = LEAVE_SAVE;
    return true;
}

// The open question: save, discard or stay. False when the page is left.
bool run_leave_question() {
    move_menu_cursor(page.leave_answer, LEAVE_ANSWER_COUNT, CURSOR_CLICKS);
    if (back_pressed()) {
        page.asking_leave = false;
        return true;
    }
    if (core::Attack() != 1 && !pressed_key(KEY_RETURN)) return true;
    page.asking_leave = false;
    switch (page.leave_answer) {
        case LEAVE_SAVE: return !save();  // a failed save stays to say so
        case LEAVE_DISCARD: core::request_sound_effect(core::SOUND_DECIDE); return false;
        default: return true;
    }
}

void draw_page(int background) {
    const core::SharedResources& s = core::shared;
    platform::draw_image(0, 0, background, false);
    platform::draw_box(PANEL_X1, PANEL_Y1, PANEL_X2, PANEL_Y2, platform::color(PANEL_RGB[0], PANEL_RGB[1], PANEL_RGB[2]),
                       true);
    platform::draw_image(0, FIRST_ROW_Y + ROW_SPACING * page.cursor + CURSOR_DY, title_images.cursor, true);
    platform::draw_text(SUBTITLE_X, SUBTITLE_Y, s.white, s.font_30, s.near_black, "%s", core::say(SUBTITLE));
    for (int i = 0; i < ROW_COUNT; ++i) {
        const Row& row = ROWS[i];
        const int ry = FIRST_ROW_Y + ROW_SPACING * i;
        platform::draw_text(LABEL_X, ry, s.white, s.font_30, s.near_black, "%s", core::say(row.label));
        if (row.kind == ROW_KEY) {
            const bool asking = page.waiting && page.cursor == i;
            platform::draw_text(VALUE_X, ry, asking ? platform::color(255, 220, 120) : s.white, s.font_30,
                                s.near_black, "%s", asking ? core::say(PRESS_A_KEY) : platform::key_name(page.keys.*row.key));
        } else if (row.kind == ROW_FOCUS) {
            platform::draw_text(VALUE_X, ry, s.white, s.font_30, s.near_black, "%s",
                                core::say(page.pause_on_focus_loss ? SETTING_ON : SETTING_OFF));
        } else if (row.kind == ROW_RENDERER) {
            platform::draw_text(VALUE_X, ry, s.white, s.font_30, s.near_black, "%s", RENDERER_LABELS[page.renderer]);
        } else if (row.kind == ROW_SAVE && keyboard_save_notice() == NOTICE_SAVED) {
            platform::draw_text(VALUE_X, ry, platform::color(160, 255, 160), s.font_30, s.near_black, "%s", core::say(SAVED));
        } else if (row.kind == ROW_SAVE && keyboard_save_notice() == NOTICE_FAILED) {
            draw_save_failed(VALUE_X, ry);
        }
    }
    platform::draw_text_default(LABEL_X, HINT_Y, s.white, "%s",
                                core::say(page.waiting ? HINT_WAITING : HINT));
}

// Acts on the current row when it is confirmed (Attack, or Enter).
void confirm_row() {
    const Row& row = ROWS[page.cursor];
    switch (row.kind) {
        case ROW_KEY: page.waiting = true; break;
        case ROW_FOCUS: page.pause_on_focus_loss = !page.pause_on_focus_loss; break;
        case ROW_RENDERER:
            page.renderer = platform::RendererChoice((page.renderer + 1) % platform::RENDERER_CHOICE_COUNT);
            break;
        case ROW_DEFAULTS: page.keys = core::DEFAULT_KEYS; break;
        case ROW_SAVE: static_cast<void>(save()); return;
        case ROW_BACK: break;
    }
    core::request_sound_effect(core::SOUND_DECIDE);
}

// The next key binds the current row; Escape keeps the old one.
void wait_for_key() {
    if (pressed_key(KEY_ESCAPE)) {
        page.waiting = false;
    } else if (const int code = newly_pressed_key(); code != 0) {
        bind(ROWS[page.cursor].key, code);
        page.waiting = false;
        core::request_sound_effect(core::SOUND_DECIDE);
    }
}

// The rows: the cursor moves, a row is confirmed, or the page is left.
// False when the page is left.
bool run_rows() {
    if (back_pressed()) return try_leave();
    if (core::Up() == 1 || pressed_key(KEY_CURSOR_UP)) {
        page.cursor = row_above(page.cursor, ROW_COUNT);
        core::request_sound_effect(core::SOUND_CURSOR);
    } else if (core::Down() == 1 || pressed_key(KEY_CURSOR_DOWN)) {
        page.cursor = row_below(page.cursor, ROW_COUNT);
        core::request_sound_effect(core::SOUND_CURSOR);
    }
    if (core::Attack() == 1 || pressed_key(KEY_RETURN)) {
        if (ROWS[page.cursor].kind == ROW_BACK) return try_leave();
        confirm_row();
    }
    return true;
}

}  // namespace

SaveNotice keyboard_save_notice() {
    if (page.saved_frames > 0) return NOTICE_SAVED;
    return page.save_failed_frames > 0 ? NOTICE_FAILED : NOTICE_NONE;
}

void open_keyboard_page() {
    page = KeyboardPage{};
    page.keys = core::config.keys;
    page.pause_on_focus_loss = core::config.pause_on_focus_loss;
    page.renderer = core::config.renderer;
}

bool run_keyboard_page(int background) {
    if (page.saved_frames > 0) --page.saved_frames;
    if (page.save_failed_frames > 0) --page.save_failed_frames;
    if (page.waiting) {
        wait_for_key();
    } else if (page.asking_leave) {
        if (!run_leave_question()) return false;
    } else if (!run_rows()) {
        return false;
    }
    draw_page(background);
    if (page.asking_leave) draw_panel_menu(LEAVE_MENU, page.leave_answer);
    return true;
}

// The keyboard page, for the game-state register.
int keyboard_page_state(platform::StateBlock* out) {
    out[0] = {"front.keyboard_page", &page, sizeof page};
    return 1;
}

}  // namespace front
