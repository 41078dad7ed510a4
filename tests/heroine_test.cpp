// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heroine's movement on small fixture maps: the jump arc, landing,
// slopes, walls, ceilings, the wall-test undo, braking, her pose and the
// camera.
#include "app/main_loop.h"
#include "core/camera.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "world/collision.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using player::heroine;
using player::heroine_action;

constexpr int KEY_LEFT = 0xCB, KEY_RIGHT = 0xCD, KEY_SPACE = 0x39;

void load_map(const std::string& rows) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(rows.data()), static_cast<int>(rows.size()));
}

// Holds the given keys for the next frame.
void keys(std::initializer_list<int> down) {
    unsigned char state[core::KEY_COUNT] = {};
    for (int k : down) state[k] = 1;
    core::update_keyboard(state);
    core::update_pad(0);
}

class HeroineTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::config = core::Config{};
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
        player::reset_heroine_new_game();
        core::camera_x = core::camera_y = 0;
        core::camera_hold = 1;
        core::flow.remaining_time = 300;  // time left, so she does not die of a time-out
    }
    // Places her and updates her circles, as the end of a frame would.
    void place(double x, double y) {
        heroine.x = x;
        heroine.y = y;
        player::update_heroine_geometry();
        world::set_motion_start(x, y);
    }
    void frame(std::initializer_list<int> down = {}) {
        keys(down);
        app::update_heroine_and_death();
    }
};

// 10 columns, a floor of T cells on row 3 (surface at y = 250).
const std::string FLAT = std::string(10, ' ') + "\n" + std::string(10, ' ') + "\n" + std::string(10, ' ') + "\n" +
                         std::string(10, 'T');

TEST_F(HeroineTest, FallsOntoAFloorAndStandsWithoutGravity) {
    load_map(FLAT);
    place(200, 150);
    for (int i = 0; i < 30 && !heroine.on_ground; ++i) frame();
    ASSERT_EQ(heroine.on_ground, 1);
    EXPECT_DOUBLE_EQ(heroine.y, 250 - 40 + heroine.vy);
    EXPECT_EQ(heroine.jump_count, 0);
    const double y = heroine.y;
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_DOUBLE_EQ(heroine.y, y);
    EXPECT_EQ(heroine.vy, 0);
    EXPECT_EQ(heroine.pose, 0);
}

TEST_F(HeroineTest, JumpRisesCutsOnReleaseAndFallIsCappedAt12) {
    heroine.on_ground = 1;
    heroine.gravity = 0.5;
    keys({KEY_SPACE});
    player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, -10);
    EXPECT_EQ(heroine.jump_count, 1);
    EXPECT_EQ(heroine.on_ground, 0);
    const double rising[] = {-9.5, -9.0, -8.5};
    for (double v : rising) {
        keys({KEY_SPACE});
        player::jump_and_gravity();
        EXPECT_EQ(heroine.vy, v);
    }
    keys({});
    player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, 0);  // released while rising
    for (int i = 0; i < 23; ++i) player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, 11.5);
    for (int i = 0; i < 5; ++i) player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, 12);
}

TEST_F(HeroineTest, HeldJumpNeedsANewPressAndActionsBlockGroundJumps) {
    heroine.on_ground = 1;
    keys({KEY_SPACE});
    keys({KEY_SPACE});
    player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, 0);
    keys({});
    heroine_action.busy = 1;
    keys({KEY_SPACE});
    player::jump_and_gravity();
    EXPECT_EQ(heroine.vy, 0);
}

TEST_F(HeroineTest, WalkBrakeAndRightWins) {
    keys({KEY_LEFT, KEY_RIGHT});
    player::walk_control();
    EXPECT_EQ(heroine.vx, 3.5);
    EXPECT_EQ(heroine.facing_right, 1);
    const double braking[] = {3.0, 2.5, 2.0};
    for (double v : braking) {
        keys({});
        player::walk_control();
        EXPECT_EQ(heroine.vx, v);
    }
    // Knocked back to the left while facing right: stopped at once.
    heroine.vx = -6;
    keys({});
    player::walk_control();
    EXPECT_EQ(heroine.vx, 0);
}

TEST_F(HeroineTest, FeetIgnoreA45DegreeSlopeWhichTheBodyTakes) {
    // Feet alone see a 45-degree slope as no floor; the body circle does.
    load_map(std::string("          \n          \n    B     "));
    const world::CollisionCircle none{0, 0, 0, 0};
    world::CollisionCircle feet[2] = {{340, 222, 15, 0}, {380, 182, 15, 0}};
    const world::MapLine* floor = nullptr;
    const world::MapLine* wall = nullptr;
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, feet, 2, &floor, &wall, nullptr, none, none), 0);
    const world::CollisionCircle body{360, 180, 30, 0};
    EXPECT_EQ(world::query_map_contact({player::heroine.x, player::heroine.y}, feet, 0, &floor, &wall, nullptr, none, body), 1);
    ASSERT_NE(floor, nullptr);
    EXPECT_NEAR(floor->angle, -0.785398, 1e-5);
}

