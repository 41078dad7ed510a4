// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the configuration reader: any bytes give eleven values the game
// can use (a pad index 0..15, a volume step 0..4).
#include "core/config.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::parse_config_text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const core::KeyAssignments& k = core::config.live;
    for (int v : {k.down, k.left, k.right, k.up, k.attack, k.jump, k.anchor, k.start, k.bomb}) {
        if (v < 0 || v > 15) std::abort();
    }
    if (core::config.music_step < 0 || core::config.music_step > 4) std::abort();
    if (core::config.effect_step < 0 || core::config.effect_step > 4) std::abort();
    return 0;
}
