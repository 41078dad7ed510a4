// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of the ending illustrations (see ending_kit.h).
#include "ending_kit.h"

#include "lettering.h"
#include "motifs.h"
#include "stagekit.h"

#include <cmath>

namespace artgen {

namespace ending {

namespace {

constexpr double PI = 3.14159265358979323846;

// Builds an open polyline through `pts` as the current path but does not stroke it; the caller
// sets colour and width and strokes. The path is cleared first, so an empty vector leaves an empty
// path and a single point gives only a move.
void stroke_open(cairo_t* cr, const std::vector<Point>& pts) {
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr, pts[i].x, pts[i].y);
        } else {
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    }
}

// A leaf-shaped wing from the root, `len` long, turned by angle (radians).
PathFn leaf(Point root, double len, double width, double angle) {
    // The closure captures the root, size and angle by value, so the returned PathFn stays usable
    // after `leaf` returns and can be replayed for fills or clips.
    return [=](cairo_t* cr) {
        // Cairo fixes path points when they are added, so restoring after close_path undoes the
        // translate and rotate but keeps the leaf where it was built.
        cairo_save(cr);
        cairo_translate(cr, root.x, root.y);
        cairo_rotate(cr, angle);
        cairo_move_to(cr, 0, 0);
        // The upper curve swells to -width and the lower one only to about 0.6 to 0.7 of width, so
        // the leaf is fuller on one side of its spine.
        cairo_curve_to(cr, len * 0.3, -width, len * 0.8, -width * 0.8, len, 0);
        cairo_curve_to(cr, len * 0.8, width * 0.6, len * 0.3, width * 0.7, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

}  // namespace

void draw_hesk(Canvas& cv, const hesk::Pose& pose, Point at, double scale, bool mirror, Point pin) {
    cairo_save(cv.cr);
    cairo_translate(cv.cr, at.x, at.y);
    // Steps run in reverse order on points: shift by -pin, scale (negative x mirrors), then shift
    // to `at`. With pin (40, 78.5), at (500, 600) and scale 2, cell point (50, 78.5) lands at
    // (520, 600), or at (480, 600) when mirrored.
    cairo_scale(cv.cr, mirror ? -scale : scale, scale);
    cairo_translate(cv.cr, -pin.x, -pin.y);
    hesk::draw_pose(cv, pose);
    cairo_restore(cv.cr);
}

hesk::Pose standing_pose() {
    hesk::Pose p;
    // Placing the pose on CELL_FLOOR, the same point draw_hesk uses as its default pin, makes `at`
    // the spot she stands on.
    p.x = CELL_FLOOR.x;
    p.ground = CELL_FLOOR.y;
    p.lean = 2;
    p.arm_near = {12, 30};
    p.arm_far = {-14, 6};
    p.leg_near = {9, 4, 90};
    p.leg_far = {-9, 3, 90};
    p.coat = 0.3;
    p.scarf = 0.5;
    p.carry = hesk::Carry::FAR_CHAIN;
    p.chain = 3;
    p.anchor_angle = -22;
    return p;
}

void draw_wisk(Canvas& cv, double x, double y, double r) {
    cairo_t* cr = cv.cr;
    // The glow goes down first and is added as light, so the wings and body drawn after sit over
    // it.
    glow(cr, x, y, r * 4, hex(0xc8ffc0, 0.45), CAIRO_OPERATOR_ADD);
    Shape wings;
    // Both wings root just right of centre. With y down, the negative angle lifts the longer wing
    // upward and the positive one drops the shorter wing slightly below.
    wings.add(leaf({x + r * 0.2, y - r * 0.2}, r * 1.6, r * 0.55, -PI * 0.2));
    wings.add(leaf({x + r * 0.2, y}, r * 1.2, r * 0.45, PI * 0.12));
    CelStyle wing = cel(hex(0x9ee07a), r * 0.2, r * 0.12);
    // Clamped so small fairies keep a visible outline: r = 8 gives 0.64, raised to 1 px.
    wing.outline_width = std::max(1.0, r * 0.08);
    draw_cel(cv, wings, wing, 0.9);
    Shape body;
    body.add(smooth_closed({{x - r * 0.35, y - r * 0.1}, {x, y - r * 0.45}, {x + r * 0.35, y - r * 0.1},
                            {x + r * 0.25, y + r * 0.9}, {x - r * 0.25, y + r * 0.9}}));
    // The head circle overlaps the top of the rounded body so the two read as one cel shape.
    body.add(circle(x, y - r * 0.75, r * 0.42));
    CelStyle skin = cel(hex(0xd8f8cc), r * 0.18, r * 0.1);
    skin.outline = hex(0x4a7a40);
    skin.outline_width = std::max(1.0, r * 0.08);
    draw_cel(cv, body, skin);
    Shape hair;
    hair.add(leaf({x + r * 0.35, y - r * 1.0}, r * 0.9, r * 0.35, -PI * 0.85));
    draw_cel(cv, hair, cel(hex(0x6fbf5a), r * 0.12, r * 0.08));
    set_colour(cr, hex(0x24402a));
    cairo_arc(cr, x - r * 0.16, y - r * 0.75, r * 0.06, 0, 2 * PI);
    cairo_fill(cr);
    // The sparkle sits below and left of the body, outside the wing side.
    sparkle(cr, x - r * 0.9, y + r * 0.8, r * 0.35, hex(0xf0ffe8, 0.9));
}

void draw_cast(Canvas& cv, Cast who, double x, double ground, double height) {
    struct Look {
        Colour coat, hair;
        bool beard, tall_hat, cap, braid, mask;
        Colour glow_colour;  // alpha 0: none
    };
    // One row per member of the cast, in Cast order.
    static const Look LOOKS[] = {
        {hex(0xe0b040), hex(0xf4f4f0), true, false, false, false, false, hex(0, 0)},             // Bolm: oilskin, white beard
        {hex(0x5a3a7a), hex(0x3a2a4a), false, true, false, false, false, hex(0xffb040, 0.8)},  // Tarr: tall hat, lantern
        {hex(0x3f6a4a), hex(0x8a4a2a), false, false, false, true, false, hex(0, 0)},             // Jossa: braid, harness
        {hex(0x4a5a8a), hex(0x2a2a3a), false, false, true, false, false, hex(0x9fe8ff, 0.5)},  // Mirt: cap, rail sparks
        {hex(0x7a2a2a), hex(0x2a1a1a), false, false, false, false, true, hex(0xff9a3c, 0.8)},  // Quo: mask, ember orbs
    };
    // LOOKS is indexed by the enum's value, so its rows must stay in the same order as Cast.
    const Look& look = LOOKS[static_cast<int>(who)];
    const double h = height, head = h * 0.13;
    // The head radius is 0.13 of height and its centre one radius below the top. With h = 100,
    // head = 13 and head_y = ground - 87.
    const double head_y = ground - h + head;
    cairo_t* cr = cv.cr;
    // with_alpha replaces the look's alpha with 0.35; the look's own alpha only decides whether
    // there is a glow.
    if (look.glow_colour.a > 0) glow(cr, x, ground - h * 0.55, h * 0.7, with_alpha(look.glow_colour, 0.35), CAIRO_OPERATOR_ADD);

    Shape coat;
    coat.add(smooth_closed({{x - h * 0.12, head_y + head * 1.1}, {x + h * 0.12, head_y + head * 1.1},
                            {x + h * 0.2, ground - h * 0.08}, {x - h * 0.2, ground - h * 0.08}}));
    // The two feet run from ground - 0.12h down to exactly the ground, below the coat's hem at
    // ground - 0.08h.
    coat.add(rounded_rect(x - h * 0.13, ground - h * 0.12, h * 0.1, h * 0.12, h * 0.02));
    coat.add(rounded_rect(x + h * 0.03, ground - h * 0.12, h * 0.1, h * 0.12, h * 0.02));
    draw_cel(cv, coat, cel(look.coat, h * 0.05, h * 0.03));
    // The braid is drawn before the face so the face covers its root.
    if (look.braid) {
        Shape braid;
        braid.add(smooth_closed({{x + head * 0.6, head_y}, {x + head * 1.3, head_y + head * 1.6},
                                 {x + head * 1.0, head_y + head * 2.6}, {x + head * 0.5, head_y + head * 0.8}}));
        draw_cel(cv, braid, cel(look.hair, 2, 1));
    }
    Shape face;
    face.add(circle(x, head_y, head));
    draw_cel(cv, face, cel(hesk::SKIN, head * 0.3, head * 0.2));
    Shape hair;
    // At most one head covering is used: the tall hat wins over the cap, and with neither a plain
    // hairline is drawn.
    if (look.tall_hat) {
        hair.add(polygon({{x - head * 1.8, head_y - head * 0.5}, {x + head * 1.8, head_y - head * 0.5},
                          {x + head * 0.6, head_y - head * 0.9}, {x + head * 0.3, head_y - head * 3.6},
                          {x - head * 0.6, head_y - head * 0.9}}));
    } else if (look.cap) {
        hair.add(smooth_closed({{x - head, head_y - head * 0.2}, {x, head_y - head * 1.15},
                                {x + head, head_y - head * 0.2}}));
        hair.add(rounded_rect(x - head * 1.7, head_y - head * 0.35, head * 1.2, head * 0.3, head * 0.1));
    } else {
        hair.add(smooth_closed({{x - head * 1.05, head_y}, {x - head * 0.7, head_y - head * 0.9},
                                {x + head * 0.7, head_y - head * 0.9}, {x + head * 1.05, head_y},
                                {x + head * 0.6, head_y - head * 0.4}, {x - head * 0.6, head_y - head * 0.4}}));
    }
    draw_cel(cv, hair, cel(look.hair, head * 0.25, head * 0.15));
    if (!look.mask) {
        set_colour(cr, hex(0x2a2030));
        // The eyes sit at -0.45 and +0.15 head radii, off-centre toward the left. Radius is at
        // least 0.8 px so tiny figures still show them.
        for (double ex : {-0.45, 0.15}) {
            cairo_arc(cr, x + head * ex, head_y + head * 0.05, std::max(0.8, head * 0.12), 0, 2 * PI);
            cairo_fill(cr);
        }
    }
    if (look.beard) {
        Shape beard;
        beard.add(smooth_closed({{x - head * 0.9, head_y + head * 0.1}, {x + head * 0.6, head_y + head * 0.1},
                                 {x + head * 0.2, head_y + head * 1.9}, {x - head * 0.5, head_y + head * 1.7}}));
        draw_cel(cv, beard, cel(look.hair, head * 0.2, head * 0.1));
    }
    if (look.mask) {
        Shape mask;
        // The mask is drawn over the face and eyes are skipped for it. Five orbs follow at 72
        // degree steps from straight up, on an ellipse of 0.32h by 0.3h about mid-body.
        mask.add(ellipse(x - head * 0.15, head_y + head * 0.05, head * 0.85, head * 0.9));
        draw_cel(cv, mask, cel(hex(0xe8dcc8), head * 0.2, head * 0.1));
        for (int i = 0; i < 5; ++i) {
            const double a = -PI / 2 + 2 * PI * i / 5;
            glow(cr, x + std::cos(a) * h * 0.32, ground - h * 0.5 + std::sin(a) * h * 0.3, h * 0.07,
                 hex(0xffb060), CAIRO_OPERATOR_ADD);
        }
    }
    if (look.tall_hat) {
        // The lantern staff, held out in front.
        cairo_save(cr);
        set_colour(cr, hex(0x4a3020));
        cairo_set_line_width(cr, std::max(1.5, h * 0.03));
        cairo_move_to(cr, x - h * 0.22, ground);
        cairo_line_to(cr, x - h * 0.26, ground - h * 0.85);
        cairo_stroke(cr);
        cairo_restore(cr);
        // A wide warm glow and a small near-white one at the same point give the lantern a hot
        // centre.
        glow(cr, x - h * 0.26, ground - h * 0.85, h * 0.22, hex(0xffc060, 0.9), CAIRO_OPERATOR_ADD);
        glow(cr, x - h * 0.26, ground - h * 0.85, h * 0.06, hex(0xfff4d0), CAIRO_OPERATOR_ADD);
    }
}

void draw_lighthouse(Canvas& cv, const LighthouseShape& house) {
    cairo_t* cr = cv.cr;
    const double top = house.ground - house.height;
    // The tower tapers to 0.62 of its foot width at body_top, which lies a fifth of the height
    // below `top`; the lantern room and roof fill that fifth. With height 300, lantern_y is top +
    // 24 and the roof peak top - 3.
    const double w0 = house.w, w1 = house.w * 0.62;
    const double body_top = top + house.height * 0.2;
    // Haze is applied only when its alpha is above zero, so the default transparent haze leaves
    // colours untouched.
    auto styled = [&](CelStyle st) { return house.haze.a > 0 ? hazed(st, house.haze, house.haze_t) : st; };

    // The beams come first so the tower covers their roots. Each is a wedge 12 px tall at the
    // lantern and 130 px tall 700 px out, its gradient fading to transparent.
    if (house.light > 0) {
        // Two beams from the lantern, left and right, soft-edged.
        paint_soft(cv, 18, house.light, [&](cairo_t* c) {
            for (int side = -1; side <= 1; side += 2) {
                const double lx = house.cx, ly = top + house.height * 0.12;
                Pattern beam = linear_gradient(lx, ly, lx + side * 700, ly,
                                               {{0.0, hex(0xfff0c0, 0.55)}, {1.0, hex(0xfff0c0, 0.0)}});
                cairo_move_to(c, lx, ly - 6);
                cairo_line_to(c, lx + side * 700, ly - 90);
                cairo_line_to(c, lx + side * 700, ly + 40);
                cairo_line_to(c, lx, ly + 6);
                cairo_close_path(c);
                cairo_set_source(c, beam.get());
                cairo_fill(c);
            }
        }, CAIRO_OPERATOR_ADD);
    }

    Shape body;
    body.add(polygon({{house.cx - w0 / 2, house.ground}, {house.cx - w1 / 2, body_top},
                      {house.cx + w1 / 2, body_top}, {house.cx + w0 / 2, house.ground}}));
    draw_cel(cv, body, styled(cel(hex(0xf2ece0), house.w * 0.18, house.w * 0.06)));
    // Red bands, clipped to the body.
    cairo_save(cr);
    // Clipping replays the body's first piece, so the bands and shading cannot spill past the
    // tapered outline; cairo_clip consumes that path.
    body.pieces[0](cr);
    cairo_clip(cr);
    // Mixed with the haze the same way styled() tints the cels, so the bands fade with the walls.
    const Colour band = house.haze.a > 0 ? mix(hex(0xc83a3a), house.haze, house.haze_t) : hex(0xc83a3a);
    for (int i = 0; i < 3; ++i) {
        // The bands' lower edges lie at 12, 34 and 56 percent of the height above the ground, each
        // 9 percent tall; their width of 2 * w0 is left to the clip.
        const double y = house.ground - house.height * (0.12 + 0.22 * i);
        set_colour(cr, band);
        cairo_rectangle(cr, house.cx - w0, y - house.height * 0.09, w0 * 2, house.height * 0.09);
        cairo_fill(cr);
    }
    // A light-to-dark sweep left to right over the clipped body, still inside save and restore so
    // the paint stays clipped.
    Pattern shade = linear_gradient(house.cx - w0 / 2, 0, house.cx + w0 / 2, 0,
                                    {{0.0, hex(0xffffff, 0.15)}, {0.55, hex(0, 0)}, {1.0, hex(0x201830, 0.35)}});
    cairo_set_source(cr, shade.get());
    cairo_paint(cr);
    cairo_restore(cr);
    // Door.
    Shape door;
    door.add(rounded_rect(house.cx - w0 * 0.12, house.ground - house.height * 0.1, w0 * 0.24,
                          house.height * 0.1, w0 * 0.1));
    draw_cel(cv, door, styled(cel(hex(0x6a4028), 2, 1)));

    // Gallery, lantern room, roof.
    const double lantern_h = house.height * 0.12;
    const double lantern_y = body_top - lantern_h;
    if (house.light > 0) {
        glow(cr, house.cx, lantern_y + lantern_h / 2, house.w * 1.8 * house.light, hex(0xffe8a0, 0.8),
             CAIRO_OPERATOR_ADD);
    }
    Shape room;
    room.add(rounded_rect(house.cx - w1 * 0.4, lantern_y, w1 * 0.8, lantern_h, 2));
    CelStyle glass = cel(house.light > 0 ? hex(0xfff2b0) : hex(0x3a4060), 3, 2);
    glass.outline = hex(0x2a2a34);
    draw_cel(cv, room, styled(glass));
    Shape gallery;
    // The gallery straddles body_top by 4 px each way, hiding the joint between the tower and the
    // lantern room.
    gallery.add(rounded_rect(house.cx - w1 * 0.72, body_top - 4, w1 * 1.44, 8, 2));
    Shape roof;
    roof.add(polygon({{house.cx - w1 * 0.55, lantern_y + 2}, {house.cx, lantern_y - house.height * 0.09},
                      {house.cx + w1 * 0.55, lantern_y + 2}}));
    roof.add(circle(house.cx, lantern_y - house.height * 0.095, 4));
    // The gallery and roof go on after the room so they overlap its top and bottom edges.
    draw_cel(cv, gallery, styled(cel(hex(0x3a3a44), 2, 1)));
    draw_cel(cv, roof, styled(cel(hex(0xb83232), 4, 2)));
    if (house.light > 0) {
        // A last white core over everything, as strong as house.light, so the lit lantern stays
        // brightest.
        glow(cr, house.cx, lantern_y + lantern_h / 2, house.w * 0.35, hex(0xffffff, house.light), CAIRO_OPERATOR_ADD);
    }
}

void draw_storm_clouds(Canvas& cv, const StormRow& row, uint64_t seed) {
    const double w = row.w, h = row.h;
    Rng rng(seed);
    cairo_save(cv.cr);
    if (row.hanging) {
        // Translating by 2 * base_y and flipping y maps y to 2 * base_y - y. base_y stays fixed
        // and puffs that would rise above it hang below it instead.
        cairo_translate(cv.cr, 0, 2 * row.base_y);
        cairo_scale(cv.cr, 1, -1);
    }
    CelStyle st = storm::cloud_style(row.haze_t);
    st.shadow_depth = h * 0.18;
    st.highlight_depth = h * 0.06;
    // Puffs start 0.4w before x0 and run to 0.5w past x1, stepping 0.5 to 0.7 of a puff width so
    // neighbours always overlap and the row has no ragged ends.
    for (double x = row.x0 - w * 0.4; x < row.x1 + w * 0.5; x += w * rng.range(0.5, 0.7)) {
        draw_cel(cv, cloud_shape(x, row.base_y + rng.range(-h * 0.15, h * 0.15), w * rng.range(0.85, 1.2),
                                 h * rng.range(0.8, 1.2), rng),
                 st);
    }
    cairo_restore(cv.cr);
}

void draw_bolt(Canvas& cv, Point from, double length, uint64_t seed, double alpha) {
    Rng rng(seed);
    std::vector<Point> pts{from};
    Point p = from;
    // Every step descends 16 to 34 px, so the loop ends. The last point can pass `length` by up to
    // 34 px, and a length of zero or less leaves only the start point.
    while (p.y < from.y + length) {
        p = {p.x + rng.range(-22, 22), p.y + rng.range(16, 34)};
        pts.push_back(p);
    }
    // The wide soft glow is added first, then the 2.5 px core with round joins is stroked over it
    // on the canvas itself.
    paint_soft(cv, 10, alpha, [&](cairo_t* c) {
        stroke_open(c, pts);
        set_colour(c, hex(0xb8c8ff, 0.8));
        cairo_set_line_width(c, 10);
        cairo_stroke(c);
    }, CAIRO_OPERATOR_ADD);
    cairo_save(cv.cr);
    stroke_open(cv.cr, pts);
    set_colour(cv.cr, hex(0xf4f8ff, alpha));
    cairo_set_line_width(cv.cr, 2.5);
    cairo_set_line_join(cv.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cv.cr);
    cairo_restore(cv.cr);
}

void draw_rain(Canvas& cv, double x0, double y0, double x1, double y1, int count, double alpha, uint64_t seed) {
    Rng rng(seed);
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    // The round caps are set inside save and restore, so they apply only to the rain.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1), y = rng.range(y0, y1), len = rng.range(18, 40);
        set_colour(cr, hex(0xc8d0f0, alpha * rng.range(0.4, 1.0)));
        cairo_set_line_width(cr, rng.range(0.8, 1.6));
        cairo_move_to(cr, x, y);
        // Each streak leans 0.35 px left per pixel of fall; each drop's alpha is 40 to 100 percent
        // of `alpha`.
        cairo_line_to(cr, x - len * 0.35, y + len);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void draw_stars(Canvas& cv, double x0, double y0, double x1, double y1, int count, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(x0, x1), y = rng.range(y0, y1), s = rng.range(0.6, 2.2);
        // Sizes are uniform in 0.6 to 2.2, so about 0.3 / 1.6, near 19 percent, become sparkles of
        // size 3s. The rest are glows of radius 2.2s at random strength.
        if (s > 1.9) {
            sparkle(cv.cr, x, y, s * 3, hex(0xffffff, 0.9));
        } else {
            glow(cv.cr, x, y, s * 2.2, hex(0xe8f0ff, rng.range(0.5, 1.0)), CAIRO_OPERATOR_ADD);
        }
    }
}

void draw_ending_caption(Canvas& cv, const EndingName& name, Colour edge) {
    const char* main_line = words(name.japanese, name.title);
    const char* small_line = words(name.english, name.tag);
    const Face face = words_face();
    LetterStyle jp;
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xf0e6d0);
    jp.edge = edge;
    jp.edge_width = 3;
    jp.weight = 0.8;
    jp.shadow = with_alpha(edge, 0.5);
    jp.glow = hex(0xfff0c0, 0.35);
    constexpr double RIGHT = 968;
    // Each line is measured with the same size and tracking it is drawn with, so its right edge
    // lands on RIGHT = 968.
    const double tracking = english() ? 2 : 4;
    draw_lettering(cv, face, 40, RIGHT - measure_text(face, 40, main_line, tracking).advance, 680, main_line, jp,
                   tracking);
    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = edge;
    en.edge_width = 2;
    // The small line always uses the sans face at 14 px and tracking 3, sitting 30 px below the
    // main line.
    draw_lettering(cv, Face::SANS, 14, RIGHT - measure_text(Face::SANS, 14, small_line, 3).advance, 710, small_line, en, 3);
}

}  // namespace ending

}  // namespace artgen
