// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's share of the game state, for saving and loading a running
// game: the random stream, the draw state, and the log of picture loads
// that hands a new process the same picture handles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace platform {

// One piece of mutable state, copied byte for byte.
struct StateBlock {
    const char* name;
    void* data;
    size_t size;
};

// The random stream and the draw state (blend, brightness, filtering).
int platform_state_blocks(const StateBlock** out);

// One call that made, shared or freed picture handles, in call order.
enum PictureCall : uint8_t {
    PICTURE_LOAD = 1,   // load_image(path)
    PICTURE_CELLS = 2,  // load_image_cells(path, count, across, down, w, h)
    PICTURE_BLANK = 3,  // make_blank_image(w, h)
    PICTURE_DELETE = 4, // delete_image(handle), handle in count
};
constexpr int PICTURE_LOG_PATH = 64;
struct PictureLogEntry {
    uint8_t call;  // PictureCall
    int32_t count, across, down, w, h;
    int32_t result;  // the first handle the call gave, or -1
    char path[PICTURE_LOG_PATH];
};
static_assert(std::is_trivially_copyable_v<PictureLogEntry>);
constexpr int PICTURE_LOG_CAPACITY = 8192;
// The most cells one logged sheet may have.
constexpr int PICTURE_LOG_MAX_CELLS = 256;

// The calls since start-up, or since the log last overflowed (then
// picture_log_complete is false and the handles cannot be rebuilt).
int picture_log_length();
const PictureLogEntry* picture_log();
bool picture_log_complete();
// Makes the calls entries[from..count) again, in order; false at the first
// call whose result differs from a fresh load (a file missing or changed).
bool replay_picture_log(const PictureLogEntry* entries, int from, int count);

}  // namespace platform
