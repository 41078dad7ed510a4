// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound numbers, music states and the per-frame sound request list. Any
// layer asks for a sound here; audio/ plays the list once per frame.
#pragma once

namespace core {

// Sound effect numbers: the row of each sound in audio/'s sound table.
enum Sound : int {
    SOUND_SAMPLE = 0,         // options volume sample
    SOUND_JUMP = 3,
    SOUND_RIDE = 4,           // riding a hook point
    SOUND_SWING = 5,          // melee attack
    SOUND_CHAIN = 8,          // anchor in flight
    SOUND_HOOK = 9,           // anchor hooks a point
    SOUND_HURT = 10,          // the heroine hurt; also a breakable boss bullet struck
    SOUND_DEATH = 11,
    SOUND_ENEMY_HIT = 14,     // an enemy or the boss hit
    SOUND_GUARD_HIT = 15,
    SOUND_ENEMY_DEFEAT = 16,  // an enemy or the boss destroyed
    SOUND_INTRO_SHUT = 17,    // intro pictures close again
    SOUND_CHARGE = 18,        // a boss charges or rushes
    SOUND_SCATTER = 19,       // the swarm scatters
    SOUND_BOSS_CHARGE = 20,   // boss charge effect
    SOUND_INTRO_PART = 21,    // intro pictures part
    SOUND_SWITCH = 22,        // stage switch turned on
    SOUND_LEAP = 23,          // a boss leaps
    SOUND_CURSOR = 24,
    SOUND_DECIDE = 25,
    SOUND_GATHER = 27,        // a boss gathers its power
    SOUND_ARRIVED = 28,       // the swarm reaches its target
    SOUND_RELEASE = 29,       // a boss releases its power
    SOUND_THUNDER = 30,       // a lightning column strikes
    SOUND_TIME_ORB = 31,
    SOUND_STRIKE_CALL = 33,   // the lightning is called down
    SOUND_CRACKLE = 34,       // with the thunder
    SOUND_BLOCKS = 35,        // anchor blocks appear
    SOUND_PICKUP = 37,
};
constexpr int SOUND_EFFECT_COUNT = 40;
constexpr int SOUND_REQUEST_COUNT = 100;

// Music state numbers: the row of each state in audio/'s state machine.
enum MusicState : int {
    MUSIC_WAIT_FOR_LOGO = 0,
    MUSIC_TITLE_LOADED = 1,
    MUSIC_WAIT_FOR_STORY = 2,
    MUSIC_STORY_LOADED = 3,
    MUSIC_STAGE_RESTART = 4,   // waiting for the stage start
    MUSIC_STAGE_LOADED = 5,
    MUSIC_STAGE_PLAYING = 6,
    MUSIC_HURRY_LOADED = 7,
    MUSIC_BOSS_RESTART = 8,    // waiting for the boss start
    MUSIC_BOSS_LOADED = 9,
    MUSIC_LAST_BOSS_PLAYING = 17,
    MUSIC_ENDING_LOADED = 18,
    MUSIC_STATE_COUNT = 19,
};

extern int sound_requests[SOUND_REQUEST_COUNT];
// The music state machine's current state (a MusicState).
extern int music_state;

// Clears the request list (main loop step 3).
void clear_sound_requests();
// Asks for sound n this frame; several requests play it once.
void request_sound_effect(int n);

}  // namespace core
