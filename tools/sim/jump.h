// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The jump of a --stage or --boss run: after start-up and the new-game
// reset, straight to a stage's load or a boss fight's start.
#pragma once

namespace sim {

// Jumps to stage `stage` or boss `boss` (the other is -1); does nothing
// when both are -1. Called after the frame on which the flow reaches the
// logo, as the runner does.
void jump_to_start(int stage, int boss);

// The jump of a --story run: straight to the scene that loads story
// (first, second) as the game reaches it; second 3 is the story after a
// lost fight, first 6 an ending's story. Called like jump_to_start.
void jump_to_story(int first, int second);

}  // namespace sim
