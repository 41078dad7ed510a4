// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Story scenes: the script loader field by field, and the runner's typing,
// page turns, portraits and background on the headless renderer.
#include "app/main_loop.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/shared_images.h"
#include "core/words.h"
#include "front/story.h"
#include "picture_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Two Shift-JIS characters: "あ" and "い".
const std::string A = "\x82\xa0";
const std::string I = "\x82\xa2";
// Portrait fields of a line with nobody shown.
const std::string NOBODY = "0,0,0,0,0,0,0,0,0,0,0,0,";

class StoryTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("qm-story-" + std::to_string(::getpid()));
    ScreenCapture screen;

    void SetUp() override {
        fs::create_directories(dir / "adv");
        platform::Options o;
        o.headless = true;
        const std::string d = dir.string();
        o.dat_dir = d.c_str();
        ASSERT_EQ(platform::init(o), 0);
        app::reset_flow();
        core::config = core::Config{};
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
        front::story_runner = front::StoryRunner{};
        front::story_images = front::StoryImages{};
        for (int& p : front::story_images.portraits) p = -1;
        front::story_images.sky = front::story_images.sky_overlay = front::story_images.veil = -1;
        front::story_images.speaker[0] = front::story_images.speaker[1] = -1;
        core::shared.font_30 = -1;
    }
    void TearDown() override {
        platform::shutdown();
        fs::remove_all(dir);
    }

    void write_script(const char* name, const std::string& bytes) {
        std::ofstream(dir / "adv" / name, std::ios::binary) << bytes;
    }
    // Sets Z (Attack) and X (Anchor) for the next frame, then runs one story frame.
    void frame(bool z = false, bool x = false) {
        unsigned char keys[core::KEY_COUNT] = {};
        keys[0x2C] = z;
        keys[0x2D] = x;
        core::update_keyboard(keys);
        core::update_pad(0);
        platform::clear_screen();
        front::run_story(core::SCENE_STAGE_LOAD);
    }
    std::string row(int r) const { return front::story_runner.rows[r]; }
    void capture() { screen.take(); }
    uint32_t at(int x, int y) const { return screen.at(x, y); }
};

TEST_F(StoryTest, LoaderReadsFieldsSkipsCommentLinesAndEndsWithMarker) {
    write_script("0_1.str", "/ a comment line between records\n"
                            "first,1,3,1,0,2,230,310,5,1,1,1,770,9999," + A + I + "\n"
                            "/ another\nsecond,0," + NOBODY + A + "C\n");
    front::load_story(0, 1);
    const front::StoryStore& s = front::story_store;
    ASSERT_EQ(s.count, 2);
    const front::StoryRecord& r = s.records[0];
    EXPECT_STREQ(r.label, "first");
    EXPECT_EQ(r.background, 1);
    const front::StoryPortrait& p = r.portrait[0];
    EXPECT_EQ((std::vector<int>{p.character, p.shown, p.lit, p.expression, p.x, p.y}),
              (std::vector<int>{3, 1, 0, 2, 230, 310}));
    const front::StoryPortrait& q = r.portrait[1];
    EXPECT_EQ((std::vector<int>{q.character, q.shown, q.lit, q.expression, q.x, q.y}),
              (std::vector<int>{5, 1, 1, 1, 770, 9999}));
    EXPECT_EQ(std::string(r.text), A + I);
    EXPECT_STREQ(s.records[1].label, "second");
    EXPECT_EQ(std::string(s.records[1].text), A + "C");
    EXPECT_TRUE(front::story_end_record(s.records[2]));
}

TEST_F(StoryTest, NumberLongerThanFourDigitsLeavesItsCommaToTheNextField) {
    // "12345," for first x: x reads 1234 and drops the 5, first y reads the
    // comma left over as 0, and every later field moves one place along.
    write_script("0_2.str", "L,0,0,1,1,0,12345,310,0,1,0,0,770,310,TEXT\n");
    front::load_story(0, 2);
    const front::StoryRecord& r = front::story_store.records[0];
    const front::StoryPortrait& q = r.portrait[1];
    EXPECT_EQ(r.portrait[0].x, 1234);
    EXPECT_EQ(r.portrait[0].y, 0);
    EXPECT_EQ((std::vector<int>{q.character, q.shown, q.lit, q.expression, q.x, q.y}),
              (std::vector<int>{3, 0, 0, 1, 0, 0}));  // "3" and "1" of "310", then "0," "0," "1," "0," "0,"
    EXPECT_EQ(std::string(r.text), "770,310,TEXT");
}

