// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display drawn on the headless renderer: where the hit-point
// bar units land, and the score's nine digits (capped at 999999999).
#include "picture_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/hud.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Each test starts the headless platform afresh and resets the HUD pictures, setting the frame,
// plates, name plate and score label handles to -1, so a test supplies only the pictures whose
// pixels it checks.
class HudTest : public ::testing::Test {
protected:
    ScreenCapture screen;
    void SetUp() override {
        platform::Options o;
        o.headless = true;
        ASSERT_EQ(platform::init(o), 0);
        core::hud_images = core::HudImages{};
        core::HudImages& hud = core::hud_images;
        hud.hp_frame = hud.plate_normal = hud.plate_hurt = hud.plate_item = hud.name_plate = -1;
        hud.score_label = -1;
    }
    void TearDown() override { platform::shutdown(); }
    // at() reads the last capture, so every check must follow a draw and then capture().
    void capture() { screen.take(); }
    uint32_t at(int x, int y) const { return screen.at(x, y); }
};

// A unit is a 2-pixel red strip, and units stack leftward from x = 771, so the leftmost unit
// starts at 771 - 2 * (hit_points - 1). For 369 that is 771 - 736 = 35; for 1 it is 771 itself.
// Pixel 772 is red in both cases, and 774 stays black, so nothing is drawn right of the first
// unit.
TEST_F(HudTest, BarUnitsGrowLeftFrom771TwoPixelsPerHitPoint) {
    core::hud_images.hp_unit = flat_picture(2, 16, 255, 0, 0);
    struct Case {
        int hit_points, leftmost;
    };
    for (const Case c : {Case{369, 35}, Case{1, 771}}) {
        player::heroine.hit_points = c.hit_points;
        player::heroine.state = player::HEROINE_NORMAL;
        platform::clear_screen();
        player::draw_hp_gauge();
        capture();
        EXPECT_EQ(at(c.leftmost, 702), 0xFF0000u) << c.hit_points;
        EXPECT_EQ(at(c.leftmost - 1, 702), 0u) << c.hit_points;
        EXPECT_EQ(at(772, 702), 0xFF0000u) << c.hit_points;
        EXPECT_EQ(at(774, 702), 0u) << c.hit_points;
    }
    // With zero hit points no unit appears, not even at the first position.
    player::heroine.hit_points = 0;
    platform::clear_screen();
    player::draw_hp_gauge();
    capture();
    EXPECT_EQ(at(771, 702), 0u);
}

TEST_F(HudTest, ScoreShowsNineDigitsCappedAt999999999) {
    // Each digit's picture is a flat red of shade 20 * d + 10 (10 for 0 up to 190 for 9), so a
    // sampled colour tells which digit was drawn.
    for (int d = 0; d < player::DIGIT_COUNT; ++d) core::hud_images.score_digits[d] = flat_picture(16, 24, 20 * d + 10, 0, 0);
    struct Case {
        int score;
        const char* shown;
    };
    for (const Case c : {Case{12345, "000012345"}, Case{999999999, "999999999"}, Case{1000000000, "999999999"},
                         Case{2147483647, "999999999"}}) {
        player::heroine.score = c.score;
        platform::clear_screen();
        player::draw_score();
        capture();
        for (int k = 0; k < 9; ++k) {
            const int digit = c.shown[k] - '0';
            // Digit k is sampled at the centre of its 16-by-24 cell starting at x = 600 + 16k, y =
            // 667. The red shade sits in bits 16 to 23, so a 5 reads as 110 << 16.
            EXPECT_EQ(at(600 + 16 * k + 8, 667 + 12), static_cast<uint32_t>(20 * digit + 10) << 16)
                << c.score << " digit " << k;
        }
    }
}

}  // namespace
