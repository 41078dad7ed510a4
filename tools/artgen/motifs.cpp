// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Anchors, chains, clouds, sky islands and the Old Tower.
#include "motifs.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double PI = 3.14159265358979323846;

// Moves a fraction t of the way from a to b. t = 0 gives a and t = 1 gives b; hanging_curve and
// draw_chain only pass t in that range.
Point lerp(Point a, Point b, double t) {
    return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// One fluke of the anchor: a spade at the end of an arm, pointing along the arm.
PathFn fluke(Point end, Point tangent, Point normal) {
    // The spade is four points. The apex lies 17 px ahead of the arm's end along the tangent. Two
    // barbs lie 8 px to either side of a point 3 px behind the end. The notch, 2 px ahead of the
    // end, pulls the back in between the barbs, so the spade has a hollow back where it joins the
    // arm.
    const Point apex{end.x + tangent.x * 17, end.y + tangent.y * 17};
    const Point back{end.x - tangent.x * 3, end.y - tangent.y * 3};
    const Point out{back.x + normal.x * 8, back.y + normal.y * 8};
    const Point in{back.x - normal.x * 8, back.y - normal.y * 8};
    const Point notch{end.x + tangent.x * 2, end.y + tangent.y * 2};
    return polygon({apex, out, notch, in});
}

}  // namespace

// Ring, shank, stock with round ends, curved arms, spade flukes and crown.
Shape anchor_shape() {
    Shape s;
    // All pieces share one frame. The shank runs down x = 0 from the ring near y = 8 to the crown
    // at y = 89, with y growing downwards.
    s.add(ring(0, 8, 8.5, 4.5));
    // The shank widens from 6.4 px at y = 15 to 8.4 px at y = 88.
    s.add(polygon({{-3.2, 15}, {3.2, 15}, {4.2, 88}, {-4.2, 88}}));
    s.add(rounded_rect(-22, 20, 44, 7, 3.5));
    // These circles sit just past the stock's ends at ±22, giving it round knobs wider than its 7
    // px height.
    s.add(circle(-23.5, 23.5, 4.6));
    s.add(circle(23.5, 23.5, 4.6));
    // Arms: the band between two arcs, thicker at the crown.
    constexpr double A0 = 0.28;
    // The outer arc has radius 41 around (0, 50). It runs from A0 through the bottom (PI/2 points
    // down in cairo) to PI - A0. The inner arc has radius 35 around (0, 46.5) and runs back the
    // other way, closing a band. At the crown the band spans y 81.5 to 91, 9.5 px thick. Near the
    // ends it is only about 3 px, because the inner centre sits higher.
    s.add([](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 50, 41, A0, PI - A0);
        cairo_arc_negative(cr, 0, 46.5, 35, PI - A0 - 0.06, A0 + 0.06);
        cairo_close_path(cr);
    });
    // side is -1, then 1. The flukes sit on a circle of radius 38 around (0, 48.5), between the
    // two arcs, 0.02 rad inside where the band ends.
    for (int side = -1; side <= 1; side += 2) {
        const double a = side > 0 ? A0 + 0.02 : PI - A0 - 0.02;
        const Point end{38.0 * std::cos(a), 48.5 + 38.0 * std::sin(a)};
        // Tangent at the arm's end, pointing up and outwards along the arm.
        const Point t{side * std::sin(a), -std::fabs(std::cos(a))};
        // t has squared length sin² + cos² = 1, so len is 1 here.
        const double len = std::hypot(t.x, t.y);
        const Point tn{t.x / len, t.y / len};
        // The normal is the tangent turned a quarter turn; fluke spreads its barbs along it.
        s.add(fluke(end, tn, Point{-tn.y, tn.x}));
    }
    s.add(circle(0, 89, 5.5));
    return s;
}

// Returns samples + 1 points on the straight line a–b, each pushed down by the parabola
// sag·4t(1−t). That term is 0 at both ends and exactly sag at the middle. For example, sag 20 at t
// = 0.25 adds 15.
std::vector<Point> hanging_curve(Point a, Point b, double sag, int samples) {
    std::vector<Point> pts;
    pts.reserve(static_cast<size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        Point p = lerp(a, b, t);
        p.y += sag * 4.0 * t * (1.0 - t);
        pts.push_back(p);
    }
    return pts;
}

