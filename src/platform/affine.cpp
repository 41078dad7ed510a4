// The headless renderer's own rotated, scaled and mirrored picture draw and
// its own textured quadrilateral: SDL's software rotated copy and geometry
// make temporary surfaces and blit maps on every call; these walk the
// destination rows, only over the span the picture can cover, step the
// picture coordinates in integers and skip see-through pixels, so a draw
// allocates nothing.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/internal.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define QM_AFFINE_AVX2 1
#include <immintrin.h>
// A copy of the function for AVX2 CPUs beside the plain one, picked at load.
#define QM_AVX2_CLONE [[gnu::target_clones("avx2", "default")]]
#else
#define QM_AVX2_CLONE
#endif

namespace platform {

namespace {

// Picture coordinates of the rotated draw in 16.16 fixed point.
constexpr int FIX_BITS = 16;
constexpr int64_t FIX_ONE = int64_t{1} << FIX_BITS;
// Bilinear weights are 8-bit fractions.
constexpr int WEIGHT_ONE = 256;
// Quad corners beyond this (pixels) are left to SDL: the integer edge
// arithmetic below stays well inside 64 bits.
constexpr double QUAD_COORD_LIMIT = 1 << 20;
constexpr uint32_t ALPHA_MASK = 0xff000000u;

enum BlendKind { KIND_NONE, KIND_BLEND, KIND_ADD };

BlendKind blend_kind(SDL_BlendMode b) {
    return b == SDL_BLENDMODE_NONE ? KIND_NONE : b == SDL_BLENDMODE_ADD ? KIND_ADD : KIND_BLEND;
}

struct Rgba {
    int a, r, g, b;
};

// x * y / 255 for bytes x and y, as SDL's blitters compute it (rounded
// down): exact for every pair of bytes, with no division and no table.
[[gnu::always_inline]] inline int mul255(int x, int y) { return int((uint32_t(x * y) * 0x8081u) >> 23); }

// A draw's colour and strength, each channel's value multiplied in.
struct Modulation {
    int r, g, b, a;
};
Modulation modulation(const SDL_Color& c) { return Modulation{c.r, c.g, c.b, c.a}; }

[[gnu::always_inline]] inline Rgba unpack(uint32_t p) {
    return Rgba{int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}
[[gnu::always_inline]] inline uint32_t pack(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The picture's pixel at (x, y) of its rectangle; outside it transparent.
uint32_t texel(const Texture& tex, const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return 0;
    return tex.pixels[size_t(img.y + y) * tex.w + (img.x + x)];
}

// The source pixel times the draw's alpha and colour mods; false when a
// blended draw leaves the destination as it is (alpha 0). Both blends call it.
template <BlendKind K>
[[gnu::always_inline]] inline bool modulate(Rgba& s, const Modulation& mod) {
    s.a = mul255(s.a, mod.a);
    if (K != KIND_NONE && s.a == 0) return false;
    s.r = mul255(s.r, mod.r);
    s.g = mul255(s.g, mod.g);
    s.b = mul255(s.b, mod.b);
    return true;
}

// The rotated draw's blend of one source pixel onto the destination pixel
// by the draw's mods (the arithmetic of SDL's software copy blitters).
template <BlendKind K>
[[gnu::always_inline]] inline void put_copy(uint32_t& dst, Rgba s, const Modulation& mod) {
    if (!modulate<K>(s, mod)) return;
    if constexpr (K == KIND_NONE) {
        dst = pack(255, s.r, s.g, s.b);
    } else {
        const Rgba d = unpack(dst);
        if constexpr (K == KIND_ADD) {
            dst = pack(d.a, std::min(255, d.r + mul255(s.r, s.a)), std::min(255, d.g + mul255(s.g, s.a)),
                       std::min(255, d.b + mul255(s.b, s.a)));
        } else {
            dst = pack(s.a + (d.a * (255 - s.a)) / 255, d.r + ((s.r - d.r) * s.a) / 255,
                       d.g + ((s.g - d.g) * s.a) / 255, d.b + ((s.b - d.b) * s.a) / 255);
        }
    }
}

// Bilinear mix of four texels with 8-bit weights wx, wy.
[[gnu::always_inline]] inline Rgba mix4(uint32_t q00, uint32_t q10, uint32_t q01, uint32_t q11, int wx, int wy) {
    const Rgba p00 = unpack(q00), p10 = unpack(q10), p01 = unpack(q01), p11 = unpack(q11);
    auto mix = [&](int a00, int a10, int a01, int a11) {
        const int top = a00 * (WEIGHT_ONE - wx) + a10 * wx, bottom = a01 * (WEIGHT_ONE - wx) + a11 * wx;
        return (top * (WEIGHT_ONE - wy) + bottom * wy) >> 16;
    };
    return Rgba{mix(p00.a, p10.a, p01.a, p11.a), mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                mix(p00.b, p10.b, p01.b, p11.b)};
}

// Additive spans are done in two passes: a scalar pass gathers the texels
// of a row into these buffers (zero where a pixel is left alone), then a
// loop with no branches and no tables, which the compiler turns into vector
// code, blends them. A zero texel adds nothing, as the per-pixel skip did.
bool row_blends = true;  // off: the per-pixel loops only (tests compare both)

struct SpanBuffers {
    uint32_t q00[SCREEN_W], q10[SCREEN_W], q01[SCREEN_W], q11[SCREEN_W];
    uint32_t wx[SCREEN_W], wy[SCREEN_W];
};
thread_local SpanBuffers span;  // each band's thread has its own

// x * y / 255 (rounded down) for bytes, in the form vector code takes.
[[gnu::always_inline]] inline uint32_t mul255_lanes(uint32_t x, uint32_t y) {
    const uint32_t t = x * y;
    return (t + 1 + (t >> 8)) >> 8;
}

// The additive copy of texel q onto d (put_copy's or put_general's sum:
// the same value whether the alpha scales the colour before or after).
[[gnu::always_inline]] inline uint32_t add_lanes(uint32_t d, uint32_t q, const Modulation& mod) {
    const uint32_t a = mul255_lanes(q >> 24, uint32_t(mod.a));
    const uint32_t r = mul255_lanes(mul255_lanes(q >> 16 & 0xff, uint32_t(mod.r)), a);
    const uint32_t g = mul255_lanes(mul255_lanes(q >> 8 & 0xff, uint32_t(mod.g)), a);
    const uint32_t b = mul255_lanes(mul255_lanes(q & 0xff, uint32_t(mod.b)), a);
    return (d & ALPHA_MASK) | std::min(0xffu, (d >> 16 & 0xff) + r) << 16 | std::min(0xffu, (d >> 8 & 0xff) + g) << 8 |
           std::min(0xffu, (d & 0xff) + b);
}

#ifdef QM_AFFINE_AVX2
bool cpu_has_avx2();
int add_span_x8(uint32_t* dst, const uint32_t* src, int n, const Modulation& mod);
#endif

// Adds n gathered texels span.q00 onto dst.
QM_AVX2_CLONE void add_span(uint32_t* dst, int n, const Modulation& mod) {
    const Modulation m = mod;
    int i = 0;
#ifdef QM_AFFINE_AVX2
    if (cpu_has_avx2()) i = add_span_x8(dst, span.q00, n, m);
#endif
    for (; i < n; ++i) dst[i] = add_lanes(dst[i], span.q00[i], m);
}

// Mixes n gathered bilinear samples (four texels and two weights each,
// as mix4) and adds them onto dst.
QM_AVX2_CLONE void add_bilinear_span(uint32_t* dst, int n, const Modulation& mod) {
    const Modulation m = mod;
    for (int i = 0; i < n; ++i) {
        const uint32_t wx = span.wx[i], wy = span.wy[i];
        const uint32_t q00 = span.q00[i], q10 = span.q10[i], q01 = span.q01[i], q11 = span.q11[i];
        auto mix = [&](int shift) {
            const uint32_t top = (q00 >> shift & 0xff) * (WEIGHT_ONE - wx) + (q10 >> shift & 0xff) * wx;
            const uint32_t bottom = (q01 >> shift & 0xff) * (WEIGHT_ONE - wx) + (q11 >> shift & 0xff) * wx;
            return (top * (WEIGHT_ONE - wy) + bottom * wy) >> 16;
        };
        dst[i] = add_lanes(dst[i], mix(24) << 24 | mix(16) << 16 | mix(8) << 8 | mix(0), m);
    }
}

// The bilinear sample at 16.16 picture coordinate (pu, pv): its four
// texels (transparent outside the picture) and 8-bit weights.
struct Taps {
    uint32_t q00, q10, q01, q11;
    int wx, wy;
};
[[gnu::always_inline]] inline Taps bilinear_taps(const Texture& tex, const Image& img, const uint32_t* base, int64_t pu,
                                                 int64_t pv) {
    const int64_t fu = pu - FIX_ONE / 2, fv = pv - FIX_ONE / 2;
    const int x0 = int(fu >> FIX_BITS), y0 = int(fv >> FIX_BITS);
    Taps t;
    t.wx = int(fu >> (FIX_BITS - 8) & 0xff), t.wy = int(fv >> (FIX_BITS - 8) & 0xff);
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < img.w && y0 + 1 < img.h) {
        const uint32_t* top = base + size_t(y0) * tex.w + x0;
        t.q00 = top[0], t.q10 = top[1], t.q01 = top[tex.w], t.q11 = top[tex.w + 1];
    } else {
        t.q00 = texel(tex, img, x0, y0), t.q10 = texel(tex, img, x0 + 1, y0);
        t.q01 = texel(tex, img, x0, y0 + 1), t.q11 = texel(tex, img, x0 + 1, y0 + 1);
    }
    return t;
}

#ifdef QM_AFFINE_AVX2
// True when the CPU runs AVX2 code.
bool cpu_has_avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

template <int Shift>
[[gnu::target("avx2")]] inline __m256i channel_x8(__m256i q) {
    return _mm256_and_si256(_mm256_srli_epi32(q, Shift), _mm256_set1_epi32(0xff));
}

// One channel of the bilinear mix of taps q00..q11 by weights wx, wy.
template <int Shift>
[[gnu::target("avx2")]] inline __m256i mix_x8(__m256i q00, __m256i q10, __m256i q01, __m256i q11, __m256i wx,
                                              __m256i wx_rest, __m256i wy, __m256i wy_rest) {
    const __m256i top = _mm256_add_epi32(_mm256_mullo_epi32(channel_x8<Shift>(q00), wx_rest),
                                         _mm256_mullo_epi32(channel_x8<Shift>(q10), wx));
    const __m256i bottom = _mm256_add_epi32(_mm256_mullo_epi32(channel_x8<Shift>(q01), wx_rest),
                                            _mm256_mullo_epi32(channel_x8<Shift>(q11), wx));
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(top, wy_rest), _mm256_mullo_epi32(bottom, wy)), 16);
}

// x * y / 255 (rounded down) in each 16-bit lane, for bytes x and y:
// mul255_lanes' arithmetic, whose sums stay below 65 536.
[[gnu::target("avx2")]] inline __m256i mul255_x16(__m256i x, __m256i y) {
    const __m256i t = _mm256_mullo_epi16(x, y);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_set1_epi16(1)), _mm256_srli_epi16(t, 8)), 8);
}

