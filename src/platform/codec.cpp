// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoders (PNG through libpng, JPEG through libjpeg) and the PNG
// writer of screenshots. Every decoder runs under a setjmp error handler in
// a function that holds no C++ objects, with capped dimensions, capped
// decoder memory and silenced diagnostics, so a malformed file is refused
// without crashing, hanging or allocating without bound.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include <bit>
#include <vector>

#include "platform/internal.h"

namespace platform {

static_assert(std::endian::native == std::endian::little,
              "pictures are decoded as BGRA bytes, i.e. ARGB8888 words on little-endian machines");

namespace {

// The game's widest picture is 2000 pixels, its tallest 1100 and its
// largest 1.12 million pixels (1600 x 700). The limits round those up, the
// side to the next multiple of 1024 and the pixels to the next power of two,
// leaving room for the pictures to grow; a larger picture is refused from
// its header, before anything is allocated or decoded for it.
constexpr int MAX_PICTURE_SIDE = 2048;
constexpr uint64_t MAX_PICTURE_PIXELS = uint64_t{1} << 21;
constexpr size_t PNG_CHUNK_LIMIT = 8u << 20;        // largest single ancillary chunk kept
constexpr size_t PNG_DECODER_MEMORY = 64u << 20;    // libpng's own allocations
constexpr long JPEG_DECODER_MEMORY = 256L << 20;    // libjpeg's work memory
constexpr int JPEG_MAX_SCANS = 1000;                // progressive files with more are hostile
constexpr int PNG_CHUNK_CACHE = 128;

enum class Format { UNKNOWN, PNG, JPEG };

// A picture the game can hold: neither side 0 or past the limit, and no
// more pixels than the limit.
bool picture_size_allowed(uint64_t w, uint64_t h) {
    return w > 0 && h > 0 && w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE && w * h <= MAX_PICTURE_PIXELS;
}

// The size of the last picture refused for its size (0 x 0: none), for
// decode_picture to name it.
struct Oversize {
    uint64_t w, h;
};
Oversize oversize = {0, 0};

// Files already named as too large, by their name's hash: each is named
// once, however often the game asks for it again. When the table is full
// the others are named every time.
constexpr int NAMED_OVERSIZE_FILES = 64;
uint64_t named_oversize[NAMED_OVERSIZE_FILES];
int named_oversize_count = 0;

bool first_time_named(const char* path) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char* c = path; *c != '\0'; c++) h = (h ^ static_cast<uint8_t>(*c)) * 1099511628211ull;
    for (int i = 0; i < named_oversize_count; i++) {
        if (named_oversize[i] == h) return false;
    }
    if (named_oversize_count < NAMED_OVERSIZE_FILES) named_oversize[named_oversize_count++] = h;
    return true;
}

// Says on standard error (once per file) that a picture is too large.
void name_oversize(const char* path) {
    if (!first_time_named(path)) return;
    std::fprintf(stderr, "%s is %llu x %llu pixels, past the largest picture the game holds (%d x %d, %llu pixels): "
                 "not loaded\n", path, static_cast<unsigned long long>(oversize.w),
                 static_cast<unsigned long long>(oversize.h), MAX_PICTURE_SIDE, MAX_PICTURE_SIDE,
                 static_cast<unsigned long long>(MAX_PICTURE_PIXELS));
}

// picture_size_allowed, remembering a refused size.
bool size_allowed_or_noted(uint64_t w, uint64_t h) {
    if (picture_size_allowed(w, h)) return true;
    if (w > 0 && h > 0) oversize = Oversize{w, h};
    return false;
}

Format sniff(FILE* fp) {
    unsigned char head[8] = {};
    size_t n = std::fread(head, 1, sizeof head, fp);
    std::rewind(fp);
    static const unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n == 8 && std::memcmp(head, PNG_SIGNATURE, 8) == 0) return Format::PNG;
    if (n >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff) return Format::JPEG;
    return Format::UNKNOWN;
}

// ------------------------------------------------------------------ PNG

// Everything a PNG decode owns, kept outside the function that calls
// setjmp so its values survive a longjmp.
struct PngJob {
    FILE* fp;
    png_structp png;
    png_infop info;
    uint32_t* pixels;
    png_bytep* rows;
    size_t decoder_bytes;  // live libpng allocations
};

// libpng allocations carry their size in front so the total can be capped.
struct alignas(16) BlockHeader {
    size_t size;
};

