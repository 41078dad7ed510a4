// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Emitters: small timed programs that keep creating effects over many
// frames, one step per frame.
#pragma once

#include <type_traits>

namespace effects {

constexpr int EMITTER_SLOT_COUNT = 16;

enum EmitterKind : int {
    EMITTER_DEFEAT = 0,     // the boss's defeat explosion
    EMITTER_CHARGE = 1,     // motes drawn into the boss, then a burst
    EMITTER_INTRO = 2,      // the stage's intro pictures and their sounds
    EMITTER_AURA = 3,       // sparks around the heroine after a pickup
    EMITTER_UNUSED = 4,     // never started
    EMITTER_TIME_ORBS = 5,  // laser sweeps and time orbs at a hooked cell
    EMITTER_LIGHTNING = 6,  // a lightning strike
    EMITTER_KIND_COUNT = 7,
};

struct EmitterSlot {
    int active;  // above 0 while it runs
    int age;     // 0 on the first step
    int kind;    // EmitterKind
    double x, y;  // world position (the aura keeps its level in x)
};
static_assert(std::is_trivially_copyable_v<EmitterSlot>);

extern EmitterSlot emitter_slots[EMITTER_SLOT_COUNT];

// Frees every emitter slot.
void clear_emitters();
// One step of every running emitter, in slot order.
void update_emitters();
// The time orb emitter's first step: four laser sweeps at the cell at (x, y)
// and chain_count orbs flying from it to the time display.
void release_time_orbs(double x, double y, int chain_count);

}  // namespace effects
