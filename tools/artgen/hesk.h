// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hesk, the heroine, as a posable figure: a small skeleton (pelvis, spine,
// head, two arms, two legs) dressed in her navy coat, red scarf and brown
// boots, with the iron anchor carried, gripped or swung on its chain. The
// sprite sheets describe each cell as a HeskPose and draw it here.
//
// Angles are in degrees and measured from straight down, positive towards
// the way she faces (screen left): 0 hangs down, 90 points forward, 180
// points up, -90 points backward.
#pragma once

#include "canvas.h"
#include "paint.h"

#include <initializer_list>
#include <vector>

namespace artgen {

namespace hesk {

// Palette: navy coat, red scarf, brown boots, silver hair, iron anchor.
constexpr Colour COAT = hex(0x2c3d74);
constexpr Colour COAT_FAR = hex(0x222f5a);
constexpr Colour COAT_LINING = hex(0x8e2f3c);
constexpr Colour SCARF = hex(0xdc3b3b);
constexpr Colour BOOT = hex(0x8a5530);
constexpr Colour BOOT_FAR = hex(0x6e4226);
constexpr Colour TROUSERS = hex(0xe9e0cc);
constexpr Colour TROUSERS_FAR = hex(0xc3bba9);
constexpr Colour SKIN = hex(0xf8dcc6);
constexpr Colour HAIR = hex(0xdfe6f0);
constexpr Colour HAIR_SHADOW = hex(0x9aa8c0);
constexpr Colour EYE = hex(0x2a3a78);
constexpr Colour BRASS = hex(0xe0b04a);
constexpr Colour BELT = hex(0x5e3a22);
constexpr Colour IRON = hex(0x7c8898);
constexpr Colour SMEAR = hex(0xeaf6ff);

// One arm: the upper arm's angle and how far the elbow bends forward.
struct Arm {
    double upper = 0, bend = 0;
};

// One leg: thigh angle, how far the knee bends (shin swings back) and the
// foot's angle (90: flat, toes forward; smaller: toes pointing down).
struct Leg {
    double upper = 0, bend = 0, foot = 90;
};

enum class Face : int { CALM, FOCUS, SHOUT, HURT };

// Where the anchor is.
enum class Carry : int {
    NONE,        // thrown or hooked: not drawn
    NEAR_HAND,   // gripped short in the near hand, pointing along anchor_angle
    NEAR_CHAIN,  // swung from the near hand on `chain` pixels of chain
    FAR_CHAIN,   // hanging or swung from the far hand on `chain` pixels of chain
};

// What a motion arc follows: the anchor's crown round the shoulder that
// swings it (or round the hand for a chain whirl), or the near toe round its
// hip. THRUST is a straight streak behind the crown of an anchor driven
// point first, `sweep` pixels long.
enum class Trail : int { NONE, ANCHOR, NEAR_FOOT, THRUST };

// A motion arc behind a swing. Its leading end sits where the anchor or toe
// is now; `sweep` is how far back round the centre it reaches (positive when
// the swing turns towards larger angles). `squash` flattens it vertically
// (a whirl seen edge-on).
struct Smear {
    Trail trail = Trail::NONE;
    double sweep = 0, width = 0, squash = 1;
    bool front = false;  // drawn over her (a whirl passing in front) instead of behind
};

// Which point a pose is pinned by: the pelvis (x, y), or a hand placed on (x, y)
// (hanging from the chain).
enum class Pin : int { PELVIS, NEAR_HAND, FAR_HAND };

constexpr double NO_GROUND = -1;

constexpr double NO_CHAIN = -1000;

struct Pose {
    double x = 40, y = 45;     // the pinned point, in cell pixels
    Pin pin = Pin::PELVIS;
    double ground = NO_GROUND; // when set: y is moved so the lowest sole rests on it (plus y_bob)
    double y_bob = 0;
    double spin = 0;           // the whole body turned forward about the pelvis (flips)
    double lean = 0;           // torso: positive leans forward
    double head = 0;           // extra head tilt: positive nods forward
    Arm arm_near, arm_far;
    Leg leg_near, leg_far;
    double coat = 0.2;         // coat tails: 0 hang, 1 stream straight back
    double scarf = 0.2;        // scarf tails: 0 hang, 1 stream straight back
    double wave = 0;           // phase of the cloth ripple, 0..1
    Face face = Face::CALM;
    Carry carry = Carry::FAR_CHAIN;
    double anchor_angle = 0;   // direction ring -> crown for the hand and chain carries
    double chain = 0;          // chain length for the chain carries
    bool anchor_behind = false; // a near-hand anchor passing behind her body (whirls)
    Smear smear;
    double hold_chain = NO_CHAIN; // a taut chain leaves the near hand at this angle
    double hold_length = 16;
    bool grip_chain = false;   // hanging: both hands closed round a chain running up
    double reach = 1;          // arm length factor: hanging stretches the arms
    bool arms_back = false;    // raised arms drawn behind the head, so her face shows
    double flash = 0;          // radius of an impact flash at the anchor's crown
};

// Draws the figure in cv.cr's current transform (cell pixels).
void draw_pose(Canvas& cv, const Pose& pose);

// A closed outline through the midpoints of its edges: smooth corners curve
// round their vertex, sharp ones (hair tips, hems) keep their point.
struct V {
    double x, y;
    bool sharp = false;
};
PathFn soft_polygon(std::vector<V> points);

// A capsule from a to b, radius ra at a and rb at b.
PathFn capsule(Point a, Point b, double ra, double rb);

// A polyline in one colour and width with round ends and joins.
void stroke_line(cairo_t* cr, Colour c, double w, std::initializer_list<Point> pts);

// Small iron anchor of about `length` pixels with its ring at `ring`, the
// shank pointing along `angle` (degrees, the convention above).
void draw_small_anchor(Canvas& cv, Point ring, double angle, double length);

// A short run of small chain links from a to b.
void draw_small_chain(Canvas& cv, Point a, Point b, double link);

}  // namespace hesk

}  // namespace artgen
