// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the heroine's death does to the game flow: the lost life of a boss
// fight, the lost fight, the restart or the road on, and the fade to black.
#include "app/main_loop.h"

#include "boss/boss.h"
#include "core/game_flow.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "player/heroine.h"

namespace app {

namespace {

// The last life of a boss fight is gone: the fight is lost.
void lose_boss_fight_now() {
    boss::set_boss_lost();
    effects::spawn_result_caption(true);
}

// 300 frames after the death: the stage or the boss fight restarts while
// lives are left; otherwise the lost fight moves the story on, or after the
// final boss ends the run.
void after_death() {
    core::GameFlow& f = core::flow;
    if (f.lives > 0) {
        if (f.scene == core::SCENE_STAGE_PLAY) {
            f.scene = core::SCENE_STAGE_START;
            core::music_state = core::MUSIC_STAGE_RESTART;
        } else if (f.scene == core::SCENE_BOSS_PLAY) {
            f.scene = core::SCENE_BOSS_START;
            core::music_state = core::MUSIC_BOSS_RESTART;
        }
        return;
    }
    f.defeat_count += 1;
    boss::set_boss_lost();
    if (f.stage_index >= core::LAST_STAGE) {
        choose_ending(core::ENDING_FINAL_LOST);
    } else {
        f.scene = core::SCENE_STORY_AFTER_BOSS_LOAD;
    }
}

}  // namespace

// The heroine's main update with the boss's state, then what her death asks.
// Called by the stage-play, boss-play and boss-defeated scenes.
void update_heroine_and_death() {
    const player::BossStatus boss{boss::boss_lost(), boss::boss_defeated()};
    const player::DeathReport d = player::update_heroine(boss);
    core::GameFlow& f = core::flow;
    if (d.died) {
        if (f.scene == core::SCENE_BOSS_PLAY) f.lives -= 1;
        if (f.lives <= 0) lose_boss_fight_now();
    }
    if (d.restart_due) after_death();
    if (d.fade_step) fade_out_step();
}

}  // namespace app
