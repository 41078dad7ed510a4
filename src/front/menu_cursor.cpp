// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wrapping menu cursor shared by the title, options, pause, keyboard and
// endings menus.
#include "front/menu_cursor.h"

#include "core/input.h"
#include "core/sounds.h"

namespace front {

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

}  // namespace front
