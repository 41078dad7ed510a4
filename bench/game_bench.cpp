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

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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

// CPU time of this thread in milliseconds.
double thread_ms() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The title card of stage `range(0)`: its frames after the load, drawn on
// one thread, each timed in CPU time; the counters give their median and
// their worst.
constexpr int CARD_FRAMES = 170;
void BM_TitleCardFrames(benchmark::State& state) {
    if (!start(state)) return;
    platform::set_draw_bands(false);
    std::vector<double> times;
    for (auto _ : state) {
        app::reset_flow();
        while (core::flow.scene != core::SCENE_TO_LOGO) frame(false);
        core::flow.stage_index = int(state.range(0));
        core::flow.scene = core::SCENE_STAGE_LOAD;
        core::music_state = MUSIC_STAGE_START;
        while (core::flow.scene != core::SCENE_STAGE_PLAY) frame(false);
        frame(false);  // the first play frame maps the stage's pictures
        for (int i = 1; i < CARD_FRAMES; ++i) {
            const double t0 = thread_ms();
            frame(false);
            times.push_back(thread_ms() - t0);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
    platform::set_draw_bands(true);
    platform::shutdown();
}
BENCHMARK(BM_TitleCardFrames)->DenseRange(0, 3)->ArgName("stage")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
