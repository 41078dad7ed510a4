// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The jump of a --stage or --boss run. The music state is the one a stage
// or boss (re)start has, so the stage or boss music plays as it would after
// the story.
#include "jump.h"

#include "app/stage_hooks.h"
#include "audio/audio.h"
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

}  // namespace sim
