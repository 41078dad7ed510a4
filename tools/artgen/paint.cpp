// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Cel-shaded shapes, path builders, gradients and glows.
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace artgen {

namespace {

// Shared with the path builders below; every full circle is an arc from 0 to 2 * PI.
constexpr double PI = 3.14159265358979323846;
// Direction the shading bands are offset along: light from the upper left, mostly above.
constexpr double LIGHT_DX = 0.55;
// The offset vector (0.55, 0.835) has length of about 1 (0.3025 + 0.697), so shadow_depth and
// highlight_depth times it are distances in pixels.
constexpr double LIGHT_DY = 0.835;

// Canvas-pixel bounding box of a shape drawn with cr's current transform.
struct Box {
    // Starts inverted, so the first corner that shape_box sees replaces every field.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

// Builds each piece alone, takes its user-space extents and maps all four corners of those extents
// to device pixels, so a rotated or scaled shape still gets a box that encloses it. Stroke width
// is not included; draw_cel adds a margin for that.
Box shape_box(cairo_t* cr, const Shape& shape) {
    Box box;
    for (const PathFn& piece : shape.pieces) {
        cairo_new_path(cr);
        piece(cr);
        double ux0, uy0, ux1, uy1;
        cairo_path_extents(cr, &ux0, &uy0, &ux1, &uy1);
        const double xs[2] = {ux0, ux1}, ys[2] = {uy0, uy1};
        for (double ux : xs) {
            for (double uy : ys) {
                double dx = ux, dy = uy;
                cairo_user_to_device(cr, &dx, &dy);
                box.x0 = std::min(box.x0, dx);
                box.y0 = std::min(box.y0, dy);
                box.x1 = std::max(box.x1, dx);
                box.y1 = std::max(box.y1, dy);
            }
        }
    }
    // Leaves cr with no path, so the last piece is not left on the caller's context.
    cairo_new_path(cr);
    return box;
}

// Fills the union of the pieces into an A8 layer, under the canvas transform m.
void fill_mask(Layer& mask, const Shape& shape, const cairo_matrix_t& m) {
    // The canvas transform m goes on top of whatever the mask layer's own matrix already holds.
    cairo_save(mask.cr);
    cairo_transform(mask.cr, &m);
    cairo_set_fill_rule(mask.cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Each piece is filled on its own, so even-odd holes apply within a piece only, and
    // overlapping pieces add up to a union.
    for (const PathFn& piece : shape.pieces) {
        cairo_new_path(mask.cr);
        piece(mask.cr);
        cairo_fill(mask.cr);
    }
    cairo_restore(mask.cr);
}

// Strokes every piece `width` pixels wide on each side of its edge; the part
// inside the shape is dropped later, so seams between pieces leave no line.
void fill_strokes(Layer& strokes, const Shape& shape, const cairo_matrix_t& m, double width) {
    // Unlike fill_mask, the transform is popped before cairo_stroke, so the line width is measured
    // in layer pixels and not scaled by the canvas transform. Twice the width is needed because
    // the stroke is centred on the edge; draw_cel discards the inner half.
    cairo_t* cr = strokes.cr;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width * 2.0);
    for (const PathFn& piece : shape.pieces) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_transform(cr, &m);
        piece(cr);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
}

// Read access to an A8 layer with bilinear sampling; outside reads as 0.
struct Coverage {
    const uint8_t* data;
    int w, h, stride;

    explicit Coverage(const Layer& layer) {
        // The flush makes pending cairo drawing visible in the raw data before any pixel is read.
        cairo_surface_flush(layer.surface);
        data = cairo_image_surface_get_data(layer.surface);
        w = layer.w;
        h = layer.h;
        stride = cairo_image_surface_get_stride(layer.surface);
    }
    double at(int x, int y) const {
        // Reading outside the layer as 0 makes the area past the bounding box count as outside the
        // shape when the bands are sampled.
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0;
        return data[static_cast<std::ptrdiff_t>(y) * stride + x] / 255.0;
    }
    double sample(double x, double y) const {
        // Example: x = 2.25 gives ix = 2 and tx = 0.25, so the value is 75% of column 2 and 25% of
        // column 3; floor also keeps x = -0.5 at ix = -1, which reads 0.
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        const double tx = x - fx, ty = y - fy;
        const double top = at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx;
        const double bottom = at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bottom * ty;
    }
};

}  // namespace

// Outline width is left at the CelStyle default of 2 pixels.
CelStyle cel(Colour base, double shadow_depth, double highlight_depth) {
    CelStyle s;
    s.base = base;
    s.shadow = darker(base, 0.32);
    s.highlight = lighter(base, 0.38);
    s.outline = outline_of(base);
    s.shadow_depth = shadow_depth;
    s.highlight_depth = highlight_depth;
    return s;
}

// Each tone keeps its own alpha, so only its colour moves toward the haze. base_pattern is left
// untouched.
CelStyle hazed(CelStyle style, Colour haze, double t) {
    style.base = mix(style.base, with_alpha(haze, style.base.a), t);
    style.shadow = mix(style.shadow, with_alpha(haze, style.shadow.a), t);
    style.highlight = mix(style.highlight, with_alpha(haze, style.highlight.a), t);
    style.outline = mix(style.outline, with_alpha(haze, style.outline.a), t);
    return style;
}

// Builds the shape's coverage mask, then works out per pixel: the base tone
// (or pattern), the shadow band where the mask ends towards the lower right,
// the highlight band where it ends towards the upper left, and the outline
// just outside; the result is composited onto the canvas.
void draw_cel(Canvas& cv, const Shape& shape, const CelStyle& style, double alpha) {
    // An empty shape draws nothing, which also keeps the still-inverted Box from reaching the size
    // computation.
    if (shape.pieces.empty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cv.cr, &m);
    const Box box = shape_box(cv.cr, shape);
    // Room for the outline plus 3 pixels for antialiasing. Example: box.x0 = 10.4 with outline 2
    // gives x0 = floor(5.4) = 5.
    const double margin = style.outline_width + 3.0;
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0 - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0 - margin)));
    const int x1 = std::min(cv.w, static_cast<int>(std::ceil(box.x1 + margin)));
    const int y1 = std::min(cv.h, static_cast<int>(std::ceil(box.y1 + margin)));
    // A shape lying wholly off the canvas ends here.
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;

    Layer mask(x0, y0, w, h, CAIRO_FORMAT_A8);
    fill_mask(mask, shape, m);
    Layer strokes(x0, y0, w, h, CAIRO_FORMAT_A8);
    // Without an outline the strokes layer stays empty, so edge is 0 everywhere.
    if (style.outline_width > 0) fill_strokes(strokes, shape, m, style.outline_width);

    // The base, premultiplied, in the colour layer (only a pattern needs cairo for it).
    Layer colour(x0, y0, w, h);
    if (style.base_pattern)
        cairo_set_source(colour.cr, style.base_pattern);
    else
        set_colour(colour.cr, style.base);
    // Paints the base only where the mask covers it, so each colour pixel holds the base
    // premultiplied by the shape's coverage.
    cairo_mask_surface(colour.cr, mask.surface, x0, y0);
    cairo_surface_flush(colour.surface);

    // All three layers share the same origin and size, so one (x, y) addresses the same pixel in
    // each.
    const Coverage cover(mask), outline(strokes);
    uint8_t* data = cairo_image_surface_get_data(colour.surface);
    const int stride = cairo_image_surface_get_stride(colour.surface);
    const double sdx = LIGHT_DX * style.shadow_depth, sdy = LIGHT_DY * style.shadow_depth;
    const double hdx = LIGHT_DX * style.highlight_depth, hdy = LIGHT_DY * style.highlight_depth;
    const Colour& sc = style.shadow;
    const Colour& hc = style.highlight;
    const Colour& oc = style.outline;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const double inside = cover.at(x, y);
            // Outline coverage counts only outside the shape and is scaled by the outline's alpha.
            const double edge = outline.at(x, y) * (1.0 - inside) * oc.a;
            if (inside <= 0.0 && edge <= 0.0) continue;
            const uint32_t px = row[x];
            // The ARGB32 pixel is premultiplied; dividing by alpha recovers the plain tone that
            // the bands are mixed into.
            const double a = ((px >> 24) & 0xff) / 255.0;
            double r = 0, g = 0, b = 0;
            if (a > 0) {
                r = ((px >> 16) & 0xff) / 255.0 / a;
                g = ((px >> 8) & 0xff) / 255.0 / a;
                b = (px & 0xff) / 255.0 / a;
            }
            if (style.shadow_depth > 0) {
                // Samples the mask shifted toward the lower right. Where that point falls outside
                // the shape, the pixel lies within shadow_depth of a lower-right edge. Example:
                // depth 4 gives an offset of (2.2, 3.34).
                const double lit = cover.sample(x + sdx, y + sdy);
                const double ws = (1.0 - lit) * sc.a;
                r += (sc.r - r) * ws;
                g += (sc.g - g) * ws;
                b += (sc.b - b) * ws;
                if (style.highlight_depth > 0) {
                    // Weighted by lit, so the highlight only appears where there is no shadow, and
                    // thin parts do not get both bands.
                    const double wh = lit * (1.0 - cover.sample(x - hdx, y - hdy)) * hc.a;
                    r += (hc.r - r) * wh;
                    g += (hc.g - g) * wh;
                    b += (hc.b - b) * wh;
                }
            } else if (style.highlight_depth > 0) {
                const double wh = (1.0 - cover.sample(x - hdx, y - hdy)) * hc.a;
                r += (hc.r - r) * wh;
                g += (hc.g - g) * wh;
                b += (hc.b - b) * wh;
            }
            // Premultiply, then put the outline underneath (it lies outside the shape).
            const double out_a = a + edge * (1.0 - a);
            const double pr = r * a + oc.r * edge * (1.0 - a);
            const double pg = g * a + oc.g * edge * (1.0 - a);
            const double pb = b * a + oc.b * edge * (1.0 - a);
            auto byte = [](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
            };
            // Values are clamped before packing, so rounding cannot carry a channel past 255.
            row[x] = byte(out_a) << 24 | byte(pr) << 16 | byte(pg) << 8 | byte(pb);
        }
    }
    // The pixels were written directly, so cairo must be told before it reads the surface again.
    cairo_surface_mark_dirty(colour.surface);
    colour.composite_onto(cv.cr, alpha);
}

