// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special rules of the effect kinds that do more than grow and fade:
// each gets the new age a and returns true to end the effect early. The
// kind table in effect_rows.cpp names them.
#include "effects/kind_rules.h"

#include "math/trig.h"
#include "core/sounds.h"
#include "effects/effect_pool.h"
#include "effects/effects.h"
#include "platform/platform.h"

#include <cmath>

namespace effects {

// Strength 127..381 on a 120-frame sine.
bool pulsing_spark(EffectSlot& e, int a) {
    e.blend_param = 127 + cut(127.0 * (math::sin((a % 120) * 0.052359877166666666) + 1.0));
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
    e.vx = 3.0 * math::cos((a % 20) * 0.31415926299999997);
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
constexpr core::Box TIME_DISPLAY_REGION{820, 120, 963, 440};  // an orb whose box touches it arrives

// Pulled ever harder toward the time display; adds time when its catch box
// reaches the region around it. An orb whose divisor is no longer positive
// (never caught in 250 frames) is removed instead of dividing by it. Its
// picture cycles by the kind table.
bool time_orb(EffectSlot& e, int a) {
    const double d = e.homing_divisor;
    if (d <= 0) return true;
    e.vx += (ORB_TARGET_X - e.x) / d;
    e.vy += (ORB_TARGET_Y - e.y) / d;
    e.blend_param = 100 + platform::random_int(155);
    e.homing_divisor = d - ORB_DIVISOR_STEP;
    e.scale = math::sin((a % 30) * 0.20943950866666666);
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
        e.angle = math::atan2(follow.heroine_y - follow.boss_y, follow.heroine_x - follow.boss_x);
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

}  // namespace effects
