// Each stage's boss behaviour: its moves, facing, pose, vulnerability, and
// when it charges and starts an attack pattern.
#pragma once

#include "boss/boss.h"

namespace boss {

// Points a boss flies between, in world pixels.
struct Waypoint {
    double x, y;
};
constexpr int WAYPOINT_COUNT = 4;
extern const Waypoint BOSS0_WAYPOINTS[WAYPOINT_COUNT];
extern const Waypoint BOSS4_WAYPOINTS[WAYPOINT_COUNT];

// The behaviour of frame.stage, once per frame, from the motion step.
void run_boss_behaviour(const FightFrame& frame);

// The course of the rail courier (boss 2): the velocity it holds from each
// listed course frame on.
struct CourseLeg {
    int frame;
    double vx, vy;
};
constexpr int COURSE_LEGS = 10;
extern const CourseLeg BOSS2_COURSE[COURSE_LEGS];

}  // namespace boss
