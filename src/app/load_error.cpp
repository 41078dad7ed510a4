// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The load error panel: a dark band with the failed file in Japanese and
// in English, drawn over the logo and the title after a refused scene.
#include "app/load_error.h"

#include "core/game_flow.h"
#include "core/shared_images.h"
#include "core/words.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace app {

namespace {

constexpr int PANEL_TOP = 20;
constexpr int PANEL_BOTTOM = 170;
constexpr int PANEL_ALPHA = 200;
constexpr int TEXT_X = 30;
constexpr int TEXT_Y = 32;
constexpr int LINE_HEIGHT = 44;
constexpr int FULL_BRIGHTNESS = 255;

// The failure shown over the logo and the title; LOAD_OK when none.
core::LoadFailure shown = core::load_ok();

}  // namespace

void refuse_scene(const core::LoadFailure& failure) {
    shown = failure;
    core::flow.scene = core::SCENE_NEW_GAME;
}

void clear_load_error() { shown = core::load_ok(); }

void draw_load_error() {
    if (shown.problem == core::LOAD_OK) return;
    const core::LoadProblemText& text = core::load_problem_text(shown.problem);
    platform::set_brightness(FULL_BRIGHTNESS, FULL_BRIGHTNESS, FULL_BRIGHTNESS);
    platform::set_blend(platform::BLEND_ALPHA, PANEL_ALPHA);
    platform::draw_box(0, PANEL_TOP, platform::SCREEN_W, PANEL_BOTTOM, core::shared.near_black, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    const int font = core::shared.font_30;
    const uint32_t white = core::shared.white;
    if (core::language() == core::LANGUAGE_EN) {  // English only; the Japanese panel keeps both
        platform::draw_text(TEXT_X, TEXT_Y, core::shared.red, font, 0, "Read error: back to the title");
        platform::draw_text(TEXT_X, TEXT_Y + LINE_HEIGHT, white, font, 0, "%s %s", shown.path, text.english);
        return;
    }
    platform::draw_text(TEXT_X, TEXT_Y, core::shared.red, font, 0, "読み込みエラー：タイトルに戻りました / Read error: back to the title");
    platform::draw_text(TEXT_X, TEXT_Y + LINE_HEIGHT, white, font, 0, "%s %s", shown.path, text.japanese);
    platform::draw_text(TEXT_X, TEXT_Y + 2 * LINE_HEIGHT, white, font, 0, "%s %s", shown.path, text.english);
}

// The shown failure, for the game-state register.
int load_error_state(platform::StateBlock* out) {
    out[0] = {"app.load_error", &shown, sizeof shown};
    return 1;
}

}  // namespace app
