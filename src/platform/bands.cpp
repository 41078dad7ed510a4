// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Row bands: a large headless draw shares its rows, in blocks, with one
// helper thread. Each block is drawn whole by one thread and no two touch
// the same row, so the pixels are the same as one thread's. The helper is
// made at start-up (nothing is allocated per draw); it spins briefly
// between draws, since the next large draw usually follows at once, then
// sleeps. A draw never waits for a sleeping helper: when the caller has
// drawn every block before the helper took the job, it takes the job back.
#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/internal.h"

namespace platform {

namespace {

// Draws smaller than this (pixels of their bounding box) stay on one thread:
// the hand-over would cost more than it saves.
constexpr int64_t SPLIT_MIN_PIXELS = 4096;
// Pause instructions a waiting thread spins before it sleeps.
constexpr int SPIN_ROUNDS = 500;
// Rows are taken in blocks of this many from a shared counter, so that a
// thread that started late or had the emptier rows takes more of them.
constexpr int ROWS_PER_BLOCK = 8;

// Where the job stands: the caller posts it, the helper claims it (or the
// caller takes it back), the helper reports it done, the caller clears it.
enum JobState : int { JOB_NONE, JOB_POSTED, JOB_CLAIMED, JOB_DONE, JOB_STOP };

struct Job {
    BandFn fn;
    const void* context;
    int y_end;
};

Job job;
std::atomic<int> state{JOB_NONE};
std::atomic<int> next_row{0};  // first row of the job's next block
bool bands_enabled = true;

inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits until the state is no longer `from`: spins, then sleeps. Returns it.
int wait_state_change(int from) {
    for (int i = 0; i < SPIN_ROUNDS; ++i) {
        const int now = state.load(std::memory_order_acquire);
        if (now != from) return now;
        pause();
    }
    state.wait(from, std::memory_order_acquire);
    return state.load(std::memory_order_acquire);
}

// Draws blocks of the job's rows until none is left.
void take_blocks() {
    for (;;) {
        const int first = next_row.fetch_add(ROWS_PER_BLOCK, std::memory_order_relaxed);
        if (first >= job.y_end) return;
        job.fn(job.context, first, std::min(first + ROWS_PER_BLOCK, job.y_end));
    }
}

void helper_loop() {
    int now = state.load(std::memory_order_acquire);
    for (;;) {
        if (now == JOB_STOP) return;
        int posted = JOB_POSTED;
        if (now == JOB_POSTED && state.compare_exchange_strong(posted, JOB_CLAIMED, std::memory_order_acquire)) {
            take_blocks();
            state.store(JOB_DONE, std::memory_order_release);
            state.notify_one();
            now = JOB_DONE;
        }
        now = wait_state_change(now);
    }
}

// Joins the helper at exit when shutdown was not called.
struct Helper {
    std::thread thread;
    ~Helper() { bands_stop(); }
};
Helper helper;

}  // namespace

// A build without threads (the web page) draws on the caller's thread only.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool THREADS_AVAILABLE = false;
#else
constexpr bool THREADS_AVAILABLE = true;
#endif

void bands_start() {
    if (!THREADS_AVAILABLE || helper.thread.joinable() || std::thread::hardware_concurrency() < 2) return;
    state.store(JOB_NONE);
    helper.thread = std::thread(helper_loop);
}

void bands_stop() {
    if (!helper.thread.joinable()) return;
    state.store(JOB_STOP, std::memory_order_release);
    state.notify_one();
    helper.thread.join();
}

void set_draw_bands(bool on) { bands_enabled = on; }

void run_bands(BandFn fn, const void* context, int y_first, int y_end, int64_t pixels) {
    if (!helper.thread.joinable() || !bands_enabled || pixels < SPLIT_MIN_PIXELS || y_end - y_first < 2) {
        fn(context, y_first, y_end);
        return;
    }
    job = Job{fn, context, y_end};
    next_row.store(y_first, std::memory_order_relaxed);
    state.store(JOB_POSTED, std::memory_order_release);
    state.notify_one();
    take_blocks();
    int posted = JOB_POSTED;
    if (!state.compare_exchange_strong(posted, JOB_NONE, std::memory_order_acq_rel)) {
        while (wait_state_change(JOB_CLAIMED) != JOB_DONE) {
        }
        state.store(JOB_NONE, std::memory_order_relaxed);
    }
}

}  // namespace platform
