// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tile pictures (tiles.cpp, hazards.cpp): wavy edges
// that repeat every cell, long bands, courses of blocks, per-copy drawing on
// a padded canvas, bolts and the basalt style.
#pragma once

#include "paint.h"
#include "stagekit.h"

#include <functional>

namespace artgen {

// Spikes (variant 0 steel, 1 red-hot) and hook points (0 ring, 1 wheel): hazards.cpp.
void draw_spikes(Canvas& cv, int variant);
void draw_hook_point(Canvas& cv, int variant);

namespace tilekit {

constexpr double PI = 3.14159265358979323846;
constexpr double CELL = 80;
constexpr double BAND_FROM = -120, BAND_TO = 200;  // x range of the long bands

// A sum of sines whose periods divide `period`: a wavy edge that repeats exactly.
double periodic_wave(double x, double period, double amp, uint64_t seed, int terms = 4);

// A closed band between a top and a bottom edge (functions of x), long enough
// to run through the cell and its neighbours.
PathFn band(const std::function<double(double)>& top, const std::function<double(double)>& bottom);
PathFn flat_band(double y0, double y1);

void fill_rect(Canvas& cv, double x, double y, double w, double h, Colour c);

// One course of blocks: joints at the given x (0..80, ascending); the block
// starting at each joint belongs to this cell and runs to the next joint.
struct Course {
    double y0, y1;
    double joints[3];
    int count;
};

using BlockFn = std::function<void(Canvas&, double x0, double y0, double x1, double y1, Rng&)>;

// Draws the blocks of a course, each with its own seeded random source.
void draw_course(Canvas& cv, const Course& c, uint64_t seed, const BlockFn& block);

// Runs draw once per horizontal (and, with wrap_y, vertical) copy of the cell.
void wrapped(Padded& pad, bool wrap_y, const std::function<void(Canvas&)>& draw);

// Clips to a shape, runs draw, and lifts the clip.
void inside(Canvas& cv, const PathFn& shape, const std::function<void(cairo_t*)>& draw);

void dot(cairo_t* cr, double x, double y, double r, Colour c);

// A round bolt head, outlined and shaded.
void bolt(Canvas& cv, double x, double y, double r, Colour c);

// Dark basalt with a warm rim light (Ember Spire blocks, hot spikes).
CelStyle basalt_style(Colour base);

}  // namespace tilekit

}  // namespace artgen
