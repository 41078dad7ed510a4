// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The special rules of the effect kinds (see EffectKindRow): each gets the
// new age a and returns true to end the effect before its life is over.
#pragma once

#include "effects/effect_pool.h"

namespace effects {

bool pulsing_spark(EffectSlot& e, int a);
bool charge_mote(EffectSlot& e, int a);
bool white_out(EffectSlot& e, int a);
bool intro_top(EffectSlot& e, int a);
bool intro_bottom(EffectSlot& e, int a);
bool intro_caption(EffectSlot& e, int a);
bool target_mark(EffectSlot& e, int a);
bool item_glint(EffectSlot& e, int a);
bool aura_spark(EffectSlot& e, int a);
bool time_orb(EffectSlot& e, int a);
bool beam(EffectSlot& e, int a);
bool bolt_column(EffectSlot& e, int a);
bool bolt(EffectSlot& e, int a);
bool chain_digit(EffectSlot& e, int a);
bool ember(EffectSlot& e, int a);
bool laser_sweep(EffectSlot& e, int a);
bool start_caption(EffectSlot& e, int a);

}  // namespace effects