TEST_F(StoryTest, StoreHoldsAt127RecordsAndTheMarker) {
    std::string many;
    for (int i = 0; i < 140; ++i) many += "l,0," + NOBODY + A + "\n";
    write_script("1_1.str", many);
    front::load_story(1, 1);
    EXPECT_EQ(front::story_store.count, front::STORY_RECORDS - 1);
    EXPECT_TRUE(front::story_end_record(front::story_store.records[front::STORY_RECORDS - 1]));
}

TEST_F(StoryTest, MissingScriptReportsAndKeepsTheStore) {
    write_script("0_1.str", "kept,0," + NOBODY + A + "C\n");
    front::load_story(0, 1);
    write_script("4_2.str", "");
    const struct {
        int second;
        core::LoadProblem problem;
        const char* named;
    } cases[] = {
        {1, core::LOAD_MISSING, "read error: dat/adv/4_1.str is missing or unreadable\n"},
        {2, core::LOAD_EMPTY, "read error: dat/adv/4_2.str is empty\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(front::load_story(4, c.second).problem, c.problem);
        bool reported = false;
        for (int i = 0; i < platform::debug_line_count(); ++i)
            reported |= std::string(platform::debug_line_text(i)) == c.named;
        EXPECT_TRUE(reported) << c.named;
    }
    EXPECT_EQ(front::story_store.count, 1);
    EXPECT_STREQ(front::story_store.records[0].label, "kept");
}

TEST_F(StoryTest, PageTypedACharacterAFrameRevealedThenTurnedByAttack) {
    write_script("0_1.str", "a,0," + NOBODY + A + I + "\n"
                            "b,0," + NOBODY + I + "\n"
                            "c,0," + NOBODY + A + "C\n"
                            "d,0," + NOBODY + I + A + "C\n");
    front::load_story(0, 1);
    frame();
    EXPECT_EQ(row(0), A);
    frame();
    EXPECT_EQ(row(0), A + I);
    frame();  // end of the first line: the next row starts empty
    EXPECT_EQ(front::story_runner.row, 1);
    EXPECT_EQ(row(1), "");
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ((std::vector<std::string>{row(0), row(1), row(2)}), (std::vector<std::string>{A + I, I, A}));
    EXPECT_EQ(front::story_runner.record, 2);  // waits at the page end
    EXPECT_EQ(front::story_runner.byte, 2);

    // From scratch: Attack in the middle of the first row shows the page.
    front::story_runner = front::StoryRunner{};
    frame();
    frame(true);
    EXPECT_EQ((std::vector<std::string>{row(0), row(1), row(2)}), (std::vector<std::string>{A + I, I, A}));
    EXPECT_EQ(front::story_runner.row, 2);
    frame();  // released
    frame(true);  // the second press starts the next page
    EXPECT_EQ(front::story_runner.record, 3);
    EXPECT_EQ(front::story_runner.row, 0);
    EXPECT_EQ(row(0), I);
    EXPECT_EQ(core::flow.scene, core::SCENE_BOOT);
}

TEST_F(StoryTest, AnchorHeldFillsAPageThenTurnsItAndTheEndMovesTheScene) {
    write_script("0_1.str", "a,0," + NOBODY + A + "\nb,0," + NOBODY + I + "C\nc,0," + NOBODY + A + "C\n");
    front::load_story(0, 1);
    core::flow.scene = core::SCENE_STORY_BEFORE_STAGE;
    frame(false, true);
    EXPECT_EQ((std::vector<std::string>{row(0), row(1)}), (std::vector<std::string>{A, I}));
    frame(false, true);  // turned, and the one-character page 2 typed in the same frame
    EXPECT_EQ(front::story_runner.record, 2);
    EXPECT_EQ(core::flow.scene, core::SCENE_STORY_BEFORE_STAGE);
    frame(false, true);  // turned onto the end marker
    EXPECT_EQ(core::flow.scene, core::SCENE_STAGE_LOAD);
    EXPECT_EQ(front::story_runner.record, 0);
    EXPECT_EQ(front::story_runner.slot[0].shown, 0);
}

TEST_F(StoryTest, EmptyStoreEndsAtOnceAndOverlongPagesAreCutAtFiveRows) {
    front::story_store.count = 0;
    front::story_store.records[0] = front::StoryRecord{};
    front::story_store.records[0].text[0] = front::STORY_END_MARK;
    core::flow.scene = core::SCENE_STORY_BEFORE_STAGE;
    frame();
    EXPECT_EQ(core::flow.scene, core::SCENE_STAGE_LOAD);

    std::string seven;
    for (int i = 0; i < 7; ++i) seven += "r,0," + NOBODY + (i == 6 ? I + "C" : A) + "\n";
    write_script("0_1.str", seven);
    front::load_story(0, 1);
    frame(true);
    EXPECT_EQ(front::story_runner.record, 6);
    for (int r = 0; r < front::STORY_ROWS; ++r) EXPECT_EQ(row(r), A) << r;
}

TEST_F(StoryTest, SingleByteCharactersAreNeverSplit) {
    // "Z" then "あ": typed as one byte, then two; a lone lead byte at the end is dropped.
    write_script("0_1.str", "a,0," + NOBODY + "Z" + A + "\x82" + "\n");
    front::load_story(0, 1);
    frame();
    EXPECT_EQ(row(0), "Z");
    frame();
    EXPECT_EQ(row(0), "Z" + A);
    frame();
    EXPECT_EQ(row(0), "Z" + A);
}

// English scripts come from their own folder, and their rows hold the
// letter C anywhere: only a C that closes a row's text ends the page.
TEST_F(StoryTest, EnglishScriptFromItsFolderWithCapitalCInItsRows) {
    fs::create_directories(dir / "adv" / "en");
    std::ofstream(dir / "adv" / "en" / "0_1.str", std::ios::binary) << "a,0," + NOBODY + "Cap\n"
                                                                     << "b,0," + NOBODY + "ARC C\n";
    write_script("0_1.str", "j,0," + NOBODY + A + "C\n");
    core::set_language(core::LANGUAGE_EN);
    front::load_story(0, 1);
    core::set_language(core::LANGUAGE_JA);
    ASSERT_STREQ(front::story_store.records[0].label, "a");
    frame(true);  // the whole page at once: both rows, up to the page end
    EXPECT_EQ((std::vector<std::string>{row(0), row(1)}), (std::vector<std::string>{"Cap", "ARC "}));
    EXPECT_EQ(front::story_runner.record, 1);
    EXPECT_EQ(front::story_runner.byte, 4);
    front::load_story(0, 1);
    EXPECT_STREQ(front::story_store.records[0].label, "j");
}

TEST_F(StoryTest, UnlitPortraitIsDimmedWithoutItsSpeakerFrame) {
    front::story_images.portraits[3 * front::STORY_EXPRESSIONS + 1] = flat_picture(40, 40, 255, 255, 255);
    front::story_images.speaker[0] = flat_picture(20, 20, 0, 255, 0);
    front::story_images.speaker[1] = flat_picture(20, 20, 0, 0, 255);
    struct Case {
        const char* lit;
        uint32_t portrait, frame;
    };
    for (const Case c : {Case{"0", 0x7B7B7Bu, 0u}, Case{"1", 0xFFFFFFu, 0x00FF00u}}) {
        write_script("0_1.str", std::string("a,0,3,1,") + c.lit + ",1,300,200,0,0,0,0,0,0," + A + "C\n");
        front::load_story(0, 1);
        frame();
        capture();
        EXPECT_EQ(at(300, 200), c.portrait) << "lit " << c.lit;
        EXPECT_EQ(at(30, 452), c.frame) << "lit " << c.lit;
    }
}

TEST_F(StoryTest, SkyDriftsInStageStoriesAndStandsStillInTheEndingStory) {
    // A narrow red sky: its left edge shows where the drift has put it.
    front::story_images.sky = flat_picture(4, 750, 255, 0, 0);
    write_script("0_1.str", "a,0," + NOBODY + A + "C\n");
    front::load_story(0, 1);
    struct Case {
        int scene;
        int frame_after;  // scene_frame after four steps from 100
        int sky_x;        // where the last step drew the sky
    };
    for (const Case c : {Case{core::SCENE_STORY_BEFORE_STAGE, 104, 51}, Case{core::SCENE_ENDING_STORY, 100, 50}}) {
        core::flow.scene = c.scene;
        core::flow.scene_frame = 100;
        for (int i = 0; i < 4; ++i) {
            platform::clear_screen();
            app::run_scene_step();
        }
        EXPECT_EQ(core::flow.scene_frame, c.frame_after) << c.scene;
        capture();
        EXPECT_EQ(at(c.sky_x, 10), 0xFF0000u) << c.scene;
        EXPECT_EQ(at(c.sky_x + 4, 10), 0u) << c.scene;
    }
}

}  // namespace