// Walks the curve by arc length and places a link every (link - thickness)
// pixels; edge-on links go down first so the face-on ones overlap them.
void draw_chain(Canvas& cv, const std::vector<Point>& curve, double link, const CelStyle& style) {
    // With fewer than two points there is no length to walk, so nothing is drawn.
    if (curve.size() < 2) return;
    // dist[i] is the arc length from the first point to point i. dist.back() is the whole length.
    std::vector<double> dist(curve.size(), 0.0);
    for (size_t i = 1; i < curve.size(); ++i)
        dist[i] = dist[i - 1] + std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
    const double width = link * 0.62;
    const double bar = std::max(1.5, link * 0.16);
    // Links are placed closer together than their length so neighbours interlock. For link 20:
    // width 12.4, bar 3.2, pitch 20 − 7.04 = 12.96.
    const double pitch = link - bar * 2.2;
    // count + 1 links are placed at pitch/2, 1.5·pitch, and so on, with the last clamped to the
    // curve's end. A 100 px curve with pitch 12.96 gives count 7 and eight links, the last at
    // 97.2.
    const int count = static_cast<int>(dist.back() / pitch);
    struct Placed {
        Point at;
        double angle;
    };
    std::vector<Placed> links;
    size_t seg = 1;
    for (int k = 0; k <= count; ++k) {
        const double d = std::min(dist.back(), k * pitch + pitch * 0.5);
        while (seg + 1 < curve.size() && dist[seg] < d) ++seg;
        // The floor stops a division by zero when two curve points coincide.
        const double span = std::max(1e-9, dist[seg] - dist[seg - 1]);
        const double t = (d - dist[seg - 1]) / span;
        const Point p = lerp(curve[seg - 1], curve[seg], t);
        // Each link takes the direction of the segment it falls on, not a blend of neighbouring
        // segments.
        const double ang = std::atan2(curve[seg].y - curve[seg - 1].y, curve[seg].x - curve[seg - 1].x);
        links.push_back({p, ang});
    }
    // Pass 1 draws the odd-indexed links as thin edge-on bars. Pass 0 then draws the even-indexed
    // face-on rings over them.
    for (int pass = 1; pass >= 0; --pass) {
        for (size_t k = static_cast<size_t>(pass); k < links.size(); k += 2) {
            cairo_save(cv.cr);
            cairo_translate(cv.cr, links[k].at.x, links[k].at.y);
            cairo_rotate(cv.cr, links[k].angle);
            Shape s;
            if (pass == 0) {
                // The face-on link is an outer rounded rectangle plus one inset by bar on every
                // side, both added to one path.
                s.add([=](cairo_t* cr) {
                    rounded_rect(-link / 2, -width / 2, link, width, width / 2)(cr);
                    rounded_rect(-link / 2 + bar, -width / 2 + bar, link - 2 * bar, width - 2 * bar,
                                 width / 2 - bar)(cr);
                });
            } else {
                s.add(rounded_rect(-link / 2, -bar * 0.75, link, bar * 1.5, bar * 0.75));
            }
            CelStyle st = style;
            // The shading depths are capped by the bar's thickness so they never swallow the thin
            // metal.
            st.shadow_depth = std::min(style.shadow_depth, bar * 0.6);
            st.highlight_depth = std::min(style.highlight_depth, bar * 0.45);
            draw_cel(cv, s, st);
            cairo_restore(cv.cr);
        }
    }
}

CelStyle cloud_style(double shadow_depth, Colour haze, double haze_t) {
    CelStyle s;
    s.base = morning::CLOUD;
    s.highlight = hex(0xffffff);
    s.shadow = morning::CLOUD_SHADOW;
    s.outline = hex(0x9fbfdc);
    s.shadow_depth = shadow_depth;
    // The highlight is always 35% as deep as the shadow. The haze is then mixed in at haze_t.
    s.highlight_depth = shadow_depth * 0.35;
    s.outline_width = 1.5;
    return hazed(s, haze, haze_t);
}

