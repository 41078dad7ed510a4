// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage sheet's shared facts: how many stages there are, which one is the
// last (only its final fight, no play part), and the five endings with what
// leads to each. What each stage loads and runs is app/'s stage table.
#pragma once

namespace core {

constexpr int STAGE_COUNT = 5;
// The last stage has no play part: after the fourth boss the run goes
// straight to the story before the final fight.
constexpr int LAST_STAGE = STAGE_COUNT - 1;
// Stages 0..PLAY_STAGE_COUNT-1 have a play part before their boss.
constexpr int PLAY_STAGE_COUNT = LAST_STAGE;

constexpr bool stage_has_play_part(int stage) { return stage >= 0 && stage < PLAY_STAGE_COUNT; }

// The endings by ending number (0 the best): the story script "6_<number>",
// the pictures and the record file's flags follow this order.
enum Ending : int {
    ENDING_ALL_WON = 0,         // the final boss beaten without a lost fight
    ENDING_ONE_LOST_EARLY = 1,  // one fight lost before the fourth, the fourth won
    ENDING_FINAL_LOST = 2,      // the final boss fight lost
    ENDING_FOURTH_LOST = 3,     // the fourth fight lost, with at most one earlier fight lost
    ENDING_TWO_LOST_EARLY = 4,  // two fights lost by the end of the third stage
};
constexpr int ENDING_COUNT = 5;

}  // namespace core
