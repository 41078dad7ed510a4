// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floating lantern drones (UFO hook points, three four-frame sets) and the
// two checkpoint switches (four frames each, off to fully on).
#include "paint.h"
#include "pictures.h"
#include "stagekit.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int FRAMES = 4;

// Per frame of a drone: how far it rises (one bob per loop) and how bright
// its light burns (a small flicker).
constexpr double BOB[FRAMES] = {0, -2.5, 0, 2.5};
constexpr double FLICKER[FRAMES] = {1.0, 0.86, 1.06, 0.92};

CelStyle thin(CelStyle st, double outline = 1.5) {
    st.outline_width = outline;
    return st;
}

// The halo every hook point carries, so drones read as "hook here".
void hook_halo(cairo_t* cr, double cx, double cy, double strength) {
    glow(cr, cx, cy, 38, with_alpha(HOOK_GLOW, 0.42 * strength));
}

// A brass ring hanging under a drone: the part the anchor bites.
void hook_ring_below(Canvas& cv, double cx, double top) {
    Shape link;
    link.add(rounded_rect(cx - 1.5, top - 3, 3, 5, 1));
    link.add(ring(cx, top + 6, 5.5, 3));
    draw_cel(cv, link, thin(cel(harbour::BRASS, 1.5, 1)));
}

// ---------------------------------------------------------------------------
// Drone 1: a round paper lantern under a small two-bladed rotor.

void paper_lantern(Canvas& cv, int frame) {
    cairo_t* cr = cv.cr;
    const double cx = 40, cy = 42 + BOB[frame];
    const double f = FLICKER[frame];
    hook_halo(cr, cx, cy, f);
    glow(cr, cx, cy, 26, with_alpha(hex(0xffa860), 0.45 * f));
    // Rotor mast and blades seen edge-on, turning.
    Shape mast;
    mast.add(rounded_rect(cx - 1.5, cy - 27, 3, 12, 1));
    draw_cel(cv, mast, thin(cel(hex(0x5b6470), 1, 1)));
    const double spin = std::cos(frame * PI / 4);
    Shape blades;
    blades.add(ellipse(cx, cy - 27, 4 + 17 * std::fabs(spin), 2.2));
    draw_cel(cv, blades, thin(cel(hex(0xe8e0d0), 1.2, 0.8)));
    Shape hub;
    hub.add(circle(cx, cy - 27, 2.6));
    draw_cel(cv, hub, thin(cel(harbour::BRASS, 1, 0.8), 1.2));
    // The lantern: a paper globe lit from within, ribbed, capped in brass.
    Pattern lit = radial_gradient(cx - 3, cy - 2, 20,
                                  {{0.0, mix(hex(0xfff0c8), hex(0xffe0a0), 1 - f)},
                                   {0.55, hex(0xf4a060)},
                                   {1.0, hex(0xc8503a)}});
    Shape globe;
    globe.add(ellipse(cx, cy, 17, 14.5));
    CelStyle gs = cel(hex(0xe88050), 3, 2);
    gs.base_pattern = lit.get();
    gs.shadow = with_alpha(hex(0xa83a2e), 0.6);
    draw_cel(cv, globe, gs);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cx, cy, 17, 14.5)(cr);
    cairo_clip(cr);
    set_colour(cr, with_alpha(hex(0xa8402e), 0.5));
    cairo_set_line_width(cr, 1);
    for (double k : {0.36, 0.72}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 17 * k, 14.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx, cy - 15);
    cairo_line_to(cr, cx, cy + 15);
    cairo_stroke(cr);
    cairo_restore(cr);
    Shape caps;
    caps.add(rounded_rect(cx - 9, cy - 17, 18, 5, 2));
    caps.add(rounded_rect(cx - 8, cy + 12, 16, 5, 2));
    draw_cel(cv, caps, thin(cel(harbour::BRASS, 2, 1.2)));
    // The hook ring.
    hook_ring_below(cv, cx, cy + 20);
    glow(cr, cx - 4, cy - 4, 7, with_alpha(hex(0xffffff), 0.5 * f), CAIRO_OPERATOR_ADD);
}

// ---------------------------------------------------------------------------
// Drone 2: a brass cage lantern with a flame, carried by two small wings.

