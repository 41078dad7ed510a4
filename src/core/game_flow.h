// Shared game-flow state: the scene number that dispatches every frame, the
// fade counters and the run's progress. One instance, process-wide.
#pragma once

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
constexpr int SCENE_COUNT = 39;
constexpr int ENDING_COUNT = 5;

struct GameFlow {
    int scene;
    int scene_frame;
    int fade_level;
    int fade_frame;
    int stage_index;     // 0..4
    int boss_phase;      // 0 stage, 1 boss arena
    int defeat_count;    // boss fights lost in this run
    int ending_number;   // 0..4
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
