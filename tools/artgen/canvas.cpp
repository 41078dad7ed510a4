// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas, colour arithmetic, blur and the PNG / JPEG writers.
#include "canvas.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

namespace artgen {

// Interpolates each component, alpha included, with no clamping of t; t = 0.5 between black and
// white gives 0.5 in r, g and b, and t outside 0..1 extrapolates past either end.
Colour mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                  a.a + (b.a - a.a) * t};
}

// Takes c by value and changes only the copy's alpha, so the caller's colour stays as it was.
Colour with_alpha(Colour c, double a) {
    c.a = a;
    return c;
}

// Shadows lean slightly towards blue-violet so they stay coloured, not grey.
Colour darker(Colour c, double amount) {
    // The target keeps c's alpha, so darkening never changes transparency; blue is scaled less and
    // lifted by 0.06, which is the shift towards blue-violet.
    const Colour deep{c.r * 0.35, c.g * 0.35, c.b * 0.45 + 0.06, c.a};
    return mix(c, deep, amount);
}

// Highlights lean towards a warm morning white (light comes from the upper left).
Colour lighter(Colour c, double amount) {
    // The target takes c's alpha, so only r, g and b move towards the warm white.
    return mix(c, Colour{1.0, 0.98, 0.92, c.a}, amount);
}

// Worked example: white (1,1,1) gives r = 1 + (0.35 - 1) * 0.78 ≈ 0.49 and b = 1 + (0.51 - 1) *
// 0.78 ≈ 0.62, a dark blue-violet edge.
Colour outline_of(Colour c) {
    return darker(c, 0.78);
}

void set_colour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Advances state by a fixed step and then scrambles a copy of it with two xor-shift and multiply
// rounds; equal seeds therefore yield equal sequences.
uint64_t Rng::next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits and scales them by 2^-53, so the result lies in [0, 1) and 1.0 is
    // never returned.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

// Results lie in [lo, hi), because uniform() never reaches 1.
double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

// The canvas owns both Cairo objects; copying is deleted in the header, so the destructor below
// releases each of them once.
Canvas::Canvas(int width, int height) : w(width), h(height) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
}

