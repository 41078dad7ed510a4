// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas, colours and pixel-level helpers of the picture generator.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

namespace artgen {

// An RGBA colour with components in 0..1 (not premultiplied).
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// Colour from 0xRRGGBB and an alpha.
constexpr Colour hex(uint32_t rgb, double a = 1.0) {
    return Colour{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

Colour mix(Colour a, Colour b, double t);      // a at t = 0, b at t = 1, alpha too
Colour with_alpha(Colour c, double a);
Colour darker(Colour c, double amount);        // towards a deep, slightly cooler tone of itself
Colour lighter(Colour c, double amount);       // towards a warm white
Colour outline_of(Colour c);                   // the 2 px edge tone of a shape of colour c

void set_colour(cairo_t* cr, Colour c);

// Small deterministic random source (splitmix64); every picture seeds its own.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next();
    double uniform();                          // 0 <= x < 1
    double range(double lo, double hi);
};

// One picture being drawn: an ARGB32 image surface and its context.
struct Canvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int w = 0, h = 0;

    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

// An offscreen ARGB32 (or A8) surface covering the canvas rectangle x0, y0, w, h.
// Its context is set up so that user coordinates are canvas pixels.
struct Layer {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int x0 = 0, y0 = 0, w = 0, h = 0;

    Layer(int x, int y, int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Paints this layer onto cr (in canvas pixel coordinates) with an alpha.
    void composite_onto(cairo_t* target, double alpha = 1.0,
                        cairo_operator_t op = CAIRO_OPERATOR_OVER) const;
};

// Blurs an image surface in place with three box passes (close to a Gaussian
// of the given radius). Works on ARGB32 and A8 surfaces.
void blur_surface(cairo_surface_t* surface, double radius);

// Draws `draw` into a full-canvas layer, blurs it and paints it with alpha:
// the soft glows, haze and shadows of every picture go through here. The
// layer's user space is canvas pixels, so `draw` may set a canvas matrix on it.
void paint_soft(Canvas& cv, double radius, double alpha, const std::function<void(cairo_t*)>& draw,
                cairo_operator_t op = CAIRO_OPERATOR_OVER);

// Writers. Both return false (after printing why) when the file cannot be written.
bool write_png(const Canvas& cv, const std::string& path);
bool write_jpeg(const Canvas& cv, const std::string& path, int quality);

}  // namespace artgen
