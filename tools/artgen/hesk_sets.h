// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The poses of Hesk's sprite sheets. Every builder fills one set's poses in
// the order they happen; heroine.cpp lays them out from the right, since the
// game plays each set from its last cell to cell 0.
#pragma once

#include "hesk.h"

namespace artgen {

namespace hesk {

constexpr int MAX_CELLS = 8;
using Build = void (*)(Pose* out);

// Where she stands or floats in each kind of cell. The game draws attack and
// throw cells 20 pixels ahead of her, so her body sits right of centre there.
constexpr double GROUND_80 = 78.5;     // 80-high cells: the floor is the bottom edge
constexpr double GROUND_100 = 98.5;    // 100-high attack cells drawn 10 higher
constexpr double GROUND_THROW = 103.5; // 110-high throw cells drawn 10 higher
constexpr double GROUND_THROW_12 = 105.5;  // ... and drawn 12 higher
constexpr Point HANG_GRIP = {70, 40};  // hanging cells: the chain's end, where her hands are

// Lean, arms and legs of an idle air pose (legs drawn up, coat flying).
Pose air_base(double x, double y);

// heroine.cpp: standing, walking, jumping, hit, hanging.
void build_stand(Pose* out);
void build_walk(Pose* out);
void build_air(Pose* out);
void build_hit(Pose* out);
void build_hang(Pose* out);

// hesk_attacks.cpp: the three swings on the ground, in the air and hanging.
void build_attack_1(Pose* out);
void build_attack_2(Pose* out);
void build_attack_3(Pose* out);
void build_air_attack_1(Pose* out);
void build_air_attack_2(Pose* out);
void build_air_attack_3(Pose* out);
void build_hang_attack_1(Pose* out);
void build_hang_attack_2(Pose* out);
void build_hang_attack_3(Pose* out);

// hesk_throws.cpp: the anchor throws, sideways, upward and diagonal.
void build_throw_side(Pose* out);
void build_throw_up(Pose* out);
void build_throw_diagonal(Pose* out);
void build_air_throw_side(Pose* out);
void build_air_throw_up(Pose* out);
void build_air_throw_diagonal(Pose* out);

}  // namespace hesk

}  // namespace artgen
