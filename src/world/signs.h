// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards in the first stage's scenery that teach the anchor.
#pragma once

namespace world {

// Draws the boards of `stage` that are on screen, naming the keys bound now
// (and the pad's buttons while a pad is connected); nothing in a boss arena
// (`boss_phase` 1). Frame composition, after the map.
void draw_signs(int stage, int boss_phase);

// Writes board `sign`'s keys line into out (size bytes): "[Up] + [X]", the
// keys bound now; with `with_pad`, then the pad's buttons assigned now
// ("[Up] + [X]  /  Pad [Up] + [B]"). Empty for a number no board has.
void sign_keys_line(int sign, bool with_pad, char* out, int size);

}  // namespace world
