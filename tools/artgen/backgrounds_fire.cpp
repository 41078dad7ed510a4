// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Ember Spire and Storm Throne backgrounds; see backgrounds.cpp for how
// the pictures repeat.
#include "motifs.h"
#include "paint.h"
#include "stagekit.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace artgen {

using namespace bgkit;

namespace {

// ---------------------------------------------------------------------------
// The Ember Spire: a dusk of fire over a range of volcanic peaks with lava
// running down them, slim spires of basalt, a sea of smoke and drifting embers.

constexpr int SPIRE_W = 1600, SPIRE_H = 700;

// A slim spire of basalt from base_y up to top_y, leaning a little, lit on
// its left by the fire and faded into the smoke by t.
void far_spire(Canvas& cv, double cx, double base_y, double top_y, double w, double t, uint64_t seed) {
    Rng rng(seed);
    std::vector<Point> pts;
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const double k = static_cast<double>(i) / steps;
        pts.push_back({cx - w / 2 * (1 - k * 0.85) + rng.range(-3, 3) + k * 6, base_y - (base_y - top_y) * k});
    }
    for (int i = steps; i >= 0; --i) {
        const double k = static_cast<double>(i) / steps;
        pts.push_back({cx + w / 2 * (1 - k * 0.85) + rng.range(-3, 3) + k * 6, base_y - (base_y - top_y) * k});
    }
    CelStyle st = cel(hex(0x3a2628), w * 0.18, w * 0.08);
    st.highlight = hex(0x9a4a3a);
    st.shadow = hex(0x24161a);
    st.outline = hex(0x1a1014);
    st.outline_width = 1.5;
    Shape s;
    s.add(polygon(pts));
    draw_cel(cv, s, hazed(st, hex(0x8a3430), t));
    // A few lit windows up the spire.
    for (int i = 1; i < 4; ++i) {
        const double y = base_y - (base_y - top_y) * (0.2 + 0.2 * i);
        glow(cv.cr, cx + i * 1.5, y, 4.5, hex(0xffb060, 0.75 - t * 0.4));
    }
}

// A floating chunk of basalt: a flat top lit by the fire, a jagged underside
// tapering to a point, a glowing crack; faded into `haze` by island.haze_t.
void draw_basalt_rock(Canvas& cv, const IslandShape& island, Colour haze) {
    Rng rng(island.seed);
    const double hw = island.w / 2;
    std::vector<Point> pts;
    for (int i = 0; i <= 4; ++i) pts.push_back({island.cx - hw + island.w * i / 4.0, island.top + rng.range(-2, 2)});
    const int steps = 6;
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        pts.push_back({island.cx + hw * std::pow(1 - t, 0.8) + rng.range(-4, 4), island.top + island.depth * t});
    }
    pts.push_back({island.cx + rng.range(-4, 4), island.top + island.depth});
    for (int i = steps - 1; i >= 1; --i) {
        const double t = static_cast<double>(i) / steps;
        pts.push_back({island.cx - hw * std::pow(1 - t, 0.8) + rng.range(-4, 4), island.top + island.depth * t});
    }
    CelStyle st = cel(hex(0x3a2628), island.w * 0.12, 3);
    st.highlight = hex(0xb0503a);
    st.shadow = hex(0x22141a);
    st.outline = hex(0x1a1014);
    st.outline_width = 1.5;
    Shape rock;
    rock.add(polygon(pts));
    draw_cel(cv, rock, hazed(st, haze, island.haze_t));
    cairo_t* cr = cv.cr;
    cairo_move_to(cr, island.cx - hw * 0.3, island.top + island.depth * 0.2);
    cairo_line_to(cr, island.cx - hw * 0.05, island.top + island.depth * 0.45);
    cairo_line_to(cr, island.cx + hw * 0.1, island.top + island.depth * 0.6);
    set_colour(cr, with_alpha(ember::EMBER, 0.6 * (1 - island.haze_t * 0.6)));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

}  // namespace

