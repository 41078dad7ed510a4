// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small posable figure for the boss pose sets: a skeleton from limb
// angles and the outlined parts every humanoid boss is built from (limbs,
// hands, boots, a face). Each boss dresses it in its own file.
//
// Angles are degrees measured from straight down, positive towards the way
// the figure faces (screen left): 0 hangs down, 90 points forward, 180 up.
#pragma once

#include "canvas.h"
#include "hesk.h"
#include "paint.h"

#include <initializer_list>
#include <vector>

namespace artgen {

namespace figure {

struct Limb {
    double upper = 0, bend = 0;  // first segment's angle; how far the second turns from it
};

struct Pose {
    Point pelvis{40, 46};
    double lean = 0;   // torso: positive leans forward
    double nod = 0;    // extra head tilt, positive forward
    Limb arm[2];       // 0 near, 1 far
    Limb leg[2];
    double foot[2] = {90, 90};  // boot angles (90: flat, toes forward)
};

struct Bones {
    Point pelvis, neck, head, shoulder[2], elbow[2], wrist[2], hip[2], knee[2], ankle[2];
    double forearm[2], shin[2];
};

// Bone lengths of an about 70-pixel figure in an 80 x 80 cell.
Bones bones_of(const Pose& p);

Point dir(double angle);
Point along(Point p, double angle, double len);
Point lerp(Point a, Point b, double t);

// A point in the torso's frame: origin at the pelvis, -y up the spine, -x forward.
Point torso_point(const Pose& p, double lx, double ly);

// Local points (origin o, turned by rot radians) placed in the cell, for soft outlines.
struct Local {
    double x, y;
    bool sharp = false;
};
PathFn soft_shape(Point o, double rot, std::initializer_list<Local> local);

using hesk::capsule;
using stroke_fn = decltype(&hesk::stroke_line);
inline constexpr stroke_fn stroke = hesk::stroke_line;

// The figure's cel style: a 1.6 px outline fits the small cells.
CelStyle style(Colour base, double shadow = 2.0, double highlight = 1.2);

// A two-segment limb in one colour, the hand or boot drawn by the caller.
void draw_limb(Canvas& cv, Point a, Point b, Point c, double r0, double r1, double r2, Colour colour);
void draw_hand(Canvas& cv, Point wrist, double forearm, Colour skin);
// A boot round the ankle with its toe along `foot` degrees.
void draw_boot(Canvas& cv, Point ankle, double foot, Colour leather);

// Two eyes with glints, a mouth and a cheek, in the head's frame (facing left).
enum class Look { CALM, GRIN, STRAIN };
void draw_eyes(cairo_t* cr, Colour iris, Look look);
// The face outline in skin with the eyes on it, turned by rot radians.
void draw_face(Canvas& cv, Point head, double rot, Colour skin, Colour iris, Look look);


// Cell-local drawing: clips to the cell whose left edge is ox and moves the
// origin there; the destructor restores.
struct CellScope {
    cairo_t* cr;
    CellScope(Canvas& cv, double ox, double w, double h);
    ~CellScope();
};

}  // namespace figure

}  // namespace artgen
