// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage table: one row per stage (stage_hooks.cpp) with what the stage
// loads, the values its play part and its boss arena start with, and the
// hooks and end test its frames run; and the stage switch.
#pragma once

#include "core/stages.h"

namespace app {

// The operations of stage `stage` (0..core::LAST_STAGE), from its row.
// Loads its pictures: map, heads-up display, boss card, intro and boss.
void load_stage_images(int stage);
// Puts the heroine at the respawn point and sets the play part's values.
void start_stage(int stage);
// Sets the boss arena's values and clears the anchor.
void set_up_boss_arena(int stage);
// Every stage-play frame, between the enemies and the items.
void run_stage_frame_hook(int stage);
// Every boss-play frame, after the stage cells.
void run_arena_frame_hook(int stage);
// 1 when the boss phase is over (the fight won or the race finished), else 0.
int arena_done(int stage);
// True when the stage's arena shows the time gauge instead of the boss's.
bool arena_timed(int stage);

// What follows stage `stage`'s fight once its story has run (SCENE_ADVANCE),
// with `defeats` fights lost in the run and the fight just over `lost` or
// not: a core::Ending, ROUTE_NEXT_STAGE, or ROUTE_NONE when no rule fits
// (more fights lost than a run can lose by then).
constexpr int ROUTE_NEXT_STAGE = -1;
constexpr int ROUTE_NONE = -2;
int route_after_fight(int stage, int defeats, bool lost);

// The arena frame hooks and end tests (boss_hooks.cpp) that the rows name.
// A hook gets the scene frame, which starts at 1 in a fight.
using ArenaHook = void (*)(int f);
using ArenaDoneTest = int (*)();
void tower_top(int f);
void crane_climb(int f);
void rail_race(int f);
void ember_spire(int f);
void storm_throne(int f);
int boss_beaten();
// Embers drift up around the heroine every half second of frame count f
// (the spire's stage and arena).
void drift_embers(int f);
int climb_finished();
int goal_zone_reached();

// Turns the switch on when the anchor head or the action box touches it.
void stage_switch_test();
// Makes a switched-on switch take effect after 20 frames; 1 on that frame.
int stage_switch_step();

}  // namespace app
