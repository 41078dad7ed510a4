// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effects as the rest of the game sees them: loading, the per-frame
// step, drawing, the emitters and the one-shot spawns. Every operation
// creates its effects in free slots of the pool and silently skips those
// that do not fit.
#pragma once

#include "effects/effect_kinds.h"

namespace effects {

// What the effects follow and read from the layers above, given by the caller:
// the heroine (aura sparks, embers, beams), the chain count (time orbs) and
// the boss (charge motes, beams, bolts).
struct FollowTargets {
    double heroine_x, heroine_y, heroine_vx, heroine_vy;
    int chain_count;
    double boss_x, boss_y;
    int boss_facing;    // 1 facing right
    int boss_defeated;  // 1 once the boss is BOSS_DEFEATED
};

// What one effects frame reports for the caller to apply.
struct EffectsReport {
    int orbs_arrived;    // time orbs that reached the time display
    int seconds_gained;  // chain_count / 5 for each of them
};

// ------------------------------------------------------------ pictures

// Loads the effect pictures (start-up), the curtain among them.
void load_effect_images();
// Loads a stage's intro pictures (stage 0..4): the two halves of its title
// card; stage 0 also loads the caption, which later stages keep.
void load_intro_images(int stage);
// Draws the curtain picture over the whole screen: with transparency for
// the stage clear (the caller sets the blend), opaque behind story scenes.
void draw_curtain(bool transparent = true);

// ------------------------------------------------------------ per frame

// Clears the whole effect pool and every emitter.
void clear_effects_and_emitters();
// One frame of the screen shake, every effect and every emitter, following
// the given targets. The caller adds the reported seconds to the remaining
// time (never past the limit).
EffectsReport update_effects_and_emitters(const FollowTargets& targets);
// Draws every active effect whose kind is drawn in the pass: kind by kind in
// kind order, each kind's effects in slot order.
void draw_pass(DrawPass pass);
// Slots in use, for the headless runner's trace.
int active_effect_count();
int active_emitter_count();

// ------------------------------------------------------------ emitters

// The boss's defeat explosion at its position.
void start_defeat_emitter(const FollowTargets& targets);
// Motes drawn in to the boss, then a burst of sparks (not once it is defeated).
void start_charge_emitter(const FollowTargets& targets);
// Shows the stage's intro pictures at the boss's position (first frame of
// stage play, last fight).
void start_intro_emitter(double boss_x, double boss_y);
// Sparks around the heroine after a pickup; level is the item's kind.
void start_aura_emitter(int level);
// Laser sweeps at a newly hooked cell and one time orb per chain link.
void start_time_orb_emitter(int row, int column);
// A lightning strike at a strike bullet's position.
void start_bolt_emitter(double x, double y);

// ------------------------------------------------------------ one-shot spawns

// Creates a recipe's effects at (x, y); a mirrored recipe takes the facing.
void spawn_recipe(Recipe recipe, double x, double y, int facing = 0);

// Two blasts and a ring at a defeated enemy's centre.
void spawn_enemy_burst(double x, double y);
// A hit flash at a hit enemy's centre.
void spawn_enemy_hit_flash(double x, double y);
// The heroine's death: a blast and twelve sparks at her position.
void spawn_heroine_death_burst(double x, double y);
// A hit flash at the boss.
void spawn_boss_hit_flash(const FollowTargets& targets);
// The first boss's two aimed beams (not once it is defeated).
void spawn_boss_beams(const FollowTargets& targets);
// A blinking target mark at a world position.
void spawn_target_mark(double x, double y, int boss_facing);
// The time icon flashing over the time display (an orb arrived).
void spawn_time_flash();
// The chain count (0..99) popping up at the bottom of the screen.
void spawn_chain_popup(int count);
// A glint on an item at (x, y), as strong as the item's own alpha.
void spawn_item_glint(double x, double y, int strength);
// A flash on the checkpoint switch as it turns on.
void spawn_checkpoint_flash();
// A white flash over the whole screen.
void spawn_white_out();
// Ten embers rising below the heroine at (x, y).
void spawn_embers(double x, double y);
// Eight sparkles on map cell 1500 + n.
void spawn_cell_sparkles(int n);
// Two lightning bolts on map cell 1504 + n, mirrored as the boss faces.
void spawn_cell_bolts(int n, int boss_facing);
// The anchor banner and start caption sliding in at the start of a fight.
void spawn_stage_start_banner();
// The win or lose caption of a finished boss fight.
void spawn_result_caption(bool lost);

}  // namespace effects