void winged_lantern(Canvas& cv, int frame) {
    cairo_t* cr = cv.cr;
    const double cx = 40, cy = 40 + BOB[frame];
    const double f = FLICKER[frame];
    hook_halo(cr, cx, cy, f);
    // Wings: up, level, down, level.
    constexpr double LIFT[FRAMES] = {-0.55, -0.1, 0.35, -0.1};
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 10, cy - 4);
        cairo_rotate(cr, side * LIFT[frame]);
        Shape wing;
        wing.add(smooth_closed({{0, 0}, {side * 12.0, -7}, {side * 25.0, -6}, {side * 23.0, 1}, {side * 12.0, 5}}));
        CelStyle ws = thin(cel(hex(0xf0e6d2), 2, 1.2));
        draw_cel(cv, wing, ws);
        set_colour(cr, with_alpha(hex(0xb8a888), 0.8));
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, side * 3.0, 0);
        cairo_line_to(cr, side * 21.0, -4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Glass panes with the flame behind, then the cage bars over them.
    Pattern panes = radial_gradient(cx, cy + 2, 16,
                                    {{0.0, mix(hex(0xfff4c0), hex(0xffd070), 1 - f)}, {1.0, hex(0xf0a040)}});
    Shape glass;
    glass.add(polygon({{cx - 9, cy - 10}, {cx + 9, cy - 10}, {cx + 11, cy + 12}, {cx - 11, cy + 12}}));
    CelStyle gs = cel(hex(0xffc860), 0, 2);
    gs.base_pattern = panes.get();
    draw_cel(cv, glass, gs);
    Shape flame;
    flame.add(smooth_closed({{cx, cy - 5 - 2 * f}, {cx + 3.5, cy + 3}, {cx, cy + 7}, {cx - 3.5, cy + 3}}));
    CelStyle fs = cel(hex(0xfff8e0), 0, 0);
    fs.outline = hex(0xff9a3c);
    fs.outline_width = 1.2;
    draw_cel(cv, flame, fs);
    Shape cage;
    cage.add(polygon({{cx - 13, cy - 16}, {cx + 13, cy - 16}, {cx + 10, cy - 10}, {cx - 10, cy - 10}}));
    cage.add(rounded_rect(cx - 14, cy + 11, 28, 6, 2));
    for (double x : {-10.0, 0.0, 10.0}) {
        const double bx = cx + x;
        cage.add(polygon({{bx - 1.3, cy - 11}, {bx + 1.3, cy - 11}, {bx + 1.3 + x * 0.1, cy + 12},
                          {bx - 1.3 + x * 0.1, cy + 12}}));
    }
    cage.add(ring(cx, cy - 21, 5, 2.6));
    draw_cel(cv, cage, thin(cel(harbour::BRASS, 2, 1.2)));
    hook_ring_below(cv, cx, cy + 19);
    glow(cr, cx, cy, 16, with_alpha(hex(0xffe0a0), 0.55 * f), CAIRO_OPERATOR_ADD);
}

// ---------------------------------------------------------------------------
// Drone 3: a teal glass lantern slung under a small striped balloon.

void balloon_lantern(Canvas& cv, int frame) {
    cairo_t* cr = cv.cr;
    const double cx = 40, cy = 40 + BOB[frame];
    const double f = FLICKER[frame];
    const double sway = std::sin(frame * PI / 2) * 1.5;
    hook_halo(cr, cx, cy + 8, f);
    // Balloon.
    const double bx = cx + sway, by = cy - 20;
    Shape envelope;
    envelope.add(smooth_closed({{bx, by - 15}, {bx + 15, by - 6}, {bx + 11, by + 8}, {bx, by + 12},
                                {bx - 11, by + 8}, {bx - 15, by - 6}}));
    draw_cel(cv, envelope, cel(hex(0xf0d8c4), 4, 2));
    cairo_save(cr);
    cairo_new_path(cr);
    smooth_closed_path(cr, {{bx, by - 15}, {bx + 15, by - 6}, {bx + 11, by + 8}, {bx, by + 12},
                            {bx - 11, by + 8}, {bx - 15, by - 6}});
    cairo_clip(cr);
    set_colour(cr, with_alpha(harbour::ROSE, 0.85));
    for (double k : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, bx + k * 6.5, by - 2);
        cairo_scale(cr, 3, 15);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Cords down to the lantern.
    set_colour(cr, hex(0x5a4030));
    cairo_set_line_width(cr, 1.1);
    cairo_move_to(cr, bx - 8, by + 8);
    cairo_line_to(cr, cx - 6, cy - 1);
    cairo_move_to(cr, bx + 8, by + 8);
    cairo_line_to(cr, cx + 6, cy - 1);
    cairo_stroke(cr);
    // Lantern: brass top and foot, teal glass glowing.
    glow(cr, cx, cy + 9, 22, with_alpha(hex(0x9ff0e8), 0.5 * f));
    Pattern light = linear_gradient(cx - 8, 0, cx + 8, 0,
                                    {{0.0, hex(0x8ae8e0)}, {0.45, mix(hex(0xf0fffc), hex(0xc8fff4), 1 - f)},
                                     {1.0, hex(0x4ab8b4)}});
    Shape glass;
    glass.add(rounded_rect(cx - 8, cy + 1, 16, 16, 3));
    CelStyle gs = cel(hex(0x8ae8e0), 2, 1.2);
    gs.base_pattern = light.get();
    gs.outline = hex(0x1c4a50);
    draw_cel(cv, glass, gs);
    Shape frame_shape;
    frame_shape.add(polygon({{cx - 10, cy + 2}, {cx - 6, cy - 3}, {cx + 6, cy - 3}, {cx + 10, cy + 2}}));
    frame_shape.add(rounded_rect(cx - 10, cy + 16, 20, 4, 1.5));
    frame_shape.add(rounded_rect(cx - 1.2, cy + 1, 2.4, 16, 1));
    draw_cel(cv, frame_shape, thin(cel(harbour::BRASS, 1.5, 1)));
    hook_ring_below(cv, cx, cy + 23);
    glow(cr, cx - 3, cy + 7, 8, with_alpha(hex(0xffffff), 0.5 * f), CAIRO_OPERATOR_ADD);
}

