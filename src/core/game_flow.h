// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared game-flow state: the scene number that dispatches every frame, the
// fade counters and the run's progress. One instance, process-wide.
#pragma once

#include "core/stages.h"

#include <iterator>

namespace core {

enum Scene : int {
    SCENE_BOOT = 0,
    SCENE_NEW_GAME = 1,
    SCENE_TO_LOGO = 2,
    SCENE_LOGO = 4,
    SCENE_TITLE = 5,
    SCENE_OPTIONS = 6,
    SCENE_STORY_BEFORE_STAGE_LOAD = 7,
    SCENE_STORY_BEFORE_STAGE = 8,
    SCENE_STORY_BEFORE_BOSS_LOAD = 9,
    SCENE_STORY_BEFORE_BOSS = 10,
    SCENE_STORY_AFTER_BOSS_LOAD = 11,
    SCENE_STORY_AFTER_BOSS = 12,
    SCENE_STAGE_LOAD = 14,
    SCENE_STAGE_START = 15,
    SCENE_STAGE_PLAY = 16,
    SCENE_STAGE_CLEAR = 17,
    SCENE_BOSS_CARD = 18,
    SCENE_BOSS_START = 19,
    SCENE_BOSS_PLAY = 20,
    SCENE_BOSS_DEFEATED = 23,
    SCENE_ADVANCE = 25,
    SCENE_BOSS_CARD_START = 26,
    SCENE_ENDING_LOAD = 30,
    SCENE_ENDING_STORY = 31,
    SCENE_ENDING_PICTURE = 32,
    SCENE_QUIT = 35,
    SCENE_STAGE_PAUSE = 36,
    SCENE_BOSS_PAUSE = 37,
    SCENE_SPECIAL = 38,
};
constexpr int SCENE_COUNT = 39;   // scene numbers 0..38, some never used
constexpr int SCENE_KINDS = 29;   // the scenes of the enum above

// Each scene's name, in number order: the runner's --scenes lists them, and
// the test scripts find the scene numbers in a trace by these names.
struct SceneName {
    Scene scene;
    const char* name;
};
constexpr SceneName SCENE_NAMES[] = {
    {SCENE_BOOT, "boot"},
    {SCENE_NEW_GAME, "new_game"},
    {SCENE_TO_LOGO, "to_logo"},
    {SCENE_LOGO, "logo"},
    {SCENE_TITLE, "title"},
    {SCENE_OPTIONS, "options"},
    {SCENE_STORY_BEFORE_STAGE_LOAD, "story_before_stage_load"},
    {SCENE_STORY_BEFORE_STAGE, "story_before_stage"},
    {SCENE_STORY_BEFORE_BOSS_LOAD, "story_before_boss_load"},
    {SCENE_STORY_BEFORE_BOSS, "story_before_boss"},
    {SCENE_STORY_AFTER_BOSS_LOAD, "story_after_boss_load"},
    {SCENE_STORY_AFTER_BOSS, "story_after_boss"},
    {SCENE_STAGE_LOAD, "stage_load"},
    {SCENE_STAGE_START, "stage_start"},
    {SCENE_STAGE_PLAY, "stage_play"},
    {SCENE_STAGE_CLEAR, "stage_clear"},
    {SCENE_BOSS_CARD, "boss_card"},
    {SCENE_BOSS_START, "boss_start"},
    {SCENE_BOSS_PLAY, "boss_play"},
    {SCENE_BOSS_DEFEATED, "boss_defeated"},
    {SCENE_ADVANCE, "advance"},
    {SCENE_BOSS_CARD_START, "boss_card_start"},
    {SCENE_ENDING_LOAD, "ending_load"},
    {SCENE_ENDING_STORY, "ending_story"},
    {SCENE_ENDING_PICTURE, "ending_picture"},
    {SCENE_QUIT, "quit"},
    {SCENE_STAGE_PAUSE, "stage_pause"},
    {SCENE_BOSS_PAUSE, "boss_pause"},
    {SCENE_SPECIAL, "special"},
};

// Every scene named once, in rising number order, each below SCENE_COUNT.
constexpr bool scene_names_complete() {
    if (std::size(SCENE_NAMES) != SCENE_KINDS) return false;
    int last = -1;
    for (const SceneName& s : SCENE_NAMES) {
        if (s.scene <= last || s.scene >= SCENE_COUNT || s.name == nullptr || s.name[0] == '\0') return false;
        last = s.scene;
    }
    return true;
}
static_assert(scene_names_complete(), "every scene needs one name row");

struct GameFlow {
    int scene;
    int scene_frame;
    int fade_level;
    int fade_frame;
    int stage_index;     // 0..LAST_STAGE
    int boss_phase;      // 0 stage, 1 boss arena
    int defeat_count;    // boss fights lost in this run
    int ending_number;   // an Ending
    int endings_seen[ENDING_COUNT];
    int lives;
    double goal_x, goal_y;  // goal_point of the current stage
    int time_limit;      // seconds
    int remaining_time;  // seconds
    int pause_snapshot;  // image handle, -1 when none
    int quit_requested;  // set when SCENE_QUIT has run its 61 frames
};

extern GameFlow flow;

}  // namespace core