// A slope cell counts as solid for her centre: walking from the floor below
// into its lower half is undone frame after frame, so she stops at its foot.
TEST_F(HeroineTest, SlopeCellIsSolidForHerCentre) {
    load_map(std::string(10, ' ') + "\n" + std::string(10, ' ') + "\n" + "     B    \n" + "TTTTT#TTTT");
    place(200, 200);
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(heroine.on_ground, 1);
    for (int i = 0; i < 90; ++i) frame({KEY_RIGHT});
    EXPECT_LT(heroine.x, 400);
    EXPECT_GT(heroine.x, 390);
    EXPECT_DOUBLE_EQ(heroine.y, 210);
}

TEST_F(HeroineTest, WallPushesBackAndCeilingStopsTheRise) {
    // A wall of [ cells at column 5 with its left face at x = 400.
    load_map(std::string(10, ' ') + "\n" + "     [    \n" + "     [    \n" + "TTTTTTTTTT");
    place(300, 210);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(heroine.on_ground, 1);
    for (int i = 0; i < 60; ++i) frame({KEY_RIGHT});
    EXPECT_LT(heroine.x, 400);  // never through the wall
    EXPECT_GT(heroine.x, 340);

    // A ceiling row of T cells: their underside is at y = 160.
    load_map(std::string(10, ' ') + "\n" + "TTTTTTTTTT\n" + "          \n" + "          \n" + "TTTTTTTTTT");
    place(300, 330 - 40);
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_EQ(heroine.on_ground, 1);
    frame({KEY_SPACE});
    for (int i = 0; i < 20; ++i) frame({KEY_SPACE});
    EXPECT_GE(heroine.y - heroine.height / 2, 160 - 1);
}

TEST_F(HeroineTest, WallTestUndoesTheWholeMoveButKeepsVelocity) {
    load_map(std::string(10, ' ') + "\n" + "    #     ");
    heroine.x = 300;
    heroine.y = 120;
    heroine.vx = 30;
    heroine.vy = 10;
    const double old_x = heroine.x, old_y = heroine.y;
    heroine.x += heroine.vx;
    heroine.y += heroine.vy;
    player::wall_test(old_x, old_y);
    EXPECT_EQ(heroine.x, 300);
    EXPECT_EQ(heroine.y, 120);
    EXPECT_EQ(heroine.vx, 30);
    // Outside the grid nothing is solid.
    heroine.x = -500;
    heroine.y = -500;
    player::wall_test(0, 0);
    EXPECT_EQ(heroine.x, -500);
}

TEST_F(HeroineTest, SelectPoseTable) {
    struct Case {
        int state, busy, type, on_ground;
        double vx;
        int pose_before, pose;
    };
    const Case cases[] = {
        {player::HEROINE_HIT, 1, 0, 1, 0, 0, 22},
        {player::HEROINE_NORMAL, 0, 0, 0, 0, 0, 3},
        {player::HEROINE_NORMAL, 0, 0, 1, 0, 1, 0},
        {player::HEROINE_NORMAL, 0, 0, 1, 2.5, 7, 7},  // slow: keep
        {player::HEROINE_NORMAL, 0, 0, 1, -3, 0, 1},
        {player::HEROINE_NORMAL, 0, 0, 1, 9, 0, 2},
        {player::HEROINE_NORMAL, 1, 2, 1, 0, 0, 7},
        {player::HEROINE_NORMAL, 2, 1, 0, 0, 0, 9},
        {player::HEROINE_NORMAL, 1, 4, 1, 0, 0, 12},
        {player::HEROINE_NORMAL, 1, 5, 0, 0, 0, 16},
        {player::HEROINE_NORMAL, 1, 20, 0, 0, 6, 6},  // hooked: keep
    };
    for (const Case& c : cases) {
        heroine.state = c.state;
        heroine_action.busy = c.busy;
        heroine_action.type = c.type;
        heroine.on_ground = static_cast<uint8_t>(c.on_ground);
        heroine.vx = c.vx;
        heroine.pose = c.pose_before;
        player::select_pose();
        EXPECT_EQ(heroine.pose, c.pose) << "state " << c.state << " busy " << c.busy << " type " << c.type;
    }
}

TEST_F(HeroineTest, CameraFollowsInsideItsBandsOnly) {
    load_map(std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" +
             std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" +
             std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" + std::string(100, ' ') + "\n" +
             std::string(100, ' '));
    struct Case {
        double x, y, camera_x, camera_y;
    };
    const Case cases[] = {
        {499, 419, 0, 0},        // outside both bands: the camera stays
        {500, 420, 100, -60},    // both lower bounds are inclusive
        {7500, 500, 7100, 20},   // width - 500 inclusive
        {7501, 501, 7100, 20},   // just past the right end
        {1000, 500, 600, 20},    // 800 - 300: height - 300 inclusive
        {1000, 501, 600, 20},
    };
    for (const Case& c : cases) {
        heroine.x = c.x;
        heroine.y = c.y;
        player::update_camera();
        EXPECT_EQ(core::camera_x, c.camera_x) << c.x << "," << c.y;
        EXPECT_EQ(core::camera_y, c.camera_y) << c.x << "," << c.y;
    }
    // Held: she walks off screen and the camera does not move.
    core::camera_hold = 1;
    heroine.x = 2000;
    app::update_heroine_and_death();
    EXPECT_EQ(core::camera_x, 600);
}

}  // namespace
