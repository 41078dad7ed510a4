// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pictures: loaded once at start-up, the intro pictures per stage.
// A handle of -1 (not loaded, or failed) draws nothing.
#pragma once

#include "effects/effect_kinds.h"

#include <array>
#include <type_traits>

namespace effects {

constexpr int LIGHT_FRAMES = PIC_INTRO_TOP - PIC_LIGHT;  // "light2.dat": cells of 64 x 64 in a row
constexpr int LIGHT_FRAME_SIZE = 64;
constexpr int NO_PICTURE = -1;

// Every handle not loaded.
constexpr std::array<int, PICTURE_COUNT> unloaded_pictures() {
    std::array<int, PICTURE_COUNT> h{};
    h.fill(NO_PICTURE);
    return h;
}

// One handle per EffectPicture.
struct EffectImages {
    std::array<int, PICTURE_COUNT> handle = unloaded_pictures();
};
static_assert(std::is_trivially_copyable_v<EffectImages>);

extern EffectImages effect_images;

}  // namespace effects
