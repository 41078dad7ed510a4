// The effect pool: allocation by lowest free slot, and the per-frame update
// that moves every effect and runs the rule of its kind.
#include "core/pool.h"
#include "core/sounds.h"
#include "effects/effect_pool.h"

#include "effects/effect_images.h"
#include "effects/effects.h"
#include "platform/platform.h"

#include <cmath>
#include <cstring>

namespace effects {

EffectSlot effect_slots[EFFECT_SLOT_COUNT];
FollowTargets follow{};
EffectsReport report{};

double random_spread(double r) { return platform::random_int(10000) * 2.0 * r / 10000.0 - r; }

double random_full_turn() { return platform::random_int(10000) * TWO_TURNS / 10000.0 - FULL_TURN; }

int find_free_effect_slot() {
    return core::lowest_free_slot(effect_slots, [](const EffectSlot& e) { return e.active != 0; });
}

EffectSlot* new_effect(int kind, int image, double x, double y) {
    const int i = find_free_effect_slot();
    if (i < 0) return nullptr;
    EffectSlot& e = effect_slots[i];
    std::memset(&e, 0, sizeof e);
    e.active = 1;
    e.kind = kind;
    e.image = image;
    e.x = x;
    e.y = y;
    return &e;
}

void set_additive(EffectSlot& e, int p) {
    e.blend = EFFECT_BLEND_ADDITIVE;
    e.blend_param = p;
}

void clear_effects() { core::clear_pool(effect_slots); }

namespace {

// ------------------------------------------------------------ kind rules
// Each rule gets the new age a and returns true when the effect ends.

int cut(double v) { return static_cast<int>(v); }  // truncation toward zero

bool age_only(EffectSlot&, int) { return false; }

bool blast(EffectSlot& e, int a) {
    e.scale += 0.1;
    if (a > 10) e.blend_param -= 2;
    return a > 15;
}

bool ring(EffectSlot& e, int a) {
    if (a < 10) e.scale += 0.3;
    return a > 15;
}

bool shard(EffectSlot& e, int a) {
    e.scale += 0.07;
    if (a > 20) e.blend_param -= 20;
    return a > 30;
}

// Strength 127..381 on a 120-frame sine.
bool pulsing_spark(EffectSlot& e, int a) {
    e.blend_param = 127 + cut(127.0 * (std::sin((a % 120) * 0.052359877166666666) + 1.0));
    return a > 200;
}

bool hit_flash(EffectSlot& e, int a) {
    e.scale += 0.15000000596046448;
    if (a > 7) e.blend_param -= 12;
    return a > 15;
}

bool sparkle(EffectSlot& e, int a) {
    e.image = effect_images.light[a % LIGHT_FRAMES];
    if (a >= 30) {
        e.blend_param = cut(e.blend_param - 0.2);
        e.scale -= 0.03;
    }
    return a >= 120;
}

// Flies on, faster every frame, until it is within 40 pixels of the boss.
bool charge_mote(EffectSlot& e, int) {
    e.blend_param = 50;
    e.speed += 0.2;
    const double dx = e.x - follow.boss_x;
    const double dy = e.y - follow.boss_y;
    return dx * dx + dy * dy <= 1600.0;
}

bool white_out(EffectSlot& e, int a) {
    if (a < 10) {
        e.blend_param += 15;
    } else if (a < 20) {
        e.blend_param = 255;
    } else if (a < 60) {
        e.blend_param -= 6;
    }
    if (a < 60) return false;
    e.blend_param = 0;
    return true;
}

// The intro halves hold still, then part from frame 106.
bool intro_top(EffectSlot& e, int a) {
    if (a < 106) {
        e.vy = 0;
    } else if (a == 106) {
        e.vy = -9.5;
    } else if (a <= 145) {
        e.vy += 0.5;
    } else {
        e.vy = -10;
    }
    return a > 500;
}

bool intro_bottom(EffectSlot& e, int a) {
    if (a < 106) {
        e.vy = 0;
    } else if (a == 106) {
        e.vy = 9.5;
    } else if (a <= 145) {
        e.vy -= 0.5;
    } else {
        e.vy = 10;
    }
    return a >= 500;
}

bool intro_caption(EffectSlot& e, int a) {
    e.vx = a < 106 ? -20 : 0;
    return a > 106;
}

bool target_mark(EffectSlot& e, int a) {
    e.blend_param = (a % 60) < 30 ? 255 : 0;
    return a > 180;
}

bool item_glint(EffectSlot& e, int a) {
    if (a >= 10) e.scale -= 0.03;
    e.vx = 3.0 * std::cos((a % 20) * 0.31415926299999997);
    e.vy = -2;
    return a >= 40;
}

// Travels with the heroine, flickering, then fades and shrinks.
bool aura_spark(EffectSlot& e, int a) {
    e.vx = follow.heroine_vx;
    e.vy = follow.heroine_vy;
    if (a < 40) {
        e.blend_param = 50 + platform::random_int(100);
    } else {
        e.blend_param -= 12;
        e.scale -= 0.03;
    }
    return a > 60;
}

constexpr double ORB_TARGET_X = 910.0;  // screen point the orbs are pulled to
constexpr double ORB_TARGET_Y = 280.0;
constexpr double ORB_DIVISOR_STEP = 4.0;
constexpr int ORB_LIGHT_FRAMES = 3;

// Pulled ever harder toward the time display; adds time when its catch box
// reaches the region around it. An orb whose divisor is no longer positive
// (never caught in 250 frames) is removed instead of dividing by it.
bool time_orb(EffectSlot& e, int a) {
    const double d = e.homing_divisor;
    if (d <= 0) return true;
    e.vx += (ORB_TARGET_X - e.x) / d;
    e.vy += (ORB_TARGET_Y - e.y) / d;
    e.image = effect_images.light[a % ORB_LIGHT_FRAMES];
    e.blend_param = 100 + platform::random_int(155);
    e.homing_divisor = d - ORB_DIVISOR_STEP;
    e.scale = std::sin((a % 30) * 0.20943950866666666);
    e.box_left += e.vx;
    e.box_right += e.vx;
    e.box_top += e.vy;
    e.box_bottom += e.vy;
    if (e.box_right > 820 && e.box_bottom > 120 && e.box_left < 963 && e.box_top < 440) {
        time_orb_arrives(follow.chain_count);
        return true;
    }
    return false;
}

// Aims at the heroine for 29 frames, flashes thick, narrows, then fades.
bool beam(EffectSlot& e, int a) {
    if (a < 30) {
        e.extent_y = 1;
        e.angle = std::atan2(follow.heroine_y - follow.boss_y, follow.heroine_x - follow.boss_x);
    }
    if (a == 30) {
        e.extent_y = 100;
        return false;
    }
    if (a >= 51 && a <= 59) e.extent_y -= 3;
    if (a >= 60) e.blend_param = cut(e.blend_param - 4.25);
    return a >= 120;
}

// Narrows about its centre.
bool bolt_column(EffectSlot& e, int a) {
    if (e.extent_x > 0) {
        e.extent_x -= 10;
        e.x += 5;
    } else {
        e.extent_x = 0;
    }
    return a > 30;
}

bool bolt(EffectSlot& e, int a) {
    if (a < 5) {
        e.blend_param = 255;
    } else if (a < 90) {
        e.blend_param = 100 + platform::random_int(55);
    }
    if (a < 90) {
        e.scale = 1 + random_spread(0.03);
    } else {
        e.blend_param = cut(e.blend_param - 5.166666666666667);
    }
    return a > 120;
}

bool bolt_glow(EffectSlot& e, int a) {
    e.scale += 0.05;
    if (a > 20) e.blend_param = cut(e.blend_param - 0.02);
    return a > 30;
}

bool bolt_flash(EffectSlot&, int a) { return a > 2; }

// Rises, slows and stops at full strength on frame 10; fades after 60.
bool chain_digit(EffectSlot& e, int a) {
    if (a < 10) {
        e.blend_param = cut(e.blend_param + 23.5);
        e.vy += 1.2;
    }
    if (a == 10) {
        e.blend_param = 255;
        e.vy = 0;
        return false;
    }
    if (a > 60) e.blend_param -= 30;
    return a >= 70;
}

constexpr double EMBER_TOP = -500.0;  // an ember ends this far above the heroine

bool ember(EffectSlot& e, int) {
    e.blend_param = 100 + platform::random_int(155);
    return e.y - follow.heroine_y < EMBER_TOP;
}

bool time_flash(EffectSlot& e, int a) {
    if (a < 5) {
        e.scale += 0.1;
    } else {
        e.blend_param -= 20;
    }
    return a > 10;
}

// Widens about its centre.
bool laser_sweep(EffectSlot& e, int a) {
    e.extent_x += 160;
    e.vx = -80;
    return a > 10;
}

bool anchor_banner(EffectSlot&, int a) { return a > 200; }

// Stops near the centre, then grows and fades.
bool start_caption(EffectSlot& e, int a) {
    if (a > 54) e.vx = 0;
    if (a >= 70) {
        e.scale += 0.02;
        e.blend_param = cut(e.blend_param - 12.75);
    }
    return a > 90;
}

bool result_caption(EffectSlot&, int a) { return a > 380; }

using KindRule = bool (*)(EffectSlot&, int);

constexpr KindRule KIND_RULES[] = {
    blast,           // 0 blast (also the defeat rings)
    ring,            // 1 ring
    shard,           // 2 boss defeat shard
    pulsing_spark,   // 3 pulsing spark (charge burst, heroine's death)
    hit_flash,       // 4 hit flash on an enemy or the checkpoint
    age_only,        // 5 unused
    hit_flash,       // 6 hit flash on the boss
    age_only,        // 7 unused
    age_only,        // 8 unused
    age_only,        // 9 unused
    age_only,        // 10 unused
    sparkle,         // 11 sparkle on a cell
    charge_mote,     // 12 charge mote flying to the boss
    white_out,       // 13 white screen flash
    age_only,        // 14 unused
    intro_top,       // 15 intro top half
    intro_bottom,    // 16 intro bottom half
    intro_caption,   // 17 intro caption
    target_mark,     // 18 blinking target mark
    age_only,        // 19 unused
    item_glint,      // 20 item glint
    aura_spark,      // 21 aura spark around the heroine
    age_only,        // 22 unused
    age_only,        // 23 unused
    time_orb,        // 24 time orb
    age_only,        // 25 unused (never drawn)
    age_only,        // 26 unused (never drawn)
    beam,            // 27 aimed beam of the first boss
    bolt_column,     // 28 lightning warning column
    bolt,            // 29 lightning bolt
    bolt_glow,       // 30 lightning glow
    bolt_flash,      // 31 lightning screen flash
    chain_digit,     // 32 chain-count digit or label
    ember,           // 33 rising ember
    time_flash,      // 34 time icon flash
    laser_sweep,     // 35 laser sweep at a hooked point
    anchor_banner,   // 36 stage-start banner
    start_caption,   // 37 stage-start caption
    result_caption,  // 38 win or lose caption
};
static_assert(sizeof KIND_RULES / sizeof KIND_RULES[0] == EFFECT_KIND_COUNT);

}  // namespace

void time_orb_arrives(int chain_count) {
    spawn_time_flash();
    report.orbs_arrived += 1;
    report.seconds_gained += chain_count / 5;
    core::request_sound_effect(core::SOUND_TIME_ORB);
}

// Called once per frame by update_effects_and_emitters, after the shake.
void update_effects() {
    for (EffectSlot& e : effect_slots) {
        if (e.active != 1) continue;
        e.x += std::cos(e.angle) * e.speed + e.vx;
        e.y += std::sin(e.angle) * e.speed + e.vy;
        if (e.kind < 0 || e.kind >= EFFECT_KIND_COUNT) {
            platform::debug_line("effect error");
            continue;
        }
        e.age += 1;
        if (KIND_RULES[e.kind](e, e.age)) e.active = 0;
    }
}

}  // namespace effects
