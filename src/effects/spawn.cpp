// One-shot spawns: fixed groups of effects created at once by the other
// subsystems (bursts, flashes, pop-ups, banners).
#include "effects/effect_images.h"
#include "effects/effect_pool.h"
#include "core/shared_images.h"
#include "effects/effects.h"
#include "platform/platform.h"
#include "world/map.h"

#include <cmath>

namespace effects {

namespace {

constexpr int DEATH_SPARKS = 12;
constexpr double DEATH_SPARK_STEP = 0.5235987716666667;  // a twelfth of a turn
constexpr int EMBERS = 10;
constexpr int CELL_SPARKLES = 8;
constexpr int SPARKLE_CELL = 1500;  // spawn_cell_sparkles(n) uses cell 1500 + n
constexpr int BOLT_CELL = 1504;     // spawn_cell_bolts(n) uses cell 1504 + n
constexpr int LARGEST_CHAIN = 99;
// The item glint's picture: its light frame number 5 wrapped onto the four
// light frames.
constexpr int GLINT_LIGHT_FRAME = 5 % LIGHT_FRAMES;

// A flash that grows and fades (kinds 4 and 6).
void hit_flash(int kind, double x, double y) {
    if (EffectSlot* e = new_effect(kind, effect_images.hit_flash, x, y)) {
        e->scale = 0.2;
        set_additive(*e, 100);
    }
}

// A screen-space picture.
EffectSlot* screen_effect(int kind, int image, double x, double y) {
    EffectSlot* e = new_effect(kind, image, x, y);
    if (e != nullptr) {
        e->draw_style = STYLE_SCREEN;
        e->scale = 1;
    }
    return e;
}

// The centre of map cell `index`, or false for an index outside the grid.
bool cell_centre(int index, double* x, double* y) {
    if (index < 0 || index >= world::MAP_CELL_CAPACITY) return false;
    *x = world::stage_cells[index].x + world::CELL_SIZE / 2;
    *y = world::stage_cells[index].y + world::CELL_SIZE / 2;
    return true;
}

void chain_digit(int image, double x) {
    if (EffectSlot* e = screen_effect(EFFECT_CHAIN_DIGIT, image, x, 700)) {
        e->vy = -10;
        e->blend_param = 30;
    }
}

}  // namespace

// An enemy's defeat completes.
void spawn_enemy_burst(double x, double y) {
    for (int i = 0; i < 2; ++i) {
        if (EffectSlot* e = new_effect(EFFECT_BLAST, effect_images.blast, x, y)) {
            e->angle = random_full_turn();
            e->scale = 0.1;
            set_additive(*e, 100);
        }
    }
    if (EffectSlot* e = new_effect(EFFECT_RING, effect_images.ring, x, y)) {
        e->scale = 0.5;
        set_additive(*e, 100);
    }
}

// An enemy takes a hit.
void spawn_enemy_hit_flash(double x, double y) { hit_flash(EFFECT_HIT_FLASH, x, y); }

// First frame of the heroine's death.
void spawn_heroine_death_burst(double x, double y) {
    if (EffectSlot* e = new_effect(EFFECT_BLAST, effect_images.heroine_blast, x, y)) {
        e->scale = 1;
        set_additive(*e, 100);
    }
    for (int j = 0; j < DEATH_SPARKS; ++j) {
        if (EffectSlot* e = new_effect(EFFECT_PULSING_SPARK, effect_images.power, x, y)) {
            e->angle = j * DEATH_SPARK_STEP;
            e->speed = 5;
            e->scale = 1;
            set_additive(*e, 255);
        }
    }
}

// The boss takes a hit.
void spawn_boss_hit_flash(const FollowTargets& t) { hit_flash(EFFECT_BOSS_HIT_FLASH, t.boss_x, t.boss_y); }

// The first boss fires: two beams aimed at the heroine.
void spawn_boss_beams(const FollowTargets& t) {
    if (t.boss_defeated) return;
    const double bx = t.boss_x, by = t.boss_y;
    const double aim = std::atan2(t.heroine_y - by, t.heroine_x - bx);
    constexpr double SCALES[2] = {1.5, 1.0};
    for (double scale : SCALES) {
        if (EffectSlot* e = new_effect(EFFECT_BEAM, effect_images.beam, bx, by)) {
            e->draw_style = STYLE_BEAM;
            e->angle = aim;
            e->extent_x = 900;
            e->extent_y = 1;
            set_additive(*e, 255);
            e->scale = scale;
        }
    }
}

// Where the fourth boss's attack will land; its rule sets the strength.
void spawn_target_mark(double x, double y, int boss_facing) {
    if (EffectSlot* e = new_effect(EFFECT_TARGET_MARK, effect_images.target, x, y)) {
        e->blend = EFFECT_BLEND_ADDITIVE;
        e->scale = 1;
        e->mirror = boss_facing;
    }
}

// A time orb arrived at the time display.
void spawn_time_flash() {
    if (EffectSlot* e = screen_effect(EFFECT_TIME_FLASH, core::hud_images.time_label, 905, 305)) {
        set_additive(*e, 70);
    }
}

// The chain count grew: its digits (tens only from 10) and the label rise
// from the bottom of the screen.
void spawn_chain_popup(int count) {
    if (count < 0 || count > LARGEST_CHAIN) return;
    const core::HudImages& h = core::hud_images;
    if (count >= 10) chain_digit(h.chain_digits[count / 10], 120);
    chain_digit(h.chain_digits[count % 10], 210);
    chain_digit(h.chain_label, 350);
}

// Every frame of every item.
void spawn_item_glint(double x, double y, int strength) {
    if (EffectSlot* e = new_effect(EFFECT_ITEM_GLINT, effect_images.light[GLINT_LIGHT_FRAME], 0, 0)) {
        e->x = x + random_spread(10);
        e->y = y + random_spread(10);
        set_additive(*e, strength);
        e->angle = random_full_turn();
        e->scale = 1;
    }
}

// The checkpoint switch turns on.
void spawn_checkpoint_flash() {
    const world::StageSwitch& s = world::stage_switch;
    hit_flash(EFFECT_HIT_FLASH, s.x + world::CELL_SIZE / 2, s.y + world::CELL_SIZE / 2);
}

// The checkpoint switch takes effect.
void spawn_white_out() {
    if (EffectSlot* e = screen_effect(EFFECT_WHITE_OUT, effect_images.white_out, 500, 375)) {
        set_additive(*e, 100);
    }
}

// Every 30 frames on the fourth stage and in the last two fights.
void spawn_embers(double hx, double hy) {
    for (int i = 0; i < EMBERS; ++i) {
        if (EffectSlot* e = new_effect(EFFECT_EMBER, effect_images.ember, 0, 0)) {
            e->x = hx + random_spread(600);
            e->y = hy + 300 + random_spread(50);
            e->speed = random_spread(5);
            e->angle = i * EIGHTH_TURN;
            e->vy = random_spread(2) - 3;
            e->scale = 1 + random_spread(0.5);
            set_additive(*e, 50);
        }
    }
}

// A vanishing anchor block appears in the last fight.
void spawn_cell_sparkles(int n) {
    double x, y;
    if (!cell_centre(SPARKLE_CELL + n, &x, &y)) return;
    for (int i = 0; i < CELL_SPARKLES; ++i) {
        if (EffectSlot* e = new_effect(EFFECT_SPARKLE, effect_images.light[i % LIGHT_FRAMES], x, y)) {
            e->speed = 1.5;
            e->angle = i * EIGHTH_TURN;
            e->scale = 2;
            set_additive(*e, 50);
        }
    }
}

// Lightning strikes a vanishing anchor block.
void spawn_cell_bolts(int n, int boss_facing) {
    double x, y;
    if (!cell_centre(BOLT_CELL + n, &x, &y)) return;
    for (int i = 0; i < 2; ++i) {
        if (EffectSlot* e = new_effect(EFFECT_BOLT, effect_images.bolt_root, x, y)) {
            e->scale = 0.2;
            set_additive(*e, 20);
            e->mirror = boss_facing;
        }
    }
}

// A fight opens: the banner slides through, the caption stops at the centre.
void spawn_stage_start_banner() {
    if (EffectSlot* e = screen_effect(EFFECT_ANCHOR_BANNER, effect_images.anchor_banner, 1570, 375)) {
        e->vx = -20;
        set_additive(*e, 255);
    }
    if (EffectSlot* e = screen_effect(EFFECT_START_CAPTION, effect_images.start_caption, 1570, 350)) {
        e->vx = -20;
        set_additive(*e, 255);
    }
}

// First frame of the boss-defeated scene, and the heroine's last life lost.
void spawn_result_caption(bool lost) {
    const int image = lost ? effect_images.lose_caption : effect_images.win_caption;
    if (EffectSlot* e = screen_effect(EFFECT_RESULT_CAPTION, image, 500, 375)) {
        e->blend_param = 255;
    }
}

}  // namespace effects
