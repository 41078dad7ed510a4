// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform sound calls the audio code makes, gathered in one record so
// that the tests can watch them without a sound device. Game code other than
// src/audio never uses this header.
#pragma once

#include <type_traits>

namespace audio {

struct SoundDevice {
    int (*load)(const char* path, int buffers);  // handle, or -1
    void (*play)(int handle, bool loop);
    void (*stop)(int handle);
    int (*playing)(int handle);
    void (*release)(int handle);
    void (*set_volume)(int handle, int volume);
    void (*set_loop_position_ms)(int handle, int ms);
    void (*prepare)(const char* path, int buffers);  // a later load of it allocates nothing
};
static_assert(std::is_trivially_copyable_v<SoundDevice>);

// The platform's sound functions.
extern const SoundDevice PLATFORM_SOUND_DEVICE;
// The calls in use; starts as PLATFORM_SOUND_DEVICE.
extern SoundDevice sound_device;

// Volume 0..255 of a sound of weight w at volume step `step`:
// the integer part of (step + 1)^2 * w * 0.04.
int step_volume(int step, int weight);

}  // namespace audio