void draw_flat(Canvas& cv, const Shape& shape, Colour c) {
    cairo_save(cv.cr);
    cairo_set_fill_rule(cv.cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cv.cr, c);
    // Opaque pieces look the same however they overlap, so they are filled straight onto the
    // canvas.
    if (c.a >= 1.0) {
        for (const PathFn& piece : shape.pieces) {
            cairo_new_path(cv.cr);
            piece(cv.cr);
            cairo_fill(cv.cr);
        }
    } else {
        // Translucent: fill the union once so overlaps do not darken.
        cairo_push_group(cv.cr);
        // The group is drawn opaque, and the alpha is applied once by cairo_paint_with_alpha.
        set_colour(cv.cr, with_alpha(c, 1.0));
        for (const PathFn& piece : shape.pieces) {
            cairo_new_path(cv.cr);
            piece(cv.cr);
            cairo_fill(cv.cr);
        }
        cairo_pop_group_to_source(cv.cr);
        cairo_paint_with_alpha(cv.cr, c.a);
    }
    cairo_restore(cv.cr);
}

PathFn circle(double cx, double cy, double r) {
    return [=](cairo_t* cr) {
        // A new sub-path keeps the arc from being joined by a line to the previous point.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * PI);
        cairo_close_path(cr);
    };
}

