// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON object per frame describing the game's state after the frame.
#pragma once

#include <cstdio>

namespace sim {

// Writes the trace line of a finished frame.
void write_trace_line(std::FILE* out, long frame);

}  // namespace sim
