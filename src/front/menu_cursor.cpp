// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wrapping menu cursor shared by the title, options, pause, keyboard and
// endings menus.
#include "front/menu_cursor.h"

#include "core/config.h"
#include "core/input.h"
#include "core/sounds.h"
#include "platform/platform.h"

namespace front {

namespace {
constexpr int KEY_ESCAPE = 0x01;
}  // namespace

int row_above(int cursor, int count) { return cursor == 0 ? count - 1 : cursor - 1; }

int row_below(int cursor, int count) { return cursor == count - 1 ? 0 : cursor + 1; }

void move_menu_cursor(int& cursor, int count, CursorSound sound) {
    if (core::Up() == 1) {
        cursor = row_above(cursor, count);
        if (sound == CURSOR_CLICKS) core::request_sound_effect(core::SOUND_CURSOR);
    }
    if (core::Down() == 1) {
        cursor = row_below(cursor, count);
        if (sound == CURSOR_CLICKS) core::request_sound_effect(core::SOUND_CURSOR);
    }
}

bool back_pressed() {
    return core::key_hold[KEY_ESCAPE] == 1 || core::key_hold[core::active_keys().start] == 1 ||
           core::pad_hold[platform::JOYPAD_BACK] == 1;
}

}  // namespace front
