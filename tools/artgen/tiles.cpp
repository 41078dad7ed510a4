// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Map tiles of the four stage folders: the floor-topped blocks (slot 0), the
// solid blocks (slot 1) and the thin bridges (slot 12); the table also lists
// the spikes (slot 13) and the hook points (slot 2) of hazards.cpp.
//
// Every tile that repeats is drawn on a padded canvas with copies of itself
// shifted by one cell, so outlines, shading and glows run on across the
// joins. Pieces that belong to one cell (a block, a bolt, a tuft) are owned by
// the cell where they start and drawn in every copy; bands that run through
// (a moss cap, a deck board) are drawn once, long enough that their ends lie
// outside the cell.
#include "motifs.h"
#include "paint.h"
#include "pictures.h"
#include "stagekit.h"
#include "tilekit.h"

#include <cmath>
#include <functional>
#include <iterator>

namespace artgen {

using namespace tilekit;

namespace {

// ---------------------------------------------------------------------------
// The Old Tower: sandstone ashlar, a mossy coping, wooden scaffold planks.

constexpr Colour SAND_WALL = hex(0xcaa676);
constexpr Colour SAND_COPING = hex(0xe0c394);
constexpr Colour SAND_MORTAR = hex(0x7e5e40);
constexpr Colour SAND_SHADOW = hex(0xa47e54);
constexpr Colour MOSS_LIGHT = hex(0x86bf68);
constexpr Colour SCAFFOLD = hex(0x9a6a44);

// Each course is a row of blocks starting at the joints. In TOWER_A the blocks run 12 to 60 and 60
// to 92 (the first joint plus CELL). The second block crosses into the next cell, and the copy
// shifted one cell left fills in 0 to 12. TOWER_B puts its joints elsewhere, so the upright joints
// of the two rows are staggered.
constexpr Course TOWER_A = {0, 40, {12, 60}, 2};
constexpr Course TOWER_B = {40, 80, {36, 76}, 2};
// Only the floor tile uses this row, from 12 to 40, under the moss cap. Its joints differ from
// TOWER_A's.
constexpr Course TOWER_COPING = {12, 40, {24, 64}, 2};

// The caller passes an rng that draw_course seeds afresh for each block. Because of that, every
// wrapped copy draws the same block with the same lines, pits and moss, and the joins match.
// Adding or reordering draws changes how this block looks, but not any other block.
void sandstone_block(Canvas& cv, double x0, double y0, double x1, double y1, Rng& rng, Colour base,
                     bool moss) {
    // The 1.5 px inset on each side leaves a 3 px gap where the mortar fill beneath shows through.
    // For example, the block from 12 to 60 on rows 0 to 40 becomes a 45 x 37 rectangle at (13.5,
    // 1.5).
    const PathFn shape = rounded_rect(x0 + 1.5, y0 + 1.5, x1 - x0 - 3, y1 - y0 - 3, 3);
    Shape s;
    s.add(shape);
    CelStyle st = cel(base, 6, 3);
    // Replaces the shadow colour chosen by cel with a mix of the base and SAND_SHADOW.
    st.shadow = mix(base, SAND_SHADOW, 0.85);
    draw_cel(cv, s, st);
    // The clip to the block's own outline keeps bedding lines and pits from running into the
    // mortar.
    inside(cv, shape, [&](cairo_t* cr) {
        // Bedding lines of the stone and a few pits.
        set_colour(cr, with_alpha(SAND_SHADOW, 0.35));
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 2; ++i) {
            const double y = rng.range(y0 + 8, y1 - 8);
            cairo_move_to(cr, x0 + rng.range(2, 10), y);
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + rng.range(-2, 2), x0 + (x1 - x0) * 0.7,
                           y + rng.range(-2, 2), x1 - rng.range(4, 14), y + rng.range(-1.5, 1.5));
            cairo_stroke(cr);
        }
        for (int i = 0; i < 4; ++i)
            dot(cr, rng.range(x0 + 4, x1 - 4), rng.range(y0 + 4, y1 - 4), rng.range(0.7, 1.4),
                with_alpha(hex(0x6a4a30), 0.45));
    });
    // The roll is made only when moss is true, so coping blocks draw no extra number. Moss is
    // placed 3 px below the block's top.
    if (moss && rng.uniform() < 0.3) {
        const double mx = x0 + rng.range(4, 14), my = y0 + 3;
        Shape m;
        m.add(ellipse(mx + 6, my + 2, 7, 3.2));
        m.add(circle(mx + 2, my + 4, 2.6));
        CelStyle ms = cel(morning::MOSS, 1.5, 1.2);
        ms.outline_width = 1.2;
        draw_cel(cv, m, ms);
    }
}

