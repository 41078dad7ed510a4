// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss behaviours, one per boss kind. Each runs once per frame from the
// motion step and steers the boss through the move state; scripted moves
// are timeline rows, what reacts to positions or chance is code.
#include "boss/behaviours.h"

#include "boss/timeline.h"
#include "math/trig.h"
#include "core/sounds.h"
#include "platform/platform.h"

#include <cmath>

namespace boss {

namespace {

// Starts a move of `duration` frames unless one runs.
void start_move(int id, int duration) {
    if (move_state.active != 0) return;
    move_state = MoveState{1, duration, 0, id};
}

// The move's clock: one frame more, and the move ends at its length.
void advance_move() {
    move_state.frame += 1;
    if (move_state.frame >= move_state.duration) move_state.active = 0;
}

// Starts the boss's one move when none runs.
void keep_moving(int id, int duration) {
    if (move_state.active == 0) start_move(id, duration);
}

// ------------------------------------------------------------ Tarr

constexpr int TARR_MOVE = 3;           // every move of hers is the same one
constexpr int TARR_MOVE_LENGTH = 300;  // charge and beam repeat every 300 frames
constexpr int TARR_FLIGHT = 60;        // frames to the next waypoint, unhittable
constexpr int TARR_STOP = 61;          // the frame she halts at the waypoint

// Her flight, on the state timer: out of reach, and off to a random
// waypoint on the first frame of a fight or of the fight after a recovery.
constexpr TimelineRow TARR_FLIGHT_ROWS[] = {
    during(0, TARR_FLIGHT - 1, ACT_VULNERABLE, 0),
    when_fighting(at(1, ACT_FLY_TO_WAYPOINT, TARR_FLIGHT)),
};
static_assert(rows_in_order(TARR_FLIGHT_ROWS));

// Her hover, on the move frame: open to hits for frames 0..199, facing the
// heroine until the beam, charging at 10 and firing the beam line at 110.
constexpr TimelineRow TARR_HOVER_ROWS[] = {
    during(0, 199, ACT_VULNERABLE, 1),
    during(0, 109, ACT_FACE_HEROINE),
    when_fighting(at(10, ACT_CHARGE, core::SOUND_CHARGE)),
    at(110, ACT_BEAMS),
    at(110, ACT_PATTERN),
};
static_assert(rows_in_order(TARR_HOVER_ROWS));

}  // namespace

// Hover, charge and beam: after set-up and after each recovery she flies
// to a random waypoint in 60 frames, stops (the move frame starts again),
// and every 300 frames after the stop charges and fires. On the frame
// before the stop the hover rows already run, on the move frame she had.
void tarr_behaviour(const BossSheetRow& boss, const FightFrame& frame) {
    BossRecord& r = boss_record;
    start_move(TARR_MOVE, TARR_MOVE_LENGTH);
    const int t = r.state_timer;
    if (t < TARR_FLIGHT) {
        run_timeline(TARR_FLIGHT_ROWS, t, boss, frame);
    } else if (t == TARR_STOP) {
        r.vx = r.vy = 0.0;
        move_state.frame = 0;
    } else {
        run_timeline(TARR_HOVER_ROWS, move_state.frame, boss, frame);
    }
    r.flying = 1;
    advance_move();
}

// ------------------------------------------------------------ Jossa

namespace {

constexpr int JOSSA_MOVE_IDS = 9;         // move ids 0..9 ...
constexpr int JOSSA_LAST_CLIMB_ID = 5;    // ... 0..5 climb (move A), 6..9 hover (move B)
constexpr int JOSSA_CLIMB_LENGTH = 240;
constexpr int JOSSA_HOVER_LENGTH = 120;
constexpr int JOSSA_START = 330;          // she waits on the floor until this scene frame
constexpr double JOSSA_TOP = 200;         // above this she has won the race
constexpr int JOSSA_HALF = 120;           // each half of the climb: a leap, then a brake
constexpr int JOSSA_LEAP = 60;
constexpr double JOSSA_LEAP_VX = 5, JOSSA_LEAP_VY = -4.7;
constexpr double JOSSA_BRAKE = 0.15;      // added to vy each braking frame
constexpr double JOSSA_TOP_BOB = 2, JOSSA_TOP_BOB_STEP = 0.052359877166666666;  // one bob per 120 frames
constexpr double JOSSA_HOVER_BOB = 3, JOSSA_HOVER_BOB_STEP = 0.10471975433333333;  // one bob per 60 frames
constexpr int JOSSA_SETTLE = 20;          // state timer below this: she sinks at 1 px a frame

// Move A: zigzag leaps up the crane, left then right; once above the top
// she bobs there and the race is lost for the heroine.
void jossa_climb(const FightFrame& frame) {
    BossRecord& r = boss_record;
    const int f = move_state.frame;
    r.vulnerable = 1;
    if (frame.scene_frame < JOSSA_START) {
        r.pose = POSE_LEAP;
    } else if (r.y < JOSSA_TOP) {
        r.vx = 0;
        r.vy = JOSSA_TOP_BOB * math::sin((f % JOSSA_HALF) * JOSSA_TOP_BOB_STEP);
        r.pose = POSE_LEAP;
        if (frame.boss_play) r.boss_lost = 1;
    } else {
        const int half = f % JOSSA_HALF;
        const bool right = f >= JOSSA_HALF;
        if (half < JOSSA_LEAP) {
            if (half == 0) core::request_sound_effect(core::SOUND_LEAP);
            r.pose = POSE_LEAP;
            r.vx = right ? JOSSA_LEAP_VX : -JOSSA_LEAP_VX;
            r.facing = right ? 1 : 0;
            r.flying = 1;
            r.vy = JOSSA_LEAP_VY;
        } else {
            r.pose = POSE_CAST;
            r.vy += JOSSA_BRAKE;
        }
    }
    advance_move();
    if (r.state_timer < JOSSA_SETTLE) r.vy = 1;
}

// Move B: a pause in the air, bobbing on the spot.
void jossa_hover() {
    BossRecord& r = boss_record;
    r.vx = 0;
    r.vy = JOSSA_HOVER_BOB * math::sin((move_state.frame % (JOSSA_HOVER_LENGTH / 2)) * JOSSA_HOVER_BOB_STEP);
    advance_move();
}

}  // namespace

// The climbing race: a random mix of climbs (six in ten) and pauses.
void jossa_behaviour(const BossSheetRow&, const FightFrame& frame) {
    if (move_state.active == 0) {
        const int id = platform::random_int(JOSSA_MOVE_IDS);
        start_move(id, id <= JOSSA_LAST_CLIMB_ID ? JOSSA_CLIMB_LENGTH : JOSSA_HOVER_LENGTH);
    }
    if (move_state.id <= JOSSA_LAST_CLIMB_ID)
        jossa_climb(frame);
    else
        jossa_hover();
}

// ------------------------------------------------------------ Mirt

namespace {

constexpr int MIRT_MOVE = 0;
constexpr int MIRT_COURSE_LENGTH = 5000;
constexpr int MIRT_FINISH = 2430;  // the course's end: the heroine has lost if still racing

// The course on the move frame: a still start, a push, a drop onto the
// rails, then fixed legs, each velocity held until the next row.
constexpr TimelineRow MIRT_COURSE[] = {
    at(0, ACT_POSE, POSE_IDLE),                                   // still at the start
    at(0, ACT_VELOCITY, 0, 0),
    during(340, 399, ACT_PUSH, 0.17),                             // speeding up along the start
    at(460, ACT_FLY_TO, 1760, 640, 10),                           // a leap down onto the rails
    at(470, ACT_VELOCITY, 9.23076923076923, 0.9230769230769231),  // onto the first rail
    at(730, ACT_VELOCITY, 12, 0.26666666666666666),               // the long straight
    at(1030, ACT_VELOCITY, 8, 0.2857142857142857),                // through the narrows
    at(1310, ACT_VELOCITY, 8.8, 3.2),                             // down into the deep cut
    at(1510, ACT_VELOCITY, 14.4, 0),                              // flat out along its floor
    at(1710, ACT_VELOCITY, 6.666666666666667, -4),                // climbing out
    at(1890, ACT_VELOCITY, 7.111111111111111, 1.3333333333333333),  // over the saddle
    at(2070, ACT_VELOCITY, 7.5, -2),                              // up the last ramp
    at(2230, ACT_VELOCITY, 8, 1.2),                               // down to the goal
    at(MIRT_FINISH, ACT_VELOCITY, 0, 0),                          // arrived: the race is over
    at(MIRT_FINISH, ACT_LOSE_RACE),
};
static_assert(rows_in_order(MIRT_COURSE));

}  // namespace

// The scripted course: moving, facing right and flying on every frame but
// the first, along the course rows.
void mirt_behaviour(const BossSheetRow& boss, const FightFrame& frame) {
    BossRecord& r = boss_record;
    keep_moving(MIRT_MOVE, MIRT_COURSE_LENGTH);
    r.pose = POSE_MOVE;
    r.facing = 1;
    r.flying = 1;
    run_timeline(MIRT_COURSE, move_state.frame, boss, frame);
    advance_move();
}

// ------------------------------------------------------------ Quo

namespace {

constexpr int QUO_MOVE = 2;
constexpr int QUO_MOVE_LENGTH = 700;

// On the move frame: she faces the heroine and gathers her orbs for 180
// frames, then sends the swarm out and casts for 320; still to the end.
constexpr TimelineRow QUO_ROWS[] = {
    during(0, 29, ACT_FACE_HEROINE),
    during(0, 179, ACT_POSE, POSE_GATHER),
    at(30, ACT_CHARGE, core::SOUND_GATHER),
    at(180, ACT_SOUND, core::SOUND_RELEASE),
    at(180, ACT_PATTERN),
    during(180, 499, ACT_POSE, POSE_CAST),
};
static_assert(rows_in_order(QUO_ROWS));

}  // namespace

// Charge and orbit: always hittable, never moving.
void quo_behaviour(const BossSheetRow& boss, const FightFrame& frame) {
    BossRecord& r = boss_record;
    keep_moving(QUO_MOVE, QUO_MOVE_LENGTH);
    r.flying = 1;
    r.vulnerable = 1;
    run_timeline(QUO_ROWS, move_state.frame, boss, frame);
    advance_move();
}

// ------------------------------------------------------------ the storm ruler

namespace {

constexpr int STORM_RULER_MOVE = 2;
constexpr int STORM_RULER_MOVE_LENGTH = 2000;

// On the move frame: a low pass out of reach, a charge, a rise to one of
// its waypoints where it can be struck, and the lightning.
constexpr TimelineRow STORM_RULER_ROWS[] = {
    during(0, 119, ACT_VULNERABLE, 0),
    at(30, ACT_POSE, POSE_MOVE),                     // down to the floor at a random x ...
    at(30, ACT_FLY_TO_RANDOM_X, 190, 880, 960, 90),  // ... in 90 frames
    at(120, ACT_POSE, POSE_CAST),                    // landed
    at(120, ACT_VELOCITY, 0, 0),
    at(120, ACT_VULNERABLE, 0),
    at(160, ACT_CHARGE, core::SOUND_CHARGE),
    at(300, ACT_POSE, POSE_MOVE),                    // up to a waypoint ...
    at(300, ACT_FLY_TO_WAYPOINT, 60),                // ... in 60 frames
    at(360, ACT_POSE, POSE_CAST),                    // hittable from here to the move's end
    at(360, ACT_VELOCITY, 0, 0),
    at(360, ACT_VULNERABLE, 1),
    at(400, ACT_PATTERN),
};
static_assert(rows_in_order(STORM_RULER_ROWS));

}  // namespace

// Descend, charge, lightning, every 2000 frames, always flying.
void storm_ruler_behaviour(const BossSheetRow& boss, const FightFrame& frame) {
    keep_moving(STORM_RULER_MOVE, STORM_RULER_MOVE_LENGTH);
    run_timeline(STORM_RULER_ROWS, move_state.frame, boss, frame);
    advance_move();
    boss_record.flying = 1;
}

void run_boss_behaviour(const FightFrame& frame) {
    if (const BossSheetRow* boss = boss_of_stage(frame.stage)) boss->behaviour(*boss, frame);
}

}  // namespace boss
