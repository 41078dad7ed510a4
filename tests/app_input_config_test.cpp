// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input hold counters and their merge, CheckStatePad, and the configuration
// file's reader and crash-safe writer.
#include "core/config.h"
#include "core/input.h"
#include "core/sounds.h"
#include "front/options.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scratch_dat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Keyboard index the tests press for Attack; as 44 it is the attack entry of the shipped /keys
// line, so with the default bindings it feeds whatever pad counter config.live.attack names.
constexpr int KEY_Z = 0x2C;

// One frame of input: listed keys read as down, every other key as up, then the pad bits follow. A
// key held across frames must be listed in each call, and an empty call is a release.
void frame(std::initializer_list<int> keys, unsigned pad = 0) {
    unsigned char state[core::KEY_COUNT] = {};
    for (int k : keys) state[k] = 1;
    core::update_keyboard(state);
    core::update_pad(pad);
}

// The hold counters and config are globals, so each test starts from a fresh Config and zeroed
// counters instead of whatever the previous test left.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::config = core::Config{};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
    }
};

TEST_F(InputTest, KeyHeldCountsUpAndDropsToZero) {
    core::config.live.attack = 4;
    // Three held frames count 1, 2, 3; the release on the fourth drops the count straight to 0
    // rather than counting down.
    const int expected[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) {
        if (i < 3) {
            frame({KEY_Z});
        } else {
            frame({});
        }
        EXPECT_EQ(core::key_hold[KEY_Z], expected[i]);
        // Attack() returns the merged counter, so it matches key_hold while only the key is in
        // play.
        EXPECT_EQ(core::Attack(), expected[i]);
    }
}

TEST_F(InputTest, KeyJoiningAHeldButtonIsNoNewPress) {
    core::config.live.attack = 4;
    // Pad bit 4 held ten frames brings counter 4 to 10.
    for (int i = 0; i < 10; ++i) frame({}, 1u << 4);
    frame({KEY_Z}, 1u << 4);
    // Z joining the held button continues the pad's count, 10 + 1 = 11, instead of restarting at 1
    // as a fresh press would.
    EXPECT_EQ(core::Attack(), 11);
}

TEST_F(InputTest, WithEveryAssignmentZeroEveryKeyFeedsCounterZero) {
    // The nine keys of the shipped /keys line, 203,200,205,208,44,57,42,1,45, written in hex; with
    // the fresh Config every function is assigned counter 0.
    const int keys[] = {0xCB, 0xC8, 0xCD, 0xD0, 0x2C, 0x39, 0x2A, 0x01, 0x2D};
    for (int k : keys) {
        // The empty frame releases the previous key, so each key starts a fresh press at 1.
        frame({});
        frame({k});
        EXPECT_EQ(core::pad_hold[0], 1) << std::hex << k;
        // Jump and Start also read counter 0, so one press shows in both.
        EXPECT_EQ(core::Jump(), 1);
        EXPECT_EQ(core::Start(), 1);
    }
}

// A rebound key feeds its function and the old key no longer does; scripted
// runs merge the default keys whatever is bound, and a recording names the
// rebound key as its function's default key.
TEST_F(InputTest, ReboundKeysFeedTheirFunctions) {
    constexpr int KEY_A = 0x1E;
    // The shipped button assignments, in which attack is counter 6.
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    core::config.keys.attack = KEY_A;
    frame({KEY_Z});
    EXPECT_EQ(core::Attack(), 0);
    frame({KEY_A});
    EXPECT_EQ(core::Attack(), 1);
    // Marks A as down in raw_keys so that keys_as_defaults has a press to translate.
    core::raw_keys[KEY_A] = 1;
    unsigned char named[core::KEY_COUNT];
    core::keys_as_defaults(named);
    // The press on the rebound key A is reported under Z, attack's default key, and A itself reads
    // as up.
    EXPECT_EQ(named[KEY_Z], 1);
    EXPECT_EQ(named[KEY_A], 0);
    // With the flag set, the default key Z feeds attack again although A is still bound.
    core::keys_fixed_to_defaults = true;
    frame({});
    frame({KEY_Z});
    EXPECT_EQ(core::Attack(), 1);
    // SetUp does not reset the flag or raw_keys, so they are cleared here before later tests run.
    core::keys_fixed_to_defaults = false;
    std::memset(core::raw_keys, 0, sizeof core::raw_keys);
}

