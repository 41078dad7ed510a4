// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the sound loader (WAV and Ogg Vorbis, told apart by content)
// through a scratch file, as the game reads them, then plays the sound
// once and looping and mixes a few game frames of it.
#include "platform/headless.h"
#include "platform/platform.h"
#include "scratch_file.h"

namespace {
constexpr int VOICES = 2;
constexpr int MIXED_GAME_FRAMES = 8;
int16_t mixed[2 * platform::AUDIO_FRAMES_PER_GAME_FRAME];
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = write_scratch_file("sound", data, size);
    if (!path) return 0;
    const int sound = platform::load_sound(path, VOICES);
    if (sound < 0) return 0;
    platform::play_sound(sound, false);
    platform::play_sound(sound, true);
    for (int i = 0; i < MIXED_GAME_FRAMES; ++i) platform::mix_audio(mixed, platform::AUDIO_FRAMES_PER_GAME_FRAME);
    platform::release_sound(sound);
    return 0;
}
