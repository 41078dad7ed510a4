// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse cursor stays out of the picture: hidden in full screen, and in
// a window once the mouse has rested a while.
#include "platform/internal.h"

namespace platform {

namespace {

constexpr double CURSOR_REST_MS = 2000.0;

bool shown = true;

}  // namespace

void update_cursor() {
    if (screen.window == nullptr) return;
    const bool full = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
    const bool show = !full && ms_since_mouse_moved() < CURSOR_REST_MS;
    if (show == shown) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    shown = show;
}

bool cursor_shown() { return screen.window != nullptr && shown; }

}  // namespace platform
