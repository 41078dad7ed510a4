// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Camera values; player/camera.cpp moves them after the heroine.
#include "core/camera.h"

namespace core {

double camera_x = 0.0;
double camera_y = 0.0;
int camera_hold = 0;

}  // namespace core
