// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss sheet: a row per boss kind, and the boss of each stage's arena.
#include "boss/sheet.h"

#include "boss/behaviours.h"

#include <iterator>

namespace boss {

const Waypoint TARR_WAYPOINTS[] = {{200, 90}, {615, 90}, {1060, 90}, {625, 350}};
static_assert(std::size(TARR_WAYPOINTS) == WAYPOINT_COUNT);
const Waypoint STORM_RULER_WAYPOINTS[] = {{572, 121}, {286, 558}, {200, 160}, {1000, 141}};
static_assert(std::size(STORM_RULER_WAYPOINTS) == WAYPOINT_COUNT);

namespace {

constexpr RaceCourse NO_RACE{RACE_NONE, 0, 0, 0, 0, 0};

// Columns: the kind; where it starts (x, y), its hit points, its hurt box
// width, its foot probes below the centre until the first update, flying
// from the start, the pose it is drawn in until its behaviour picks one; its
// behaviour and waypoints; its attack pattern and that pattern's length; its
// pose files by PoseSet (idle, move, leap, cast, gather) and their cell
// size (a boss is drawn well larger than its hurt box); its bullet frames,
// and whether its loader empties the first bullet frame; for a race, its
// course (the heroine's start on the race's axis, the finish line both
// racers cross, the racer's colour).
constexpr BossSheetRow SHEET[] = {
    // Tarr: a fight of five hits.
    {BOSS_TARR, 700, 404, 5, 40, 35, 0, POSE_IDLE, tarr_behaviour, TARR_WAYPOINTS, PATTERN_BEAM_LINE, 60,
     {"dat/img/stage1/c00.dat", "dat/img/stage1/c03.dat", "dat/img/stage1/c04.dat", "dat/img/stage1/c06.dat",
      nullptr},
     140, nullptr, true, NO_RACE},
    // Jossa, the crane race: not meant to be beaten by hits. She has no idle
    // pictures of her own, so she starts in her leap pose: the waiting pose
    // her race sets from then on.
    {BOSS_JOSSA, 720, 6144, 500, 50, 40, 0, POSE_LEAP, jossa_behaviour, nullptr, PATTERN_NONE, 0,
     {nullptr, nullptr, "dat/img/stage2/s00.dat", "dat/img/stage2/s01.dat", nullptr}, 120, nullptr, false,
     {RACE_UPWARD, 6240, 200, 201, 162, 74}},  // from the crane's foot to the top, in brass
    // Mirt, the rail race: likewise.
    {BOSS_MIRT, 700, 450, 500, 50, 40, 0, POSE_IDLE, mirt_behaviour, nullptr, PATTERN_NONE, 0,
     {nullptr, "dat/img/stage3/m00.dat", nullptr, nullptr, nullptr}, 120, nullptr, false,
     {RACE_RIGHTWARD, 739, 19920, 159, 232, 255}},  // along the canyon to the goal, in rail glow
    // Quo: three hits.
    {BOSS_QUO, 7520, 384, 3, 50, 40, 0, POSE_IDLE, quo_behaviour, nullptr, PATTERN_SWARM, 500,
     {nullptr, nullptr, nullptr, "dat/img/stage4/r01.dat", "dat/img/stage4/r00.dat"}, 140, "dat/img/stage4/rb1.dat",
     false,
     NO_RACE},
    // The storm ruler: five hits, flying from the start.
    {BOSS_STORM_RULER, 800, 204, 5, 50, 40, 1, POSE_IDLE, storm_ruler_behaviour, STORM_RULER_WAYPOINTS,
     PATTERN_LIGHTNING, 1500,
     {nullptr, "dat/img/stage5/e00.dat", nullptr, "dat/img/stage5/e01.dat", nullptr}, 200, "dat/img/stage4/rb1.dat",
     false,
     NO_RACE},
};
static_assert(std::size(SHEET) == BOSS_KIND_COUNT);

// Each row sits at its own kind.
constexpr bool rows_at_their_kinds() {
    for (int k = 0; k < BOSS_KIND_COUNT; ++k)
        if (SHEET[k].kind != k) return false;
    return true;
}
static_assert(rows_at_their_kinds());

// The boss of each stage's arena.
constexpr BossKind STAGE_BOSSES[] = {BOSS_TARR, BOSS_JOSSA, BOSS_MIRT, BOSS_QUO, BOSS_STORM_RULER};
static_assert(std::size(STAGE_BOSSES) == BOSS_STAGE_COUNT);

}  // namespace

const BossSheetRow& boss_sheet(BossKind kind) { return SHEET[kind]; }

const BossSheetRow* boss_of_stage(int stage) {
    if (stage < 0 || stage >= BOSS_STAGE_COUNT) return nullptr;
    return &SHEET[STAGE_BOSSES[stage]];
}

}  // namespace boss
