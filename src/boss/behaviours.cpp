// The boss behaviours, one row per stage. Each runs once per frame from the
// motion step and steers the boss through the move state.
#include "boss/behaviours.h"

#include "boss/bullets.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "platform/platform.h"

#include <cmath>
#include <iterator>

namespace boss {

const Waypoint BOSS0_WAYPOINTS[] = {{200, 90}, {615, 90}, {1060, 90}, {625, 350}};
static_assert(std::size(BOSS0_WAYPOINTS) == WAYPOINT_COUNT);
const Waypoint BOSS4_WAYPOINTS[] = {{572, 121}, {286, 558}, {200, 160}, {1000, 141}};
static_assert(std::size(BOSS4_WAYPOINTS) == WAYPOINT_COUNT);

// The course after the drop: from each frame on, the velocity is set.
const CourseLeg BOSS2_COURSE[] = {
    {470, 9.23076923076923, 0.9230769230769231},     // onto the first rail
    {730, 12, 0.26666666666666666},                  // the long straight
    {1030, 8, 0.2857142857142857},                   // through the narrows
    {1310, 8.8, 3.2},                                // down into the deep cut
    {1510, 14.4, 0},                                 // flat out along its floor
    {1710, 6.666666666666667, -4},                   // climbing out
    {1890, 7.111111111111111, 1.3333333333333333},   // over the saddle
    {2070, 7.5, -2},                                 // up the last ramp
    {2230, 8, 1.2},                                  // down to the goal
    {2430, 0, 0},                                    // arrived: the race is over
};
static_assert(std::size(BOSS2_COURSE) == COURSE_LEGS);


namespace {

using Behaviour = void (*)(const FightFrame& frame);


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

// ------------------------------------------------------------ boss 0: Tarr

constexpr int BOSS0_MOVE = 3;          // every move of hers is the same one
constexpr int BOSS0_MOVE_LENGTH = 300;  // charge and beam repeat every 300 frames
constexpr int BOSS0_FLIGHT = 60;        // frames to the next waypoint, unhittable
constexpr int BOSS0_STOP = 61;          // the frame she halts at the waypoint
constexpr int BOSS0_OPEN_UNTIL = 199;   // vulnerable for move frames 0..199
constexpr int BOSS0_TURN_UNTIL = 110;   // faces the heroine before this frame
constexpr int BOSS0_CHARGE = 10;        // move frame of the charge
constexpr int BOSS0_FIRE = 110;         // move frame of the beam
constexpr int BEAM_PATTERN = 3;
constexpr int BEAM_PATTERN_LENGTH = 60;

// Hover, charge and beam: after set-up and after each recovery she flies
// to a random waypoint in 60 frames, stops, and every 300 frames after the
// stop charges (move frame 10) and fires the beam line (move frame 110).
void tarr(const FightFrame&) {
    BossRecord& r = boss_record;
    start_move(BOSS0_MOVE, BOSS0_MOVE_LENGTH);
    const int t = r.state_timer;
    int& f = move_state.frame;
    if (t < BOSS0_FLIGHT) {
        r.vulnerable = 0;
        if (t == 1 && r.state == BOSS_FIGHTING) {
            const Waypoint& w = BOSS0_WAYPOINTS[platform::random_int(WAYPOINT_COUNT - 1)];
            r.vx = (w.x - r.x) / BOSS0_FLIGHT;
            r.vy = (w.y - r.y) / BOSS0_FLIGHT;
        }
    } else if (t == BOSS0_STOP) {
        r.vx = r.vy = 0.0;
        f = 0;
    } else if (f >= 0 && f <= BOSS0_OPEN_UNTIL) {
        r.vulnerable = 1;
        if (f < BOSS0_TURN_UNTIL) r.facing = static_cast<uint8_t>(heroine_is_right_of_boss());
        if (f == BOSS0_CHARGE && r.state == BOSS_FIGHTING) {
            effects::start_charge_emitter(effect_targets());
            core::request_sound_effect(core::SOUND_CHARGE);
        }
        if (f == BOSS0_FIRE) {
            effects::spawn_boss_beams(effect_targets());
            start_attack_pattern(BEAM_PATTERN, BEAM_PATTERN_LENGTH);
        }
    }
    r.flying = 1;
    advance_move();
}

// Starts the stage's one move when none runs.
void keep_moving(int id, int duration) {
    if (move_state.active == 0) start_move(id, duration);
}

// ------------------------------------------------------------ boss 1: Jossa

constexpr int BOSS1_MOVE_IDS = 9;         // move ids 0..9 ...
constexpr int BOSS1_LAST_CLIMB_ID = 5;    // ... 0..5 climb (move A), 6..9 hover (move B)
constexpr int BOSS1_CLIMB_LENGTH = 240;
constexpr int BOSS1_HOVER_LENGTH = 120;
constexpr int BOSS1_START = 330;          // she waits on the floor until this scene frame
constexpr double BOSS1_TOP = 200;         // above this she has won the race
constexpr int BOSS1_HALF = 120;           // each half of the climb: a leap, then a brake
constexpr int BOSS1_LEAP = 60;
constexpr double BOSS1_LEAP_VX = 5, BOSS1_LEAP_VY = -4.7;
constexpr double BOSS1_BRAKE = 0.15;      // added to vy each braking frame
constexpr double BOSS1_TOP_BOB = 2, BOSS1_TOP_BOB_STEP = 0.052359877166666666;  // one bob per 120 frames
constexpr double BOSS1_HOVER_BOB = 3, BOSS1_HOVER_BOB_STEP = 0.10471975433333333;  // one bob per 60 frames
constexpr int BOSS1_SETTLE = 20;          // state timer below this: she sinks at 1 px a frame

// Move A: zigzag leaps up the crane, left then right; once above the top
// she bobs there and the race is lost for the heroine.
void jossa_climb(const FightFrame& frame) {
    BossRecord& r = boss_record;
    const int f = move_state.frame;
    r.vulnerable = 1;
    if (frame.scene_frame < BOSS1_START) {
        r.pose = POSE_LEAP;
    } else if (r.y < BOSS1_TOP) {
        r.vx = 0;
        r.vy = BOSS1_TOP_BOB * std::sin((f % BOSS1_HALF) * BOSS1_TOP_BOB_STEP);
        r.pose = POSE_LEAP;
        if (frame.boss_play) r.boss_lost = 1;
    } else {
        const int half = f % BOSS1_HALF;
        const bool right = f >= BOSS1_HALF;
        if (half < BOSS1_LEAP) {
            if (half == 0) core::request_sound_effect(core::SOUND_LEAP);
            r.pose = POSE_LEAP;
            r.vx = right ? BOSS1_LEAP_VX : -BOSS1_LEAP_VX;
            r.facing = right ? 1 : 0;
            r.flying = 1;
            r.vy = BOSS1_LEAP_VY;
        } else {
            r.pose = POSE_CAST;
            r.vy += BOSS1_BRAKE;
        }
    }
    advance_move();
    if (r.state_timer < BOSS1_SETTLE) r.vy = 1;
}

// Move B: a pause in the air, bobbing on the spot.
void jossa_hover() {
    BossRecord& r = boss_record;
    r.vx = 0;
    r.vy = BOSS1_HOVER_BOB * std::sin((move_state.frame % (BOSS1_HOVER_LENGTH / 2)) * BOSS1_HOVER_BOB_STEP);
    advance_move();
}

// The climbing race: a random mix of climbs (six in ten) and pauses.
void jossa(const FightFrame& frame) {
    if (move_state.active == 0) {
        const int id = platform::random_int(BOSS1_MOVE_IDS);
        start_move(id, id <= BOSS1_LAST_CLIMB_ID ? BOSS1_CLIMB_LENGTH : BOSS1_HOVER_LENGTH);
    }
    if (move_state.id <= BOSS1_LAST_CLIMB_ID)
        jossa_climb(frame);
    else
        jossa_hover();
}

// ------------------------------------------------------------ boss 2: Mirt

constexpr int BOSS2_MOVE = 0;
constexpr int BOSS2_COURSE_LENGTH = 5000;
constexpr int BOSS2_PUSH_FROM = 340, BOSS2_PUSH_TO = 399;  // speeding up along the start
constexpr double BOSS2_PUSH = 0.17;
constexpr int BOSS2_DROP = 460;  // a leap down onto the rails at (1760, 640) in 10 frames
constexpr double BOSS2_DROP_X = 1760, BOSS2_DROP_Y = 640, BOSS2_DROP_FRAMES = 10;
constexpr int BOSS2_FINISH = 2430;  // the course's end: the heroine has lost if still racing

// The scripted course: a still start, a push, a drop onto the rails, then
// fixed legs; at the end the race is lost for the heroine.
void mirt(const FightFrame& frame) {
    BossRecord& r = boss_record;
    keep_moving(BOSS2_MOVE, BOSS2_COURSE_LENGTH);
    r.pose = POSE_MOVE;
    r.facing = 1;
    r.flying = 1;
    const int f = move_state.frame;
    if (f == 0) {
        r.pose = POSE_IDLE;
        r.vx = r.vy = 0;
    } else if (f >= BOSS2_PUSH_FROM && f <= BOSS2_PUSH_TO) {
        r.vx += BOSS2_PUSH;
        r.vy = 0;
    } else if (f == BOSS2_DROP) {
        r.vx = (BOSS2_DROP_X - r.x) / BOSS2_DROP_FRAMES;
        r.vy = (BOSS2_DROP_Y - r.y) / BOSS2_DROP_FRAMES;
    }
    for (const CourseLeg& leg : BOSS2_COURSE) {
        if (leg.frame != f) continue;
        r.vx = leg.vx;
        r.vy = leg.vy;
        if (f == BOSS2_FINISH && frame.boss_play) r.boss_lost = 1;
    }
    advance_move();
}

// ------------------------------------------------------------ boss 3: Quo

constexpr int BOSS3_MOVE = 2;
constexpr int BOSS3_MOVE_LENGTH = 700;
constexpr int BOSS3_TURN_UNTIL = 30;   // faces the heroine before this frame
constexpr int BOSS3_CHARGE = 30;
constexpr int BOSS3_RELEASE = 180;     // the swarm starts
constexpr int BOSS3_CAST_UNTIL = 500;
constexpr int SWARM_PATTERN = 4;
constexpr int SWARM_PATTERN_LENGTH = 500;

// Charge and orbit: she gathers her orbs for 150 frames, then sends the
// swarm out for 500; always hittable, never moving.
void quo(const FightFrame&) {
    BossRecord& r = boss_record;
    keep_moving(BOSS3_MOVE, BOSS3_MOVE_LENGTH);
    r.flying = 1;
    r.vulnerable = 1;
    const int f = move_state.frame;
    if (f < BOSS3_TURN_UNTIL) {
        r.facing = static_cast<uint8_t>(heroine_is_right_of_boss());
        r.pose = POSE_GATHER;
    } else if (f < BOSS3_RELEASE) {
        r.pose = POSE_GATHER;
        if (f == BOSS3_CHARGE) {
            effects::start_charge_emitter(effect_targets());
            core::request_sound_effect(core::SOUND_GATHER);
        }
    } else if (f == BOSS3_RELEASE) {
        core::request_sound_effect(core::SOUND_RELEASE);
        start_attack_pattern(SWARM_PATTERN, SWARM_PATTERN_LENGTH);
        r.pose = POSE_CAST;
    } else if (f < BOSS3_CAST_UNTIL) {
        r.pose = POSE_CAST;
    }
    advance_move();
}

// ------------------------------------------------------------ boss 4: the storm ruler

constexpr int BOSS4_MOVE = 2;
constexpr int BOSS4_MOVE_LENGTH = 2000;
constexpr int BOSS4_DESCEND = 30;           // flies down to the floor ...
constexpr double BOSS4_DESCENT_FRAMES = 90;  // ... in 90 frames
constexpr double BOSS4_LOW_Y = 960;
constexpr double BOSS4_LOW_X_FROM = 190;
constexpr int BOSS4_LOW_X_SPREAD = 880;
constexpr int BOSS4_LANDED = 120;
constexpr int BOSS4_CHARGE = 160;
constexpr int BOSS4_RISE = 300;             // up to a waypoint ...
constexpr double BOSS4_RISE_FRAMES = 60;    // ... in 60 frames
constexpr int BOSS4_OPEN = 360;             // hittable from here to the move's end
constexpr int BOSS4_LIGHTNING = 400;
constexpr int LIGHTNING_PATTERN = 5;
constexpr int LIGHTNING_PATTERN_LENGTH = 1500;

// Descend, charge, lightning: a low pass out of reach, a charge, a rise to
// one of four waypoints where it can be struck, and the lightning.
void storm_ruler(const FightFrame&) {
    BossRecord& r = boss_record;
    keep_moving(BOSS4_MOVE, BOSS4_MOVE_LENGTH);
    const int f = move_state.frame;
    if (f < BOSS4_LANDED) {
        r.vulnerable = 0;
        if (f == BOSS4_DESCEND) {
            r.pose = POSE_MOVE;
            const double target_x = BOSS4_LOW_X_FROM + platform::random_int(BOSS4_LOW_X_SPREAD);
            r.vx = (target_x - r.x) / BOSS4_DESCENT_FRAMES;
            r.vy = (BOSS4_LOW_Y - r.y) / BOSS4_DESCENT_FRAMES;
        }
    } else if (f == BOSS4_LANDED) {
        r.pose = POSE_CAST;
        r.vx = r.vy = 0;
        r.vulnerable = 0;
    } else if (f == BOSS4_CHARGE) {
        effects::start_charge_emitter(effect_targets());
        core::request_sound_effect(core::SOUND_CHARGE);
    } else if (f == BOSS4_RISE) {
        r.pose = POSE_MOVE;
        const Waypoint& w = BOSS4_WAYPOINTS[platform::random_int(WAYPOINT_COUNT - 1)];
        r.vx = (w.x - r.x) / BOSS4_RISE_FRAMES;
        r.vy = (w.y - r.y) / BOSS4_RISE_FRAMES;
    } else if (f == BOSS4_OPEN) {
        r.pose = POSE_CAST;
        r.vx = r.vy = 0;
        r.vulnerable = 1;
    } else if (f == BOSS4_LIGHTNING) {
        start_attack_pattern(LIGHTNING_PATTERN, LIGHTNING_PATTERN_LENGTH);
    }
    advance_move();
    r.flying = 1;
}

constexpr Behaviour BEHAVIOURS[BOSS_STAGE_COUNT] = {
    tarr,         // 0 the Old Tower: hover, charge and beam line
    jossa,        // 1 the Cloud Harbour: the climbing race
    mirt,         // 2 the Rail Canyon: the scripted course
    quo,          // 3 the Ember Spire: charge and orbiting swarm
    storm_ruler,  // 4 the Storm Throne: descend, charge, lightning
};
static_assert(sizeof BEHAVIOURS / sizeof BEHAVIOURS[0] == BOSS_STAGE_COUNT);

}  // namespace

void run_boss_behaviour(const FightFrame& frame) {
    if (frame.stage >= 0 && frame.stage < BOSS_STAGE_COUNT) BEHAVIOURS[frame.stage](frame);
}

}  // namespace boss
