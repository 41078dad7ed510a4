// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The soak driver of the headless runner (--soak): seeded random keys every
// frame, and a director that sends the game through every part of it.
#pragma once

#include <cstdint>

namespace sim {

// State of a soak run; one per run, seeded from --seed.
struct Soak {
    uint64_t rng;
    uint8_t held[256];       // keys held now
    long leg_start;          // frame the current leg began
    long legs;               // legs started
    long scenes_seen[64];    // frames spent in each scene number
};

void soak_start(Soak* s, uint32_t seed);
// The keys held on this frame (random presses and releases of the game's keys).
void soak_input(Soak* s, uint8_t keys[256], uint32_t* pad);
// After the frame: counts the scene, and at the start of a new game (or when
// a leg has run long, or the game is quitting) jumps to a random part of the
// game: the title, options, special screen, a story, a stage, a boss arena
// or an ending.
void soak_direct(Soak* s, long frame);
// Resident memory in KiB (from /proc), 0 where unknown.
long resident_kib();

}  // namespace sim
