// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cell behaviour table and the per-frame cell step.
#include "math/trig.h"
#include "platform/state.h"
#include "world/cells.h"

#include "core/angles.h"
#include "world/collision.h"
#include "world/map.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <iterator>

namespace world {

namespace {

// ------------------------------------------------------------ swinging points

constexpr int SWING_PERIOD = 300;  // frames of one swing, there and back

// Velocity in the first and the second half of the swing.
struct Swing {
    double first_vx, first_vy, second_vx, second_vy;
};
static_assert(std::is_trivially_copyable_v<Swing>);

constexpr Swing SWINGS[] = {
    {3, 0, -3, 0},  // 's': right, then left
    {0, 3, 0, -3},  // '$': down, then up
    {-3, 0, 3, 0},  // '&': left, then right
};

template <int S>
void swing(int column, int row) {
    StageCell& cell = cell_at(column, row);
    static_assert(S >= 0 && S < std::ssize(SWINGS));
    const Swing& s = SWINGS[S];
    bool first_half = cell.timer % SWING_PERIOD < SWING_PERIOD / 2;
    cell.vx = first_half ? s.first_vx : s.second_vx;
    cell.vy = first_half ? s.first_vy : s.second_vy;
}

// ------------------------------------------------------------ path runs

enum PhaseMode : uint8_t {
    PHASE_SET,   // vx := vx, vy := vy
    PHASE_FALL,  // vx := vx, vy += pull (a fall that speeds up)
    PHASE_KICK,  // vx := vx, vy := vy, then vy += pull
};

struct PathPhase {
    int16_t first, last;  // timer values of the phase, inclusive
    PhaseMode mode;
    double vx, vy, pull;
};

constexpr int MAX_PATH_PHASES = 8;

struct PathRun {
    int16_t end;  // timer value at which the cell returns home
    uint8_t count;
    PathPhase phases[MAX_PATH_PHASES];
};
static_assert(std::is_trivially_copyable_v<PathRun>);

constexpr PathPhase set(int first, int last, double vx, double vy) {
    return PathPhase{int16_t(first), int16_t(last), PHASE_SET, vx, vy, 0};
}
constexpr PathPhase fall(int first, int last, double vx, double pull) {
    return PathPhase{int16_t(first), int16_t(last), PHASE_FALL, vx, 0, pull};
}
constexpr PathPhase kick(int at, double vx, double vy, double pull) {
    return PathPhase{int16_t(at), int16_t(at), PHASE_KICK, vx, vy, pull};
}

enum PathId : int {
    PATH_1, PATH_2, PATH_3, PATH_4, PATH_5, PATH_6, PATH_7, PATH_I,
    PATH_8, PATH_9, PATH_R, PATH_T, PATH_U, PATH_V, PATH_W, PATH_X, PATH_COUNT
};

// Flight paths of the path anchor points (and the UFO 'i'), by map byte.
constexpr PathRun PATHS[] = {
    {600, 6, {set(1, 159, 2, 0), set(160, 259, 6, 3), set(260, 309, 6, 0), set(310, 359, 6, 3.2),
              set(360, 399, 6, 0), fall(400, 599, 6, 0.2)}},                                   // '1'
    {500, 6, {set(1, 159, 2, 0), set(160, 209, 11.6, 5.5), set(210, 269, 5.3, 0), set(270, 329, 10.6, 5.3),
              set(330, 344, 10.6, 0), fall(345, 499, 10, 0.2)}},                               // '2'
    {470, 5, {set(1, 159, 2, 0), set(160, 239, 12, 6), set(240, 279, 12, 0), set(280, 343, 10, -5),
              fall(344, 469, 10, 0.5)}},                                                       // '3'
    {480, 8, {set(1, 159, 2, 0), set(160, 219, 8, 4), set(220, 239, 8, 0), set(240, 271, 12.5, 12.5),
              set(272, 296, 12.5, 0), set(297, 328, 12.5, -12.5), set(329, 353, 12.5, 0),
              fall(354, 479, 12.5, 0.5)}},                                                     // '4'
    {265, 4, {set(1, 79, 2, 0), set(80, 129, 12.8, 6.4), set(130, 141, 12.8, 0), fall(142, 264, 12.8, 0.5)}},  // '5'
    {165, 3, {set(1, 11, 13.3, 0), set(12, 61, 12.8, -6.4), fall(62, 164, 12.8, 0.5)}},       // '6'
    {350, 8, {set(1, 11, 13.3, 0), set(12, 36, 12.8, 12.8), set(37, 61, 12.8, 0), set(62, 86, 12.8, -12.8),
              set(87, 111, 12.8, 0), set(112, 173, 12.8, 6.4), set(174, 254, 12.8, 0),
              fall(255, 349, 12.8, 0.5)}},                                                     // '7'
    {600, 3, {set(1, 29, 0, 0.2), kick(30, 0, -20, 0.2), fall(31, 599, 0, 0.2)}},             // 'i': sink, thrown up
    {600, 6, {set(1, 79, 4, 0), set(80, 129, 12.8, 6.4), set(130, 179, 12.8, 0), set(180, 219, 12, 6),
              set(220, 299, 12, 0), fall(300, 599, 12, 0.1)}},                                 // '8'
    {600, 8, {set(1, 39, 8, 0), set(40, 89, 12.8, 6.4), set(90, 139, 12.8, 0), set(140, 164, 12.8, -6.4),
              set(165, 189, 12.8, 0), set(190, 205, 10, -5), set(206, 255, 11.2, 0),
              fall(256, 599, 11.2, 0.1)}},                                                     // '9'
    {500, 5, {set(1, 39, 10, 0), set(40, 79, 12, 6), set(80, 99, 9, 0), set(100, 179, 10, -5),
              fall(180, 499, 10, 0.3)}},                                                       // 'r'
    {500, 4, {set(1, 19, 8, 0), set(20, 59, 12, 12), set(60, 109, 11.2, 0), fall(110, 499, 11.2, 0.1)}},  // 't'
    {500, 2, {set(1, 49, 12.8, 0), fall(50, 499, 12.8, 0.1)}},                                // 'u'
    {500, 5, {set(1, 19, 8, 0), set(20, 44, 12.8, -12.8), set(45, 69, 12.8, 0), set(70, 101, 12.5, -12.5),
              fall(102, 499, 12.5, 0.3)}},                                                     // 'v'
    {400, 5, {set(1, 39, 8, 0), set(40, 74, 12, 6), set(75, 99, 12.8, 0), set(100, 149, 12.8, -6.4),
              fall(150, 399, 12.8, 0.1)}},                                                     // 'w'
    {400, 3, {set(1, 34, 12, 6), set(35, 114, 12, 0), fall(115, 399, 12, 0.6)}},              // 'x'
};
static_assert(std::size(PATHS) == PATH_COUNT);

// Every path covers each timer value from 1 to its end - 1 exactly once.
constexpr bool paths_are_contiguous() {
    for (const PathRun& p : PATHS) {
        int next = 1;
        for (int i = 0; i < p.count; ++i) {
            if (p.phases[i].first != next || p.phases[i].last < p.phases[i].first) return false;
            next = p.phases[i].last + 1;
        }
        if (next != p.end) return false;
    }
    return true;
}
static_assert(paths_are_contiguous());

// Idles at home until the anchor starts the timer, flies the phases, and
// returns home when the timer reaches the end.
template <int P>
void path_run(int column, int row) {
    StageCell& cell = cell_at(column, row);
    const PathRun& path = PATHS[P];
    int t = cell.timer;
    if (t <= 0) {
        cell.vx = 0;
        cell.vy = 0;
        return;
    }
    if (t >= path.end) {
        return_cell_home(column, row);
        return;
    }
    for (int i = 0; i < path.count; ++i) {
        const PathPhase& ph = path.phases[i];
        if (t < ph.first || t > ph.last) continue;
        cell.vx = ph.vx;
        if (ph.mode != PHASE_FALL) cell.vy = ph.vy;
        if (ph.mode != PHASE_SET) cell.vy += ph.pull;
        return;
    }
}

// ------------------------------------------------------------ hovering UFOs

constexpr int HOVER_PERIOD = 320;
constexpr int BOB_PERIOD = 30;

struct Hover {
    double out_vx, out_vy, back_vx, back_vy;
};

constexpr Hover HOVERS[] = {
    {5, -3, -5, 3},   // 'a'
    {-5, 3, 5, -3},   // 'b'
    {6, 0, -6, 0},    // 'c'
    {-6, 0, 6, 0},    // 'd'
    {0, 6, 0, -6},    // 'g'
    {0, -5, 0, 5},    // 'h'
    {-5, -3, 5, 3},   // 'j'
    {5, 3, -5, -3},   // 'k'
};

double bob(int q) { return 2 * math::sin((q % BOB_PERIOD) * core::HALF_TURN / 15); }

// Bobs, flies out, bobs, flies back: one round every 320 frames.
template <int H>
void hover(int column, int row) {
    StageCell& cell = cell_at(column, row);
    static_assert(H >= 0 && H < std::ssize(HOVERS));
    const Hover& h = HOVERS[H];
    int p = cell.timer % HOVER_PERIOD;
    if (p < 60) {
        cell.vx = 0;
        cell.vy = bob(p);
    } else if (p < 160) {
        cell.vx = h.out_vx;
        cell.vy = h.out_vy;
    } else if (p < 220) {
        cell.vx = 0;
        cell.vy = bob(p - 160);
    } else {
        cell.vx = h.back_vx;
        cell.vy = h.back_vy;
    }
}

// ------------------------------------------------------------ circling UFOs

constexpr int CIRCLE_PERIOD = 400;
constexpr double CIRCLE_SPEED = 5;

struct Circling {
    double phase;  // start angle
    double sign;   // 1 or -1
};

constexpr Circling CIRCLES[] = {
    {0, 1},                           // 'e'
    {0, -1},                          // 'f'
    {core::QUARTER_TURN, 1},          // 'l'
    {core::QUARTER_TURN, -1},         // 'm'
    {core::HALF_TURN, 1},             // 'n'
    {core::HALF_TURN, -1},            // 'o'
    {core::THREE_QUARTERS_TURN, 1},   // 'p'
    {core::THREE_QUARTERS_TURN, -1},  // 'q'
};

// One lap every 400 frames.
template <int C>
void circle(int column, int row) {
    StageCell& cell = cell_at(column, row);
    static_assert(C >= 0 && C < std::ssize(CIRCLES));
    const Circling& k = CIRCLES[C];
    double theta = (cell.timer % CIRCLE_PERIOD) * core::HALF_TURN / 200;
    cell.vx = k.sign * CIRCLE_SPEED * math::cos(theta + k.phase);
    cell.vy = k.sign * CIRCLE_SPEED * math::sin(theta + k.phase);
}

// ------------------------------------------------------------ still

void still(int column, int row) {
    StageCell& cell = cell_at(column, row);
    cell.vx = 0;
    cell.vy = 0;
}

}  // namespace

const CellBehaviour cell_behaviours[] = {
    still,             // 0: every cell that does not move
    swing<0>,          // 1: 's' swings right, then left
    swing<1>,          // 2: '$' swings down, then up
    swing<2>,          // 3: '&' swings left, then right
    path_run<PATH_1>,  // 4: '1'
    path_run<PATH_2>,  // 5: '2'
    path_run<PATH_3>,  // 6: '3'
    path_run<PATH_4>,  // 7: '4'
    path_run<PATH_5>,  // 8: '5'
    path_run<PATH_6>,  // 9: '6'
    path_run<PATH_7>,  // 10: '7'
    hover<0>,          // 11: 'a' out up-right
    hover<1>,          // 12: 'b' out down-left
    hover<2>,          // 13: 'c' out right
    hover<3>,          // 14: 'd' out left
    circle<0>,         // 15: 'e' circles clockwise, starting rightward
    circle<1>,         // 16: 'f' starting leftward
    hover<4>,          // 17: 'g' out down
    hover<5>,          // 18: 'h' out up
    path_run<PATH_I>,  // 19: 'i' sinks, is thrown up and falls back
    hover<6>,          // 20: 'j' out up-left
    hover<7>,          // 21: 'k' out down-right
    circle<2>,         // 22: 'l' starting downward
    circle<3>,         // 23: 'm' starting upward
    circle<4>,         // 24: 'n' starting leftward
    circle<5>,         // 25: 'o' starting rightward
    circle<6>,         // 26: 'p' starting upward
    circle<7>,         // 27: 'q' starting downward
    path_run<PATH_8>,  // 28: '8'
    path_run<PATH_9>,  // 29: '9'
    path_run<PATH_R>,  // 30: 'r'
    path_run<PATH_T>,  // 31: 't'
    path_run<PATH_U>,  // 32: 'u'
    path_run<PATH_V>,  // 33: 'v'
    path_run<PATH_W>,  // 34: 'w'
    path_run<PATH_X>,  // 35: 'x'
};
static_assert(std::size(cell_behaviours) == CELL_BEHAVIOUR_COUNT);

void return_cell_home(int column, int row) {
    StageCell& cell = cell_at(column, row);
    cell.vx = 0;
    cell.vy = 0;
    cell.timer = 0;
    cell.running = 0;
    cell.x = column * CELL_SIZE;
    cell.y = row * CELL_SIZE;
    double cx = column * CELL_SIZE + CELL_SIZE / 2;
    double cy = row * CELL_SIZE + CELL_SIZE / 2;
    cell.box = core::box_around(cx, cy, cell.box_width, cell.box_height);
}

namespace {

// Cells the per-frame step has work for, in row-major order: those with a
// behaviour, a running timer or a gate. Every other cell stands still for
// good: only its own behaviour (still) writes its velocity, and the anchor
// starts timers only on path and UFO points, which have behaviours.
int live_cells[MAP_CELL_CAPACITY];
int live_count = 0;

bool cell_has_work(const StageCell& cell) {
    return cell.behaviour != core::BEHAVIOUR_STILL || cell.running != 0 || cell.gate != 0 || cell.vx != 0 || cell.vy != 0;
}

// Cells of a kind that can take the anchor, in row-major order; a cell
// listed may have lost its kind since (the anchor's test looks again).
int hook_list[MAP_CELL_CAPACITY];
int hook_count = 0;

// Puts index into the sorted list of count entries, unless it is there.
void insert_sorted(int* list, int& count, int index) {
    int at = 0;
    while (at < count && list[at] < index) ++at;
    if (at < count && list[at] == index) return;
    for (int i = count; i > at; --i) list[i] = list[i - 1];
    list[at] = index;
    count += 1;
}

}  // namespace

bool kind_can_hook(int kind) {
    return (kind >= KIND_FIXED_POINT && kind <= KIND_SWING_Y_POINT) || kind >= KIND_PATH_POINT;
}

void index_live_cells() {
    live_count = 0;
    hook_count = 0;
    for (int r = 0; r <= map_last_row; ++r) {
        for (int c = 0; c < map_columns; ++c) {
            const int index = r * MAP_ROW_STRIDE + c;
            if (cell_has_work(stage_cells[index])) live_cells[live_count++] = index;
            if (kind_can_hook(stage_cells[index].kind)) hook_list[hook_count++] = index;
        }
    }
}

int hook_cell_count() { return hook_count; }
const int* hook_cells() { return hook_list; }

void note_placed_cell(int column, int row) {
    if (column < 0 || column >= map_columns || row < 0 || row > map_last_row) return;
    const int index = row * MAP_ROW_STRIDE + column;
    if (cell_has_work(stage_cells[index])) insert_sorted(live_cells, live_count, index);
    if (kind_can_hook(stage_cells[index].kind)) insert_sorted(hook_list, hook_count, index);
}

void start_cell_timer(int column, int row) {
    if (!cell_in_grid(column, row)) return;
    const int index = row * MAP_ROW_STRIDE + column;
    stage_cells[index].running = 1;
    if (column >= map_columns || row > map_last_row) return;  // outside the updated rectangle
    insert_sorted(live_cells, live_count, index);
}

// Runs the cells of the live list, in row-major order. The velocity is
// written (and the position moved) only when a behaviour or something else
// set it.
void update_stage_cells() {
    bool gates_gone = stage_switch.state == 2;
    for (int i = 0; i < live_count; ++i) {
        const int index = live_cells[i];
        const int r = index / MAP_ROW_STRIDE;
        const int c = index % MAP_ROW_STRIDE;
        StageCell& cell = stage_cells[index];
        int b = cell.behaviour;
        if (b != core::BEHAVIOUR_STILL || cell.vx != 0 || cell.vy != 0) {
            cell_behaviours[b >= 0 && b < CELL_BEHAVIOUR_COUNT ? b : core::BEHAVIOUR_STILL](c, r);
            cell.x += cell.vx;
            cell.y += cell.vy;
            core::move_box(cell.box, cell.vx, cell.vy);
        }
        if (cell.running != 0) cell.timer += 1;
        if (gates_gone && cell.gate == 1) cell.present = 0;
    }
}

// The cell step's lists, for the game-state register.
int cell_list_state(platform::StateBlock* out) {
    out[0] = {"world.live_cells", live_cells, sizeof live_cells};
    out[1] = {"world.live_count", &live_count, sizeof live_count};
    out[2] = {"world.hook_list", hook_list, sizeof hook_list};
    out[3] = {"world.hook_count", &hook_count, sizeof hook_count};
    return 4;
}

}  // namespace world
