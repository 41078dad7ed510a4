// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy steps of one stage-play frame (activation, hits, movement with
// the map contact, shapes, defeat test): with all 1000 slots alive around
// the heroine on the first stage's map, and with the stage's own placements.
#include "core/camera.h"
#include "player/camera.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "world/enemies.h"
#include "world/map.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The contents of a file under content/ of the source tree this was compiled from.
std::string content(const char* name) {
    std::string here = __FILE__;
    std::string root = here.substr(0, here.rfind("/bench/"));
    std::ifstream in(root + "/content/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void load_stage0() {
    const std::string map = content("maps/stage0-0.map");
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(map.data()), int(map.size()));
}

// The heroine at the first stage's respawn point with the camera on her.
void stand_at_start() {
    player::heroine.x = 400;
    player::heroine.y = 4320;
    core::camera_x = 0;
    core::camera_y = 4320 - 480;
}

void enemy_steps() {
    world::activate_enemies({player::heroine.x, player::heroine.y});
    player::apply_hits_to_enemies();
    player::reward_enemy_defeats(world::move_enemies({player::heroine.x, player::heroine.y}));
    world::move_enemy_shapes();
    world::check_enemy_defeat();
}

// 1000 placements spread within 800 pixels of her, every pattern, walkers
// and jumpers on the ground floor, hoverers above it.
void BM_EnemyStepsThousandActive(benchmark::State& state) {
    load_stage0();
    stand_at_start();
    world::clear_enemy_placements();
    world::clear_enemy_slots();
    for (int i = 0; i < world::ENEMY_PLACEMENT_COUNT; ++i) {
        const int pattern = i % 11;
        const bool flies = pattern == 5 || pattern == 7 || pattern == 9 || pattern == 10;
        const double x = 120 + (i * 37) % 1000;
        const double y = flies ? 4000 + (i * 53) % 300 : 4385;
        world::enemy_placements[i] = {x, y, 40, 50, i % 3, i, pattern, 20, 0, i % 7 == 0};
    }
    enemy_steps();
    if (world::active_enemy_count() != world::ENEMY_SLOT_COUNT) state.SkipWithError("not every enemy came alive");
    for (auto _ : state) enemy_steps();
    state.counters["alive"] = world::active_enemy_count();
}
BENCHMARK(BM_EnemyStepsThousandActive)->Unit(benchmark::kMicrosecond);

// The shipped placements of the first stage, seen from the respawn point.
void BM_EnemyStepsStage0(benchmark::State& state) {
    load_stage0();
    stand_at_start();
    const std::string pat = content("placements/stage0-0.pat");
    world::clear_enemy_placements();
    world::clear_enemy_slots();
    world::parse_enemy_placements_bytes(reinterpret_cast<const uint8_t*>(pat.data()), int(pat.size()));
    for (auto _ : state) enemy_steps();
    state.counters["alive"] = world::active_enemy_count();
}
BENCHMARK(BM_EnemyStepsStage0)->Unit(benchmark::kMicrosecond);

}  // namespace