using DroneFn = void (*)(Canvas&, int);
constexpr DroneFn DRONES[] = {paper_lantern, winged_lantern, balloon_lantern};
static_assert(std::size(DRONES) == 3);

void draw_drone(Canvas& cv, int variant) {
    draw_cut_set(cv, FRAMES, [variant](Canvas& cell, int frame) { DRONES[variant](cell, frame); });
}

// ---------------------------------------------------------------------------
// Switches: cell 0 off, cells 1 and 2 turning, cell 3 on and glowing.

constexpr Colour ON_GLOW = hex(0x9cff9a);

// Harbour winch: a brass-bound wooden housing with a toothed drum, a lever
// swinging from left to right and a lamp that lights up green.
void winch_switch(Canvas& cv, int frame) {
    cairo_t* cr = cv.cr;
    const double on = frame / 3.0;
    // Lamp glow behind everything once it warms up.
    if (frame > 0) glow(cr, 56, 64, 16 + 22 * on, with_alpha(ON_GLOW, 0.25 + 0.6 * on));
    // Lever behind the housing.
    const double angle = -PI * (0.78 - 0.56 * on);
    const double px = 40, py = 58;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angle);
    Shape arm;
    arm.add(rounded_rect(0, -2.5, 36, 5, 2.5));
    draw_cel(cv, arm, thin(cel(hex(0x6a7482), 1.5, 1)));
    Shape knob;
    knob.add(circle(37, 0, 5.5));
    draw_cel(cv, knob, thin(cel(hex(0xc83a3a), 2, 1.5)));
    cairo_restore(cr);
    // Housing.
    Shape housing;
    housing.add(rounded_rect(12, 54, 56, 26, 4));
    draw_cel(cv, housing, cel(harbour::WOOD, 4, 2));
    Shape bands;
    bands.add(rounded_rect(12, 54, 56, 5, 2));
    bands.add(rounded_rect(12, 75, 56, 5, 2));
    draw_cel(cv, bands, thin(cel(harbour::BRASS, 1.5, 1)));
    // Toothed drum turning with the lever.
    cairo_save(cr);
    cairo_translate(cr, 26, 67);
    cairo_rotate(cr, on * PI / 2);
    Shape gear;
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4;
        gear.add(polygon({{std::cos(a - 0.18) * 6, std::sin(a - 0.18) * 6},
                          {std::cos(a - 0.12) * 9, std::sin(a - 0.12) * 9},
                          {std::cos(a + 0.12) * 9, std::sin(a + 0.12) * 9},
                          {std::cos(a + 0.18) * 6, std::sin(a + 0.18) * 6}}));
    }
    gear.add(ring(0, 0, 7, 2.5));
    draw_cel(cv, gear, thin(cel(harbour::BRASS, 1.5, 1), 1.2));
    cairo_restore(cr);
    Shape pivot;
    pivot.add(circle(px, py, 5));
    draw_cel(cv, pivot, thin(cel(hex(0x6a7482), 1.5, 1)));
    // Lamp on the housing's right, dark red when off, green when on.
    const Colour lamp = mix(hex(0x5a2a2a), hex(0xd8ffd0), on);
    Shape bulb;
    bulb.add(circle(56, 67, 6));
    CelStyle bs = cel(lamp, 2, 1.2);
    bs.outline = hex(0x2a2018);
    draw_cel(cv, bulb, bs);
    if (frame > 0) {
        glow(cr, 56, 67, 10 + 8 * on, with_alpha(ON_GLOW, 0.5 * on + 0.2), CAIRO_OPERATOR_ADD);
    }
    if (frame == 3) {
        sparkle(cr, 56, 67, 9, hex(0xffffff, 0.95));
        sparkle(cr, 70, 20, 4, with_alpha(ON_GLOW, 0.9));
        sparkle(cr, 16, 30, 3.5, with_alpha(ON_GLOW, 0.8));
    }
}