void tower_solid(Canvas& cv) {
    Padded pad(80, 80, 80);
    // The mortar fill is its own wrapped pass, run before any block. Blocks can reach past the
    // cell edge (60 to 92). If each copy drew its mortar and blocks together, the next copy's
    // mortar would paint over 80 to 92 of this block.
    wrapped(pad, true, [&](Canvas& c) { fill_rect(c, 0, 0, CELL, CELL, SAND_MORTAR); });
    wrapped(pad, true, [&](Canvas& c) {
        // Both rows use seed 11. draw_course adds y0 into the seed, so the rows still differ:
        // block 0 of TOWER_A gets 1441 and block 0 of TOWER_B gets 1481.
        for (const Course& course : {TOWER_A, TOWER_B})
            draw_course(c, course, 11, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
                sandstone_block(k, x0, y0, x1, y1, r, SAND_WALL, true);
            });
    });
    pad.cut_into(cv);
}

// Grass blades and the odd flower poking up from the moss above the floor line.
void tower_tufts(Canvas& cv) {
    // The fixed seed gives every wrapped copy the same tufts. The x positions (8 + i*20, plus or
    // minus 5) stay inside 3 to 73, so each tuft starts in this cell.
    Rng rng(23);
    for (int i = 0; i < 4; ++i) {
        const double x = 8 + i * 20 + rng.range(-5, 5);
        Shape blades;
        for (int b = -1; b <= 1; ++b) {
            const double lean = b * rng.range(2, 4), h = rng.range(4.5, 8.5);
            // The blades stand on y 11, inside the moss cap. The middle blade (b = 0) has zero
            // lean; the outer ones lean outward by 2 to 4 px.
            blades.add(polygon({{x + b * 2.5 - 1.6, 11}, {x + b * 2.5 + lean, 11 - h}, {x + b * 2.5 + 1.6, 11}}));
        }
        CelStyle st = cel(MOSS_LIGHT, 1.2, 0.8);
        st.outline_width = 1.2;
        draw_cel(cv, blades, st);
    }
    // Three dots stacked from large to small: a stem ring, white petals and a yellow centre.
    for (double x : {27.0, 66.0}) {
        dot(cv.cr, x, 8, 2.2, hex(0x6a7a50));
        dot(cv.cr, x, 8, 1.6, hex(0xfff6dc));
        dot(cv.cr, x, 8, 0.7, hex(0xf0c040));
    }
}

// wrap_y is false because a floor tile repeats only sideways. Nothing is filled above 16, so the
// top stays open for the moss cap.
void tower_floor(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, false, [&](Canvas& c) { fill_rect(c, 0, 16, CELL, CELL - 16, SAND_MORTAR); });
    wrapped(pad, false, [&](Canvas& c) {
        // The lower row uses the same course and seed (11) as tower_solid. Its blocks therefore
        // come out identical to the solid tile's lower row.
        draw_course(c, TOWER_COPING, 12, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
            sandstone_block(k, x0, y0, x1, y1, r, SAND_COPING, false);
        });
        draw_course(c, TOWER_B, 11, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
            sandstone_block(k, x0, y0, x1, y1, r, SAND_WALL, true);
        });
    });
    // The moss cap: its top is the floor line, with drips over the coping.
    Shape moss;
    // Both edges use waves with period CELL, so the band, drawn once from BAND_FROM to BAND_TO,
    // matches itself at every join. The max keeps drips hanging down only. Where the wave is -3
    // the edge stays at 16.5; where it is +4 it drops to 20.5. Either way the coping top at 13.5
    // stays covered.
    moss.add(band([](double x) { return 9.0 + periodic_wave(x, CELL, 0.8, 5); },
                  [](double x) { return 16.5 + std::max(0.0, periodic_wave(x, CELL, 7, 6, 5)); }));
    // Drawn straight onto pad.cv, not through wrapped, because the band already runs through the
    // neighbouring cells.
    draw_cel(pad.cv, moss, cel(morning::MOSS, 3.5, 2.2));
    // Drawn after the cap so the blades sit on top of the moss.
    wrapped(pad, false, tower_tufts);
    pad.cut_into(cv);
}

