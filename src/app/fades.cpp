// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fades shared by several scenes, the time countdown and the choice of
// the next stage or the ending.
#include "platform/state.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "app/main_loop.h"
#include "app/stage_hooks.h"
#include "boss/boss.h"
#include "platform/platform.h"

#include <cstdint>

namespace app {

namespace {

constexpr int CARD_FADE_IN_END = 127;
constexpr int CARD_HOLD_END = 277;
constexpr int CARD_FADE_OUT_END = 405;
constexpr int CARD_LENGTH = 500;
constexpr int FADE_OUT_STEPS = 179;
constexpr int FADE_OUT_LENGTH = 180;
constexpr int FRAMES_PER_SECOND = 60;

int countdown_frames = 0;  // not reset between stages

}  // namespace

// Marks an ending as reached and moves to the ending scenes.
void choose_ending(int ending) {
    core::flow.ending_number = ending;
    core::flow.endings_seen[ending] = 1;
    core::flow.scene = core::SCENE_ENDING_LOAD;
}

// Logo, boss card and ending picture: rises to 254 by frame 127, holds 255,
// falls to -1 by frame 405 and ends at frame 500 (or on Attack when skippable).
void fade_card_step(int next_scene, bool skippable) {
    const int c = core::flow.fade_frame;
    if (c == 0) {
        core::flow.fade_level = 0;
    } else if (c >= 1 && c <= CARD_FADE_IN_END) {
        core::flow.fade_level += 2;
    } else if (c > CARD_FADE_IN_END && c <= CARD_HOLD_END) {
        core::flow.fade_level = 255;
    } else if (c > CARD_HOLD_END && c <= CARD_FADE_OUT_END) {
        core::flow.fade_level -= 2;
    }
    core::flow.fade_frame = c + 1;
    if (core::flow.fade_frame == CARD_LENGTH || (skippable && core::Attack() == 1)) {
        core::flow.scene = next_scene;
        core::flow.fade_frame = 0;
    }
}

// Stage clear, boss defeated and death: 2 per frame down to 0, black until 180 frames.
void fade_out_step() {
    const int c = core::flow.fade_frame;
    if (c == 0) {
        core::flow.fade_level = 255;
    } else if (c >= 1 && c <= FADE_OUT_STEPS) {
        // The level is taken as unsigned for the subtraction, as the fade always did.
        const double level = static_cast<double>(static_cast<uint32_t>(core::flow.fade_level)) - 255.0 / 180.0;
        core::flow.fade_level = static_cast<int>(static_cast<int64_t>(level));
    }
    core::flow.fade_frame = c + 1;
    if (core::flow.fade_frame == FADE_OUT_LENGTH) {
        core::flow.fade_frame = 0;
        core::flow.fade_level = 0;
    }
    platform::set_brightness(core::flow.fade_level, core::flow.fade_level, core::flow.fade_level);
}

void count_down_time() {
    if (++countdown_frames < FRAMES_PER_SECOND) return;
    countdown_frames = 0;
    if (core::flow.remaining_time > 0) core::flow.remaining_time -= 1;
}

// SCENE_ADVANCE: the next stage, the last boss's story, or an ending, by
// the story route's rules. A stage without a play part loads its pictures
// here and goes straight to the story before its boss.
void advance_stage() {
    const int s = core::flow.stage_index;
    core::flow.stage_index = s + 1;
    const int next = route_after_fight(s, core::flow.defeat_count, boss::boss_lost() != 0);
    if (next == ROUTE_NONE) return;
    if (next != ROUTE_NEXT_STAGE) {
        choose_ending(next);
    } else if (core::stage_has_play_part(s + 1)) {
        core::flow.scene = core::SCENE_STAGE_LOAD;
    } else {
        load_stage_images(s + 1);
        core::flow.scene = core::SCENE_STORY_BEFORE_BOSS_LOAD;
    }
}

// The countdown's frame count, for the game-state register.
int countdown_state(platform::StateBlock* out) {
    out[0] = {"app.countdown_frames", &countdown_frames, sizeof countdown_frames};
    return 1;
}

}  // namespace app
