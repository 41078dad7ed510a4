// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of the bust portraits (the heads-up display's and the story's):
// cel parts with the portraits' outline, strokes, and an open eye. All in a
// 200 x 200 head box facing left.
#pragma once

#include "hesk.h"

#include <initializer_list>

namespace artgen {

namespace face {

constexpr Colour LASH = hex(0x241c30);
constexpr Colour LIP = hex(0xa8444c);

// A cel style with the portraits' thicker outline.
CelStyle part(Colour base, double shadow = 6, double highlight = 4);
// A round-capped polyline.
void line(cairo_t* cr, Colour c, double w, std::initializer_list<Point> pts);
// A smooth open stroke through three points (quadratic through the middle one).
void curve(cairo_t* cr, Colour c, double w, Point a, Point m, Point b);
// An open eye w x h around c: white, iris of the given colour, pupil, two
// glints, lashes; `near` flicks the lash outward for the eye nearer the viewer.
void open_eye(Canvas& cv, Point c, double w, double h, bool near, Colour iris);

}  // namespace face

}  // namespace artgen
