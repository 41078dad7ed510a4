// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The own blitter's shared pieces: fixed-point and blend arithmetic
// (SDL's own, so that the layer's draws match SDL's pixels), the row
// buffers, and the row blends the rotated draw and the quads call. Only the
// blitter's files (affine, quads, copies, blit_rows) include this header.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/internal.h"

#if defined(__GNUC__) && defined(__x86_64__)
#define QM_AFFINE_AVX2 1
#include <immintrin.h>
// A copy of the function for AVX2 CPUs beside the plain one, picked at load.
#define QM_AVX2_CLONE [[gnu::target_clones("avx2", "default")]]
#else
#define QM_AVX2_CLONE
#endif

namespace platform::blit {

// Picture coordinates of the rotated draw in 16.16 fixed point.
constexpr int FIX_BITS = 16;
constexpr int64_t FIX_ONE = int64_t{1} << FIX_BITS;
// Bilinear weights are 8-bit fractions.
constexpr int WEIGHT_ONE = 256;
constexpr uint32_t ALPHA_MASK = 0xff000000u;

enum BlendKind { KIND_NONE, KIND_BLEND, KIND_ADD };

inline BlendKind blend_kind(SDL_BlendMode b) {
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
inline Modulation modulation(const SDL_Color& c) { return Modulation{c.r, c.g, c.b, c.a}; }

[[gnu::always_inline]] inline Rgba unpack(uint32_t p) {
    return Rgba{int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}
[[gnu::always_inline]] inline uint32_t pack(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The picture's pixel at (x, y) of its rectangle; outside it transparent.
inline uint32_t texel(const Texture& tex, const Image& img, int x, int y) {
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

// True when the draw may go straight onto the software screen surface.
inline bool can_blit(const Texture& tex) {
    return screen.own_blitter && tex.pixels != nullptr && screen.surface != nullptr &&
           SDL_GetRenderTarget(screen.renderer) == nullptr;
}

// Additive spans are done in two passes: a scalar pass gathers the texels
// of a row into these buffers (zero where a pixel is left alone), then a
// loop with no branches and no tables, which the compiler turns into vector
// code, blends them. A zero texel adds nothing, as the per-pixel skip did.
extern bool row_blends;  // off: the per-pixel loops only (tests compare both)

struct SpanBuffers {
    uint32_t q00[SCREEN_W], q10[SCREEN_W], q01[SCREEN_W], q11[SCREEN_W];
    uint32_t wx[SCREEN_W], wy[SCREEN_W];
};
extern thread_local SpanBuffers span;  // each band's thread has its own

// Adds n gathered texels span.q00 onto dst.
void add_span(uint32_t* dst, int n, const Modulation& mod);
// Mixes n gathered bilinear samples (four texels and two weights each,
// as mix4) and adds them onto dst.
void add_bilinear_span(uint32_t* dst, int n, const Modulation& mod);
// True when the CPU runs AVX2 code.
bool cpu_has_avx2();
// The additive bilinear row of n pixels from 16.16 picture coordinate
// (pu, pv) stepping (du, dv), eight pixels at a time with AVX2. Returns
// the pixels done: n, or 0 when the coordinates leave 32 bits (or there
// is no AVX2 code). Only for CPUs with AVX2.
int add_bilinear_x8(uint32_t* dst, int n, int64_t pu, int64_t pv, int64_t du, int64_t dv, const Texture& tex,
                    const Image& img, const Modulation& mod);

// The blend of SDL's general blitter, which the quads and the modulated
// copies take: the source premultiplied by its alpha, then added or laid
// over the destination.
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

}  // namespace platform::blit
