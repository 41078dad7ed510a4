// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss bullet frames (stage4/rb1): four 128 x 128 cells in one row of
// ember orbs drawn as light for additive blending: a hot core, a soft halo
// and four flares that turn a little from cell to cell.
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int CELL = 128;
constexpr int FRAMES = 4;

void draw_orb(Canvas& cv, double cx, double cy, double turn) {
    cairo_t* cr = cv.cr;
    glow(cr, cx, cy, 60, hex(0xff7a2a, 0.55), CAIRO_OPERATOR_ADD);
    glow(cr, cx, cy, 34, hex(0xffb347, 0.8), CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 4; ++i) {
        const double a = turn + i * PI / 2;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        glow_ellipse(cr, 22, 0, 26, 5, hex(0xffd27a, 0.6), CAIRO_OPERATOR_ADD);
        cairo_restore(cr);
    }
    glow(cr, cx, cy, 14, hex(0xfff6d8, 1.0), CAIRO_OPERATOR_ADD);
}

void draw_bullet_frames(Canvas& cv, int) {
    for (int i = 0; i < FRAMES; ++i) draw_orb(cv, CELL * i + CELL / 2.0, CELL / 2.0, i * PI / 8);
}

const Picture BULLET_PICTURES[] = {
    {"img/stage4/rb1.dat", CELL * FRAMES, CELL, draw_bullet_frames, 0, Format::PNG},
};

}  // namespace

const Picture* boss_bullet_pictures(size_t* count) {
    *count = std::size(BULLET_PICTURES);
    return BULLET_PICTURES;
}

}  // namespace artgen