TEST_F(InputTest, AssignmentOutsidePadIsSkipped) {
    // 40 lies past the pad's counters, so the press may change none of them.
    core::config.live.attack = 40;
    frame({KEY_Z});
    for (int b = 0; b < core::PAD_COUNT; ++b) EXPECT_EQ(core::pad_hold[b], 0);
}

TEST_F(InputTest, CheckStatePadRejectsBadIndexWithMessage) {
    platform::Options o;
    o.headless = true;
    // Headless init provides the debug line log that the messages are counted in; shutdown at the
    // end undoes it.
    ASSERT_EQ(platform::init(o), 0);
    // 0xFFFF holds all sixteen bits, so the valid indices 0 and 15 each report a hold count of 1.
    frame({}, 0xFFFF);
    EXPECT_EQ(core::CheckStatePad(15), 1);
    EXPECT_EQ(core::CheckStatePad(0), 1);
    const int before = platform::debug_line_count();
    // 16 and -1 fall outside 0 to 15: each returns -1 and appends one debug line, checked by the
    // count rising by exactly two.
    EXPECT_EQ(core::CheckStatePad(16), -1);
    EXPECT_EQ(core::CheckStatePad(-1), -1);
    ASSERT_EQ(platform::debug_line_count(), before + 2);
    EXPECT_NE(std::strstr(platform::debug_line_text(before), "CheckStatePadに渡した値が不正です"), nullptr);
    platform::shutdown();
}

// A data folder of its own for each configuration test.
class ConfigTest : public ScratchDatTest {
protected:
    void write(const std::string& text) { write_config(text); }
    std::string read() { return read_config(); }
};