// A flattened base with round puffs along its top, tallest in the middle.
Shape cloud_shape(double cx, double base_y, double w, double h, Rng& rng) {
    Shape s;
    s.add(ellipse(cx, base_y - h * 0.22, w * 0.5, h * 0.24));
    // There are at least three puffs, about one per 0.55·h of width. With w = 200 and h = 80 that
    // gives 200 / 44, so 4 puffs.
    const int puffs = std::max(3, static_cast<int>(w / (h * 0.55)));
    for (int i = 0; i < puffs; ++i) {
        const double t = puffs == 1 ? 0.5 : static_cast<double>(i) / (puffs - 1);
        // Puffs spread over the middle 72% of the width, each jittered by up to 3% of w. Each rng
        // call advances the caller's generator, so the order of calls decides the shape.
        const double x = cx - w * 0.36 + w * 0.72 * t + rng.range(-w * 0.03, w * 0.03);
        // bulge is 0 at the ends and 1 in the middle. Radii therefore grow from 0.28·h to 0.6·h
        // (±15%), and middle puffs sit higher by up to 0.12·h.
        const double bulge = std::sin(t * PI);
        const double r = h * (0.28 + 0.32 * bulge) * rng.range(0.85, 1.15);
        s.add(circle(x, base_y - h * 0.3 - r * 0.55 - bulge * h * 0.12, r));
    }
    return s;
}

