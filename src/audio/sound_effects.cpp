// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: the 40 sounds, the per-frame request list and the volume
// rule shared with the music.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <type_traits>

#include "core/sounds.h"
#include "core/config.h"
#include "audio/audio.h"
#include "audio/sound_device.h"
#include "platform/platform.h"

namespace audio {

namespace {

// Weight of a sound that never gets a volume call and so keeps the
// platform's default volume.
constexpr int NO_VOLUME = -1;

struct SoundEffect {
    const char* file;  // in SOUND_EFFECT_DIR
    int weight;        // W of the volume rule at start-up, or NO_VOLUME
};
static_assert(std::is_trivially_copyable_v<SoundEffect>);

constexpr const char* SOUND_EFFECT_DIR = "dat/se/tavik/";
constexpr int SOUND_EFFECT_BUFFERS = 3;

// Sound number -> file and start-up weight.
constexpr SoundEffect SOUND_EFFECTS[] = {
    {"decide.wav", 255},         //  0 options volume sample
    {"cursor.wav", 255},         //  1 (unused)
    {"cancel1.wav", 64},         //  2 (unused)
    {"jump_1.wav", 64},          //  3 jump
    {"rail.wav", 255},           //  4 riding a hook point
    {"ch_attack1.wav", 64},      //  5 melee attack
    {"ch_attack2.wav", 128},     //  6 (unused)
    {"ch_attack3.wav", 255},     //  7 (unused)
    {"anchor1.wav", 128},        //  8 anchor in flight; plays on through repeated requests
    {"metal11.wav", 255},        //  9 anchor hooks a point
    {"ch_damage.wav", 255},      // 10 heroine hurt
    {"ch_death.wav", 128},       // 11 heroine dies
    {"e_shot.wav", 32},          // 12 (unused)
    {"e_attack.wav", 255},       // 13 (unused)
    {"e_damage.wav", 64},        // 14 enemy or boss hit
    {"e_muteki.wav", 128},       // 15 guarded enemy hit
    {"e_death1.wav", 32},        // 16 enemy or boss destroyed
    {"door00.wav", 128},         // 17 intro pictures
    {"boss_tame.wav", 128},      // 18 boss charge
    {"serko_shot1.wav", 128},    // 19 boss attack
    {"boss_tame2.wav", 64},      // 20 boss charge effect
    {"door03.wav", 128},         // 21 intro pictures
    {"switch.wav", 128},         // 22 stage switch turned on
    {"plinn_fly.wav", 128},      // 23 boss attack
    {"cursor.wav", 128},         // 24 menu cursor moves
    {"decide.wav", 128},         // 25 menu choice confirmed
    {"bdash.wav", 128},          // 26 (unused)
    {"serko_tame.wav", 32},      // 27 boss attack
    {"serko_shot2.wav", 128},    // 28 boss attack
    {"serko_kaiho.wav", 128},    // 29 boss attack
    {"govra_shot.wav", 255},     // 30 boss attack
    {"time_ex.wav", 128},        // 31 time orb
    {"time_up.wav", 128},        // 32 (unused)
    {"govra_shot2.wav", 64},     // 33 boss attack
    {"govra_shot4.wav", 255},    // 34 boss attack
    {"govra_move.wav", 255},     // 35 anchor blocks appear
    {"drelle_wing.wav", NO_VOLUME},  // 36 (unused) default volume
    {"hp_up.wav", 255},          // 37 item picked up
    {"wind.wav", 255},           // 38 (unused)
    {"taiko.wav", NO_VOLUME},    // 39 (unused) default volume
};
static_assert(std::size(SOUND_EFFECTS) == core::SOUND_EFFECT_COUNT);

// The sound that is left to play on when requested again while it plays, and
// the weight the options screen gives it.
constexpr int ANCHOR_FLIGHT_SOUND = core::SOUND_CHAIN;
constexpr int ANCHOR_FLIGHT_OPTIONS_WEIGHT = 64;

constexpr int PATH_SIZE = 128;

int sound_handles[core::SOUND_EFFECT_COUNT] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

// Sets sound n's volume for the given weight; NO_VOLUME and invalid handles
// leave it alone.
void set_effect_volume(int n, int weight) {
    if (weight == NO_VOLUME || sound_handles[n] < 0) return;
    sound_device.set_volume(sound_handles[n], step_volume(core::config.effect_step, weight));
}

}  // namespace

const SoundDevice PLATFORM_SOUND_DEVICE = {
    platform::load_sound,         platform::play_sound,       platform::stop_sound,
    platform::sound_playing,      platform::release_sound,    platform::set_sound_volume,
    platform::set_loop_position_ms, platform::prepare_sound,
};
SoundDevice sound_device = PLATFORM_SOUND_DEVICE;

int step_volume(int step, int weight) {
    const int factor = (step + 1) * (step + 1) * weight;
    const int volume = static_cast<int>(std::trunc(factor * 0.04));
    if (volume < 0) return 0;
    return volume > platform::DEFAULT_VOLUME ? platform::DEFAULT_VOLUME : volume;
}

// Loads the 40 sounds in number order, 3 voices each, and sets their
// start-up volumes. Called once by the boot scene.
void load_sound_effects() {
    char path[PATH_SIZE];
    for (int n = 0; n < core::SOUND_EFFECT_COUNT; n++) {
        std::snprintf(path, sizeof path, "%s%s", SOUND_EFFECT_DIR, SOUND_EFFECTS[n].file);
        sound_handles[n] = sound_device.load(path, SOUND_EFFECT_BUFFERS);
        set_effect_volume(n, SOUND_EFFECTS[n].weight);
    }
}

// Re-applies every sound's volume from the effect step; the options screen
// calls it when the step is confirmed. The anchor's flight sound gets a
// lower weight here than at start-up.
void apply_effect_volume() {
    for (int n = 0; n < core::SOUND_EFFECT_COUNT; n++) {
        const int weight = SOUND_EFFECTS[n].weight;
        set_effect_volume(n, n == ANCHOR_FLIGHT_SOUND && weight != NO_VOLUME ? ANCHOR_FLIGHT_OPTIONS_WEIGHT : weight);
    }
}

// Plays every sound requested this frame once, from its start (main loop
// step 6). A playing sound is restarted, except the anchor's flight sound,
// which plays on.
void play_requested_sounds() {
    for (int n = 0; n < core::SOUND_EFFECT_COUNT; n++) {
        const int handle = sound_handles[n];
        if (core::sound_requests[n] != 1 || handle < 0) continue;
        if (sound_device.playing(handle)) {
            if (n == ANCHOR_FLIGHT_SOUND) continue;
            sound_device.stop(handle);
        }
        sound_device.play(handle, false);
    }
}

}  // namespace audio
