// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spikes (tile slot 13) and the two hook points (tile slot 2).
#include "motifs.h"
#include "paint.h"
#include "pictures.h"
#include "stagekit.h"
#include "tilekit.h"

#include <cmath>
#include <iterator>

namespace artgen {

using namespace tilekit;

namespace {

// ---------------------------------------------------------------------------
// Spikes: four sharp cones on a base plate, joining their neighbours.

struct SpikeLook {
    // tip_glow is used only when hot is set. hot also switches both cel styles, adds the glow and
    // heat passes, and swaps the plate chevrons for glowing slots.
    Colour spike, base, tip_glow;
    bool hot;
};
constexpr SpikeLook SPIKE_LOOKS[] = {
    {hex(0xd2dae6), hex(0xb03434), hex(0xffffff, 0.0), false},  // steel on a red plate
    {hex(0x4a3a3c), hex(0x2e2426), hex(0xffa040, 1.0), true},   // blackened iron, red-hot tips
};
// draw_spikes indexes this table by variant without a check, so variant must be 0 or 1.
static_assert(std::size(SPIKE_LOOKS) == 2);

// Y values of the cone apex and cone base. The base at 64 lies below the plate's top edge at 61,
// and the plate is drawn later, so it covers the cone feet.
constexpr double SPIKE_TIP = 12, SPIKE_FOOT = 64;

}  // namespace

// Everything is drawn into pad in a fixed order: glow, cones, plate, plate marks. cut_into copies
// the result into cv only at the end.
void draw_spikes(Canvas& cv, int variant) {
    const SpikeLook& look = SPIKE_LOOKS[variant];
    Padded pad(80, 80, 80);
    if (look.hot) {
        soft_wrapped(pad, true, false, 5, 1.0, [&](cairo_t* cr) {
            // One glow per cone, centred 8 px below each tip at x = 10, 30, 50, 70.
            for (int i = 0; i < 4; ++i) glow(cr, 10 + 20 * i, SPIKE_TIP + 8, 16, with_alpha(look.tip_glow, 0.85));
            set_colour(cr, with_alpha(ember::CRIMSON, 0.5));
            // A crimson strip from y 52 to 66, behind the plate's top.
            cairo_rectangle(cr, 0, 52, CELL, 14);
            cairo_fill(cr);
        });
    }
    wrapped(pad, false, [&](Canvas& c) {
        for (int i = 0; i < 4; ++i) {
            // Cones sit 20 px apart with a half-base of 8.5, so cone 0 spans 1.5 to 18.5 and the
            // four spread across the 80-px cell.
            const double cx = 10 + 20 * i;
            const PathFn cone = polygon({{cx - 8.5, SPIKE_FOOT}, {cx, SPIKE_TIP}, {cx + 8.5, SPIKE_FOOT}});
            Shape s;
            s.add(cone);
            CelStyle st = cel(look.spike, 3, 1.6);
            // The hot look replaces the cel style outright rather than adjusting it.
            if (look.hot) st = basalt_style(look.spike);
            draw_cel(c, s, st);
            inside(c, cone, [&](cairo_t* cr) {
                // The right face in shadow, a bright ridge on the left one.
                set_colour(cr, with_alpha(darker(look.spike, 0.45), 0.55));
                // The triangle runs from the tip to the right foot and back to just right of
                // centre, darkening the right half.
                cairo_move_to(cr, cx, SPIKE_TIP);
                cairo_line_to(cr, cx + 9, SPIKE_FOOT);
                cairo_line_to(cr, cx + 0.8, SPIKE_FOOT);
                cairo_close_path(cr);
                cairo_fill(cr);
                if (look.hot) {
                    // Fades from a pale tip to fully transparent 8 px above the foot, painted over
                    // the whole callback area.
                    Pattern heat = linear_gradient(0, SPIKE_TIP, 0, SPIKE_FOOT - 8,
                                                   {{0.0, hex(0xfff0c0)}, {0.22, hex(0xffc060)},
                                                    {0.5, with_alpha(ember::EMBER, 0.85)},
                                                    {1.0, with_alpha(ember::CRIMSON, 0.0)}});
                    cairo_set_source(cr, heat.get());
                    cairo_paint(cr);
                } else {
                    set_colour(cr, hex(0xffffff, 0.85));
                    cairo_set_line_width(cr, 1.3);
                    // A thin stroke down the left face, starting 4 px below the tip.
                    cairo_move_to(cr, cx - 0.6, SPIKE_TIP + 4);
                    cairo_line_to(cr, cx - 3.5, SPIKE_FOOT - 6);
                    cairo_stroke(cr);
                }
            });
        }
    });
    Shape plate;
    plate.add(flat_band(61, 80));
    CelStyle ps = look.hot ? basalt_style(look.base) : cel(look.base, 4, 2);
    // Drawn on pad.cv directly, outside any wrapped call.
    draw_cel(pad.cv, plate, ps);
    wrapped(pad, false, [&](Canvas& c) {
        if (look.hot) {
            for (double x : {20.0, 60.0}) {
                // Two slots 16 × 4 at y 69 to 73, each lit by a gradient centred at y 71 with
                // radius 9.
                Pattern slot = radial_gradient(x, 71, 9, {{0.0, ember::HOT}, {0.6, ember::EMBER}, {1.0, with_alpha(ember::CRIMSON, 0.0)}});
                cairo_set_source(c.cr, slot.get());
                cairo_new_path(c.cr);
                rounded_rect(x - 8, 69, 16, 4, 2)(c.cr);
                cairo_fill(c.cr);
            }
        } else {
            // Pale warning chevrons on the red plate.
            set_colour(c.cr, hex(0xf4e6d0, 0.85));
            // Each chevron is 16 wide and rises from y 75 to 67, with a notch back down to 71.
            // They repeat 40 px apart, like the slots and bolts.
            for (double x : {8.0, 48.0}) {
                cairo_new_path(c.cr);
                cairo_move_to(c.cr, x, 75);
                cairo_line_to(c.cr, x + 8, 67);
                cairo_line_to(c.cr, x + 16, 75);
                cairo_line_to(c.cr, x + 12, 75);
                cairo_line_to(c.cr, x + 8, 71);
                cairo_line_to(c.cr, x + 4, 75);
                cairo_close_path(c.cr);
                cairo_fill(c.cr);
            }
        }
        // Bolts at x 2 and 42, 40 px apart, with a darker grey on the hot plate.
        for (double x : {2.0, 42.0}) bolt(c, x, 70, 2.2, look.hot ? hex(0x6a5656) : hex(0x8a94a2));
    });
    pad.cut_into(cv);
}

namespace {

// ---------------------------------------------------------------------------
// Hook points: a ring that glows, centred on the cell's 32-pixel hook box.

// Old Tower style (also used by the later stages): an iron ring bound in
// brass, four studs like a compass, a warm light at its heart.
void hook_ring(Canvas& cv) {
    cairo_t* cr = cv.cr;
    // Both hook styles centre on (40, 40) in the 80-px cell.
    const double cx = 40, cy = 40;
    glow(cr, cx, cy, 40, with_alpha(HOOK_GLOW, 0.55));
    glow(cr, cx, cy, 16, with_alpha(hex(0xffffff), 0.75));
    // Four marker ticks pointing in at the ring.
    Shape ticks;
    for (int i = 0; i < 4; ++i) {
        // Four triangles at the diagonals, each with its base 8 wide at radius 27 and its point at
        // radius 36.
        const double a = PI / 4 + i * PI / 2;
        const double c = std::cos(a), s = std::sin(a);
        ticks.add(polygon({{cx + c * 27 - s * 4, cy + s * 27 + c * 4},
                           {cx + c * 36, cy + s * 36},
                           {cx + c * 27 + s * 4, cy + s * 27 - c * 4}}));
    }
    draw_cel(cv, ticks, cel(hex(0xffe08a), 1.5, 1));
    Shape iron;
    iron.add(ring(cx, cy, 22, 14));
    CelStyle is = cel(hex(0x6a7482), 4, 2.5);
    is.highlight = hex(0xc8d2de);
    draw_cel(cv, iron, is);
    Shape brass;
    // The four studs sit at the axis directions at radius 18, between the diagonal ticks.
    for (int i = 0; i < 4; ++i) {
        const double a = i * PI / 2;
        brass.add(circle(cx + std::cos(a) * 18, cy + std::sin(a) * 18, 4.6));
    }
    draw_cel(cv, brass, cel(morning::BRASS, 2, 1.5));
    // An additive glow drawn after every part, so it brightens the ring and studs at the centre.
    glow(cr, cx, cy, 12, with_alpha(HOOK_GLOW, 0.9), CAIRO_OPERATOR_ADD);
    sparkle(cr, cx - 10, cy - 12, 4.5, hex(0xffffff, 0.95));
}

// Cloud Harbour style: a brass ship's wheel with wooden handles and a lamp at its hub.
void hook_wheel(Canvas& cv) {
    cairo_t* cr = cv.cr;
    const double cx = 40, cy = 40;
    glow(cr, cx, cy, 40, with_alpha(HOOK_GLOW, 0.55));
    Shape handles;
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        const double c = std::cos(a), s = std::sin(a);
        // Eight spokes at 45° steps, each 4.8 wide from radius 18 to 30, with a knob at radius 32.
        handles.add(polygon({{cx + c * 18 - s * 2.4, cy + s * 18 + c * 2.4},
                             {cx + c * 30 - s * 2.4, cy + s * 30 + c * 2.4},
                             {cx + c * 30 + s * 2.4, cy + s * 30 - c * 2.4},
                             {cx + c * 18 + s * 2.4, cy + s * 18 - c * 2.4}}));
        handles.add(circle(cx + c * 32, cy + s * 32, 3.6));
    }
    // Handles are drawn before the rim so the rim covers their inner ends.
    draw_cel(cv, handles, cel(harbour::WOOD_LIGHT, 2, 1.5));
    Shape rim;
    rim.add(ring(cx, cy, 22, 15.5));
    draw_cel(cv, rim, cel(harbour::BRASS, 3.5, 2));
    glow(cr, cx, cy, 16, with_alpha(hex(0xffffff), 0.7));
    Shape hub;
    hub.add(circle(cx, cy, 6.5));
    draw_cel(cv, hub, cel(hex(0xffe6a6), 2, 1.5));
    glow(cr, cx, cy, 13, with_alpha(HOOK_GLOW, 0.9), CAIRO_OPERATOR_ADD);
    sparkle(cr, cx - 11, cy - 11, 4.5, hex(0xffffff, 0.95));
}

}  // namespace

// Variant 0 draws the ring; any other value draws the wheel.
void draw_hook_point(Canvas& cv, int variant) {
    if (variant == 0)
        hook_ring(cv);
    else
        hook_wheel(cv);
}

}  // namespace artgen
