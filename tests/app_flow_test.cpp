// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scene flow: the fades frame by frame, the countdown, the ending choice,
// the logo skip and the title menu.
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "app/main_loop.h"
#include "boss/boss.h"
#include "front/title.h"

#include "press_keys.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test starts from a reset scene flow, a default config with a fixed live list and empty key
// and pad hold arrays, so no key held by an earlier test turns a first press here into a hold.
class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::reset_flow();
        core::config = core::Config{};
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
    }
};

TEST_F(FlowTest, CardFadeRisesHoldsFallsAndEndsAt500) {
    core::flow.scene = core::SCENE_LOGO;
    struct Expect {
        int frame;  // steps taken
        int level;
    };
    // Pairs of steps taken and expected level: the level rises by 2 a step from 0 at step 1 (2 at
    // step 2 gives 254 at step 128), caps at 255 from step 129 to 278, then falls by 2 from 253 at
    // step 279, reaching 253 - 2 × 127 = -1 at step 406, where it stays.
    const Expect expected[] = {{1, 0}, {2, 2}, {128, 254}, {129, 255}, {278, 255}, {279, 253}, {406, -1}, {499, -1}};
    int steps = 0;
    for (const Expect& e : expected) {
        while (steps < e.frame) {
            press(false);
            app::fade_card_step(core::SCENE_TITLE, true);
            ++steps;
        }
        // The scene must stay on the logo for every step up to 499.
        EXPECT_EQ(core::flow.fade_level, e.level) << "after " << e.frame << " steps";
        EXPECT_EQ(core::flow.scene, core::SCENE_LOGO);
    }
    // Step 500 switches to the target scene and resets the fade frame to 0.
    press(false);
    app::fade_card_step(core::SCENE_TITLE, true);
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
    EXPECT_EQ(core::flow.fade_frame, 0);
}

TEST_F(FlowTest, CardFadeSkipsOnAttackPressOnlyWhenSkippable) {
    core::flow.scene = core::SCENE_LOGO;
    // A first press after the cleared hold is a fresh press, so a skippable card goes straight to
    // its target scene.
    press(true);
    app::fade_card_step(core::SCENE_TITLE, true);
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
    EXPECT_EQ(core::flow.fade_frame, 0);

    core::flow.scene = core::SCENE_BOSS_CARD;
    // Releasing first makes the next call a fresh press, so only the skippable flag keeps the boss
    // card from ending.
    press(false);
    press(true);
    app::fade_card_step(core::SCENE_BOSS_START, false);
    EXPECT_EQ(core::flow.scene, core::SCENE_BOSS_CARD);
    // Held, not pressed: no skip either.
    core::flow.scene = core::SCENE_LOGO;
    press(true);
    ASSERT_EQ(core::Attack(), 2);
    app::fade_card_step(core::SCENE_TITLE, true);
    EXPECT_EQ(core::flow.scene, core::SCENE_LOGO);
}

TEST_F(FlowTest, FadeOutFallsBy2ToBlackAndEndsAt180) {
    // Records the level after each of the 180 steps, with index 0 holding the level after the
    // first step.
    int levels[180];
    for (int& level : levels) {
        app::fade_out_step();
        level = core::flow.fade_level;
    }
    EXPECT_EQ(levels[0], 255);
    EXPECT_EQ(levels[1], 253);
    EXPECT_EQ(levels[2], 251);
    EXPECT_EQ(levels[127], 1);
    EXPECT_EQ(levels[128], 0);  // black after 128 steps of 2
    // Below 0 the unsigned subtraction keeps falling by 2; the brightness clamps to black.
    EXPECT_EQ(levels[129], -1);
    EXPECT_EQ(levels[130], -3);
    for (int i = 129; i < 179; ++i) EXPECT_LT(levels[i], 0) << i;
    // After the 180th step both the frame and the level are back to 0.
    EXPECT_EQ(core::flow.fade_frame, 0);
    EXPECT_EQ(core::flow.fade_level, 0);
}

TEST_F(FlowTest, CountdownTakesASecondEvery60FramesNeverBelowZero) {
    // Starting from 1 second, 180 frames hold three 60-frame periods, yet only one change is seen,
    // because the time stops at 0.
    core::flow.remaining_time = 1;
    int changes = 0;
    for (int i = 0; i < 180; ++i) {
        const int before = core::flow.remaining_time;
        app::count_down_time();
        changes += before != core::flow.remaining_time;
    }
    EXPECT_EQ(core::flow.remaining_time, 0);
    EXPECT_EQ(changes, 1);
}

