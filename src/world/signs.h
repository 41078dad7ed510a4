// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards in the first stage's scenery that teach the anchor.
#pragma once

namespace world {

// Draws the boards of `stage` that are on screen, naming the keys bound now;
// nothing in a boss arena (`boss_phase` 1). Frame composition, after the map.
void draw_signs(int stage, int boss_phase);

}  // namespace world