// A scaffold walkway: a thick plank on top, a rail below, short posts and
// rope lashings between.
void tower_bridge(Canvas& cv) {
    Padded pad(80, 80, 80);
    const CelStyle wood = cel(SCAFFOLD, 3.5, 2);
    // Posts go first so the rail and the plank, drawn later, pass in front of them. The posts run
    // from 10 to 28, from under the plank down below the rail.
    wrapped(pad, false, [&](Canvas& c) {
        Shape posts;
        for (double x : {18.0, 58.0}) posts.add(rounded_rect(x - 3, 10, 6, 18, 1.5));
        draw_cel(c, posts, cel(darker(SCAFFOLD, 0.15), 2, 1));
    });
    Shape rail;
    rail.add(flat_band(21, 27));
    draw_cel(pad.cv, rail, wood);
    Shape plank;
    plank.add(flat_band(2, 13));
    draw_cel(pad.cv, plank, cel(lighter(SCAFFOLD, 0.12), 4, 2));
    wrapped(pad, false, [&](Canvas& c) {
        cairo_t* cr = c.cr;
        // Plank ends and grain.
        set_colour(cr, with_alpha(outline_of(SCAFFOLD), 0.9));
        cairo_set_line_width(cr, 1.6);
        // One plank end per cell, so each plank is 80 px long.
        cairo_move_to(cr, 38, 2);
        cairo_line_to(cr, 38, 13);
        cairo_stroke(cr);
        set_colour(cr, with_alpha(darker(SCAFFOLD, 0.4), 0.45));
        cairo_set_line_width(cr, 1);
        // The grain strokes stop at 34 and start at 44, leaving the joint at 38 clear. The two
        // dots are nails on either side of it.
        cairo_move_to(cr, 4, 7);
        cairo_curve_to(cr, 14, 6, 22, 8.5, 34, 7.5);
        cairo_move_to(cr, 44, 9);
        cairo_curve_to(cr, 54, 8, 66, 10, 78, 8.5);
        cairo_stroke(cr);
        for (double x : {33.0, 43.0}) dot(cr, x, 7.5, 1.1, hex(0x4a3a30));
        // Rope lashings round plank, post and rail.
        for (double x : {18.0, 58.0}) {
            // Drawn last, over plank, post and rail, in the gap between plank and rail.
            for (double y : {14.5, 19.0}) {
                Shape lash;
                lash.add(rounded_rect(x - 5, y - 1.6, 10, 3.2, 1.6));
                CelStyle rs = cel(harbour::ROPE, 1.2, 0.8);
                rs.outline_width = 1.2;
                draw_cel(c, lash, rs);
            }
        }
    });
    pad.cut_into(cv);
}

// ---------------------------------------------------------------------------
// The Cloud Harbour: timber baulks with brass straps, a dock deck, a gangway.

constexpr Colour HARBOUR_GAP = hex(0x3a2416);
// A single joint per row gives one 80 px beam per row, 4 to 84. The lower row's joint at 44
// staggers the joints by 40.
constexpr Course HARBOUR_A = {0, 40, {4}, 1};
constexpr Course HARBOUR_B = {40, 80, {44}, 1};

void timber_beam(Canvas& cv, double x0, double y0, double x1, double y1, Rng& rng) {
    const PathFn shape = rounded_rect(x0 + 1.5, y0 + 1.5, x1 - x0 - 3, y1 - y0 - 3, 4);
    Shape s;
    s.add(shape);
    draw_cel(cv, s, cel(harbour::WOOD, 6, 3));
    inside(cv, shape, [&](cairo_t* cr) {
        set_colour(cr, with_alpha(darker(harbour::WOOD, 0.55), 0.5));
        cairo_set_line_width(cr, 1.1);
        for (int i = 0; i < 4; ++i) {
            // The lines sit at about 7, 14.5, 22 and 29.5 below the beam top, plus or minus 1.5.
            // They run end to end and are trimmed by the clip.
            const double y = y0 + 7 + i * 7.5 + rng.range(-1.5, 1.5);
            cairo_move_to(cr, x0, y);
            cairo_curve_to(cr, x0 + 25, y + rng.range(-2.5, 2.5), x0 + 55, y + rng.range(-2.5, 2.5), x1, y);
            cairo_stroke(cr);
        }
        // A knot.
        const double kx = rng.range(x0 + 24, x1 - 24), ky = rng.range(y0 + 12, y1 - 12);
        // The oval is built in squashed coordinates but stroked after the restore. That way the
        // line width is not squashed along with it.
        cairo_save(cr);
        cairo_translate(cr, kx, ky);
        cairo_scale(cr, 1.0, 0.55);
        cairo_arc(cr, 0, 0, 4.5, 0, 2 * PI);
        cairo_restore(cr);
        cairo_stroke(cr);
        set_colour(cr, with_alpha(lighter(harbour::WOOD, 0.5), 0.25));
        cairo_move_to(cr, x0 + 6, y0 + 4.5);
        cairo_line_to(cr, x1 - 20, y0 + 4.5);
        cairo_stroke(cr);
    });
}

