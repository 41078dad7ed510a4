// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The jump of a --stage or --boss run. The music state is the one a stage
// or boss (re)start has, so the stage or boss music plays as it would after
// the story.
#include "jump.h"

#include "app/stage_hooks.h"
#include "audio/audio.h"
#include "boss/boss.h"
#include "core/game_flow.h"
#include "core/sounds.h"

namespace sim {

void jump_to_start(int stage, int boss) {
    if (stage >= 0) {
        core::flow.stage_index = stage;
        core::flow.scene = core::SCENE_STAGE_LOAD;
        core::music_state = core::MUSIC_STAGE_RESTART;
    } else if (boss >= 0) {
        core::flow.stage_index = boss;
        app::load_stage_images(boss);
        core::flow.scene = core::SCENE_BOSS_START;
        core::music_state = core::MUSIC_BOSS_RESTART;
        // As on the frame that enters the boss start: the music control sees it.
        audio::update_music();
    }
}

void jump_to_story(int first, int second) {
    constexpr int ENDING_STORIES = 6;  // the first number of the endings' stories
    // The scene that loads each second number of a stage's stories.
    constexpr core::Scene STAGE_STORY_LOADS[] = {
        core::SCENE_STORY_BEFORE_STAGE_LOAD,  // 1 before the stage
        core::SCENE_STORY_BEFORE_BOSS_LOAD,   // 2 before its fight
        core::SCENE_STORY_AFTER_BOSS_LOAD,    // 3 after a lost fight
        core::SCENE_STORY_AFTER_BOSS_LOAD,    // 4 after a won fight
    };
    constexpr int LOST_FIGHT = 3;
    if (first == ENDING_STORIES) {
        core::flow.ending_number = second;
        core::flow.scene = core::SCENE_ENDING_LOAD;
        return;
    }
    core::flow.stage_index = first;
    app::load_stage_images(first);  // the boss card that follows a story before a fight
    core::flow.scene = STAGE_STORY_LOADS[second - 1];
    if (second == LOST_FIGHT) boss::set_boss_lost();
}

}  // namespace sim
