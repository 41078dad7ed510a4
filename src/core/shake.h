// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen shake: offsets added to every world-space draw while it runs.
#pragma once

#include <type_traits>

namespace core {

struct ScreenShake {
    int active;     // 0 or 1
    int frame;      // frames run
    int duration;   // the shake ends once frame exceeds it
    int amplitude;  // offsets stay within -amplitude..amplitude
};
static_assert(std::is_trivially_copyable_v<ScreenShake>);

extern ScreenShake screen_shake;
// 0 whenever no shake runs.
extern int shake_x;
extern int shake_y;

// Starts a shake unless one runs (a running shake is left as it is).
void start_screen_shake(int amplitude, int duration);
// One frame of the running shake; first step of the effects' frame.
void update_screen_shake();

}  // namespace core
