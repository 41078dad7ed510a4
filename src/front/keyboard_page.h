// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen's keyboard page: the keys of the game functions and the
// focus-pause setting, saved with the configuration.
#pragma once

namespace front {

// Opens the page with the live keys as its working copy.
void open_keyboard_page();
// One frame of the page over the options background; false once the page
// has been left (Back, Escape or the joypad's Back).
bool run_keyboard_page(int background);

// What the Save row shows after a save: nothing, "Saved", or the failure message.
enum SaveNotice : int { NOTICE_NONE, NOTICE_SAVED, NOTICE_FAILED };
SaveNotice keyboard_save_notice();

}  // namespace front
