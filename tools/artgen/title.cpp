// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The logo, the title screen background, the menu cursor and the menu items.
#include "lettering.h"
#include "motifs.h"
#include "paint.h"
#include "pictures.h"

#include <cmath>
#include <iterator>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr const char* GAME_NAME = "Quellmark";
// The Japanese tagline and its English counterpart. draw_title_background hands both to words()
// and draws the one it returns.
constexpr const char* TAGLINE = "― 空をつなぐ錨の物語 ―";
constexpr const char* TAGLINE_EN = "- a tale of the anchor that binds the sky -";

// Golden display lettering of the game's name: soft glow, drop shadow, a dark
// brown edge with a gold rim, and a cel-shaded cream-to-amber face. The size
// shrinks if the display face would run wider than max_width.
void draw_game_name(Canvas& cv, double cx, double baseline, double size, double max_width,
                    Colour glow_colour) {
    // The name is measured first at the requested size, with tracking taken from that size. For
    // example, an advance of 650 at size 118 against a max_width of 600 fails the width test.
    const double wide = measure_text(Face::DISPLAY, size, GAME_NAME, size * 0.02).advance;
    // Size is scaled by the overflow ratio. In the example, 118 × 600 / 650 gives about 108.9. A
    // name that already fits keeps its size.
    if (wide > max_width) size *= max_width / wide;
    const double tracking = size * 0.02;
    // The name is measured again so that the tracking and the box match the final size. Every
    // position and gradient below comes from this box.
    const TextBox box = measure_text(Face::DISPLAY, size, GAME_NAME, tracking);
    // The name is centred on cx by its advance, which includes the tracking.
    const double x = cx - box.advance / 2;
    // edge sets every stroke width below. The widths scale with size, so the look holds when the
    // size shrinks.
    const double edge = size * 0.1;
    cairo_t* cr = cv.cr;

    // Glow pass: the outlines are stroked wide and then filled in glow_colour, all inside one
    // softened paint.
    paint_soft(cv, size * 0.12, 1.0, [&](cairo_t* c) {
        text_path(c, Face::DISPLAY, size, x, baseline, GAME_NAME, tracking);
        set_colour(c, glow_colour);
        cairo_set_line_width(c, edge * 2.6);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
        cairo_fill(c);
    });
    // Drop shadow: the same outlines are offset right by 0.035 of the size and down by 0.05. They
    // are drawn in a translucent dark colour with a narrower stroke and less softening than the
    // glow.
    paint_soft(cv, size * 0.04, 1.0, [&](cairo_t* c) {
        text_path(c, Face::DISPLAY, size, x + size * 0.035, baseline + size * 0.05, GAME_NAME, tracking);
        set_colour(c, with_alpha(hex(0x1a1838), 0.55));
        cairo_set_line_width(c, edge * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(c);
        cairo_fill(c);
    });

    // A dark brown stroke at edge × 2 is drawn first. The gradient rim is then stroked on the same
    // preserved path at about half that width, which leaves a brown band outside the rim. The save
    // and restore keep the line join, width and source off cr.
    cairo_save(cr);
    // Clears any path left on cr, so that the strokes cover only the name.
    cairo_new_path(cr);
    text_path(cr, Face::DISPLAY, size, x, baseline, GAME_NAME, tracking);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_colour(cr, hex(0x3a2212));
    cairo_set_line_width(cr, edge * 2);
    cairo_stroke_preserve(cr);
    // The rim gradient runs vertically from baseline + box.y down to the baseline, light at the
    // top and dark at the bottom.
    Pattern rim = linear_gradient(0, baseline + box.y, 0, baseline,
                                  {{0.0, hex(0xfff0c0)}, {0.55, hex(0xe0a850)}, {1.0, hex(0x9a5a22)}});
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, edge * 1.05);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The face gradient spans the whole box height, from baseline + box.y to baseline + box.y +
    // box.h. It has a hard-ish step between its 0.42 and 0.58 stops.
    Pattern face = linear_gradient(0, baseline + box.y, 0, baseline + box.y + box.h,
                                   {{0.0, hex(0xfffbea)},
                                    {0.42, hex(0xffe6a6)},
                                    {0.58, hex(0xf2bf62)},
                                    {1.0, hex(0xd08a34)}});
    Shape letters;
    letters.add(text_piece(Face::DISPLAY, size, x, baseline, GAME_NAME, tracking));
    CelStyle st;
    // st holds only the raw pointer from face, so face must stay alive until draw_cel returns. It
    // does, as a local in the same scope.
    st.base_pattern = face.get();
    st.shadow = with_alpha(hex(0x9a4a1a), 0.55);
    st.highlight = with_alpha(hex(0xffffff), 0.85);
    st.outline = hex(0x5a3414);
    st.outline_width = 1.2;
    st.shadow_depth = size * 0.045;
    st.highlight_depth = size * 0.03;
    draw_cel(cv, letters, st);
}