// A brass strap over a joint between two beams, with two rivets.
void brass_strap(Canvas& cv, double x, double y0, double y1) {
    Shape s;
    s.add(rounded_rect(x - 6, y0 + 4, 12, y1 - y0 - 8, 2));
    draw_cel(cv, s, cel(harbour::BRASS, 3, 2));
    for (double y : {y0 + 10, y1 - 10}) bolt(cv, x, y, 2.2, lighter(harbour::BRASS, 0.1));
}

void harbour_solid(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, true, [&](Canvas& c) { fill_rect(c, 0, 0, CELL, CELL, HARBOUR_GAP); });
    wrapped(pad, true, [&](Canvas& c) {
        draw_course(c, HARBOUR_A, 21, timber_beam);
        draw_course(c, HARBOUR_B, 21, timber_beam);
    });
    // Straps get a pass after all the beams. The strap at x 4 spans -2 to 10, and a neighbour
    // copy's beam drawn later would otherwise cover part of it.
    wrapped(pad, true, [&](Canvas& c) {
        brass_strap(c, 4, 0, 40);
        brass_strap(c, 44, 40, 80);
    });
    pad.cut_into(cv);
}

void harbour_floor(Canvas& cv) {
    Padded pad(80, 80, 80);
    // The upper row is replaced by the deck, so the gap fill starts at 20. Only HARBOUR_B is laid,
    // with the same seed as the solid tile.
    wrapped(pad, false, [&](Canvas& c) { fill_rect(c, 0, 20, CELL, CELL - 20, HARBOUR_GAP); });
    wrapped(pad, false, [&](Canvas& c) {
        draw_course(c, HARBOUR_B, 21, timber_beam);
        // Joist ends under the deck.
        Shape ends;
        for (double x : {8.0, 48.0}) ends.add(rounded_rect(x, 25, 22, 13, 2));
        draw_cel(c, ends, cel(darker(harbour::WOOD, 0.1), 3, 2));
        set_colour(c.cr, with_alpha(darker(harbour::WOOD, 0.6), 0.6));
        cairo_set_line_width(c.cr, 1);
        for (double x : {19.0, 59.0}) {
            cairo_new_path(c.cr);
            // The rings are centred on the joist ends: 8 + 11 = 19 and 48 + 11 = 59 across, and 25
            // + 13/2 = 31.5 down.
            cairo_arc(c.cr, x, 31.5, 3.5, 0, 2 * PI);
            cairo_stroke(c.cr);
        }
    });
    // Only the lower strap, because this tile has no upper beam row.
    wrapped(pad, false, [&](Canvas& c) { brass_strap(c, 44, 40, 80); });
    Shape fascia;
    fascia.add(flat_band(12, 24));
    draw_cel(pad.cv, fascia, cel(harbour::WOOD_LIGHT, 4, 2));
    Shape cap;
    // The brass cap (10.5 to 14) overlaps the top of the fascia (12 to 24). It is drawn second, so
    // it lies over the fascia.
    cap.add(flat_band(10.5, 14));
    CelStyle brass = cel(harbour::BRASS, 1.5, 1.2);
    draw_cel(pad.cv, cap, brass);
    wrapped(pad, false, [&](Canvas& c) {
        set_colour(c.cr, with_alpha(outline_of(harbour::WOOD_LIGHT), 0.8));
        cairo_set_line_width(c.cr, 1.4);
        // One fascia board joint per cell.
        cairo_move_to(c.cr, 30, 14);
        cairo_line_to(c.cr, 30, 24);
        cairo_stroke(c.cr);
        for (double x : {12.0, 52.0}) bolt(c, x, 19, 2.1, harbour::BRASS);
    });
    pad.cut_into(cv);
}

