// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's angles, in radians. Every angle the game builds itself starts
// from its own half turn, a little short of pi; only angles from atan2 are
// exact. The fractions below are that half turn scaled, so each one equals,
// to the last bit, the decimal the game was tuned with (checked below).
#pragma once

namespace core {

constexpr double HALF_TURN = 3.14159263;
constexpr double FULL_TURN = 2 * HALF_TURN;
constexpr double TWO_TURNS = 4 * HALF_TURN;
constexpr double QUARTER_TURN = HALF_TURN / 2;
constexpr double EIGHTH_TURN = HALF_TURN / 4;
constexpr double THREE_EIGHTHS_TURN = 3 * EIGHTH_TURN;
constexpr double THREE_QUARTERS_TURN = 3 * QUARTER_TURN;

static_assert(FULL_TURN == 6.28318526 && TWO_TURNS == 12.56637052);
static_assert(QUARTER_TURN == 1.570796315 && EIGHTH_TURN == 0.7853981575);
static_assert(THREE_EIGHTHS_TURN == 2.3561944725 && THREE_QUARTERS_TURN == 4.712388945);

}  // namespace core
