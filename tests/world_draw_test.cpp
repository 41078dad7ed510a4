// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parallax background on the headless renderer: whatever the camera,
// every screen corner shows the background, including when the camera looks
// above or left of the map (as it does in the first boss arena).
#include "core/camera.h"
#include "core/shake.h"
#include "picture_fixture.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/cells.h"
#include "world/map.h"
#include "world/stage_images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int BACK_W = 800;
constexpr int BACK_H = 600;
constexpr uint32_t BACK_COLOUR = 0x2060A0;

struct CameraCase {
    const char* name;
    double x, y;
};

class WorldDrawTest : public ::testing::TestWithParam<CameraCase> {
protected:
    ScreenCapture screen;
    void SetUp() override {
        platform::Options o;
        o.headless = true;
        ASSERT_EQ(platform::init(o), 0);
        world::stage_images = world::StageImages{};
        for (int& b : world::stage_images.backgrounds) b = -1;
        world::stage_images.backgrounds[0] = flat_picture(BACK_W, BACK_H, 0x20, 0x60, 0xA0);
        world::stage_images.background_width = BACK_W;
        world::stage_images.background_height = BACK_H;
        // A map as large as its picture: the background follows the camera 1:1.
        world::map_columns = 0;
        world::map_last_row = -1;
        world::map_pixel_width = BACK_W;
        world::map_pixel_height = BACK_H;
        core::shake_x = core::shake_y = 0;
    }
    void TearDown() override { platform::shutdown(); }
};

TEST_P(WorldDrawTest, BackgroundCoversEveryCorner) {
    core::camera_x = GetParam().x;
    core::camera_y = GetParam().y;
    platform::clear_screen();
    world::draw_stage();
    screen.take();
    const int w = screen.w, h = screen.h;
    const int corners[4][2] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}};
    for (const auto& c : corners) EXPECT_EQ(screen.at(c[0], c[1]), BACK_COLOUR) << c[0] << "," << c[1];
}

INSTANTIATE_TEST_SUITE_P(Cameras, WorldDrawTest,
                         ::testing::Values(CameraCase{"MapCorner", 0, 0},
                                           CameraCase{"InsideTheMap", 300, 250},
                                           CameraCase{"AboveTheTop", 0, -60},  // the first arena
                                           CameraCase{"AboveAndLeft", -120, -60},
                                           CameraCase{"FarLeft", -1700, 0}),  // several copies
                         [](const ::testing::TestParamInfo<CameraCase>& info) { return info.param.name; });

}  // namespace
