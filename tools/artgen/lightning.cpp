// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The storm ruler's lightning: the warning column, the bolt from the sky, its
// root where it meets the ground, and the glow that spreads from the strike.
//
// The bolt is drawn centred 20 pixels above the strike point and the root
// centred 1000 pixels below it, at the floor; both pictures are 1100 high,
// so they overlap by 80 pixels. There both strokes run straight down the
// middle and cross-fade, so the two read as one stroke from the sky to the
// ground, also when the game jitters their scale or mirrors them.
#include "fxkit.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr int BOLT_W = 192, BOLT_H = 1100;
constexpr double MID = BOLT_W / 2.0;
constexpr double OVERLAP = 80;        // rows shared by the bolt's foot and the root's head
constexpr double GROUND = 530;        // the strike point in the root picture (the floor line)

const HeatRamp STORM = {{0.0, hex(0x5a3ad0, 0.0)},  {0.16, hex(0x7a5cf0, 0.4)}, {0.5, hex(0xbccaff, 0.88)},
                        {0.84, hex(0xeef6ff, 1.0)}, {1.0, hex(0xffffff, 1.0)}};

// One stroke of the bolt: its points and its strength (1 for the trunk,
// less for branches, which also thin and fade towards their tips).
struct Strand {
    std::vector<Point> pts;
    double weight;
    bool fades;
};

// A branch leaving pts[at] downwards and to one side, `length` long.
Strand branch_from(const std::vector<Point>& trunk, size_t at, double length, double weight, Rng& rng) {
    const Point s = trunk[at];
    const double side = rng.uniform() < 0.5 ? -1 : 1;
    const double a = FX_PI / 2 + side * rng.range(0.35, 0.8);
    Point e{s.x + std::cos(a) * length, s.y + std::sin(a) * length};
    e.x = std::clamp(e.x, 22.0, BOLT_W - 22.0);
    return Strand{jagged(s, e, 0.16, 4, rng), weight, true};
}

// Draws every strand in three strokes of light: a violet halo, a pale blue
// body and a white core. Within one stroke overlapping pieces take the
// brighter value, so joints do not flare.
void draw_strands(Canvas& cv, const std::vector<Strand>& strands) {
    const LightPass PASSES[] = {
        {24, hex(0x6a4cf0, 0.5), 12}, {8, hex(0x9ab8ff, 0.9), 2.5}, {2.8, hex(0xffffff, 1.0), 0.6}};
    for (const LightPass& p : PASSES) {
        paint_soft(cv, p.blur, 1.0, [&](cairo_t* cr) {
            cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            for (const Strand& s : strands) {
                const size_t n = s.pts.size();
                for (size_t i = 0; i + 1 < n; ++i) {
                    const double t = s.fades ? static_cast<double>(i) / (n - 1) : 0.0;
                    const double k = s.weight * (1 - 0.75 * t);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s.pts[i].x, s.pts[i].y);
                    cairo_line_to(cr, s.pts[i + 1].x, s.pts[i + 1].y);
                    cairo_set_line_width(cr, std::max(0.8, p.width * (0.55 + 0.45 * k)));
                    set_colour(cr, with_alpha(p.colour, p.colour.a * k));
                    cairo_stroke(cr);
                }
            }
        }, CAIRO_OPERATOR_ADD);
    }
}