TEST_F(ConfigTest, ReadsFieldsInOrderIntoLiveAndWorkingCopies) {
    // The first line is skipped whatever it says, and CRLF endings read like LF.
    write("any header at all\r\n0,1,2,3,4,5,6,7,8,4,4\r\n");
    core::load_config();
    const core::KeyAssignments& k = core::config.live;
    // The file order is down, left, right, up, attack, jump, anchor, start, bomb, then the music
    // and effect steps.
    EXPECT_EQ((std::array{k.down, k.left, k.right, k.up, k.attack, k.jump, k.anchor, k.start, k.bomb}),
              (std::array{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(core::config.music_step, 4);
    EXPECT_EQ(core::config.effect_step, 4);
    const core::KeyAssignments& w = core::config.working;
    // After a load, the working copy's five action fields must equal the live ones.
    EXPECT_EQ((std::array{w.attack, w.jump, w.anchor, w.start, w.bomb}), (std::array{4, 5, 6, 7, 8}));
}

// The eleven values in file order.
std::array<int, core::CONFIG_FIELD_COUNT> config_values() {
    // Same order the loader reads the fields in, so index i matches bit i of parse_config_text's
    // mask.
    const core::KeyAssignments& k = core::config.live;
    return {k.down, k.left, k.right, k.up, k.attack, k.jump, k.anchor, k.start, k.bomb,
            core::config.music_step, core::config.effect_step};
}

std::array<int, core::CONFIG_FIELD_COUNT> shipped_values() {
    std::array<int, core::CONFIG_FIELD_COUNT> v;
    core::shipped_config_values(v.data());
    return v;
}

// A field is at most three characters with its comma; a field with no
// digits, cut off or outside what the game uses takes the shipped value.
TEST_F(ConfigTest, DamagedFieldsTakeTheShippedValues) {
    // -1 is never an accepted value of any field here, so it can mark an expected shipped value
    // without clashing.
    constexpr int S = -1;  // the shipped value of that field
    struct Case {
        const char* name;
        std::string text;
        std::array<int, core::CONFIG_FIELD_COUNT> expected;
    };
    // In "three digits" the reader takes 123 as three characters with no comma, so field 0 fails;
    // the comma then forms field 1, which has no digits, and 8 and 9 land in fields 2 and 3. In
    // "out of range", 16 and -1 fail as buttons, and 5 and 9 fail as steps while 4 passes.
    const Case cases[] = {
        {"whole", "h\r\n1,0,3,2,7,8,9,10,12,0,4\r\n", {1, 0, 3, 2, 7, 8, 9, 10, 12, 0, 4}},
        {"two digits", "h\n12,8,9\n", {12, 8, 9, S, S, S, S, S, S, S, S}},
        {"three digits, comma read as the next field", "h\n123,8,9\n", {S, S, 8, 9, S, S, S, S, S, S, S}},
        {"no digits", "h\nx1,,9\n", {S, S, 9, S, S, S, S, S, S, S, S}},
        {"cut short", "h\n9", {9, S, S, S, S, S, S, S, S, S, S}},
        {"cut in the line", "h\n0,1,2,3,6,4", {0, 1, 2, 3, 6, 4, S, S, S, S, S}},
        {"empty", "", {S, S, S, S, S, S, S, S, S, S, S}},
        {"header only", "/h,e,a,d\n", {S, S, S, S, S, S, S, S, S, S, S}},
        {"out of range", "h\n16,-1,2,3,6,4,5,11,7,5,9\n", {S, S, 2, 3, 6, 4, 5, 11, 7, S, S}},
        {"garbage", std::string("\x89\x00\xff\n\xfe\x01,,\x80\x81", 10), {S, S, S, S, S, S, S, S, S, S, S}},
    };
    const auto shipped = shipped_values();
    for (const Case& c : cases) {
        std::array<int, core::CONFIG_FIELD_COUNT> expected = c.expected;
        unsigned damaged = 0;
        // Each S becomes the shipped value and sets bit i of the mask the parser should return;
        // "two digits" leaves fields 3 to 10 unread, giving 0x7F8.
        for (int i = 0; i < core::CONFIG_FIELD_COUNT; ++i) {
            if (expected[i] != S) continue;
            expected[i] = shipped[i];
            damaged |= 1u << i;
        }
        // Reset so a field the case leaves unread cannot pass by keeping the previous case's
        // value.
        core::config = core::Config{};
        write(c.text);
        core::load_config();
        EXPECT_EQ(config_values(), expected) << c.name;
        const core::KeyAssignments& w = core::config.working;
        EXPECT_EQ((std::array{w.attack, w.jump, w.anchor, w.start, w.bomb}),
                  (std::array{expected[4], expected[5], expected[6], expected[7], expected[8]}))
            << c.name;
        // parse_config_text works on the bytes alone and returns the same mask of fields that took
        // shipped values.
        EXPECT_EQ(core::parse_config_text(c.text.data(), static_cast<int>(c.text.size())), damaged) << c.name;
    }
}

TEST_F(ConfigTest, DamagedFileIsNamedOnceAndTheNextSaveWritesItWhole) {
    // Fields 0, 1 and 3 are read; right is empty, and attack through the effect step are missing.
    write("h\n0,1,,3\n");
    const int before = platform::debug_line_count();
    core::load_config();
    // All damaged fields go into one line, not one per field.
    ASSERT_EQ(platform::debug_line_count(), before + 1);
    const std::string message = platform::debug_line_text(before);
    for (const char* name : {"right", "attack", "effect volume"}) {
        EXPECT_NE(message.find(name), std::string::npos) << message;
    }
    EXPECT_EQ(message.find("left"), std::string::npos) << message;
    core::save_config();
    const std::string text = read();
    const std::string body = text.substr(text.find('\n') + 1);
    // The save writes all eleven values, with shipped ones filling the gaps, so right becomes 2
    // and the tail 6,4,5,11,7,4,4.
    EXPECT_EQ(body.substr(0, body.find('\n') + 1), "0,1,2,3,6,4,5,11,7,4,4\n");
    EXPECT_NE(body.find("/keys"), std::string::npos) << body;
    core::load_config();
    // The rewritten file is whole, so loading it again adds no line.
    EXPECT_EQ(platform::debug_line_count(), before + 1);  // nothing more to say
}

// Two functions on one pad button, or on one keyboard key, would make one
// press do both: each of them takes its shipped button or key, and when that
// still leaves two on one, the whole group takes the shipped ones. One debug
// line says so, together with any unreadable field.
TEST_F(ConfigTest, SharedButtonsAndKeysTakeTheShippedOnes) {
    using Buttons = std::array<int, 9>;
    using Keys = std::array<int, core::KEY_BINDING_COUNT>;
    // The shipped line in button order: down, left, right, up, attack, jump, anchor, start, bomb.
    constexpr Buttons SHIPPED_BUTTONS = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    const core::KeyBindings d = core::DEFAULT_KEYS;
    // Keys use a different order from the buttons: left, up, right, down, attack, jump, bomb,
    // start, anchor.
    const Keys default_keys = {d.left, d.up, d.right, d.down, d.attack, d.jump, d.bomb, d.start, d.anchor};
    // Bits 0 to 8 stand for the nine button fields in file order.
    constexpr unsigned ALL_BUTTONS = 0x1FF;
    // Key fields report in the same mask, in binding order, shifted up by CONFIG_KEY_BIT.
    constexpr unsigned ALL_KEYS = 0x1FFu << core::CONFIG_KEY_BIT;
    const std::string shipped_line = "h\n0,1,2,3,6,4,5,11,7,4,4\n";
    struct Case {
        const char* name;
        std::string text;
        Buttons buttons;
        Keys keys;
        unsigned shipped;     // what parse_config_text reports
        const char* message;  // in the one debug line; null: no line
    };
    // In "one pair", attack and jump both on 9 set bits 4 and 5 (0x30) and take 6 and 4. In "the
    // shipped buttons collide again", down is 6, attack's shipped button, so the whole group
    // resets. In the last case left is 44, attack's default, and attack's unreadable field takes
    // that same 44, so both reset: bits 0 and 4, 0x11.
    const Case cases[] = {
        {"the shipped settings", shipped_line + "/keys\n203,200,205,208,44,57,42,1,45\n", SHIPPED_BUTTONS,
         default_keys, 0, nullptr},
        {"a swap is no sharing", "h\n0,1,2,3,4,6,5,11,7,4,4\n/keys\n200,203,205,208,57,44,42,1,45\n",
         {0, 1, 2, 3, 4, 6, 5, 11, 7}, {200, 203, 205, 208, 57, 44, 42, 1, 45}, 0, nullptr},
        {"every button the same", "h\n4,4,4,4,4,4,4,4,4,4,4\n", SHIPPED_BUTTONS, default_keys, ALL_BUTTONS,
         "config.cfg: buttons of down, left, right, up, attack, jump, anchor, start, bomb shared, the shipped"},
        {"one pair", "h\n0,1,2,3,9,9,5,11,7,4,4\n", SHIPPED_BUTTONS, default_keys, 0x30,
         "config.cfg: buttons of attack, jump shared, the shipped setting is used"},
        {"the shipped buttons collide again", "h\n6,1,2,3,9,9,5,11,7,4,4\n", SHIPPED_BUTTONS, default_keys,
         ALL_BUTTONS, "buttons of attack, jump shared (all buttons reset)"},
        {"unreadable and shared in one line", "h\n0,1,,3,9,9,5,11,7,4,4\n", SHIPPED_BUTTONS, default_keys, 0x34,
         "config.cfg: right unreadable; buttons of attack, jump shared, the shipped"},
        {"every key the same", shipped_line + "/keys\n30,30,30,30,30,30,30,30,30\n", SHIPPED_BUTTONS, default_keys,
         ALL_KEYS, "keys of left, up, right, down, attack, jump, bomb, start, anchor shared"},
        {"one pair of keys", shipped_line + "/keys\n30,30,32,31,36,57,42,1,37\n", SHIPPED_BUTTONS,
         {d.left, d.up, 32, 31, 36, 57, 42, 1, 37}, 0x3u << core::CONFIG_KEY_BIT,
         "config.cfg: keys of left, up shared, the shipped setting is used"},
        {"the default keys collide again", shipped_line + "/keys\n30,30,203,31,36,57,42,1,37\n", SHIPPED_BUTTONS,
         default_keys, ALL_KEYS, "keys of left, up shared (all keys reset)"},
        {"a missing key takes a default another key has", shipped_line + "/keys\n44,200,205,208,x\n",
         SHIPPED_BUTTONS, default_keys, 0x11u << core::CONFIG_KEY_BIT,
         "config.cfg: keys of left, attack shared, the shipped setting is used"},
    };
    for (const Case& c : cases) {
        core::config = core::Config{};
        write(c.text);
        const int before = platform::debug_line_count();
        core::load_config();
        const core::KeyAssignments& k = core::config.live;
        EXPECT_EQ((Buttons{k.down, k.left, k.right, k.up, k.attack, k.jump, k.anchor, k.start, k.bomb}), c.buttons)
            << c.name;
        const core::KeyAssignments& w = core::config.working;
        EXPECT_EQ((std::array{w.attack, w.jump, w.anchor, w.start, w.bomb}),
                  (std::array{c.buttons[4], c.buttons[5], c.buttons[6], c.buttons[7], c.buttons[8]}))
            << c.name;
        Keys keys;
        // KEY_BINDING_FIELDS gives pointers to members in binding order, matching c.keys.
        for (int i = 0; i < core::KEY_BINDING_COUNT; ++i) keys[i] = core::config.keys.*core::KEY_BINDING_FIELDS[i];
        EXPECT_EQ(keys, c.keys) << c.name;
        // Sharing fixes never touch the step fields.
        EXPECT_EQ(core::config.music_step, 4) << c.name;
        // ASSERT ends the case before it reads a debug line that was never written.
        ASSERT_EQ(platform::debug_line_count(), before + (c.message != nullptr ? 1 : 0)) << c.name;
        if (c.message != nullptr) {
            const std::string said = platform::debug_line_text(before);
            EXPECT_NE(said.find(c.message), std::string::npos) << c.name << ": " << said;
        }
        EXPECT_EQ(core::parse_config_text(c.text.data(), static_cast<int>(c.text.size())), c.shipped) << c.name;
    }
}

TEST_F(ConfigTest, ShippedValuesAreTheShippedFile) {
    // The template lists one field per line as a name, a space and the value, with # comment lines
    // between.
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/content/config/config.cfg.in");
    ASSERT_TRUE(in);
    std::array<int, core::CONFIG_FIELD_COUNT> from_file{};
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // Stops before a twelfth value would be written past the array.
        ASSERT_LT(count, core::CONFIG_FIELD_COUNT) << line;
        from_file[count++] = std::stoi(line.substr(line.find(' ') + 1));
    }
    EXPECT_EQ(count, core::CONFIG_FIELD_COUNT);
    EXPECT_EQ(from_file, shipped_values());
}

TEST_F(ConfigTest, MissingFileSaysReadErrorAndTakesTheShippedValues) {
    // A value unlike the shipped one proves the load replaced it.
    core::config.live.jump = 9;
    testing::internal::CaptureStdout();
    core::load_config();
    // With no config file present, load_config prints readError on standard output with no
    // newline.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "readError");
    EXPECT_EQ(config_values(), shipped_values());
}

TEST_F(ConfigTest, SaveThenLoadGivesTheSameValues) {
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    core::config.music_step = 2;
    core::config.effect_step = 3;
    core::save_config();
    const std::string text = read();
    const size_t data = text.find('\n') + 1;
    // The data line follows the header and holds the steps 2 and 3 after the nine buttons.
    EXPECT_EQ(text.substr(data, text.find('\n', data) + 1 - data), "0,1,2,3,6,4,5,11,7,2,3\n");
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0x89);  // the header is Shift-JIS
    // Copy kept so the reload can be compared after the reset.
    const core::Config saved = core::config;
    core::config = core::Config{};
    core::load_config();
    EXPECT_EQ(std::memcmp(&core::config.live, &saved.live, sizeof saved.live), 0);
    EXPECT_EQ(core::config.music_step, 2);
    EXPECT_EQ(core::config.effect_step, 3);
}

// The keyboard keys and the focus setting follow the eleven values; a file
// written before they existed still loads, and its keys take the defaults.
TEST_F(ConfigTest, KeyboardKeysFollowTheElevenValues) {
    struct Case {
        const char* text;
        core::KeyBindings keys;
        bool focus_pause;
    };
    const core::KeyBindings d = core::DEFAULT_KEYS;
    // The second case has CRLF lines and a /keys tag followed by names; the third shows 0, 300, x,
    // -5 and an empty field each keeping that key's default while 31, 57, 1 and 37 are taken.
    const Case cases[] = {
        {"h\n0,1,2,3,6,4,5,11,7,3,3\n", d, true},  // an older file
        {"h\r\n0,1,2,3,6,4,5,11,7,3,3\r\n/keys left,up,right,down,attack,jump,bomb,start,anchor\r\n"
         "30,17,32,31,36,57,42,1,37\r\n/pause_on_focus_loss\r\n0\r\n",
         {30, 17, 32, 31, 36, 57, 42, 1, 37}, false},
        // unknown, out-of-range and malformed codes keep that key's default
        {"h\n0,1,2,3,6,4,5,11,7,3,3\n/keys\n0,300,x,31,-5,57,,1,37\n",
         {d.left, d.up, d.right, 31, d.attack, 57, d.bomb, 1, 37}, true},
        {"h\n0,1,2,3,6,4,5,11,7,3,3\n/keys\n30\n", {30, d.up, d.right, d.down, d.attack, d.jump, d.bomb, d.start,
                                                      d.anchor}, true},  // a short line
    };
    for (const Case& c : cases) {
        core::config = core::Config{};
        core::config.keys.left = 0x10;  // loading replaces what was there
        write(c.text);
        core::load_config();
        EXPECT_EQ(std::memcmp(&core::config.keys, &c.keys, sizeof c.keys), 0) << c.text;
        EXPECT_EQ(core::config.pause_on_focus_loss, c.focus_pause) << c.text;
        // The keys section leaves the button line's meaning alone: attack stays 6.
        EXPECT_EQ(core::config.live.attack, 6) << c.text;  // the design's values keep their meaning
        EXPECT_EQ(core::config.effect_step, 3) << c.text;
    }
    // Non-default keys and a cleared focus flag, so the round trip shows both are written.
    core::config.keys = {30, 17, 32, 31, 36, 57, 42, 1, 37};
    core::config.pause_on_focus_loss = false;
    core::save_config();
    const core::Config saved = core::config;
    core::config = core::Config{};
    core::load_config();
    EXPECT_EQ(std::memcmp(&core::config.keys, &saved.keys, sizeof saved.keys), 0);
    EXPECT_FALSE(core::config.pause_on_focus_loss);
    EXPECT_EQ(core::config.effect_step, saved.effect_step);
}

// The window line: read when whole, else the default window with one line
// on standard error; written at exit with the rest as last saved, so an
// unsaved volume change stays unsaved.
TEST_F(ConfigTest, WindowLineIsReadAndWrittenApartFromUnsavedChanges) {
    struct Case {
        const char* line;
        bool fullscreen;
        int width, height;
        bool complaint;
    };
    const Case cases[] = {
        {"1,1600,900", true, 1600, 900, false},
        {"0,800,600", false, 800, 600, false},
        {"2,800,600", false, 0, 0, true},     // full screen is 0 or 1
        {"0,100,600", false, 0, 0, true},     // too small to play in
        {"0,800", false, 0, 0, true},         // cut short
        {"0,800,600x", false, 0, 0, true},    // trailing rubbish
        {"1,99999,600", false, 0, 0, true},  // beyond any display
    };
    for (const Case& c : cases) {
        write(std::string("h\n0,1,2,3,6,4,5,11,7,3,3\n/window fullscreen,width,height\n") + c.line + "\n");
        testing::internal::CaptureStderr();
        core::load_config();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(core::config.fullscreen, c.fullscreen) << c.line;
        EXPECT_EQ(core::config.window_width, c.width) << c.line;
        EXPECT_EQ(core::config.window_height, c.height) << c.line;
        // The complaint goes to standard error and names the window line; good lines say nothing
        // there.
        EXPECT_EQ(err.find("window line") != std::string::npos, c.complaint) << c.line << ": " << err;
    }
    write("h\n0,1,2,3,6,4,5,11,7,3,3\n");
    core::load_config();
    core::config.music_step = 1;  // changed on the options screen, not saved
    // save_window_setting writes the window line together with the values last loaded from the
    // file, so the unsaved step 1 stays out and 3 is written back; true means the write succeeded.
    ASSERT_TRUE(core::save_window_setting(true, 1200, 900));
    EXPECT_NE(read().find("0,1,2,3,6,4,5,11,7,3,3\n"), std::string::npos) << read();
    EXPECT_NE(read().find("/window fullscreen,width,height\n1,1200,900\n"), std::string::npos) << read();
    core::config = core::Config{};
    core::load_config();
    EXPECT_TRUE(core::config.fullscreen);
    EXPECT_EQ(core::config.window_width, 1200);
    EXPECT_EQ(core::config.music_step, 3);
}

// The renderer choice is the last tagged line; a value it does not know, or
// no line, means automatic. The early read before start-up agrees with the
// full load, and a save keeps the choice.
TEST_F(ConfigTest, RendererChoiceIsReadEarlyAndKeptBySaves) {
    // The pause line comes before the renderer line, and each load must still clear the focus
    // flag.
    const std::string base = "h\n0,1,2,3,6,4,5,11,7,3,3\n/pause_on_focus_loss\n0\n";
    const struct {
        std::string tail;
        // Value 2 is software and 1 GPU; an unknown 3 and a tag without a value line both fall
        // back to automatic.
        platform::RendererChoice choice;
    } cases[] = {
        {"", platform::RENDERER_AUTOMATIC},
        {"/renderer auto,gpu,software\n2\n", platform::RENDERER_SOFTWARE},
        {"/renderer\r\n1\r\n", platform::RENDERER_GPU},
        {"/renderer auto,gpu,software\n3\n", platform::RENDERER_AUTOMATIC},
        {"/renderer auto,gpu,software\n", platform::RENDERER_AUTOMATIC},
    };
    for (const auto& c : cases) {
        write((base + c.tail).c_str());
        // read_renderer_setting reads the file on its own before load_config, and the two must
        // agree.
        EXPECT_EQ(core::read_renderer_setting(), c.choice) << c.tail;
        core::load_config();
        EXPECT_EQ(core::config.renderer, c.choice) << c.tail;
        EXPECT_FALSE(core::config.pause_on_focus_loss) << c.tail;
    }
    core::config.renderer = platform::RENDERER_GPU;
    // save_config writes the renderer line, so the early read sees GPU.
    core::save_config();
    EXPECT_EQ(core::read_renderer_setting(), platform::RENDERER_GPU);
}

TEST_F(ConfigTest, FailedSaveLeavesTheOldFileWholeAndSaysWhereAndWhy) {
    // Eleven ones, unlike anything this save would write, so any change to the file shows.
    write("h\n1,1,1,1,1,1,1,1,1,1,1\n");
    // The temporary file cannot be created where a directory stands.
    fs::create_directories(dat / "config" / "config.cfg.tmp");
    core::config.live.down = 9;
    testing::internal::CaptureStderr();
    // save_config returns false when the temporary file cannot be created.
    EXPECT_FALSE(core::save_config());
    const std::string said = testing::internal::GetCapturedStderr();
    // The message names the real file and carries the system's error text.
    EXPECT_NE(said.find((dat / "config" / "config.cfg").string()), std::string::npos) << said;
    EXPECT_NE(said.find("Is a directory"), std::string::npos) << said;
    EXPECT_EQ(read(), "h\n1,1,1,1,1,1,1,1,1,1,1\n");
}

TEST_F(ConfigTest, StaleTemporaryFileIsRemovedWhenTheConfigurationIsRead) {
    write("h\n0,1,2,3,4,5,6,7,8,2,2\n");
    std::ofstream(dat / "config" / "config.cfg.tmp") << "h\n9,9";  // a save killed halfway
    // Loading deletes the leftover temporary file and takes its values from config.cfg alone, so
    // the music step stays 2.
    core::load_config();
    EXPECT_FALSE(fs::exists(dat / "config" / "config.cfg.tmp"));
    EXPECT_EQ(core::config.music_step, 2);
}

// The options screen's save item: a failed save is shown on screen and plays
// no confirmation; a good one plays it and clears the message.
TEST_F(ConfigTest, OptionsScreenShowsAFailedSave) {
    // Shipped buttons, so the default key Z feeds attack counter 6.
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    core::config.working = core::config.live;
    // Cursor 5 is the save item.
    front::option_cursor = 5;
    // A directory at the temporary path makes the save fail, as in the failed-save test.
    fs::create_directories(dat / "config" / "config.cfg.tmp");
    // A released frame first, so the following Z frame is a fresh press.
    frame({});
    testing::internal::CaptureStderr();
    // Cleared right before the press so sound_requests shows only what this frame asks for.
    core::clear_sound_requests();
    frame({KEY_Z});
    front::run_options();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not save the settings"), std::string::npos);
    // The failure message stays for 180 frames.
    EXPECT_EQ(front::save_failed_frames, 180);
    EXPECT_EQ(core::sound_requests[25], 0);

    fs::remove(dat / "config" / "config.cfg.tmp");
    frame({});
    front::run_options();
    // One frame without a press counts 180 down to 179.
    EXPECT_EQ(front::save_failed_frames, 179);  // counts down while shown
    core::clear_sound_requests();
    frame({KEY_Z});
    front::run_options();
    // A good save clears the counter at once and requests sound 25.
    EXPECT_EQ(front::save_failed_frames, 0);
    EXPECT_EQ(core::sound_requests[25], 1);
    EXPECT_TRUE(fs::exists(dat / "config" / "config.cfg"));
}

}  // namespace
