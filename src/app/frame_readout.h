// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The F3 readout: frames drawn and updates run per second, and the mean
// frame time, on a dark plate over the game.
#pragma once

namespace app {

struct FrameReadout {
    bool shown;
    double since_ms;  // start of the second being counted
    int draws;        // counted since then
    int updates;
    double drawn_per_second;  // of the last whole second
    double updates_per_second;
};

// Counts one drawn frame and the updates run for it; every second the
// rates are taken from the counts.
void count_frame(FrameReadout* r, int updates, double now_ms);
// Draws the readout when it is shown (mean_frame_ms: the pacer's).
void draw_frame_readout(const FrameReadout& r, double mean_frame_ms);

}  // namespace app
