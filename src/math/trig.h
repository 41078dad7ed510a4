// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own sine, cosine, tangent and arctangents. They are compiled
// from the same source into every build, so the desktop game and the web page
// get the same bits from the same angle and replays play out alike on both;
// the C library's versions may differ in the last bit between systems.
// Game code calls these, never std::sin and the like (square roots are exact
// everywhere and may stay std::sqrt).
#pragma once

namespace math {

double sin(double x);
double cos(double x);
double tan(double x);
double atan(double x);
double atan2(double y, double x);

}  // namespace math
