// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage world's per-frame costs: the map-contact query with the
// heroine's four circles, the cell update and the map drawing.
#include "core/camera.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "world/cells.h"
#include "world/collision.h"
#include "world/map.h"
#include "world/stage_images.h"

#include "source_map.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A map of the grid's full size, every cell the same byte.
std::string full_map(char byte) {
    std::string row(world::MAP_ROW_STRIDE, byte);
    std::string text;
    for (int r = 0; r < world::MAP_MAX_ROWS; ++r) text += row + (r + 1 < world::MAP_MAX_ROWS ? "\n" : "");
    return text;
}

// A mix of every moving kind, repeated over the full grid.
std::string full_moving_map() {
    const std::string kinds = "ss$&12345678ri9tuvwxabcdefghjklmnopq?S";
    std::string text;
    for (int r = 0; r < world::MAP_MAX_ROWS; ++r) {
        for (int c = 0; c < world::MAP_ROW_STRIDE; ++c) text += kinds[(r * 7 + c) % kinds.size()];
        if (r + 1 < world::MAP_MAX_ROWS) text += '\n';
    }
    return text;
}

void load(const std::string& text) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
}

// The heroine's circles around (x, y), as her geometry step places them.
void query_at(benchmark::State& state, double x, double y) {
    player::heroine.x = x;
    player::heroine.y = y;
    core::camera_x = x - 400;
    world::CollisionCircle feet[2] = {{x - 20, y + 40, 15, 0}, {x + 20, y + 40, 15, 0}};
    world::CollisionCircle head{x, y - 20, 15, 0};
    world::CollisionCircle body{x, y, 30, 0};
    const world::MapLine *floor, *wall, *ceiling;
    for (auto _ : state) {
        int hit = world::query_map_contact({player::heroine.x, player::heroine.y}, feet, 2, &floor, &wall, &ceiling, head, body);
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(floor);
    }
}

void BM_QueryFullSolidMap(benchmark::State& state) {
    load(full_map('T'));
    query_at(state, 12040, 5010 - 55);  // standing on a floor mid-map
}
BENCHMARK(BM_QueryFullSolidMap);

void BM_QueryTypicalStage(benchmark::State& state) {
    load(stage_map("stage1-0.map"));
    query_at(state, 400, 1930 - 55);  // standing at the respawn point
}
BENCHMARK(BM_QueryTypicalStage);

void BM_QueryTallStage(benchmark::State& state) {
    load(stage_map("stage3-0.map"));
    query_at(state, 400, 7850 - 55);
}
BENCHMARK(BM_QueryTallStage);

void BM_UpdateCellsFullSolidMap(benchmark::State& state) {
    load(full_map('T'));
    for (auto _ : state) world::update_stage_cells();
}
BENCHMARK(BM_UpdateCellsFullSolidMap)->Unit(benchmark::kMicrosecond);

void BM_UpdateCellsFullMovingMap(benchmark::State& state) {
    load(full_moving_map());
    for (int c = 0; c < world::MAP_CELL_CAPACITY; ++c) world::stage_cells[c].running = 1;
    for (auto _ : state) world::update_stage_cells();
}
BENCHMARK(BM_UpdateCellsFullMovingMap)->Unit(benchmark::kMicrosecond);

// The anchor's hook test while the anchor flies over empty air, on the
// full grid of block tops, on the full grid of moving hook points and on
// the tallest stage (the head at a cell corner mid-map: nothing hooks).
void hook_test_over(benchmark::State& state, const std::string& map) {
    load(map);
    player::AnchorChain& a = player::anchor_chain;
    for (auto _ : state) {
        a.active = player::ANCHOR_OUT;
        a.box = core::Box{12000 - 2, 5000 - 2, 12000 + 2, 5000 + 2};  // a cell corner
        player::hook_test();
        benchmark::DoNotOptimize(a.active);
    }
}
void BM_HookTestFullSolidMap(benchmark::State& state) { hook_test_over(state, full_map('T')); }
BENCHMARK(BM_HookTestFullSolidMap)->Unit(benchmark::kMicrosecond);
void BM_HookTestFullHookMap(benchmark::State& state) { hook_test_over(state, full_moving_map()); }
BENCHMARK(BM_HookTestFullHookMap)->Unit(benchmark::kMicrosecond);
void BM_HookTestTallStage(benchmark::State& state) { hook_test_over(state, stage_map("stage3-0.map")); }
BENCHMARK(BM_HookTestTallStage)->Unit(benchmark::kMicrosecond);

// Every tile slot and UFO frame holds an 80 x 80 picture, the background a
// 1600 x 700 one; the camera looks at the middle of the map.
bool start_headless(benchmark::State& state) {
    platform::Options options;
    options.headless = true;
    if (platform::init(options) != 0) {
        state.SkipWithError("headless platform did not start");
        return false;
    }
    platform::select_back_buffer();
    return true;
}

// What a frame costs without the map: clearing and presenting.
void BM_EmptyFrame(benchmark::State& state) {
    if (!start_headless(state)) return;
    for (auto _ : state) {
        platform::clear_screen();
        platform::present();
    }
    platform::shutdown();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_DrawStageFullMap(benchmark::State& state) {
    if (!start_headless(state)) return;
    int tile = platform::make_blank_image(world::CELL_SIZE, world::CELL_SIZE);
    world::StageImages& im = world::stage_images;
    for (int& h : im.tiles) h = tile;
    for (auto& anim : im.ufo)
        for (int& h : anim) h = tile;
    im.backgrounds[0] = im.backgrounds[1] = platform::make_blank_image(1600, 700);
    im.background_width = 1600;
    im.background_height = 700;
    load(state.range(0) == 0 ? full_map('T') : full_moving_map());
    core::camera_x = 12000 - 400;
    core::camera_y = 5000 - 480;
    for (auto _ : state) {
        platform::clear_screen();
        world::draw_stage();
        platform::present();
    }
    platform::shutdown();
    world::clear_stage_images();
}
BENCHMARK(BM_DrawStageFullMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