// Builds rock, grass and bush shapes from the seed; the rock tapers to a tip
// with jagged sides, the grass cap overlaps the rock with drooping scallops.
void draw_island(Canvas& cv, const IslandShape& sp, Colour haze) {
    // The whole island is rebuilt from sp.seed. Adding or reordering an rng call changes every
    // shape drawn after it.
    Rng rng(sp.seed);
    const double hw = sp.w / 2;
    const double mound = sp.w * 0.05;
    // top_y is a parabola: sp.top at x = ±hw, rising by mound at the centre (smaller y is higher).
    // For w = 200, the centre lies 10 px above sp.top.
    auto top_y = [&](double x) { return sp.top - mound * (1.0 - (x * x) / (hw * hw)); };

    // Rock: top edge along the mound, then the right side down to the tip and back up the left.
    std::vector<Point> rock;
    // The rock's top runs 6 px below the mound, so the grass cap drawn later covers the seam.
    for (int i = 0; i <= 8; ++i) {
        const double x = -hw + sp.w * i / 8.0;
        rock.push_back({sp.cx + x, top_y(x) + 6});
    }
    const double tip_x = sp.cx + rng.range(-sp.w * 0.08, sp.w * 0.08);
    const int steps = 7;
    std::vector<Point> right, left;
    // The six side points narrow as (1−t)^0.75 and drift towards tip_x. The first is 2% wider for
    // a slight overhang. jag alternates out and in by up to 3.5% of w to roughen the sides. At t =
    // 0.5 the half-width is about 0.59·hw.
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double half = hw * std::pow(1.0 - t, 0.75) * (i == 1 ? 1.02 : 1.0);
        const double jag = (i % 2 ? 1 : -1) * sp.w * 0.035;
        const double y = sp.top + 6 + (sp.depth - 6) * std::pow(t, 1.15);
        const double mid = sp.cx + (tip_x - sp.cx) * t;
        right.push_back({mid + half + jag * rng.range(0.4, 1.0), y + rng.range(-3, 3)});
        left.push_back({mid - half - jag * rng.range(0.4, 1.0), y + rng.range(-3, 3)});
    }
    // The order is top edge left to right, right side down, tip, then left side back up. Together
    // they form one closed outline.
    for (const Point& p : right) rock.push_back(p);
    rock.push_back({tip_x, sp.top + sp.depth});
    for (auto it = left.rbegin(); it != left.rend(); ++it) rock.push_back(*it);

    CelStyle rock_style = hazed(cel(morning::SANDSTONE, std::max(3.0, sp.w * 0.06), 2.5), haze, sp.haze_t);
    // The shadow colour is swapped for a hazed tan at the same haze_t as the rest.
    rock_style.shadow = hazed(cel(hex(0xa88258)), haze, sp.haze_t).base;
    Shape rock_shape;
    rock_shape.add(polygon(rock));
    draw_cel(cv, rock_shape, rock_style);

    // Strata: darker lines across the rock, clipped to it.
    cairo_save(cv.cr);
    // Clipping to the rock keeps the strata curves from spilling past its outline.
    polygon(rock)(cv.cr);
    cairo_clip(cv.cr);
    set_colour(cv.cr, with_alpha(rock_style.shadow, 0.7));
    cairo_set_line_width(cv.cr, std::max(1.0, sp.w * 0.008));
    // Three bands lie near 20%, 40% and 60% of the depth, each end jittered by a few pixels.
    for (int i = 1; i <= 3; ++i) {
        const double y = sp.top + 6 + sp.depth * 0.2 * i + rng.range(-4, 4);
        cairo_move_to(cv.cr, sp.cx - hw, y + rng.range(-5, 5));
        cairo_curve_to(cv.cr, sp.cx - hw * 0.3, y + rng.range(-6, 6), sp.cx + hw * 0.3, y + rng.range(-6, 6),
                       sp.cx + hw, y + rng.range(-5, 5));
        cairo_stroke(cv.cr);
    }
    cairo_restore(cv.cr);

    // Roots hanging from under the grass.
    const CelStyle grass_style = hazed(cel(morning::MOSS, std::max(2.5, sp.w * 0.025), 2.0), haze, sp.haze_t);
    // Roots are drawn before the grass cap, which then hides where they start, 10 px below the
    // mound.
    cairo_save(cv.cr);
    set_colour(cv.cr, grass_style.shadow);
    cairo_set_line_width(cv.cr, std::max(1.0, sp.w * 0.01));
    cairo_set_line_cap(cv.cr, CAIRO_LINE_CAP_ROUND);
    const int roots = 3 + static_cast<int>(sp.w / 80);
    for (int i = 0; i < roots; ++i) {
        const double x = sp.cx + rng.range(-hw * 0.9, hw * 0.9);
        const double y = top_y(x - sp.cx) + 10;
        const double len = rng.range(sp.depth * 0.15, sp.depth * 0.45);
        cairo_move_to(cv.cr, x, y);
        cairo_curve_to(cv.cr, x + rng.range(-6, 6), y + len * 0.4, x + rng.range(-8, 8), y + len * 0.7,
                       x + rng.range(-5, 5), y + len);
        cairo_stroke(cv.cr);
    }
    cairo_restore(cv.cr);

    // Grass cap: top along the mound, scalloped underside.
    std::vector<Point> grass;
    const int cols = 10;
    for (int i = 0; i <= cols; ++i) {
        // The cap's top is 3 px wider than the rock on each side. top_y is clamped to ±hw so the
        // parabola does not drop below sp.top past the edges.
        const double x = -hw - 3 + (sp.w + 6) * i / cols;
        grass.push_back({sp.cx + x, top_y(std::clamp(x, -hw, hw)) - 1});
    }
    for (int i = cols; i >= 0; --i) {
        const double x = -hw - 2 + (sp.w + 4) * i / cols;
        // Odd columns hang deeper than even ones, forming the scallops. Depth scales with the
        // width only up to 260 px, so wide islands keep a modest fringe.
        const double drop = (i % 2 ? rng.range(0.09, 0.16) : rng.range(0.05, 0.08)) * std::min(sp.w, 260.0);
        grass.push_back({sp.cx + x, top_y(std::clamp(x, -hw, hw)) + 4 + drop});
    }
    Shape grass_shape;
    grass_shape.add(smooth_closed(grass));
    draw_cel(cv, grass_shape, grass_style);

    // Bushes are optional. There are one plus one more per 110 px of width.
    if (!sp.bushes) return;
    const int bushes = 1 + static_cast<int>(sp.w / 110);
    for (int i = 0; i < bushes; ++i) {
        const double x = sp.cx + rng.range(-hw * 0.7, hw * 0.7);
        const double r = rng.range(sp.w * 0.035, sp.w * 0.06);
        const double y = top_y(x - sp.cx);
        Shape bush;
        // Three overlapping circles, the middle one highest, make one clump.
        bush.add(circle(x, y - r * 0.6, r));
        bush.add(circle(x - r * 0.9, y - r * 0.2, r * 0.7));
        bush.add(circle(x + r * 0.9, y - r * 0.25, r * 0.75));
        draw_cel(cv, bush, hazed(cel(hex(0x5f9a4e), std::max(2.0, r * 0.35), std::max(1.5, r * 0.2)), haze,
                                 sp.haze_t));
    }
}

