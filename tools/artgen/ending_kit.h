// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of the five ending illustrations: skies, the cast drawn large or
// small, Bolm's lighthouse, storm clouds, lightning, rain and stars.
#pragma once

#include "canvas.h"
#include "hesk.h"
#include "paint.h"

#include <vector>

namespace artgen {

namespace ending {

// The endings' names, by ending number (0 the best), shown in the special
// screen's list and on the large pictures.
struct EndingName {
    const char* japanese;
    const char* english;  // the subtitle under the Japanese
    const char* title;    // the English variant's name
    const char* tag;      // and the small line under it
};
constexpr EndingName ENDING_NAMES[] = {
    {"夜明けの鎖", "ENDING S  -  CHAINS AT DAWN", "Chains at Dawn", "ENDING S"},                   // 0 every fight won
    {"遠い嵐", "ENDING A  -  THE DISTANT STORM", "The Distant Storm", "ENDING A"},                // 1 one lost before the spire
    {"風の帰り道", "ENDING B  -  THE WIND'S WAY HOME", "The Wind's Way Home", "ENDING B"},        // 2 the final fight lost
    {"灯台へ", "ENDING C  -  BACK TO THE LIGHTHOUSE", "Back to the Lighthouse", "ENDING C"},      // 3 the spire's fight lost
    {"灯を守る", "ENDING D  -  KEEPER OF THE LIGHT", "Keeper of the Light", "ENDING D"},          // 4 two lost by the canyon
};
constexpr int ENDING_COUNT = 5;
static_assert(sizeof(ENDING_NAMES) / sizeof(ENDING_NAMES[0]) == ENDING_COUNT);

// Hesk in `pose` (cell pixels, facing left), scaled by `scale`, with the
// cell point `pin` (default: the middle of the cell's floor) placed at `at`;
// `mirror` turns her to face right.
constexpr Point CELL_FLOOR = {40, 78.5};
void draw_hesk(Canvas& cv, const hesk::Pose& pose, Point at, double scale, bool mirror, Point pin = CELL_FLOOR);

// Her standing pose, with the anchor in the far hand on a short chain.
hesk::Pose standing_pose();

// Wisk, the small wind fairy: a pale green body with leaf wings and a glow,
// about 2 * r tall, centred at (x, y).
void draw_wisk(Canvas& cv, double x, double y, double r);

// What sets a small figure of the cast apart at a glance.
enum class Cast : int { BOLM, TARR, JOSSA, MIRT, QUO };

// A member of the cast about `height` pixels tall, feet at (x, ground).
void draw_cast(Canvas& cv, Cast who, double x, double ground, double height);

struct LighthouseShape {
    double cx = 0, ground = 0;  // foot of the tower
    double height = 300;
    double w = 70;              // width at the foot
    double light = 1;           // 0 dark lantern .. 1 fully lit
    Colour haze{0, 0, 0, 0};    // alpha 0: none
    double haze_t = 0;
};

// Bolm's lighthouse: a tapering white tower with red bands, a railed
// gallery, the lantern room and its cone roof; lit, it throws two beams.
void draw_lighthouse(Canvas& cv, const LighthouseShape& house);

// A row of storm cloud puffs w wide and about h tall along base_y, from x0
// to x1; hanging rows billow downward from base_y (a storm ceiling).
struct StormRow {
    double base_y = 0, w = 240, h = 110;
    double haze_t = 0;
    bool hanging = false;
    double x0 = 0, x1 = 1000;
};
void draw_storm_clouds(Canvas& cv, const StormRow& row, uint64_t seed);

// A jagged bolt from `from`, `length` pixels down, with its glow.
void draw_bolt(Canvas& cv, Point from, double length, uint64_t seed, double alpha);

// Slanted rain streaks over the rectangle.
void draw_rain(Canvas& cv, double x0, double y0, double x1, double y1, int count, double alpha, uint64_t seed);

// Small stars over the rectangle, twinkling by size.
void draw_stars(Canvas& cv, double x0, double y0, double x1, double y1, int count, uint64_t seed);

// A caption of the ending in the lower right: its Japanese name over a
// small English line.
void draw_ending_caption(Canvas& cv, const EndingName& name, Colour edge);

}  // namespace ending

}  // namespace artgen
