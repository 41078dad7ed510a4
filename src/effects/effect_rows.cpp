// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect tables: the kind rows, the picture files and the spawn recipes,
// and the one function that carries out a recipe.
#include "effects/effect_rows.h"

#include "math/trig.h"
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "effects/kind_rules.h"
#include "platform/platform.h"

#include <cmath>

namespace effects {

// ------------------------------------------------------------ kinds

namespace {

constexpr int ENDLESS = 2147483647;  // an age never reached: no end, no limit
constexpr int GLINT_PICTURE = PIC_LIGHT + 5 % LIGHT_FRAMES;  // light frame 5 wrapped onto the four
constexpr int ORB_LIGHT_FRAMES = 3;

constexpr EffectKindRow UNUSED = {ENDLESS, 0, 0, 0, ENDLESS, 0, nullptr, STYLE_WORLD, PIC_GIVEN, 1, PASS_NONE,
                                  PASS_NONE};

constexpr DrawPass UNDER = PASS_UNDER_FRAME;
constexpr DrawPass OVER = PASS_OVER_HUD;
constexpr DrawPass NONE = PASS_NONE;

}  // namespace

constexpr EffectKindRow KIND_ROWS[EFFECT_KIND_COUNT] = {
    // life  scale step   grow window   fade from/step  special  style  picture, frames  pass, again
    {15, 0.1, 0, ENDLESS, 11, 2, nullptr, STYLE_WORLD, PIC_BLAST, 1, UNDER, NONE},  // 0 blast (also the defeat rings)
    {15, 0.3, 0, 10, ENDLESS, 0, nullptr, STYLE_WORLD, PIC_RING, 1, UNDER, NONE},  // 1 ring
    {30, 0.07, 0, ENDLESS, 21, 20, nullptr, STYLE_WORLD, PIC_SHARD, 1, UNDER, NONE},  // 2 boss defeat shard
    // 3 pulsing spark (charge burst, heroine's death)
    {200, 0, 0, 0, ENDLESS, 0, pulsing_spark, STYLE_WORLD, PIC_CHARGE, 1, UNDER, NONE},
    // 4 hit flash on an enemy or the checkpoint
    {15, 0.15000000596046448, 0, ENDLESS, 8, 12, nullptr, STYLE_WORLD, PIC_HIT_FLASH, 1, UNDER, NONE},
    UNUSED,  // 5
    // 6 hit flash on the boss
    {15, 0.15000000596046448, 0, ENDLESS, 8, 12, nullptr, STYLE_WORLD, PIC_HIT_FLASH, 1, UNDER, NONE},
    UNUSED,  // 7
    UNUSED,  // 8
    UNUSED,  // 9
    UNUSED,  // 10
    // 11 sparkle on a cell, cycling the light frames
    {119, -0.03, 30, ENDLESS, 30, 0.2, nullptr, STYLE_WORLD, PIC_LIGHT, LIGHT_FRAMES, UNDER, NONE},
    // 12 charge mote flying to the boss
    {ENDLESS, 0, 0, 0, ENDLESS, 0, charge_mote, STYLE_WORLD, PIC_CHARGE, 1, UNDER, NONE},
    // 13 white screen flash
    {59, 0, 0, 0, 20, 6, white_out, STYLE_SCREEN, PIC_WHITE_OUT, 1, UNDER, NONE},
    UNUSED,  // 14
    // 15..17 intro card: top half, bottom half, caption; drawn again over the display
    {500, 0, 0, 0, ENDLESS, 0, intro_top, STYLE_SCREEN, PIC_INTRO_TOP, 1, UNDER, OVER},
    {499, 0, 0, 0, ENDLESS, 0, intro_bottom, STYLE_SCREEN, PIC_INTRO_BOTTOM, 1, UNDER, OVER},
    {106, 0, 0, 0, ENDLESS, 0, intro_caption, STYLE_SCREEN, PIC_INTRO_CAPTION, 1, UNDER, OVER},
    // 18 blinking target mark
    {180, 0, 0, 0, ENDLESS, 0, target_mark, STYLE_WORLD, PIC_TARGET, 1, UNDER, NONE},
    UNUSED,  // 19
    // 20 item glint
    {39, -0.03, 10, ENDLESS, ENDLESS, 0, item_glint, STYLE_WORLD, GLINT_PICTURE, 1, UNDER, NONE},
    // 21 aura spark around the heroine
    {60, -0.03, 40, ENDLESS, 40, 12, aura_spark, STYLE_WORLD, PIC_POWER, 1, UNDER, NONE},
    UNUSED,  // 22
    UNUSED,  // 23
    // 24 time orb, cycling three light frames, drawn first over the display
    {ENDLESS, 0, 0, 0, ENDLESS, 0, time_orb, STYLE_SCREEN, PIC_LIGHT, ORB_LIGHT_FRAMES, PASS_OVER_HUD_BACK, NONE},
    UNUSED,  // 25
    UNUSED,  // 26
    // 27 aimed beam of the first boss
    {119, 0, 0, 0, 60, 4.25, beam, STYLE_BEAM, PIC_BEAM, 1, UNDER, NONE},
    // 28 lightning warning column
    {30, 0, 0, 0, ENDLESS, 0, bolt_column, STYLE_STRETCHED, PIC_BOLT_COLUMN, 1, UNDER, NONE},
    // 29 lightning bolt
    {120, 0, 0, 0, 90, 5.166666666666667, bolt, STYLE_WORLD, PIC_BOLT, 1, UNDER, NONE},
    // 30 lightning glow
    {30, 0.05, 0, ENDLESS, 21, 0.02, nullptr, STYLE_WORLD, PIC_BOLT_GLOW, 1, UNDER, NONE},
    // 31 lightning screen flash
    {2, 0, 0, 0, ENDLESS, 0, nullptr, STYLE_SCREEN, PIC_BOLT_FLASH, 1, UNDER, NONE},
    // 32 chain-count digit or label (heads-up display pictures)
    {69, 0, 0, 0, 61, 30, chain_digit, STYLE_SCREEN, PIC_GIVEN, 1, OVER, NONE},
    // 33 rising ember
    {ENDLESS, 0, 0, 0, ENDLESS, 0, ember, STYLE_WORLD, PIC_EMBER, 1, UNDER, NONE},
    // 34 time icon flash (the heads-up display's time label)
    {10, 0.1, 0, 5, 5, 20, nullptr, STYLE_SCREEN, PIC_GIVEN, 1, OVER, NONE},
    // 35 laser sweep at a hooked point
    {10, 0, 0, 0, ENDLESS, 0, laser_sweep, STYLE_STRETCHED, PIC_LASER, 1, UNDER, NONE},
    // 36 stage-start banner
    {200, 0, 0, 0, ENDLESS, 0, nullptr, STYLE_SCREEN, PIC_ANCHOR_BANNER, 1, UNDER, NONE},
    // 37 stage-start caption
    {90, 0.02, 70, ENDLESS, 70, 12.75, start_caption, STYLE_SCREEN, PIC_START_CAPTION, 1, UNDER, NONE},
    // 38 win or lose caption
    {380, 0, 0, 0, ENDLESS, 0, nullptr, STYLE_SCREEN, PIC_WIN_CAPTION, 1, OVER, NONE},
};

const EffectKindRow* kind_row(int kind) {
    return kind >= 0 && kind < EFFECT_KIND_COUNT ? &KIND_ROWS[kind] : nullptr;
}

// ------------------------------------------------------------ pictures

constexpr PictureFile PICTURE_FILES[PICTURE_FILE_COUNT] = {
    {PIC_BLAST, "dat/img/eff/baku_eff.dat"},
    {PIC_RING, "dat/img/eff/ring_eff1.dat"},
    {PIC_SHARD, "dat/img/eff/b_death_eff.dat"},
    {PIC_HEROINE_BLAST, "dat/img/eff/ch_death.dat"},
    {PIC_HIT_FLASH, "dat/img/eff/dam_eff.dat"},
    {PIC_BEAM, "dat/img/eff/fennit_lazer.dat"},
    {PIC_CHARGE, "dat/img/eff/tame1.dat"},
    {PIC_WHITE_OUT, "dat/img/eff/white_out.dat"},
    {PIC_POWER, "dat/img/eff/power_up.dat"},
    {PIC_TARGET, "dat/img/eff/target.dat"},
    {PIC_CURTAIN, "dat/img/eff/maku.dat"},
    {PIC_EMBER, "dat/img/eff/hinoko_eff.dat"},
    {PIC_LASER, "dat/img/eff/lazer_eff1.dat"},
    {PIC_BOLT, "dat/img/eff/govra_lazer.dat"},
    {PIC_BOLT_ROOT, "dat/img/eff/lightning_moto.dat"},
    {PIC_BOLT_COLUMN, "dat/img/eff/lightning_h.dat"},
    {PIC_BOLT_GLOW, "dat/img/eff/govra_lazer_moto2.dat"},
    {PIC_BOLT_FLASH, "dat/img/eff/govra_baku.dat"},
    {PIC_ANCHOR_BANNER, "dat/img/eff/anchorl.dat"},
    {PIC_START_CAPTION, "dat/img/eff/start.dat"},
    {PIC_WIN_CAPTION, "dat/img/back/winner.dat"},
    {PIC_LOSE_CAPTION, "dat/img/back/lose.dat"},
};

// ------------------------------------------------------------ recipes

namespace {

constexpr double DEATH_SPARK_STEP = 0.5235987716666667;  // a twelfth of a turn
constexpr double BOLT_DROP = 1000.0;  // the bolt's root and glow lie this far below the strike

constexpr RandomDraw turn() { return {RAND_ANGLE, DRAW_TURN, 0}; }
constexpr RandomDraw spread(RandomField f, double r) { return {f, DRAW_SPREAD, r}; }

}  // namespace

constexpr RecipeRow RECIPES[RECIPE_COUNT] = {
    // Two blasts and a ring at a defeated enemy.
    {.id = RECIPE_ENEMY_BLASTS, .kind = EFFECT_BLAST, .count = 2, .scale = 0.1, .strength = 100, .draws = {turn()}},
    {.id = RECIPE_ENEMY_RING, .kind = EFFECT_RING, .scale = 0.5, .strength = 100},
    // Hit flashes on an enemy or the checkpoint, and on the boss.
    {.id = RECIPE_HIT_FLASH, .kind = EFFECT_HIT_FLASH, .scale = 0.2, .strength = 100},
    {.id = RECIPE_BOSS_HIT_FLASH, .kind = EFFECT_BOSS_HIT_FLASH, .scale = 0.2, .strength = 100},
    // The heroine's death: a blast and twelve sparks flying out evenly.
    {.id = RECIPE_HEROINE_BLAST, .kind = EFFECT_BLAST, .picture = PIC_HEROINE_BLAST, .strength = 100},
    {.id = RECIPE_DEATH_SPARKS, .kind = EFFECT_PULSING_SPARK, .picture = PIC_POWER, .count = 12, .strength = 255,
     .speed = 5, .angle_step = DEATH_SPARK_STEP},
    // The first boss's two beams, wide then narrow; the spawn aims them. They
    // blend as pictures, not light: their dark sheath must show on a pale sky.
    {.id = RECIPE_BEAM_WIDE, .kind = EFFECT_BEAM, .scale = 1.5, .blend = EFFECT_BLEND_ALPHA, .strength = 255,
     .extent_x = 900, .extent_y = 1},
    {.id = RECIPE_BEAM_NARROW, .kind = EFFECT_BEAM, .scale = 1.0, .blend = EFFECT_BLEND_ALPHA, .strength = 255,
     .extent_x = 900, .extent_y = 1},
    // The target mark; its rule sets the strength.
    {.id = RECIPE_TARGET_MARK, .kind = EFFECT_TARGET_MARK, .strength = 0, .mirrored = true},
    // The time icon over the time display.
    {.id = RECIPE_TIME_FLASH, .kind = EFFECT_TIME_FLASH, .anchor = AT_SCREEN, .dx = 905, .dy = 305, .strength = 70},
    // The chain count's tens, units and label rising from the bottom.
    {.id = RECIPE_CHAIN_TENS, .kind = EFFECT_CHAIN_DIGIT, .anchor = AT_SCREEN, .dx = 120, .dy = 700,
     .blend = EFFECT_BLEND_NONE, .strength = 30, .vy = -10},
    {.id = RECIPE_CHAIN_UNITS, .kind = EFFECT_CHAIN_DIGIT, .anchor = AT_SCREEN, .dx = 210, .dy = 700,
     .blend = EFFECT_BLEND_NONE, .strength = 30, .vy = -10},
    {.id = RECIPE_CHAIN_LABEL, .kind = EFFECT_CHAIN_DIGIT, .anchor = AT_SCREEN, .dx = 350, .dy = 700,
     .blend = EFFECT_BLEND_NONE, .strength = 30, .vy = -10},
    // A glint near an item; the spawn gives the strength.
    {.id = RECIPE_ITEM_GLINT, .kind = EFFECT_ITEM_GLINT, .draws = {spread(RAND_X, 10), spread(RAND_Y, 10), turn()}},
    // The white flash over the whole screen.
    {.id = RECIPE_WHITE_OUT, .kind = EFFECT_WHITE_OUT, .anchor = AT_SCREEN, .dx = 500, .dy = 375, .strength = 100},
    // Ten embers spread out below the heroine.
    {.id = RECIPE_EMBERS, .kind = EFFECT_EMBER, .count = 10, .dy = 300, .strength = 50, .angle_step = EIGHTH_TURN,
     .vy = -3,
     .draws = {spread(RAND_X, 600), spread(RAND_Y, 50), spread(RAND_SPEED, 5), spread(RAND_VY, 2),
               spread(RAND_SCALE, 0.5)}},
    // Eight sparkles flying out of a cell.
    {.id = RECIPE_CELL_SPARKLES, .kind = EFFECT_SPARKLE, .count = 8, .scale = 2, .strength = 50, .speed = 1.5,
     .angle_step = EIGHTH_TURN},
    // Two bolt roots on a cell.
    {.id = RECIPE_CELL_BOLTS, .kind = EFFECT_BOLT, .picture = PIC_BOLT_ROOT, .count = 2, .scale = 0.2, .strength = 20,
     .mirrored = true},
    // The banner and caption sliding in at the start of a fight.
    {.id = RECIPE_ANCHOR_BANNER, .kind = EFFECT_ANCHOR_BANNER, .anchor = AT_SCREEN, .dx = 1570, .dy = 375,
     .strength = 255, .vx = -20},
    {.id = RECIPE_START_CAPTION, .kind = EFFECT_START_CAPTION, .anchor = AT_SCREEN, .dx = 1570, .dy = 350,
     .strength = 255, .vx = -20},
    // The win and lose captions.
    {.id = RECIPE_WIN_CAPTION, .kind = EFFECT_RESULT_CAPTION, .anchor = AT_SCREEN, .dx = 500, .dy = 375,
     .blend = EFFECT_BLEND_NONE, .strength = 255},
    {.id = RECIPE_LOSE_CAPTION, .kind = EFFECT_RESULT_CAPTION, .picture = PIC_LOSE_CAPTION, .anchor = AT_SCREEN,
     .dx = 500, .dy = 375, .blend = EFFECT_BLEND_NONE, .strength = 255},
    // The boss's defeat: shards flying out, then two blasts and a ring that
    // ages as a blast.
    {.id = RECIPE_DEFEAT_SHARD, .kind = EFFECT_SHARD, .scale = 0.5, .strength = 200, .speed = 4,
     .draws = {turn(), {RAND_SPEED, DRAW_FRACTION, 4}}},
    {.id = RECIPE_DEFEAT_BLASTS, .kind = EFFECT_BLAST, .count = 2, .scale = 0.5, .strength = 200, .draws = {turn()}},
    {.id = RECIPE_DEFEAT_RING, .kind = EFFECT_BLAST, .picture = PIC_RING, .strength = 200},
    // A charge mote (the emitter places and aims it) and the burst of 25
    // sparks fanned out in eighth turns, each jittered by up to an eighth.
    {.id = RECIPE_CHARGE_MOTE, .kind = EFFECT_CHARGE_MOTE, .strength = 50, .speed = 3},
    {.id = RECIPE_CHARGE_BURST, .kind = EFFECT_PULSING_SPARK, .count = 25, .strength = 10, .speed = 15,
     .angle_step = EIGHTH_TURN, .draws = {spread(RAND_SPEED, 10), spread(RAND_ANGLE, EIGHTH_TURN)}},
    // The intro card: two halves and the caption.
    {.id = RECIPE_INTRO_TOP, .kind = EFFECT_INTRO_TOP, .anchor = AT_SCREEN, .dx = 500, .dy = 183,
     .blend = EFFECT_BLEND_NONE, .strength = 255},
    {.id = RECIPE_INTRO_BOTTOM, .kind = EFFECT_INTRO_BOTTOM, .anchor = AT_SCREEN, .dx = 500, .dy = 557,
     .blend = EFFECT_BLEND_NONE, .strength = 255},
    {.id = RECIPE_INTRO_CAPTION, .kind = EFFECT_INTRO_CAPTION, .anchor = AT_SCREEN, .dx = 2100, .dy = 366,
     .blend = EFFECT_BLEND_NONE, .strength = 255},
    // Aura sparks rising around the heroine: one near and slow, or three
    // wider and faster after a stronger item.
    {.id = RECIPE_AURA_WEAK, .kind = EFFECT_AURA_SPARK, .strength = 100, .speed = 1, .angle = -QUARTER_TURN,
     .draws = {{RAND_STRENGTH, DRAW_WHOLE, 155}, spread(RAND_SCALE, 0.5), {RAND_X, DRAW_RING_COS, 50},
               {RAND_Y, DRAW_RING_SIN, 50}, spread(RAND_SPEED, 0.5)}},
    {.id = RECIPE_AURA_STRONG, .kind = EFFECT_AURA_SPARK, .count = 3, .strength = 100, .speed = 3,
     .angle = -QUARTER_TURN,
     .draws = {{RAND_STRENGTH, DRAW_WHOLE, 155}, spread(RAND_SCALE, 0.5), {RAND_X, DRAW_RING_COS, 100},
               {RAND_Y, DRAW_RING_SIN, 100}, spread(RAND_SPEED, 1)}},
    // The two laser sweeps under a hooked cell, widening from 10 pixels.
    {.id = RECIPE_BEAM_SWEEP, .kind = EFFECT_LASER_SWEEP, .picture = PIC_BEAM, .dy = 40, .strength = 255,
     .extent_x = 10, .extent_y = 10},
    {.id = RECIPE_LASER_SWEEP, .kind = EFFECT_LASER_SWEEP, .dx = 40, .dy = 40, .strength = 255, .extent_x = 10,
     .extent_y = 10},
    // A time orb thrown out in a random direction (the emitter launches it).
    {.id = RECIPE_TIME_ORB, .kind = EFFECT_TIME_ORB, .strength = 255, .draws = {turn()}},
    // The lightning's warning columns: a bright core and a faint halo.
    {.id = RECIPE_BOLT_CORE, .kind = EFFECT_BOLT_COLUMN, .anchor = IN_COLUMN, .dx = -125, .strength = 150,
     .extent_x = 250, .extent_y = 2000, .mirrored = true},
    {.id = RECIPE_BOLT_HALO, .kind = EFFECT_BOLT_COLUMN, .anchor = IN_COLUMN, .dx = -150, .strength = 20,
     .extent_x = 300, .extent_y = 2000, .mirrored = true},
    // The strike: a screen flash, the bolt above, its root below and the glow.
    {.id = RECIPE_BOLT_FLASH, .kind = EFFECT_BOLT_FLASH, .anchor = AT_SCREEN, .dx = 500, .dy = 375, .strength = 50},
    {.id = RECIPE_BOLT, .kind = EFFECT_BOLT, .dy = -20, .strength = 200, .mirrored = true},
    {.id = RECIPE_BOLT_ROOT, .kind = EFFECT_BOLT, .picture = PIC_BOLT_ROOT, .dy = BOLT_DROP, .strength = 200,
     .mirrored = true},
    {.id = RECIPE_BOLT_GLOW, .kind = EFFECT_BOLT_GLOW, .dy = BOLT_DROP, .scale = 0.2, .strength = 20, .mirrored = true},
};

// Each row of a table sits at the number of its own id.
template <typename Row, int N, typename Id>
constexpr bool rows_in_order(const Row (&rows)[N], Id Row::*id) {
    for (int i = 0; i < N; ++i) {
        if (rows[i].*id != i) return false;
    }
    return true;
}
static_assert(rows_in_order(PICTURE_FILES, &PictureFile::picture));  // so the files load in picture order
static_assert(rows_in_order(RECIPES, &RecipeRow::id));

namespace {

// The value one random draw adds; its draws are taken in the written order.
double random_value(const RandomDraw& d) {
    switch (d.rule) {
    case DRAW_FRACTION:
        return platform::random_int(10000) * d.amount / 10000.0;
    case DRAW_WHOLE:
        return platform::random_int(static_cast<int>(d.amount));
    case DRAW_TURN:
        return random_full_turn();
    case DRAW_RING_COS: {
        const double t = random_full_turn();
        return math::cos(t) * random_spread(d.amount);
    }
    case DRAW_RING_SIN: {
        const double t = random_full_turn();
        return math::sin(t) * random_spread(d.amount);
    }
    default:
        return random_spread(d.amount);
    }
}

// Adds a random draw to its field.
void apply_draw(EffectSlot& e, const RandomDraw& d) {
    if (d.field == RAND_NONE) return;
    const double v = random_value(d);
    switch (d.field) {
    case RAND_X: e.x += v; break;
    case RAND_Y: e.y += v; break;
    case RAND_ANGLE: e.angle += v; break;
    case RAND_SPEED: e.speed += v; break;
    case RAND_VY: e.vy += v; break;
    case RAND_SCALE: e.scale += v; break;
    case RAND_STRENGTH: e.blend_param += static_cast<int>(v); break;
    default: break;
    }
}

// The picture handle of effect i of a recipe (-1 for a given picture).
int recipe_picture(const RecipeRow& r, int i) {
    const EffectKindRow& k = KIND_ROWS[r.kind];
    if (r.picture != PIC_OF_KIND) return r.picture == PIC_GIVEN ? NO_PICTURE : effect_images.handle[r.picture];
    if (k.picture == PIC_GIVEN) return NO_PICTURE;
    return effect_images.handle[k.picture + i % k.frames];
}

}  // namespace

EffectSlot* carry_out(Recipe recipe, double x, double y, int facing) {
    const RecipeRow& r = RECIPES[recipe];
    const double sx = r.anchor == AT_SCREEN ? r.dx : x + r.dx;
    const double sy = r.anchor == AT_POINT ? y + r.dy : r.dy;
    EffectSlot* last = nullptr;
    for (int i = 0; i < r.count; ++i) {
        EffectSlot* e = new_effect(r.kind, recipe_picture(r, i), sx, sy);
        if (e == nullptr) continue;
        e->scale = r.scale;
        e->blend = r.blend;
        e->blend_param = r.strength;
        e->speed = r.speed;
        e->angle = r.angle + i * r.angle_step;
        e->vx = r.vx;
        e->vy = r.vy;
        e->extent_x = r.extent_x;
        e->extent_y = r.extent_y;
        e->mirror = r.mirrored ? facing : 0;
        for (const RandomDraw& d : r.draws) apply_draw(*e, d);
        last = e;
    }
    return last;
}

void spawn_recipe(Recipe recipe, double x, double y, int facing) { carry_out(recipe, x, y, facing); }

}  // namespace effects