// Body first, then stone courses clipped to it, windows, parapet and ivy.
void draw_tower(Canvas& cv, const TowerShape& sp, Colour haze) {
    Rng rng(sp.seed);
    const double top_hw = sp.w / 2;
    const double base_hw = top_hw * 1.12;
    // The body starts 0.42·w below the top, leaving room for the parapet. It widens by 12% down to
    // sp.bottom.
    const double body_top = sp.top + sp.w * 0.42;
    const std::vector<Point> body = {{sp.cx - top_hw, body_top},
                                     {sp.cx + top_hw, body_top},
                                     {sp.cx + base_hw, sp.bottom},
                                     {sp.cx - base_hw, sp.bottom}};
    CelStyle stone = hazed(cel(morning::SANDSTONE, sp.w * 0.2, sp.w * 0.07), haze, sp.haze_t);
    stone.shadow = hazed(cel(hex(0xb08c5e)), haze, sp.haze_t).base;
    Shape body_shape;
    body_shape.add(polygon(body));
    draw_cel(cv, body_shape, stone);

    // Stone courses and staggered joints.
    cairo_save(cv.cr);
    polygon(body)(cv.cr);
    cairo_clip(cv.cr);
    set_colour(cv.cr, with_alpha(stone.outline, 0.35));
    cairo_set_line_width(cv.cr, 1.2);
    const double course = sp.w * 0.16;
    int row = 0;
    // Courses are 0.16·w high. Vertical joints run from the previous course line down to this one,
    // every 0.3·w, shifted half a block on odd rows. All lines share the single stroke after the
    // loop.
    for (double y = body_top + course; y < sp.bottom; y += course, ++row) {
        cairo_move_to(cv.cr, sp.cx - base_hw, y);
        cairo_line_to(cv.cr, sp.cx + base_hw, y);
        const double block = sp.w * 0.3;
        for (double x = sp.cx - base_hw + (row % 2 ? block / 2 : 0); x < sp.cx + base_hw; x += block) {
            cairo_move_to(cv.cr, x, y - course);
            cairo_line_to(cv.cr, x, y);
        }
    }
    cairo_stroke(cv.cr);
    cairo_restore(cv.cr);

    // Arched windows, dark inside with a lit sill.
    const Colour dark = hazed(cel(hex(0x4a3a34)), haze, sp.haze_t).base;
    // Windows repeat every 1.35·w and stop 0.5·w above the bottom. Each has straight sides and a
    // semicircular head spanning PI to 2·PI, which is the upper half with y pointing down.
    for (double y = body_top + sp.w * 0.45; y < sp.bottom - sp.w * 0.5; y += sp.w * 1.35) {
        const double ww = sp.w * 0.2, wh = sp.w * 0.36;
        Shape win;
        win.add([=](cairo_t* cr) {
            cairo_move_to(cr, sp.cx - ww / 2, y + wh);
            cairo_line_to(cr, sp.cx - ww / 2, y + ww / 2);
            cairo_arc(cr, sp.cx, y + ww / 2, ww / 2, PI, 2 * PI);
            cairo_line_to(cr, sp.cx + ww / 2, y + wh);
            cairo_close_path(cr);
        });
        CelStyle ws = cel(dark, 0, 0);
        ws.outline = stone.outline;
        ws.outline_width = 1.5;
        draw_cel(cv, win, ws);
        Shape sill;
        sill.add(rounded_rect(sp.cx - ww * 0.7, y + wh - 1, ww * 1.4, sp.w * 0.05, 1.5));
        draw_cel(cv, sill, stone);
    }

    // Corbelled parapet with merlons.
    const double par_hw = top_hw * 1.22;
    // The parapet band is 1.22× the body's top width and 0.14·w deep. Its lower edge slopes in to
    // meet the body 0.04·w below body_top, overlapping it.
    const double par_y = sp.top + sp.w * 0.18;
    Shape parapet;
    parapet.add(polygon({{sp.cx - par_hw, par_y},
                         {sp.cx + par_hw, par_y},
                         {sp.cx + par_hw, par_y + sp.w * 0.14},
                         {sp.cx + top_hw, body_top + sp.w * 0.04},
                         {sp.cx - top_hw, body_top + sp.w * 0.04},
                         {sp.cx - par_hw, par_y + sp.w * 0.14}}));
    const int merlons = 4;
    // Four merlons and three equal gaps split the parapet into 7 units. The last merlon therefore
    // ends exactly at the right edge: −par_hw + 6·mw + mw = par_hw.
    const double mw = (par_hw * 2) / (merlons * 2 - 1);
    for (int i = 0; i < merlons; ++i)
        parapet.add(rounded_rect(sp.cx - par_hw + i * mw * 2, sp.top, mw, par_y - sp.top + 2, 1.5));
    draw_cel(cv, parapet, stone);

    // Ivy climbing the shaded side.
    const CelStyle ivy = hazed(cel(morning::MOSS, 2.0, 1.5), haze, sp.haze_t);
    // The 26 leaves fall on the right half of the body, in its lower three quarters. Each is two
    // overlapping circles.
    for (int i = 0; i < 26; ++i) {
        const double t = rng.uniform();
        const double y = body_top + (sp.bottom - body_top) * (0.25 + 0.75 * t);
        const double x = sp.cx + top_hw * rng.range(0.1, 1.05);
        const double r = sp.w * rng.range(0.04, 0.075);
        Shape leaf;
        leaf.add(circle(x, y, r));
        leaf.add(circle(x + r * 0.8, y + r * 0.6, r * 0.8));
        draw_cel(cv, leaf, ivy);
    }
}

