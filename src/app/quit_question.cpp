// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_question.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "front/pause.h"
#include "platform/platform.h"

namespace app {

namespace {

// From the story before the first stage to the last boss card: a run is
// under way and quitting loses it.
bool run_under_way() {
    return core::flow.scene >= core::SCENE_STORY_BEFORE_STAGE_LOAD && core::flow.scene <= core::SCENE_BOSS_CARD_START;
}

}  // namespace

bool open_quit_question(QuitQuestion* q) {
    if (q->open || !run_under_way()) return false;
    if (q->snapshot < 0) q->snapshot = platform::make_blank_image(platform::SCREEN_W, platform::SCREEN_H);
    platform::capture_screen(0, 0, platform::SCREEN_W, platform::SCREEN_H, q->snapshot);
    q->open = true;
    q->answer = 0;
    return true;
}

bool quit_question_step(QuitQuestion* q) {
    core::read_keyboard();
    core::read_pad();
    platform::clear_screen();
    platform::set_brightness(255, 255, 255);  // a fade stopped halfway would darken the question
    platform::draw_image(0, 0, q->snapshot, false);
    const front::QuestionResult result = front::run_quit_question(&q->answer);
    if (result != front::QUESTION_OPEN) q->open = false;
    return result == front::QUESTION_WENT;
}

}  // namespace app
