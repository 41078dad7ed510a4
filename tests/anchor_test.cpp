// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor: the throw type from the held buttons, the launch, the flight
// out and back, hooking each kind of point, the swing length rules, the
// reel, riding a path point, jumping off, and the chain count.
#include "app/main_loop.h"
#include "core/angles.h"
#include "core/camera.h"
#include "core/sounds.h"
#include "player_fixture.h"

#include <cmath>
#include <vector>

namespace {

using namespace fixture;
using player::anchor_chain;
using player::heroine;
using player::heroine_action;

using core::EIGHTH_TURN;
using core::QUARTER_TURN;
using core::THREE_EIGHTHS_TURN;

class AnchorTest : public PlayerTest {
protected:
    // Puts the anchor in flight with its head box over the cell at (column, row).
    static void head_over(int column, int row) {
        const world::StageCell& c = world::cell_at(column, row);
        anchor_chain.active = player::ANCHOR_OUT;
        anchor_chain.head_x = c.x + 40;
        anchor_chain.head_y = c.y + 40;
        anchor_chain.box = core::Box{c.x + 24, c.y + 24, c.x + 56, c.y + 56};
    }
    // Hooks the point at (column, row) after a sideways throw.
    static void hook_at(int column, int row) {
        head_over(column, row);
        heroine_action.type = player::ACTION_THROW_SIDEWAYS;
        player::hook_test();
    }
    // A hooked anchor in `phase` on its first frame, the head at (hx, hy) and
    // the attach point dist below it.
    static void hooked(int phase, double hx, double hy, double dist, int facing_right) {
        anchor_chain.active = player::ANCHOR_HOOKED;
        anchor_chain.phase = phase;
        anchor_chain.phase_frames = 0;
        anchor_chain.launch_facing_right = static_cast<uint8_t>(facing_right);
        anchor_chain.head_x = hx;
        anchor_chain.head_y = hy;
        anchor_chain.attach_x = hx;
        anchor_chain.attach_y = hy + dist;
    }
};

// One of each hook point on row 2, every other column: S s & $ 1 a ? and a
// solid block that cannot be hooked.
std::string all_points_map() {
    std::string map = empty_rows(18, 5);
    const char points[] = {'S', 's', '&', '$', '1', 'a', '?', 'T'};
    for (int i = 0; i < 8; ++i) put(map, 18, 1 + 2 * i, 2, points[i]);
    return map;
}

TEST_F(AnchorTest, ThrowTypeFollowsTheHeldButtons) {
    struct Case {
        std::vector<int> held;
        int type;
    };
    const Case cases[] = {
        {{}, 5},         {{KEY_UP}, 4},          {{KEY_LEFT}, 3},         {{KEY_RIGHT}, 3},
        {{KEY_DOWN}, 5}, {{KEY_UP, KEY_LEFT}, 5}, {{KEY_UP, KEY_RIGHT}, 5}, {{KEY_LEFT, KEY_RIGHT}, 3},
    };
    for (const Case& c : cases) {
        heroine_action = {};
        heroine_action.cancel_frame = 18;
        heroine_action.box.x2 = 99;
        heroine.x = 120;
        heroine.y = 340;
        heroine.facing_right = 0;
        std::vector<int> down = c.held;
        down.push_back(KEY_X);
        keys({});
        keys(down);
        player::anchor_input();
        EXPECT_EQ(heroine_action.type, c.type) << "case with " << c.held.size() << " keys";
        EXPECT_EQ(heroine_action.busy, 1);
        EXPECT_EQ(heroine_action.counter, 0);
        EXPECT_EQ(heroine_action.damage, 20);
        EXPECT_EQ(heroine_action.duration, 40);
        EXPECT_EQ(heroine_action.cancel_frame, 18);  // left from the last attack
        EXPECT_EQ(heroine_action.box, core::Box{});
        EXPECT_EQ(heroine_action.origin_x, 120);
        EXPECT_EQ(heroine_action.origin_y, 340);
        EXPECT_EQ(heroine_action.facing_right, 0);
    }
    // No throw on a held button, during an action, or with the anchor out.
    heroine_action = {};
    keys({KEY_X});
    player::anchor_input();
    EXPECT_EQ(heroine_action.busy, 0);
    keys({});
    keys({KEY_X});
    heroine_action.busy = 1;
    heroine_action.type = 0;
    player::anchor_input();
    EXPECT_EQ(heroine_action.type, 0);
    heroine_action.busy = 0;
    anchor_chain.active = 1;
    player::anchor_input();
    EXPECT_EQ(heroine_action.busy, 0);
}

TEST_F(AnchorTest, LaunchOffsetsAndAngles) {
    struct Case {
        int type, facing_right;
        double dx, dy, angle;
    };
    const Case cases[] = {
        {3, 1, 12, 10, 0.0},           {3, 0, -12, 10, core::HALF_TURN},
        {4, 1, 0, -20, -QUARTER_TURN}, {4, 0, 0, -20, -QUARTER_TURN},
        {5, 1, 15, -10, -EIGHTH_TURN}, {5, 0, -15, -10, -THREE_EIGHTHS_TURN},
    };
    for (const Case& c : cases) {
        player::clear_anchor();
        anchor_chain.angular_velocity = 0.3;
        heroine.x = 500;
        heroine.y = 300;
        heroine_action.facing_right = static_cast<uint8_t>(c.facing_right);
        player::launch_anchor(c.type);
        const player::AnchorChain& a = anchor_chain;
        SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << c.facing_right);
        EXPECT_EQ(a.head_x, 500 + c.dx);
        EXPECT_EQ(a.head_y, 300 + c.dy);
        EXPECT_EQ(a.attach_x, a.head_x);
        EXPECT_EQ(a.attach_y, a.head_y);
        EXPECT_EQ(a.angle, c.angle);
        EXPECT_EQ(a.angular_velocity, 0);
        EXPECT_EQ(a.active, 1);
        EXPECT_EQ(a.phase, 0);
        EXPECT_EQ(a.speed, 20);
        EXPECT_EQ(a.damage, 20);
        EXPECT_EQ(a.launch_facing_right, c.facing_right);
        EXPECT_EQ(a.box.x1, a.head_x - 16);
        EXPECT_EQ(a.box.y2, a.head_y + 16);
        EXPECT_EQ(a.head_circle.radius, 20);
        EXPECT_EQ(a.head_circle.x, a.head_x);
    }
}

