// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage table: per stage the pictures it loads, the values its play part
// and its boss arena start with, and the hooks and end test of its frames;
// and the stage switch.
#include "core/sounds.h"
#include "core/camera.h"
#include "app/stage_hooks.h"

#include "core/game_flow.h"
#include "core/shared_images.h"
#include "audio/audio.h"
#include "boss/boss.h"
#include "effects/effects.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "player/hud.h"
#include "world/collision.h"
#include "world/map.h"
#include "world/stage_images.h"

#include <cstdio>
#include <type_traits>
#include <iterator>
#include <limits>

namespace app {

namespace {

void nothing() {}

// ------------------------------------------------------------ pictures

constexpr int RAIL_PIECES = 11;
constexpr int FIRST_RAIL_SLOT = 14;
constexpr int BLOCK_SLOTS[3] = {0, 1, 12};
constexpr int ANCHOR_POINT_SLOT = 2;
constexpr int EMPTY_SLOT = 11;
constexpr int EXTRA_BLOCK_SLOT = 13;

// What one stage's image hook loads. Picture folders count from 1.
struct StagePictures {
    const char* background;
    const char* blocks[3];     // tile slots 0, 1 and 12
    const char* anchor_point;  // tile slot 2
    const char* extra_block;   // tile slot 13, or null: keep what is there
    bool rails;                // tile slots 14..24 from "stage3/rail01..11"
    bool ufos;                 // the three four-frame UFO animations
    bool sets_respawn;
    double respawn_x, respawn_y;
};
static_assert(std::is_trivially_copyable_v<StagePictures>);

constexpr const char* UFO_FILES[world::UFO_ANIMATIONS] = {
    "dat/img/stage4/ufo01.dat", "dat/img/stage4/ufo02.dat", "dat/img/stage4/ufo03.dat"};

// Loads the map pictures of a stage into the tile and background slots and
// sets its respawn point. Earlier stages' pictures are not released.
void load_map_pictures(const StagePictures& p) {
    world::StageImages& im = world::stage_images;
    int background = platform::load_image(p.background);
    im.backgrounds[0] = background;
    im.backgrounds[1] = background;
    im.background_in_use = 0;
    for (int i = 0; i < 3; ++i) im.tiles[BLOCK_SLOTS[i]] = platform::load_image(p.blocks[i]);
    im.tiles[ANCHOR_POINT_SLOT] = platform::load_image(p.anchor_point);
    im.tiles[EMPTY_SLOT] = -1;
    if (p.extra_block != nullptr) im.tiles[EXTRA_BLOCK_SLOT] = platform::load_image(p.extra_block);
    if (p.rails) {
        for (int i = 0; i < RAIL_PIECES; ++i) {
            char path[48];
            std::snprintf(path, sizeof path, "dat/img/stage3/rail%02d.dat", i + 1);
            im.tiles[FIRST_RAIL_SLOT + i] = platform::load_image(path);
        }
    }
    if (p.ufos) {
        for (int a = 0; a < world::UFO_ANIMATIONS; ++a)
            platform::load_image_cells(UFO_FILES[a], world::UFO_FRAMES, world::UFO_FRAMES, 1, world::CELL_SIZE,
                                       world::CELL_SIZE, im.ufo[a]);
    }
    if (p.sets_respawn) {
        player::heroine.respawn_x = p.respawn_x;
        player::heroine.respawn_y = p.respawn_y;
    }
}

// Stage 3's frame hook: drifting embers, as in its arena.
void embers() {
    drift_embers(core::flow.scene_frame);
}

// ------------------------------------------------------------ stage starts

struct StageStart {
    int lives;
    double goal_x, goal_y;
    int time_limit;  // seconds
    int background_width, background_height;
    double camera_x;  // camera_y is the respawn height less 480
    int switch_state;  // -1: no switch on this stage
};
static_assert(std::is_trivially_copyable_v<StageStart>);

constexpr double CAMERA_ABOVE_HEROINE = 480.0;

void set_time(int seconds) {
    core::flow.time_limit = seconds;
    core::flow.remaining_time = seconds;
}

void set_background_size(int w, int h) {
    world::stage_images.background_width = w;
    world::stage_images.background_height = h;
}

// Puts the heroine at the respawn point and sets the stage's values.
void start(const StageStart& s) {
    player::Heroine& h = player::heroine;
    h.x = h.respawn_x;
    h.y = h.respawn_y;
    core::flow.lives = s.lives;
    core::flow.goal_x = s.goal_x;
    core::flow.goal_y = s.goal_y;
    set_time(s.time_limit);
    set_background_size(s.background_width, s.background_height);
    core::camera_x = s.camera_x;
    core::camera_y = h.respawn_y - CAMERA_ABOVE_HEROINE;
    core::camera_hold = 0;
    world::stage_switch.state = s.switch_state;
}

// ------------------------------------------------------------ boss arenas

struct ArenaStart {
    double heroine_x, heroine_y;
    double goal_x, goal_y;  // out of reach
    int time_limit;
    int background_width, background_height;
    double camera_x, camera_y;
    int camera_hold;
};
static_assert(std::is_trivially_copyable_v<ArenaStart>);

void arena(const ArenaStart& a) {
    player::clear_anchor();
    player::heroine.x = a.heroine_x;
    player::heroine.y = a.heroine_y;
    core::flow.goal_x = a.goal_x;
    core::flow.goal_y = a.goal_y;
    set_time(a.time_limit);
    set_background_size(a.background_width, a.background_height);
    core::camera_x = a.camera_x;
    core::camera_y = a.camera_y;
    core::camera_hold = a.camera_hold;
    world::stage_switch.state = -1;
}

// ------------------------------------------------------------ the stage table

// Everything one stage is: what it loads, how its play part and its boss
// arena start, and what their frames run.
struct StageRow {
    StagePictures pictures;
    const char* boss_card;
    // The last stage's pictures load after the fourth fight, with no stage
    // start to follow, so loading them also clears the anchor.
    bool clears_anchor;
    StageStart start;  // the play part; the last stage has none and repeats the first's values
    ArenaStart arena;
    void (*frame_hook)();     // each stage-play frame
    ArenaHook arena_hook;     // each boss-play frame
    ArenaDoneTest arena_done;  // 1 ends the boss phase
    bool arena_timed;          // the arena shows the time gauge instead of the boss's
};
static_assert(std::is_trivially_copyable_v<StageRow>);

constexpr StageStart FIRST_STAGE_START = {3, 400, -200, 300, 800, 600, 0, -1};

constexpr StageRow STAGES[] = {
    // 0 the Old Tower; Tarr's tower top: the banner at once.
    // It also loads the spike picture, so that its spikes can be seen.
    {{"dat/img/stage1/stage1.dat",
      {"dat/img/stage1/block01.dat", "dat/img/stage1/block02.dat", "dat/img/stage1/block03.dat"},
      "dat/img/stage1/anchor_point2.dat", "dat/img/stage1/block04.dat", false, false, true, 400, 4320},
     "dat/img/stage1/bm00.dat", false,
     FIRST_STAGE_START,
     {200, 720, 10000, 10000, 300, 800, 600, 0, 240, 0},
     nothing, tower_top, boss_beaten, false},
    // 1 the crane climb with the scrolling screen, won at the top.
    {{"dat/img/stage2/stage2.dat",
      {"dat/img/stage2/block01.dat", "dat/img/stage2/block02.dat", "dat/img/stage2/block03.dat"},
      "dat/img/stage2/anchor_point2.dat", "dat/img/stage1/block04.dat", false, true, true, 400, 1900},
     "dat/img/stage2/bm01.dat", false,
     {3, 11440, 0, 200, 1600, 580, 80, 0},
     {320, 6240, 10000, 10000, 300, 800, 580, 0, 5760, 1},
     nothing, crane_climb, climb_finished, false},
    // 2 the rail race's opening, won in the goal zone.
    {{"dat/img/stage3/stage3.dat",
      {"dat/img/stage3/block01.dat", "dat/img/stage3/block02.dat", "dat/img/stage3/block03.dat"},
      "dat/img/stage1/anchor_point2.dat", "dat/img/stage1/block04.dat", true, true, true, 400, 1600},
     "dat/img/stage3/bm02.dat", false,
     {3, 22640, 400, 200, 1600, 580, 0, 0},
     {739, 480, 30000, 30000, 300, 1600, 580, 0, 0, 0},
     nothing, rail_race, goal_zone_reached, false},
    // 3 embers on the stage; the spire's countdown and embers. Its arena
    // hook holds the heroine at (880, 3840) and sets the camera from the
    // first frame on; she starts there, with the camera around her.
    {{"dat/img/stage4/stage4.dat",
      {"dat/img/stage4/block01.dat", "dat/img/stage4/block02.dat", "dat/img/stage4/block03.dat"},
      "dat/img/stage1/anchor_point2.dat", "dat/img/stage1/block4.dat", false, true, true, 400, 7760},
     "dat/img/stage4/bm03.dat", false,
     {3, 4620, -200, 180, 1600, 700, 0, -1},
     {880, 3840, 30000, 30000, 120, 1600, 700, 480, 3360, 0},
     embers, ember_spire, boss_beaten, true},
    // 4 the last stage, only its fight: the vanishing anchor blocks.
    {{"dat/img/stage5/stage5.dat",
      {"dat/img/stage4/block01.dat", "dat/img/stage4/block02.dat", "dat/img/stage4/block03.dat"},
      "dat/img/stage1/anchor_point2.dat", "dat/img/stage1/block4.dat", false, true, false, 0, 0},
     "dat/img/stage5/bm04.dat", true,
     FIRST_STAGE_START,
     {560, 1200, 30000, 30000, 300, 1000, 700, 0, 720, 0},
     nothing, storm_throne, boss_beaten, false},
};
static_assert(std::size(STAGES) == core::STAGE_COUNT);

// ------------------------------------------------------------ the story route

// Which way the fight just over went, as the boss record keeps it.
enum LastFight : int { FIGHT_EITHER, FIGHT_WON, FIGHT_LOST };

// One rule: after stage `stage`'s fight, with `defeats_from`..`defeats_to`
// fights lost in the run (this one counted) and that fight as `last`, the
// run goes on to the next stage or ends with `next`. The first rule that
// matches decides.
struct RouteRule {
    int stage;
    int defeats_from, defeats_to;
    LastFight last;
    int next;  // ROUTE_NEXT_STAGE or a core::Ending
};
static_assert(std::is_trivially_copyable_v<RouteRule>);

constexpr int FEW = std::numeric_limits<int>::min();
constexpr int MANY = std::numeric_limits<int>::max();

constexpr RouteRule ROUTE_RULES[] = {
    {0, FEW, MANY, FIGHT_EITHER, ROUTE_NEXT_STAGE},
    {1, FEW, MANY, FIGHT_EITHER, ROUTE_NEXT_STAGE},
    {2, 2, MANY, FIGHT_EITHER, core::ENDING_TWO_LOST_EARLY},
    {2, FEW, MANY, FIGHT_EITHER, ROUTE_NEXT_STAGE},
    {3, 0, 0, FIGHT_EITHER, ROUTE_NEXT_STAGE},  // to the final fight
    {3, 1, 1, FIGHT_LOST, core::ENDING_FOURTH_LOST},
    {3, 1, 1, FIGHT_WON, core::ENDING_ONE_LOST_EARLY},
    {3, 2, 2, FIGHT_EITHER, core::ENDING_FOURTH_LOST},
    // Losing the final fight ends the run at the death, without coming
    // here; the row gives the same ending for a count of one.
    {core::LAST_STAGE, 1, 1, FIGHT_EITHER, core::ENDING_FINAL_LOST},
    {core::LAST_STAGE, FEW, MANY, FIGHT_EITHER, core::ENDING_ALL_WON},
};

// ------------------------------------------------------------ stage switch

constexpr int SWITCH_DELAY = 19;  // frame on which a turned switch takes effect
constexpr int SWITCH_SHAKE_STRENGTH = 5;
constexpr int SWITCH_SHAKE_FRAMES = 120;

}  // namespace

// A stage's image hook: the map pictures, the screen frames and boss gauge,
// the boss title card, the intro pictures, and the boss's pose sets and
// bullet frames.
void load_stage_images(int stage) {
    const StageRow& r = STAGES[stage];
    load_map_pictures(r.pictures);
    player::load_stage_hud_images();
    core::shared.boss_card = platform::load_image(r.boss_card);
    effects::load_intro_images(stage);
    boss::load_boss_pictures(stage);
    if (r.clears_anchor) player::clear_anchor();
}

void start_stage(int stage) { start(STAGES[stage].start); }

void set_up_boss_arena(int stage) { arena(STAGES[stage].arena); }

void run_stage_frame_hook(int stage) { STAGES[stage].frame_hook(); }

void run_arena_frame_hook(int stage) { STAGES[stage].arena_hook(core::flow.scene_frame); }

int arena_done(int stage) { return STAGES[stage].arena_done(); }
bool arena_timed(int stage) { return STAGES[stage].arena_timed; }

int route_after_fight(int stage, int defeats, bool lost) {
    for (const RouteRule& r : ROUTE_RULES) {
        if (r.stage != stage || defeats < r.defeats_from || defeats > r.defeats_to) continue;
        if (r.last == FIGHT_EITHER || (r.last == FIGHT_LOST) == lost) return r.next;
    }
    return ROUTE_NONE;
}

// Stage play, after the switch step: a waiting switch turns on when the
// anchor head or the heroine's action box touches it while the anchor is out.
void stage_switch_test() {
    world::StageSwitch& s = world::stage_switch;
    if (s.state != 0 || player::anchor_active() <= 0) return;
    bool touched =
        core::boxes_overlap(player::anchor_head_box(), s.box) || core::boxes_overlap(player::heroine_action.box, s.box);
    if (!touched) return;
    core::request_sound_effect(core::SOUND_SWITCH);
    s.frame = 0;
    s.state = 1;
    world::stage_images.background_in_use = 1;
    effects::spawn_checkpoint_flash();
}

// Stage play, before the switch test: 20 frames after the switch turned on
// it moves the respawn point to itself and opens the gates.
int stage_switch_step() {
    world::StageSwitch& s = world::stage_switch;
    if (s.state == 1 && s.frame == SWITCH_DELAY) {
        core::start_screen_shake(SWITCH_SHAKE_STRENGTH, SWITCH_SHAKE_FRAMES);
        effects::spawn_white_out();
        player::heroine.respawn_x = s.x;
        player::heroine.respawn_y = s.y;
        s.state = 2;
        s.frame = 1;
        return 1;
    }
    s.frame += 1;
    return 0;
}

}  // namespace app
