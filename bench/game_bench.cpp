// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game on the headless software renderer: start-up to the first
// logo frame, and frames of stage play walking right, drawn or with
// drawing off (needs the dat target built).
#include "app/main_loop.h"
#include "core/game_flow.h"
#include "core/sounds.h"
#include "platform/headless.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

const std::string DAT = std::string(QM_BINARY_DIR) + "/dat";
constexpr int KEY_RIGHT = 0xCD;
constexpr int MUSIC_STAGE_START = 4;

bool start(benchmark::State& state) {
    platform::Options options;
    options.headless = true;
    options.dat_dir = DAT.c_str();
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0) {
        state.SkipWithError("headless platform did not start");
        return false;
    }
    app::reset_flow();
    return true;
}

// One pass of the runner's loop with the given keys.
void frame(bool right) {
    platform::process_messages();
    platform::clear_screen();
    uint8_t keys[256] = {};
    keys[KEY_RIGHT] = right ? 1 : 0;
    platform::set_scripted_input(keys, 0);
    app::run_frame();
    platform::present();
}

// Start-up (platform, every picture, sound and font) to the first logo frame.
void BM_StartUpToLogo(benchmark::State& state) {
    for (auto _ : state) {
        if (!start(state)) return;
        while (core::flow.scene != core::SCENE_LOGO) frame(false);
        frame(false);
        state.PauseTiming();
        platform::shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToLogo)->Unit(benchmark::kMillisecond)->Iterations(5);

// Stage play on stage `range(0)`, walking right, drawn when range(1) is 1.
void BM_StageFrame(benchmark::State& state) {
    if (!start(state)) return;
    platform::set_drawing_enabled(state.range(1) != 0);
    while (core::flow.scene != core::SCENE_TO_LOGO) frame(false);
    core::flow.stage_index = int(state.range(0));
    core::flow.scene = core::SCENE_STAGE_LOAD;
    core::music_state = MUSIC_STAGE_START;
    for (int i = 0; i < 130; ++i) frame(true);  // past the intro
    for (auto _ : state) frame(true);
    platform::shutdown();
}
BENCHMARK(BM_StageFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"stage", "drawn"})
    ->UseRealTime()  // drawn frames share large draws with the layer's helper thread
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500);

}  // namespace
