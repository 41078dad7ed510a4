// The boss behaviours, one row per stage. Each runs once per frame from the
// motion step and steers the boss through the move state.
#include "boss/behaviours.h"

#include "boss/bullets.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "platform/platform.h"

namespace boss {

const Waypoint BOSS0_WAYPOINTS[WAYPOINT_COUNT] = {{200, 90}, {615, 90}, {1060, 90}, {625, 350}};

namespace {

using Behaviour = void (*)(const FightFrame& frame);

constexpr int SOUND_CHARGE = 18;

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
            core::request_sound_effect(SOUND_CHARGE);
        }
        if (f == BOSS0_FIRE) {
            effects::spawn_boss_beams(effect_targets());
            start_attack_pattern(BEAM_PATTERN, BEAM_PATTERN_LENGTH);
        }
    }
    r.flying = 1;
    advance_move();
}

// Bosses not built yet stand where they were set up.
void not_built(const FightFrame&) {}

constexpr Behaviour BEHAVIOURS[BOSS_STAGE_COUNT] = {
    tarr,       // 0 the Old Tower: hover, charge and beam line
    not_built,  // 1 the Cloud Harbour: the climbing race
    not_built,  // 2 the Rail Canyon: the scripted course
    not_built,  // 3 the Ember Spire: charge and orbiting swarm
    not_built,  // 4 the Storm Throne: descend, charge, lightning
};
static_assert(sizeof BEHAVIOURS / sizeof BEHAVIOURS[0] == BOSS_STAGE_COUNT);

}  // namespace

void run_boss_behaviour(const FightFrame& frame) {
    if (frame.stage >= 0 && frame.stage < BOSS_STAGE_COUNT) BEHAVIOURS[frame.stage](frame);
}

}  // namespace boss