TEST_F(AnchorTest, ThrowLaunchesOnItsFrame13) {
    load_map(empty_rows(12, 8));
    place(400, 300);
    stage_frame({KEY_RIGHT, KEY_X});
    EXPECT_EQ(heroine_action.type, 3);
    for (int f = 1; f < 13; ++f) {
        stage_frame({KEY_RIGHT});
        EXPECT_EQ(anchor_chain.active, 0) << f;
    }
    stage_frame({KEY_RIGHT});
    EXPECT_EQ(anchor_chain.active, 1);
    EXPECT_EQ(heroine.vx, 0);  // the throw holds her still
}

TEST_F(AnchorTest, FliesOut300ThenReturnsAt40WithTheHeroinesVelocity) {
    load_map(empty_rows(30, 12));
    for (double vx : {0.0, 3.0}) {
        SCOPED_TRACE(vx);
        player::clear_anchor();
        heroine.x = 400;
        heroine.y = 400;
        heroine.vx = vx;
        heroine.vy = 0;
        heroine_action.facing_right = 1;
        player::launch_anchor(3);
        double farthest = 0;
        int out_steps = 0;
        while (anchor_chain.phase == 0) {
            keys({});
            player::update_anchor();
            EXPECT_EQ(core::sound_requests[8], 1);
            farthest = std::max(farthest, player::chain_distance());
            ++out_steps;
        }
        // The step that starts 300 away turns the head back: walking does not
        // change the reach, since both ends move with her.
        EXPECT_EQ(out_steps, 16);
        EXPECT_DOUBLE_EQ(farthest, 320);
        EXPECT_EQ(anchor_chain.phase, 2);
        EXPECT_EQ(anchor_chain.speed, 40);
        int back_steps = 0;
        while (anchor_chain.active == 1 && back_steps < 30) {
            const double hx = anchor_chain.head_x, hy = anchor_chain.head_y;
            keys({});
            player::update_anchor();
            EXPECT_NEAR(std::hypot(anchor_chain.head_x - hx, anchor_chain.head_y - hy), 40, 1e-9);
            ++back_steps;
        }
        EXPECT_EQ(anchor_chain.active, 0);
        EXPECT_EQ(anchor_chain.phase, 0);
        EXPECT_LE(back_steps, 10);
    }
}

TEST_F(AnchorTest, AWallSendsTheHeadBackAt20) {
    std::string map = empty_rows(20, 10);
    put(map, 20, 8, 5, '[');  // left face at x = 640, from y = 410 to 480
    load_map(map);
    heroine.x = 400;
    heroine.y = 420;
    heroine_action.facing_right = 1;
    player::launch_anchor(3);
    int steps = 0;
    while (anchor_chain.phase == 0 && steps < 20) {
        player::update_anchor();
        ++steps;
    }
    EXPECT_EQ(steps, 11);  // the head circle first touches the face at x = 632
    EXPECT_EQ(anchor_chain.phase, 2);
    EXPECT_EQ(anchor_chain.speed, 20);
    const double before = player::chain_distance();
    player::update_anchor();
    EXPECT_NEAR(before - player::chain_distance(), 20, 1e-9);
}

