// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen shake: fresh random offsets every frame until its time is up.
#include "core/shake.h"

#include "platform/platform.h"

namespace core {

ScreenShake screen_shake;
int shake_x = 0;
int shake_y = 0;

namespace {

// An integer offset in -a..a (truncated toward zero).
int random_offset(int a) { return static_cast<int>(platform::random_int(10000) * 2.0 * a / 10000.0 - a); }

}  // namespace

// Called by the stage switch (the gates open) and the last boss's lightning.
void start_screen_shake(int amplitude, int duration) {
    if (screen_shake.active == 1) return;
    screen_shake = ScreenShake{1, 0, duration, amplitude};
}

void update_screen_shake() {
    ScreenShake& s = screen_shake;
    if (s.active != 1) return;
    shake_x = random_offset(s.amplitude);
    shake_y = random_offset(s.amplitude);
    s.frame += 1;
    if (s.frame > s.duration) {
        s.active = 0;
        shake_x = 0;
        shake_y = 0;
    }
}

}  // namespace core