// add_lanes on eight pixels at once, each channel in a 16-bit lane:
// source channels times the mods, colour times the new alpha, then a
// saturating add that leaves the destination's alpha as it is.
[[gnu::target("avx2")]] inline __m256i added_x16(__m256i q16, __m256i mods) {
    const __m256i m = mul255_x16(q16, mods);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, 0xff), 0xff);  // each pixel's alpha
    return mul255_x16(m, a);
}
[[gnu::target("avx2")]] inline __m256i add_x8(__m256i d, __m256i q, __m256i mods) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c = _mm256_packus_epi16(added_x16(_mm256_unpacklo_epi8(q, zero), mods),
                                          added_x16(_mm256_unpackhi_epi8(q, zero), mods));
    return _mm256_adds_epu8(d, _mm256_andnot_si256(_mm256_set1_epi32(int32_t(ALPHA_MASK)), c));
}

// The draw's mods in the channel order of add_x8's 16-bit lanes.
[[gnu::target("avx2")]] inline __m256i mods_x16(const Modulation& mod) {
    return _mm256_set1_epi64x(
        int64_t(uint64_t(mod.a) << 48 | uint64_t(mod.r) << 32 | uint64_t(mod.g) << 16 | uint64_t(mod.b)));
}

// add_span's AVX2 part: n texels of src onto dst, eight at a time.
// Returns the pixels done, a multiple of 8. Only for CPUs with AVX2.
[[gnu::target("avx2")]] int add_span_x8(uint32_t* dst, const uint32_t* src, int n, const Modulation& mod) {
    const __m256i mods = mods_x16(mod);
    const int done = n / 8 * 8;
    for (int i = 0; i < done; i += 8) {
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        _mm256_storeu_si256(out, add_x8(_mm256_loadu_si256(out), q, mods));
    }
    return done;
}

