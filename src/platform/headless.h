// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Extra controls of the platform layer for the headless runner, the tests
// and the benchmarks. Game code never includes this header.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Mixes the next `frames` stereo sample frames (44100 Hz, s16) of every
// playing sound into out (2 * frames values). In headless runs the runner
// calls this once per game frame with 735 frames.
void mix_audio(int16_t* out, int frames);
constexpr int AUDIO_RATE = 44100;
constexpr int AUDIO_FRAMES_PER_GAME_FRAME = AUDIO_RATE / 60;
// The renderer's native handle (an SDL_Renderer*), for benchmarks that
// compare the layer against direct SDL calls.
void* native_renderer();
// Native texture (SDL_Texture*) of an image handle, for the same benchmarks.
void* native_texture(int handle);
// Debug lines shown this frame (for tests): count and text of line i, as
// formatted (line end included); "" for an index out of range.
int debug_line_count();
const char* debug_line_text(int i);
// Allocations (malloc, calloc and realloc calls) made through SDL's
// allocator since start-up, SDL_ttf's included.
uint64_t sdl_allocation_count();
// How many loads the game has made: file look-ups (pictures, sounds, data,
// player files, saves) and texts rendered into the text cache. A frame that
// makes one is loading, and the allocation test lets it allocate.
long loads_made();
// Decodes a PNG or JPEG file (format told by content) into 0xAARRGGBB
// pixels, rows top to bottom, as load_image would. 0, or -1 on failure.
int decode_image_file(const char* path, std::vector<uint32_t>* pixels, int* w, int* h);

// Additive turned draws and quads blend whole rows at once (vector code
// where the CPU has it); off, they go pixel by pixel as every other draw.
// The two must give the same pixels; on by default.
void set_row_blends(bool on);
// Large draws split their rows with a helper thread (on by default where
// the machine has two cores); off, each draw runs on the caller's thread.
// The pixels are the same either way.
void set_draw_bands(bool on);

// Size and CRC-32 of a file, as the data manifest records them. False when
// the file cannot be read.
bool file_size_and_crc(const char* path, uint64_t* size, uint32_t* crc);

}  // namespace platform
