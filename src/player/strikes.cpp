// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the heroine's hits touch a target box, and her hits on a solid
// target: the one test the enemies, the boss and its bullets all make.
#include "player/anchor.h"
#include "player/combat.h"

namespace player {

bool attack_box_touches(const core::Box& target) {
    return heroine_action.busy > 0 && core::boxes_overlap(heroine_action.box, target);
}

bool anchor_head_touches(const core::Box& target) {
    return anchor_chain.active > 0 && core::boxes_overlap(anchor_chain.box, target);
}

bool spark_touches(const HeroineParticle& spark, const core::Box& target) {
    return spark.active != 0 && core::boxes_overlap(spark.box, target);
}

// Each hit is used up as it lands, in the order attack box, anchor head,
// sparks; the caller then applies the counts in the same order.
Strikes strike_solid(const core::Box& target) {
    Strikes s{};
    if (attack_box_touches(target)) {
        s.attack = 1;
        clear_attack_box();
    }
    if (anchor_head_touches(target)) {
        s.anchor = 1;
        anchor_chain.phase = ANCHOR_RETURNING;
    }
    for (HeroineParticle& p : sparks) {
        if (!spark_touches(p, target)) continue;
        s.sparks += 1;
        p.active = 0;
    }
    return s;
}

}  // namespace player