TEST_F(AnchorTest, AClearedHeadBoxIsAPointAtTheHeadFromTheNextFrame) {
    heroine_action.facing_right = 1;
    player::launch_anchor(3);
    player::clear_anchor_head_box();
    const core::Box cleared = player::anchor_head_box();
    EXPECT_EQ(cleared.x1, 0);
    EXPECT_EQ(cleared.x2, 0);
    player::update_anchor();
    const core::Box box = player::anchor_head_box();
    EXPECT_EQ(box.x1, box.x2);
    EXPECT_EQ(box.y1, box.y2);
    // The box follows the head also when no anchor is out.
    anchor_chain.active = 0;
    anchor_chain.head_x = 1000;
    player::update_anchor();
    EXPECT_EQ(player::anchor_head_box().x1, 1000);
}

TEST_F(AnchorTest, EachKindOfPointHooksIntoItsPhase) {
    load_map(all_points_map());
    struct Case {
        int column;
        int action_type;
        int phase;  // -1: no hook
    };
    const Case cases[] = {
        {1, 3, 3},   // S fixed, sideways throw: swing
        {1, 4, 4},   // S, upward throw: reel
        {3, 5, 5},   // s swinging in x, diagonal throw: diagonal swing
        {5, 3, 3},   // & swinging in x
        {7, 4, 4},   // $ swinging in y
        {9, 3, 6},   // 1 path point: ride with launch
        {11, 5, 7},  // a UFO point: ride
        {13, 3, 3},  // ? a UFO standing still is a fixed point
        {15, 3, -1}, // T cannot be hooked
        {1, 1, 1},   // an attack started while the anchor returned: flies on hooked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " type " << c.action_type);
        player::clear_anchor();
        load_map(all_points_map());
        head_over(c.column, 2);
        heroine_action.type = c.action_type;
        heroine.jump_count = 1;
        keys({});
        player::hook_test();
        if (c.phase < 0) {
            EXPECT_EQ(anchor_chain.active, 1);
            EXPECT_EQ(heroine.jump_count, 1);
            continue;
        }
        const world::StageCell& cell = world::cell_at(c.column, 2);
        EXPECT_EQ(anchor_chain.active, 2);
        EXPECT_EQ(anchor_chain.phase, c.phase);
        EXPECT_EQ(anchor_chain.phase_frames, 0);
        EXPECT_EQ(anchor_chain.head_x, cell.x + 40);
        EXPECT_EQ(anchor_chain.head_y, cell.y + 40);
        EXPECT_EQ(anchor_chain.hook_column, c.column);
        EXPECT_EQ(anchor_chain.hook_row, 2);
        EXPECT_EQ(heroine_action.type, 20);
        EXPECT_EQ(heroine.jump_count, 0);
        EXPECT_EQ(cell.running, 1);  // a path point starts its run
        EXPECT_EQ(core::sound_requests[9], 1);
    }
    // Only a strict overlap hooks: a head box touching the hook box edge does not.
    player::clear_anchor();
    load_map(all_points_map());
    head_over(1, 2);
    anchor_chain.box.x1 += 32;
    anchor_chain.box.x2 += 32;
    player::hook_test();
    EXPECT_EQ(anchor_chain.active, 1);
    // An anchor hooked already does not hook again.
    head_over(1, 2);
    anchor_chain.active = 2;
    player::hook_test();
    EXPECT_EQ(anchor_chain.hook_column, 0);
}

TEST_F(AnchorTest, SwingFirstFrameSetsLengthAngleAndAttachPoint) {
    // Sideways: hangs 10 pixels higher and leaves the ground.
    heroine.on_ground = 1;
    hooked(3, 800, 200, 100, 1);
    player::update_anchor();
    EXPECT_EQ(player::length, 100);
    EXPECT_EQ(anchor_chain.attach_x, 700);
    EXPECT_EQ(anchor_chain.attach_y, 190);
    EXPECT_EQ(anchor_chain.angle, (-QUARTER_TURN - 0.0) / 360);
    EXPECT_EQ(anchor_chain.phase_frames, 1);
    EXPECT_EQ(heroine.on_ground, 0);
    // Diagonal, facing left: no lift, the ground is not touched.
    heroine.on_ground = 1;
    hooked(5, 800, 200, 100, 0);
    player::update_anchor();
    EXPECT_EQ(anchor_chain.attach_x, 800 - std::cos(-THREE_EIGHTHS_TURN) * 100);
    EXPECT_EQ(anchor_chain.attach_y, 200 - std::sin(-THREE_EIGHTHS_TURN) * 100);
    EXPECT_EQ(heroine.on_ground, 1);
}

