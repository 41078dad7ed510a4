// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Composition of a playing frame: every layer in its fixed order.
#pragma once

namespace app {

// Draws the whole playing frame (stage or boss arena).
void compose_frame();

}  // namespace app
