// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss-arena frame hooks (the opening of each fight and the machinery
// that runs during it) and the tests that end each boss phase.
#include "app/main_loop.h"
#include "app/stage_hooks.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "core/camera.h"
#include "core/cell_behaviours.h"
#include "core/game_flow.h"
#include "core/sounds.h"
#include "effects/effects.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/heroine.h"
#include "world/cells.h"
#include "world/enemies.h"
#include "world/map.h"

#include <type_traits>
#include <iterator>

namespace app {

namespace {

// Holds the heroine at a point while the opening runs.
void hold_heroine(double x, double y) {
    player::heroine.x = x;
    player::heroine.y = y;
}

bool boss_is_defeated() { return boss::boss_record.state == boss::BOSS_DEFEATED; }

constexpr int EMBER_PERIOD = 30;

}  // namespace

void drift_embers(int f) {
    if (f % EMBER_PERIOD == 0) effects::spawn_embers(player::heroine.x, player::heroine.y);
}
// ------------------------------------------------------------ arena 0

// The arena needs no camera travel, so the banner comes on the fight's
// first frame (the counter starts at 1 in a fight).
constexpr int ARENA0_BANNER_FRAME = 1;

void tower_top(int f) {
    if (f == ARENA0_BANNER_FRAME) effects::spawn_stage_start_banner();
}

// ------------------------------------------------------------ arena 1

constexpr double CLIMB_HOLD_X = 320, CLIMB_HOLD_Y = 6240;
constexpr int CLIMB_BANNER = 240;
constexpr int CLIMB_RELEASE = 280;     // held before this frame
constexpr int CLIMB_CAMERA_SET = 60;   // camera fixed at the top before this frame ...
constexpr int CLIMB_SLIDE_END = 240;   // ... then slides down to her in 180 frames
constexpr double CLIMB_CAMERA_X = 80;
constexpr double CLIMB_VIEW_ABOVE = 375;  // the slide ends with her this far below the top
constexpr double CLIMB_SLIDE_FRAMES = 180;
constexpr int CLIMB_SCROLL_FROM = 330;
constexpr double CLIMB_SCROLL_SPEED = 1.5;
constexpr double CLIMB_LOST_BELOW = 800;  // below the screen's top by this much she dies

// The crane climb: the camera shows the top, slides down to the heroine,
// then climbs on its own; whoever falls below the screen is lost.
void crane_climb(int f) {
    player::Heroine& h = player::heroine;
    if (f == CLIMB_BANNER) effects::spawn_stage_start_banner();
    if (f < CLIMB_RELEASE) hold_heroine(CLIMB_HOLD_X, CLIMB_HOLD_Y);
    if (f >= 0 && f < CLIMB_CAMERA_SET) {
        core::camera_hold = 1;
        core::camera_y = 0;
        core::camera_x = CLIMB_CAMERA_X;
    } else if (f >= CLIMB_CAMERA_SET && f < CLIMB_SLIDE_END) {
        core::camera_y += (h.y - CLIMB_VIEW_ABOVE) / CLIMB_SLIDE_FRAMES;
    }
    if (f >= CLIMB_SCROLL_FROM) {
        if (core::camera_y > 0) core::camera_y -= CLIMB_SCROLL_SPEED;
        if (h.y > core::camera_y + CLIMB_LOST_BELOW && h.state == player::HEROINE_NORMAL) {
            h.state = player::HEROINE_DEAD;
            h.state_timer = 0;
        }
    }
}

// ------------------------------------------------------------ arena 2

constexpr double RACE_HOLD_X = 739, RACE_HOLD_Y = 480;
constexpr int RACE_THROW = 280;  // she is held before this frame, and throws on it
constexpr int RACE_THROW_TYPE = player::ACTION_THROW_DIAGONAL;
constexpr int RACE_CAMERA_SET = 60;
constexpr int RACE_PAN_END = 180;
constexpr int RACE_DESCENT_END = 240;
constexpr int RACE_BANNER = 270;
constexpr double RACE_CAMERA_X = 19420, RACE_CAMERA_Y = 560;  // the goal zone first
constexpr double RACE_PAN_SPEED = 119;                       // back along the course
constexpr double RACE_VIEW_LEFT = 5600, RACE_VIEW_TOP = 1040;
constexpr double RACE_DESCENT_FRAMES = 60;

// The rail race: the camera shows the goal, pans back along the course and
// settles on the heroine, who then throws herself onto the rails.
void rail_race(int f) {
    player::Heroine& h = player::heroine;
    if (f < RACE_THROW) {
        hold_heroine(RACE_HOLD_X, RACE_HOLD_Y);
        player::clear_anchor();
        h.facing_right = 1;
    } else if (f == RACE_THROW) {
        h.facing_right = 1;
        player::start_throw(RACE_THROW_TYPE);
        return;
    }
    if (f >= 0 && f < RACE_CAMERA_SET) {
        core::camera_hold = 1;
        core::camera_y = RACE_CAMERA_Y;
        core::camera_x = RACE_CAMERA_X;
    } else if (f >= RACE_CAMERA_SET && f < RACE_PAN_END) {
        core::camera_x -= RACE_PAN_SPEED;
    } else if (f >= RACE_PAN_END && f < RACE_DESCENT_END) {
        core::camera_y += (h.y - RACE_VIEW_TOP) / RACE_DESCENT_FRAMES;
        core::camera_x += (h.x - RACE_VIEW_LEFT) / RACE_DESCENT_FRAMES;
    }
    if (f == RACE_BANNER) {
        core::camera_hold = 0;
        effects::spawn_stage_start_banner();
    }
}

// ------------------------------------------------------------ arena 3

constexpr double SPIRE_HOLD_X = 880, SPIRE_HOLD_Y = 3840;
constexpr int SPIRE_CAMERA_SET = 60;
constexpr int SPIRE_TRAVEL_END = 240;
constexpr int SPIRE_RELEASE = 270;  // held before it; the banner on it
constexpr double SPIRE_VIEW_ABOVE_BOSS = 480, SPIRE_VIEW_LEFT_OF_BOSS = 500;
constexpr double SPIRE_TRAVEL_DOWN = 18, SPIRE_TRAVEL_LEFT = 36;  // per frame

// The spire: the clock runs while the keeper stands; the camera starts at
// the keeper and travels to the heroine; embers drift.
void ember_spire(int f) {
    if (!boss_is_defeated()) count_down_time();
    drift_embers(f);
    if (f >= 0 && f < SPIRE_CAMERA_SET) {
        core::camera_hold = 1;
        core::camera_y = boss::boss_record.y - SPIRE_VIEW_ABOVE_BOSS;
        core::camera_x = boss::boss_record.x - SPIRE_VIEW_LEFT_OF_BOSS;
    } else if (f >= SPIRE_CAMERA_SET && f < SPIRE_TRAVEL_END) {
        core::camera_y += SPIRE_TRAVEL_DOWN;
        core::camera_x -= SPIRE_TRAVEL_LEFT;
    }
    if (f >= 0 && f < SPIRE_RELEASE) hold_heroine(SPIRE_HOLD_X, SPIRE_HOLD_Y);
    if (f == SPIRE_RELEASE) {
        core::camera_hold = 0;
        effects::spawn_stage_start_banner();
    }
}

// ------------------------------------------------------------ arena 4

constexpr int BLOCK_CYCLE = 2000;
constexpr int BLOCKS = 5;
constexpr int BLOCK_PATTERNS = 5;
constexpr int BLOCK_FIRST_COLUMN = 4, BLOCK_ROW = 5;
constexpr int BLOCKS_APPEAR = 200;
constexpr int BLOCKS_STRIKE_FROM = 400;
constexpr int BLOCK_BOLT = 430;    // block i is struck at 430 + 200 i ...
constexpr int BLOCK_VANISH = 490;  // ... and vanishes at 490 + 200 i
constexpr int BLOCK_SPACING = 200;
constexpr int BLOCK_FIRST_IMAGE = 25;              // one of the three drone pictures
constexpr int BLOCK_IMAGE_CHOICES = 2;

namespace {

struct BlockPoint {
    double x, y;
};
// Five layouts of the five blocks, one chosen at random each cycle.
constexpr BlockPoint BLOCK_LAYOUTS[][BLOCKS] = {
    {{160, 1040}, {400, 880}, {460, 560}, {720, 640}, {800, 400}},
    {{880, 960}, {800, 640}, {480, 480}, {320, 320}, {720, 320}},
    {{400, 960}, {720, 960}, {480, 640}, {640, 640}, {560, 320}},
    {{160, 960}, {240, 640}, {320, 320}, {560, 640}, {640, 320}},
    {{160, 960}, {320, 720}, {720, 720}, {720, 480}, {640, 240}},
};
static_assert(std::size(BLOCK_LAYOUTS) == BLOCK_PATTERNS);

// Block d becomes a fixed anchor point at p.
void place_block(int d, const BlockPoint& p) {
    world::StageCell& c = world::cell_at(BLOCK_FIRST_COLUMN + d, BLOCK_ROW);
    c.x = p.x;
    c.y = p.y;
    c.box = core::moved_box(world::HOOK_BOX, p.x, p.y);
    c.box_width = c.box_height = world::HOOK_BOX_SIZE;
    c.present = 1;
    c.running = 1;
    c.kind = world::KIND_FIXED_POINT;
    c.behaviour = core::BEHAVIOUR_STILL;
    c.image = BLOCK_FIRST_IMAGE + platform::random_int(BLOCK_IMAGE_CHOICES);
    world::note_placed_cell(BLOCK_FIRST_COLUMN + d, BLOCK_ROW);
    effects::spawn_cell_sparkles(BLOCK_FIRST_COLUMN + d);
}

// Block i vanishes; an anchor hooked on it lets go.
void remove_block(int i) {
    const int column = BLOCK_FIRST_COLUMN + i;
    if (!world::cell_in_grid(column, BLOCK_ROW)) return;
    world::cell_at(column, BLOCK_ROW) = world::StageCell{};
    const player::AnchorChain& a = player::anchor_chain;
    if (a.hook_column == column && a.hook_row == BLOCK_ROW) player::release_anchor();
}

}  // namespace

// The storm throne: every 2000 frames five anchor blocks appear in one of
// five layouts, and lightning strikes them away one by one.
void storm_throne(int f) {
    if (f == 1) effects::start_intro_emitter(boss::boss_x(), boss::boss_y());
    drift_embers(f);
    if (boss_is_defeated()) return;
    const int t = f % BLOCK_CYCLE;
    if (t == BLOCKS_APPEAR) {
        const BlockPoint* layout = BLOCK_LAYOUTS[platform::random_int(BLOCK_PATTERNS - 1)];
        for (int d = 0; d < BLOCKS; ++d) place_block(d, layout[d]);
        core::request_sound_effect(core::SOUND_BLOCKS);
    }
    if (t < BLOCKS_STRIKE_FROM) return;
    for (int i = 0; i < BLOCKS; ++i) {
        if (t == BLOCK_BOLT + BLOCK_SPACING * i) effects::spawn_cell_bolts(i, boss::boss_facing());
        if (t == BLOCK_VANISH + BLOCK_SPACING * i) remove_block(i);
    }
}

// ------------------------------------------------------------ end tests

constexpr int DEFEAT_END_AFTER = 300;

// Fights won by beating the boss: 300 frames after the defeat the phase
// ends. The defeat burst runs here a second time each frame, on purpose
// (see boss::run_boss_defeat).
int boss_beaten() {
    if (!boss_is_defeated()) return 0;
    boss::run_boss_defeat();
    return boss::boss_record.state_timer > DEFEAT_END_AFTER ? 1 : 0;
}

namespace {

// Half-open zones: the left and top edges count, the right and bottom do not.
bool inside(double x, double y, double left, double top, double right, double bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

// The crane race: the heroine reached the top of the crane.
int climb_finished() { return inside(player::heroine.x, player::heroine.y, 100, 0, 800, 200) ? 1 : 0; }
// The rail race: the heroine reached the goal zone.
int goal_zone_reached() { return inside(player::heroine.x, player::heroine.y, 19920, 800, 23600, 1200) ? 1 : 0; }

}  // namespace app
