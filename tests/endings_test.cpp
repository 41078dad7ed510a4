// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record file, the special screen and the ending picture scene.
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "app/main_loop.h"
#include "front/endings.h"
#include "platform/headless.h"
#include "platform/platform.h"

#include "press_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* HEADER = "/A,B,C,D,S\n";

// The game's data folder (for the pictures) and a player folder of its own.
class EndingsTest : public ::testing::Test {
protected:
    fs::path player;
    void SetUp() override {
        player = fs::temp_directory_path() / ("qm-endings-" + std::to_string(::getpid()));
        fs::remove_all(player);
        fs::create_directories(player);
        platform::Options o;
        o.headless = true;
        o.dat_dir = QM_BINARY_DIR "/dat";
        o.player_files = platform::PlayerFiles::FOLDER;
        const std::string dir = player.string();
        o.player_dir = dir.c_str();
        ASSERT_EQ(platform::init(o), 0);
        app::reset_flow();
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
        front::special = front::SpecialScreen{};
        front::load_ending_images();
    }
    void TearDown() override {
        platform::shutdown();
        fs::remove_all(player);
    }
    std::string record_text() {
        std::ifstream in(player / front::RECORD_NAME, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void seen(std::initializer_list<int> endings) {
        for (int e : endings) core::flow.endings_seen[e] = 1;
    }
    // One special-screen frame with the given keys.
    void special_frame(bool z, bool up = false, bool down = false) {
        core::flow.scene = core::SCENE_SPECIAL;
        press(z, up, down);
        front::run_special_screen();
    }
    // Moves the cursor down to row `row` from row 0, releasing between presses.
    void cursor_to(int row) {
        for (int i = 0; i < row; ++i) {
            special_frame(false, false, true);
            special_frame(false);
        }
        ASSERT_EQ(front::special.cursor, row);
    }
};

TEST_F(EndingsTest, MissingRecordLeavesSecretsAndReachingAnEndingCreatesIt) {
    // A data folder without the shipped record file either.
    platform::Options o;
    o.headless = true;
    const std::string dir = player.string();
    o.dat_dir = dir.c_str();
    o.player_files = platform::PlayerFiles::FOLDER;
    o.player_dir = dir.c_str();
    ASSERT_EQ(platform::init(o), 0);
    testing::internal::CaptureStdout();
    front::load_records();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
    for (int i = 0; i < core::ENDING_COUNT; ++i) EXPECT_EQ(core::flow.endings_seen[i], 0);

    // The ending flow sets the flag, then the load scene saves before the
    // story plays; this folder has no ending script, so the game goes back
    // to the title, the record saved all the same.
    core::flow.ending_number = 4;
    core::flow.endings_seen[4] = 1;
    core::flow.scene = core::SCENE_ENDING_LOAD;
    app::run_scene_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_NEW_GAME);
    EXPECT_EQ(record_text(), std::string(HEADER) + "0,0,0,0,1\n");
}

TEST_F(EndingsTest, EndingsZeroAndThreeWriteTheirFlagsInEndingOrderAndReadBack) {
    seen({0, 3});
    ASSERT_TRUE(front::save_records());
    EXPECT_EQ(record_text(), std::string(HEADER) + "1,0,0,1,0\n");
    app::reset_flow();
    front::load_records();
    const int expected[core::ENDING_COUNT] = {1, 0, 0, 1, 0};
    EXPECT_EQ(std::memcmp(core::flow.endings_seen, expected, sizeof expected), 0);
}

// A record field is read like a configuration field (at most three
// characters with its comma) and must be 0 or 1: anything else, or a field
// the file lacks, reads as not reached, and one debug line names the file
// and those fields.
TEST_F(EndingsTest, RecordFieldsOtherThanZeroOrOneAreRefusedAndNamed) {
    struct Case {
        const char* text;
        int flags[core::ENDING_COUNT];
        const char* message;  // after the file's path; null: nothing said
    };
    const Case cases[] = {
        {"anything\r\n1,0,1,0,1\r\n", {1, 0, 1, 0, 1}, nullptr},
        {"/A,B,C,D,S\n0,0,0,0,0\n", {0, 0, 0, 0, 0}, nullptr},
        {"/A,B,C,D,S\n1,1", {1, 1, 0, 0, 0}, ": fields 3, 4, 5 are not 0 or 1"},  // cut short
        {"/A,B,C,D,S\nx,100,1,1\n", {0, 0, 0, 1, 1}, ": fields 1, 2, 3 are not 0 or 1"},  // 100's comma is field 3
        {"/A,B,C,D,S\n-1,999,7,-99,1\n", {0, 0, 0, 0, 0}, ": fields 1, 2, 3, 4, 5 are not 0 or 1"},
        {"/A,B,C,D,S\n1,2,1,1,1\n", {1, 0, 1, 1, 1}, ": field 2 is not 0 or 1, read as not reached"},
        {"", {0, 0, 0, 0, 0}, ": fields 1, 2, 3, 4, 5 are not 0 or 1"},
    };
    const std::string path = (player / front::RECORD_NAME).string();
    for (const Case& c : cases) {
        std::ofstream(player / front::RECORD_NAME, std::ios::binary) << c.text;
        app::reset_flow();
        const int before = platform::debug_line_count();
        front::load_records();
        for (int i = 0; i < core::ENDING_COUNT; ++i) EXPECT_EQ(core::flow.endings_seen[i], c.flags[i]) << c.text;
        ASSERT_EQ(platform::debug_line_count(), before + (c.message != nullptr ? 1 : 0)) << c.text;
        if (c.message != nullptr) {
            EXPECT_EQ(std::string(platform::debug_line_text(before)).rfind(path + c.message, 0), 0u)
                << platform::debug_line_text(before);
        }
    }
}

// No record file of the player's yet is a first run: the shipped one is read
// and nothing is said. One that exists but cannot be opened is named, and
// the shipped one is read in its place.
TEST_F(EndingsTest, PlayersRecordFileMissingIsNormalUnreadableIsNamed) {
    int before = platform::debug_line_count();
    core::flow.endings_seen[2] = 1;
    front::load_records();
    EXPECT_EQ(platform::debug_line_count(), before);
    for (int i = 0; i < core::ENDING_COUNT; ++i) EXPECT_EQ(core::flow.endings_seen[i], 0);

    fs::create_symlink(front::RECORD_NAME, player / front::RECORD_NAME);  // a link to itself: never opens
    core::flow.endings_seen[2] = 1;
    before = platform::debug_line_count();
    front::load_records();
    ASSERT_EQ(platform::debug_line_count(), before + 1);
    const std::string said = platform::debug_line_text(before);
    EXPECT_EQ(said.rfind((player / front::RECORD_NAME).string() + ": cannot be read", 0), 0u) << said;
    EXPECT_EQ(core::flow.endings_seen[2], 0);
}

TEST_F(EndingsTest, OnlyEndingTwoSeenShowsItsNameInRowTwoAndSecretsElsewhere) {
    seen({2});
    const int secret = front::special_row_picture(0);
    const int name = front::special_row_picture(2);
    ASSERT_GE(secret, 0);
    ASSERT_GE(name, 0);
    EXPECT_NE(secret, name);
    for (int row : {1, 3, 4}) EXPECT_EQ(front::special_row_picture(row), secret) << row;

    special_frame(false);
    EXPECT_EQ(front::special_small_picture(), -1);  // row 0 is secret: no small picture
    cursor_to(2);
    EXPECT_EQ(front::special.selected, 2);
    EXPECT_GE(front::special_small_picture(), 0);
}

TEST_F(EndingsTest, AttackOpensAReachedEndingWithASixtyFrameFadeToTwoFortyThenFull) {
    seen({2});
    cursor_to(2);
    special_frame(true);
    ASSERT_EQ(front::special.viewing, 1);
    EXPECT_EQ(core::flow.fade_level, 4);
    for (int frame = 2; frame <= 60; ++frame) {
        special_frame(false);
        ASSERT_EQ(core::flow.fade_level, 4 * frame) << frame;
    }
    EXPECT_EQ(core::flow.fade_level, 240);
    special_frame(false);
    EXPECT_EQ(core::flow.fade_level, 255);
    special_frame(false);
    EXPECT_EQ(core::flow.fade_level, 255);
}

TEST_F(EndingsTest, AttackOnAnUnreachedRowDoesNothing) {
    seen({2});
    cursor_to(1);
    special_frame(true);
    EXPECT_EQ(front::special.viewing, 0);
    EXPECT_EQ(core::flow.scene, core::SCENE_SPECIAL);
    EXPECT_EQ(front::special.cursor, 1);
}

TEST_F(EndingsTest, CursorIsFrozenWhileAPictureIsOpenAndAttackClosesIt) {
    seen({0});
    special_frame(true);
    ASSERT_EQ(front::special.viewing, 1);
    special_frame(false, false, true);
    special_frame(false, true, false);
    special_frame(false, true, false);
    EXPECT_EQ(front::special.cursor, 0);
    special_frame(true);
    EXPECT_EQ(front::special.viewing, 0);
    EXPECT_EQ(core::flow.scene, core::SCENE_SPECIAL);
}

TEST_F(EndingsTest, CursorWrapsAndBackReturnsToTheTitleWithoutOpeningAPicture) {
    seen({0, 1, 2, 3, 4});
    special_frame(false, true, false);  // up from 0 wraps to "back"
    EXPECT_EQ(front::special.cursor, front::SPECIAL_BACK_ROW);
    EXPECT_EQ(front::special.selected, 0);  // the selection stays on the last ending row
    special_frame(true);
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
    EXPECT_EQ(front::special.viewing, 0);
    special_frame(false);
    special_frame(false, false, true);  // down from "back" wraps to 0
    EXPECT_EQ(front::special.cursor, 0);
}

TEST_F(EndingsTest, EndingPictureSceneFadesTheLargePictureAndReturnsToTheNewGame) {
    core::flow.ending_number = 3;
    core::flow.scene = core::SCENE_ENDING_PICTURE;
    for (int frame = 0; frame < 200; ++frame) {
        press(false);
        platform::clear_screen();
        app::run_scene_step();
    }
    // At full brightness the screen is ending 3's large picture.
    EXPECT_EQ(core::flow.fade_level, 255);
    EXPECT_EQ(core::flow.scene, core::SCENE_ENDING_PICTURE);
    const std::string shot = (player / "shot.png").string();
    ASSERT_EQ(platform::save_screenshot(shot.c_str()), 0);
    std::vector<uint32_t> screen, picture;
    int w = 0, h = 0;
    ASSERT_EQ(platform::decode_image_file(shot.c_str(), &screen, &w, &h), 0);
    ASSERT_EQ(platform::decode_image_file(QM_BINARY_DIR "/dat/img/special/large/end_c.dat", &picture, &w, &h), 0);
    ASSERT_EQ(screen.size(), picture.size());
    size_t same = 0;
    for (size_t i = 0; i < screen.size(); ++i) same += (screen[i] & 0xFFFFFF) == (picture[i] & 0xFFFFFF);
    EXPECT_GT(same, screen.size() * 99 / 100);
    press(true);
    app::run_scene_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_NEW_GAME);
}

}  // namespace
