// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The camera (world position of the screen's top-left corner) and the one
// transform from world to screen that every world-space draw uses.
#pragma once

#include "core/shake.h"

namespace core {

extern double camera_x;
extern double camera_y;
extern int camera_hold;  // set by the stage hooks to stop the camera following

struct ScreenPoint {
    double x, y;
};

// Screen position of a world point: minus the camera, plus the shake.
inline ScreenPoint world_to_screen(double x, double y) {
    return ScreenPoint{x - camera_x + shake_x, y - camera_y + shake_y};
}

}  // namespace core
