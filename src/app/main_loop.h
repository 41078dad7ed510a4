// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop's frame and the scene flow that dispatches it.
#pragma once

#include "boss/boss.h"
#include "effects/effects.h"

namespace app {

// Puts the game-flow state back to its start-up values (scene 0).
void reset_flow();
// One pass of the main loop after message processing and clearing:
// input, the scene step, sounds, pause handling and music. Returns 1 when
// the quit scene has finished and the program must end, else 0.
int run_frame();
// The scene step alone (main loop step 4).
void run_scene_step();

// One frame of the 500-frame card fade (logo, boss card, ending picture).
void fade_card_step(int next_scene, bool skippable);
// One frame of the 180-frame fade to black; sets the draw brightness.
void fade_out_step();
// Subtracts a second from remaining_time every 60 calls, never below 0.
void count_down_time();
// Points the heroine's damage test at the boss bullets (start-up).
void connect_boss_bullets();
// Every update of a stage-play frame, before the frame is drawn.
void update_stage_play();
// Goal test of stage play (strict).
bool goal_reached();
// Stage advance and ending choice (SCENE_ADVANCE).
void advance_stage();
// Marks an ending (a core::Ending) as reached and moves to the ending scenes.
void choose_ending(int ending);

// The heroine's main update and what her death does to the game flow.
void update_heroine_and_death();
// The targets the effects follow, read from the heroine, anchor and boss now.
using boss::effect_targets;
// One frame of the effects; an arriving time orb adds to the remaining time.
void update_effects();

}  // namespace app
