// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen's keyboard page, driven key by key: opening it with
// Tab, binding with a swap, saving, and leaving with Escape.
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/sounds.h"
#include "front/keyboard_page.h"
#include "front/options.h"
#include "platform/platform.h"
#include "scratch_dat.h"

#include <gtest/gtest.h>


#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace {

constexpr int KEY_ESCAPE = 0x01;
constexpr int KEY_TAB = 0x0F;
constexpr int KEY_A = 0x1E;
constexpr int KEY_Z = 0x2C;
constexpr int KEY_SPACE = 0x39;
constexpr int KEY_DOWN = 0xD0;

class KeyboardPageTest : public ScratchDatTest {
protected:
    void SetUp() override {
        ScratchDatTest::SetUp();
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        core::config.working = core::config.live;
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
        core::flow.scene = core::SCENE_OPTIONS;
        front::option_cursor = 0;
    }
    // One options frame with these keys held, after a frame with none.
    void tap(std::initializer_list<int> keys) {
        step({});
        step(keys);
    }
    void step(std::initializer_list<int> keys) {
        unsigned char state[core::KEY_COUNT] = {};
        for (int k : keys) state[k] = 1;
        core::update_keyboard(state);
        core::update_pad(0);
        front::run_options();
    }
    std::string saved() { return read_config(); }
};

TEST_F(KeyboardPageTest, RebindSwapSaveAndLeave) {
    constexpr int KEY_UP = 0xC8;
    tap({KEY_TAB});
    for (int i = 0; i < 5; ++i) tap({KEY_DOWN});  // the Attack row
    tap({KEY_Z});                                 // asks for a key
    tap({KEY_A});
    EXPECT_EQ(core::config.keys.attack, core::DEFAULT_KEYS.attack) << "live only after saving";
    tap({KEY_UP});  // the Jump row
    tap({KEY_Z});
    tap({KEY_A});   // Jump takes A; Attack, which had it, gets Jump's Space
    for (int i = 0; i < 7; ++i) tap({KEY_DOWN});  // Save
    tap({KEY_Z});
    EXPECT_EQ(core::config.keys.jump, KEY_A);
    EXPECT_EQ(core::config.keys.attack, KEY_SPACE);
    EXPECT_NE(saved().find("\n203,200,205,208,57,30,42,1,45\n"), std::string::npos) << saved();
    tap({KEY_ESCAPE});  // back to the buttons page
    EXPECT_EQ(core::flow.scene, core::SCENE_OPTIONS);
    tap({KEY_ESCAPE});  // and out to the title
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
}

TEST_F(KeyboardPageTest, EscapeWhileAskingKeepsTheOldKey) {
    tap({KEY_TAB});
    tap({KEY_Z});  // Left row asks
    tap({KEY_ESCAPE});
    EXPECT_EQ(core::flow.scene, core::SCENE_OPTIONS) << "Escape only cancels the question";
    for (int i = 0; i < 11; ++i) tap({KEY_DOWN});  // Save
    tap({KEY_Z});
    EXPECT_EQ(core::config.keys.left, core::DEFAULT_KEYS.left);
    EXPECT_EQ(core::flow.scene, core::SCENE_OPTIONS);
    tap({KEY_ESCAPE});  // leave the page for the next test
}

// A save that fails shows the options screen's failure message, not "Saved",
// and plays no confirmation; the next good save shows "Saved" again.
TEST_F(KeyboardPageTest, AFailedSaveIsShownAsFailed) {
    namespace fs = std::filesystem;
    fs::create_directories(dat / "config" / "config.cfg.tmp");  // the temporary file cannot be made
    tap({KEY_TAB});
    for (int i = 0; i < 11; ++i) tap({KEY_DOWN});  // Save
    step({});
    core::clear_sound_requests();
    testing::internal::CaptureStderr();
    step({KEY_Z});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not save the settings"), std::string::npos);
    EXPECT_EQ(front::keyboard_save_notice(), front::NOTICE_FAILED);
    EXPECT_EQ(core::sound_requests[core::SOUND_DECIDE], 0);
    for (int i = 0; i < front::SAVE_FAILED_FRAMES - 1; ++i) step({});
    EXPECT_EQ(front::keyboard_save_notice(), front::NOTICE_FAILED) << "shown for three seconds";
    step({});
    EXPECT_EQ(front::keyboard_save_notice(), front::NOTICE_NONE);

    fs::remove(dat / "config" / "config.cfg.tmp");
    tap({KEY_Z});
    EXPECT_EQ(front::keyboard_save_notice(), front::NOTICE_SAVED);
    EXPECT_TRUE(fs::exists(dat / "config" / "config.cfg"));
    tap({KEY_ESCAPE});  // leave the page for the next test
}

TEST_F(KeyboardPageTest, EscapeOnTheButtonsPageIsBackEvenOnAnAssignmentItem) {
    tap({KEY_ESCAPE});
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
    EXPECT_EQ(core::config.working.attack, 6) << "Escape must not assign the Start index";
}

}  // namespace
