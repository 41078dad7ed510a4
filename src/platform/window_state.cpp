// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program keeps of the window between runs (full screen or not,
// its size as a window), and closing the window as a request the game may
// answer with a question instead of ending at once.
#include "platform/internal.h"

namespace platform {

namespace {

constexpr int MIN_WINDOW_W = 320;
constexpr int MIN_WINDOW_H = 240;

struct WindowWatch {
    bool close_requested;  // the window was asked to close (or SIGINT, SIGTERM)
    int windowed_w;        // the size it last had as a window, not full screen
    int windowed_h;
    double last_motion_ms;  // when the mouse last moved over it
};
WindowWatch watch = {false, SCREEN_W, SCREEN_H, 0.0};

bool full_screen_now() {
    return screen.window != nullptr && (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Sees every event as it is queued: keeps the size of the window while it
// is one, the time of mouse movement, and holds back the request to quit
// so the game can ask first.
int SDLCALL watch_events(void*, SDL_Event* event) {
    if (event->type == SDL_QUIT) {
        watch.close_requested = true;
        return 0;
    }
    if (event->type == SDL_MOUSEMOTION) watch.last_motion_ms = now_ms();
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !full_screen_now()) {
        watch.windowed_w = event->window.data1;
        watch.windowed_h = event->window.data2;
    }
    return 1;
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

void watch_window() {
    if (screen.window == nullptr) return;
    watch = WindowWatch{false, SCREEN_W, SCREEN_H, now_ms()};
    SDL_GetWindowSize(screen.window, &watch.windowed_w, &watch.windowed_h);
    SDL_SetEventFilter(watch_events, nullptr);
}

bool take_close_request() {
    const bool asked = watch.close_requested;
    watch.close_requested = false;
    return asked;
}

double ms_since_mouse_moved() { return now_ms() - watch.last_motion_ms; }

WindowState window_state() {
    return WindowState{full_screen_now(), watch.windowed_w, watch.windowed_h};
}

// A size that fits the display's usable area (never larger), centred on it;
// then full screen when asked.
void set_window_state(const WindowState& state) {
    if (screen.window == nullptr) return;
    SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
    const int display = SDL_GetWindowDisplayIndex(screen.window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int w = clamp(state.width, MIN_WINDOW_W, usable.w > MIN_WINDOW_W ? usable.w : MIN_WINDOW_W);
    const int h = clamp(state.height, MIN_WINDOW_H, usable.h > MIN_WINDOW_H ? usable.h : MIN_WINDOW_H);
    if (full_screen_now()) SDL_SetWindowFullscreen(screen.window, 0);
    SDL_SetWindowSize(screen.window, w, h);
    SDL_SetWindowPosition(screen.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
    watch.windowed_w = w;
    watch.windowed_h = h;
    if (state.fullscreen) SDL_SetWindowFullscreen(screen.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
