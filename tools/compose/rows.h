// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a run as the composer reads it: the game's records after
// the frame, the fields a piece of a run is judged by.
#pragma once

#include <string>

namespace compose {

struct Row {
    long frame;
    int scene, scene_frame, stage, lives, defeats, ending, boss_lost;
    int hit_points, heroine_state;
    double x, y;  // the heroine
    double boss_x, boss_y;
    int boss_hp;
};

// The records after frame `frame`.
Row read_row(long frame);

// The heroine's place to six significant digits: two runs "follow the
// same way" when it matches.
bool same_heroine_place(const Row& a, const Row& b);
// The heroine's place as above and the boss's exactly.
bool same_places(const Row& a, const Row& b);
// "scene S stage S lives L defeats D boss_lost B hp H at (X, Y)", for messages.
std::string describe(const Row& r);

}  // namespace compose