// Multiplies the picture's alpha by a ramp from a0 at row y0 to a1 at row
// y1 (rows beyond keep the nearer end's value).
void fade_rows(Canvas& cv, double y0, double y1, double a0, double a1) {
    Pattern ramp = linear_gradient(0, y0, 0, y1, {{0.0, hex(0xffffff, a0)}, {1.0, hex(0xffffff, a1)}});
    cairo_pattern_set_extend(ramp.get(), CAIRO_EXTEND_PAD);
    cairo_save(cv.cr);
    cairo_set_operator(cv.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(cv.cr, ramp.get());
    cairo_paint(cv.cr);
    cairo_restore(cv.cr);
}

// Keeps a trunk's points inside the picture, clear of its side edges.
void keep_inside(std::vector<Point>& pts) {
    for (Point& p : pts) p.x = std::clamp(p.x, 34.0, BOLT_W - 34.0);
}

// The bolt from the sky: a trunk from the top edge to the shared straight
// foot, with forks that thin out as they fall.
void draw_bolt(Canvas& cv, int) {
    Rng rng(4401);
    const double foot = BOLT_H - OVERLAP;
    std::vector<Point> trunk = jagged({MID, 0}, {MID, foot}, 0.032, 7, rng);
    keep_inside(trunk);
    trunk.push_back({MID, static_cast<double>(BOLT_H)});
    std::vector<Strand> strands{{trunk, 1.0, false}};
    const size_t n = trunk.size();
    for (double at : {0.14, 0.3, 0.47, 0.62, 0.78}) {
        const size_t i = static_cast<size_t>(at * (n - 3));
        strands.push_back(branch_from(trunk, i, rng.range(90, 210), rng.range(0.5, 0.75), rng));
        if (rng.uniform() < 0.5) {
            const Strand& b = strands.back();
            strands.push_back(branch_from(b.pts, b.pts.size() / 2, rng.range(40, 80), 0.35, rng));
        }
    }
    draw_strands(cv, strands);
    fade_rows(cv, foot, BOLT_H, 1.0, 0.0);
}

// The root: the shared straight head, the trunk down to the strike point,
// forks that reach the ground beside it, and the flash where it lands.
void draw_bolt_root(Canvas& cv, int) {
    Rng rng(4417);
    std::vector<Point> trunk = jagged({MID, OVERLAP}, {MID, GROUND}, 0.07, 5, rng);
    keep_inside(trunk);
    trunk.insert(trunk.begin(), Point{MID, 0});
    std::vector<Strand> strands{{trunk, 1.0, false}};
    const size_t n = trunk.size();
    for (int k = 0; k < 3; ++k) {
        const Point s = trunk[static_cast<size_t>((0.35 + 0.18 * k) * (n - 1))];
        const double side = k % 2 == 0 ? -1 : 1;
        const Point e{std::clamp(MID + side * rng.range(34, 60), 26.0, BOLT_W - 26.0), GROUND + rng.range(-4, 4)};
        strands.push_back({jagged(s, e, 0.14, 4, rng), 0.6, false});
    }
    draw_strands(cv, strands);
    fade_rows(cv, 0, OVERLAP, 0.0, 1.0);
    // Strike flash: a flat bright splash on the ground with short upward sparks.
    shade(cv, [&](double x, double y) {
        const double dx = x - MID, dy = y - GROUND;
        double i = 1.2 * bell(std::hypot(dx, dy * 1.6), 7) + 0.55 * bell(std::hypot(dx / 3.2, dy), 9);
        i += 0.25 * bell(std::hypot(dx / 1.4, dy), 26);
        for (int k = 0; k < 5; ++k) {
            const double a = -FX_PI / 2 + (k - 2) * 0.45;
            const double along = dx * std::cos(a) + dy * std::sin(a);
            const double across = -dx * std::sin(a) + dy * std::cos(a);
            if (along > 0) i += 0.5 * bell(across, 1.4) * (1 - smooth(0, 34 - 6 * std::abs(k - 2), along));
        }
        i *= 1 - smooth(MID - 30, MID, std::fabs(dx));
        return heat(STORM, i);
    });
}

// Warning column, stretched over the strike's whole height and narrowed by
// the game: a soft violet shaft with a bright centre line and two faint
// guide lines, stirring a little along its length.
void draw_bolt_column(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        const double dx = (x - c) / c;
        const double stir = 0.82 + 0.3 * fbm(x / 24.0, y / 70.0, 77, 3);
        double i = 0.42 * bell(dx, 0.3) * stir + 0.55 * bell(dx, 0.05);
        i += 0.28 * (bell(dx - 0.42, 0.02) + bell(dx + 0.42, 0.02));
        i *= 1 - smooth(0.8, 1.0, std::fabs(dx));
        return heat(STORM, i);
    });
}

// Ground glow of a strike, grown by the game from a fifth of its size: a
// round violet bloom with a bright flat flare along the ground.
void draw_bolt_glow(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
        double i = 1.0 * bell(r, 0.07 * c) + 0.42 * bell(r, 0.3 * c) + 0.14 * bell(r, 0.55 * c);
        i += 0.45 * bell(dy, 0.04 * c) * bell(dx, 0.55 * c);
        i *= 1 - smooth(0.8 * c, c, r);
        return heat(STORM, i);
    });
}

const Picture LIGHTNING_PICTURES[] = {
    {"img/eff/govra_lazer.dat", BOLT_W, BOLT_H, draw_bolt, 0, Format::PNG},            // bolt from the sky
    {"img/eff/lightning_moto.dat", BOLT_W, BOLT_H, draw_bolt_root, 0, Format::PNG},    // its root at the floor
    {"img/eff/lightning_h.dat", 128, 256, draw_bolt_column, 0, Format::PNG},           // warning column
    {"img/eff/govra_lazer_moto2.dat", 256, 256, draw_bolt_glow, 0, Format::PNG},       // ground glow
};

}  // namespace

const Picture* lightning_pictures(size_t* count) {
    *count = std::size(LIGHTNING_PICTURES);
    return LIGHTNING_PICTURES;
}

}  // namespace artgen
