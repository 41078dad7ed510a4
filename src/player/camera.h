// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The camera's step after the heroine; the values live in core/camera.h.
#pragma once

namespace player {

// Moves the camera after the heroine (called by the heroine's update).
void update_camera();

}  // namespace player
