// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boss timelines: a behaviour's scripted moves as rows of {frames, action,
// arguments} on one of its clocks, and the small interpreter that runs them.
#pragma once

#include "boss/boss.h"
#include "boss/sheet.h"

#include <cstddef>
#include <span>
#include <type_traits>

namespace boss {

// What a timeline row does, with the arguments a, b, c, d it reads.
enum TimelineAction : int {
    ACT_POSE,             // pose := a
    ACT_VELOCITY,         // vx := a, vy := b
    ACT_PUSH,             // vx += a, vy := 0
    ACT_FLY_TO,           // the velocity that reaches (a, b) in c frames
    ACT_FLY_TO_RANDOM_X,  // the velocity that reaches (a + random_int(b), c) in d frames
    ACT_FLY_TO_WAYPOINT,  // the velocity that reaches one of the boss's waypoints, at random, in a frames
    ACT_VULNERABLE,       // vulnerable := a
    ACT_FACE_HEROINE,     // facing := heroine_is_right_of_boss()
    ACT_CHARGE,           // the charge emitter and sound a
    ACT_SOUND,            // sound a
    ACT_BEAMS,            // the beam effects
    ACT_PATTERN,          // starts the boss's attack pattern for its length
    ACT_LOSE_RACE,        // in boss play the race is lost for the heroine
};

struct TimelineRow {
    int first, last;  // clock values it runs on, both included
    TimelineAction action;
    double a, b, c, d;   // the action's arguments
    bool fighting_only;  // runs only while the boss is BOSS_FIGHTING
};
static_assert(std::is_trivially_copyable_v<TimelineRow>);

// A row for one clock value.
constexpr TimelineRow at(int frame, TimelineAction action, double a = 0, double b = 0, double c = 0, double d = 0) {
    return TimelineRow{frame, frame, action, a, b, c, d, false};
}
// A row for every clock value from first to last.
constexpr TimelineRow during(int first, int last, TimelineAction action, double a = 0, double b = 0) {
    return TimelineRow{first, last, action, a, b, 0, 0, false};
}
// The same row, skipped unless the boss is fighting.
constexpr TimelineRow when_fighting(TimelineRow row) {
    row.fighting_only = true;
    return row;
}

// Rows listed by their first clock value, so a timeline reads in order.
constexpr bool rows_in_order(std::span<const TimelineRow> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].first < rows[i - 1].first) return false;
    return true;
}

// Runs, in table order, every row whose frames hold `clock`, for `boss`.
void run_timeline(std::span<const TimelineRow> rows, int clock, const BossSheetRow& boss, const FightFrame& frame);

}  // namespace boss
