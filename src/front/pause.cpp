// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pause menu: Start freezes stage play or a boss fight over a captured
// picture of the screen, with a small text menu under a dark veil.
#include "platform/state.h"
#include "core/sounds.h"
#include "front/pause.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "core/shared_images.h"
#include "audio/audio.h"
#include "boss/bullets.h"
#include "front/menu_cursor.h"
#include "front/title.h"
#include "platform/platform.h"
#include "player/heroine.h"

#include <initializer_list>

namespace front {

namespace {

constexpr int PAUSE_ITEM_COUNT = 3;
constexpr const char* PAUSE_TITLE = "一時停止";
constexpr const char* PAUSE_ITEMS[PAUSE_ITEM_COUNT] = {"ゲームに戻る", "タイトルへ戻る", "終了する"};
constexpr int VEIL_ALPHA = 80;
constexpr int TITLE_Y = 250;
constexpr int ITEMS_Y = 300;
constexpr int ITEM_SPACING = 30;

// The panel behind the menu: navy like the title's text edges, with gold
// rules above and below, reaching this far past the highlight and the text.
constexpr int MENU_NAVY[3] = {28, 42, 72};
constexpr int GOLD[3] = {240, 200, 120};
constexpr int PANEL_ALPHA = 190;
constexpr int PANEL_MARGIN_X = 40;
constexpr int PANEL_TOP = TITLE_Y - 22;
constexpr int PANEL_MARGIN_BOTTOM = 24;
constexpr int RULE_INSET = 10;
constexpr int HIGHLIGHT_GLOW = 160;  // strength of the added pass of the highlight

int stage_cursor = 0;
int boss_cursor = 0;
bool pause_requested = false;

// Captures the frame drawn so far; the previous snapshot is released first.
void take_snapshot() {
    platform::delete_image(core::flow.pause_snapshot);
    core::flow.pause_snapshot = platform::make_blank_image(platform::SCREEN_W, platform::SCREEN_H);
    platform::capture_screen(0, 0, platform::SCREEN_W, platform::SCREEN_H, core::flow.pause_snapshot);
}

// The pause menu with a scene's cursor; acts on Attack.
void run_pause_menu(int* cursor, int return_scene) {
    draw_text_menu(PAUSE_TITLE, PAUSE_ITEMS, PAUSE_ITEM_COUNT, cursor);
    if (core::Attack() != 1) return;
    const int choice = *cursor;
    *cursor = 0;
    if (choice == 0) {
        core::flow.scene = return_scene;
    } else if (choice == 1) {
        boss::clear_boss_bullet_block();
        core::music_state = core::MUSIC_WAIT_FOR_LOGO;
        core::flow.scene = core::SCENE_NEW_GAME;
    } else {
        core::flow.scene_frame = 0;
        core::flow.scene = core::SCENE_QUIT;
    }
}

// Navy panel with two gold rules, wide enough for the highlight (c is the
// widest item in the 50-point font).
void draw_menu_panel(int c, int count, uint32_t navy) {
    const int x1 = 490 - c / 2 - PANEL_MARGIN_X;
    const int x2 = 510 + c - c / 2 + PANEL_MARGIN_X;
    const int y2 = ITEMS_Y + ITEM_SPACING * count + PANEL_MARGIN_BOTTOM;
    platform::set_blend(platform::BLEND_ALPHA, PANEL_ALPHA);
    platform::draw_box(x1, PANEL_TOP, x2, y2, navy, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    const uint32_t gold = platform::color(GOLD[0], GOLD[1], GOLD[2]);
    platform::draw_box(x1 + RULE_INSET, PANEL_TOP + RULE_INSET / 2, x2 - RULE_INSET, PANEL_TOP + RULE_INSET / 2 + 2,
                       gold, true);
    platform::draw_box(x1 + RULE_INSET, y2 - RULE_INSET / 2 - 2, x2 - RULE_INSET, y2 - RULE_INSET / 2, gold, true);
}

}  // namespace

// Veil, centred title and items, and a highlight sized by the widest item
// in the title's font; Up and Down move the cursor with wrap-around. The
// design's positions, sizes and fonts, finished as the title screen is: a
// navy panel with gold rules behind the menu, the title's cursor band as
// the highlight, and navy text edges.
void draw_text_menu(const char* title, const char* const* items, int count, int* cursor) {
    const core::SharedResources& s = core::shared;
    platform::set_blend(platform::BLEND_ALPHA, VEIL_ALPHA);
    platform::draw_box(0, 0, platform::SCREEN_W, platform::SCREEN_H, s.near_black, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    int c = 0;
    for (int i = 0; i < count; ++i) {
        const int w = platform::text_width(s.font_50, "%s", items[i]);
        if (w > c) c = w;
    }
    const uint32_t navy = platform::color(MENU_NAVY[0], MENU_NAVY[1], MENU_NAVY[2]);
    draw_menu_panel(c, count, navy);
    const int title_w = platform::text_width(s.font_50, "%s", title);
    platform::draw_text(500 - title_w / 2, TITLE_Y, s.white, s.font_50, navy, "%s", title);
    move_menu_cursor(*cursor, count, CURSOR_SILENT);
    const int k = *cursor;
    // The band once as it is and once added, so its gold glows on the navy.
    for (platform::BlendMode mode : {platform::BLEND_NONE, platform::BLEND_ADD}) {
        platform::set_blend(mode, HIGHLIGHT_GLOW);
        platform::draw_stretched(490 - c / 2, ITEMS_Y + ITEM_SPACING * k, 510 + c - c / 2,
                                 ITEMS_Y + 30 + ITEM_SPACING * k, title_images.cursor, true);
    }
    platform::set_blend(platform::BLEND_NONE, 0);
    for (int i = 0; i < count; ++i) {
        const int w = platform::text_width(s.font_30, "%s", items[i]);
        platform::draw_text(500 - w / 2, ITEMS_Y + ITEM_SPACING * i, s.white, s.font_30, navy, "%s", items[i]);
    }
}

void request_pause() { pause_requested = true; }

void pause_step() {
    const bool requested = pause_requested;
    pause_requested = false;
    switch (core::flow.scene) {
        case core::SCENE_STAGE_PLAY:
            if (core::Start() == 1 || requested) {
                take_snapshot();
                core::flow.scene = core::SCENE_STAGE_PAUSE;
            }
            break;
        case core::SCENE_BOSS_PLAY:
            if (!player::heroine_dead() && (core::Start() == 1 || requested)) {
                take_snapshot();
                core::flow.scene = core::SCENE_BOSS_PAUSE;
            }
            break;
        case core::SCENE_STAGE_PAUSE:
            run_pause_menu(&stage_cursor, core::SCENE_STAGE_PLAY);
            if (core::Start() == 1) core::flow.scene = core::SCENE_STAGE_PLAY;
            break;
        case core::SCENE_BOSS_PAUSE:
            run_pause_menu(&boss_cursor, core::SCENE_BOSS_PLAY);
            if (core::Start() == 1) core::flow.scene = core::SCENE_BOSS_PLAY;
            break;
        default:
            break;
    }
}

// The pause menu's cursors and request, for the game-state register.
int pause_state(platform::StateBlock* out) {
    out[0] = {"front.pause_stage_cursor", &stage_cursor, sizeof stage_cursor};
    out[1] = {"front.pause_boss_cursor", &boss_cursor, sizeof boss_cursor};
    out[2] = {"front.pause_requested", &pause_requested, sizeof pause_requested};
    return 3;
}

}  // namespace front
