// The headless renderer's own rotated, scaled and mirrored picture draw:
// SDL's software rotated copy makes temporary surfaces on every call, this
// walks the destination pixels and samples the picture's kept pixels, so a
// draw allocates nothing.
#include <algorithm>
#include <cmath>

#include "platform/internal.h"

namespace platform {

namespace {

struct Rgba {
    int a, r, g, b;
};

Rgba unpack(uint32_t p) { return Rgba{int(p >> 24), int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)}; }

// The picture's pixel at (x, y) of its rectangle; outside it transparent.
uint32_t texel(const Texture& tex, const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h) return 0;
    return tex.pixels[size_t(img.y + y) * tex.w + (img.x + x)];
}

// Nearest or bilinear sample at picture coordinates (u, v) (pixel centres
// at +0.5).
Rgba sample(const Texture& tex, const Image& img, double u, double v, bool bilinear) {
    if (!bilinear) return unpack(texel(tex, img, int(std::floor(u)), int(std::floor(v))));
    const double fu = u - 0.5, fv = v - 0.5;
    const int x0 = int(std::floor(fu)), y0 = int(std::floor(fv));
    const int wx = int((fu - x0) * 256), wy = int((fv - y0) * 256);
    uint32_t q00, q10, q01, q11;
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < img.w && y0 + 1 < img.h) {
        const uint32_t* top = tex.pixels + size_t(img.y + y0) * tex.w + (img.x + x0);
        q00 = top[0], q10 = top[1], q01 = top[tex.w], q11 = top[tex.w + 1];
    } else {
        q00 = texel(tex, img, x0, y0), q10 = texel(tex, img, x0 + 1, y0);
        q01 = texel(tex, img, x0, y0 + 1), q11 = texel(tex, img, x0 + 1, y0 + 1);
    }
    const Rgba p00 = unpack(q00), p10 = unpack(q10), p01 = unpack(q01), p11 = unpack(q11);
    auto mix = [&](int a00, int a10, int a01, int a11) {
        const int top = a00 * (256 - wx) + a10 * wx, bottom = a01 * (256 - wx) + a11 * wx;
        return (top * (256 - wy) + bottom * wy) >> 16;
    };
    return Rgba{mix(p00.a, p10.a, p01.a, p11.a), mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                mix(p00.b, p10.b, p01.b, p11.b)};
}

// One source pixel onto the destination pixel by the draw's mods (the
// arithmetic of SDL's software blitters).
void put(uint32_t& dst, Rgba s, const DrawMods& m) {
    s.r = s.r * m.color.r / 255;
    s.g = s.g * m.color.g / 255;
    s.b = s.b * m.color.b / 255;
    s.a = s.a * m.color.a / 255;
    if (m.blend == SDL_BLENDMODE_NONE) {
        dst = 0xff000000u | uint32_t(s.r) << 16 | uint32_t(s.g) << 8 | uint32_t(s.b);
        return;
    }
    if (s.a == 0) return;
    const Rgba d = unpack(dst);
    int r, g, b, a = d.a;
    if (m.blend == SDL_BLENDMODE_ADD) {
        r = SDL_min(255, d.r + s.r * s.a / 255);
        g = SDL_min(255, d.g + s.g * s.a / 255);
        b = SDL_min(255, d.b + s.b * s.a / 255);
    } else {
        r = d.r + ((s.r - d.r) * s.a) / 255;
        g = d.g + ((s.g - d.g) * s.a) / 255;
        b = d.b + ((s.b - d.b) * s.a) / 255;
        a = s.a + (d.a * (255 - s.a)) / 255;
    }
    dst = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

}  // namespace

bool draw_rota_affine(const Image* img, double cx, double cy, double scale, double angle, bool mirror,
                      const DrawMods& m) {
    const Texture& tex = texture_of(img);
    SDL_Surface* target = screen.surface;
    if (!screen.headless || tex.pixels == nullptr || target == nullptr || SDL_GetRenderTarget(screen.renderer))
        return false;
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return false;
    const double c = std::cos(angle), s = std::sin(angle);
    const double hw = img->w * scale * 0.5, hh = img->h * scale * 0.5;
    const double ex = std::fabs(hw * c) + std::fabs(hh * s), ey = std::fabs(hw * s) + std::fabs(hh * c);
    const int x0 = SDL_max(0, int(std::floor(cx - ex))), x1 = SDL_min(SCREEN_W - 1, int(std::ceil(cx + ex)));
    const int y0 = SDL_max(0, int(std::floor(cy - ey))), y1 = SDL_min(SCREEN_H - 1, int(std::ceil(cy + ey)));
    if (x1 < x0 || y1 < y0) return true;
    SDL_RenderFlush(screen.renderer);  // earlier queued draws land first
    const bool bilinear = m.scale != SDL_ScaleModeNearest;
    const double inv = 1.0 / scale;
    auto* pixels = static_cast<uint8_t*>(target->pixels);
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * target->pitch);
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
        for (int x = int(lo); x <= int(hi); ++x) {
            const double dx = x + 0.5 - cx;
            // Back from the screen to the picture: undo the clockwise turn.
            double u = (dx * c + dy * s) * inv + img->w * 0.5;
            const double v = (-dx * s + dy * c) * inv + img->h * 0.5;
            if (u < -1 || v < -1 || u > img->w + 1 || v > img->h + 1) continue;
            if (mirror) u = img->w - u;
            const Rgba p = sample(tex, *img, u, v, bilinear);
            if (m.blend == SDL_BLENDMODE_NONE && (u < 0 || v < 0 || u >= img->w || v >= img->h)) continue;
            put(row[x], p, m);
        }
    }
    return true;
}

}  // namespace platform