// The story route after each stage's fight, by fights lost in the run and
// whether the fight just over was lost.
TEST_F(FlowTest, AdvanceChoosesStageOrEnding) {
    struct Case {
        int stage;
        int defeats;
        bool lost;  // the fight just over
        int next_scene;
        int ending;  // -1: none chosen
    };
    const Case cases[] = {
        {0, 0, false, core::SCENE_STAGE_LOAD, -1},
        {1, 1, true, core::SCENE_STAGE_LOAD, -1},
        {2, 1, false, core::SCENE_STAGE_LOAD, -1},
        {2, 2, true, core::SCENE_ENDING_LOAD, core::ENDING_TWO_LOST_EARLY},
        {2, 2, false, core::SCENE_ENDING_LOAD, core::ENDING_TWO_LOST_EARLY},
        {3, 0, false, core::SCENE_STORY_BEFORE_BOSS_LOAD, -1},  // the last stage has no play part
        {3, 1, false, core::SCENE_ENDING_LOAD, core::ENDING_ONE_LOST_EARLY},
        {3, 1, true, core::SCENE_ENDING_LOAD, core::ENDING_FOURTH_LOST},
        {3, 2, true, core::SCENE_ENDING_LOAD, core::ENDING_FOURTH_LOST},
        {3, 3, true, core::SCENE_ADVANCE, -1},  // more than a run can lose: no rule
        {4, 0, false, core::SCENE_ENDING_LOAD, core::ENDING_ALL_WON},
        {4, 1, false, core::SCENE_ENDING_LOAD, core::ENDING_FINAL_LOST},
        {5, 0, false, core::SCENE_ADVANCE, -1},  // past the last stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " defeats " << c.defeats << " lost " << c.lost);
        app::reset_flow();
        boss::clear_boss();
        if (c.lost) boss::set_boss_lost();
        core::flow.stage_index = c.stage;
        core::flow.defeat_count = c.defeats;
        core::flow.scene = core::SCENE_ADVANCE;
        app::advance_stage();
        // The stage index always moves on by one, whatever scene is chosen.
        EXPECT_EQ(core::flow.stage_index, c.stage + 1);
        EXPECT_EQ(core::flow.scene, c.next_scene);
        if (c.ending >= 0) {
            EXPECT_EQ(core::flow.ending_number, c.ending);
        }
        // Exactly the chosen ending is marked as seen; when none is chosen, every flag stays
        // clear.
        for (int e = 0; e < core::ENDING_COUNT; ++e) EXPECT_EQ(core::flow.endings_seen[e], e == c.ending);
    }
}

TEST_F(FlowTest, TitleMenuWrapsAndUpDownInOneFrameCancel) {
    core::flow.scene = core::SCENE_TITLE;
    front::title_cursor = 0;
    // From item 0 this press wraps the cursor to the last of the four items, and the next one,
    // from 3, wraps it back to 0.
    press(false, true);
    front::run_title_menu();
    EXPECT_EQ(front::title_cursor, 3);
    press(false, false, true);
    front::run_title_menu();
    EXPECT_EQ(front::title_cursor, 0);
    // The release makes both directions fresh presses in the next frame, so they arrive together
    // and leave the cursor where it is.
    press(false);
    press(false, true, true);
    front::run_title_menu();
    EXPECT_EQ(front::title_cursor, 0);
}

TEST_F(FlowTest, TitleChoicesLeadToTheirScenes) {
    const int next[] = {core::SCENE_STORY_BEFORE_STAGE_LOAD, core::SCENE_SPECIAL, core::SCENE_OPTIONS, core::SCENE_QUIT};
    // Item i of the cursor must lead to next[i]; the cursor itself is kept.
    for (int item = 0; item < 4; ++item) {
        core::flow.scene = core::SCENE_TITLE;
        core::flow.scene_frame = 42;
        front::title_cursor = item;
        // The release before the attack press makes it a fresh press for each item.
        press(false);
        press(true);
        front::run_title_menu();
        EXPECT_EQ(core::flow.scene, next[item]);
        EXPECT_EQ(front::title_cursor, item);
    }
    // Choosing an item resets the scene frame from 42 to 0.
    EXPECT_EQ(core::flow.scene_frame, 0);
}

TEST_F(FlowTest, QuitEndsAfter61Frames) {
    core::flow.scene = core::SCENE_QUIT;
    core::flow.scene_frame = 0;
    // The quit scene runs 60 steps with no quit request; the request comes only on step 61.
    for (int i = 0; i < 60; ++i) {
        app::run_scene_step();
        ASSERT_EQ(core::flow.quit_requested, 0) << i;
    }
    app::run_scene_step();
    EXPECT_EQ(core::flow.quit_requested, 1);
}

}  // namespace