// The additive bilinear row eight pixels at a time with AVX2: the same
// arithmetic as bilinear_taps, mix4 and add_lanes, texels fetched by masked
// gathers (a texel outside the picture is zero), the row's last pixels by a
// masked chunk. Returns the pixels done: n, or 0 when the coordinates leave
// 32 bits. Only for CPUs with AVX2 (cpu_has_avx2, asked by the caller: this
// function's own code may use AVX2 before any test in it).
[[gnu::target("avx2")]] int add_bilinear_x8(uint32_t* dst, int n, int64_t pu, int64_t pv, int64_t du, int64_t dv,
                                            const Texture& tex, const Image& img, const Modulation& mod) {
    constexpr int64_t LIMIT = int64_t{1} << 29;
    const int chunks = (n + 7) / 8;
    if (n <= 0 || std::abs(du) > LIMIT / 8 || std::abs(dv) > LIMIT / 8) return 0;
    const int64_t last = int64_t{chunks} * 8 - 1;
    for (int64_t e : {pu, pv, pu + last * du, pv + last * dv}) {
        if (e < -LIMIT || e > LIMIT) return 0;
    }
    const uint32_t* base = tex.pixels + size_t(img.y) * tex.w + img.x;
    const auto* gather_base = reinterpret_cast<const int*>(base);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vu =
        _mm256_add_epi32(_mm256_set1_epi32(int32_t(pu)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(du))));
    __m256i vv =
        _mm256_add_epi32(_mm256_set1_epi32(int32_t(pv)), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(int32_t(dv))));
    const __m256i step_u = _mm256_set1_epi32(int32_t(du * 8)), step_v = _mm256_set1_epi32(int32_t(dv * 8));
    // Inside [-1, w + 1] x [-1, h + 1] texels, as the scalar row tests.
    const __m256i u_below = _mm256_set1_epi32(int32_t(-FIX_ONE - 1)), v_below = u_below;
    const __m256i u_above = _mm256_set1_epi32(int32_t((int64_t{img.w + 1} << FIX_BITS) + 1));
    const __m256i v_above = _mm256_set1_epi32(int32_t((int64_t{img.h + 1} << FIX_BITS) + 1));
    const __m256i half = _mm256_set1_epi32(int32_t(FIX_ONE / 2)), byte = _mm256_set1_epi32(0xff);
    const __m256i one = _mm256_set1_epi32(1), minus_one = _mm256_set1_epi32(-1), minus_two = _mm256_set1_epi32(-2);
    const __m256i width = _mm256_set1_epi32(img.w), height = _mm256_set1_epi32(img.h);
    const __m256i width_less = _mm256_set1_epi32(img.w - 1), height_less = _mm256_set1_epi32(img.h - 1);
    const __m256i pitch = _mm256_set1_epi32(tex.w), weight_one = _mm256_set1_epi32(WEIGHT_ONE);
    const __m256i alpha = _mm256_set1_epi32(int32_t(ALPHA_MASK)), zero = _mm256_setzero_si256();
    const __m256i mods = mods_x16(mod);
    for (int c = 0; c < chunks; ++c, vu = _mm256_add_epi32(vu, step_u), vv = _mm256_add_epi32(vv, step_v)) {
        // The last chunk's lanes past the row's end take no part.
        const __m256i in_row = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - 8 * c), lanes);
        const __m256i inside = _mm256_and_si256(
            _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(vu, u_below), _mm256_cmpgt_epi32(u_above, vu)),
                             _mm256_and_si256(_mm256_cmpgt_epi32(vv, v_below), _mm256_cmpgt_epi32(v_above, vv))),
            in_row);
        if (_mm256_testz_si256(inside, inside)) continue;
        const __m256i fu = _mm256_sub_epi32(vu, half), fv = _mm256_sub_epi32(vv, half);
        const __m256i x0 = _mm256_srai_epi32(fu, FIX_BITS), y0 = _mm256_srai_epi32(fv, FIX_BITS);
        const __m256i wx = _mm256_and_si256(_mm256_srli_epi32(fu, FIX_BITS - 8), byte);
        const __m256i wy = _mm256_and_si256(_mm256_srli_epi32(fv, FIX_BITS - 8), byte);
        const __m256i x_ok0 = _mm256_and_si256(_mm256_cmpgt_epi32(x0, minus_one), _mm256_cmpgt_epi32(width, x0));
        const __m256i x_ok1 = _mm256_and_si256(_mm256_cmpgt_epi32(x0, minus_two), _mm256_cmpgt_epi32(width_less, x0));
        const __m256i y_ok0 = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(y0, minus_one), _mm256_cmpgt_epi32(height, y0)), inside);
        const __m256i y_ok1 = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(y0, minus_two), _mm256_cmpgt_epi32(height_less, y0)), inside);
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y0, pitch), x0);
        const __m256i below = _mm256_add_epi32(at, pitch);
        const __m256i q00 = _mm256_mask_i32gather_epi32(zero, gather_base, at, _mm256_and_si256(x_ok0, y_ok0), 4);
        const __m256i q10 = _mm256_mask_i32gather_epi32(zero, gather_base, _mm256_add_epi32(at, one),
                                                        _mm256_and_si256(x_ok1, y_ok0), 4);
        const __m256i q01 = _mm256_mask_i32gather_epi32(zero, gather_base, below, _mm256_and_si256(x_ok0, y_ok1), 4);
        const __m256i q11 = _mm256_mask_i32gather_epi32(zero, gather_base, _mm256_add_epi32(below, one),
                                                        _mm256_and_si256(x_ok1, y_ok1), 4);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(q00, q10), _mm256_or_si256(q01, q11));
        if (_mm256_testz_si256(any, alpha)) continue;  // all see-through: adds nothing
        const __m256i wx_rest = _mm256_sub_epi32(weight_one, wx), wy_rest = _mm256_sub_epi32(weight_one, wy);
        const __m256i mixed = _mm256_or_si256(
            _mm256_or_si256(_mm256_slli_epi32(mix_x8<24>(q00, q10, q01, q11, wx, wx_rest, wy, wy_rest), 24),
                            _mm256_slli_epi32(mix_x8<16>(q00, q10, q01, q11, wx, wx_rest, wy, wy_rest), 16)),
            _mm256_or_si256(_mm256_slli_epi32(mix_x8<8>(q00, q10, q01, q11, wx, wx_rest, wy, wy_rest), 8),
                            mix_x8<0>(q00, q10, q01, q11, wx, wx_rest, wy, wy_rest)));
        auto* out = reinterpret_cast<int*>(dst + 8 * c);
        if (8 * c + 8 <= n) {
            auto* whole = reinterpret_cast<__m256i*>(out);
            _mm256_storeu_si256(whole, add_x8(_mm256_loadu_si256(whole), mixed, mods));
        } else {  // masked moves are slow on some CPUs: only for the row's end
            _mm256_maskstore_epi32(out, in_row, add_x8(_mm256_maskload_epi32(out, in_row), mixed, mods));
        }
    }
    return n;
}
#else
bool cpu_has_avx2() { return false; }
int add_bilinear_x8(uint32_t*, int, int64_t, int64_t, int64_t, int64_t, const Texture&, const Image&,
                    const Modulation&) {
    return 0;
}
#endif