// A plank gangway with a rope slung under it between brass rings.
void harbour_bridge(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, false, [&](Canvas& c) {
        // The rope runs from 0 to 80, so neighbouring copies meet end to end at x 0, under the
        // brass ring.
        const std::vector<Point> rope = hanging_curve({0, 12}, {80, 12}, 16, 24);
        cairo_t* cr = c.cr;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        open_path(cr, rope);
        set_colour(cr, outline_of(harbour::ROPE));
        cairo_set_line_width(cr, 6);
        // The same path is stroked three times, each narrower than the last: dark outline, rope
        // colour, then dashes for the twist. stroke_preserve keeps the path for the next stroke.
        cairo_stroke_preserve(cr);
        set_colour(cr, harbour::ROPE);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        const double dash[] = {2.5, 2.5};
        cairo_set_dash(cr, dash, 2, 0);
        set_colour(cr, darker(harbour::ROPE, 0.35));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    Shape planks;
    planks.add(flat_band(2, 12));
    draw_cel(pad.cv, planks, cel(harbour::WOOD_LIGHT, 3.5, 2));
    wrapped(pad, false, [&](Canvas& c) {
        set_colour(c.cr, with_alpha(outline_of(harbour::WOOD_LIGHT), 0.85));
        cairo_set_line_width(c.cr, 1.3);
        // Board joints every 20 px. 80 is a multiple of 20, so the spacing holds across the join.
        // All four segments go out in one stroke.
        for (double x : {10.0, 30.0, 50.0, 70.0}) {
            cairo_move_to(c.cr, x, 3);
            cairo_line_to(c.cr, x, 12);
        }
        cairo_stroke(c.cr);
        Shape ring_shape;
        // The ring is centred on the cell edge. Half of it shows from this copy and half from the
        // copy shifted by one cell.
        ring_shape.add(ring(0, 14, 5, 2.6));
        draw_cel(c, ring_shape, cel(harbour::BRASS, 1.5, 1));
    });
    pad.cut_into(cv);
}

// ---------------------------------------------------------------------------
// The Rail Canyon: riveted iron plates, a lattice girder deck, a catwalk.

constexpr Colour IRON_GAP = hex(0x181c26);
constexpr Colour IRON_HIGH = hex(0xa8b6c8);
constexpr Colour IRON_LIGHT = hex(0x7a8698);
// Plates run 20 to 100 and 60 to 140: one per row, with joints 40 apart.
constexpr Course CANYON_A = {0, 40, {20}, 1};
constexpr Course CANYON_B = {40, 80, {60}, 1};

CelStyle iron_style(Colour base, double shadow, double highlight) {
    CelStyle st = cel(base, shadow, highlight);
    // Keeps the shadow from cel but swaps the highlight for a mix towards IRON_HIGH.
    st.highlight = mix(base, IRON_HIGH, 0.75);
    return st;
}

void iron_plate(Canvas& cv, double x0, double y0, double x1, double y1, Rng& rng) {
    const PathFn shape = rounded_rect(x0 + 1.5, y0 + 1.5, x1 - x0 - 3, y1 - y0 - 3, 2.5);
    Shape s;
    s.add(shape);
    draw_cel(cv, s, iron_style(canyon::IRON, 5, 2.5));
    inside(cv, shape, [&](cairo_t* cr) {
        // A faint sheen across the plate and a scratch or two.
        Pattern sheen = linear_gradient(x0, y0, x0 + 40, y1,
                                        {{0.0, hex(0xffffff, 0.0)}, {0.5, hex(0xd8e8ff, 0.10)}, {1.0, hex(0xffffff, 0.0)}});
        // cairo_paint covers everything inside the clip, which is the plate. The gradient runs
        // diagonally and is clear at both ends, leaving a faint band across the middle.
        cairo_set_source(cr, sheen.get());
        cairo_paint(cr);
        set_colour(cr, with_alpha(IRON_HIGH, 0.3));
        cairo_set_line_width(cr, 0.9);
        // The start lies between x0 + 16 and x1 - 24, and the scratch is at most 12 long, so it
        // ends before x1 - 12.
        const double sx = rng.range(x0 + 16, x1 - 24), sy = rng.range(y0 + 12, y1 - 12);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, sx + rng.range(6, 12), sy + rng.range(-3, 3));
        cairo_stroke(cr);
    });
    // Four bolts 7 px in from the corners. For the plate from 20 to 100 on rows 0 to 40 they sit
    // at (27, 7), (93, 7), (27, 33) and (93, 33).
    for (double x : {x0 + 7, x1 - 7})
        for (double y : {y0 + 7, y1 - 7}) bolt(cv, x, y, 2.2, IRON_LIGHT);
}

void canyon_solid(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, true, [&](Canvas& c) { fill_rect(c, 0, 0, CELL, CELL, IRON_GAP); });
    wrapped(pad, true, [&](Canvas& c) {
        draw_course(c, CANYON_A, 31, iron_plate);
        draw_course(c, CANYON_B, 31, iron_plate);
    });
    pad.cut_into(cv);
}

// Diagonal lattice struts between two chords, zig-zagging every 40 pixels.
void lattice(Canvas& cv, double top, double bottom, Colour c) {
    Shape struts;
    // Each pass adds a 5 px strut rising from the bottom at x to the top at x + 20, then one
    // falling to the bottom at x + 40. The pass at 40 ends at the bottom at 80, where the next
    // copy's first strut begins.
    for (double x : {0.0, 40.0}) {
        struts.add(polygon({{x - 2.5, bottom}, {x + 2.5, bottom}, {x + 22.5, top}, {x + 17.5, top}}));
        struts.add(polygon({{x + 17.5, top}, {x + 22.5, top}, {x + 42.5, bottom}, {x + 37.5, bottom}}));
    }
    draw_cel(cv, struts, iron_style(c, 2, 1.2));
}

