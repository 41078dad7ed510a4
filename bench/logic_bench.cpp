// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One stage-play logic step (everything the frame does but drawing) with
// every pool full: 1000 enemies, 1028 effects, 16 emitters, 128 items and
// 100 sparks around the heroine, on three maps: the Old Tower, an open
// 300 x 133 map and a 300 x 133 map of solid blocks with floors.
#include "app/main_loop.h"
#include "core/camera.h"
#include "core/game_flow.h"
#include "effects/effect_pool.h"
#include "effects/emitters.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "player/items.h"
#include "world/cells.h"
#include "world/enemies.h"
#include "world/map.h"

#include "source_map.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// A map of the grid's full size: every fourth row a floor of block tops
// with a gap every 12 cells, walls at both ends; `solid` fills the rest
// with plain blocks instead of air.
std::string full_size_map(bool solid) {
    std::string text;
    for (int r = 0; r < world::MAP_MAX_ROWS; ++r) {
        std::string row(world::MAP_ROW_STRIDE, solid ? '#' : ' ');
        if (r % 4 == 3) {
            for (int c = 0; c < world::MAP_ROW_STRIDE; ++c) row[c] = c % 12 == 5 ? (solid ? '#' : ' ') : 'T';
        }
        row.front() = '{';
        row.back() = '}';
        text += row;
        if (r + 1 < world::MAP_MAX_ROWS) text += '\n';
    }
    return text;
}

// Saved pools, put back before every step so that each step sees full pools.
struct Snapshot {
    world::EnemySlot enemies[world::ENEMY_SLOT_COUNT];
    world::EnemyPlacement placements[world::ENEMY_PLACEMENT_COUNT];
    effects::EffectSlot effects[effects::EFFECT_SLOT_COUNT];
    effects::EmitterSlot emitters[effects::EMITTER_SLOT_COUNT];
    player::ItemSlot items[player::ITEM_SLOT_COUNT];
    player::HeroineParticle sparks[player::SPARK_COUNT];
    player::Heroine heroine;
    core::GameFlow flow;
    double camera_x, camera_y;
};
Snapshot saved;

template <typename T, size_t N>
void copy(T (&to)[N], const T (&from)[N]) {
    std::memcpy(to, from, sizeof to);
}

void save() {
    copy(saved.enemies, world::enemy_slots);
    copy(saved.placements, world::enemy_placements);
    copy(saved.effects, effects::effect_slots);
    copy(saved.emitters, effects::emitter_slots);
    copy(saved.items, player::item_slots);
    copy(saved.sparks, player::sparks);
    saved.heroine = player::heroine;
    saved.flow = core::flow;
    saved.camera_x = core::camera_x;
    saved.camera_y = core::camera_y;
}

void restore() {
    copy(world::enemy_slots, saved.enemies);
    copy(world::enemy_placements, saved.placements);
    copy(effects::effect_slots, saved.effects);
    copy(effects::emitter_slots, saved.emitters);
    copy(player::item_slots, saved.items);
    copy(player::sparks, saved.sparks);
    player::heroine = saved.heroine;
    core::flow = saved.flow;
    core::camera_x = saved.camera_x;
    core::camera_y = saved.camera_y;
}

// Loads the map, puts the heroine on a floor at (x, floor_y) with the
// camera on her and fills every pool around her.
void set_up(const std::string& map, double x, double floor_y) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(map.data()), int(map.size()));
    core::flow = core::GameFlow{};
    core::flow.scene = core::SCENE_STAGE_PLAY;
    core::flow.remaining_time = core::flow.time_limit = 999;
    player::reset_heroine_new_game();
    player::reset_heroine_new_stage();
    player::clear_anchor();
    player::heroine.x = x;
    player::heroine.y = floor_y - 55;
    player::update_heroine_geometry();
    core::camera_x = x - 400;
    core::camera_y = floor_y - 480;
    world::clear_enemy_placements();
    world::clear_enemy_slots();
    for (int i = 0; i < world::ENEMY_PLACEMENT_COUNT; ++i) {
        const int pattern = i % 11;
        const bool flies = pattern == 5 || pattern == 7 || pattern == 9 || pattern == 10;
        const double ex = x - 500 + (i * 37) % 1000;
        const double ey = flies ? floor_y - 380 + (i * 53) % 300 : floor_y - 25;
        world::enemy_placements[i] = {ex, ey, 40, 50, i % 3, i, pattern, 20, 0, i % 7 == 0};
    }
    world::activate_enemies({x, floor_y - 55});
    // Long-lived effects of many kinds, spread over the screen.
    constexpr int KINDS[] = {3, 11, 18, 29, 33, 36, 38, 21, 0, 1};
    for (int i = 0; i < effects::EFFECT_SLOT_COUNT; ++i) {
        effects::EffectSlot& e = effects::effect_slots[i];
        e = effects::EffectSlot{};
        e.active = 1;
        e.kind = KINDS[i % std::size(KINDS)];
        e.image = -1;
        e.blend = 1;
        e.blend_param = 200;
        e.scale = 1;
        e.x = x - 500 + (i * 17) % 1000;
        e.y = floor_y - 400 + (i * 29) % 400;
        e.angle = i * 0.1;
        e.speed = 0.5;
    }
    for (int i = 0; i < effects::EMITTER_SLOT_COUNT; ++i) {
        effects::emitter_slots[i] = {1, 1, i % 2 == 0 ? effects::EMITTER_AURA : effects::EMITTER_CHARGE, x, floor_y - 55};
    }
    for (int i = 0; i < player::ITEM_SLOT_COUNT; ++i) {
        player::ItemSlot& it = player::item_slots[i];
        it = player::ItemSlot{};
        it.active = 1;
        it.kind = i % 2;
        it.x = x + 300 + (i * 13) % 400;
        it.y = floor_y - 300 + (i * 7) % 200;
        it.box = core::box_around(it.x, it.y, 32, 32);
        it.speed = 1;
    }
    for (int i = 0; i < player::SPARK_COUNT; ++i) {
        player::HeroineParticle& s = player::sparks[i];
        s = player::HeroineParticle{};
        s.active = 1;
        s.x = x - 300 + i * 6;
        s.y = floor_y - 600;
        s.vy = -1;
        s.box = core::box_around(s.x, s.y, 16, 16);
    }
    save();
}

void run(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        restore();
        state.ResumeTiming();
        app::update_stage_play();
    }
    state.counters["enemies"] = world::active_enemy_count();
    state.counters["effects"] = effects::active_effect_count();
}

void BM_LogicStepFullPoolsOldTower(benchmark::State& state) {
    set_up(stage_map("stage0-0.map"), 400, 4410);
    run(state);
}
BENCHMARK(BM_LogicStepFullPoolsOldTower)->Unit(benchmark::kMicrosecond);

void BM_LogicStepFullPoolsOpenMap(benchmark::State& state) {
    set_up(full_size_map(false), 12040, 67 * 80 + 10);
    run(state);
}
BENCHMARK(BM_LogicStepFullPoolsOpenMap)->Unit(benchmark::kMicrosecond);

void BM_LogicStepFullPoolsSolidMap(benchmark::State& state) {
    set_up(full_size_map(true), 12040, 67 * 80 + 10);
    run(state);
}
BENCHMARK(BM_LogicStepFullPoolsSolidMap)->Unit(benchmark::kMicrosecond);

}  // namespace
