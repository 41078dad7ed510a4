// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music: one piece at a time, chosen by a small state machine that watches
// the scene number once per frame (main loop step 8).
#include <cstdio>
#include <iterator>

#include "core/sounds.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/stages.h"
#include "core/input.h"
#include "audio/audio.h"
#include "audio/sound_device.h"
#include "platform/state.h"

namespace audio {

namespace {

constexpr const char* MUSIC_PATTERN = "dat/bgm/%s_%d.ogg";
constexpr int MUSIC_BUFFERS = 3;
constexpr int MUSIC_WEIGHT = 255;
constexpr int MUSIC_LOOP_POSITION_MS = 0;
constexpr int MUSIC_FILE_SIZE = 64;

// Frames of stage play before the stage music starts.
constexpr int STAGE_MUSIC_DELAY = 130;
// After the story that follows this stage's boss no stage comes next (the
// last boss's story or an ending does), so the stage music is not readied.
constexpr int LAST_STAGE_WITH_STAGE_PART = core::PLAY_STAGE_COUNT - 1;

int music_handle = -1;
char music_file[MUSIC_FILE_SIZE] = "";
bool music_started = false;  // the loaded piece has been started

void open_music_file();

// Stops and releases the current piece and loads piece_number; sets its
// volume from the music step and its loop-back position. Not started yet.
void switch_music(const char* piece, int number) {
    if (music_handle >= 0) {
        sound_device.stop(music_handle);
        sound_device.release(music_handle);
    }
    std::snprintf(music_file, sizeof music_file, MUSIC_PATTERN, piece, number);
    music_started = false;
    open_music_file();
}

// Loads music_file, not started yet.
void open_music_file() {
    music_handle = sound_device.load(music_file, MUSIC_BUFFERS);
    if (music_handle < 0) return;
    sound_device.set_volume(music_handle, step_volume(core::config.music_step, MUSIC_WEIGHT));
    sound_device.set_loop_position_ms(music_handle, MUSIC_LOOP_POSITION_MS);
}

// Opens piece_number ahead, so that loading it during play later reads and
// allocates nothing.
void prepare_music(const char* piece, int number) {
    char file[MUSIC_FILE_SIZE];
    std::snprintf(file, sizeof file, MUSIC_PATTERN, piece, number);
    sound_device.prepare(file, MUSIC_BUFFERS);
}

// Plays the loaded piece looping from its start.
void start_music() {
    if (music_handle >= 0) sound_device.play(music_handle, true);
    music_started = true;
}

bool time_runs_low() { return core::flow.remaining_time <= core::flow.time_limit / 4; }

// One row of the state machine per music state. Each gets the scene and
// returns true when the new state's row must run in the same frame.
using MusicRow = bool (*)(int scene);

// 0: the logo loads the title music.
bool wait_for_logo(int scene) {
    if (scene != core::SCENE_LOGO) return false;
    switch_music("ttl", 0);
    core::music_state = core::MUSIC_TITLE_LOADED;
    return true;
}

// 1: the title starts it.
bool wait_for_title(int scene) {
    if (scene != core::SCENE_TITLE) return false;
    start_music();
    core::music_state = core::MUSIC_WAIT_FOR_STORY;
    return true;
}

// 2: a story loading loads the story music, or the last boss's before the last fight.
bool wait_for_story(int scene) {
    if (scene != core::SCENE_STORY_BEFORE_STAGE_LOAD && scene != core::SCENE_STORY_BEFORE_BOSS_LOAD &&
        scene != core::SCENE_STORY_AFTER_BOSS_LOAD)
        return false;
    if (core::flow.stage_index == core::LAST_STAGE) {
        switch_music("boss", core::LAST_STAGE);
    } else {
        switch_music("avg", 0);
    }
    core::music_state = core::MUSIC_STORY_LOADED;
    return true;
}

// 3: the story starts it; what comes next depends on the story and the stage.
bool story_music_loaded(int scene) {
    const int stage = core::flow.stage_index;
    if (scene == core::SCENE_STORY_BEFORE_STAGE || scene == core::SCENE_STORY_AFTER_BOSS) {
        start_music();
        if (stage == LAST_STAGE_WITH_STAGE_PART) {
            core::music_state = core::MUSIC_WAIT_FOR_STORY;
            return false;
        }
        core::music_state = core::MUSIC_STAGE_RESTART;
        return true;
    }
    if (scene != core::SCENE_STORY_BEFORE_BOSS) return false;
    if (stage != core::LAST_STAGE) {
        start_music();
        core::music_state = core::MUSIC_BOSS_RESTART;
    } else if (core::Attack() != 0 || core::Anchor() != 0) {
        start_music();
        core::music_state = core::MUSIC_LAST_BOSS_PLAYING;
    }
    return false;
}

// 4: a stage (re)start loads the stage music.
bool wait_for_stage_start(int scene) {
    if (scene != core::SCENE_STAGE_START) return false;
    switch_music("stg", 0);
    prepare_music("lmt", 0);  // the hurry music, loaded when time runs low
    core::music_state = core::MUSIC_STAGE_LOADED;
    return true;
}

// 5: stage play starts it once the stage has run 130 frames.
bool stage_music_loaded(int scene) {
    if (scene != core::SCENE_STAGE_PLAY || core::flow.scene_frame < STAGE_MUSIC_DELAY) return false;
    start_music();
    core::music_state = core::MUSIC_STAGE_PLAYING;
    return true;
}

// 6: low time loads the hurry music; the story before the boss loads the story music.
bool stage_music_playing(int scene) {
    if (scene == core::SCENE_STAGE_PLAY && time_runs_low()) {
        switch_music("lmt", 0);
        core::music_state = core::MUSIC_HURRY_LOADED;
        return true;
    }
    if (scene == core::SCENE_STORY_BEFORE_BOSS_LOAD) {
        switch_music("avg", 0);
        core::music_state = core::MUSIC_STORY_LOADED;
    }
    return false;
}

// 7: starts the hurry music, which then plays on until the next story.
bool hurry_music_loaded(int scene) {
    if (scene != core::SCENE_STAGE_PLAY || !time_runs_low()) return false;
    start_music();
    core::music_state = core::MUSIC_WAIT_FOR_STORY;
    return false;
}

// 8: the boss start (also after a death in the fight) loads the boss music.
bool wait_for_boss_start(int scene) {
    if (scene != core::SCENE_BOSS_START) return false;
    switch_music("boss", core::flow.stage_index);
    core::music_state = core::MUSIC_BOSS_LOADED;
    return true;
}

// 9: boss play starts it.
bool boss_music_loaded(int scene) {
    if (scene != core::SCENE_BOSS_PLAY) return false;
    start_music();
    core::music_state =
        core::flow.stage_index == core::LAST_STAGE ? core::MUSIC_LAST_BOSS_PLAYING : core::MUSIC_WAIT_FOR_STORY;
    return false;
}

// 10..16: never entered.
bool unused_state(int) { return false; }

// 17: after the last boss fight, the ending loads the ending music.
bool wait_for_ending(int scene) {
    if (scene != core::SCENE_ENDING_LOAD) return false;
    switch_music("end", 0);
    core::music_state = core::MUSIC_ENDING_LOADED;
    return true;
}

// 18: the ending story starts it; back to waiting for the logo.
bool ending_music_loaded(int scene) {
    if (scene != core::SCENE_ENDING_STORY) return false;
    start_music();
    core::music_state = core::MUSIC_WAIT_FOR_LOGO;
    return false;
}

// Music state -> its row.
constexpr MusicRow MUSIC_STATES[] = {
    wait_for_logo,         //  0 title music not loaded
    wait_for_title,        //  1 title music loaded
    wait_for_story,        //  2 waiting for a story
    story_music_loaded,    //  3 story (or last boss) music loaded
    wait_for_stage_start,  //  4 waiting for the stage start
    stage_music_loaded,    //  5 stage music loaded
    stage_music_playing,   //  6 stage music playing
    hurry_music_loaded,    //  7 hurry music loaded
    wait_for_boss_start,   //  8 waiting for the boss start
    boss_music_loaded,     //  9 boss music loaded
    unused_state,          // 10
    unused_state,          // 11
    unused_state,          // 12
    unused_state,          // 13
    unused_state,          // 14
    unused_state,          // 15
    unused_state,          // 16
    wait_for_ending,       // 17 last boss music playing
    ending_music_loaded,   // 18 ending music loaded
};
constexpr int MUSIC_STATE_COUNT = static_cast<int>(std::size(MUSIC_STATES));
static_assert(MUSIC_STATE_COUNT == core::MUSIC_STATE_COUNT);

}  // namespace

// Runs the music state machine on this frame's scene (main loop step 8).
// A row that says so hands over to the next state's row in the same frame;
// the chain is bounded by the number of states.
void update_music() {
    const int scene = core::flow.scene;
    for (int step = 0; step < MUSIC_STATE_COUNT; step++) {
        if (core::music_state < 0 || core::music_state >= MUSIC_STATE_COUNT) return;
        if (!MUSIC_STATES[core::music_state](scene)) return;
    }
}

// Sets the current piece's volume from the music step (options screen).
void apply_music_volume() {
    if (music_handle >= 0)
        sound_device.set_volume(music_handle, step_volume(core::config.music_step, MUSIC_WEIGHT));
}

void release_music() {
    if (music_handle >= 0) {
        sound_device.stop(music_handle);
        sound_device.release(music_handle);
    }
    music_handle = -1;
    music_file[0] = '\0';
}

const char* current_music_file() { return music_file; }

// The piece's name and whether it was started, for the game-state register.
int music_playback_state(platform::StateBlock* out) {
    out[0] = {"audio.music_file", music_file, sizeof music_file};
    out[1] = {"audio.music_started", &music_started, sizeof music_started};
    return 2;
}

// After a loaded state: opens the piece the state names, playing if it was
// started (from its beginning: the stream's place is not game state).
void reopen_music() {
    if (music_handle >= 0) {
        sound_device.stop(music_handle);
        sound_device.release(music_handle);
        music_handle = -1;
    }
    if (music_file[0] == '\0') return;
    const bool started = music_started;
    open_music_file();
    if (started) start_music();
}

}  // namespace audio