void canyon_floor(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, false, [&](Canvas& c) {
        fill_rect(c, 0, 36, CELL, CELL - 36, IRON_GAP);
        // A dark panel behind the lattice (16 to 38), with the deeper gap colour from 36 down.
        fill_rect(c, 0, 16, CELL, 22, hex(0x232a36));
    });
    wrapped(pad, false, [&](Canvas& c) {
        draw_course(c, CANYON_B, 31, iron_plate);
    });
    // The struts span 17 to 35. The bottom chord (33 to 39) and the flange (10.5 to 18), drawn
    // after, cover the strut ends.
    wrapped(pad, false, [&](Canvas& c) { lattice(c, 17, 35, canyon::IRON); });
    Shape chords;
    chords.add(flat_band(33, 39));
    draw_cel(pad.cv, chords, iron_style(canyon::IRON, 2.5, 1.5));
    Shape flange;
    flange.add(flat_band(10.5, 18));
    draw_cel(pad.cv, flange, iron_style(IRON_LIGHT, 3, 1.8));
    wrapped(pad, false, [&](Canvas& c) {
        for (double x : {10.0, 30.0, 50.0, 70.0}) bolt(c, x, 14.5, 1.8, IRON_HIGH);
    });
    pad.cut_into(cv);
}

// A steel catwalk: a slotted grating, a lattice and a bottom chord.
void canyon_bridge(Canvas& cv) {
    Padded pad(80, 80, 80);
    wrapped(pad, false, [&](Canvas& c) { lattice(c, 9, 25, canyon::IRON_DARK); });
    Shape chord;
    chord.add(flat_band(23, 29));
    draw_cel(pad.cv, chord, iron_style(canyon::IRON_DARK, 2.5, 1.5));
    Shape grate;
    grate.add(flat_band(2, 10));
    draw_cel(pad.cv, grate, iron_style(IRON_LIGHT, 2.5, 1.5));
    wrapped(pad, false, [&](Canvas& c) {
        set_colour(c.cr, hex(0x20262e));
        // Slots at 3, 13 and so on up to 73: eight 6 px slots per cell on a 10 px step that
        // continues across the join.
        for (double x = 3; x < CELL; x += 10) {
            cairo_new_path(c.cr);
            rounded_rect(x, 5, 6, 2.6, 1.3)(c.cr);
            cairo_fill(c.cr);
        }
    });
    pad.cut_into(cv);
}

// ---------------------------------------------------------------------------
// The Ember Spire: basalt with glowing seams, a crust lit from below, a hot grate.

constexpr Colour BASALT_SEAM = hex(0x4a1410);
// Upper row joints at 8 and 50, lower row at 30 and 70. SPIRE_CAP (12 to 40) replaces the upper
// row in the floor tile.
constexpr Course SPIRE_A = {0, 40, {8, 50}, 2};
constexpr Course SPIRE_B = {40, 80, {30, 70}, 2};
constexpr Course SPIRE_CAP = {12, 40, {18, 58}, 2};


void basalt_block(Canvas& cv, double x0, double y0, double x1, double y1, Rng& rng, Colour base) {
    // Each call takes the next number from the block's rng. Initializers in a braced list are
    // evaluated left to right, so the jitter order is fixed and every copy gets the same outline.
    auto j = [&] { return rng.range(-1.8, 1.8); };
    // Eight points around the block's edge. The edge midpoints sit a fixed 1.8 px in on one axis;
    // the other points are jittered by up to 1.8 px.
    const PathFn shape = smooth_closed({{x0 + 3 + j(), y0 + 2 + j()},
                                        {(x0 + x1) / 2 + j(), y0 + 1.8},
                                        {x1 - 3 + j(), y0 + 2 + j()},
                                        {x1 - 1.8, (y0 + y1) / 2 + j()},
                                        {x1 - 3 + j(), y1 - 2 + j()},
                                        {(x0 + x1) / 2 + j(), y1 - 1.8},
                                        {x0 + 3 + j(), y1 - 2 + j()},
                                        {x0 + 1.8, (y0 + y1) / 2 + j()}});
    Shape s;
    s.add(shape);
    draw_cel(cv, s, basalt_style(base));
    inside(cv, shape, [&](cairo_t* cr) {
        for (int i = 0; i < 5; ++i)
            dot(cr, rng.range(x0 + 4, x1 - 4), rng.range(y0 + 4, y1 - 4), rng.range(0.6, 1.3),
                with_alpha(hex(0x8a7270), 0.35));
        // A thin glowing vein.
        set_colour(cr, with_alpha(ember::CRIMSON, 0.55));
        cairo_set_line_width(cr, 1.1);
        // The vein is 11 px long and starts no later than x1 - 16, so it ends by x1 - 5.
        const double vx = rng.range(x0 + 8, x1 - 16), vy = rng.range(y0 + 8, y1 - 8);
        cairo_move_to(cr, vx, vy);
        cairo_line_to(cr, vx + 5, vy + rng.range(-4, 4));
        cairo_line_to(cr, vx + 11, vy + rng.range(-4, 4));
        cairo_stroke(cr);
    });
}