png_voidp png_counted_malloc(png_structp png, png_alloc_size_t size) {
    auto* job = static_cast<PngJob*>(png_get_mem_ptr(png));
    if (size > PNG_DECODER_MEMORY - job->decoder_bytes) return nullptr;
    auto* block = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (block == nullptr) return nullptr;
    block->size = size;
    job->decoder_bytes += size;
    return block + 1;
}

void png_counted_free(png_structp png, png_voidp ptr) {
    if (ptr == nullptr) return;
    auto* block = static_cast<BlockHeader*>(ptr) - 1;
    auto* job = static_cast<PngJob*>(png_get_mem_ptr(png));
    if (job != nullptr) job->decoder_bytes -= block->size;
    std::free(block);
}

[[noreturn]] void png_fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_quiet(png_structp, png_const_charp) {}

// Ancillary chunks the game never uses; skipping them keeps hostile copies
// from costing memory or time.
const png_byte IGNORED_CHUNKS[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt";
constexpr int IGNORED_CHUNK_COUNT = 18;
static_assert(sizeof IGNORED_CHUNKS == IGNORED_CHUNK_COUNT * 5);

// Reads the picture as BGRA8 whatever its colour type, depth or interlace.
// Errors longjmp back here; the caller frees what the job holds.
bool run_png(PngJob* job, Decoded* out) {
    if (setjmp(png_jmpbuf(job->png))) return false;
    png_structp png = job->png;
    png_infop info = job->info;
    // Any size the format allows gets past libpng, to be named by our own
    // check straight after the header, before anything is allocated for it.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_cache_max(png, PNG_CHUNK_CACHE);
    png_set_chunk_malloc_max(png, PNG_CHUNK_LIMIT);
#ifdef PNG_IGNORE_ADLER32
    // Each chunk's CRC still guards the data; the stream's own sum is a
    // second pass over every byte.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, IGNORED_CHUNKS, IGNORED_CHUNK_COUNT);
    png_init_io(png, job->fp);
    png_read_info(png, info);

    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (!size_allowed_or_noted(w, h)) png_error(png, "too large");
    int color_type = png_get_color_type(png, info);
    png_set_expand(png);  // palette -> RGB, gray < 8 bits -> 8 bits, tRNS -> alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!(color_type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) {
        png_error(png, "unsupported layout");
    }

    job->pixels = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
    job->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
    if (job->pixels == nullptr || job->rows == nullptr) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < h; y++) job->rows[y] = reinterpret_cast<png_bytep>(job->pixels + size_t{y} * w);
    png_read_image(png, job->rows);

    out->pixels = job->pixels;
    out->w = static_cast<int>(w);
    out->h = static_cast<int>(h);
    job->pixels = nullptr;  // now the caller's
    return true;
}

bool decode_png(FILE* fp, Decoded* out) {
    PngJob job = {};
    job.fp = fp;
    job.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &job, png_fail, png_quiet, &job,
                                       png_counted_malloc, png_counted_free);
    if (job.png == nullptr) return false;
    job.info = png_create_info_struct(job.png);
    bool ok = job.info != nullptr && run_png(&job, out);
    png_destroy_read_struct(&job.png, job.info != nullptr ? &job.info : nullptr, nullptr);
    std::free(job.rows);
    std::free(job.pixels);
    return ok;
}

// ------------------------------------------------------------------ JPEG

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

struct JpegJob {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    bool created;
    uint32_t* pixels;
};

[[noreturn]] void jpeg_fail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }

// Warnings are ignored except a premature end of data, at the end of the
// file or at a marker before the picture is complete: a truncated file is
// refused rather than shown with a grey lower part (and decoding the rest
// of a large picture from nothing takes no time).
void jpeg_warn(j_common_ptr cinfo, int level) {
    if (level < 0) {
        cinfo->err->num_warnings++;
        const int code = cinfo->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) jpeg_fail(cinfo);
    }
}

void jpeg_quiet(j_common_ptr) {}

// Bounds the work of progressive files made of endless tiny scans.
void jpeg_watch_scans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > JPEG_MAX_SCANS) {
        jpeg_fail(cinfo);
    }
}

// Adobe CMYK/YCCK pictures come out inverted CMYK; fold K into BGRA in place.
void cmyk_to_bgra(uint8_t* p, size_t count) {
    for (size_t i = 0; i < count; i++, p += 4) {
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        uint8_t r = static_cast<uint8_t>(c * k / 255), g = static_cast<uint8_t>(m * k / 255),
                b = static_cast<uint8_t>(y * k / 255);
        p[0] = b;
        p[1] = g;
        p[2] = r;
        p[3] = 0xff;
    }
}

