// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor of a menu: rows 0..count-1, wrapping round at both ends.
#pragma once

namespace front {

// Whether a menu's cursor clicks as it moves.
enum CursorSound : int {
    CURSOR_SILENT = 0,
    CURSOR_CLICKS = 1,  // the cursor sound on every move
};

// One row up or down: above the first row is the last, below the last the first.
int row_above(int cursor, int count);
int row_below(int cursor, int count);

// A fresh press of Up moves the cursor one row up, then a fresh press of
// Down one row down; both can land in one frame.
void move_menu_cursor(int& cursor, int count, CursorSound sound);

// The way back out of a menu or screen, pressed this frame: Escape, the key
// bound to Start, or the joypad's Back button.
bool back_pressed();

}  // namespace front