// Dark seams with a low glow where the blocks meet.
void spire_seams(Padded& pad, double from_y) {
    wrapped(pad, true, [&](Canvas& c) { fill_rect(c, 0, from_y, CELL, CELL - from_y, BASALT_SEAM); });
    // The fixed seed gives every call the same five glows. Their y is kept at 20 or below the seam
    // fill start, whichever is lower.
    soft_wrapped(pad, true, true, 3, 0.8, [&](cairo_t* cr) {
        Rng rng(41);
        for (int i = 0; i < 5; ++i)
            glow(cr, rng.range(0, CELL), rng.range(std::max(from_y, 20.0), CELL), rng.range(5, 9),
                 with_alpha(ember::EMBER, 0.55));
    });
}

void spire_solid(Canvas& cv) {
    Padded pad(80, 80, 80);
    // from_y of 0 fills the whole cell with seam colour before the blocks.
    spire_seams(pad, 0);
    wrapped(pad, true, [&](Canvas& c) {
        for (const Course& course : {SPIRE_A, SPIRE_B})
            draw_course(c, course, 51, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
                basalt_block(k, x0, y0, x1, y1, r, ember::BASALT);
            });
    });
    pad.cut_into(cv);
}

void spire_floor(Canvas& cv) {
    Padded pad(80, 80, 80);
    // This fills the seams directly instead of calling spire_seams, so the floor has no seam
    // glows. The fill starts at 14, under the crust.
    wrapped(pad, false, [&](Canvas& c) { fill_rect(c, 0, 14, CELL, CELL - 14, BASALT_SEAM); });
    wrapped(pad, false, [&](Canvas& c) {
        draw_course(c, SPIRE_CAP, 52, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
            basalt_block(k, x0, y0, x1, y1, r, hex(0x5a4644));
        });
        // The same course and seed as spire_solid, so this lower row matches the solid tile's.
        draw_course(c, SPIRE_B, 51, [](Canvas& k, double x0, double y0, double x1, double y1, Rng& r) {
            basalt_block(k, x0, y0, x1, y1, r, ember::BASALT);
        });
    });
    // A crust of cooled lava on top, its upper edge lit by the embers.
    Pattern hot = linear_gradient(0, 10, 0, 19, {{0.0, hex(0xffb060)}, {0.35, hex(0xd0502a)}, {1.0, hex(0x5a1a16)}});
    Shape crust;
    crust.add(band([](double x) { return 10.5 + periodic_wave(x, CELL, 0.6, 44); },
                   [](double x) { return 17.0 + std::max(0.0, periodic_wave(x, CELL, 4.5, 45, 5)); }));
    CelStyle cs = basalt_style(ember::CRIMSON);
    // base_pattern holds the pointer from hot. hot stays alive until the function returns, after
    // draw_cel has used it.
    cs.base_pattern = hot.get();
    cs.shadow = with_alpha(hex(0x3a0e0c), 0.7);
    cs.highlight = hex(0xffd28a);
    cs.shadow_depth = 2.5;
    cs.highlight_depth = 1.5;
    draw_cel(pad.cv, crust, cs);
    // An added band of ember light from 9 to 12, around the crust's top edge at about 10.5.
    soft_wrapped(pad, true, false, 3, 0.55, [](cairo_t* cr) {
        set_colour(cr, ember::EMBER);
        cairo_rectangle(cr, 0, 9, CELL, 3);
        cairo_fill(cr);
    }, CAIRO_OPERATOR_ADD);
    pad.cut_into(cv);
}

