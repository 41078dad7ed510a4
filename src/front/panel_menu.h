// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A menu on a panel over a darkened screen: the pause menu and the
// questions asked before something is lost.
#pragma once

#include "core/words.h"

namespace front {

struct PanelMenu {
    const core::Words* heading;
    const core::Words* note;  // a line under the heading, or null
    const core::Words* rows;
    int row_count;
    const core::Words* leave;  // what Escape does, for the hint at the foot
};

// Veils the screen and draws the panel with the cursor's row highlighted.
void draw_panel_menu(const PanelMenu& menu, int cursor);

}  // namespace front
