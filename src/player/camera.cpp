// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The camera follows the heroine with a fixed offset inside a band of
// positions and stands still outside it.
#include "player/camera.h"

#include "core/camera.h"

#include "player/anchor.h"
#include "player/heroine.h"
#include "world/map.h"

namespace player {

namespace {
constexpr double FOLLOW_X = 400.0;      // her centre's screen x inside the band
constexpr double FOLLOW_Y = 480.0;      // her centre's screen y on foot
constexpr double RIDING_Y = 400.0;      // ... while riding a hook point
constexpr double BAND_LEFT = 500.0;     // horizontal band: 500 .. width - 500
constexpr double BAND_TOP = 420.0;      // vertical band on foot: 420 .. height - 300
constexpr double RIDING_TOP = 340.0;    // ... while riding: 340 .. height - 300
constexpr double BAND_BOTTOM = 300.0;
}  // namespace

// Step 16 of the heroine's update (skipped while core::camera_hold is set).
void update_camera() {
    const double w = world::map_pixel_width;
    const double h = world::map_pixel_height;
    if (heroine.x >= BAND_LEFT && heroine.x <= w - BAND_LEFT) core::camera_x = heroine.x - FOLLOW_X;
    if (anchor_phase() < RIDING_PHASE) {
        if (heroine.y >= BAND_TOP && heroine.y <= h - BAND_BOTTOM) core::camera_y = heroine.y - FOLLOW_Y;
    } else if (heroine.y >= RIDING_TOP && heroine.y <= h - BAND_BOTTOM) {
        core::camera_y = heroine.y - RIDING_Y;
    }
}

}  // namespace player
