// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless blitter's unscaled copies, with the arithmetic of SDL's
// blitters: plain rows, the fast alpha blend of an unmodulated picture, and
// the general blends with the draw's mods.
#include "platform/blit.h"

namespace platform {

using namespace blit;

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
