// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Light fields, noise and strokes of light for the effect pictures.
#include "fxkit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

// Negative intensities are clamped to 0 before scaling. If the first stop is at 0 or below, t is 1
// and the first colour shows in full. Example: first stop at 0.25 and intensity 0.1 give t = 0.4,
// so that colour keeps 40% of its alpha. An empty ramp gives transparent black.
Colour heat(const HeatRamp& ramp, double intensity) {
    if (ramp.empty()) return Colour{0, 0, 0, 0};
    if (intensity <= ramp.front().at) {
        const HeatStop& s = ramp.front();
        const double t = s.at > 0 ? std::max(0.0, intensity) / s.at : 1.0;
        return with_alpha(s.c, s.c.a * t);
    }
    // Stops are searched in order and the first with at ≥ intensity closes the segment, so the
    // ramp must ascend in at. Example: stops at 0.2 and 0.6 with intensity 0.4 give t = 0.2 / 0.4
    // = 0.5, a halfway mix.
    for (size_t i = 1; i < ramp.size(); ++i) {
        if (intensity <= ramp[i].at) {
            const double t = (intensity - ramp[i - 1].at) / (ramp[i].at - ramp[i - 1].at);
            return mix(ramp[i - 1].c, ramp[i].c, t);
        }
    }
    // Intensities past the last stop keep the last colour unchanged.
    return ramp.back().c;
}

// Clamping first makes out-of-range channels saturate at 0 or 255. Example: 0.5 scales to 127.5,
// which rounds to 128.
static uint8_t to_byte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Writes pixels straight into the layer's image data, then composites the layer onto cv with
// opacity 1 and the caller's operator.
void shade(Canvas& cv, const std::function<Colour(double x, double y)>& fn, cairo_operator_t op) {
    Layer layer(0, 0, cv.w, cv.h);
    // Flushing before the direct writes, and marking the surface dirty after them, keeps cairo's
    // view of the pixels in step with the memory.
    cairo_surface_flush(layer.surface);
    uint8_t* data = cairo_image_surface_get_data(layer.surface);
    const int stride = cairo_image_surface_get_stride(layer.surface);
    for (int y = 0; y < cv.h; ++y) {
        // Rows are addressed by stride, which can exceed w * 4. The ptrdiff_t cast keeps y *
        // stride from being done in int.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < cv.w; ++x) {
            // Samples at pixel centres, so pixel (0, 0) asks fn for (0.5, 0.5).
            const Colour c = fn(x + 0.5, y + 0.5);
            const double a = std::clamp(c.a, 0.0, 1.0);
            // Packs alpha in the top byte and the channels premultiplied by the clamped alpha, the
            // 32-bit layout cairo's ARGB32 uses. Example: (1, 0.5, 0) at alpha 0.5 gives bytes
            // 128, 128, 64, 0.
            row[x] = static_cast<uint32_t>(to_byte(a)) << 24 | static_cast<uint32_t>(to_byte(c.r * a)) << 16 |
                     static_cast<uint32_t>(to_byte(c.g * a)) << 8 | to_byte(c.b * a);
        }
    }
    cairo_surface_mark_dirty(layer.surface);
    layer.composite_onto(cv.cr, 1.0, op);
}

// Hashes the integer lattice point and the seed with xor-shift and multiply rounds, so the same
// (x, y, seed) always yields the same value and the noise repeats exactly.
static double lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x27d4eb2du ^ static_cast<uint32_t>(y) * 0x165667b1u ^ seed * 0x9e3779b9u;
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    // The low 24 bits divided by their maximum give a value in 0..1 inclusive.
    return (h & 0xffffff) / static_cast<double>(0xffffff);
}

