// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene table: one step function per scene number, run once per frame.
#include "core/sounds.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "app/main_loop.h"
#include "core/shared_images.h"
#include "app/stage_hooks.h"
#include "app/load_error.h"
#include "boss/boss.h"
#include "boss/bullets.h"
#include "effects/effects.h"
#include "front/endings.h"
#include "front/options.h"
#include "front/story.h"
#include "front/title.h"
#include "platform/platform.h"
#include "player/anchor.h"
#include "player/combat.h"
#include "app/frame.h"
#include "player/damage_sources.h"
#include "player/heroine.h"
#include "player/items.h"
#include "world/cells.h"
#include "world/enemies.h"
#include "world/map.h"

#include "audio/audio.h"

namespace app {

namespace {

constexpr int STAGE_CLEAR_FADE_FROM = 300;
constexpr int STAGE_CLEAR_END = 480;
constexpr int BOSS_DEFEATED_FADE_FROM = 200;
constexpr int BOSS_DEFEATED_END = 380;
constexpr int QUIT_FRAMES = 60;
constexpr int CURTAIN_ALPHA = 150;
constexpr double GOAL_RADIUS_SQUARED = 353600.0;

// Story scripts are "dat/adv/<set>_<part>.str": a stage's set is its stage
// index, the endings' set is 6 with the ending number as the part.
constexpr int STORY_BEFORE_STAGE = 1;
constexpr int STORY_BEFORE_BOSS = 2;
constexpr int STORY_AFTER_LOST_FIGHT = 3;
constexpr int STORY_AFTER_WON_FIGHT = 4;
constexpr int ENDING_STORY_SET = 6;

void set_brightness(int level) { platform::set_brightness(level, level, level); }

// What the boss reads of the game flow this frame.
boss::FightFrame fight_frame(bool boss_play) { return boss::FightFrame{core::flow.stage_index, core::flow.scene_frame, boss_play}; }

// Start-up loading, in its fixed order; a file that fails leaves -1 and loading goes on.
void scene_boot() {
    player::load_heroine_images();
    world::load_enemy_images();
    audio::load_sound_effects();
    effects::load_effect_images();
    player::load_item_images();
    front::load_title_images();
    front::load_option_images();
    front::load_logo_image();
    core::load_shared_fonts();
    core::load_switch_images();
    front::load_story_images();
    front::load_ending_images();
    core::load_config();
    front::load_records();
    connect_boss_bullets();
    core::flow.scene = core::SCENE_NEW_GAME;
}

// New-game reset: the heroine, the anchor and the run's progress.
void scene_new_game() {
    player::reset_heroine_new_game();
    player::clear_anchor();
    core::flow.stage_index = 0;
    core::flow.boss_phase = 0;
    core::music_state = core::MUSIC_WAIT_FOR_LOGO;
    core::flow.fade_level = 0;
    core::flow.scene = core::SCENE_TO_LOGO;
}

void scene_to_logo() { core::flow.scene = core::SCENE_LOGO; }

void scene_logo() {
    fade_card_step(core::SCENE_TITLE, true);
    set_brightness(core::flow.fade_level);
    front::draw_logo();
    draw_load_error();
    set_brightness(core::flow.fade_level);
}

// The title; a load error that sent the game back here stays over it
// until an item is chosen.
void scene_title() {
    front::draw_title_background();
    front::run_title_menu();
    draw_load_error();
    if (core::flow.scene != core::SCENE_TITLE) clear_load_error();
}

// Enters the scene only when its file could be used; otherwise back to the title.
bool loaded(const core::LoadFailure& failure) {
    if (failure.problem == core::LOAD_OK) return true;
    refuse_scene(failure);
    return false;
}

void scene_options() { front::run_options(); }

void scene_story_before_stage_load() {
    if (!loaded(front::load_story(core::flow.stage_index, STORY_BEFORE_STAGE))) return;
    core::flow.scene = core::SCENE_STORY_BEFORE_STAGE;
}

void scene_story_before_stage() {
    front::run_story(core::SCENE_STAGE_LOAD);
    core::flow.scene_frame += 1;
}

void scene_story_before_boss_load() {
    if (!loaded(front::load_story(core::flow.stage_index, STORY_BEFORE_BOSS))) return;
    core::flow.scene = core::SCENE_STORY_BEFORE_BOSS;
}

void scene_story_before_boss() {
    front::run_story(core::SCENE_BOSS_CARD_START);
    core::flow.scene_frame += 1;
}

void scene_story_after_boss_load() {
    const int part = boss::boss_lost() ? STORY_AFTER_LOST_FIGHT : STORY_AFTER_WON_FIGHT;
    if (!loaded(front::load_story(core::flow.stage_index, part))) return;
    core::flow.scene = core::SCENE_STORY_AFTER_BOSS;
}

void scene_story_after_boss() {
    front::run_story(core::SCENE_ADVANCE);
    core::flow.scene_frame += 1;
}

void scene_stage_load() {
    load_stage_images(core::flow.stage_index);
    core::flow.boss_phase = 0;
    core::flow.scene_frame = 0;
    if (!loaded(world::load_stage_map(core::flow.stage_index, 0))) return;
    core::flow.scene = core::SCENE_STAGE_START;
}

// Stage start: the stage's values, cleared pools and the placement file.
void scene_stage_start() {
    start_stage(core::flow.stage_index);
    core::flow.fade_level = 255;
    set_brightness(255);
    core::flow.scene_frame = 1;
    world::clear_enemy_placements();
    world::clear_enemy_slots();
    boss::clear_boss();
    boss::clear_boss_bullet_block();
    player::reset_heroine_new_stage();
    player::clear_anchor();
    if (!loaded(world::load_enemy_placements(core::flow.stage_index, core::flow.boss_phase))) return;
    core::flow.scene = core::SCENE_STAGE_PLAY;
}

// Stage play: updates in their fixed order, the frame, then the goal test.
void scene_stage_play() {
    if (core::flow.scene_frame == 1) effects::start_intro_emitter(boss::boss_x(), boss::boss_y());
    update_stage_play();
    compose_frame();
    if (goal_reached()) {
        core::flow.scene_frame = 0;
        core::flow.scene = core::SCENE_STAGE_CLEAR;
    }
    core::flow.scene_frame += 1;
}

void scene_stage_clear() {
    update_effects();
    compose_frame();
    platform::set_blend(platform::BLEND_ALPHA, CURTAIN_ALPHA);
    effects::draw_curtain();
    platform::set_blend(platform::BLEND_NONE, 0);
    core::flow.scene_frame += 1;
    if (core::flow.scene_frame > STAGE_CLEAR_FADE_FROM) fade_out_step();
    if (core::flow.scene_frame == STAGE_CLEAR_END) core::flow.scene = core::SCENE_STORY_BEFORE_BOSS_LOAD;
}

void scene_boss_card() {
    fade_card_step(core::SCENE_BOSS_START, false);
    set_brightness(core::flow.fade_level);
    core::draw_boss_card();
}

// Boss start: the arena, its map and cleared pools; lives are kept. The
// stage's placements and enemies go too: nothing steps them in the arena,
// and a fairy left there would stand frozen, drawn and still hurting.
void scene_boss_start() {
    set_up_boss_arena(core::flow.stage_index);
    core::flow.boss_phase = 1;
    if (!loaded(world::load_stage_map(core::flow.stage_index, 1))) return;
    world::clear_enemy_placements();
    world::clear_enemy_slots();
    player::reset_heroine_new_stage();
    boss::clear_boss();
    boss::clear_boss_bullet_block();
    boss::set_up_boss(core::flow.stage_index);
    core::flow.scene_frame = 1;
    set_brightness(255);
    core::flow.scene = core::SCENE_BOSS_PLAY;
}

void scene_boss_play() {
    player::update_heroine_actions();
    update_heroine_and_death();
    update_effects();
    boss::update_boss(fight_frame(true));
    if (boss::pattern_running() > 0) boss::run_attack_pattern();
    boss::break_boss_bullets();
    boss::update_boss_bullets();
    world::update_stage_cells();
    run_arena_frame_hook(core::flow.stage_index);
    compose_frame();
    core::flow.scene_frame += 1;
    if (arena_done(core::flow.stage_index) == 1) {
        core::flow.scene_frame = 0;
        core::flow.scene = core::SCENE_BOSS_DEFEATED;
    }
}

void scene_boss_defeated() {
    if (core::flow.scene_frame == 0) effects::spawn_result_caption(boss::boss_lost() != 0);
    boss::update_boss(fight_frame(false));
    player::update_heroine_actions();
    update_heroine_and_death();
    update_effects();
    compose_frame();
    core::flow.scene_frame += 1;
    if (core::flow.scene_frame > BOSS_DEFEATED_FADE_FROM) fade_out_step();
    if (core::flow.scene_frame == BOSS_DEFEATED_END) {
        // The last stage's fight has no story after it.
        core::flow.scene =
            core::flow.stage_index < core::LAST_STAGE ? core::SCENE_STORY_AFTER_BOSS_LOAD : core::SCENE_ADVANCE;
    }
}

void scene_advance() { advance_stage(); }

void scene_boss_card_start() {
    core::flow.scene_frame = 0;
    set_brightness(0);
    core::flow.scene = core::SCENE_BOSS_CARD;
}

void scene_ending_load() {
    const core::LoadFailure story = front::load_story(ENDING_STORY_SET, core::flow.ending_number);
    front::save_records();
    if (!loaded(story)) return;
    core::flow.scene = core::SCENE_ENDING_STORY;
}

void scene_ending_story() { front::run_story(core::SCENE_ENDING_PICTURE); }

void scene_ending_picture() {
    fade_card_step(core::SCENE_NEW_GAME, true);
    set_brightness(core::flow.fade_level);
    front::draw_ending_picture();
}

void scene_quit() {
    core::flow.scene_frame += 1;
    if (core::flow.scene_frame > QUIT_FRAMES) core::flow.quit_requested = 1;
}

void scene_pause() {
    platform::draw_image(0, 0, core::flow.pause_snapshot, false);
}

void scene_special() {
    front::run_special_screen();
    core::flow.scene_frame += 1;
}

void scene_unused() {}

using SceneStep = void (*)();

// One row per scene number; numbers never entered do nothing.
constexpr SceneStep SCENE_STEPS[] = {
    scene_boot,                     // 0  SCENE_BOOT
    scene_new_game,                 // 1  SCENE_NEW_GAME
    scene_to_logo,                  // 2  SCENE_TO_LOGO
    scene_unused,                   // 3
    scene_logo,                     // 4  SCENE_LOGO
    scene_title,                    // 5  SCENE_TITLE
    scene_options,                  // 6  SCENE_OPTIONS
    scene_story_before_stage_load,  // 7  SCENE_STORY_BEFORE_STAGE_LOAD
    scene_story_before_stage,       // 8  SCENE_STORY_BEFORE_STAGE
    scene_story_before_boss_load,   // 9  SCENE_STORY_BEFORE_BOSS_LOAD
    scene_story_before_boss,        // 10 SCENE_STORY_BEFORE_BOSS
    scene_story_after_boss_load,    // 11 SCENE_STORY_AFTER_BOSS_LOAD
    scene_story_after_boss,         // 12 SCENE_STORY_AFTER_BOSS
    scene_unused,                   // 13
    scene_stage_load,               // 14 SCENE_STAGE_LOAD
    scene_stage_start,              // 15 SCENE_STAGE_START
    scene_stage_play,               // 16 SCENE_STAGE_PLAY
    scene_stage_clear,              // 17 SCENE_STAGE_CLEAR
    scene_boss_card,                // 18 SCENE_BOSS_CARD
    scene_boss_start,               // 19 SCENE_BOSS_START
    scene_boss_play,                // 20 SCENE_BOSS_PLAY
    scene_unused,                   // 21
    scene_unused,                   // 22
    scene_boss_defeated,            // 23 SCENE_BOSS_DEFEATED
    scene_unused,                   // 24
    scene_advance,                  // 25 SCENE_ADVANCE
    scene_boss_card_start,          // 26 SCENE_BOSS_CARD_START
    scene_unused,                   // 27
    scene_unused,                   // 28
    scene_unused,                   // 29
    scene_ending_load,              // 30 SCENE_ENDING_LOAD
    scene_ending_story,             // 31 SCENE_ENDING_STORY
    scene_ending_picture,           // 32 SCENE_ENDING_PICTURE
    scene_unused,                   // 33
    scene_unused,                   // 34
    scene_quit,                     // 35 SCENE_QUIT
    scene_pause,                    // 36 SCENE_STAGE_PAUSE
    scene_pause,                    // 37 SCENE_BOSS_PAUSE
    scene_special,                  // 38 SCENE_SPECIAL
};
static_assert(sizeof(SCENE_STEPS) / sizeof(SCENE_STEPS[0]) == core::SCENE_COUNT);

}  // namespace

// The heroine's damage test reads the boss bullets through its table of
// sources; the player code never sees the boss code.
void connect_boss_bullets() {
    player::damage_sources.bullet_slots = boss::BOSS_BULLET_COUNT;
    player::damage_sources.live_bullet = boss::read_live_bullet;
}

// Every update of a stage-play frame, in the fixed order, before the frame
// is drawn (the stage-play scene; the logic benchmark).
void update_stage_play() {
    update_heroine_and_death();
    player::update_heroine_actions();
    const world::FocusPoint heroine{player::heroine.x, player::heroine.y};
    world::activate_enemies(heroine);
    player::apply_hits_to_enemies();
    player::reward_enemy_defeats(world::move_enemies(heroine));
    world::move_enemy_shapes();
    world::check_enemy_defeat();
    run_stage_frame_hook(core::flow.stage_index);
    player::update_items();
    update_effects();
    world::update_stage_cells();
    stage_switch_step();
    stage_switch_test();
    count_down_time();
}

// Goal test of stage play: strictly inside about 594.6 pixels of the goal point.
bool goal_reached() {
    const double dx = player::heroine_x() - core::flow.goal_x;
    const double dy = player::heroine_y() - core::flow.goal_y;
    return dx * dx + dy * dy < GOAL_RADIUS_SQUARED;
}

void run_scene_step() {
    if (static_cast<unsigned>(core::flow.scene) < core::SCENE_COUNT) SCENE_STEPS[core::flow.scene]();
}

}  // namespace app
