// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F12 screenshots: a PNG of the frame as drawn, saved under the player's
// pictures folder, with a short notice on screen.
#pragma once

namespace app {

// The folder shots go to: "quellmark" in the player's pictures folder
// (platform::pictures_folder). False when there is none.
bool screenshot_folder(char* out, int size);
// Saves the drawing target now (before any overlay of this frame) and sets
// the notice. Called by the main loop after the frame's last update.
void take_screenshot();
// Draws the notice while it lasts; counts its time in updates.
void draw_screenshot_notice();
void count_screenshot_notice();

}  // namespace app