// One destination row of the rotated draw: pixels x in [lo, hi], picture
// coordinates (u, v) = (pu, pv) at lo, stepping (du, dv) a pixel, all 16.16.
template <bool Bilinear, BlendKind K>
void rota_row(uint32_t* row, int lo, int hi, int64_t pu, int64_t pv, int64_t du, int64_t dv, const Texture& tex,
              const Image& img, const Modulation& mod) {
    const int64_t u_min = -FIX_ONE, v_min = -FIX_ONE;
    const int64_t u_max = int64_t{img.w + 1} << FIX_BITS, v_max = int64_t{img.h + 1} << FIX_BITS;
    const int64_t u_end = int64_t{img.w} << FIX_BITS, v_end = int64_t{img.h} << FIX_BITS;
    const uint32_t* base = tex.pixels + size_t(img.y) * tex.w + img.x;
    if (K == KIND_ADD && row_blends) {
        if (hi < lo) return;
        if constexpr (Bilinear) {
            const int done = cpu_has_avx2() ? add_bilinear_x8(row + lo, hi - lo + 1, pu, pv, du, dv, tex, img, mod) : 0;
            lo += done;
            pu += du * done;
            pv += dv * done;
            if (hi < lo) return;
        }
        for (int i = 0; i <= hi - lo; ++i, pu += du, pv += dv) {
            Taps t{};
            if (pu < u_min || pv < v_min || pu > u_max || pv > v_max) {
            } else if constexpr (!Bilinear) {
                if (pu >= 0 && pv >= 0 && pu < u_end && pv < v_end)
                    t.q00 = base[size_t(pv >> FIX_BITS) * tex.w + size_t(pu >> FIX_BITS)];
            } else {
                t = bilinear_taps(tex, img, base, pu, pv);
            }
            span.q00[i] = t.q00;
            if constexpr (Bilinear) {
                span.q10[i] = t.q10, span.q01[i] = t.q01, span.q11[i] = t.q11;
                span.wx[i] = uint32_t(t.wx), span.wy[i] = uint32_t(t.wy);
            }
        }
        if constexpr (Bilinear) {
            add_bilinear_span(row + lo, hi - lo + 1, mod);
        } else {
            add_span(row + lo, hi - lo + 1, mod);
        }
        return;
    }
    for (int x = lo; x <= hi; ++x, pu += du, pv += dv) {
        if (pu < u_min || pv < v_min || pu > u_max || pv > v_max) continue;
        if constexpr (!Bilinear) {
            // Nearest: a texel outside the picture leaves the pixel alone.
            if (pu < 0 || pv < 0 || pu >= u_end || pv >= v_end) continue;
            const uint32_t q = base[size_t(pv >> FIX_BITS) * tex.w + size_t(pu >> FIX_BITS)];
            if (K != KIND_NONE && (q & ALPHA_MASK) == 0) continue;
            put_copy<K>(row[x], unpack(q), mod);
        } else {
            if (K == KIND_NONE && (pu < 0 || pv < 0 || pu >= u_end || pv >= v_end)) continue;
            const Taps t = bilinear_taps(tex, img, base, pu, pv);
            if (K != KIND_NONE && ((t.q00 | t.q10 | t.q01 | t.q11) & ALPHA_MASK) == 0) continue;
            put_copy<K>(row[x], mix4(t.q00, t.q10, t.q01, t.q11, t.wx, t.wy), mod);
        }
    }
}

