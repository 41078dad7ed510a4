// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The current stage's picture slots.
#include "world/stage_images.h"

namespace world {

namespace {

constexpr StageImages empty_stage_images() {
    StageImages im{};
    for (int& h : im.tiles) h = -1;
    for (auto& anim : im.ufo)
        for (int& h : anim) h = -1;
    for (int& h : im.backgrounds) h = -1;
    return im;
}

}  // namespace

StageImages stage_images = empty_stage_images();

void clear_stage_images() { stage_images = empty_stage_images(); }

}  // namespace world
