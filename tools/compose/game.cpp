// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process game: start-up as the headless runner does it, frames with
// scripted keys, and save and load of the whole state.
#include "game.h"

#include "sim/jump.h"
#include "app/game_state.h"
#include "app/main_loop.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace compose {

namespace {

constexpr uint32_t RUNNER_SEED = 1;
State power_on;
Row power_on_frame{};

[[noreturn]] void stop(const std::string& message) {
    std::fprintf(stderr, "quellmark-compose: %s\n", message.c_str());
    std::exit(1);
}

}  // namespace

// An empty folder name passes null to the platform rather than an empty string; everything else
// copies the runner's options so composed runs play the same in the headless runner.
bool start_game(const std::string& dat, std::string* error) {
    platform::set_caption("Quellmark");
    platform::Options options;
    options.headless = true;
    options.dat_dir = dat.empty() ? nullptr : dat.c_str();
    options.seed = RUNNER_SEED;
    options.player_files = platform::PlayerFiles::SCRATCH;
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0) {
        *error = "platform start-up failed";
        return false;
    }
    // The platform has already started here, so it is shut down before reporting the missing
    // folder.
    if (!platform::dat_dir_exists()) {
        *error = std::string("the data folder ") + platform::dat_dir() + " does not exist";
        platform::shutdown();
        return false;
    }
    platform::check_data_manifest();
    platform::set_drawing_enabled(false);
    app::reset_flow();
    core::keys_fixed_to_defaults = true;
    // The power-on frame is frame 0 with no keys, and the state is saved only after it, so loading
    // power_on resumes just past frame 0.
    run_game_frame({}, 0, &power_on_frame);
    power_on = save_state(0);
    return true;
}

void stop_game() { platform::shutdown(); }

const State& power_on_state() { return power_on; }
const Row& power_on_row() { return power_on_frame; }

// Order matters: the scripted keys must be set before run_frame reads them, and the row is read
// before present so it reflects the records this frame produced.
bool run_game_frame(const Input& input, long frame, Row* row) {
    platform::process_messages();
    platform::clear_screen();
    uint8_t keys[256];
    uint32_t pad = 0;
    app::input_for_frame(input, frame, keys, &pad);
    platform::set_scripted_input(keys, pad);
    const int quit = app::run_frame();
    *row = read_row(frame);
    platform::present();
    return quit == 0;
}

State save_state(long frame) {
    State state;
    std::string error;
    // A failed save or load ends the process with status 1 instead of returning, so callers never
    // see an empty or partial state.
    if (!app::save_game_state(frame, &state, &error)) stop("cannot save the game's state: " + error);
    return state;
}

void load_state(const State& state) {
    long frame = 0;
    std::string error;
    if (!app::load_game_state(state, &frame, &error)) stop("cannot load the game's state: " + error);
}

// As the runner: the jump follows the first frame that reaches the logo
// scene, before that frame's row is read.
std::vector<Row> reference_run(int stage, int boss, const Input& input, long frames) {
    // Every reference starts again from the saved power-on state, so earlier plays in this process
    // cannot change it.
    load_state(power_on);
    std::vector<Row> rows;
    // Cleared after the first jump, so the jump happens at most once even if the logo scene comes
    // round again.
    bool pending = true;
    for (long frame = 0; frame < frames; ++frame) {
        Row row{};
        bool go_on = true;
        // Frame 0 is not played again: its records are those of the loaded power-on state. With
        // frames = 3, frames 1 and 2 are played and rows 0, 1 and 2 are kept.
        if (frame > 0) go_on = run_game_frame(input, frame, &row);
        if (pending && core::flow.scene == core::SCENE_TO_LOGO) {
            sim::jump_to_start(stage, boss);
            pending = false;
        }
        // The row is read again after the possible jump, so on the jump frame it holds the
        // jumped-to records, not the ones run_game_frame wrote.
        rows.push_back(read_row(frame));
        // The row of the frame that asked to quit is still kept before stopping.
        if (!go_on) break;
    }
    return rows;
}

}  // namespace compose
