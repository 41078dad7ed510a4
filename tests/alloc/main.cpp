// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts heap allocations while the game draws: every stage and every boss
// arena is played (walking right, jumping, attacking) with the software
// renderer drawing each frame; after a warm-up in play, any call of malloc,
// calloc, realloc or operator new fails the run. Frames that leave play (a
// restart after a fall, a load) do not count, and play warms up again after
// them. Usage: quellmark-alloc-test [FRAMES [DAT]] (FRAMES counted frames
// per stage or arena, 200 by default as in the test command; a long run
// such as 10000 checks more of each stage). QM_ALLOC_TRACE=1 prints a
// backtrace of each counted allocation.
//
// quellmark-alloc-test --replay FILE DAT [--stage S | --boss S] replays a
// committed input as the headless runner does, drawing every frame, until
// its last scripted frame and a little after. From the first frame after
// start-up's loading, an allocation fails the run at the end of its frame,
// naming the frame, the scene and the call site; only frames that load
// (look up or save a file, render a new text, make or free a picture) may
// allocate.
#include "app/input_script.h"
#include "app/main_loop.h"
#include "app/stage_hooks.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/sounds.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "../../tools/sim/jump.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <execinfo.h>
#include <unistd.h>

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void __libc_free(void*);

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
bool show_where = false;  // QM_ALLOC_TRACE set: print a backtrace of each counted allocation
// Replays: where the frame's first counted allocation was made.
constexpr int CALL_SITE_DEPTH = 24;
void* first_site[CALL_SITE_DEPTH];
int first_site_depth = 0;
void note() {
    if (!counting.load(std::memory_order_relaxed)) return;
    if (allocations.fetch_add(1, std::memory_order_relaxed) == 0) {
        counting = false;  // backtrace itself must not count
        first_site_depth = backtrace(first_site, CALL_SITE_DEPTH);
        counting = true;
    }
    if (show_where) {
        counting = false;
        void* frames[24];
        const int n = backtrace(frames, 24);
        backtrace_symbols_fd(frames, n, 2);
        write(2, "--\n", 3);
        counting = true;
    }
}
}  // namespace

extern "C" void* malloc(size_t n) {
    note();
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    note();
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    note();
    return __libc_realloc(p, n);
}
extern "C" void free(void* p) { __libc_free(p); }

void* operator new(size_t n) {
    note();
    void* p = __libc_malloc(n ? n : 1);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, size_t) noexcept { __libc_free(p); }

namespace {

// Frames of play after entering a stage or arena (or re-entering it after a
// restart) before allocations count: pictures are mapped on first use.
constexpr int WARM_UP_FRAMES = 120;
// Counted frames per stage or arena unless told (the test command's figure).
constexpr int DEFAULT_FRAMES = 200;
constexpr int KEY_RIGHT = 0xCD, KEY_Z = 0x2C, KEY_SPACE = 0x39;
// Frames allowed for loads, restarts and warm-ups on top of the counted ones.
constexpr long SPARE_FRAMES = 3000;

// Keys of frame f: walking right, a jump now and then, attacks.
void scripted_keys(long f, uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    keys[KEY_RIGHT] = 1;
    if (f % 90 < 3) keys[KEY_SPACE] = 1;
    if (f % 40 < 2) keys[KEY_Z] = 1;
}

bool playing(int scene) { return scene == core::SCENE_STAGE_PLAY || scene == core::SCENE_BOSS_PLAY; }

// Plays stage (boss false) or arena `index` until `frames` frames of settled
// play have been drawn; returns the allocations made during those frames
// (a frame that leaves play, to restart or load, does not count), or -1.
long play(int index, bool boss, int frames, const char* dat) {
    platform::Options options;
    options.headless = true;
    options.dat_dir = dat;
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0) return -1;
    platform::set_drawing_enabled(true);
    app::reset_flow();
    bool jumped = false;
    long total = 0, counted = 0, settled = 0;
    for (long f = 0; f < frames + SPARE_FRAMES && counted < frames; ++f) {
        if (platform::process_messages() != 0 || platform::clear_screen() != 0) break;
        uint8_t keys[256];
        scripted_keys(jumped ? f : 0, keys);
        platform::set_scripted_input(keys, 0);
        const bool counts = jumped && playing(core::flow.scene) && settled >= WARM_UP_FRAMES;
        const long before = allocations;
        counting = counts;
        app::run_frame();
        platform::present();
        counting = false;
        if (!jumped && core::flow.scene == core::SCENE_TO_LOGO) {
            core::flow.stage_index = index;
            if (boss) {
                app::load_stage_images(index);
                core::flow.scene = core::SCENE_BOSS_START;
                core::music_state = core::MUSIC_BOSS_RESTART;
            } else {
                core::flow.scene = core::SCENE_STAGE_LOAD;
                core::music_state = core::MUSIC_STAGE_RESTART;
            }
            jumped = true;
            f = 0;
            continue;
        }
        settled = jumped && playing(core::flow.scene) ? settled + 1 : 0;
        if (!counts) continue;
        if (settled == 0) {
            allocations = before;  // left play this frame: a load, not a draw
            continue;
        }
        ++counted;
    }
    total = allocations;
    allocations = 0;
    platform::shutdown();
    return counted == frames ? total : -1;
}

}  // namespace

