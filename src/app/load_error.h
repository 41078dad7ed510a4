// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scene refused for a file it cannot do without: the game goes back to
// the title through the new-game reset, and the logo and the title show
// which file failed until a title item is chosen.
#pragma once

#include "core/load_failure.h"

namespace app {

// Keeps the failure for the screen and sends the game back to the title.
void refuse_scene(const core::LoadFailure& failure);
// Draws the kept failure, if any, over the current screen at full brightness.
void draw_load_error();
// Forgets the kept failure (a title item was chosen).
void clear_load_error();

}  // namespace app
