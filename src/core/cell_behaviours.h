// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cell behaviour numbers: the row of each behaviour in world/'s behaviour
// table, given to a cell by its map byte.
#pragma once

namespace core {

// Named after the map byte that gives each one; runs of bytes in order
// ('1'..'7', 'a'..'h', 'j'..'q', 't'..'x') take consecutive numbers.
enum CellBehaviourId : int {
    BEHAVIOUR_STILL = 0,     // every cell that does not move
    BEHAVIOUR_SWING_S = 1,   // 's' swings right, then left
    BEHAVIOUR_SWING_DOLLAR = 2,  // '$' swings down, then up
    BEHAVIOUR_SWING_AMPERSAND = 3,  // '&' swings left, then right
    BEHAVIOUR_PATH_1 = 4,    // '1'..'7' paths 4..10
    BEHAVIOUR_UFO_A = 11,    // 'a'..'h' hovers and circles 11..18
    BEHAVIOUR_UFO_I = 19,    // 'i' sinks, is thrown up and falls back
    BEHAVIOUR_UFO_J = 20,    // 'j'..'q' hovers and circles 20..27
    BEHAVIOUR_PATH_8 = 28,
    BEHAVIOUR_PATH_9 = 29,
    BEHAVIOUR_PATH_R = 30,
    BEHAVIOUR_PATH_T = 31,   // 't'..'x' paths 31..35
};
constexpr int CELL_BEHAVIOUR_COUNT = 36;

}  // namespace core
