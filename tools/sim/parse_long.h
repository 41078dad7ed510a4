// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole decimal number within bounds, for the runner's and the page's options.
#pragma once

#include <cstdlib>

namespace sim {

// True, with the value in out, when text is all one decimal number in lo..hi.
inline bool parse_long(const char* text, long lo, long hi, long* out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

}  // namespace sim