void draw_spire_background(Canvas& out, int) {
    Padded pad(SPIRE_W, SPIRE_H, MARGIN);
    repeating_sky(pad, {{0.0, hex(0x2e2026)},
                        {0.3, hex(0x46242a)},
                        {0.5, hex(0x7a2e2e)},
                        {0.62, hex(0xa8442e)},
                        {0.7, hex(0x6e2a2a)},
                        {0.86, hex(0x3a2228)},
                        {1.0, hex(0x2e2026)}});
    // Fire glow along the horizon behind the peaks.
    lights(pad, [](cairo_t* cr) {
        Rng rng(401);
        for (int i = 0; i < 8; ++i)
            glow_ellipse(cr, rng.range(0, SPIRE_W), rng.range(400, 450), rng.range(160, 260), rng.range(60, 90),
                         with_alpha(hex(0xff7a3c), rng.range(0.16, 0.28)));
    }, CAIRO_OPERATOR_ADD);
    // Smoke plumes climbing from the craters.
    soft_band(pad, 50, 460, 14, 0.7, [](cairo_t* cr) {
        Rng rng(402);
        set_colour(cr, hex(0x241a1e, 0.8));
        for (double cx : {300.0, 1180.0}) {
            for (int i = 0; i < 9; ++i) {
                const double y = 430 - i * 42;
                ellipse(cx + i * i * 2.2 + rng.range(-10, 10), y, 26 + i * 9, 18 + i * 3)(cr);
                cairo_fill(cr);
            }
        }
    });
    // Far spires rising out of the range.
    wraps(pad, [](Canvas& cv) {
        far_spire(cv, 560, 470, 150, 46, 0.62, 411);
        far_spire(cv, 610, 470, 250, 30, 0.7, 412);
        far_spire(cv, 1450, 470, 190, 40, 0.66, 413);
        far_spire(cv, 900, 470, 300, 26, 0.74, 414);
    });
    // Basalt rocks adrift in the glow, well above the range.
    wraps(pad, [](Canvas& cv) {
        const Colour smoke = hex(0x6a2c2e);
        for (const auto& [x, y, w, seed] : {std::tuple{150.0, 120.0, 70.0, 431}, std::tuple{860.0, 60.0, 54.0, 432},
                                            std::tuple{1290.0, 250.0, 84.0, 433}, std::tuple{1000.0, 640.0, 60.0, 434}}) {
            IslandShape island{x, y, w, w * 0.8, static_cast<uint64_t>(seed), 0.55, false};
            draw_basalt_rock(cv, island, smoke);
        }
    });
    // Two ranges of peaks; the nearer one carries lava down from its craters.
    const auto far_range = [](double x) {
        return 430 - std::max(0.0, ridge(x, SPIRE_W, 421, 2, 16, 90)) - 12;
    };
    const auto near_range = [](double x) {
        const double cone = [&] {
            double best = 0;
            for (double c : {300.0, 1180.0}) {
                double d = std::fabs(x - c);
                d = std::min(d, SPIRE_W - d);
                best = std::max(best, 128 * std::exp(-d / 80.0) - 6);
            }
            return best;
        }();
        return 478 - std::max(cone + ridge(x, SPIRE_W, 425, 12, 40, 14), ridge(x, SPIRE_W, 422, 3, 20, 50) + 10);
    };
    wraps(pad, [&](Canvas& cv) {
        fill_path(cv.cr, skyline(SPIRE_W, far_range, 600), hex(0x5a2a2c));
        fill_path(cv.cr, skyline(SPIRE_W, near_range, 600), hex(0x34201f));
    });
    soft_band(pad, 330, 570, 3, 1.0, [&](cairo_t* cr) {
        // Lava down the two cones and a glow in each crater.
        Rng rng(423);
        for (double c : {300.0, 1180.0}) {
            glow_ellipse(cr, c, near_range(c) + 4, 26, 10, hex(0xffb060, 0.9));
            for (int k = 0; k < 3; ++k) {
                const double side = k == 0 ? -1 : 1;
                cairo_new_path(cr);
                double x = c + side * 6 * k, y = near_range(c) + 6;
                cairo_move_to(cr, x, y);
                while (y < 560) {
                    x += side * rng.range(0.8, 2.2) + rng.range(-1.5, 1.5);
                    y += 6;
                    cairo_line_to(cr, x, std::max(y, near_range(x) + 2));
                }
                set_colour(cr, with_alpha(ember::EMBER, 0.75));
                cairo_set_line_width(cr, 2.4 - k * 0.5);
                cairo_stroke(cr);
            }
        }
    }, CAIRO_OPERATOR_ADD);
    // Rim light along the near ridge.
    wraps(pad, [&](Canvas& cv) {
        std::vector<Point> edge;
        for (double x = -MARGIN; x <= SPIRE_W + MARGIN; x += 3) edge.push_back({x, near_range(x) + 1});
        open_path(cv.cr, edge);
        set_colour(cv.cr, hex(0xc8583a, 0.55));
        cairo_set_line_width(cv.cr, 1.6);
        cairo_stroke(cv.cr);
    });
    // The sea of smoke below the peaks, lit from beneath.
    soft_band(pad, 480, 620, 14, 0.9, [](cairo_t* cr) {
        Rng rng(424);
        for (int i = 0; i < 16; ++i) {
            set_colour(cr, mix(hex(0x3a2024), hex(0x6a2c2a), rng.uniform()));
            ellipse(rng.range(0, SPIRE_W), rng.range(520, 580), rng.range(120, 220), rng.range(22, 40))(cr);
            cairo_fill(cr);
        }
        set_colour(cr, hex(0x3e2226, 0.95));
        cairo_rectangle(cr, -60, 560, SPIRE_W + 120, 60);
        cairo_fill(cr);
    });
    // Drifting embers.
    lights(pad, [](cairo_t* cr) {
        Rng rng(403);
        for (int i = 0; i < 80; ++i) {
            const double x = rng.range(0, SPIRE_W), y = rng.range(0, SPIRE_H);
            glow(cr, x, y, rng.range(2.5, 5), with_alpha(mix(ember::EMBER, ember::HOT, rng.uniform()), rng.range(0.3, 0.7)));
        }
    }, CAIRO_OPERATOR_ADD);
    haze_over(pad, with_alpha(hex(0x4a2228), 0.14));
    pad.cut_into(out);
}

