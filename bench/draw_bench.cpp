// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform layer adds to a draw: 10000 rotated, additive sprite
// draws of a 64 x 64 soft glow on the headless software renderer, through
// the layer and as the same calls made directly to SDL on the same renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr int SPRITES = 10000;
constexpr int GLOW_SIZE = 64;
constexpr int GLOW_STRENGTH = 192;
constexpr double PI = 3.14159265358979323846;

struct Sprite {
    double x, y, scale, angle;
};

struct Scene {
    SDL_Renderer* renderer = nullptr;
    int glow = -1;
    std::vector<Sprite> sprites;
};

// A radial glow: white, alpha falling off smoothly from the centre.
void fill_glow(SDL_Texture* texture) {
    std::vector<uint32_t> pixels(GLOW_SIZE * GLOW_SIZE);
    for (int y = 0; y < GLOW_SIZE; y++) {
        for (int x = 0; x < GLOW_SIZE; x++) {
            double dx = (x + 0.5 - GLOW_SIZE / 2.0) / (GLOW_SIZE / 2.0);
            double dy = (y + 0.5 - GLOW_SIZE / 2.0) / (GLOW_SIZE / 2.0);
            double fall = 1.0 - std::sqrt(dx * dx + dy * dy);
            uint32_t a = fall <= 0 ? 0 : uint32_t(255.0 * fall * fall);
            pixels[size_t(y) * GLOW_SIZE + x] = a << 24 | 0xffffffu;
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), GLOW_SIZE * 4);
}

// Headless platform, the glow picture and a fixed spread of sprites over the
// screen (a small LCG, so both runs draw exactly the same).
Scene& scene() {
    static Scene s;
    if (s.renderer != nullptr) return s;
    if (platform::native_renderer() == nullptr) {
        platform::Options options;
        options.headless = true;
        platform::init(options);
    }
    s.renderer = static_cast<SDL_Renderer*>(platform::native_renderer());
    s.glow = platform::make_blank_image(GLOW_SIZE, GLOW_SIZE);
    fill_glow(static_cast<SDL_Texture*>(platform::native_texture(s.glow)));
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < SPRITES; i++) {
        s.sprites.push_back({next() * platform::SCREEN_W, next() * platform::SCREEN_H, 0.5 + next(), next() * 2 * PI});
    }
    return s;
}

void BM_LayerRotatedAdditive(benchmark::State& state) {
    Scene& s = scene();
    platform::set_blend(platform::BLEND_ADD, GLOW_STRENGTH);
    platform::set_bilinear(false);
    for (auto _ : state) {
        platform::clear_screen();
        for (const Sprite& sp : s.sprites) platform::draw_rota(sp.x, sp.y, sp.scale, sp.angle, s.glow, true);
        SDL_RenderFlush(s.renderer);
    }
    platform::set_blend(platform::BLEND_NONE, 255);
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
BENCHMARK(BM_LayerRotatedAdditive)->Unit(benchmark::kMillisecond);

void BM_DirectSdlRotatedAdditive(benchmark::State& state) {
    Scene& s = scene();
    auto* texture = static_cast<SDL_Texture*>(platform::native_texture(s.glow));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(texture, GLOW_STRENGTH);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        for (const Sprite& sp : s.sprites) {
            float size = float(GLOW_SIZE * sp.scale);
            SDL_FRect dst = {float(sp.x - size * 0.5), float(sp.y - size * 0.5), size, size};
            SDL_RenderCopyExF(s.renderer, texture, nullptr, &dst, sp.angle * (180.0 / PI), nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(s.renderer);
    }
    state.SetItemsProcessed(state.iterations() * SPRITES);
}
BENCHMARK(BM_DirectSdlRotatedAdditive)->Unit(benchmark::kMillisecond);

}  // namespace
