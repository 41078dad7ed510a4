// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The effect pictures: blasts, rings, shards, flashes, beams, motes, sparkles,
// embers, the target mark and the screen flashes. Every one is light on a
// transparent ground (the game adds it to the screen), bright at the core and
// falling to nothing well inside its edges so it scales and turns cleanly.
#include "fxkit.h"
#include "pictures.h"
#include "stagekit.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

// Heat ramps, one per family of colour. Each runs from a transparent tint
// through its colours to white at intensity 1.
const HeatRamp FIRE = {{0.0, hex(0xc02a10, 0.0)},  {0.18, hex(0xe8461a, 0.45)}, {0.42, hex(0xff741e, 0.85)},
                       {0.66, hex(0xffaa3c, 0.96)}, {0.86, hex(0xffe49a, 1.0)},  {1.05, hex(0xfffbf0, 1.0)}};
const HeatRamp WARM = {{0.0, hex(0xff7a2a, 0.0)},  {0.2, hex(0xff9a40, 0.4)}, {0.5, hex(0xffd880, 0.88)},
                       {0.82, hex(0xfff6dc, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp AMBER = {{0.0, hex(0xff6a10, 0.0)},  {0.16, hex(0xff8420, 0.38)}, {0.45, hex(0xffbe4c, 0.88)},
                        {0.78, hex(0xfff0c4, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp GOLD = {{0.0, hex(0xffa030, 0.0)},  {0.16, hex(0xffc060, 0.4)}, {0.5, hex(0xffe6a0, 0.9)},
                       {0.84, hex(0xfffbea, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp AQUA = {{0.0, hex(0x3aa8e0, 0.0)},  {0.18, hex(0x5cc8f0, 0.4)}, {0.5, hex(0x9fe8ff, 0.88)},
                       {0.84, hex(0xeefcff, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp SILVER = {{0.0, hex(0x3a4ac8, 0.0)},  {0.18, hex(0x5a70e0, 0.38)}, {0.5, hex(0xa8c4ff, 0.85)},
                         {0.84, hex(0xeaf2ff, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp LILAC = {{0.0, hex(0x6a3ad8, 0.0)},  {0.16, hex(0x9068ff, 0.4)}, {0.5, hex(0xd2bcff, 0.88)},
                        {0.84, hex(0xf6f0ff, 1.0)}, {1.0, hex(0xffffff, 1.0)}};
const HeatRamp EMBER = {{0.0, hex(0xb01a0c, 0.0)},  {0.16, hex(0xd83a14, 0.42)}, {0.46, hex(0xff8a2a, 0.92)},
                        {0.8, hex(0xffd27a, 1.0)},  {1.0, hex(0xfff4d4, 1.0)}};

// A tapering spike of light along a ray: full at the centre, thin and faint
// at `length`. (along, across) are the pixel's coordinates on the ray.
double spike(double along, double across, double length, double width) {
    if (along <= 0) return 0;
    const double t = along / length;
    if (t >= 1) return 0;
    return bell(across, width * (1 - t) + 0.5) * (1 - t) * (1 - t);
}

// Fades a light field to nothing between r0 and r1 from the centre.
double rim_fade(double r, double r0, double r1) { return 1 - smooth(r0, r1, r); }

// ---------------------------------------------------------------------------

// Soft-stepped bands: the light field falls in a few flat tones with
// narrow soft steps between them, the effects' answer to cel shading.
double banded(double i, int steps, double softness) {
    const double v = i * steps;
    const double f = std::floor(v);
    return (f + smooth(0.5 - softness, 0.5 + softness, v - f)) / steps;
}

// Defeat blast: a ball of fire with a billowing rim, in flat bands of red,
// orange and yellow around a white heart. The field is warped by noise so no
// two lobes match.
void draw_blast(Canvas& cv, int) {
    const double c = cv.w / 2.0, u = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        double dx = (x - c) / u, dy = (y - c) / u;
        const double r0 = std::hypot(dx, dy);
        dx += 0.24 * (fbm(x / 46.0, y / 46.0, 3, 3) - 0.5);
        dy += 0.24 * (fbm(x / 46.0, y / 46.0, 7, 3) - 0.5);
        const double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // Rim radius wanders with the angle (sampled on a circle so it closes).
        const double rim = 0.54 + 0.15 * (fbm(3 + 1.8 * std::cos(a), 3 + 1.8 * std::sin(a), 21, 3) - 0.5);
        const double body = 1 - smooth(0.0, rim, r);
        const double n = fbm(x / 30.0, y / 30.0, 11, 3);
        double i = body * (0.55 + 0.7 * n) + 0.3 * bell(r0, 0.12);
        i = banded(std::fmin(i, 1.2), 5, 0.22);
        i *= rim_fade(r0, 0.72, 0.97);
        return heat(FIRE, i);
    });
}

// Shock ring: a thin bright band with a soft halo either side and a faint wash inside.
void draw_ring(Canvas& cv, int) {
    const double c = cv.w / 2.0, radius = cv.w * 0.32;
    shade(cv, [&](double x, double y) {
        const double r = std::hypot(x - c, y - c);
        const double band = r - radius;
        double i = 1.0 * bell(band, 1.9) + 0.26 * bell(band, 6);
        if (r < radius) i += 0.1 * std::pow(r / radius, 4);
        i *= rim_fade(r, cv.w * 0.44, cv.w * 0.5);
        return heat(WARM, i);
    });
}

// Boss debris: a glowing splinter flying to the right (the game turns it to
// its direction of flight), a hot head and a trail that thins behind it.
void draw_shard(Canvas& cv, int) {
    const double cy = cv.h / 2.0, head = cv.w * 0.74, tail = cv.w * 0.06;
    shade(cv, [&](double x, double y) {
        const double dy = y - cy;
        double i = 0;
        if (x < head) {
            const double t = std::fmax(0.0, (x - tail) / (head - tail));
            i += std::pow(t, 1.5) * bell(dy, 1.2 + 4.2 * t) * 0.95;
        } else {
            i += bell(x - head, 4.5) * bell(dy, 5.4) * 0.95;
        }
        const double d = std::hypot(x - head, dy);
        i += 1.15 * bell(d, 3.6) + 0.32 * bell(d, 10);
        i *= rim_fade(std::fabs(dy), cv.h * 0.36, cv.h * 0.5) * rim_fade(x, cv.w * 0.9, cv.w);
        return heat(FIRE, i);
    });
}

// The heroine's fall: a cool silver-blue burst of sixteen rays, long and short.
void draw_heroine_blast(Canvas& cv, int) {
    const double c = cv.w / 2.0, u = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
        double i = 1.2 * bell(r, 0.07 * u) + 0.45 * bell(r, 0.26 * u);
        for (int k = 0; k < 16; ++k) {
            const double ra = k * FX_PI / 8 + 0.1;
            const double along = dx * std::cos(ra) + dy * std::sin(ra);
            const double across = -dx * std::sin(ra) + dy * std::cos(ra);
            i += (k % 2 == 0 ? 0.8 : 0.45) * spike(along, across, (k % 2 == 0 ? 0.95 : 0.62) * u, 4.5);
        }
        i *= rim_fade(r, 0.82 * u, 0.99 * u);
        return heat(SILVER, i);
    });
}

// Hit flash: an impact star, four long spikes a little off square and four
// short ones between them.
void draw_hit_flash(Canvas& cv, int) {
    const double c = cv.w / 2.0, u = cv.w / 2.0;
    const double tilt = 0.17;
    shade(cv, [&](double x, double y) {
        const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
        double i = 1.3 * bell(r, 0.07 * u) + 0.42 * bell(r, 0.24 * u);
        for (int k = 0; k < 8; ++k) {
            const double a = tilt + k * FX_PI / 4;
            const double along = dx * std::cos(a) + dy * std::sin(a);
            const double across = -dx * std::sin(a) + dy * std::cos(a);
            const bool main = k % 2 == 0;
            i += (main ? 1.0 : 0.7) * spike(along, across, (main ? 0.92 : 0.52) * u, main ? 3.4 : 2.4);
        }
        i *= rim_fade(r, 0.9 * u, 1.0 * u);
        return heat(WARM, i);
    });
}

// The dark sheath round the first boss's beam: its colour, and where it lies
// across the picture (pixels from the beam's middle line).
constexpr Colour BEAM_SHEATH = hex(0x3a0e06);
constexpr double BEAM_SHEATH_ALPHA = 0.95;
constexpr double BEAM_SHEATH_IN = 5.0, BEAM_SHEATH_FULL = 7.5;    // rises from the core ...
constexpr double BEAM_SHEATH_OUT = 14.0, BEAM_SHEATH_END = 17.0;  // ... and ends in a soft edge

// `top` laid over `under`, both with straight (not premultiplied) alpha.
Colour over(Colour top, Colour under) {
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return Colour{0, 0, 0, 0};
    const double u = under.a * (1 - top.a);
    return Colour{(top.r * top.a + under.r * u) / a, (top.g * top.a + under.g * u) / a,
                  (top.b * top.a + under.b * u) / a, a};
}

// The first boss's beam, lying along x (the game stretches it from the boss
// along its aim, thickness across): a white core and amber light inside a
// dark ember sheath. The game blends it as an ordinary picture, not as
// light, so the sheath's two dark edges show on the pale sky of the first
// arena and the core on anything dark. It rises quickly at the boss's end
// and thins out at the far end.
void draw_beam(Canvas& cv, int) {
    const double cy = cv.h / 2.0;
    shade(cv, [&](double x, double y) {
        const double dy = std::fabs(y - cy), t = x / cv.w;
        const double along = smooth(0.0, 0.05, t) * (1 - smooth(0.86, 1.0, t));
        double i = 0.95 * bell(dy, 1.9) + 0.45 * bell(dy, 5.5) + 0.22 * bell(dy, 12);
        i *= 0.92 + 0.08 * std::sin(t * 46);
        i *= along * rim_fade(dy, BEAM_SHEATH_OUT, BEAM_SHEATH_END);
        const double sheath = BEAM_SHEATH_ALPHA * along * smooth(BEAM_SHEATH_IN, BEAM_SHEATH_FULL, dy) *
                              rim_fade(dy, BEAM_SHEATH_OUT, BEAM_SHEATH_END);
        return over(heat(AMBER, i), with_alpha(BEAM_SHEATH, sheath));
    }, CAIRO_OPERATOR_OVER);
}

// The hook flash: a hard white line of light in a pale aqua sheath, brightest
// in the middle and fading at both ends (the game widens it about its centre).
void draw_laser(Canvas& cv, int) {
    const double cy = cv.h / 2.0;
    shade(cv, [&](double x, double y) {
        const double dy = std::fabs(y - cy), t = x / cv.w;
        double i = 1.15 * bell(dy, 1.8) + 0.42 * bell(dy, 4.8);
        i *= smooth(0.0, 0.4, t) * (1 - smooth(0.6, 1.0, t));
        i *= rim_fade(dy, cv.h * 0.38, cv.h * 0.5);
        return heat(AQUA, i);
    });
}

// Charge mote: a small lilac orb with a white heart and a faint cross glint.
void draw_charge(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
        double i = 1.3 * bell(r, 3.4) + 0.55 * bell(r, 8.5) + 0.2 * bell(r, 17);
        i += 0.5 * (spike(std::fabs(dx), dy, 27, 1.4) + spike(std::fabs(dy), dx, 27, 1.4));
        i *= rim_fade(r, c * 0.8, c);
        return heat(LILAC, i);
    });
}

// Light frames: four states of a twinkling gold star (the game steps through
// them every frame), so each varies its spikes rather than its brightness.
void draw_light_frames(Canvas& cv, int) {
    constexpr double MAIN[4] = {27, 21, 29, 23};
    constexpr double CROSS[4] = {12, 17, 10, 16};
    constexpr double CORE[4] = {3.4, 3.0, 3.6, 3.1};
    draw_cut_set(cv, 4, [&](Canvas& cell, int k) {
        const double c = cell.w / 2.0;
        const double turn = k * 0.1;
        shade(cell, [&](double x, double y) {
            const double dx = x - c, dy = y - c, r = std::hypot(dx, dy);
            double i = 1.1 * bell(r, CORE[k]) + 0.3 * bell(r, 7.5);
            for (int s = 0; s < 8; ++s) {
                const double a = turn + s * FX_PI / 4;
                const double along = dx * std::cos(a) + dy * std::sin(a);
                const double across = -dx * std::sin(a) + dy * std::cos(a);
                i += (s % 2 == 0 ? 0.95 : 0.6) * spike(along, across, s % 2 == 0 ? MAIN[k] : CROSS[k], 1.3);
            }
            i *= rim_fade(r, c * 0.7, c);
            return heat(GOLD, i);
        });
    });
}

// Ember: a small glowing flake, a little longer than high.
void draw_ember(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    shade(cv, [&](double x, double y) {
        const double dx = (x - c) / 1.3, dy = y - c, r = std::hypot(dx, dy);
        double i = 1.2 * bell(r, 1.9) + 0.55 * bell(r, 4.2) + 0.16 * bell(r, 8);
        i *= rim_fade(std::hypot(x - c, y - c), c * 0.75, c);
        return heat(EMBER, i);
    });
}

// Target mark: a red reticle, ring, ticks, inner arcs and corner brackets in
// glowing lines with white-hot centres.
void draw_target(Canvas& cv, int) {
    const double c = cv.w / 2.0;
    auto reticle = [c](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 38, 0, 2 * FX_PI);
        for (int k = 0; k < 4; ++k) {
            const double a = k * FX_PI / 2 + FX_PI / 4;
            cairo_new_sub_path(cr);
            cairo_arc(cr, c, c, 20, a - 0.5, a + 0.5);
            const double ca = std::cos(k * FX_PI / 2), sa = std::sin(k * FX_PI / 2);
            cairo_move_to(cr, c + ca * 27, c + sa * 27);
            cairo_line_to(cr, c + ca * 50, c + sa * 50);
            // Corner bracket.
            const double bx = c + (k == 0 || k == 3 ? 1 : -1) * 50, by = c + (k < 2 ? 1 : -1) * 50;
            const double sx = k == 0 || k == 3 ? -1 : 1, sy = k < 2 ? -1 : 1;
            cairo_move_to(cr, bx + sx * 13, by);
            cairo_line_to(cr, bx, by);
            cairo_line_to(cr, bx, by + sy * 13);
        }
    };
    stroke_light(cv, reticle,
                 {{10, hex(0xff2a10, 0.55), 7}, {4.5, hex(0xff5a30, 0.95), 1.5}, {1.6, hex(0xfff0e4, 1.0), 0.6}});
    shade(cv, [&](double x, double y) {
        const double r = std::hypot(x - c, y - c);
        return heat(EMBER, 1.1 * bell(r, 2.4) + 0.3 * bell(r, 6));
    });
}

// White out: the whole screen in warm white, a touch softer at the corners.
void draw_white_out(Canvas& cv, int) {
    Pattern p = radial_gradient(cv.w / 2.0, cv.h / 2.0, cv.w * 0.65,
                                {{0.0, hex(0xffffff)}, {0.6, hex(0xfffdf6)}, {1.0, hex(0xfff2dc)}});
    cairo_set_source(cv.cr, p.get());
    cairo_paint(cv.cr);
}

// Lightning flash over the whole screen: cold white from above, violet below.
void draw_bolt_flash(Canvas& cv, int) {
    paint_vertical(cv.cr, 0, cv.h, {{0.0, hex(0xf4f8ff)}, {0.45, hex(0xc8d0f4)}, {1.0, hex(0x6a5aa8)}});
    glow_ellipse(cv.cr, cv.w / 2.0, cv.h * 0.2, cv.w * 0.7, cv.h * 0.5, hex(0xffffff, 0.6));
}

const Picture EFFECT_PICTURES[] = {
    {"img/eff/baku_eff.dat", 256, 256, draw_blast, 0, Format::PNG},             // defeat blast
    {"img/eff/ring_eff1.dat", 160, 160, draw_ring, 0, Format::PNG},             // defeat ring
    {"img/eff/b_death_eff.dat", 128, 40, draw_shard, 0, Format::PNG},           // boss debris
    {"img/eff/ch_death.dat", 256, 256, draw_heroine_blast, 0, Format::PNG},     // the heroine's fall
    {"img/eff/dam_eff.dat", 128, 128, draw_hit_flash, 0, Format::PNG},          // hit flash
    {"img/eff/fennit_lazer.dat", 256, 64, draw_beam, 0, Format::PNG},           // first boss's beam
    {"img/eff/lazer_eff1.dat", 256, 32, draw_laser, 0, Format::PNG},            // hook flash line
    {"img/eff/tame1.dat", 64, 64, draw_charge, 0, Format::PNG},                 // charge mote
    {"img/eff/light2.dat", 256, 64, draw_light_frames, 0, Format::PNG},         // 4 sparkle frames
    {"img/eff/hinoko_eff.dat", 32, 32, draw_ember, 0, Format::PNG},             // ember
    {"img/eff/target.dat", 128, 128, draw_target, 0, Format::PNG},              // target mark
    {"img/eff/white_out.dat", 1000, 750, draw_white_out, 0, Format::PNG},       // switch flash
    {"img/eff/govra_baku.dat", 1000, 750, draw_bolt_flash, 0, Format::PNG},     // lightning flash
};

}  // namespace

const Picture* effect_pictures(size_t* count) {
    *count = std::size(EFFECT_PICTURES);
    return EFFECT_PICTURES;
}

}  // namespace artgen
