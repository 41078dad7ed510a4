// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language setting: where its first value comes from, how the
// configuration file keeps it, the options row that switches it, and the
// pictures and faces the platform draws for it.
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/words.h"
#include "front/options.h"
#include "platform/platform.h"
#include "picture_fixture.h"
#include "scratch_dat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace {

TEST(LanguageFromLocale, FirstSetVariableDecides) {
    const struct {
        const char *all, *messages, *lang;
        core::Language expected;
    } cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", core::LANGUAGE_JA},
        {nullptr, nullptr, "en_US.UTF-8", core::LANGUAGE_EN},
        {nullptr, nullptr, "de_DE.UTF-8", core::LANGUAGE_EN},
        {nullptr, nullptr, nullptr, core::LANGUAGE_EN},
        {"", "", "", core::LANGUAGE_EN},
        {"C", nullptr, "ja_JP.UTF-8", core::LANGUAGE_EN},   // LC_ALL overrides LANG
        {"", "ja_JP.UTF-8", "en_GB", core::LANGUAGE_JA},   // an empty LC_ALL is not set
        {nullptr, "en_US", "ja_JP", core::LANGUAGE_EN},
        {"ja", nullptr, nullptr, core::LANGUAGE_JA},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::language_from_locale(c.all, c.messages, c.lang), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(LanguageCodes, OnlyEnAndJa) {
    core::Language l = core::LANGUAGE_COUNT;
    EXPECT_TRUE(core::parse_language("en", &l));
    EXPECT_EQ(l, core::LANGUAGE_EN);
    EXPECT_TRUE(core::parse_language("ja", &l));
    EXPECT_EQ(l, core::LANGUAGE_JA);
    for (const char* bad : {"", "EN", "english", "jp", "e"}) EXPECT_FALSE(core::parse_language(bad, &l)) << bad;
    EXPECT_FALSE(core::parse_language(nullptr, &l));
}

class LanguageTest : public ScratchDatTest {
protected:
    void SetUp() override {
        ScratchDatTest::SetUp();
        core::unpin_language();
        core::set_language(core::LANGUAGE_JA);
    }
    void TearDown() override {
        core::unpin_language();
        core::set_language(core::LANGUAGE_JA);
        ScratchDatTest::TearDown();
    }
    // One options frame with these keys held, after a frame with none.
    void tap(std::initializer_list<int> keys) {
        for (bool held : {false, true}) {
            unsigned char state[core::KEY_COUNT] = {};
            if (held) {
                for (int k : keys) state[k] = 1;
            }
            core::update_keyboard(state);
            core::update_pad(0);
            front::run_options();
        }
    }
    void write_picture(const std::string& name, int w, int h) {
        std::filesystem::create_directories((dat / name).parent_path());
        std::ofstream(dat / name, std::ios::binary) << black_png(w, h);
    }
};

// The tagged line keeps the choice; reading it applies it unless the
// command line pinned another; a file without it leaves the locale's.
TEST_F(LanguageTest, ConfigurationKeepsTheLanguage) {
    core::set_language(core::LANGUAGE_EN);
    ASSERT_TRUE(core::save_config());
    EXPECT_NE(read_config().find("\n/language\nen\n"), std::string::npos) << read_config();

    core::set_language(core::LANGUAGE_JA);
    core::load_config();
    EXPECT_EQ(core::language(), core::LANGUAGE_EN);

    core::pin_language(core::LANGUAGE_JA);
    core::load_config();
    EXPECT_EQ(core::language(), core::LANGUAGE_JA) << "the command line wins";

    core::unpin_language();
    core::set_language(core::LANGUAGE_EN);
    write_config("/header\n0,1,2,3,6,4,5,11,7,4,4\n/language\r\nja\r\n");
    core::load_config();
    EXPECT_EQ(core::language(), core::LANGUAGE_JA) << "line ends of another system";
    write_config("/header\n0,1,2,3,6,4,5,11,7,4,4\n/language\nfr\n");
    core::load_config();
    EXPECT_EQ(core::language(), core::LANGUAGE_JA) << "an unknown language changes nothing";
    write_config("/header\n0,1,2,3,6,4,5,11,7,4,4\n");
    core::set_language(core::LANGUAGE_EN);
    core::load_config();
    EXPECT_EQ(core::language(), core::LANGUAGE_EN) << "no line: the locale's choice stands";
}

// The language row is the last: Up from the first row reaches it; Right
// (or Attack) switches at once and writes the configuration.
TEST_F(LanguageTest, OptionsRowSwitchesAtOnceAndSaves) {
    enum Key : int { KEY_Z = 0x2C, KEY_UP = 0xC8, KEY_RIGHT = 0xCD };
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    core::config.working = core::config.live;
    core::flow.scene = core::SCENE_OPTIONS;
    front::option_cursor = front::OPTION_ATTACK;
    tap({KEY_UP});
    EXPECT_EQ(front::option_cursor, front::OPTION_LANGUAGE);
    tap({KEY_RIGHT});
    EXPECT_EQ(core::language(), core::LANGUAGE_EN);
    EXPECT_NE(read_config().find("\n/language\nen\n"), std::string::npos) << read_config();
    tap({KEY_Z});
    EXPECT_EQ(core::language(), core::LANGUAGE_JA);
    EXPECT_NE(read_config().find("\n/language\nja\n"), std::string::npos) << read_config();
    EXPECT_EQ(core::flow.scene, core::SCENE_OPTIONS);
}

// A picture with an English variant under dat/img/en/ is drawn as that
// variant while text is set in Latin; one without keeps its own.
TEST_F(LanguageTest, EnglishVariantOfAPicture) {
    write_picture("img/card.dat", 6, 4);
    write_picture("img/en/card.dat", 9, 3);
    write_picture("img/plain.dat", 5, 5);
    const int card = platform::load_image("dat/img/card.dat");
    const int plain = platform::load_image("dat/img/plain.dat");
    ASSERT_GE(card, 0);
    ASSERT_GE(plain, 0);
    int w = 0, h = 0;
    platform::image_size(card, &w, &h);
    EXPECT_EQ(w * 100 + h, 604);
    core::set_language(core::LANGUAGE_EN);
    platform::image_size(card, &w, &h);
    EXPECT_EQ(w * 100 + h, 903);
    platform::image_size(plain, &w, &h);
    EXPECT_EQ(w * 100 + h, 505);
    core::set_language(core::LANGUAGE_JA);
    platform::image_size(card, &w, &h);
    EXPECT_EQ(w * 100 + h, 604);
    platform::delete_image(card);
    write_picture("img/later.dat", 7, 7);
    const int later = platform::load_image("dat/img/later.dat");
    ASSERT_EQ(later, card) << "the freed handle is taken again";
    core::set_language(core::LANGUAGE_EN);
    platform::image_size(later, &w, &h);
    EXPECT_EQ(w * 100 + h, 707) << "the variant went with its picture";
}

// English is set in its own face; Japanese words keep the Japanese face
// whatever the language, so a language's own name always has its glyphs.
TEST_F(LanguageTest, TextFacePerLanguage) {
    const int font = platform::create_font("ＭＳ Ｐゴシック", 30, 3, platform::FONT_ANTIALIASING_EDGE);
    ASSERT_GE(font, 0);
    const int latin_saved = [&] {
        core::set_language(core::LANGUAGE_EN);
        return platform::text_width(font, "Saved settings");
    }();
    const int latin_japanese = platform::text_width(font, "日本語");
    core::set_language(core::LANGUAGE_JA);
    EXPECT_NE(platform::text_width(font, "Saved settings"), latin_saved);
    EXPECT_EQ(platform::text_width(font, "日本語"), latin_japanese);
    EXPECT_GT(latin_japanese, 0);
}

}  // namespace
