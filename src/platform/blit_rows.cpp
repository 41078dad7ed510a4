// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The additive row blends of the headless blitter: texels gathered into the
// row buffers and blended a row at a time, by loops the compiler vectorises
// and, on CPUs with AVX2, by hand-written eight-pixel code.
#include "platform/blit.h"

namespace platform {

namespace blit {

bool row_blends = true;
thread_local SpanBuffers span;

#ifdef QM_AFFINE_AVX2
bool cpu_has_avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
bool cpu_has_avx2() { return false; }
#endif

namespace {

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

#endif

}  // namespace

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

#ifdef QM_AFFINE_AVX2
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
int add_bilinear_x8(uint32_t*, int, int64_t, int64_t, int64_t, int64_t, const Texture&, const Image&,
                    const Modulation&) {
    return 0;
}
#endif

}  // namespace blit

void set_row_blends(bool on) { blit::row_blends = on; }

}  // namespace platform
