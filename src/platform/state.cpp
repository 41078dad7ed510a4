// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's share of the game state and the picture log that lets a
// new process rebuild the same picture handles by making the same calls.
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

PictureLogEntry log_entries[PICTURE_LOG_CAPACITY];
int log_length = 0;
bool log_complete = true;

}  // namespace

int platform_state_blocks(const StateBlock** out) {
    static StateBlock blocks[3];
    blocks[0] = random_state_block();
    blocks[1] = draw_state_block();
    blocks[2] = saved_draw_state_block();
    *out = blocks;
    return 3;
}

// A call that cannot be kept (a full log, a path too long) marks the log
// incomplete: a state saved from then on is refused rather than rebuilt wrong.
void log_picture_call(PictureCall call, const char* path, int count, int across, int down, int w, int h,
                      int result) {
    const size_t path_length = path != nullptr ? std::strlen(path) : 0;
    if (log_length == PICTURE_LOG_CAPACITY || path_length >= PICTURE_LOG_PATH ||
        (call == PICTURE_CELLS && count > PICTURE_LOG_MAX_CELLS)) {
        log_complete = false;
        return;
    }
    PictureLogEntry& e = log_entries[log_length++];
    e = PictureLogEntry{};
    e.call = call;
    e.count = count;
    e.across = across;
    e.down = down;
    e.w = w;
    e.h = h;
    e.result = result;
    if (path != nullptr) std::memcpy(e.path, path, path_length + 1);
}

void clear_picture_log() {
    log_length = 0;
    log_complete = true;
}

int picture_log_length() { return log_length; }
const PictureLogEntry* picture_log() { return log_entries; }
bool picture_log_complete() { return log_complete; }

// Each call is made as it was made then and must hand back the same first
// handle, so every handle kept in the game's records means the same picture.
bool replay_picture_log(const PictureLogEntry* entries, int from, int count) {
    int cells[PICTURE_LOG_MAX_CELLS];
    for (int i = from; i < count; i++) {
        const PictureLogEntry& e = entries[i];
        char path[PICTURE_LOG_PATH];
        std::memcpy(path, e.path, sizeof path);
        path[PICTURE_LOG_PATH - 1] = '\0';
        int result = -1;
        switch (e.call) {
            case PICTURE_LOAD:
                result = load_image(path);
                break;
            case PICTURE_CELLS:
                if (e.count <= 0 || e.count > PICTURE_LOG_MAX_CELLS) return false;
                load_image_cells(path, e.count, e.across, e.down, e.w, e.h, cells);
                result = cells[0];
                break;
            case PICTURE_BLANK:
                result = make_blank_image(e.w, e.h);
                break;
            case PICTURE_DELETE:
                delete_image(e.count);
                result = e.result;
                break;
            default:
                return false;
        }
        if (result != e.result) return false;
    }
    return true;
}

}  // namespace platform