// A row of a draw that only moves the picture by whole texels (no turn, no
// scale, or a bilinear sample landing on texel centres): each pixel takes
// its texel as it is; texels outside the picture leave pixels alone.
template <BlendKind K>
void shifted_row(uint32_t* row, int lo, int hi, int tx, int ty, const Texture& tex, const Image& img,
                 const Modulation& mod) {
    if (ty < 0 || ty >= img.h) return;
    // Texel tx + (x - lo) of the picture row lands on pixel x.
    const int first = std::max(lo, lo - tx), last = std::min(hi, lo - tx + img.w - 1);
    const uint32_t* src = tex.pixels + size_t(img.y + ty) * tex.w + img.x + (tx - lo);
    for (int x = first; x <= last; ++x) {
        const uint32_t q = src[x];
        if (K != KIND_NONE && (q & ALPHA_MASK) == 0) continue;
        put_copy<K>(row[x], unpack(q), mod);
    }
}

using RotaRow = void (*)(uint32_t*, int, int, int64_t, int64_t, int64_t, int64_t, const Texture&, const Image&,
                         const Modulation&);
// By bilinear, then blend kind.
constexpr RotaRow ROTA_ROWS[2][3] = {
    {rota_row<false, KIND_NONE>, rota_row<false, KIND_BLEND>, rota_row<false, KIND_ADD>},
    {rota_row<true, KIND_NONE>, rota_row<true, KIND_BLEND>, rota_row<true, KIND_ADD>},
};

