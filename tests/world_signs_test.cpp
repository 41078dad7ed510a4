// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first stage's boards name the keys and pad buttons bound now: after a
// rebinding they name the new ones, and the pad's part shows only with a pad.
#include "core/config.h"
#include "core/words.h"
#include "platform/platform.h"
#include "world/signs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr int KEY_A = 0x1E;  // the game's scan code of the A key
constexpr int LINE_CHARS = 96;

struct KeysLineCase {
    const char* name;
    int sign;
    bool with_pad;
    const char* expected;
};

class SignKeysLineTest : public ::testing::TestWithParam<KeysLineCase> {
protected:
    core::Config saved;
    core::Language saved_language = core::LANGUAGE_JA;
    void SetUp() override {
        platform::Options o;
        o.headless = true;
        ASSERT_EQ(platform::init(o), 0);
        saved = core::config;
        saved_language = core::language();
        core::set_language(core::LANGUAGE_EN);
        // The anchor moved from X to A on the keyboard and from its default
        // button to Y on the pad.
        core::config.keys = core::DEFAULT_KEYS;
        core::config.keys.anchor = KEY_A;
        core::config.live.up = platform::JOYPAD_UP;
        core::config.live.right = platform::JOYPAD_RIGHT;
        core::config.live.anchor = platform::JOYPAD_Y;
    }
    void TearDown() override {
        core::config = saved;
        core::set_language(saved_language);
        platform::shutdown();
    }
};

TEST_P(SignKeysLineTest, NamesTheBindingsOfNow) {
    char line[LINE_CHARS];
    world::sign_keys_line(GetParam().sign, GetParam().with_pad, line, sizeof line);
    EXPECT_STREQ(line, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SignKeysLineTest,
    ::testing::Values(KeysLineCase{"WeaponKeyboardOnly", 0, false, "[A]"},
                      KeysLineCase{"WeaponWithPad", 0, true, "[A]  /  Pad [Y]"},
                      KeysLineCase{"ReelInWithPad", 1, true, "[Up] + [A]  /  Pad [Up] + [Y]"},
                      KeysLineCase{"SwingWithPad", 2, true, "[Right] + [A]  /  Pad [Right] + [Y]"},
                      KeysLineCase{"NoSuchBoard", 3, true, ""}, KeysLineCase{"NegativeBoard", -1, true, ""}),
    [](const ::testing::TestParamInfo<KeysLineCase>& info) { return std::string(info.param.name); });

// A line longer than the buffer is cut, never written past its end.
TEST_F(SignKeysLineTest, ShortBufferIsCutNotOverrun) {
    char line[LINE_CHARS];
    std::memset(line, '#', sizeof line);
    constexpr int SHORT = 8;
    world::sign_keys_line(2, true, line, SHORT);
    EXPECT_STREQ(line, "[Right]");
    EXPECT_EQ(line[SHORT], '#');
}

}  // namespace