// ---------------------------------------------------------------------------
// Logo

// The studio mark: an anchor inside a ring of chain on a medallion.
void draw_emblem(Canvas& cv, double cx, double cy, double r) {
    cairo_t* cr = cv.cr;
    // An additive warm halo reaching 2.4 r, painted before the medallion so that the disc covers
    // its middle.
    glow(cr, cx, cy, r * 2.4, with_alpha(hex(0xffd890), 0.22), CAIRO_OPERATOR_ADD);

    // The gradient's centre sits up and to the left of the disc. The sparkle at the end is placed
    // near that same spot.
    Pattern disc = radial_gradient(cx - r * 0.3, cy - r * 0.35, r * 1.3,
                                   {{0.0, hex(0x2e4a72)}, {0.7, hex(0x182a48)}, {1.0, hex(0x101c34)}});
    Shape medallion;
    medallion.add(circle(cx, cy, r * 0.86));
    CelStyle ms = cel(hex(0x1c2e50), r * 0.06, r * 0.03);
    ms.base_pattern = disc.get();
    draw_cel(cv, medallion, ms);
    Shape rim;
    // A brass band between radii 0.8 r and 0.86 r covers the medallion's edge.
    rim.add(ring(cx, cy, r * 0.86, r * 0.8));
    draw_cel(cv, rim, cel(morning::BRASS, 2.0, 1.2));

    // Ring of chain around the medallion.
    std::vector<Point> loop;
    // Makes 181 points from angle −π/2 to 3π/2. The first and last points both fall at the top, so
    // the chain closes on itself there.
    for (int i = 0; i <= 180; ++i) {
        const double a = -PI / 2 + 2 * PI * i / 180.0;
        loop.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    CelStyle chain = cel(hex(0x8a93a2), 3, 2);
    chain.outline = hex(0x20283a);
    draw_chain(cv, loop, r * 0.2, chain);

    // Brass anchor in the middle.
    cairo_save(cr);
    // 100 shape units map to 1.28 r. For r = 128 that is 1.6384 per unit. The origin is placed
    // 0.64 r above the centre, half of 1.28 r, which is 81.92 px here.
    const double scale = r * 1.28 / 100.0;
    cairo_translate(cr, cx, cy - r * 0.64);
    cairo_scale(cr, scale, scale);
    CelStyle anchor = cel(morning::BRASS, 5, 3);
    anchor.outline = hex(0x3a2810);
    anchor.highlight = hex(0xfff0b8);
    draw_cel(cv, anchor_shape(), anchor);
    cairo_restore(cr);
    // A small highlight over the disc's lit upper-left area, drawn last so that nothing covers it.
    sparkle(cr, cx - r * 0.34, cy - r * 0.46, r * 0.12, hex(0xfff6dc, 0.95));
}

}  // namespace

