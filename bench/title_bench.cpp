// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the title scene on the headless software renderer: the
// background, the cursor and the four menu items, then the present.
#include <benchmark/benchmark.h>

#include "core/game_flow.h"
#include "app/main_loop.h"
#include "front/title.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void BM_TitleSceneFrame(benchmark::State& state) {
    if (platform::native_renderer() == nullptr) {
        platform::Options options;
        options.headless = true;
        platform::init(options);
    }
    front::load_title_images();
    if (front::title_images.background < 0) {
        state.SkipWithError("title pictures missing: build the dat target first");
        return;
    }
    app::reset_flow();
    core::flow.scene = core::SCENE_TITLE;
    for (auto _ : state) {
        platform::clear_screen();
        app::run_scene_step();
        platform::present();
    }
}
BENCHMARK(BM_TitleSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
