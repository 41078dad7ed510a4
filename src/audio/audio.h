// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music and sound effects: plays the requested sounds (core/sounds.h) and runs
// the music state machine.
#pragma once

namespace audio {

// Loads the 40 sounds with their start-up weights (start-up).
void load_sound_effects();
// Sets every sound's volume from the effect step (options screen).
void apply_effect_volume();
// Sets the current music's volume from the music step (options screen).
void apply_music_volume();
// Plays this frame's requests (main loop step 6).
void play_requested_sounds();
// Music state machine (main loop step 8).
void update_music();
// File name of the piece the music last switched to (also when its file
// failed to load), "" when none (for traces).
const char* current_music_file();
// After a loaded game state: opens the piece the state names again,
// playing from its start if it was playing.
void reopen_music();
// Stops and releases the current piece (shutdown and tests).
void release_music();

}  // namespace audio