// Dark backdrop with soft light, the emblem and the name, fully opaque.
void draw_logo(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    // A solid paint first leaves the canvas opaque everywhere. The gradient's outer stop matches
    // this colour, so beyond radius 620 the two blend with no edge.
    set_colour(cr, hex(0x04060c));
    cairo_paint(cr);
    Pattern back = radial_gradient(500, 330, 620, {{0.0, hex(0x1a2a48)}, {0.55, hex(0x0c1426)}, {1.0, hex(0x04060c)}});
    cairo_set_source(cr, back.get());
    cairo_paint(cr);
    glow_ellipse(cr, 500, 300, 520, 260, with_alpha(hex(0x3a6aa0), 0.25), CAIRO_OPERATOR_ADD);
    // The shafts start 60 px above the top edge, at x = 500. This is the same centre line as the
    // backdrop gradient, the emblem and the name.
    draw_light_shafts(cv, {500, -60}, PI / 2, 0.9, 9, 620, 0.07, 11);

    // The fixed seed puts the 60 specks in the same places on every run.
    Rng rng(5);
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(40, 960), y = rng.range(30, 720);
        glow(cr, x, y, rng.range(2, 6), with_alpha(hex(0xbcd4ff), rng.range(0.1, 0.35)), CAIRO_OPERATOR_ADD);
    }

    draw_emblem(cv, 500, 290, 128);
    draw_game_name(cv, 500, 560, 96, 520, with_alpha(hex(0xffd890), 0.35));

    // Thin gold rules with a diamond, and the name in katakana.
    cairo_save(cr);
    // Two passes, side −1 and side +1. Each gradient is full at x = 500 and fades to clear 260 px
    // out, at 240 or 760.
    for (int side = -1; side <= 1; side += 2) {
        Pattern line = linear_gradient(500, 0, 500 + side * 260, 0,
                                       {{0.0, hex(0xe8c06a, 0.9)}, {1.0, hex(0xe8c06a, 0.0)}});
        cairo_set_source(cr, line.get());
        // The rules span 240–488 and 512–760. This leaves a 24 px gap around the diamond, which
        // spans 493–507.
        cairo_rectangle(cr, side > 0 ? 512 : 240, 598, 248, 1.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Shape diamond;
    // A 14 px diamond centred at (500, 599), in the middle of the 1.6 px rules at y 598.
    diamond.add(polygon({{500, 592}, {507, 599}, {500, 606}, {493, 599}}));
    draw_cel(cv, diamond, cel(morning::BRASS, 2, 1));
    LetterStyle kana;
    kana.fill_top = hex(0xd8e4f4);
    kana.fill_bottom = hex(0xa8bcd8);
    kana.edge_width = 0;
    // The katakana line is drawn only for the Japanese build. The English logo ends at the rules.
    if (!english()) draw_lettering_centred(cv, Face::GOTHIC, 20, 500, 640, "クェルマーク", kana, 10);
}

// ---------------------------------------------------------------------------
// Title background

namespace {

// Sky gradient, the sun at the upper left, its glow and light shafts.
void draw_morning_sky(Canvas& cv) {
    cairo_t* cr = cv.cr;
    paint_vertical(cr, 0, 750,
                   {{0.0, morning::SKY_TOP}, {0.38, morning::SKY}, {0.72, morning::SKY_LOW}, {1.0, hex(0xf6fcff)}});
    // Three glows share the sun's centre. Their radii shrink (560, 180, 46) while their strength
    // rises, giving a wide haze, a bright bloom and an opaque white core.
    glow(cr, 110, 60, 560, with_alpha(morning::SUN, 0.55));
    glow(cr, 110, 60, 180, with_alpha(hex(0xffffff), 0.7));
    glow(cr, 110, 60, 46, hex(0xffffff));
    // The shafts start at the sun's centre, the same point as the glows.
    draw_light_shafts(cv, {110, 60}, PI * 0.3, 0.8, 12, 900, 0.16, 3);
}

// Far, soft cloud banks: blurred white ellipses.
void draw_far_clouds(Canvas& cv, uint64_t seed) {
    Rng rng(seed);
    // All 14 ellipses go into one softened paint, so they blur together into banks.
    paint_soft(cv, 14, 0.8, [&](cairo_t* cr) {
        set_colour(cr, hex(0xffffff, 0.75));
        for (int i = 0; i < 14; ++i) {
            // The ellipses are wide and flat (120–260 by 10–24) and lie between y 330 and 520. The
            // fixed seed keeps them in place.
            const double x = rng.range(-50, 1050), y = rng.range(330, 520);
            const double w = rng.range(120, 260), h = rng.range(10, 24);
            ellipse(x, y, w, h)(cr);
            cairo_fill(cr);
        }
    });
}

// A row of cel-shaded clouds along base_y, w wide each; `lift` raises the
// clouds outside the middle band so the menu keeps a calm sky.
void draw_cloud_row(Canvas& cv, double base_y, double w, double h, double haze_t, uint64_t seed,
                    double lift) {
    Rng rng(seed);
    const CelStyle style = cloud_style(h * 0.22, morning::HAZE, haze_t);
    // The first cloud starts at −0.3 w, overhanging the left edge. Steps of 0.55–0.75 w make
    // neighbours overlap. The loop stops once x passes cv.w + 0.5 w.
    for (double x = -w * 0.3; x < cv.w + w * 0.5; x += w * rng.range(0.55, 0.75)) {
        const double from_middle = std::fabs(x - 500) / 500;
        // Lift grows with the squared distance from x = 500, capped at full. For example, with
        // lift 70: at x = 500 there is no lift; at x = 700, 0.4² × 1.6 = 0.256, giving 17.9 px; at
        // x = 900, 1.024 caps to 1, giving 70 px.
        const double y = base_y - lift * std::min(1.0, from_middle * from_middle * 1.6) + rng.range(-8, 8);
        // One rng feeds the spacing, the jitter and the cloud shapes, so any added draw shifts
        // every later cloud.
        draw_cel(cv, cloud_shape(x, y, w * rng.range(0.85, 1.2), h * rng.range(0.8, 1.2), rng), style);
    }
}

// The big anchor dug into the right island, its chain running up to an iron
// ring on the tower; a tuft of grass covers the buried crown.
void draw_mooring(Canvas& cv, Point ring_at, double height, double tilt, Point tower_ring) {
    Shape bolt;
    bolt.add(ring(tower_ring.x, tower_ring.y, 9, 4.5));
    bolt.add(rounded_rect(tower_ring.x - 12, tower_ring.y - 4, 8, 8, 2));
    CelStyle iron = cel(morning::IRON, 3, 2);
    iron.highlight = hex(0xb8c4d4);
    draw_cel(cv, bolt, iron);
    // The chain sags from the tower's iron ring to ring_at, the anchor's own ring, which lies
    // where the shape's origin is placed.
    draw_chain(cv, hanging_curve(tower_ring, ring_at, 70), 30, iron);

    cairo_save(cv.cr);
    cairo_translate(cv.cr, ring_at.x, ring_at.y);
    cairo_rotate(cv.cr, tilt);
    const double scale = height / 100.0;
    cairo_scale(cv.cr, scale, scale);
    // Moves the shape up 8 units, which is 15.2 px at height 190, so that the shape's point (0, 8)
    // lands on ring_at.
    cairo_translate(cv.cr, 0, -8);
    CelStyle anchor = cel(morning::IRON, 9, 5);
    anchor.highlight = hex(0xaab6c6);
    draw_cel(cv, anchor_shape(), anchor);
    cairo_restore(cv.cr);

    // Crown position: 81 units down the shank, turned by the tilt.
    const Point crown{ring_at.x - std::sin(tilt) * 0.81 * height, ring_at.y + std::cos(tilt) * 0.81 * height};
    Rng rng(9);
    Shape tuft;
    std::vector<Point> mound;
    // Angles run from π to 2π, so the 13 points trace the upper half of a 46 by 20 ellipse. Odd
    // points sit at full radius and even points at 0.78, which makes the tuft's jagged top.
    for (int i = 0; i <= 12; ++i) {
        const double a = PI + PI * i / 12.0;
        const double r = (i % 2 ? 1.0 : 0.78) * rng.range(0.9, 1.1);
        mound.push_back({crown.x + std::cos(a) * 46 * r, crown.y + 6 + std::sin(a) * 20 * r});
    }
    // Two base points, right and then left, 14 px below the crown. They close the mound under the
    // arc before smoothing.
    mound.push_back({crown.x + 40, crown.y + 14});
    mound.push_back({crown.x - 40, crown.y + 14});
    tuft.add(smooth_closed(mound));
    draw_cel(cv, tuft, cel(hex(0x5f9a4e), 5, 3));
}

// A red pennant on a pole above the tower, streaming to the right.
void draw_pennant(Canvas& cv, Point foot, double height) {
    Shape pole;
    pole.add(rounded_rect(foot.x - 2, foot.y - height, 4, height, 2));
    pole.add(circle(foot.x, foot.y - height, 4));
    draw_cel(cv, pole, cel(hex(0x8a5a3c), 1.5, 1));
    // The flag hangs from 6 px below the top of the pole, clear of the knob.
    const double top = foot.y - height + 6;
    Shape flag;
    // The flag runs 58 px right and 28 px down. Its far edge is notched in at x + 52.
    flag.add([=](cairo_t* cr) {
        cairo_move_to(cr, foot.x + 2, top);
        cairo_curve_to(cr, foot.x + 22, top - 8, foot.x + 36, top + 8, foot.x + 58, top + 4);
        cairo_curve_to(cr, foot.x + 44, top + 12, foot.x + 40, top + 14, foot.x + 52, top + 24);
        cairo_curve_to(cr, foot.x + 32, top + 26, foot.x + 20, top + 18, foot.x + 2, top + 28);
        cairo_close_path(cr);
    });
    draw_cel(cv, flag, cel(hex(0xc83a3a), 4, 2.5));
}

// Gentle darkening towards the top corners to hold the eye in the picture.
void draw_vignette(Canvas& cv) {
    // The shade stays clear out to 0.7 × 760 = 532 px from (500, 470), then ramps to 0.22 alpha at
    // 760. The top-left corner, 686 px away, gets about 0.15 alpha. The low centre keeps the lower
    // edge lighter.
    Pattern shade = radial_gradient(500, 470, 760,
                                    {{0.0, hex(0x1c2a48, 0.0)}, {0.7, hex(0x1c2a48, 0.0)}, {1.0, hex(0x1c2a48, 0.22)}});
    cairo_set_source(cv.cr, shade.get());
    cairo_paint(cv.cr);
}

// Birds far away: small curved strokes.
void draw_birds(Canvas& cv, Point at, int count, uint64_t seed) {
    Rng rng(seed);
    cairo_t* cr = cv.cr;
    cairo_save(cr);
    set_colour(cr, hex(0x4a6a8a, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = at.x + rng.range(-60, 60), y = at.y + rng.range(-25, 25);
        const double s = rng.range(4, 7);
        // Each bird is two curves meeting at (x, y), with the wing tips s to either side and 0.3 s
        // higher.
        cairo_move_to(cr, x - s, y - s * 0.3);
        cairo_curve_to(cr, x - s * 0.5, y - s * 0.7, x - s * 0.2, y - s * 0.4, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.5, y - s * 0.7, x + s, y - s * 0.3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// Back to front: sky and sun, far clouds, distant islands, the tower, the
// moored island and its anchor, the sea of clouds, then the title lettering.
void draw_title_background(Canvas& cv, int) {
    const Colour haze = morning::HAZE;
    draw_morning_sky(cv);
    draw_far_clouds(cv, 21);

    draw_island(cv, {610, 352, 70, 60, 41, 0.7, false}, haze);
    draw_island(cv, {300, 330, 52, 44, 42, 0.75, false}, haze);
    draw_island(cv, {915, 118, 64, 50, 43, 0.78, false}, haze);
    // A thin chain between the two left distant islands, hazed like them.
    draw_chain(cv, hanging_curve({318, 332}, {584, 350}, 40), 10,
               hazed(cel(morning::IRON, 1.5, 1), haze, 0.7));

    // Three rows run back to front. Each nearer row gets larger clouds, less haze (0.55, 0.2, 0.0)
    // and its own seed.
    draw_cloud_row(cv, 640, 150, 60, 0.55, 31, 70);
    draw_tower(cv, {120, 118, 820, 118, 7, 0.0}, haze);
    // The pennant's foot is the tower's first point, (120, 118).
    draw_pennant(cv, {120, 118}, 62);
    draw_cloud_row(cv, 740, 190, 80, 0.2, 32, 105);
    draw_island(cv, {880, 505, 300, 190, 44, 0.0, true}, haze);
    // The chain's top end, (184, 152), sits on the tower drawn before it. The anchor sits on the
    // near island drawn just before.
    draw_mooring(cv, {786, 372}, 190, -0.55, {184, 152});
    draw_cloud_row(cv, 790, 230, 90, 0.0, 33, 80);
    draw_birds(cv, {560, 92}, 5, 51);
    draw_vignette(cv);

    // The title name is larger and allowed wider than on the logo, with a white glow against the
    // bright sky.
    draw_game_name(cv, 500, 196, 118, 600, with_alpha(hex(0xffffff), 0.8));
    LetterStyle tag;
    tag.fill_top = hex(0xffffff);
    tag.fill_bottom = hex(0xe8f2fa);
    tag.edge = morning::NAVY;
    tag.edge_width = 3;
    tag.weight = 0.6;
    tag.shadow = with_alpha(morning::NAVY, 0.4);
    draw_lettering_centred(cv, words_face(), 26, 500, 262, words(TAGLINE, TAGLINE_EN), tag, 2);

    Rng rng(61);
    // 18 tries with a fixed seed, so the same sparkles appear on every run.
    for (int i = 0; i < 18; ++i) {
        const double x = rng.range(20, 980), y = rng.range(40, 560);
        // Skips the lower middle area, x 300–700 and y over 360. A skipped try uses only its two
        // position draws, which shifts the later sparkles.
        if (x > 300 && x < 700 && y > 360) continue;
        sparkle(cv.cr, x, y, rng.range(3, 7), hex(0xffffff, rng.range(0.5, 0.9)));
    }
}

// ---------------------------------------------------------------------------
// Menu cursor and items

// A warm band across the screen, brightest in the middle where the title's
// items sit, with a small anchor at each end pointing inwards.
void draw_menu_cursor(Canvas& cv, int) {
    cairo_t* cr = cv.cr;
    const double h = cv.h;
    // The band is built on its own layer, so that the vertical mask below cuts only the band and
    // not what cr already holds.
    Layer band(0, 0, cv.w, cv.h);
    Pattern wide = linear_gradient(0, 0, cv.w, 0,
                                   {{0.0, hex(0xffeab0, 0.0)},
                                    {0.05, hex(0xffeab0, 0.34)},
                                    {0.3, hex(0xffcf70, 0.42)},
                                    {0.5, hex(0xffb444, 0.62)},
                                    {0.7, hex(0xffcf70, 0.42)},
                                    {0.95, hex(0xffeab0, 0.34)},
                                    {1.0, hex(0xffeab0, 0.0)}});
    cairo_set_source(band.cr, wide.get());
    cairo_paint(band.cr);
    // An alpha mask: clear at the top and bottom, fully opaque from 20 % to 80 % of the height.
    Pattern vertical = linear_gradient(0, 0, 0, h,
                                       {{0.0, Colour{0, 0, 0, 0}},
                                        {0.2, Colour{0, 0, 0, 1}},
                                        {0.8, Colour{0, 0, 0, 1}},
                                        {1.0, Colour{0, 0, 0, 0}}});
    // DEST_IN keeps the band only where the mask has alpha. The gradient fades the band's top and
    // bottom fifths. The operator is set on band.cr only, so cr keeps its own.
    cairo_set_operator(band.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(band.cr, vertical.get());
    cairo_paint(band.cr);
    band.composite_onto(cr);

    // Bright hairlines along the band's edges.
    for (double y : {h * 0.16, h * 0.84 - 1.5}) {
        // The hairlines sit at 0.16 h and 0.84 h − 1.5, inside the fade zones. With their 1.5 px
        // height, the lower one ends exactly at 0.84 h.
        Pattern line = linear_gradient(0, 0, cv.w, 0,
                                       {{0.0, hex(0xffe0a0, 0.0)},
                                        {0.3, hex(0xffd68a, 0.6)},
                                        {0.5, hex(0xfff2d0, 1.0)},
                                        {0.7, hex(0xffd68a, 0.6)},
                                        {1.0, hex(0xffe0a0, 0.0)}});
        cairo_set_source(cr, line.get());
        cairo_rectangle(cr, 0, y, cv.w, 1.5);
        cairo_fill(cr);
    }

    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // Side −1 puts an anchor at x = 32 and side +1 at x = 968, both on the vertical middle.
        // The rotation by −side × π/2 turns each one towards the centre.
        cairo_translate(cr, 500 + side * 468, h / 2);
        cairo_rotate(cr, -side * PI / 2);
        const double s = 0.34;
        cairo_scale(cr, s, s);
        // Shifts the shape by 48 units, 16.32 px at scale 0.34, before drawing.
        cairo_translate(cr, 0, -48);
        CelStyle anchor = cel(morning::BRASS, 5, 3);
        anchor.outline = hex(0x4a3012);
        draw_cel(cv, anchor_shape(), anchor);
        cairo_restore(cr);
    }
}

namespace {

// Japanese label with its English counterpart, one per menu entry.
struct MenuText {
    const char* japanese;
    const char* english;
};
constexpr MenuText MENU_TEXTS[] = {
    {"はじめる", "START"},
    {"オプション", "OPTIONS"},
    {"スペシャル", "SPECIAL"},
    {"おわる", "QUIT"},
};
// Fixes the count at four, so draw_menu_item's variant must be 0 to 3.
static_assert(std::size(MENU_TEXTS) == 4);

}  // namespace

// White lettering with a navy edge and a small gold English subtitle.
void draw_menu_item(Canvas& cv, int variant) {
    // variant indexes MENU_TEXTS directly.
    const MenuText& text = MENU_TEXTS[variant];
    LetterStyle jp;
    jp.fill_top = hex(0xffffff);
    jp.fill_bottom = hex(0xd6e8f6);
    jp.edge = morning::NAVY;
    jp.edge_width = 3;
    jp.weight = 1.0;
    jp.shadow = with_alpha(hex(0x0c1430), 0.5);
    jp.shadow_dx = 1.5;
    jp.shadow_dy = 2.5;
    jp.shadow_blur = 1.5;
    // The English build draws only the Latin label, larger and lower. The Japanese build draws the
    // kana at 33 and then a small gold English subtitle under it.
    if (english()) {
        draw_lettering_centred(cv, Face::LATIN, 30, cv.w / 2.0, 42, text.english, jp, 3);
        return;
    }
    draw_lettering_centred(cv, Face::GOTHIC, 33, cv.w / 2.0, 37, text.japanese, jp, 2);

    LetterStyle en;
    en.fill_top = hex(0xfff0c0);
    en.fill_bottom = hex(0xf0c060);
    en.edge = hex(0x2a2030);
    en.edge_width = 2;
    draw_lettering_centred(cv, Face::SANS, 10.5, cv.w / 2.0, 55, text.english, en, 3);
}

}  // namespace artgen
