// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the platform: the canvas the headless drawing target is
// shown on, the keyboard and pads read through it, and the sound device
// opened once the player has pressed a key.
#pragma once

namespace web {

// After platform::init (headless): opens the canvas, keyboard and pads.
// False with SDL's message on standard error when the canvas cannot open.
bool open_screen();
// Shows the frame drawn so far on the canvas.
void present_screen();
// Opens the sound device the first time a key or pad button is held (the
// browser lets a page start sound only after such a gesture).
void start_sound_on_first_press();
// Closes what open_screen opened (before platform::shutdown).
void close_screen();

}  // namespace web
