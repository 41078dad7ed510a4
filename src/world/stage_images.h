// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the current stage that the map drawing uses: the tile image
// slots, the UFO animations and the two background slots with their size.
// The stage's image hook fills them; a slot that failed to load holds -1
// and draws nothing.
#pragma once

#include "world/map.h"

#include <type_traits>

namespace world {

constexpr int UFO_FRAMES = 4;
constexpr int UFO_FRAME_LENGTH = 10;  // frames each UFO picture is shown
constexpr int BACKGROUND_SLOTS = 2;

struct StageImages {
    int tiles[TILE_IMAGE_SLOTS];
    int ufo[UFO_ANIMATIONS][UFO_FRAMES];
    int backgrounds[BACKGROUND_SLOTS];
    int background_in_use;  // 0, or 1 once the stage switch has been turned on
    int background_width;   // size the parallax is computed from
    int background_height;
};
static_assert(std::is_trivially_copyable_v<StageImages>);

extern StageImages stage_images;

// Sets every handle to -1, the slot in use to 0 and the size to 0 x 0.
void clear_stage_images();

}  // namespace world
