// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pool at its worst: all 1028 slots active, updated and drawn in
// both passes of a frame on the headless software renderer, with the
// game's effect pictures (needs the dat target built).
#include "app/main_loop.h"
#include "core/camera.h"
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/effects.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/camera.h"
#include "player/heroine.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

using effects::EffectSlot;

const std::string DAT = std::string(QM_BINARY_DIR) + "/dat";

// One effect of each sort the game makes, spread over the screen, with the
// game's own picture for it (light: a cell of the light strip).
struct Sample {
    int kind;
    int style;
    const char* picture;
    double scale;
    double extent_x, extent_y;
};
constexpr const char* LIGHT = "light";
constexpr Sample SAMPLES[] = {
    {effects::EFFECT_BLAST, effects::STYLE_WORLD, "dat/img/eff/baku_eff.dat", 0.5, 0, 0},
    {effects::EFFECT_SHARD, effects::STYLE_WORLD, "dat/img/eff/b_death_eff.dat", 0.5, 0, 0},
    {effects::EFFECT_PULSING_SPARK, effects::STYLE_WORLD, LIGHT, 1.0, 0, 0},
    {effects::EFFECT_HIT_FLASH, effects::STYLE_WORLD, "dat/img/eff/dam_eff.dat", 0.5, 0, 0},
    {effects::EFFECT_SPARKLE, effects::STYLE_WORLD, LIGHT, 2.0, 0, 0},
    {effects::EFFECT_AURA_SPARK, effects::STYLE_WORLD, LIGHT, 1.0, 0, 0},
    {effects::EFFECT_EMBER, effects::STYLE_WORLD, "dat/img/eff/hinoko_eff.dat", 1.0, 0, 0},
    {effects::EFFECT_BEAM, effects::STYLE_BEAM, "dat/img/eff/fennit_lazer.dat", 1.0, 900, 100},
    {effects::EFFECT_LASER_SWEEP, effects::STYLE_STRETCHED, "dat/img/eff/lazer_eff1.dat", 1.0, 400, 10},
    {effects::EFFECT_TIME_ORB, effects::STYLE_SCREEN, "dat/img/eff/power_up.dat", 1.0, 32, 32},
    {effects::EFFECT_CHAIN_DIGIT, effects::STYLE_SCREEN, "dat/img/eff/tame1.dat", 1.0, 0, 0},
};
constexpr int SAMPLE_COUNT = sizeof SAMPLES / sizeof SAMPLES[0];

EffectSlot full_pool[effects::EFFECT_SLOT_COUNT];
int sample_images[SAMPLE_COUNT];
bool ready = false;

void set_up() {
    if (ready) return;
    platform::Options o;
    o.headless = true;
    o.dat_dir = DAT.c_str();
    platform::init(o);
    int light[effects::LIGHT_FRAMES];
    platform::load_image_cells("dat/img/eff/light2.dat", effects::LIGHT_FRAMES, effects::LIGHT_FRAMES, 1,
                               effects::LIGHT_FRAME_SIZE, effects::LIGHT_FRAME_SIZE, light);
    for (int i = 0; i < SAMPLE_COUNT; ++i)
        sample_images[i] = SAMPLES[i].picture == LIGHT ? light[0] : platform::load_image(SAMPLES[i].picture);
    for (int f = 0; f < effects::LIGHT_FRAMES; ++f) effects::effect_images.handle[effects::PIC_LIGHT + f] = light[0];
    effects::clear_effects_and_emitters();
    for (int i = 0; i < effects::EFFECT_SLOT_COUNT; ++i) {
        const Sample& s = SAMPLES[i % SAMPLE_COUNT];
        EffectSlot* e = effects::new_effect(s.kind, sample_images[i % SAMPLE_COUNT], 50 + (i * 37) % 900,
                                            50 + (i * 53) % 650);
        e->draw_style = s.style;
        e->scale = s.scale;
        e->extent_x = s.extent_x;
        e->extent_y = s.extent_y;
        e->angle = i * 0.1;
        e->speed = 1;
        e->homing_divisor = 1000;
        e->box = core::box_around(e->x, e->y, 32, 32);
        effects::set_additive(*e, 120);
    }
    std::memcpy(full_pool, effects::effect_slots, sizeof full_pool);
    player::heroine.y = 10000;  // embers stay
    core::camera_x = core::camera_y = 0;
    ready = true;
}

// The passes as the frame composition draws them.
void draw_both_passes() {
    effects::draw_pass(effects::PASS_UNDER_FRAME);
    effects::draw_pass(effects::PASS_OVER_HUD_BACK);
    effects::draw_pass(effects::PASS_OVER_HUD);
}

// The pool is refilled before every update so that all 1028 slots stay
// active (the copy is about 180 KB).
void BM_EffectsUpdateFullPool(benchmark::State& state) {
    set_up();
    for (auto _ : state) {
        std::memcpy(effects::effect_slots, full_pool, sizeof full_pool);
        app::update_effects();
        benchmark::DoNotOptimize(effects::effect_slots[0].x);
    }
}
BENCHMARK(BM_EffectsUpdateFullPool);

// Wall time: with bands:1 the large draws share their rows with the
// layer's helper thread (the default), with bands:0 they run on this one.
void BM_EffectsDrawFullPool(benchmark::State& state) {
    set_up();
    platform::set_draw_bands(state.range(0) != 0);
    std::memcpy(effects::effect_slots, full_pool, sizeof full_pool);
    for (auto _ : state) {
        platform::clear_screen();
        draw_both_passes();
    }
    platform::set_draw_bands(true);
}
BENCHMARK(BM_EffectsDrawFullPool)->ArgName("bands")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EffectsFrameFullPool(benchmark::State& state) {
    set_up();
    for (auto _ : state) {
        std::memcpy(effects::effect_slots, full_pool, sizeof full_pool);
        app::update_effects();
        platform::clear_screen();
        draw_both_passes();
    }
}
BENCHMARK(BM_EffectsFrameFullPool)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
