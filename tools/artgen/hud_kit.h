// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces shared by the heads-up display pictures: the two metal palettes
// (navy steel and brass for the stages, scorched iron and copper for the boss
// arenas), bevelled plates, rims, rivets, rope and chain borders.
#pragma once

#include "canvas.h"
#include "paint.h"
#include "pictures.h"

#include <vector>

namespace artgen {

namespace hud {

struct Metal {
    Colour panel_top, panel_bottom;         // plate fill, top to bottom
    Colour panel_edge;                      // plate outline and seams
    Colour trim_light, trim, trim_dark;     // rims and rivets
    Colour inset;                           // recesses behind read-outs
    Colour rope, rope_dark;                 // rope (stage) or chain (boss)
    Colour liquid_top, liquid_bottom;       // the gauge's glowing contents
    Colour glow;                            // lamps and highlights
};

extern const Metal STAGE;  // navy steel, brass, tan rope, sky-blue gauge
extern const Metal BOSS;   // scorched iron, copper, dark chain, crimson gauge

// A flat plate over the path already set on cr: gradient fill, a bright
// bevel along its top-left edges, a dark one along its bottom-right.
void fill_plate(cairo_t* cr, const Metal& m, double y0, double y1);

// A rounded rectangular rim `width` pixels wide around (x, y, w, h), metal
// shaded from the upper left.
void draw_rim(cairo_t* cr, const Metal& m, double x, double y, double w, double h, double r, double width);

// A recessed dark slot with a rim, behind a read-out.
void draw_inset(cairo_t* cr, const Metal& m, double x, double y, double w, double h, double r);

// A domed rivet.
void draw_rivet(cairo_t* cr, const Metal& m, double x, double y, double r);

// A twisted rope along a polyline, `thick` pixels wide.
void draw_rope(cairo_t* cr, const Metal& m, const std::vector<Point>& line, double thick);

// A chain of flat links along a polyline (the boss frame's border).
void draw_link_chain(Canvas& cv, const Metal& m, const std::vector<Point>& line, double link);

// portrait.cpp: Hesk's head and shoulders for the portrait plates, drawn to
// fill a 200 x 200 box at the origin of cv.cr's transform, facing left.
// The first three are the plates' moods; the story adds the last two.
enum class Mood : int { CALM, HURT, SMILING, DETERMINED, SURPRISED };
void draw_portrait(Canvas& cv, Mood mood);

}  // namespace hud

// hud_frame.cpp: the screen frames, portrait plates and name plate.
const Picture* hud_frame_pictures(size_t* count);

}  // namespace artgen
