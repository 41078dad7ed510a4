// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for tests on the headless renderer.
#pragma once

#include "platform/headless.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <unistd.h>

// A w x h picture of one flat colour, captured from a box drawn on screen.
inline int flat_picture(int w, int h, int r, int g, int b) {
    platform::clear_screen();
    platform::draw_box(0, 0, w, h, platform::color(r, g, b), true);
    const int image = platform::make_blank_image(w, h);
    platform::capture_screen(0, 0, w, h, image);
    return image;
}

// The headless screen saved as a PNG and read back, for tests that look at
// pixels; the file goes with the capture.
struct ScreenCapture {
    std::string path = "/tmp/qm-screen-" + std::to_string(::getpid()) + ".png";
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;

    ~ScreenCapture() { ::unlink(path.c_str()); }
    void take() {
        ASSERT_EQ(platform::save_screenshot(path.c_str()), 0);
        ASSERT_EQ(platform::decode_image_file(path.c_str(), &pixels, &w, &h), 0);
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x] & 0xFFFFFFu; }
};
