// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The next frame's menu input for scene tests: Z (Attack) and the cursor
// keys, with Attack, Up and Down assigned to pad bits 6, 3 and 0 by the
// test's configuration {0, 1, 2, 3, 6, 4, 5, 11, 7}.
#pragma once

#include "core/input.h"

inline void press(bool z, bool up = false, bool down = false) {
    unsigned char keys[core::KEY_COUNT] = {};
    keys[0x2C] = z;
    keys[0xC8] = up;
    keys[0xD0] = down;
    core::update_keyboard(keys);
    core::update_pad(0);
}
