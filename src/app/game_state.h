// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game-state register: every piece of mutable game state, listed in one
// place as a savegame lists it, and the save and load of the whole state.
#pragma once

#include "platform/state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The register's blocks, in the order a state file holds them.
int game_state_blocks(const platform::StateBlock** out);

// The whole state after frame `frame`'s steps. False (with a message) when
// the picture log could not keep every load, so the state could not be rebuilt.
bool save_game_state(long frame, std::vector<uint8_t>* out, std::string* error);
// Replaces the running game's state with a saved one, in a process that has
// run its start-up frame with the same data folder, or in the process that
// saved it (going back to an earlier state). A state of another
// build, cut short or damaged is refused whole, before anything changes;
// `frame` is the frame it was saved after.
bool load_game_state(const std::vector<uint8_t>& bytes, long* frame, std::string* error);

// The same through a file; messages name it.
bool write_game_state_file(const char* path, long frame, std::string* error);
bool read_game_state_file(const char* path, long* frame, std::string* error);

}  // namespace app
