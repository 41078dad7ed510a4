// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-rate update schedule against the real clock.
#include "app/frame_pacer.h"

#include <cmath>

namespace app {

// Called by the entry point once per pass of its loop.
int updates_due(FramePacer* p, double now_ms) {
    if (!p->started) {
        p->started = true;
        p->next_update_ms = now_ms;
    }
    int count = 0;
    while (count < MAX_UPDATES_PER_DRAW && now_ms + EARLY_SLACK_MS >= p->next_update_ms) {
        ++count;
        p->next_update_ms += UPDATE_PERIOD_MS;
    }
    // Still behind after the cap: slow down rather than catch up later.
    if (now_ms + EARLY_SLACK_MS >= p->next_update_ms) p->next_update_ms = now_ms + UPDATE_PERIOD_MS;
    return count;
}

int ms_until_due(const FramePacer& p, double now_ms) {
    const double wait = p.next_update_ms - EARLY_SLACK_MS - now_ms;
    return wait < 1.0 ? 1 : static_cast<int>(std::ceil(wait));
}

void note_drawn_frame(FramePacer* p, double now_ms) {
    if (p->last_draw_ms > 0.0) {
        const double frame = now_ms - p->last_draw_ms;
        p->mean_frame_ms = p->mean_frame_ms == 0.0 ? frame : p->mean_frame_ms + (frame - p->mean_frame_ms) * MEAN_WEIGHT;
    }
    p->last_draw_ms = now_ms;
}

}  // namespace app