// A position: floored like the picture coordinate itself. A step: rounded,
// so that a turn by a whole half circle (a sine of 1e-16) steps by zero.
int64_t to_fixed(double v) { return int64_t(std::floor(v * double(FIX_ONE))); }
int64_t to_fixed_step(double v) { return std::llround(v * double(FIX_ONE)); }

// True when the draw may go straight onto the headless screen surface.
bool can_blit(const Texture& tex) {
    return screen.headless && tex.pixels != nullptr && screen.surface != nullptr &&
           SDL_GetRenderTarget(screen.renderer) == nullptr;
}

}  // namespace

void set_row_blends(bool on) { row_blends = on; }

bool draw_rota_affine(const Image* img, double cx, double cy, double scale, double angle, bool mirror,
                      const DrawMods& m) {
    const Texture& tex = texture_of(img);
    if (!can_blit(tex)) return false;
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return false;
    const double c = std::cos(angle), s = std::sin(angle);
    const double hw = img->w * scale * 0.5, hh = img->h * scale * 0.5;
    const double ex = std::fabs(hw * c) + std::fabs(hh * s), ey = std::fabs(hw * s) + std::fabs(hh * c);
    const int x0 = SDL_max(0, int(std::floor(cx - ex))), x1 = SDL_min(SCREEN_W - 1, int(std::ceil(cx + ex)));
    const int y0 = SDL_max(0, int(std::floor(cy - ey))), y1 = SDL_min(SCREEN_H - 1, int(std::ceil(cy + ey)));
    if (x1 < x0 || y1 < y0) return true;
    SDL_RenderFlush(screen.renderer);  // earlier queued draws land first
    const bool bilinear = m.scale != SDL_ScaleModeNearest;
    const BlendKind kind = blend_kind(m.blend);
    const RotaRow row_fn = ROTA_ROWS[bilinear][kind];
    const Modulation mod = modulation(m.color);
    // Unturned, unscaled and unmirrored: rows are shifted texel rows.
    const bool shift_only = c == 1.0 && s == 0.0 && scale == 1.0 && !mirror;
    using ShiftedRow = void (*)(uint32_t*, int, int, int, int, const Texture&, const Image&, const Modulation&);
    constexpr ShiftedRow SHIFTED_ROWS[3] = {shifted_row<KIND_NONE>, shifted_row<KIND_BLEND>, shifted_row<KIND_ADD>};
    const double inv = 1.0 / scale;
    // Back from the screen to the picture: undo the clockwise turn.
    const double du = (mirror ? -c : c) * inv, dv = -s * inv;
    auto* pixels = static_cast<uint8_t*>(screen.surface->pixels);
    for_row_bands(y0, y1 + 1, int64_t{x1 - x0 + 1} * (y1 - y0 + 1), [&](int band_first, int band_end) {
        for (int y = band_first; y < band_end; ++y) {
            const double dy = y + 0.5 - cy;
            // u and v are linear in x: keep the span where both can be inside
            // the picture (one pixel of slack; each pixel is still tested).
            double lo = x0, hi = x1;
            const auto narrow = [&](double at0, double slope, double limit) {
                // at0 + slope * (x - x0) within [-1, limit + 1]
                if (slope == 0) {
                    if (at0 < -1 || at0 > limit + 1) hi = lo - 1;
                    return;
                }
                double a = x0 + (-1 - at0) / slope, b = x0 + (limit + 1 - at0) / slope;
                if (a > b) std::swap(a, b);
                lo = SDL_max(lo, std::floor(a) - 1);
                hi = SDL_min(hi, std::ceil(b) + 1);
            };
            const double dx0 = x0 + 0.5 - cx;
            narrow((dx0 * c + dy * s) * inv + img->w * 0.5, c * inv, img->w);
            narrow((-dx0 * s + dy * c) * inv + img->h * 0.5, -s * inv, img->h);
            if (hi < lo) continue;
            const double dx = int(lo) + 0.5 - cx;
            double u = (dx * c + dy * s) * inv + img->w * 0.5;
            if (mirror) u = img->w - u;
            const double v = (-dx * s + dy * c) * inv + img->h * 0.5;
            auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * screen.surface->pitch);
            const int64_t pu = to_fixed(u), pv = to_fixed(v);
            // Bilinear samples on texel centres weigh their own texel only.
            const int64_t centre = bilinear ? FIX_ONE / 2 : 0;
            const int64_t fu = pu - centre, fv = pv - centre;
            if (shift_only && (!bilinear || ((fu | fv) & (FIX_ONE - 1)) == 0)) {
                SHIFTED_ROWS[kind](row, int(lo), int(hi), int(fu >> FIX_BITS), int(fv >> FIX_BITS), tex, *img, mod);
                continue;
            }
            row_fn(row, int(lo), int(hi), pu, pv, to_fixed_step(du), to_fixed_step(dv), tex, *img, mod);
        }
    });
    return true;
}

