// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One-shot spawns: fixed groups of effects created at once by the other
// subsystems (bursts, flashes, pop-ups, banners). Each is a recipe of the
// recipe table plus what only it does.
#include "math/trig.h"
#include "core/shared_images.h"
#include "effects/effect_pool.h"
#include "effects/effect_rows.h"
#include "effects/effects.h"
#include "world/map.h"

#include <cmath>

namespace effects {

namespace {

constexpr int SPARKLE_CELL = 1500;  // spawn_cell_sparkles(n) uses cell 1500 + n
constexpr int BOLT_CELL = 1504;     // spawn_cell_bolts(n) uses cell 1504 + n
constexpr int LARGEST_CHAIN = 99;
constexpr int FIRST_TWO_DIGITS = 10;

// The centre of map cell `index`, or false for an index outside the grid.
bool cell_centre(int index, double* x, double* y) {
    if (index < 0 || index >= world::MAP_CELL_CAPACITY) return false;
    *x = world::stage_cells[index].x + world::CELL_SIZE / 2;
    *y = world::stage_cells[index].y + world::CELL_SIZE / 2;
    return true;
}

// A chain-count piece showing a heads-up display picture.
void chain_piece(Recipe recipe, int image) {
    if (EffectSlot* e = carry_out(recipe, 0, 0)) e->image = image;
}

}  // namespace

// An enemy's defeat completes.
void spawn_enemy_burst(double x, double y) {
    carry_out(RECIPE_ENEMY_BLASTS, x, y);
    carry_out(RECIPE_ENEMY_RING, x, y);
}

// An enemy takes a hit.
void spawn_enemy_hit_flash(double x, double y) { carry_out(RECIPE_HIT_FLASH, x, y); }

// First frame of the heroine's death.
void spawn_heroine_death_burst(double x, double y) {
    carry_out(RECIPE_HEROINE_BLAST, x, y);
    carry_out(RECIPE_DEATH_SPARKS, x, y);
}

// The boss takes a hit.
void spawn_boss_hit_flash(const FollowTargets& t) { carry_out(RECIPE_BOSS_HIT_FLASH, t.boss_x, t.boss_y); }

// The first boss fires: two beams aimed at the heroine.
void spawn_boss_beams(const FollowTargets& t) {
    if (t.boss_defeated) return;
    const double aim = math::atan2(t.heroine_y - t.boss_y, t.heroine_x - t.boss_x);
    constexpr Recipe BEAMS[] = {RECIPE_BEAM_WIDE, RECIPE_BEAM_NARROW};
    for (Recipe r : BEAMS) {
        if (EffectSlot* e = carry_out(r, t.boss_x, t.boss_y)) e->angle = aim;
    }
}

// Where the fourth boss's attack will land; its rule sets the strength.
void spawn_target_mark(double x, double y, int boss_facing) { carry_out(RECIPE_TARGET_MARK, x, y, boss_facing); }

// A time orb arrived at the time display.
void spawn_time_flash() {
    if (EffectSlot* e = carry_out(RECIPE_TIME_FLASH, 0, 0)) e->image = core::hud_images.time_label;
}

// The chain count grew: its digits (tens only from 10) and the label rise
// from the bottom of the screen.
void spawn_chain_popup(int count) {
    if (count < 0 || count > LARGEST_CHAIN) return;
    const core::HudImages& h = core::hud_images;
    if (count >= FIRST_TWO_DIGITS) chain_piece(RECIPE_CHAIN_TENS, h.chain_digits[count / 10]);
    chain_piece(RECIPE_CHAIN_UNITS, h.chain_digits[count % 10]);
    chain_piece(RECIPE_CHAIN_LABEL, h.chain_label);
}

// Every frame of every item.
void spawn_item_glint(double x, double y, int strength) {
    if (EffectSlot* e = carry_out(RECIPE_ITEM_GLINT, x, y)) e->blend_param = strength;
}

// The checkpoint switch turns on.
void spawn_checkpoint_flash() {
    const world::StageSwitch& s = world::stage_switch;
    carry_out(RECIPE_HIT_FLASH, s.x + world::CELL_SIZE / 2, s.y + world::CELL_SIZE / 2);
}

// The checkpoint switch takes effect.
void spawn_white_out() { carry_out(RECIPE_WHITE_OUT, 0, 0); }

// Every 30 frames on the fourth stage and in the last two fights.
void spawn_embers(double hx, double hy) { carry_out(RECIPE_EMBERS, hx, hy); }

// A vanishing anchor block appears in the last fight.
void spawn_cell_sparkles(int n) {
    double x, y;
    if (cell_centre(SPARKLE_CELL + n, &x, &y)) carry_out(RECIPE_CELL_SPARKLES, x, y);
}

// Lightning strikes a vanishing anchor block.
void spawn_cell_bolts(int n, int boss_facing) {
    double x, y;
    if (cell_centre(BOLT_CELL + n, &x, &y)) carry_out(RECIPE_CELL_BOLTS, x, y, boss_facing);
}

// A fight opens: the banner slides through, the caption stops at the centre.
void spawn_stage_start_banner() {
    carry_out(RECIPE_ANCHOR_BANNER, 0, 0);
    carry_out(RECIPE_START_CAPTION, 0, 0);
}

// First frame of the boss-defeated scene, and the heroine's last life lost.
void spawn_result_caption(bool lost) { carry_out(lost ? RECIPE_LOSE_CAPTION : RECIPE_WIN_CAPTION, 0, 0); }

}  // namespace effects
