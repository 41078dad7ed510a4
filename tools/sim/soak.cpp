// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak driver: random keys and a director over the scene flow. Every
// jump it makes is one the game itself makes (the new-game reset, the
// pause's return to the title, the runner's --stage and --boss starts).
#include "soak.h"

#include "app/stage_hooks.h"
#include "audio/audio.h"
#include "core/game_flow.h"
#include "core/sounds.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace sim {

namespace {

// The keys a player uses: cursor keys, Z, X, Space, Escape, left Shift.
constexpr int SOAK_KEYS[] = {0xCB, 0xCD, 0xC8, 0xD0, 0x2C, 0x2D, 0x39, 0x01, 0x2A};
constexpr int ESCAPE = 0x01;
// Per frame, out of 1000: a free key goes down, a held key comes up.
constexpr uint64_t PRESS_PER_MILLE = 40;
constexpr uint64_t RELEASE_PER_MILLE = 120;
constexpr uint64_t ESCAPE_PRESS_PER_MILLE = 6;  // pausing now and then, not all the time
// A leg that runs this long (a stage random keys cannot finish) goes back
// to the title as the pause menu would.
constexpr long LEG_FRAMES = 9000;
// After this many frames of stage or boss play, each frame has a chance of
// ending it as the goal or a beaten boss would, so the scenes after them
// (stage clear, boss defeated, the stories after a fight, the next stage)
// are soaked too.
constexpr long PLAY_BEFORE_END = 600;
constexpr int END_CHANCE = 300;  // one frame in this many
constexpr int STAGE_COUNT = core::PLAY_STAGE_COUNT;  // the stages with a stage part
constexpr int BOSS_COUNT = core::STAGE_COUNT;
constexpr int ENDING_COUNT = core::ENDING_COUNT;

// Where a leg goes from the new-game reset.
enum Leg : int { LEG_TITLE, LEG_OPTIONS, LEG_SPECIAL, LEG_STORY, LEG_STAGE, LEG_BOSS, LEG_ENDING, LEG_COUNT };

uint64_t next(Soak* s) {  // splitmix64
    uint64_t z = (s->rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int below(Soak* s, int n) { return static_cast<int>(next(s) % static_cast<uint64_t>(n)); }

void start_leg(Soak* s, long frame) {
    core::GameFlow& f = core::flow;
    switch (below(s, LEG_COUNT)) {
        case LEG_TITLE: break;
        case LEG_OPTIONS: f.scene = core::SCENE_OPTIONS; break;
        case LEG_SPECIAL: f.scene = core::SCENE_SPECIAL; break;
        case LEG_STORY: {
            constexpr int LOADS[] = {core::SCENE_STORY_BEFORE_STAGE_LOAD, core::SCENE_STORY_BEFORE_BOSS_LOAD,
                                     core::SCENE_STORY_AFTER_BOSS_LOAD};
            f.stage_index = below(s, STAGE_COUNT);
            f.scene = LOADS[below(s, 3)];
            core::music_state = core::MUSIC_WAIT_FOR_STORY;  // as after the title: the story music loads with the script
            break;
        }
        case LEG_STAGE:
            f.stage_index = below(s, STAGE_COUNT);
            f.scene = core::SCENE_STAGE_LOAD;
            core::music_state = core::MUSIC_STAGE_RESTART;
            break;
        case LEG_BOSS:
            f.stage_index = below(s, BOSS_COUNT);
            app::load_stage_images(f.stage_index);
            f.scene = core::SCENE_BOSS_START;
            core::music_state = core::MUSIC_BOSS_RESTART;
            audio::update_music();
            break;
        case LEG_ENDING:
            f.stage_index = below(s, BOSS_COUNT);
            f.ending_number = below(s, ENDING_COUNT);
            f.scene = core::SCENE_ENDING_LOAD;
            break;
    }
    s->leg_start = frame;
    s->legs++;
}

}  // namespace

void soak_start(Soak* s, uint32_t seed) {
    std::memset(s, 0, sizeof *s);
    s->rng = 0x5EED0000ull ^ seed;
}

void soak_input(Soak* s, uint8_t keys[256], uint32_t* pad) {
    for (int k : SOAK_KEYS) {
        const uint64_t roll = next(s) % 1000;
        const uint64_t press = k == ESCAPE ? ESCAPE_PRESS_PER_MILLE : PRESS_PER_MILLE;
        if (s->held[k] == 0 && roll < press) s->held[k] = 1;
        else if (s->held[k] != 0 && roll < RELEASE_PER_MILLE) s->held[k] = 0;
    }
    std::memcpy(keys, s->held, 256);
    *pad = 0;
}

void soak_direct(Soak* s, long frame) {
    core::GameFlow& f = core::flow;
    if (f.scene >= 0 && f.scene < 64) s->scenes_seen[f.scene]++;
    if (f.quit_requested != 0 || frame - s->leg_start > LEG_FRAMES) {
        // Back to the title as the pause menu's "return to title" does.
        f.scene = core::SCENE_NEW_GAME;
        f.quit_requested = 0;
        core::music_state = core::MUSIC_WAIT_FOR_LOGO;
        s->leg_start = frame;
        return;
    }
    if (f.scene == core::SCENE_TO_LOGO) start_leg(s, frame);
    const bool long_play = f.scene_frame > PLAY_BEFORE_END && below(s, END_CHANCE) == 0;
    if (f.scene == core::SCENE_STAGE_PLAY && long_play) {
        f.scene = core::SCENE_STAGE_CLEAR;  // as the goal test: stage clear starts at 1
        f.scene_frame = 1;
        s->leg_start = frame;
    } else if (f.scene == core::SCENE_BOSS_PLAY && long_play) {
        f.scene = core::SCENE_BOSS_DEFEATED;  // as the end test
        f.scene_frame = 0;
        s->leg_start = frame;
    }
}

long resident_kib() {
    std::FILE* fp = std::fopen("/proc/self/statm", "r");
    if (fp == nullptr) return 0;
    long pages = 0, resident = 0;
    const bool ok = std::fscanf(fp, "%ld %ld", &pages, &resident) == 2;
    std::fclose(fp);
    return ok ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace sim