// ---------------------------------------------------------------- quads

namespace {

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

template <BlendKind K>
[[gnu::always_inline]] inline void put_general(uint32_t& dst, uint32_t src, const Modulation& mod) {
    Rgba s = unpack(src);
    if (!modulate<K>(s, mod)) return;
    if constexpr (K == KIND_NONE) {
        dst = pack(s.a, s.r, s.g, s.b);
    } else {
        s.r = mul255(s.r, s.a);  // s.a 255: the identity
        s.g = mul255(s.g, s.a);
        s.b = mul255(s.b, s.a);
        const Rgba d = unpack(dst);
        if constexpr (K == KIND_ADD) {
            dst = pack(d.a, std::min(255, s.r + d.r), std::min(255, s.g + d.g), std::min(255, s.b + d.b));
        } else {
            const int keep = 255 - s.a;
            dst = pack(s.a + mul255(d.a, keep), s.r + mul255(d.r, keep), s.g + mul255(d.g, keep),
                       s.b + mul255(d.b, keep));
        }
    }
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

// ---------------------------------------------------------------- copies

namespace {

// SDL's blend of a picture with its own alpha and no modulation (its
// fast per-pixel-alpha blitter: 8-bit shifts instead of division).
void put_alpha_fast(uint32_t& dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return;
    if (a == 255) {
        dst = src;
        return;
    }
    const Rgba s = unpack(src), d = unpack(dst);
    const int keep = int(255 - a);
    dst = pack((s.a * 255 >> 8) + (d.a * keep >> 8), (s.r * int(a) >> 8) + (d.r * keep >> 8),
               (s.g * int(a) >> 8) + (d.g * keep >> 8), (s.b * int(a) >> 8) + (d.b * keep >> 8));
}

enum CopyKind { COPY_PLAIN, COPY_ALPHA_FAST, COPY_GENERAL_NONE, COPY_GENERAL_BLEND, COPY_GENERAL_ADD };

template <CopyKind K>
void copy_rows(const uint32_t* src, int src_pitch, uint32_t* dst, int dst_pitch, int w, int h, const Modulation& mod) {
    for (int y = 0; y < h; ++y, src += src_pitch, dst += dst_pitch) {
        if constexpr (K == COPY_PLAIN) {
            std::copy(src, src + w, dst);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const uint32_t q = src[x];
            if constexpr (K == COPY_ALPHA_FAST) {
                put_alpha_fast(dst[x], q);
            } else if constexpr (K == COPY_GENERAL_NONE) {
                put_general<KIND_NONE>(dst[x], q, mod);
            } else {
                if ((q & ALPHA_MASK) == 0) continue;
                put_general<K == COPY_GENERAL_ADD ? KIND_ADD : KIND_BLEND>(dst[x], q, mod);
            }
        }
    }
}

}  // namespace

bool draw_copy_own(const Image* img, int sx, int sy, int w, int h, int dx, int dy, const DrawMods& m) {
    const Texture& tex = texture_of(img);
    if (!can_blit(tex)) return false;
    if (sx < 0 || sy < 0 || w <= 0 || h <= 0 || sx + w > tex.w || sy + h > tex.h) return false;
    // Clip to the screen; what is cut off moves the source with it.
    const int64_t left = std::max<int64_t>(dx, 0), top = std::max<int64_t>(dy, 0);
    const int64_t right = std::min<int64_t>(int64_t{dx} + w, SCREEN_W),
                  bottom = std::min<int64_t>(int64_t{dy} + h, SCREEN_H);
    if (right <= left || bottom <= top) return true;
    SDL_RenderFlush(screen.renderer);  // earlier queued draws land first
    const bool plain_colour = m.color.r == 255 && m.color.g == 255 && m.color.b == 255 && m.color.a == 255;
    CopyKind kind = COPY_GENERAL_BLEND;
    if (m.blend == SDL_BLENDMODE_NONE) {
        kind = plain_colour ? COPY_PLAIN : COPY_GENERAL_NONE;
    } else if (m.blend == SDL_BLENDMODE_ADD) {
        kind = COPY_GENERAL_ADD;
    } else if (plain_colour) {
        kind = COPY_ALPHA_FAST;
    }
    using Copy = void (*)(const uint32_t*, int, uint32_t*, int, int, int, const Modulation&);
    constexpr Copy COPIES[] = {copy_rows<COPY_PLAIN>, copy_rows<COPY_ALPHA_FAST>, copy_rows<COPY_GENERAL_NONE>,
                               copy_rows<COPY_GENERAL_BLEND>, copy_rows<COPY_GENERAL_ADD>};
    const uint32_t* src = tex.pixels + size_t(sy + (top - dy)) * tex.w + size_t(sx + (left - dx));
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen.surface->pixels) +
                                            size_t(top) * screen.surface->pitch) +
                left;
    const int dst_pitch = screen.surface->pitch / 4, width = int(right - left);
    const Modulation mod = modulation(m.color);
    for_row_bands(0, int(bottom - top), int64_t{width} * (bottom - top), [&](int first, int end) {
        COPIES[kind](src + size_t(first) * tex.w, tex.w, dst + size_t(first) * dst_pitch, dst_pitch, width, end - first,
                     mod);
    });
    return true;
}

}  // namespace platform
