// Music and sound effects: the per-frame request list and the music state machine.
#pragma once

namespace audio {

constexpr int SOUND_REQUEST_COUNT = 100;
constexpr int SOUND_EFFECT_COUNT = 40;

extern int sound_requests[SOUND_REQUEST_COUNT];
extern int music_state;

// Clears the request list (main loop step 3).
void clear_sound_requests();
// Asks for sound n this frame; several requests play it once.
void request_sound_effect(int n);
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
// Stops and releases the current piece (shutdown and tests).
void release_music();

}  // namespace audio