TEST_F(AnchorTest, SwingLengthRules) {
    struct Case {
        int phase;
        double dist;
        int key;  // 0: none
        double first[3];
        double low, high;  // where it settles
    };
    const Case cases[] = {
        {3, 100, KEY_DOWN, {102, 104, 106}, 200, 200},
        {3, 101, KEY_DOWN, {103, 105, 107}, 199, 199},
        {3, 100, KEY_UP, {98, 96, 94}, 20, 20},
        {3, 260, 0, {258, 256, 254}, 200, 200},
        {3, 260, KEY_UP, {256, 252, 248}, 20, 20},
        {5, 100, KEY_DOWN, {104, 108, 112}, 196, 200},
        {5, 100, KEY_UP, {98, 96, 94}, 20, 20},
        {5, 260, 0, {255, 250, 245}, 200, 200},
        {5, 260, KEY_DOWN, {257, 254, 251}, 196, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " from " << c.dist << " key " << c.key);
        hooked(c.phase, 800, 200, c.dist, 1);
        keys({});
        for (int f = 0; f < 120; ++f) {
            keys(c.key ? std::vector<int>{c.key} : std::vector<int>{});
            player::update_anchor();
            if (f < 3) {
                EXPECT_EQ(player::length, c.first[f]) << "frame " << f;
            }
        }
        EXPECT_GE(player::length, c.low);
        EXPECT_LE(player::length, c.high);
        EXPECT_EQ(anchor_chain.active, 2);
    }
}

TEST_F(AnchorTest, ReelRaisesHer5PerFrameTo20BelowThePoint) {
    std::string map = empty_rows(12, 10);
    put(map, 12, 5, 2, 'S');  // centre (440, 200)
    load_map(map);
    place(440, 420);
    stage_frame({KEY_UP, KEY_X});
    EXPECT_EQ(heroine_action.type, 4);
    int frames = 0;
    while (anchor_chain.phase != 4 && frames < 60) {
        stage_frame({KEY_UP});
        ++frames;
    }
    ASSERT_EQ(anchor_chain.phase, 4);
    EXPECT_EQ(anchor_chain.chain_count, 1);
    double y = heroine.y;
    int rising = 0;
    for (int f = 0; f < 120; ++f) {
        stage_frame();
        if (heroine.y < y - 1e-6) {
            EXPECT_NEAR(heroine.y, y - 5, 1e-6);
            ++rising;
        }
        y = heroine.y;
    }
    EXPECT_GT(rising, 30);
    EXPECT_NEAR(heroine.y, 220, 1e-6);
    EXPECT_NEAR(heroine.x, 440, 1e-4);  // the game's quarter turn is a hair short of vertical
    EXPECT_EQ(anchor_chain.active, 2);
}

TEST_F(AnchorTest, RidesAPathPointAlongItsWholeRun) {
    // Point '5' runs 265 frames: 2 px/frame, a dive, a flat stretch and a
    // long fall that ends some 2500 px right and 4100 px down.
    constexpr int COLUMNS = 45, ROWS = 62;
    std::string map = empty_rows(COLUMNS, ROWS);
    put(map, COLUMNS, 4, 2, '5');  // centre (360, 200)
    load_map(map);
    place(360 - 15 - 140, 200 + 10 + 140);
    heroine.facing_right = 1;
    stage_frame({KEY_X});
    EXPECT_EQ(heroine_action.type, 5);
    int frames = 0;
    while (anchor_chain.phase != 6 && frames < 40) {
        stage_frame();
        ++frames;
    }
    ASSERT_EQ(anchor_chain.phase, 6);
    const world::StageCell& cell = world::cell_at(4, 2);
    EXPECT_EQ(cell.running, 1);
    int ridden = 0;
    while (cell.running && ridden < 400) {
        stage_frame();
        ++ridden;
        // The head trails the cell by the cell's velocity of this frame, and
        // she hangs a chain of 100 below it (plus the velocity added once more).
        if (cell.running) {
            ASSERT_NEAR(anchor_chain.head_x, cell.x + 40 - cell.vx, 1e-6) << ridden;
            ASSERT_NEAR(anchor_chain.head_y, cell.y + 40 - cell.vy, 1e-6) << ridden;
        }
        const double hang_x = heroine.x - heroine.vx - anchor_chain.head_x;
        const double hang_y = heroine.y - heroine.vy - anchor_chain.head_y;
        ASSERT_NEAR(std::hypot(hang_x, hang_y), 100, 1e-6) << ridden;
        ASSERT_EQ(anchor_chain.phase, 6);
    }
    EXPECT_EQ(ridden, 265);  // home when the cell's timer reaches 265
    EXPECT_GT(anchor_chain.head_x, 360 + 2400);
    EXPECT_GT(anchor_chain.head_y, 200 + 4000);
    EXPECT_NEAR(anchor_chain.angle, -QUARTER_TURN, 1e-3);  // turned to hang straight down
    EXPECT_EQ(cell.x, 320);  // the point is home again, ready for the next ride
    EXPECT_EQ(cell.timer, 0);
    EXPECT_EQ(heroine.state, player::HEROINE_NORMAL);
}

