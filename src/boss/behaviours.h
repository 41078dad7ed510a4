// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each boss's behaviour: its moves, facing, pose, vulnerability, and when it
// charges and starts its attack pattern. The sheet row of each kind names
// its behaviour.
#pragma once

#include "boss/boss.h"
#include "boss/sheet.h"

namespace boss {

// The behaviour of the boss of frame.stage, once per frame, from the motion
// step; nothing for a stage without a boss.
void run_boss_behaviour(const FightFrame& frame);

// The behaviours, one per boss kind.
void tarr_behaviour(const BossSheetRow& boss, const FightFrame& frame);
void jossa_behaviour(const BossSheetRow& boss, const FightFrame& frame);
void mirt_behaviour(const BossSheetRow& boss, const FightFrame& frame);
void quo_behaviour(const BossSheetRow& boss, const FightFrame& frame);
void storm_ruler_behaviour(const BossSheetRow& boss, const FightFrame& frame);

}  // namespace boss