PathFn ellipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) {
        // Once built, the path stays fixed in device space, so restoring the matrix keeps the
        // ellipse while dropping the scale.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
}

PathFn rounded_rect(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) {
        // The radius is capped at half the shorter side. Example: h = 8 with r = 4 gives a pill
        // shape, and h = 60 with r = 10 keeps 10.
        const double rr = std::min({r, w / 2, h / 2});
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -PI / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, PI / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, PI / 2, PI);
        cairo_arc(cr, x + rr, y + rr, rr, PI, 3 * PI / 2);
        cairo_close_path(cr);
    };
}

PathFn polygon(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) {
        // An empty list adds nothing; move_to starts a fresh sub-path otherwise.
        if (points.empty()) return;
        cairo_move_to(cr, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
        cairo_close_path(cr);
    };
}

void smooth_closed_path(cairo_t* cr, const std::vector<Point>& p) {
    const size_t n = p.size();
    // Fewer than three points add nothing.
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Point& a = p[(i + n - 1) % n];
        const Point& b = p[i];
        const Point& c = p[(i + 1) % n];
        const Point& d = p[(i + 2) % n];
        // Each segment from b to c takes its control points one sixth of the neighbour differences
        // (c - a) and (d - b) away from its ends; indices wrap, so the curve closes smoothly.
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6.0, b.y + (c.y - a.y) / 6.0, c.x - (d.x - b.x) / 6.0,
                       c.y - (d.y - b.y) / 6.0, c.x, c.y);
    }
    cairo_close_path(cr);
}