// Reads an 8-bit JPEG (baseline, progressive or arithmetic) as BGRA8.
// 12-bit files and truncated data end in jpeg_fail.
bool run_jpeg(JpegJob* job, FILE* fp, Decoded* out) {
    if (setjmp(job->err.jump)) return false;
    j_decompress_ptr cinfo = &job->cinfo;
    jpeg_create_decompress(cinfo);
    job->created = true;
    cinfo->mem->max_memory_to_use = JPEG_DECODER_MEMORY;
    cinfo->progress = &job->progress;
    jpeg_stdio_src(cinfo, fp);
    jpeg_read_header(cinfo, TRUE);
    if (!size_allowed_or_noted(cinfo->image_width, cinfo->image_height)) {
        jpeg_fail(reinterpret_cast<j_common_ptr>(cinfo));
    }
    bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) jpeg_fail(reinterpret_cast<j_common_ptr>(cinfo));

    size_t w = cinfo->output_width, h = cinfo->output_height;
    job->pixels = static_cast<uint32_t*>(std::malloc(w * h * 4));
    if (job->pixels == nullptr) jpeg_fail(reinterpret_cast<j_common_ptr>(cinfo));
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(job->pixels + size_t{cinfo->output_scanline} * w);
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    if (cmyk) cmyk_to_bgra(reinterpret_cast<uint8_t*>(job->pixels), w * h);

    out->pixels = job->pixels;
    out->w = static_cast<int>(w);
    out->h = static_cast<int>(h);
    job->pixels = nullptr;
    return true;
}

bool decode_jpeg(FILE* fp, Decoded* out) {
    JpegJob job;
    std::memset(&job, 0, sizeof job);
    job.cinfo.err = jpeg_std_error(&job.err.mgr);
    job.err.mgr.error_exit = jpeg_fail;
    job.err.mgr.emit_message = jpeg_warn;
    job.err.mgr.output_message = jpeg_quiet;
    job.progress.progress_monitor = jpeg_watch_scans;
    bool ok = run_jpeg(&job, fp, out);
    if (job.created) jpeg_destroy_decompress(&job.cinfo);
    std::free(job.pixels);
    return ok;
}

// ------------------------------------------------------------------ PNG writer

uint8_t png_row[SCREEN_W * 3];

bool run_png_writer(png_structp png, png_infop info, FILE* fp, const uint32_t* argb, int w, int h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, fp);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; y++) {
        const uint32_t* src = argb + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; x++) {
            png_row[x * 3 + 0] = static_cast<uint8_t>(src[x] >> 16);
            png_row[x * 3 + 1] = static_cast<uint8_t>(src[x] >> 8);
            png_row[x * 3 + 2] = static_cast<uint8_t>(src[x]);
        }
        png_write_row(png, png_row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

// Opens the file, tells the format by its first bytes and decodes it.
bool decode_picture(const char* resolved_path, Decoded* out) {
    *out = Decoded{nullptr, 0, 0};
    FILE* fp = std::fopen(resolved_path, "rb");
    if (fp == nullptr) return false;
    bool ok = false;
    oversize = Oversize{0, 0};
    switch (sniff(fp)) {
        case Format::PNG: ok = decode_png(fp, out); break;
        case Format::JPEG: ok = decode_jpeg(fp, out); break;
        case Format::UNKNOWN: break;
    }
    std::fclose(fp);
    if (!ok && oversize.w != 0) name_oversize(resolved_path);
    return ok;
}

bool write_png_rgb(const char* resolved_path, const uint32_t* argb, int w, int h) {
    if (w <= 0 || h <= 0 || w > SCREEN_W) return false;
    FILE* fp = std::fopen(resolved_path, "wb");
    if (fp == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fail, png_quiet);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = info != nullptr && run_png_writer(png, info, fp, argb, w, h);
    png_destroy_write_struct(&png, &info);
    ok = (std::fclose(fp) == 0) && ok;
    return ok;
}

// Test and tool entry: decodes into a vector of 0xAARRGGBB pixels.
int decode_image_file(const char* path, std::vector<uint32_t>* pixels, int* w, int* h) {
    char full[PATH_CHARS];
    Decoded d;
    if (!resolve_path(path, full, sizeof full) || !decode_picture(full, &d)) return -1;
    if (pixels != nullptr) pixels->assign(d.pixels, d.pixels + static_cast<size_t>(d.w) * d.h);
    if (w != nullptr) *w = d.w;
    if (h != nullptr) *h = d.h;
    std::free(d.pixels);
    return 0;
}

}  // namespace platform
