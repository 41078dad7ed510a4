// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the picture decoders (PNG and JPEG, told apart by content) through
// a scratch file, as the game reads them. The pixels are decoded in full
// but not copied out: the copy would only add time.
#include "platform/headless.h"
#include "scratch_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = write_scratch_file("image", data, size);
    if (!path) return 0;
    int w = 0, h = 0;
    platform::decode_image_file(path, nullptr, &w, &h);
    return 0;
}
