// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Real-time pacing of the main loop: the game updates 60 times a second of
// real time whatever the display does. When drawing cannot keep up, frames
// are updated without being drawn, up to a cap per drawn frame; beyond the
// cap the game slows down instead of jumping ahead.
#pragma once

namespace app {

constexpr double UPDATE_PERIOD_MS = 1000.0 / 60.0;
constexpr int MAX_UPDATES_PER_DRAW = 5;
// A present that waits for a 60 Hz vertical blank may return a little before
// the next update is due; that update still runs, so no frame judders.
constexpr double EARLY_SLACK_MS = 2.0;
// Weight of the newest drawn frame in the mean frame time.
constexpr double MEAN_WEIGHT = 0.05;

struct FramePacer {
    bool started;
    double next_update_ms;  // when the next update is due
    double last_draw_ms;    // time of the last drawn frame, 0 before one
    double mean_frame_ms;   // smoothed time between drawn frames
};

// How many updates to run now (0..MAX_UPDATES_PER_DRAW); the last of them is
// drawn. Advances the schedule; a lag beyond the cap is forgotten.
int updates_due(FramePacer* pacer, double now_ms);
// Milliseconds to sleep before the next update is due (at least 1).
int ms_until_due(const FramePacer& pacer, double now_ms);
// Records a drawn frame for the mean frame time.
void note_drawn_frame(FramePacer* pacer, double now_ms);

}  // namespace app
