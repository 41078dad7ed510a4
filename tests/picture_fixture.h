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
#include <zlib.h>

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

// A black 1-bit grey PNG of w x h (a few kilobytes however large it claims to be).
inline std::string black_png(uint32_t w, uint32_t h) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xff);
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, uint32_t(data.size()));
        const std::string body = type + data;
        out += body;
        be32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    be32(header, w);
    be32(header, h);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, grey, no interlace
    const std::string raw(size_t(h) * (1 + (w + 7) / 8), '\0');  // filter byte 0 and black pixels per row
    uLongf packed_size = compressBound(uLong(raw.size()));
    std::string packed(packed_size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packed_size);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}
