// The effect pool: allocation by lowest free slot, and the per-frame update
// that moves every effect and ages it by the row of its kind.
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
// Every kind is a row of the table below: how long it lives, how its scale
// and strength change with age, and the special rule of the few kinds that
// do more. A special rule gets the new age a and returns true to end the
// effect before its life is over.

int cut(double v) { return static_cast<int>(v); }  // truncation toward zero

constexpr int ENDLESS = 2147483647;  // an age never reached: no end, no limit

// Strength 127..381 on a 120-frame sine.
bool pulsing_spark(EffectSlot& e, int a) {
    e.blend_param = 127 + cut(127.0 * (std::sin((a % 120) * 0.052359877166666666) + 1.0));
    return false;
}

bool sparkle(EffectSlot& e, int a) {
    e.image = effect_images.light[a % LIGHT_FRAMES];
    return false;
}

// Flies on, faster every frame, until it is within 40 pixels of the boss.
bool charge_mote(EffectSlot& e, int) {
    e.blend_param = 50;
    e.speed += 0.2;
    const double dx = e.x - follow.boss_x;
    const double dy = e.y - follow.boss_y;
    return dx * dx + dy * dy <= 1600.0;
}

// Brightens for 10 frames and holds (the table fades it from 20); dark at the end.
bool white_out(EffectSlot& e, int a) {
    if (a < 10) {
        e.blend_param += 15;
    } else if (a < 20) {
        e.blend_param = 255;
    } else if (a >= 60) {
        e.blend_param = 0;
    }
    return false;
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
    return false;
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
    return false;
}

bool intro_caption(EffectSlot& e, int a) {
    e.vx = a < 106 ? -20 : 0;
    return false;
}

bool target_mark(EffectSlot& e, int a) {
    e.blend_param = (a % 60) < 30 ? 255 : 0;
    return false;
}

bool item_glint(EffectSlot& e, int a) {
    e.vx = 3.0 * std::cos((a % 20) * 0.31415926299999997);
    e.vy = -2;
    return false;
}

// Travels with the heroine, flickering until the table fades and shrinks it.
bool aura_spark(EffectSlot& e, int a) {
    e.vx = follow.heroine_vx;
    e.vy = follow.heroine_vy;
    if (a < 40) e.blend_param = 50 + platform::random_int(100);
    return false;
}

constexpr double ORB_TARGET_X = 910.0;  // screen point the orbs are pulled to
constexpr double ORB_TARGET_Y = 280.0;
constexpr double ORB_DIVISOR_STEP = 4.0;
constexpr int ORB_LIGHT_FRAMES = 3;
constexpr core::Box TIME_DISPLAY_REGION{820, 120, 963, 440};  // an orb whose box touches it arrives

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
    core::move_box(e.box, e.vx, e.vy);
    if (core::boxes_overlap(e.box, TIME_DISPLAY_REGION)) {
        time_orb_arrives(follow.chain_count);
        return true;
    }
    return false;
}

// Aims at the heroine for 29 frames, flashes thick, then narrows.
bool beam(EffectSlot& e, int a) {
    if (a < 30) {
        e.extent_y = 1;
        e.angle = std::atan2(follow.heroine_y - follow.boss_y, follow.heroine_x - follow.boss_x);
    }
    if (a == 30) e.extent_y = 100;
    if (a >= 51 && a <= 59) e.extent_y -= 3;
    return false;
}

// Narrows about its centre.
bool bolt_column(EffectSlot& e, int) {
    if (e.extent_x > 0) {
        e.extent_x -= 10;
        e.x += 5;
    } else {
        e.extent_x = 0;
    }
    return false;
}

// Flickers in strength and size until the table fades it.
bool bolt(EffectSlot& e, int a) {
    if (a < 5) {
        e.blend_param = 255;
    } else if (a < 90) {
        e.blend_param = 100 + platform::random_int(55);
    }
    if (a < 90) e.scale = 1 + random_spread(0.03);
    return false;
}

// Rises, slows and stops at full strength on frame 10.
bool chain_digit(EffectSlot& e, int a) {
    if (a < 10) {
        e.blend_param = cut(e.blend_param + 23.5);
        e.vy += 1.2;
    }
    if (a == 10) {
        e.blend_param = 255;
        e.vy = 0;
    }
    return false;
}

constexpr double EMBER_TOP = -500.0;  // an ember ends this far above the heroine

bool ember(EffectSlot& e, int) {
    e.blend_param = 100 + platform::random_int(155);
    return e.y - follow.heroine_y < EMBER_TOP;
}

// Widens about its centre.
bool laser_sweep(EffectSlot& e, int) {
    e.extent_x += 160;
    e.vx = -80;
    return false;
}

// Stops near the centre (the table then grows and fades it).
bool start_caption(EffectSlot& e, int a) {
    if (a > 54) e.vx = 0;
    return false;
}

using SpecialRule = bool (*)(EffectSlot&, int);

