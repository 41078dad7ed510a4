// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ids the effect tables are indexed by: effect kinds, the draw passes of
// the frame, the effect pictures and the spawn recipes. Each id has one row
// in effect_rows.cpp.
#pragma once

namespace effects {

// Effect kinds. Only these numbers are ever created; the others have a row
// that only ages the slot.
enum EffectKind : int {
    EFFECT_BLAST = 0,
    EFFECT_RING = 1,
    EFFECT_SHARD = 2,
    EFFECT_PULSING_SPARK = 3,
    EFFECT_HIT_FLASH = 4,
    EFFECT_BOSS_HIT_FLASH = 6,
    EFFECT_SPARKLE = 11,
    EFFECT_CHARGE_MOTE = 12,
    EFFECT_WHITE_OUT = 13,
    EFFECT_INTRO_TOP = 15,
    EFFECT_INTRO_BOTTOM = 16,
    EFFECT_INTRO_CAPTION = 17,
    EFFECT_TARGET_MARK = 18,
    EFFECT_ITEM_GLINT = 20,
    EFFECT_AURA_SPARK = 21,
    EFFECT_TIME_ORB = 24,
    EFFECT_BEAM = 27,
    EFFECT_BOLT_COLUMN = 28,
    EFFECT_BOLT = 29,
    EFFECT_BOLT_GLOW = 30,
    EFFECT_BOLT_FLASH = 31,
    EFFECT_CHAIN_DIGIT = 32,
    EFFECT_EMBER = 33,
    EFFECT_TIME_FLASH = 34,
    EFFECT_LASER_SWEEP = 35,
    EFFECT_ANCHOR_BANNER = 36,
    EFFECT_START_CAPTION = 37,
    EFFECT_RESULT_CAPTION = 38,
};
constexpr int EFFECT_KIND_COUNT = 39;  // kinds 0..38 have a row

// The layers of the frame an effect kind is drawn in; within a pass the
// kinds are drawn in kind order, each kind's effects in slot order.
enum DrawPass : int {
    PASS_NONE = 0,        // never drawn
    PASS_UNDER_FRAME,     // with the world, under the screen frame
    PASS_OVER_HUD_BACK,   // over the heads-up display, under the rest (time orbs)
    PASS_OVER_HUD,        // over the heads-up display
    DRAW_PASS_COUNT,
};

// The effect pictures. The files are loaded in this order at start-up; the
// light cells come from one file, the intro pictures with each stage.
enum EffectPicture : int {
    PIC_BLAST,
    PIC_RING,
    PIC_SHARD,
    PIC_HEROINE_BLAST,
    PIC_HIT_FLASH,
    PIC_BEAM,
    PIC_CHARGE,
    PIC_WHITE_OUT,
    PIC_POWER,
    PIC_TARGET,
    PIC_CURTAIN,
    PIC_EMBER,
    PIC_LASER,
    PIC_BOLT,
    PIC_BOLT_ROOT,
    PIC_BOLT_COLUMN,
    PIC_BOLT_GLOW,
    PIC_BOLT_FLASH,
    PIC_ANCHOR_BANNER,
    PIC_START_CAPTION,
    PIC_WIN_CAPTION,
    PIC_LOSE_CAPTION,
    PICTURE_FILE_COUNT,                 // one file each, up to here
    PIC_LIGHT = PICTURE_FILE_COUNT,     // four cells of "light2.dat"
    PIC_INTRO_TOP = PIC_LIGHT + 4,      // the stage's title card halves
    PIC_INTRO_BOTTOM,
    PIC_INTRO_CAPTION,
    PICTURE_COUNT,
    PIC_GIVEN = -1,  // the spawn sets a picture from elsewhere (heads-up display)
};

// Spawn recipes: a group of effects created at once (a burst, a flash, a
// caption), by the named spawns, the emitters or spawn_recipe().
enum Recipe : int {
    RECIPE_ENEMY_BLASTS,
    RECIPE_ENEMY_RING,
    RECIPE_HIT_FLASH,
    RECIPE_BOSS_HIT_FLASH,
    RECIPE_HEROINE_BLAST,
    RECIPE_DEATH_SPARKS,
    RECIPE_BEAM_WIDE,
    RECIPE_BEAM_NARROW,
    RECIPE_TARGET_MARK,
    RECIPE_TIME_FLASH,
    RECIPE_CHAIN_TENS,
    RECIPE_CHAIN_UNITS,
    RECIPE_CHAIN_LABEL,
    RECIPE_ITEM_GLINT,
    RECIPE_WHITE_OUT,
    RECIPE_EMBERS,
    RECIPE_CELL_SPARKLES,
    RECIPE_CELL_BOLTS,
    RECIPE_ANCHOR_BANNER,
    RECIPE_START_CAPTION,
    RECIPE_WIN_CAPTION,
    RECIPE_LOSE_CAPTION,
    RECIPE_DEFEAT_SHARD,
    RECIPE_DEFEAT_BLASTS,
    RECIPE_DEFEAT_RING,
    RECIPE_CHARGE_MOTE,
    RECIPE_CHARGE_BURST,
    RECIPE_INTRO_TOP,
    RECIPE_INTRO_BOTTOM,
    RECIPE_INTRO_CAPTION,
    RECIPE_AURA_WEAK,
    RECIPE_AURA_STRONG,
    RECIPE_BEAM_SWEEP,
    RECIPE_LASER_SWEEP,
    RECIPE_TIME_ORB,
    RECIPE_BOLT_CORE,
    RECIPE_BOLT_HALO,
    RECIPE_BOLT_FLASH,
    RECIPE_BOLT,
    RECIPE_BOLT_ROOT,
    RECIPE_BOLT_GLOW,
    RECIPE_COUNT,
};

}  // namespace effects
