// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effects' frame as the scenes run it: the targets they follow (the
// boss layer reads them from the heroine, the anchor and the boss) and the
// time the orbs add.
#include "app/main_loop.h"

#include "boss/boss.h"
#include "core/game_flow.h"

namespace app {

// Every arriving orb adds its seconds, never past the time limit.
void update_effects() {
    const effects::EffectsReport r = effects::update_effects_and_emitters(effect_targets());
    if (r.orbs_arrived == 0) return;
    core::GameFlow& f = core::flow;
    const int more = f.remaining_time + r.seconds_gained;
    f.remaining_time = more < f.time_limit ? more : f.time_limit;
}

}  // namespace app