// Frames played past a replay's last scripted frame (a goal's clear, a
// fight's end, the scene after the last key).
constexpr long REPLAY_TAIL_FRAMES = 300;
// Frames of start-up loading before every allocation counts.
constexpr long START_UP_FRAMES = 2;

// Replays FILE (see the usage above); 0 when no drawn frame allocated.
int replay(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: quellmark-alloc-test --replay FILE DAT [--stage S | --boss S]\n");
        return 2;
    }
    std::vector<app::HeldRange> ranges;
    std::string error;
    if (!app::read_input_script(argv[2], &ranges, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const int stage = argc > 5 && std::strcmp(argv[4], "--stage") == 0 ? std::atoi(argv[5]) : -1;
    const int boss = argc > 5 && std::strcmp(argv[4], "--boss") == 0 ? std::atoi(argv[5]) : -1;
    platform::Options options;
    options.headless = true;
    options.dat_dir = argv[3];
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0) return 2;
    platform::set_drawing_enabled(true);
    app::reset_flow();
    core::keys_fixed_to_defaults = true;
    bool jump_pending = stage >= 0 || boss >= 0;
    backtrace(first_site, CALL_SITE_DEPTH);  // its first call loads a library
    const long frames = app::last_scripted_frame(ranges) + REPLAY_TAIL_FRAMES;
    long frame = 0;
    for (; frame < frames; ++frame) {
        const int pictures = platform::picture_log_length();
        const long loads = platform::loads_made();
        allocations = 0;
        counting = frame >= START_UP_FRAMES && !jump_pending;
        if (platform::process_messages() != 0 || platform::clear_screen() != 0) break;
        uint8_t keys[256];
        uint32_t pad = 0;
        app::input_for_frame(ranges, frame, keys, &pad);
        platform::set_scripted_input(keys, pad);
        const bool quit = app::run_frame() != 0;
        platform::present();
        counting = false;
        // A frame that loads (files, texts, making or freeing pictures) may allocate.
        const bool loading = platform::picture_log_length() != pictures || platform::loads_made() != loads;
        if (allocations > 0 && !loading) {
            std::fprintf(stderr, "%s: %ld allocations in drawn frame %ld (scene %d), the first from:\n", argv[2],
                         long(allocations), frame, int(core::flow.scene));
            backtrace_symbols_fd(first_site, first_site_depth, 2);
            platform::shutdown();
            return 1;
        }
        if (jump_pending && core::flow.scene == core::SCENE_TO_LOGO) {
            sim::jump_to_start(stage, boss);
            jump_pending = false;
        }
        if (quit) break;
    }
    platform::shutdown();
    std::printf("%s: no allocation in %ld drawn frames\n", argv[2], frame);
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--replay") == 0) return replay(argc, argv);
    const int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
    show_where = std::getenv("QM_ALLOC_TRACE") != nullptr;
    const char* dat = argc > 2 ? argv[2] : nullptr;
    int failed = 0;
    for (int boss = 0; boss <= 1; ++boss) {
        for (int i = 0; i < (boss ? 5 : 4); ++i) {
            const long n = play(i, boss != 0, frames, dat);
            if (n < 0) {
                std::printf("%s %d: did not reach %d frames of play\n", boss ? "arena" : "stage", i, frames);
            } else {
                std::printf("%s %d: %ld allocations in %d drawn frames\n", boss ? "arena" : "stage", i, n, frames);
            }
            if (n != 0) failed = 1;
        }
    }
    return failed;
}
