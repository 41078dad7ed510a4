// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game run in this process, headless and without drawing, the way the
// headless runner runs it: start-up, one frame at a time with scripted
// keys, its whole state saved and loaded.
#pragma once

#include "app/input_script.h"
#include "rows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compose {

using State = std::vector<uint8_t>;
using Input = std::vector<app::HeldRange>;

// The platform's start-up with the runner's options and the power-on frame
// (frame 0, no keys held). False with a message when it fails.
bool start_game(const std::string& dat, std::string* error);
void stop_game();

// The state after the power-on frame and that frame's row.
const State& power_on_state();
const Row& power_on_row();

// Runs frame `frame` with the script's keys; false when the game asked to
// quit on it (its row is still written).
bool run_game_frame(const Input& input, long frame, Row* row);

// The whole state after `frame`; a failure to save or load stops the
// composer (it would compose on a wrong state).
State save_state(long frame);
void load_state(const State& state);

// The run of a stage replay (`stage`) or a boss replay (`boss`) from
// power-on as the runner's --stage or --boss starts it, `frames` rows.
std::vector<Row> reference_run(int stage, int boss, const Input& input, long frames);

}  // namespace compose