void draw_panel(Canvas& cv, double x0, double y0, double x1, double y1, double radius) {
    cairo_t* cr = cv.cr;
    // The soft shadow is the same rounded rectangle offset 4 px right and 8 px down. x1 and y1 are
    // corners, not sizes.
    paint_soft(cv, 8, 0.35, [&](cairo_t* c) {
        rounded_rect(x0 + 4, y0 + 8, x1 - x0, y1 - y0, radius)(c);
        set_colour(c, hex(0x0c1430));
        cairo_fill(c);
    });
    Pattern fill = linear_gradient(0, y0, 0, y1, {{0.0, hex(0x22365e, 0.72)}, {1.0, hex(0x141f3c, 0.8)}});
    rounded_rect(x0, y0, x1 - x0, y1 - y0, radius)(cr);
    cairo_set_source(cr, fill.get());
    // fill_preserve keeps the path so the same outline can be stroked as the pale border.
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0xd8ecff, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Thin wedges from the source, blurred and added on top of what is there.
void draw_light_shafts(Canvas& cv, Point from, double angle, double spread, int count, double length,
                       double alpha, uint64_t seed) {
    Rng rng(seed);
    paint_soft(cv, 10, 1.0, [&](cairo_t* cr) {
        for (int i = 0; i < count; ++i) {
            // Each wedge gets an equal slot of the spread and is jittered within the middle of it.
            // With angle 0, spread 1 and count 4, the first wedge lies between −0.45 and −0.30
            // rad.
            const double a = angle - spread / 2 + spread * (i + rng.range(0.2, 0.8)) / count;
            const double half = rng.range(0.015, 0.04);
            const double len = length * rng.range(0.7, 1.0);
            // The radial gradient is centred on the source with the wedge's own length as its
            // radius, so each shaft fades to nothing exactly at its tip.
            Pattern fade = radial_gradient(from.x, from.y, len,
                                           {{0.0, Colour{1, 0.98, 0.9, alpha}},
                                            {0.6, Colour{1, 0.98, 0.9, alpha * 0.45}},
                                            {1.0, Colour{1, 0.98, 0.9, 0}}});
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, from.x + std::cos(a - half) * len, from.y + std::sin(a - half) * len);
            cairo_line_to(cr, from.x + std::cos(a + half) * len, from.y + std::sin(a + half) * len);
            cairo_close_path(cr);
            cairo_set_source(cr, fade.get());
            cairo_fill(cr);
        }
    }, CAIRO_OPERATOR_ADD);
}

}  // namespace artgen
