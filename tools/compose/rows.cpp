// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a frame's row from the game's records, and comparing places.
#include "rows.h"

#include "boss/boss.h"
#include "core/game_flow.h"
#include "player/heroine.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace compose {

namespace {

constexpr double INTEGER_LIMIT = 2147483647.0;

// A number written as a short text: whole numbers in full, others to six
// significant digits.
std::string short_number(double v) {
    char text[40];
    if (v == std::floor(v) && std::fabs(v) <= INTEGER_LIMIT) {
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(v));
    } else {
        std::snprintf(text, sizeof text, "%.6g", v);
    }
    return text;
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_short(double a, double b) { return same_bits(a, b) || short_number(a) == short_number(b); }

}  // namespace

Row read_row(long frame) {
    const core::GameFlow& f = core::flow;
    const player::Heroine& h = player::heroine;
    const boss::BossRecord& b = boss::boss_record;
    return Row{frame,        f.scene,         f.scene_frame, f.stage_index, f.lives, f.defeat_count,
               f.ending_number, b.boss_lost,  h.hit_points,  h.state,       h.x,     h.y,
               b.x,          b.y,             b.hp};
}

bool same_heroine_place(const Row& a, const Row& b) { return same_short(a.x, b.x) && same_short(a.y, b.y); }

bool same_places(const Row& a, const Row& b) {
    return same_heroine_place(a, b) && same_bits(a.boss_x, b.boss_x) && same_bits(a.boss_y, b.boss_y);
}

std::string describe(const Row& r) {
    char text[200];
    std::snprintf(text, sizeof text, "scene %d stage %d lives %d defeats %d boss_lost %d hp %d at (%s, %s)", r.scene,
                  r.stage, r.lives, r.defeats, r.boss_lost, r.hit_points, short_number(r.x).c_str(),
                  short_number(r.y).c_str());
    return text;
}

}  // namespace compose