PathFn smooth_closed(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) { smooth_closed_path(cr, points); };
}

PathFn ring(double cx, double cy, double r_outer, double r_inner) {
    return [=](cairo_t* cr) {
        // Both circles go the same way round; under even-odd filling the inner one becomes a hole.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r_outer, 0, 2 * PI);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r_inner, 0, 2 * PI);
        cairo_close_path(cr);
    };
}

static void add_stops(cairo_pattern_t* p, Stops stops) {
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

Pattern linear_gradient(double x0, double y0, double x1, double y1, Stops stops) {
    Pattern p(cairo_pattern_create_linear(x0, y0, x1, y1));
    add_stops(p.get(), stops);
    return p;
}

Pattern radial_gradient(double cx, double cy, double r, Stops stops) {
    // Inner radius 0, so the first stop sits exactly at the centre.
    Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    add_stops(p.get(), stops);
    return p;
}

void paint_vertical(cairo_t* cr, double y0, double y1, Stops stops) {
    // Only y matters. Cairo pads gradients by default, so rows above y0 and below y1 take the end
    // colours.
    Pattern p = linear_gradient(0, y0, 0, y1, stops);
    cairo_set_source(cr, p.get());
    cairo_paint(cr);
}

// Smooth falloff (roughly Gaussian) so glows have no visible rim.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, cairo_operator_t op) {
    // Alpha falls 1, 0.72, 0.36, 0.13, 0.03, 0 at fifths of the radius.
    Pattern p = radial_gradient(cx, cy, radius,
                                {{0.0, c},
                                 {0.2, with_alpha(c, c.a * 0.72)},
                                 {0.4, with_alpha(c, c.a * 0.36)},
                                 {0.6, with_alpha(c, c.a * 0.13)},
                                 {0.8, with_alpha(c, c.a * 0.03)},
                                 {1.0, with_alpha(c, 0.0)}});
    cairo_save(cr);
    cairo_set_operator(cr, op);
    cairo_set_source(cr, p.get());
    cairo_new_path(cr);
    // Only the disc is filled, and the save/restore puts the caller's operator back afterwards.
    cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c, cairo_operator_t op) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Example: rx = 100 and ry = 40 scale y by 0.4, squashing a 100-pixel round glow to 40 pixels
    // tall.
    cairo_scale(cr, 1.0, ry / rx);
    glow(cr, 0, 0, rx, c, op);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, Colour c) {
    // A glow 1.6 times the size, at 45% of the colour's alpha, is added first under the star.
    glow(cr, cx, cy, size * 1.6, with_alpha(c, c.a * 0.45), CAIRO_OPERATOR_ADD);
    cairo_save(cr);
    set_colour(cr, c);
    const double s = size, t = size * 0.16;
    cairo_move_to(cr, cx, cy - s);
    // Both control points of each curve sit at 0.16 × size from the centre, so the sides pinch
    // inward. Example: size 10 puts the tips 10 pixels out and the controls at (±1.6, ±1.6).
    cairo_curve_to(cr, cx + t, cy - t, cx + t, cy - t, cx + s, cy);
    cairo_curve_to(cr, cx + t, cy + t, cx + t, cy + t, cx, cy + s);
    cairo_curve_to(cr, cx - t, cy + t, cx - t, cy + t, cx - s, cy);
    cairo_curve_to(cr, cx - t, cy - t, cx - t, cy - t, cx, cy - s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