// Rail points lever: an iron frame, a long lever with a counterweight and a
// signal disc on a post that turns from red to glowing cyan.
void points_switch(Canvas& cv, int frame) {
    cairo_t* cr = cv.cr;
    const double on = frame / 3.0;
    if (frame > 0) glow(cr, 58, 18, 14 + 20 * on, with_alpha(canyon::RAIL_GLOW, 0.25 + 0.5 * on));
    // Signal post and disc: the disc turns to face us as it comes on.
    Shape post;
    post.add(rounded_rect(56, 24, 5, 50, 1.5));
    draw_cel(cv, post, thin(cel(canyon::IRON, 1.5, 1)));
    const double face = frame == 0 ? 1.0 : frame == 1 ? 0.35 : frame == 2 ? 0.35 : 1.0;
    const Colour disc_colour = frame < 2 ? hex(0xb83a3a) : mix(hex(0x8adcf0), hex(0xe8fcff), on);
    Shape disc;
    disc.add(ellipse(58.5, 16, 10 * face + 1.5, 10));
    CelStyle ds = cel(disc_colour, 2.5, 1.5);
    ds.outline = frame < 2 ? hex(0x3a1414) : hex(0x1c3a48);
    draw_cel(cv, disc, ds);
    if (frame >= 2) glow(cr, 58.5, 16, 12, with_alpha(canyon::RAIL_GLOW, 0.6 * on), CAIRO_OPERATOR_ADD);
    // Lever from a pivot on the frame, tipping from left to right.
    const double angle = -PI * (0.72 - 0.4 * on);
    const double px = 35, py = 66;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angle);
    Shape lever;
    lever.add(rounded_rect(-10, -2.2, 50, 4.4, 2));
    lever.add(rounded_rect(36, -3.5, 9, 7, 2));
    draw_cel(cv, lever, thin(cel(hex(0x7a8698), 1.5, 1)));
    Shape weight;
    weight.add(rounded_rect(-16, -5, 10, 10, 2));
    draw_cel(cv, weight, thin(cel(canyon::IRON_DARK, 2, 1)));
    cairo_restore(cr);
    // Frame: a low iron box with a slot and rivets.
    Shape box;
    box.add(rounded_rect(10, 64, 60, 16, 3));
    CelStyle bs = cel(canyon::IRON, 4, 2);
    bs.highlight = hex(0xa8b6c8);
    draw_cel(cv, box, bs);
    set_colour(cr, hex(0x141820));
    cairo_new_path(cr);
    rounded_rect(18, 68, 26, 3, 1.5)(cr);
    cairo_fill(cr);
    if (frame > 0) {
        set_colour(cr, with_alpha(canyon::RAIL_GLOW, 0.35 + 0.6 * on));
        cairo_new_path(cr);
        rounded_rect(18, 74, 44 * on, 2.5, 1.2)(cr);
        cairo_fill(cr);
    }
    Shape pivot;
    pivot.add(circle(px, py, 4.5));
    draw_cel(cv, pivot, thin(cel(hex(0x7a8698), 1.5, 1)));
    if (frame == 3) {
        sparkle(cr, 58.5, 16, 8, hex(0xffffff, 0.95));
        sparkle(cr, 22, 24, 3.5, with_alpha(canyon::RAIL_GLOW, 0.9));
    }
}

void draw_switch_set(Canvas& cv, int variant) {
    draw_cut_set(cv, FRAMES, [variant](Canvas& cell, int frame) {
        if (variant == 0)
            winch_switch(cell, frame);
        else
            points_switch(cell, frame);
    });
}

constexpr Format PNG = Format::PNG;

const Picture PROP_PICTURES[] = {
    {"img/stage4/ufo01.dat", 320, 80, draw_drone, 0, PNG},
    {"img/stage4/ufo02.dat", 320, 80, draw_drone, 1, PNG},
    {"img/stage4/ufo03.dat", 320, 80, draw_drone, 2, PNG},
    {"img/back/switch.dat", 320, 80, draw_switch_set, 0, PNG},   // byte O: harbour winch
    {"img/back/switch2.dat", 320, 80, draw_switch_set, 1, PNG},  // byte y: rail points lever
};

}  // namespace

const Picture* prop_pictures(size_t* count) {
    *count = std::size(PROP_PICTURES);
    return PROP_PICTURES;
}

}  // namespace artgen