// A blackened iron grate with glowing slots, hung on short chains from a bar below.
void spire_bridge(Canvas& cv) {
    Padded pad(80, 80, 80);
    const CelStyle iron = basalt_style(hex(0x3a3234));
    wrapped(pad, false, [&](Canvas& c) {
        Shape hangers;
        // Trapezoids 18 px wide under the grate, narrowing to 4 px where they reach the bar.
        for (double x : {20.0, 60.0}) hangers.add(polygon({{x - 9, 11}, {x + 9, 11}, {x + 2, 24}, {x - 2, 24}}));
        draw_cel(c, hangers, iron);
    });
    Shape bar;
    bar.add(flat_band(22, 28));
    draw_cel(pad.cv, bar, iron);
    Shape grate;
    grate.add(flat_band(2, 12));
    draw_cel(pad.cv, grate, basalt_style(hex(0x4a3e3e)));
    // The walking edge lit by the heat, like the floors' crust.
    Shape rim;
    // A strip of the grate's top edge (2 to 4.5), drawn over the grate in a brighter style.
    rim.add(flat_band(2, 4.5));
    CelStyle rs = basalt_style(hex(0xd0602e));
    rs.highlight = hex(0xffc070);
    rs.shadow_depth = 1;
    rs.highlight_depth = 1;
    draw_cel(pad.cv, rim, rs);
    // Slots at 4, 20, 36, 52 and 68: five on a 16 px step, which divides 80, so the spacing runs
    // on across joins. The soft added glow goes first.
    soft_wrapped(pad, true, false, 2.5, 0.9, [](cairo_t* cr) {
        set_colour(cr, ember::EMBER);
        for (double x = 4; x < CELL; x += 16) {
            cairo_new_path(cr);
            rounded_rect(x, 5.5, 9, 3, 1.5)(cr);
            cairo_fill(cr);
        }
    }, CAIRO_OPERATOR_ADD);
    // The crisp hot core of each slot, 1 px inside the glow shape.
    wrapped(pad, false, [&](Canvas& c) {
        for (double x = 4; x < CELL; x += 16) {
            set_colour(c.cr, ember::HOT);
            cairo_new_path(c.cr);
            rounded_rect(x + 1, 6.2, 7, 1.6, 0.8)(c.cr);
            cairo_fill(c.cr);
        }
    });
    pad.cut_into(cv);
}

// ---------------------------------------------------------------------------
// The table.

using TileFn = void (*)(Canvas&);
// Indexed by stage, 0 to 3 in order: tower, harbour, canyon, spire. The rows below pass these
// numbers as the int.
constexpr TileFn FLOORS[] = {tower_floor, harbour_floor, canyon_floor, spire_floor};
constexpr TileFn SOLIDS[] = {tower_solid, harbour_solid, canyon_solid, spire_solid};
constexpr TileFn BRIDGES[] = {tower_bridge, harbour_bridge, canyon_bridge, spire_bridge};
// Fails to build if any table loses or gains an entry.
static_assert(std::size(FLOORS) == 4 && std::size(SOLIDS) == 4 && std::size(BRIDGES) == 4);

void draw_floor_tile(Canvas& cv, int stage) { FLOORS[stage](cv); }
void draw_solid_tile(Canvas& cv, int stage) { SOLIDS[stage](cv); }
void draw_bridge_tile(Canvas& cv, int stage) { BRIDGES[stage](cv); }

constexpr Format PNG = Format::PNG;

const Picture TILE_PICTURES[] = {
    {"img/stage1/block01.dat", 80, 80, draw_floor_tile, 0, PNG},   // T [ ] H
    {"img/stage1/block02.dat", 80, 80, draw_solid_tile, 0, PNG},   // # { } X _
    {"img/stage1/block03.dat", 80, 80, draw_bridge_tile, 0, PNG},  // =
    {"img/stage2/block01.dat", 80, 80, draw_floor_tile, 1, PNG},
    {"img/stage2/block02.dat", 80, 80, draw_solid_tile, 1, PNG},
    {"img/stage2/block03.dat", 80, 80, draw_bridge_tile, 1, PNG},
    {"img/stage3/block01.dat", 80, 80, draw_floor_tile, 2, PNG},
    {"img/stage3/block02.dat", 80, 80, draw_solid_tile, 2, PNG},
    {"img/stage3/block03.dat", 80, 80, draw_bridge_tile, 2, PNG},
    {"img/stage4/block01.dat", 80, 80, draw_floor_tile, 3, PNG},
    {"img/stage4/block02.dat", 80, 80, draw_solid_tile, 3, PNG},
    {"img/stage4/block03.dat", 80, 80, draw_bridge_tile, 3, PNG},
    {"img/stage1/anchor_point2.dat", 80, 80, draw_hook_point, 0, PNG},
    {"img/stage2/anchor_point2.dat", 80, 80, draw_hook_point, 1, PNG},
    {"img/stage1/block04.dat", 80, 80, draw_spikes, 0, PNG},  // spikes of stages 2 and 3
    {"img/stage1/block4.dat", 80, 80, draw_spikes, 1, PNG},   // spikes of stages 4 and 5
};

}  // namespace

// Reports the row count through count and returns the table. Because the count comes from
// std::size, adding a row needs no other change.
const Picture* tile_pictures(size_t* count) {
    *count = std::size(TILE_PICTURES);
    return TILE_PICTURES;
}

}  // namespace artgen

