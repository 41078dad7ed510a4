// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless blitter's textured quadrilateral, with SDL's software
// geometry's rules: an upright rectangle as a scaled copy, any other quad
// as two triangles (top-left rule, texel corners moved in by one).
#include <cmath>
#include <cstdlib>

#include "platform/blit.h"

namespace platform {

using namespace blit;

namespace {

// Quad corners beyond this (pixels) are left to SDL: the integer edge
// arithmetic below stays well inside 64 bits.
constexpr double QUAD_COORD_LIMIT = 1 << 20;

// The quad's arithmetic follows SDL's software geometry: corners cut to
// whole pixels, doubled so that pixel centres are odd, edge functions with
// the top-left rule, nearest texels from the barycentric weights, and the
// blend of SDL's general blitter (source premultiplied by its alpha).
struct Point {
    int64_t x, y;
};

int64_t cross(Point a, Point b, int64_t cx, int64_t cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// Pixels on the edge a -> b belong to the triangle only on its top or left.
bool top_left(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floor_div(int64_t n, int64_t d) {  // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// An exact running quotient: n / d for n stepping by `step` each pixel.
// The step's quotient and remainder, alone and eight times over, are made
// once per triangle; start sets n at a row's first pixel.
struct Stepper {
    int64_t q, r, dq, dr, d;
    int64_t dq8, dr8;  // 8 * step = dq8 * d + dr8
    // j * step = lane_q[j] * d + lane_r[j], cut to 32 bits (the eight-lane
    // steppers use them only where they fit).
    alignas(32) int32_t lane_q[8], lane_r[8];
    Stepper(int64_t step, int64_t div)
        : q(0), r(0), dq(floor_div(step, div)), dr(step - dq * div), d(div), dq8(8 * dq + 8 * dr / d), dr8(8 * dr % d) {
        for (int j = 0; j < 8; ++j) lane_q[j] = int32_t(j * dq + j * dr / d), lane_r[j] = int32_t(j * dr % d);
    }
    void start(int64_t n) {
        q = floor_div(n, d);
        r = n - q * d;
    }
    // Branch-free: the carry follows the texels, not a pattern.
    void next() {
        r += dr;
        const int64_t carry = r >= d;
        q += dq + carry;
        r -= d & -carry;
    }
    // k steps at once (k >= 0).
    void advance(int64_t k) {
        const int64_t total = r + k * dr;
        q += k * dq + total / d;
        r = total % d;
    }
};

#ifdef QM_AFFINE_AVX2
// Eight lanes of a Stepper in 32 bits: lane j at pixel j, each stepping
// eight pixels at a time. False when a number could leave 31 bits over n
// pixels (the caller then steps in 64 bits).
struct StepperX8 {
    __m256i q, r, dq8, dr8, d_less, d;
};
[[gnu::target("avx2")]] bool stepper_x8(const Stepper& s, int n, StepperX8* out) {
    constexpr int64_t LIMIT = int64_t{1} << 30;
    if (s.d >= LIMIT || s.dq <= -LIMIT / 8 || s.dq >= LIMIT / 8) return false;
    // The lanes step up to eight pixels past the row's end.
    const int64_t q_far = s.q + (s.dq + 1) * (n + 8), q_near = s.q + s.dq * (n + 8);
    if (std::abs(s.q) >= LIMIT || std::abs(q_far) >= LIMIT || std::abs(q_near) >= LIMIT) return false;
    const int64_t dq8 = s.dq8, dr8 = s.dr8;
    // Lane j: j steps on from the row's first pixel, with one carry.
    const __m256i d = _mm256_set1_epi32(int32_t(s.d)), d_less = _mm256_set1_epi32(int32_t(s.d - 1));
    const __m256i r = _mm256_add_epi32(_mm256_set1_epi32(int32_t(s.r)),
                                       _mm256_load_si256(reinterpret_cast<const __m256i*>(s.lane_r)));
    const __m256i carry = _mm256_cmpgt_epi32(r, d_less);
    out->q = _mm256_sub_epi32(_mm256_add_epi32(_mm256_set1_epi32(int32_t(s.q)),
                                               _mm256_load_si256(reinterpret_cast<const __m256i*>(s.lane_q))),
                              carry);
    out->r = _mm256_sub_epi32(r, _mm256_and_si256(d, carry));
    out->dq8 = _mm256_set1_epi32(int32_t(dq8));
    out->dr8 = _mm256_set1_epi32(int32_t(dr8));
    out->d_less = d_less;
    out->d = d;
    return true;
}

// The next eight pixels of each lane, as Stepper::next does eight times.
[[gnu::target("avx2")]] inline void step_x8(StepperX8& s) {
    s.r = _mm256_add_epi32(s.r, s.dr8);
    const __m256i carry = _mm256_cmpgt_epi32(s.r, s.d_less);  // -1 where r >= d
    s.q = _mm256_sub_epi32(_mm256_add_epi32(s.q, s.dq8), carry);
    s.r = _mm256_sub_epi32(s.r, _mm256_and_si256(s.d, carry));
}

// gather_triangle_row's AVX2 part: returns the pixels done, a multiple of
// 8 (0 when the numbers do not fit). Only for CPUs with AVX2.
[[gnu::target("avx2")]] int gather_triangle_row_x8(const Texture& tex, const Stepper& u, const Stepper& v, int n) {
    const int chunks = n / 8;
    StepperX8 su, sv;
    if (chunks == 0 || !stepper_x8(u, n, &su) || !stepper_x8(v, n, &sv)) return 0;
    const __m256i zero = _mm256_setzero_si256(), pitch = _mm256_set1_epi32(tex.w);
    const __m256i u_last = _mm256_set1_epi32(tex.w - 1), v_last = _mm256_set1_epi32(tex.h - 1);
    const auto* base = reinterpret_cast<const int*>(tex.pixels);
    for (int c = 0; c < chunks; ++c, step_x8(su), step_x8(sv)) {
        const __m256i tx = _mm256_min_epi32(_mm256_max_epi32(su.q, zero), u_last);
        const __m256i ty = _mm256_min_epi32(_mm256_max_epi32(sv.q, zero), v_last);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(ty, pitch), tx);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(span.q00 + 8 * c), _mm256_i32gather_epi32(base, at, 4));
    }
    return chunks * 8;
}
#endif

// Gathers the nearest texels of n pixels of a triangle row into span.q00,
// from steppers u and v at the row's first pixel (moved on past it): the
// scalar steps, or with AVX2 eight lanes of 32-bit steppers when all their
// numbers fit.
void gather_triangle_row(const Texture& tex, Stepper& u, Stepper& v, int n) {
    int i = 0;
#ifdef QM_AFFINE_AVX2
    if (cpu_has_avx2()) i = gather_triangle_row_x8(tex, u, v, n);
    u.advance(i);
    v.advance(i);
#endif
    for (; i < n; ++i, u.next(), v.next()) {
        const int tx = int(std::clamp<int64_t>(u.q, 0, tex.w - 1));
        const int ty = int(std::clamp<int64_t>(v.q, 0, tex.h - 1));
        span.q00[i] = tex.pixels[size_t(ty) * tex.w + tx];
    }
}

// One triangle with corners p (doubled screen pixels) and texels s.
template <BlendKind K>
void blit_triangle(const Texture& tex, const Point p[3], const Point texels[3], const Modulation& mod) {
    // The weights reach the far corners, so those corners' texels move
    // in by one: the last texel row and column are the picture's own.
    Point s[3] = {texels[0], texels[1], texels[2]};
    const int64_t s_max_x = std::max({s[0].x, s[1].x, s[2].x}), s_min_x = std::min({s[0].x, s[1].x, s[2].x});
    const int64_t s_max_y = std::max({s[0].y, s[1].y, s[2].y}), s_min_y = std::min({s[0].y, s[1].y, s[2].y});
    for (Point& t : s) {
        if (s_max_x > s_min_x && t.x == s_max_x) --t.x;
        if (s_max_y > s_min_y && t.y == s_max_y) --t.y;
    }
    int64_t area = cross(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edge k is opposite corner k: its function weighs corner k.
    const Point ea[3] = {p[1], p[2], p[0]}, eb[3] = {p[2], p[0], p[1]};
    int64_t bias[3];
    for (int k = 0; k < 3; ++k) bias[k] = top_left(ea[k], eb[k], clockwise) ? 0 : -1;
    const int64_t min_y = std::min({p[0].y, p[1].y, p[2].y}) >> 1, max_y = std::max({p[0].y, p[1].y, p[2].y}) >> 1;
    const int64_t min_x = std::min({p[0].x, p[1].x, p[2].x}) >> 1, max_x = std::max({p[0].x, p[1].x, p[2].x}) >> 1;
    const int y_first = int(std::max<int64_t>(0, min_y)), y_end = int(std::min<int64_t>(SCREEN_H, max_y));
    const int x_first = int(std::max<int64_t>(0, min_x)), x_end = int(std::min<int64_t>(SCREEN_W, max_x));
    if (x_end <= x_first) return;
    // Each edge function steps by step[k] per pixel to the right.
    int64_t step[3];
    for (int k = 0; k < 3; ++k) step[k] = -(eb[k].y - ea[k].y) * 2 * sign;
    const int64_t su0 = s[0].x - s[2].x, su1 = s[1].x - s[2].x, sv0 = s[0].y - s[2].y, sv1 = s[1].y - s[2].y;
    const int64_t u_step = step[0] * su0 + step[1] * su1, v_step = step[0] * sv0 + step[1] * sv1;
    const Stepper u_start(u_step, area), v_start(v_step, area);
    auto* pixels = static_cast<uint8_t*>(screen.surface->pixels);
    const int64_t box = int64_t{x_end - x_first} * (y_end - y_first);
    for_row_bands(y_first, y_end, box, [&](int band_first, int band_end) {
        Stepper u = u_start, v = v_start;
        for (int y = band_first; y < band_end; ++y) {
            const int64_t py = 2 * int64_t{y} + 1, px = 2 * int64_t{x_first} + 1;
            int64_t w[3];
            int64_t lo = x_first, hi = x_end - 1;
            for (int k = 0; k < 3; ++k) {
                w[k] = cross(ea[k], eb[k], px, py) * sign;
                // w[k] + step[k] * (x - x_first) + bias[k] >= 0
                const int64_t need = -(w[k] + bias[k]);
                if (step[k] == 0) {
                    if (need > 0) hi = lo - 1;
                } else if (step[k] > 0) {
                    lo = std::max(lo, x_first + -floor_div(-need, step[k]));
                } else {
                    hi = std::min(hi, x_first + floor_div(-need, -step[k]));
                }
            }
            if (hi < lo) continue;
            const int64_t n = lo - x_first;
            const int64_t w0 = w[0] + step[0] * n, w1 = w[1] + step[1] * n;
            u.start(w0 * su0 + w1 * su1 + s[2].x * area);
            v.start(w0 * sv0 + w1 * sv1 + s[2].y * area);
            auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * screen.surface->pitch);
            if (K == KIND_ADD && row_blends) {
                gather_triangle_row(tex, u, v, int(hi - lo + 1));
                add_span(row + lo, int(hi - lo + 1), mod);
                continue;
            }
            for (int64_t x = lo; x <= hi; ++x, u.next(), v.next()) {
                const int tx = int(std::clamp<int64_t>(u.q, 0, tex.w - 1));
                const int ty = int(std::clamp<int64_t>(v.q, 0, tex.h - 1));
                const uint32_t q = tex.pixels[size_t(ty) * tex.w + tx];
                if (K != KIND_NONE && (q & ALPHA_MASK) == 0) continue;
                put_general<K>(row[x], q, mod);
            }
        }
    });
}

// SDL's software geometry draws a quad whose two triangles make an upright
// rectangle as a scaled copy instead; its corner test, taken as it is.
struct RectCopy {
    int sx, sy, sw, sh;  // texels
    int dx, dy, dw, dh;  // screen pixels
    bool flip_x, flip_y;
};

bool as_rect_copy(const float x[4], const float y[4], const float u[4], const float v[4], const Texture& tex,
                  RectCopy* out) {
    constexpr int PREV[3] = {0, 1, 2};
    const int k0 = 0, k1 = 2, k2 = 3;
    int a, b;
    if (x[k0] <= x[k1] && y[k0] <= y[k1]) {
        a = (x[k0] <= x[k2] && y[k0] <= y[k2]) ? k0 : k2;
    } else {
        a = (x[k1] <= x[k2] && y[k1] <= y[k2]) ? k1 : k2;
    }
    if (x[k0] >= x[k1] && y[k0] >= y[k1]) {
        b = (x[k0] >= x[k2] && y[k0] >= y[k2]) ? k0 : k2;
    } else {
        b = (x[k1] >= x[k2] && y[k1] >= y[k2]) ? k1 : k2;
    }
    const int c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
    const int c2 = (PREV[0] != a && PREV[0] != b) ? PREV[0] : (PREV[1] != a && PREV[1] != b) ? PREV[1] : PREV[2];
    for (int k : {c, c2}) {
        if (!((x[a] == x[k] && y[b] == y[k]) || (y[a] == y[k] && x[b] == x[k]))) return false;
    }
    RectCopy r;
    r.sx = int(u[a] * float(tex.w));
    r.sy = int(v[a] * float(tex.h));
    r.sw = int(u[b] * float(tex.w) - float(r.sx));
    r.sh = int(v[b] * float(tex.h) - float(r.sy));
    r.flip_x = r.sw < 0;
    r.flip_y = r.sh < 0;
    if (r.flip_x) r.sx -= (r.sw = -r.sw);
    if (r.flip_y) r.sy -= (r.sh = -r.sh);
    r.dx = int(x[a]);
    r.dy = int(y[a]);
    r.dw = int(x[b] - x[a]);
    r.dh = int(y[b] - y[a]);
    *out = r;
    return true;
}

// The scaled copy: nearest texels stepped in 16.16 from half a step in.
template <BlendKind K>
void blit_rect(const Texture& tex, const RectCopy& r, const Modulation& mod) {
    if (r.sw <= 0 || r.sh <= 0 || r.dw <= 0 || r.dh <= 0) return;
    if (r.sx < 0 || r.sy < 0 || r.sx + r.sw > tex.w || r.sy + r.sh > tex.h) return;
    const uint32_t step_x = uint32_t((int64_t{r.sw} << FIX_BITS) / r.dw);
    const uint32_t step_y = uint32_t((int64_t{r.sh} << FIX_BITS) / r.dh);
    const int x_first = std::max(0, r.dx), x_end = int(std::min<int64_t>(SCREEN_W, int64_t{r.dx} + r.dw));
    const int y_first = std::max(0, r.dy), y_end = int(std::min<int64_t>(SCREEN_H, int64_t{r.dy} + r.dh));
    auto* pixels = static_cast<uint8_t*>(screen.surface->pixels);
    for_row_bands(y_first, y_end, int64_t{x_end - x_first} * (y_end - y_first), [&](int band_first, int band_end) {
        for (int y = band_first; y < band_end; ++y) {
            int ty = int((step_y / 2 + uint64_t(y - r.dy) * step_y) >> FIX_BITS);
            if (r.flip_y) ty = r.sh - 1 - ty;
            const uint32_t* src = tex.pixels + size_t(r.sy + ty) * tex.w + r.sx;
            auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * screen.surface->pitch);
            uint64_t pos = step_x / 2 + uint64_t(x_first - r.dx) * step_x;
            for (int x = x_first; x < x_end; ++x, pos += step_x) {
                int tx = int(pos >> FIX_BITS);
                if (r.flip_x) tx = r.sw - 1 - tx;
                const uint32_t q = src[tx];
                if (K != KIND_NONE && (q & ALPHA_MASK) == 0) continue;
                put_general<K>(row[x], q, mod);
            }
        }
    });
}

}  // namespace

bool draw_quad_affine(const Image* img, const double xs[4], const double ys[4], const DrawMods& m) {
    const Texture& tex = texture_of(img);
    if (!can_blit(tex)) return false;
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(xs[i]) < QUAD_COORD_LIMIT) || !(std::fabs(ys[i]) < QUAD_COORD_LIMIT)) return false;
    }
    SDL_RenderFlush(screen.renderer);  // earlier queued draws land first
    // Texture coordinates as SDL's geometry gets them: float fractions of
    // the texture, then whole texels.
    const float u0 = float(img->x) / tex.w, u1 = float(img->x + img->w) / tex.w;
    const float v0 = float(img->y) / tex.h, v1 = float(img->y + img->h) / tex.h;
    const Point texels[4] = {{int(u0 * tex.w), int(v0 * tex.h)},
                             {int(u1 * tex.w), int(v0 * tex.h)},
                             {int(u1 * tex.w), int(v1 * tex.h)},
                             {int(u0 * tex.w), int(v1 * tex.h)}};
    const float fx[4] = {float(xs[0]), float(xs[1]), float(xs[2]), float(xs[3])};
    const float fy[4] = {float(ys[0]), float(ys[1]), float(ys[2]), float(ys[3])};
    const float fu[4] = {u0, u1, u1, u0}, fv[4] = {v0, v0, v1, v1};
    const BlendKind kind = blend_kind(m.blend);
    RectCopy rect;
    if (as_rect_copy(fx, fy, fu, fv, tex, &rect)) {
        constexpr decltype(&blit_rect<KIND_NONE>) RECTS[3] = {blit_rect<KIND_NONE>, blit_rect<KIND_BLEND>,
                                                              blit_rect<KIND_ADD>};
        RECTS[kind](tex, rect, modulation(m.color));
        return true;
    }
    Point corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = Point{int64_t(int(float(xs[i]))) * 2, int64_t(int(float(ys[i]))) * 2};
    constexpr int TRIANGLES[2][3] = {{0, 1, 2}, {0, 2, 3}};
    using Blit = void (*)(const Texture&, const Point*, const Point*, const Modulation&);
    constexpr Blit BLITS[3] = {blit_triangle<KIND_NONE>, blit_triangle<KIND_BLEND>, blit_triangle<KIND_ADD>};
    const Blit blit = BLITS[kind];
    const Modulation mod = modulation(m.color);
    for (const auto& t : TRIANGLES) {
        const Point p[3] = {corners[t[0]], corners[t[1]], corners[t[2]]};
        const Point s[3] = {texels[t[0]], texels[t[1]], texels[t[2]]};
        blit(tex, p, s, mod);
    }
    return true;
}

}  // namespace platform