// How one kind ages. Each frame, for the new age a: scale += scale_step while
// grow_from <= a < grow_until; strength = cut(strength - fade_step) from
// fade_from on; then the special rule, if any; the effect ends once a > life
// or the special rule says so.
struct EffectKindRow {
    int life;            // last age the effect lives
    double scale_step;   // added to the scale each frame of the growth window
    int grow_from;       // first age of the growth window
    int grow_until;      // first age after it
    int fade_from;       // first age the strength falls
    double fade_step;    // taken from the strength each frame, then truncated
    SpecialRule special;
};

constexpr EffectKindRow UNUSED = {ENDLESS, 0, 0, 0, ENDLESS, 0, nullptr};

constexpr EffectKindRow KIND_ROWS[] = {
    // life  scale step          grow window      fade from/step  special
    {15, 0.1, 0, ENDLESS, 11, 2, nullptr},                     // 0 blast (also the defeat rings)
    {15, 0.3, 0, 10, ENDLESS, 0, nullptr},                     // 1 ring
    {30, 0.07, 0, ENDLESS, 21, 20, nullptr},                   // 2 boss defeat shard
    {200, 0, 0, 0, ENDLESS, 0, pulsing_spark},                 // 3 pulsing spark (charge burst, heroine's death)
    {15, 0.15000000596046448, 0, ENDLESS, 8, 12, nullptr},     // 4 hit flash on an enemy or the checkpoint
    UNUSED,                                                    // 5
    {15, 0.15000000596046448, 0, ENDLESS, 8, 12, nullptr},     // 6 hit flash on the boss
    UNUSED,                                                    // 7
    UNUSED,                                                    // 8
    UNUSED,                                                    // 9
    UNUSED,                                                    // 10
    {119, -0.03, 30, ENDLESS, 30, 0.2, sparkle},               // 11 sparkle on a cell
    {ENDLESS, 0, 0, 0, ENDLESS, 0, charge_mote},               // 12 charge mote flying to the boss
    {59, 0, 0, 0, 20, 6, white_out},                           // 13 white screen flash
    UNUSED,                                                    // 14
    {500, 0, 0, 0, ENDLESS, 0, intro_top},                     // 15 intro top half
    {499, 0, 0, 0, ENDLESS, 0, intro_bottom},                  // 16 intro bottom half
    {106, 0, 0, 0, ENDLESS, 0, intro_caption},                 // 17 intro caption
    {180, 0, 0, 0, ENDLESS, 0, target_mark},                   // 18 blinking target mark
    UNUSED,                                                    // 19
    {39, -0.03, 10, ENDLESS, ENDLESS, 0, item_glint},          // 20 item glint
    {60, -0.03, 40, ENDLESS, 40, 12, aura_spark},              // 21 aura spark around the heroine
    UNUSED,                                                    // 22
    UNUSED,                                                    // 23
    {ENDLESS, 0, 0, 0, ENDLESS, 0, time_orb},                  // 24 time orb
    UNUSED,                                                    // 25 (never drawn)
    UNUSED,                                                    // 26 (never drawn)
    {119, 0, 0, 0, 60, 4.25, beam},                            // 27 aimed beam of the first boss
    {30, 0, 0, 0, ENDLESS, 0, bolt_column},                    // 28 lightning warning column
    {120, 0, 0, 0, 90, 5.166666666666667, bolt},               // 29 lightning bolt
    {30, 0.05, 0, ENDLESS, 21, 0.02, nullptr},                 // 30 lightning glow
    {2, 0, 0, 0, ENDLESS, 0, nullptr},                         // 31 lightning screen flash
    {69, 0, 0, 0, 61, 30, chain_digit},                        // 32 chain-count digit or label
    {ENDLESS, 0, 0, 0, ENDLESS, 0, ember},                     // 33 rising ember
    {10, 0.1, 0, 5, 5, 20, nullptr},                           // 34 time icon flash
    {10, 0, 0, 0, ENDLESS, 0, laser_sweep},                    // 35 laser sweep at a hooked point
    {200, 0, 0, 0, ENDLESS, 0, nullptr},                       // 36 stage-start banner
    {90, 0.02, 70, ENDLESS, 70, 12.75, start_caption},         // 37 stage-start caption
    {380, 0, 0, 0, ENDLESS, 0, nullptr},                       // 38 win or lose caption
};
static_assert(sizeof KIND_ROWS / sizeof KIND_ROWS[0] == EFFECT_KIND_COUNT);

// One frame of an effect's kind row at the new age a; true when it ends.
bool age_effect(EffectSlot& e, int a) {
    const EffectKindRow& row = KIND_ROWS[e.kind];
    if (a >= row.grow_from && a < row.grow_until) e.scale += row.scale_step;
    if (a >= row.fade_from) e.blend_param = cut(e.blend_param - row.fade_step);
    const bool ended = row.special != nullptr && row.special(e, a);
    return ended || a > row.life;
}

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
        if (age_effect(e, e.age)) e.active = 0;
    }
}

}  // namespace effects
