// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers, message boxes, the clock and the counting allocator that
// SDL is routed through.
#include <atomic>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "platform/internal.h"

namespace platform {

namespace {

// PCG32 (XSH-RR): small, fast and seedable; the stream constant is fixed so
// a seed alone decides the sequence.
struct Pcg32 {
    uint64_t state;
    uint64_t inc;
};
static_assert(std::is_trivially_copyable_v<Pcg32>);
constexpr uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;
constexpr uint64_t PCG_STREAM = 0x5175656c6cULL;

Pcg32 rng = {0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL};

uint32_t next_u32() {
    uint64_t old = rng.state;
    rng.state = old * PCG_MULTIPLIER + rng.inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

timespec clock_start = {0, 0};

std::atomic<uint64_t> sdl_allocations{0};
SDL_malloc_func real_malloc = nullptr;
SDL_calloc_func real_calloc = nullptr;
SDL_realloc_func real_realloc = nullptr;
SDL_free_func real_free = nullptr;

void* SDLCALL counting_malloc(size_t size) {
    sdl_allocations.fetch_add(1, std::memory_order_relaxed);
    return real_malloc(size);
}
void* SDLCALL counting_calloc(size_t count, size_t size) {
    sdl_allocations.fetch_add(1, std::memory_order_relaxed);
    return real_calloc(count, size);
}
void* SDLCALL counting_realloc(void* mem, size_t size) {
    sdl_allocations.fetch_add(1, std::memory_order_relaxed);
    return real_realloc(mem, size);
}
void SDLCALL forwarding_free(void* mem) { real_free(mem); }

}  // namespace

StateBlock random_state_block() { return StateBlock{"random_stream", &rng, sizeof rng}; }

// Seeds the generator; the same seed gives the same sequence. Called by init
// with Options::seed, and by tests.
void seed_random(uint32_t seed) {
    rng.state = 0;
    rng.inc = (PCG_STREAM << 1u) | 1u;
    next_u32();
    rng.state += seed;
    next_u32();
}

// Uniform 0..n inclusive; rejection sampling removes the modulo bias.
int random_int(int n) {
    if (n <= 0) return 0;
    uint32_t range = static_cast<uint32_t>(n) + 1u;
    uint32_t threshold = (0u - range) % range;
    for (;;) {
        uint32_t r = next_u32();
        if (r >= threshold) return static_cast<int>(r % range);
    }
}

// Standard error always; a modal box with an OK button and no owner as well
// when no terminal shows that (a desktop launcher started the program):
// neither standard input nor standard error is a terminal. SDL can show the
// box before init; without a display it refuses and stderr alone remains.
void message_box(const char* caption_utf8, const char* text_utf8) {
    const char* caption = caption_utf8 ? caption_utf8 : "";
    const char* text = text_utf8 ? text_utf8 : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    if (isatty(STDIN_FILENO) || isatty(STDERR_FILENO) || screen.headless) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, nullptr);
}

void reset_clock() { clock_gettime(CLOCK_MONOTONIC, &clock_start); }

// Milliseconds since init (since the first call when init has not run).
double now_ms() {
    if (clock_start.tv_sec == 0 && clock_start.tv_nsec == 0) reset_clock();
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - clock_start.tv_sec) * 1000.0 +
           static_cast<double>(now.tv_nsec - clock_start.tv_nsec) / 1.0e6;
}

// Wraps SDL's allocator so allocations made inside SDL (and SDL_ttf) can be
// told apart from the game's. The wrappers forward to the functions SDL had,
// so blocks allocated before the switch are freed correctly.
void install_memory_counters() {
    if (real_malloc != nullptr) return;
    SDL_GetMemoryFunctions(&real_malloc, &real_calloc, &real_realloc, &real_free);
    SDL_SetMemoryFunctions(counting_malloc, counting_calloc, counting_realloc, forwarding_free);
}

uint64_t sdl_allocation_count() { return sdl_allocations.load(std::memory_order_relaxed); }

}  // namespace platform
