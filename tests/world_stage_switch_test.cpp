// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stage switch and the stage start values that the map code relies on:
// the respawn point, the camera and the switch state.
#include "core/camera.h"
#include "core/game_flow.h"
#include "app/stage_hooks.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "world/cells.h"
#include "world/map.h"
#include "world/stage_images.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void load(const std::string& text) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(text.data()), int(text.size()));
}

// The switch takes effect on the 20th frame after the one that turned it on
// (the step runs before the test): respawn point, state 2, gates gone.
TEST(WorldStageSwitch, TakesEffectTwentyFramesAfterTurningOn) {
    load("   \n O X");
    player::heroine.respawn_x = 400;
    player::heroine.respawn_y = 1900;
    world::StageSwitch& s = world::stage_switch;
    s.state = 1;  // turned on this frame
    s.frame = 0;
    for (int frame = 1; frame < 20; ++frame) {
        ASSERT_EQ(app::stage_switch_step(), 0) << frame;
        world::update_stage_cells();
    }
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(world::cell_at(3, 1).present, 1);
    EXPECT_EQ(app::stage_switch_step(), 1);
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.frame, 1);
    EXPECT_EQ(player::heroine.respawn_x, 80.0);
    EXPECT_EQ(player::heroine.respawn_y, 80.0);
    world::update_stage_cells();
    EXPECT_EQ(world::cell_at(3, 1).present, 0);
    EXPECT_EQ(app::stage_switch_step(), 0);  // once only
    EXPECT_EQ(s.frame, 2);
}

// The anchor head or the action box turns a waiting switch on, but only
// while the anchor is out; an attack alone does not.
TEST(WorldStageSwitch, TurnsOnOnlyWithTheAnchorOut) {
    struct Case {
        const char* name;
        int active;
        core::Box head, action;
        int state_before, state_after;
    };
    const core::Box none{0, 0, 0, 0};
    const core::Box on_switch{60, 10, 124, 90};  // the switch is (80, 0)-(160, 80)
    const core::Box touching{160, 0, 200, 80};  // shares an edge only
    const Case cases[] = {
        {"attack, anchor at rest", 0, none, on_switch, 0, 0},
        {"attack, anchor out", 1, none, on_switch, 0, 1},
        {"head on the switch", 1, on_switch, none, 0, 1},
        {"head hooked on it", 2, on_switch, none, 0, 1},
        {"edges touching", 1, touching, touching, 0, 0},
        {"no switch on this stage", 1, on_switch, on_switch, -1, -1},
        {"already done", 1, on_switch, on_switch, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(" O ");
        world::StageSwitch& s = world::stage_switch;
        s.state = c.state_before;
        s.frame = 7;
        world::stage_images.background_in_use = 0;
        player::clear_anchor();
        player::anchor_chain.active = c.active;
        player::anchor_chain.box = c.head;
        player::heroine_action = player::HeroineAction{};
        player::heroine_action.box = c.action;
        app::stage_switch_test();
        EXPECT_EQ(s.state, c.state_after);
        bool turned = c.state_before == 0 && c.state_after == 1;
        EXPECT_EQ(s.frame, turned ? 0 : 7);
        EXPECT_EQ(world::stage_images.background_in_use, turned ? 1 : 0);
    }
    player::clear_anchor();
    player::heroine_action = player::HeroineAction{};
}

TEST(WorldStageSwitch, StageStartPlacesHeroineCameraAndSwitch) {
    struct Case {
        int stage;
        double respawn_y;
        double camera_x;
        int switch_state;
    };
    const Case cases[] = {{0, 4320, 0, -1}, {1, 1900, 80, 0}, {2, 1600, 0, 0}, {3, 7760, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        load(" O ");
        world::stage_switch.state = 2;
        player::heroine.respawn_x = 400;
        player::heroine.respawn_y = c.respawn_y;
        core::camera_hold = 1;
        app::start_stage(c.stage);
        EXPECT_EQ(player::heroine.x, 400.0);
        EXPECT_EQ(player::heroine.y, c.respawn_y);
        EXPECT_EQ(core::camera_x, c.camera_x);
        EXPECT_EQ(core::camera_y, c.respawn_y - 480);
        EXPECT_EQ(core::camera_hold, 0);
        EXPECT_EQ(world::stage_switch.state, c.switch_state);
        EXPECT_EQ(core::flow.remaining_time, core::flow.time_limit);
        EXPECT_EQ(core::flow.lives, 3);
    }
    for (int stage = 0; stage < core::STAGE_COUNT; ++stage) {
        world::stage_switch.state = 0;
        app::set_up_boss_arena(stage);
        EXPECT_EQ(world::stage_switch.state, -1) << stage;
        EXPECT_GT(world::stage_images.background_width, 0);
    }
}

}  // namespace
