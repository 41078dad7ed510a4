// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss sheet: one row per boss kind with everything that makes that boss
// itself (where it starts and how strong it is, its behaviour, the points it
// flies between, its attack pattern and its pictures), and which boss each
// stage's arena holds.
#pragma once

#include "boss/boss.h"
#include "boss/bullets.h"

#include <cstdint>
#include <type_traits>

namespace boss {

// The bosses, in the order of the stages they guard.
enum BossKind : int {
    BOSS_TARR,         // the Old Tower: hover, charge and beam line
    BOSS_JOSSA,        // the Cloud Harbour: the climbing race
    BOSS_MIRT,         // the Rail Canyon: the scripted course
    BOSS_QUO,          // the Ember Spire: charge and orbiting swarm
    BOSS_STORM_RULER,  // the Storm Throne: descend, charge, lightning
    BOSS_KIND_COUNT,
};

// Points a boss flies between, in world pixels.
struct Waypoint {
    double x, y;
};
constexpr int WAYPOINT_COUNT = 4;
extern const Waypoint TARR_WAYPOINTS[WAYPOINT_COUNT];
extern const Waypoint STORM_RULER_WAYPOINTS[WAYPOINT_COUNT];

// A race's course, for the progress track drawn over the play area: the
// axis both racers run along, where the heroine starts on it (the racer
// starts at its own start) and the finish line both cross to end the race.
enum RaceAxis : int { RACE_NONE, RACE_RIGHTWARD, RACE_UPWARD };
struct RaceCourse {
    RaceAxis axis;
    double heroine_from;
    double finish;
    int r, g, b;  // the racer's colour on the track and the edge marker
};
static_assert(std::is_trivially_copyable_v<RaceCourse>);

struct BossSheetRow;
// A boss's behaviour: once per frame, from the motion step.
using Behaviour = void (*)(const BossSheetRow& boss, const FightFrame& frame);

struct BossSheetRow {
    BossKind kind;        // the row's own kind, checked against its place
    double x, y;          // where it starts
    int hp;               // hp and max_hp
    double width;         // hurt box width
    double probe_below;   // foot probes this far below the centre until the first update
    uint8_t flying;       // 1: flies from the start
    BossPose start_pose;  // the pose drawn until the behaviour sets one
    Behaviour behaviour;
    const Waypoint* waypoints;  // WAYPOINT_COUNT points it flies between, or null
    PatternId pattern;          // the attack pattern it starts, or PATTERN_NONE
    int pattern_frames;         // how long that pattern runs
    const char* pose_files[POSE_SET_COUNT];  // by PoseSet; null leaves the set as an earlier boss filled it
    int pose_cell;                           // the pose pictures' square cell, larger than the hurt box
    const char* bullet_file;                  // the bullet frames, or null
    bool clears_first_bullet;  // the first bullet frame is emptied (a fight whose bullets draw nothing)
    RaceCourse race;           // the race's course; axis RACE_NONE for a fight
};
static_assert(std::is_trivially_copyable_v<BossSheetRow>);

// The row of one boss kind.
const BossSheetRow& boss_sheet(BossKind kind);
// The row of the boss in `stage`'s arena; null for a stage without one.
const BossSheetRow* boss_of_stage(int stage);

}  // namespace boss
