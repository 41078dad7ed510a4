// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless renderer's own rotated, scaled and mirrored picture draw:
// SDL's software rotated copy makes temporary surfaces and blit maps on
// every call; this walks the destination rows, only over the span the
// picture can cover, steps the picture coordinates in integers and skips
// see-through pixels, so a draw allocates nothing. The quads and copies
// are beside it (quads.cpp, copies.cpp), the row blends in blit_rows.cpp.
#include <cmath>
#include <cstring>
#include <cstdlib>

#include "math/trig.h"
#include "platform/blit.h"

namespace platform {

using namespace blit;

namespace {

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

// shifted_row for an opaque picture at full strength and brightness, blended
// or not: each pixel becomes its texel (alpha 255 either way), so whole
// texel runs are copied.
void copied_row(uint32_t* row, int lo, int hi, int tx, int ty, const Texture& tex, const Image& img,
                const Modulation&) {
    if (ty < 0 || ty >= img.h) return;
    const int first = std::max(lo, lo - tx), last = std::min(hi, lo - tx + img.w - 1);
    if (last < first) return;
    const uint32_t* src = tex.pixels + size_t(img.y + ty) * tex.w + img.x + (tx - lo);
    std::memcpy(row + first, src + first, size_t(last - first + 1) * sizeof(uint32_t));
}

using RotaRow = void (*)(uint32_t*, int, int, int64_t, int64_t, int64_t, int64_t, const Texture&, const Image&,
                         const Modulation&);
// By bilinear, then blend kind.
constexpr RotaRow ROTA_ROWS[2][3] = {
    {rota_row<false, KIND_NONE>, rota_row<false, KIND_BLEND>, rota_row<false, KIND_ADD>},
    {rota_row<true, KIND_NONE>, rota_row<true, KIND_BLEND>, rota_row<true, KIND_ADD>},
};

// The bilinear blended row of an opaque picture moved by a fraction of a
// pixel (no turn, no scale) at full strength and brightness. Where all four
// taps fall inside the picture the sample is opaque, and blending an opaque
// sample is the unblended draw, which skips the blend's divisions; the
// picture's edges blend as usual.
void opaque_translated_row(uint32_t* row, int lo, int hi, int64_t pu, int64_t pv, int64_t du, int64_t dv,
                           const Texture& tex, const Image& img, const Modulation& mod) {
    const int y0 = int((pv - FIX_ONE / 2) >> FIX_BITS);
    const int x0 = int((pu - FIX_ONE / 2) >> FIX_BITS);  // of pixel lo; one texel more each pixel
    const int first = y0 >= 0 && y0 + 1 < img.h ? std::max(lo, lo - x0) : hi + 1;
    const int last = std::min(hi, lo + img.w - 2 - x0);
    if (first > last) {
        rota_row<true, KIND_BLEND>(row, lo, hi, pu, pv, du, dv, tex, img, mod);
        return;
    }
    rota_row<true, KIND_BLEND>(row, lo, first - 1, pu, pv, du, dv, tex, img, mod);
    // Every pixel between weighs its four taps alike: one loop the compiler
    // vectorises, with mix4's arithmetic and an opaque result.
    const int wx = int((pu - FIX_ONE / 2) >> (FIX_BITS - 8) & 0xff), wy = int((pv - FIX_ONE / 2) >> (FIX_BITS - 8) & 0xff);
    const uint32_t* top = tex.pixels + size_t(img.y + y0) * tex.w + img.x + (x0 - lo);
    const uint32_t* bottom = top + tex.w;
    const uint32_t w00 = uint32_t((WEIGHT_ONE - wx) * (WEIGHT_ONE - wy)), w10 = uint32_t(wx * (WEIGHT_ONE - wy));
    const uint32_t w01 = uint32_t((WEIGHT_ONE - wx) * wy), w11 = uint32_t(wx * wy);
    for (int x = first; x <= last; ++x) {
        uint32_t out = 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t c = ((top[x] >> shift & 0xff) * w00 + (top[x + 1] >> shift & 0xff) * w10 +
                                (bottom[x] >> shift & 0xff) * w01 + (bottom[x + 1] >> shift & 0xff) * w11) >> 16;
            out |= c << shift;
        }
        row[x] = out;
    }
    (void)mod;
    rota_row<true, KIND_BLEND>(row, last + 1, hi, pu + du * (last + 1 - lo), pv, du, dv, tex, img, mod);
}

// A position: floored like the picture coordinate itself. A step: rounded,
// so that a turn by a whole half circle (a sine of 1e-16) steps by zero.
int64_t to_fixed(double v) { return int64_t(std::floor(v * double(FIX_ONE))); }
int64_t to_fixed_step(double v) { return std::llround(v * double(FIX_ONE)); }

}  // namespace

bool draw_rota_affine(const Image* img, double cx, double cy, double scale, double angle, bool mirror,
                      const DrawMods& m) {
    const Texture& tex = texture_of(img);
    if (!can_blit(tex)) return false;
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return false;
    const double c = math::cos(angle), s = math::sin(angle);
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
    // Opaque pictures' shortcuts are row paths too: off with row_blends.
    const bool neutral = row_blends && mod.r == 255 && mod.g == 255 && mod.b == 255 && (kind == KIND_NONE || mod.a == 255);
    const ShiftedRow shifted = tex.opaque && kind != KIND_ADD && neutral ? copied_row : SHIFTED_ROWS[kind];
    const bool translated = !mirror && c == 1.0 && s == 0.0 && scale == 1.0;
    const RotaRow rotated =
        bilinear && translated && kind == KIND_BLEND && tex.opaque && neutral ? opaque_translated_row : row_fn;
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
                shifted(row, int(lo), int(hi), int(fu >> FIX_BITS), int(fv >> FIX_BITS), tex, *img, mod);
                continue;
            }
            rotated(row, int(lo), int(hi), pu, pv, to_fixed_step(du), to_fixed_step(dv), tex, *img, mod);
        }
    });
    return true;
}

}  // namespace platform
