// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Heroine pose numbers: the row of each pose in player/'s pose table. The
// movement step chooses one each frame; the drawing reads its row.
#pragma once

namespace core {

// Poses. The attacks and throws are three rows in a row, in the order of
// the heroine's action types; the numbers not named here draw nothing.
enum Pose : int {
    POSE_STAND = 0,
    POSE_WALK = 1,
    POSE_RUN = 2,               // fast run: the walk at double pace
    POSE_AIR = 3,
    POSE_ATTACK_1 = 5,          // 5..7 the three attacks on the ground
    POSE_AIR_ATTACK_1 = 8,      // 8..10 the attacks in the air
    POSE_THROW_SIDEWAYS = 11,   // 11..13 the throws on the ground
    POSE_AIR_THROW_SIDEWAYS = 14,  // 14..16 the throws in the air
    POSE_HANG_ATTACK_1 = 18,    // 18..20 the attacks while hanging
    POSE_HIT = 22,
    POSE_HANG = 24,             // hanging from the chain
};
constexpr int POSE_COUNT = 25;

}  // namespace core
