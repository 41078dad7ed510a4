// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of a playing frame: the world layers in their fixed order,
// the effects, the screen frame and the heads-up display.
#include "app/frame.h"
#include "app/stage_hooks.h"

#include "core/game_flow.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "effects/effects.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "player/heroine.h"
#include "player/hud.h"
#include "player/items.h"
#include "world/cells.h"
#include "world/enemies.h"
#include "world/signs.h"
#include "platform/platform.h"

namespace app {

// Called once per frame after every update by stage play, stage clear, boss
// play and the boss-defeated scene.
void compose_frame() {
    if (!platform::drawing_enabled()) return;  // fast-forward: nothing would show
    world::draw_stage();
    world::draw_signs(core::flow.stage_index, core::flow.boss_phase);
    player::draw_heroine();
    player::draw_anchor();
    player::draw_sparks();
    world::draw_enemies();
    boss::draw_boss();
    boss::draw_boss_bullets();
    player::draw_switch();
    player::draw_items();
    effects::draw_pass(effects::PASS_UNDER_FRAME);
    player::draw_screen_frame();
    player::draw_hp_gauge();
    player::draw_score();
    if (core::flow.boss_phase == 1 && !arena_timed(core::flow.stage_index)) {
        player::draw_boss_gauge(boss::boss_hit_points(), boss::boss_max_hit_points());
        boss::draw_race_progress(core::flow.stage_index);
    } else {
        player::draw_time_gauge();
    }
    effects::draw_pass(effects::PASS_OVER_HUD_BACK);
    effects::draw_pass(effects::PASS_OVER_HUD);
}

}  // namespace app