namespace {

// ---------------------------------------------------------------------------
// The Storm Throne: above a sea of storm cloud lit by lightning from within,
// a violet sky wheels round a pale eye; broken stones drift in the wind.

constexpr int STORM_W = 1000, STORM_H = 700;

// A jagged bolt from `from` going down, as points.
std::vector<Point> bolt_path(Point from, double length, uint64_t seed) {
    Rng rng(seed);
    std::vector<Point> pts{from};
    Point p = from;
    while (p.y < from.y + length) {
        p = {p.x + rng.range(-18, 18), p.y + rng.range(14, 30)};
        pts.push_back(p);
    }
    return pts;
}

}  // namespace

void draw_storm_background(Canvas& out, int) {
    Padded pad(STORM_W, STORM_H, MARGIN);
    repeating_sky(pad, {{0.0, hex(0x2a2046)},
                        {0.3, storm::VIOLET},
                        {0.55, hex(0x4e4470)},
                        {0.67, hex(0x585a78)},
                        {0.76, hex(0x3c3658)},
                        {0.9, hex(0x2e2448)},
                        {1.0, hex(0x2a2046)}});
    // The eye: pale light ringed by wheeling bands of cloud.
    lights(pad, [](cairo_t* cr) {
        glow_ellipse(cr, 500, 210, 300, 170, hex(0x9a90c8, 0.32));
    }, CAIRO_OPERATOR_ADD);
    soft_wrapped(pad, true, true, 10, 0.7, [](cairo_t* cr) {
        Rng rng(501);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 22; ++i) {
            const double r = rng.range(90, 330), a0 = rng.range(0, 2 * PI), span = rng.range(0.6, 1.4);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 500, 210);
            cairo_scale(cr, 1.5, 0.62);
            cairo_arc(cr, 0, 0, r, a0, a0 + span);
            cairo_restore(cr);
            set_colour(cr, rng.uniform() < 0.5 ? hex(0x2a2244, 0.8) : hex(0x6a6890, 0.55));
            cairo_set_line_width(cr, rng.range(10, 26));
            cairo_stroke(cr);
        }
    });
    // Far bolts from the eye down into the cloud sea.
    const std::vector<Point> bolts[] = {bolt_path({260, 150}, 320, 511), bolt_path({760, 230}, 240, 512)};
    soft_band(pad, 140, 505, 8, 0.7, [&](cairo_t* cr) {
        for (const auto& b : bolts) {
            open_path(cr, b);
            set_colour(cr, with_alpha(hex(0xb8c8ff), 0.55));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
    }, CAIRO_OPERATOR_ADD);
    wraps(pad, [&](Canvas& cv) {
        for (const auto& b : bolts) {
            open_path(cv.cr, b);
            set_colour(cv.cr, with_alpha(storm::LIGHTNING, 0.5));
            cairo_set_line_width(cv.cr, 1.5);
            cairo_set_line_join(cv.cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cv.cr);
        }
    });
    // The sea of storm cloud: a far row, light flickering inside, a near row.
    for (int row = 0; row < 2; ++row) {
        Rng rng(520 + row);
        std::vector<Shape> clouds;
        const double base = row == 0 ? 500 : 560;
        for (double x = rng.range(0, 60); x < STORM_W; x += rng.range(110, 150))
            clouds.push_back(cloud_shape(x, base + rng.range(-10, 10), rng.range(150, 210), rng.range(60, 80), rng));
        const CelStyle style = storm::cloud_style(row == 0 ? 0.45 : 0.15);
        wraps(pad, [&](Canvas& cv) {
            for (const Shape& s : clouds) draw_cel(cv, s, style);
        });
        if (row == 0) {
            lights(pad, [](cairo_t* cr) {
                for (Point p : {Point{300, 470}, Point{770, 490}, Point{90, 500}})
                    glow(cr, p.x, p.y, 60, hex(0xc8d0ff, 0.3));
            }, CAIRO_OPERATOR_ADD);
        }
    }
    soft_band(pad, 560, 630, 16, 0.9, [](cairo_t* cr) {
        set_colour(cr, hex(0x302848, 0.95));
        cairo_rectangle(cr, -60, 570, STORM_W + 120, 60);
        cairo_fill(cr);
    });
    // Stones torn loose, drifting in the wind, rimmed by the eye's light.
    wraps(pad, [](Canvas& cv) {
        Rng rng(513);
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(40, STORM_W - 40), y = rng.range(60, 420), s = rng.range(9, 20);
            std::vector<Point> pts;
            for (int k = 0; k < 6; ++k) {
                const double a = k * PI / 3 + rng.range(-0.3, 0.3);
                pts.push_back({x + std::cos(a) * s * rng.range(0.8, 1.2), y + std::sin(a) * s * 0.6 * rng.range(0.8, 1.2)});
            }
            CelStyle st = cel(hex(0x3a3050), s * 0.3, s * 0.15);
            st.highlight = hex(0x8a82b0);
            st.outline_width = 1.2;
            Shape rock;
            rock.add(polygon(pts));
            draw_cel(cv, rock, hazed(st, hex(0x4a406e), 0.3));
        }
    });
    // Rain: thin slanted streaks.
    wraps(pad, [](Canvas& cv) {
        Rng rng(514);
        set_colour(cv.cr, hex(0xc8d0f0, 0.08));
        cairo_set_line_width(cv.cr, 1);
        for (int i = 0; i < 240; ++i) {
            const double x = rng.range(0, STORM_W), y = rng.range(0, STORM_H), l = rng.range(14, 30);
            cairo_move_to(cv.cr, x, y);
            cairo_line_to(cv.cr, x - l * 0.35, y + l);
        }
        cairo_stroke(cv.cr);
    });
    haze_over(pad, with_alpha(hex(0x3b2b5c), 0.12));
    pad.cut_into(out);
}

}  // namespace artgen