double value_noise(double x, double y, uint32_t seed) {
    // floor rather than truncation keeps negative coordinates in the cell below. Example: x = -0.3
    // gives ix = -1 and tx = 0.7.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Eases the fraction with t²(3 − 2t) so the slope is zero at lattice lines. 0.5 stays 0.5;
    // 0.25 becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    // Interpolates along the top edge and the bottom edge by tx, then between those two results by
    // ty.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Each octave doubles the frequency by 2.03, halves the amplitude and offsets the seed by 131 · i.
// Dividing by the summed amplitudes keeps the result in 0..1. For 4 octaves norm is 0.9375.
// octaves must be at least 1, since norm is the divisor.
double fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value_noise(x, y, seed + static_cast<uint32_t>(i) * 131u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Requires e0 ≠ e1. Example: e0 = 0.2, e1 = 0.6, x = 0.4 give t = 0.5 and a result of 0.5; any x
// past e1 gives 1.
double smooth(double e0, double e1, double x) {
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Unnormalised, so the peak is 1 at x = 0 and about 0.607 at x = sigma.
double bell(double x, double sigma) {
    return std::exp(-0.5 * (x * x) / (sigma * sigma));
}

void stroke_light(Canvas& cv, const std::function<void(cairo_t*)>& path, std::initializer_list<LightPass> passes) {
    for (const LightPass& p : passes) {
        // path is called again for every pass, so it must build the same path each time.
        // cairo_new_path drops any path left on the layer first.
        paint_soft(cv, p.blur, 1.0, [&](cairo_t* cr) {
            cairo_new_path(cr);
            path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, p.width);
            set_colour(cr, p.colour);
            cairo_stroke(cr);
        }, CAIRO_OPERATOR_ADD);
    }
}

// Each round inserts one displaced point between every neighbouring pair, so 2 points become 3,
// then 5, then 9: that is 2^depth segments. The ends a and b never move.
std::vector<Point> jagged(Point a, Point b, double rough, int depth, Rng& rng) {
    std::vector<Point> pts{a, b};
    // The kick starts at rough times the length and shrinks by 0.55 each round. Example: length
    // 100 with rough 0.2 allows ±20, then ±11, then ±6.05.
    double kick = rough * std::hypot(b.x - a.x, b.y - a.y);
    for (int d = 0; d < depth; ++d) {
        std::vector<Point> next;
        next.reserve(pts.size() * 2);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            const Point p = pts[i], q = pts[i + 1];
            // The 1e-9 floor avoids dividing by zero when two points coincide, as when a equals b.
            // n is the segment's unit normal.
            const double len = std::max(1e-9, std::hypot(q.x - p.x, q.y - p.y));
            const Point n{-(q.y - p.y) / len, (q.x - p.x) / len};
            const double k = rng.range(-kick, kick);
            const double t = rng.range(0.4, 0.6);
            next.push_back(p);
            next.push_back({p.x + (q.x - p.x) * t + n.x * k, p.y + (q.y - p.y) * t + n.y * k});
        }
        // The loop pushes only the first point of each pair, so the final endpoint is appended
        // once here.
        next.push_back(pts.back());
        pts = std::move(next);
        kick *= 0.55;
    }
    return pts;
}

std::unique_ptr<Layer> shape_mask(const Canvas& cv, const Shape& shape, const cairo_matrix_t& m) {
    // The caller owns the returned full-canvas A8 mask.
    auto mask = std::make_unique<Layer>(0, 0, cv.w, cv.h, CAIRO_FORMAT_A8);
    cairo_set_matrix(mask->cr, &m);
    cairo_set_fill_rule(mask->cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgba(mask->cr, 1, 1, 1, 1);
    // Each piece is filled on its own with OVER, so overlapping pieces add up to a union. The
    // even-odd rule applies only within a piece, which lets a piece such as a ring keep its hole.
    for (const PathFn& piece : shape.pieces) {
        cairo_new_path(mask->cr);
        piece(mask->cr);
        cairo_fill(mask->cr);
    }
    // Flushed so the surface can be used as a mask or source right away.
    cairo_surface_flush(mask->surface);
    return mask;
}

void paint_masked(Canvas& cv, cairo_surface_t* mask, cairo_operator_t op) {
    cairo_save(cv.cr);
    cairo_set_operator(cv.cr, op);
    // The identity matrix lines mask pixel (0, 0) up with canvas pixel (0, 0) under any caller
    // transform. A source set earlier keeps the user space it was set in. save and restore put
    // back the operator and matrix.
    cairo_identity_matrix(cv.cr);
    cairo_mask_surface(cv.cr, mask, 0, 0);
    cairo_restore(cv.cr);
}

void paint_edge_band(Canvas& cv, cairo_surface_t* mask, double dx, double dy, Colour colour, cairo_operator_t op) {
    Layer band(0, 0, cv.w, cv.h, CAIRO_FORMAT_A8);
    // Copies the mask, then DEST_OUT removes every pixel the mask covers once shifted by (dx, dy).
    // What remains lies inside the mask with (x − dx, y − dy) outside. Example: dx = 0, dy = 2
    // leaves the top 2 pixels of each shape.
    cairo_set_source_surface(band.cr, mask, 0, 0);
    cairo_paint(band.cr);
    cairo_set_operator(band.cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(band.cr, mask, dx, dy);
    cairo_paint(band.cr);
    cairo_surface_flush(band.surface);
    // The colour becomes the source only between save and restore, so the caller's source comes
    // back afterwards.
    cairo_save(cv.cr);
    set_colour(cv.cr, colour);
    paint_masked(cv, band.surface, op);
    cairo_restore(cv.cr);
}

TitleInk gold_ink(Colour glow) {
    TitleInk k;
    // Only glow comes from the caller; every other ink is fixed.
    k.glow = glow;
    k.shadow = hex(0x1a1838, 0.55);
    k.edge = hex(0x3a2212);
    k.rim_top = hex(0xfff0c0);
    k.rim_mid = hex(0xe0a850);
    k.rim_bottom = hex(0x9a5a22);
    k.face_top = hex(0xfffbea);
    k.face_upper = hex(0xffe6a6);
    k.face_lower = hex(0xf2bf62);
    k.face_bottom = hex(0xd08a34);
    k.cel_shadow = hex(0x9a4a1a, 0.55);
    k.cel_highlight = hex(0xffffff, 0.85);
    k.cel_outline = hex(0x5a3414);
    return k;
}

TitleInk steel_ink(Colour glow) {
    TitleInk k;
    // Same fields as gold_ink, filled with the steel colours; glow again comes from the caller.
    k.glow = glow;
    k.shadow = hex(0x0c0a18, 0.6);
    k.edge = hex(0x161a2c);
    k.rim_top = hex(0xe8eef8);
    k.rim_mid = hex(0x8a94aa);
    k.rim_bottom = hex(0x4a5068);
    k.face_top = hex(0xf4f6fa);
    k.face_upper = hex(0xd4dae6);
    k.face_lower = hex(0x9aa4ba);
    k.face_bottom = hex(0x6a7290);
    k.cel_shadow = hex(0x3a3a60, 0.55);
    k.cel_highlight = hex(0xffffff, 0.8);
    k.cel_outline = hex(0x2a2e48);
    return k;
}

// Glow, drop shadow, edge, rim and outline are strokes of the glyph path;
// the face is the glyphs thickened by `weight` (the gothic is a light face),
// filled with its gradient, then given a shadow band on the edges facing away
// from the light (lower right) and a highlight on those facing it, as the
// house cel shading does for shapes.
double draw_title_lettering(Canvas& cv, Face face, double size, double cx, double baseline, const char* text,
                            const TitleInk& ink, double max_width, double tracking_em, double weight_em) {
    // Measures at the requested size first and scales the size down in proportion if the text is
    // too wide, then measures again with tracking recomputed at the new size. Example: size 60,
    // width 300, max_width 240 give size 48.
    const double wide = measure_text(face, size, text, size * tracking_em).advance;
    if (wide > max_width) size *= max_width / wide;
    const double tracking = size * tracking_em;
    const TextBox box = measure_text(face, size, text, tracking);
    // Starting at half the advance left of cx centres the text on cx.
    const double x = cx - box.advance / 2;
    const double weight = size * weight_em;
    const double edge = size * 0.08;
    cairo_t* cr = cv.cr;
    cairo_matrix_t m;
    // The caller's matrix is captured once. glyphs reinstates it on whichever context it draws on,
    // so the blurred layers and the mask layer place the text where cv.cr does.
    cairo_get_matrix(cr, &m);
    auto glyphs = [&](cairo_t* c, double dx, double dy) {
        cairo_set_matrix(c, &m);
        cairo_new_path(c);
        text_path(c, face, size, x + dx, baseline + dy, text, tracking);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    };
    // Stroking and then filling the same path grows each glyph by half of width on every side.
    auto body = [&](cairo_t* c, double dx, double dy, Colour colour, double width) {
        glyphs(c, dx, dy);
        set_colour(c, colour);
        cairo_set_line_width(c, width);
        cairo_stroke_preserve(c);
        cairo_fill(c);
    };
    // Drawn widest and most blurred; skipped when the glow alpha is 0.
    if (ink.glow.a > 0)
        paint_soft(cv, size * 0.12, 1.0, [&](cairo_t* c) { body(c, 0, 0, ink.glow, weight + edge * 2.6); });
    // Offset down and right by (0.035, 0.05) of the size.
    if (ink.shadow.a > 0)
        paint_soft(cv, size * 0.04, 1.0,
                   [&](cairo_t* c) { body(c, size * 0.035, size * 0.05, ink.shadow, weight + edge * 2); });

    // Stacks three bands from widest to narrowest on cv. Example: size 60 gives edge 4.8 and
    // weight 2.7, so the edge stroke is 12.3, the rim 7.74 and the outline 4.3.
    cairo_save(cr);
    body(cr, 0, 0, ink.edge, weight + edge * 2);
    // The gradient runs across the measured box's height at the text's baseline.
    Pattern rim = linear_gradient(0, baseline + box.y, 0, baseline + box.y + box.h,
                                  {{0.0, ink.rim_top}, {0.55, ink.rim_mid}, {1.0, ink.rim_bottom}});
    glyphs(cr, 0, 0);
    cairo_set_source(cr, rim.get());
    cairo_set_line_width(cr, weight + edge * 1.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // The outline's extra width never drops below 1.6 px.
    body(cr, 0, 0, ink.cel_outline, weight + std::max(1.6, size * 0.024));
    cairo_restore(cr);

    // The thickened glyphs as a coverage mask, and the face through it.
    Layer mask(0, 0, cv.w, cv.h, CAIRO_FORMAT_A8);
    // The mask holds the glyphs thickened by weight alone, narrower than the outline stroke, so
    // the face sits inside the outline.
    body(mask.cr, 0, 0, hex(0xffffff), weight);
    cairo_surface_flush(mask.surface);
    Pattern fill = linear_gradient(0, baseline + box.y, 0, baseline + box.y + box.h,
                                   {{0.0, ink.face_top}, {0.42, ink.face_upper}, {0.58, ink.face_lower},
                                    {1.0, ink.face_bottom}});
    cairo_save(cr);
    // Matrix m is set before the gradient source so the gradient shares the text's coordinates;
    // paint_masked then uses identity only for the mask.
    cairo_set_matrix(cr, &m);
    cairo_set_source(cr, fill.get());
    paint_masked(cv, mask.surface);
    cairo_restore(cr);

    // (0.55, 0.835) is close to a unit vector. The shadow shift points up-left, which keeps the
    // lower-right edges; the highlight shift points down-right, which keeps the upper-left ones.
    // Example: size 60 gives sd = 2.4, an offset of (−1.32, −2.0).
    const double sd = size * 0.04, hd = size * 0.028;
    paint_edge_band(cv, mask.surface, -0.55 * sd, -0.835 * sd, ink.cel_shadow);
    paint_edge_band(cv, mask.surface, 0.55 * hd, 0.835 * hd, ink.cel_highlight);
    // Returns the size after any shrinking, which callers can use to match other text.
    return size;
}

}  // namespace artgen