TEST_F(AnchorTest, JumpingOffEachPhase) {
    std::string map = empty_rows(12, 8);
    put(map, 12, 5, 2, 'S');  // centre (440, 200)
    struct Case {
        int phase;
        int phase_after, busy_after;
    };
    const Case cases[] = {
        {3, 0, 0},   // swings and the reel end the throw action
        {4, 0, 0},
        {5, 0, 0},
        {6, 10, 1},  // rides leave it running
        {7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        load_map(map);
        player::clear_anchor();
        hooked(c.phase, 440, 200, 100, 1);
        anchor_chain.phase_frames = 3;
        anchor_chain.hook_column = 5;
        anchor_chain.hook_row = 2;
        player::length = 100;
        place(440, 300);
        heroine_action = {};
        heroine_action.busy = 1;
        heroine_action.type = 20;
        heroine_action.duration = 40;
        keys({});
        keys({KEY_SPACE});
        app::update_heroine_and_death();
        EXPECT_EQ(anchor_chain.active, 0);
        EXPECT_EQ(anchor_chain.phase, c.phase_after);
        EXPECT_EQ(anchor_chain.phase_frames, 0);
        EXPECT_EQ(heroine_action.busy, c.busy_after);
        // Letting go is not a reset: the last hook cell stays, so hooking the
        // same point again does not count as a new one.
        EXPECT_EQ(anchor_chain.hook_column, 5);
        EXPECT_EQ(anchor_chain.hook_row, 2);
        EXPECT_EQ(heroine.vy, -10);
        EXPECT_EQ(heroine.jump_count, 2);
    }
    // Launched off a path point (phase 10) she turns but cannot steer, and
    // keeps the hanging pose.
    anchor_chain.phase = 10;
    heroine_action.busy = 0;
    heroine.vx = 0;
    heroine.facing_right = 0;
    keys({KEY_RIGHT});
    app::update_heroine_and_death();
    EXPECT_EQ(anchor_chain.phase, 10);
    EXPECT_EQ(heroine.vx, 0);
    EXPECT_EQ(heroine.facing_right, 1);
    EXPECT_EQ(heroine.pose, 24);
}

TEST_F(AnchorTest, ChainCountRules) {
    std::string map = empty_rows(12, 8);
    put(map, 12, 3, 2, 'S');
    put(map, 12, 7, 2, 'S');
    for (int c = 0; c < 12; ++c) put(map, 12, c, 6, 'T');
    load_map(map);
    hook_at(3, 2);
    EXPECT_EQ(anchor_chain.chain_count, 1);
    hook_at(3, 2);  // the same point again
    EXPECT_EQ(anchor_chain.chain_count, 1);
    hook_at(7, 2);
    EXPECT_EQ(anchor_chain.chain_count, 2);

    // Touching a floor resets the count and the remembered point.
    place(300, 440);
    heroine.vy = 1;
    player::resolve_map_contact();
    ASSERT_EQ(heroine.on_ground, 1);
    EXPECT_EQ(anchor_chain.chain_count, 0);
    EXPECT_EQ(anchor_chain.hook_column, 0);
    hook_at(7, 2);
    EXPECT_EQ(anchor_chain.chain_count, 1);

    // Never above 99.
    anchor_chain.chain_count = 99;
    hook_at(3, 2);
    EXPECT_EQ(anchor_chain.chain_count, 99);

    // In a boss arena the count stands still, but the point is remembered.
    core::flow.boss_phase = 1;
    anchor_chain.chain_count = 5;
    hook_at(7, 2);
    EXPECT_EQ(anchor_chain.chain_count, 5);
    EXPECT_EQ(anchor_chain.hook_column, 7);
}

}  // namespace
