// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed game's main loop: updates paced against the real clock,
// drawing skipped when it cannot keep up, and the program's own keys
// (frame-time readout, screenshots), focus pause, recording and replay.
#pragma once

#include "app/input_script.h"

#include <vector>

namespace app {

struct DesktopSession {
    const std::vector<HeldRange>* replay;  // input from a script, or null
    InputRecorder* recorder;               // writes the held input, or null
    long frames_run;                       // updates run so far (out)
    void (*after_update)(long frame);      // called after each update, or null
    bool window_mode_given;                // the command line chose full screen or a window
    bool frame_readout_shown;              // F3's readout is on (out)
    bool quit_question_open;               // the game stopped to ask whether to quit (out)
};

// Runs until the window closes or the quit scene ends (after start-up and
// reset_flow; the entry point shuts the platform down after it). After the
// start-up update has read the configuration, the window takes the state
// it remembers (its full screen only when the command line chose none).
// Closing the window in play asks first.
void run_desktop_loop(DesktopSession* session);

}  // namespace app