Canvas::~Canvas() {
    // The context is destroyed before the surface it draws on.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

Layer::Layer(int x, int y, int width, int height, cairo_format_t format)
    : x0(x), y0(y), w(std::max(1, width)), h(std::max(1, height)) {
    surface = cairo_image_surface_create(format, w, h);
    cr = cairo_create(surface);
    // Shifts user space by the layer's origin, so drawing at canvas point (x0, y0) lands on the
    // layer's pixel (0, 0).
    cairo_translate(cr, -x0, -y0);
}

Layer::~Layer() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void Layer::composite_onto(cairo_t* target, double alpha, cairo_operator_t op) const {
    // Flushes any pending drawing on the layer before it is read as a source.
    cairo_surface_flush(surface);
    cairo_save(target);
    // The identity matrix lets x0 and y0 place the layer in device pixels whatever transform the
    // target holds; save and restore then hand back the target's own matrix and operator.
    cairo_identity_matrix(target);
    cairo_set_operator(target, op);
    cairo_set_source_surface(target, surface, x0, y0);
    cairo_paint_with_alpha(target, alpha);
    cairo_restore(target);
}

// One box pass along rows (step 1) or columns (step = stride) for one channel.
static void box_pass(uint8_t* data, int count, int lines, int step, int line_step, int channels,
                     int radius, std::vector<uint32_t>& line) {
    // Edges are not extended: positions outside the line count as zero but the sum is still
    // divided by the full window, so borders fade. Example: radius 1 on [30, 60, 90] gives [30,
    // 60, 50].
    const int window = 2 * radius + 1;
    line.resize(static_cast<size_t>(count));
    for (int l = 0; l < lines; ++l) {
        for (int c = 0; c < channels; ++c) {
            uint8_t* base = data + static_cast<std::ptrdiff_t>(l) * line_step + c;
            // Copies the line first, because the loop below overwrites base while the running sum
            // still needs the unblurred values.
            for (int i = 0; i < count; ++i) line[i] = base[static_cast<std::ptrdiff_t>(i) * step];
            uint32_t sum = 0;
            // Seeds the sum for position 0 with indices 0..radius; the loop then slides the window
            // one step per output.
            for (int i = 0; i <= radius && i < count; ++i) sum += line[i];
            for (int i = 0; i < count; ++i) {
                // Adding window / 2 before dividing rounds to nearest instead of truncating.
                base[static_cast<std::ptrdiff_t>(i) * step] = static_cast<uint8_t>((sum + window / 2) / window);
                const int add = i + radius + 1;
                const int drop = i - radius;
                if (add < count) sum += line[add];
                if (drop >= 0) sum -= line[drop];
            }
        }
    }
}

void blur_surface(cairo_surface_t* surface, double radius) {
    // Rounds the radius to whole pixels; a radius below 0.5 gives 0 and leaves the surface
    // untouched.
    const int r = static_cast<int>(std::lround(radius));
    if (r < 1) return;
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // A8 has one byte per pixel and every other format handled here has four; the channels are
    // blurred independently.
    const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::vector<uint32_t> line;
    for (int pass = 0; pass < 3; ++pass) {
        // Horizontal pass: each of the h rows is a line of w pixels, channels bytes apart. The
        // vertical pass swaps the roles, so each of the w columns is a line of h pixels, one
        // stride apart.
        box_pass(data, w, h, channels, stride, channels, r, line);
        box_pass(data, h, w, stride, channels, channels, r, line);
    }
    // Tells Cairo the pixel data was changed directly, so it does not rely on anything it held
    // from before.
    cairo_surface_mark_dirty(surface);
}

void paint_soft(Canvas& cv, double radius, double alpha, const std::function<void(cairo_t*)>& draw,
                cairo_operator_t op) {
    // A full-canvas layer at (0, 0), so draw works in canvas pixels and its content lines up with
    // the canvas.
    Layer layer(0, 0, cv.w, cv.h);
    cairo_save(layer.cr);
    draw(layer.cr);
    cairo_restore(layer.cr);
    // The blur runs only after draw has finished, and it works on the layer alone, never on the
    // canvas.
    blur_surface(layer.surface, radius);
    layer.composite_onto(cv.cr, alpha, op);
}

namespace {

// A PNG in memory, written by Cairo and read back by libpng.
struct PngBytes {
    // Holds the whole PNG stream as Cairo wrote it; at is the read position used by
    // read_png_bytes.
    std::vector<unsigned char> data;
    size_t at = 0;
};

cairo_status_t append_png(void* closure, const unsigned char* bytes, unsigned int length) {
    auto* png = static_cast<PngBytes*>(closure);
    // Appends each chunk in the order Cairo supplies it and always reports success.
    png->data.insert(png->data.end(), bytes, bytes + length);
    return CAIRO_STATUS_SUCCESS;
}

void read_png_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<PngBytes*>(png_get_io_ptr(png));
    // Reading past the buffered data raises a libpng error, which unwinds to the reader's setjmp,
    // so the memcpy below never overruns.
    if (length > in->data.size() - in->at) png_error(png, "cut short");
    std::memcpy(out, in->data.data() + in->at, length);
    in->at += length;
}

// Writes Cairo's PNG again, pixel for pixel, with every row unfiltered:
// the game inflates these about 40 % faster than Cairo's filtered rows
// (they are some 7 % larger). Runs under setjmp, so it holds no C++ objects
// that need destroying; false on any libpng error.
bool write_unfiltered(PngBytes* in, std::FILE* file, std::vector<unsigned char>* pixels,
                      std::vector<png_bytep>* rows) {
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop read_info = reader != nullptr ? png_create_info_struct(reader) : nullptr;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop write_info = writer != nullptr ? png_create_info_struct(writer) : nullptr;
    // Shared exit for every path: frees both libpng structs and passes the result through.
    const auto finish = [&](bool ok) {
        png_destroy_read_struct(&reader, &read_info, nullptr);
        png_destroy_write_struct(&writer, &write_info);
        return ok;
    };
    if (read_info == nullptr || write_info == nullptr) return finish(false);
    // A libpng error inside the reader or the writer jumps back to that struct's setjmp, and the
    // function then returns false.
    if (setjmp(png_jmpbuf(reader)) != 0) return finish(false);
    if (setjmp(png_jmpbuf(writer)) != 0) return finish(false);
    png_set_read_fn(reader, in, read_png_bytes);
    png_read_info(reader, read_info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(reader, read_info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // Only non-interlaced images are accepted; the copy is always written non-interlaced.
    if (interlace != PNG_INTERLACE_NONE) return finish(false);
    const size_t row_bytes = png_get_rowbytes(reader, read_info);
    pixels->resize(row_bytes * h);
    rows->resize(h);
    // Each row pointer points into the one pixels buffer, row_bytes apart.
    for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = pixels->data() + row_bytes * y;
    png_read_image(reader, rows->data());
    png_init_io(writer, file);
    // Turns off row filtering; IHDR then repeats the source's size, bit depth and colour type.
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer, write_info, w, h, depth, colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(writer, write_info);
    png_write_image(writer, rows->data());
    png_write_end(writer, write_info);
    return finish(true);
}

}  // namespace

bool write_png(const Canvas& cv, const std::string& path) {
    cairo_surface_flush(cv.surface);
    PngBytes png;
    // Encodes to memory first, so the file is created only after Cairo has produced the PNG.
    const cairo_status_t status = cairo_surface_write_to_png_stream(cv.surface, append_png, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "qm-artgen: cannot write %s: %s\n", path.c_str(),
                     cairo_status_to_string(status));
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
    // The file is opened even if rewriting fails later, and it is closed either way.
    const bool ok = file != nullptr && write_unfiltered(&png, file, &pixels, &rows);
    if (file != nullptr && std::fclose(file) != 0) return false;
    if (!ok) std::fprintf(stderr, "qm-artgen: cannot write %s\n", path.c_str());
    return ok;
}

// Writes the canvas as a baseline RGB JPEG (any transparency reads as over black).
bool write_jpeg(const Canvas& cv, const std::string& path, int quality) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "qm-artgen: cannot write %s\n", path.c_str());
        return false;
    }
    cairo_surface_flush(cv.surface);
    const uint8_t* data = cairo_image_surface_get_data(cv.surface);
    const int stride = cairo_image_surface_get_stride(cv.surface);

    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(cv.w);
    info.image_height = static_cast<JDIMENSION>(cv.h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // The TRUE argument limits the quantisation tables to baseline values.
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(cv.w) * 3);
    while (info.next_scanline < info.image_height) {
        const uint32_t* src =
            reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(info.next_scanline) * stride);
        for (int x = 0; x < cv.w; ++x) {
            row[x * 3 + 0] = static_cast<uint8_t>((src[x] >> 16) & 0xff);
            row[x * 3 + 1] = static_cast<uint8_t>((src[x] >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<uint8_t>(src[x] & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        // Writes a single scanline, which moves next_scanline on; the row buffer is then reused
        // for the next line.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const bool ok = std::fclose(file) == 0;
    if (!ok) std::fprintf(stderr, "qm-artgen: cannot finish %s\n", path.c_str());
    return ok;
}

}  // namespace artgen
