// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-frame sound request list and the music state.
#include "core/sounds.h"

namespace core {

int sound_requests[SOUND_REQUEST_COUNT];
int music_state = 0;

void clear_sound_requests() {
    for (int& r : sound_requests) r = 0;
}

void request_sound_effect(int n) {
    if (n < 0 || n >= SOUND_REQUEST_COUNT) return;
    sound_requests[n] = 1;
}

}  // namespace core
