// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing: blend mode, brightness and filtering state, and the image and
// box draws. Each draw is tested against the screen before it reaches SDL,
// since the map alone submits tens of thousands of cells a frame.
#include <cmath>

#include "platform/internal.h"

namespace platform {

namespace {

// Blend, strength, brightness and filtering of following draws.
struct DrawState {
    BlendMode blend;
    int strength;  // 0..255
    uint8_t r, g, b;
    bool bilinear;
};
static_assert(std::is_trivially_copyable_v<DrawState>);
constexpr DrawState START_STATE = {BLEND_NONE, 255, 255, 255, 255, false};
DrawState state = START_STATE;
DrawState saved_state = START_STATE;

constexpr double RADIANS_TO_DEGREES = 180.0 / 3.14159265358979323846;

int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The image's texture, prepared for a draw; null when nothing should be drawn.
SDL_Texture* prepare(const Image* img, const DrawMods& m) {
    Texture& tex = texture_of(img);
    apply_mods(tex.texture, &tex.mods, m);
    return tex.texture;
}

// True when the mods make the draw invisible (zero strength).
bool invisible(const DrawMods& m) { return m.blend != SDL_BLENDMODE_NONE && m.color.a == 0; }

SDL_Rect source_rect(const Image* img) { return SDL_Rect{img->x, img->y, img->w, img->h}; }

}  // namespace

StateBlock draw_state_block() { return StateBlock{"draw_state", &state, sizeof state}; }
StateBlock saved_draw_state_block() { return StateBlock{"saved_draw_state", &saved_state, sizeof saved_state}; }

void reset_draw_state() { state = START_STATE; }

void push_neutral_draw_state() {
    saved_state = state;
    state = START_STATE;
}

void pop_draw_state() { state = saved_state; }

void set_blend(BlendMode mode, int param) {
    state.blend = (mode == BLEND_ALPHA || mode == BLEND_ADD) ? mode : BLEND_NONE;
    state.strength = clamp255(param);
}

void set_brightness(int r, int g, int b) {
    state.r = static_cast<uint8_t>(clamp255(r));
    state.g = static_cast<uint8_t>(clamp255(g));
    state.b = static_cast<uint8_t>(clamp255(b));
}

void set_bilinear(bool on) { state.bilinear = on; }

// 0xFFRRGGBB; the alpha byte keeps every real colour non-zero, so 0 can
// stand for "default" where a colour is optional (text edges).
uint32_t color(int r, int g, int b) {
    return 0xff000000u | static_cast<uint32_t>(clamp255(r)) << 16 | static_cast<uint32_t>(clamp255(g)) << 8 |
           static_cast<uint32_t>(clamp255(b));
}

DrawMods image_mods(bool trans) {
    DrawMods m;
    m.color = SDL_Color{state.r, state.g, state.b, 255};
    m.scale = state.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    switch (state.blend) {
        case BLEND_ALPHA:
            m.blend = SDL_BLENDMODE_BLEND;
            m.color.a = static_cast<uint8_t>(state.strength);
            break;
        case BLEND_ADD:
            m.blend = SDL_BLENDMODE_ADD;
            m.color.a = static_cast<uint8_t>(state.strength);
            break;
        default:
            m.blend = trans ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
            break;
    }
    return m;
}

DrawMods text_mods(uint32_t rgb) {
    DrawMods m = image_mods(true);
    m.color.r = static_cast<uint8_t>(((rgb >> 16) & 0xff) * m.color.r / 255);
    m.color.g = static_cast<uint8_t>(((rgb >> 8) & 0xff) * m.color.g / 255);
    m.color.b = static_cast<uint8_t>((rgb & 0xff) * m.color.b / 255);
    m.scale = SDL_ScaleModeNearest;
    return m;
}

void apply_mods(SDL_Texture* texture, TextureMods* cache, const DrawMods& m) {
    uint32_t packed = static_cast<uint32_t>(m.color.a) << 24 | static_cast<uint32_t>(m.color.r) << 16 |
                      static_cast<uint32_t>(m.color.g) << 8 | m.color.b;
    int8_t blend = static_cast<int8_t>(m.blend);  // NONE 0, BLEND 1, ADD 2: all fit
    if (cache->blend < 0 || cache->color != packed) {
        SDL_SetTextureColorMod(texture, m.color.r, m.color.g, m.color.b);
        SDL_SetTextureAlphaMod(texture, m.color.a);
        cache->color = packed;
    }
    if (cache->blend != blend) {
        SDL_SetTextureBlendMode(texture, m.blend);
        cache->blend = blend;
    }
    if (cache->scale != static_cast<int8_t>(m.scale)) {
        SDL_SetTextureScaleMode(texture, m.scale);
        cache->scale = static_cast<int8_t>(m.scale);
    }
}

namespace {

// A blended draw of a whole large picture with a map of its visible blocks:
// each run of visible blocks in a block row is one copy; the see-through
// rest would leave the screen as it is anyway.
bool draw_visible_blocks(const Image* img, int x, int y, const DrawMods& m) {
    const Texture& tex = texture_of(img);
    if (tex.clear_map == 0 || m.blend == SDL_BLENDMODE_NONE || img->x != 0 || img->y != 0 || img->w != tex.w ||
        img->h != tex.h)
        return false;
    const ClearMap& map = clear_maps[tex.clear_map - 1];
    SDL_Texture* texture = prepare(img, m);
    for (int r = 0; r < map.down; ++r) {
        const int top = r * CLEAR_BLOCK, height = SDL_min(CLEAR_BLOCK, img->h - top);
        if (y + top >= SCREEN_H || y + top + height <= 0) continue;
        int c = 0;
        while (c < map.across) {
            if ((map.rows[r] >> c & 1) == 0) {
                ++c;
                continue;
            }
            int end = c;
            while (end < map.across && (map.rows[r] >> end & 1) != 0) ++end;
            const int left = c * CLEAR_BLOCK, width = SDL_min(end * CLEAR_BLOCK, img->w) - left;
            const SDL_Rect src = {left, top, width, height};
            const SDL_Rect dst = {x + left, y + top, width, height};
            SDL_RenderCopy(screen.renderer, texture, &src, &dst);
            c = end;
        }
    }
    return true;
}

}  // namespace

namespace {

// Pictures repeated side by side into one texture, made on first use for a
// row of abutting copies and kept until their source texture goes.
constexpr int ROW_STRIP_COUNT = 4;
constexpr int ROW_STRIP_MAX_WIDTH = 4096;
struct RowStrip {
    int texture;  // source texture slot, -1: free
    int x, y, w, h;  // source rectangle
    int units;    // copies in the strip
    SDL_Texture* strip;
    TextureMods mods;
};
RowStrip row_strips[ROW_STRIP_COUNT] = {{-1, 0, 0, 0, 0, 0, nullptr, UNKNOWN_MODS},
                                        {-1, 0, 0, 0, 0, 0, nullptr, UNKNOWN_MODS},
                                        {-1, 0, 0, 0, 0, 0, nullptr, UNKNOWN_MODS},
                                        {-1, 0, 0, 0, 0, 0, nullptr, UNKNOWN_MODS}};

// The strip of the image's rectangle, made if needed; null when none fits.
RowStrip* row_strip_of(const Image* img) {
    const int t = img->texture - 1;
    RowStrip* free_strip = nullptr;
    for (RowStrip& s : row_strips) {
        if (s.texture == t && s.x == img->x && s.y == img->y && s.w == img->w && s.h == img->h) return &s;
        if (s.texture < 0 && free_strip == nullptr) free_strip = &s;
    }
    const int units = ROW_STRIP_MAX_WIDTH / img->w;
    if (free_strip == nullptr || units < 2) return nullptr;
    SDL_Texture* strip = SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           units * img->w, img->h);
    if (strip == nullptr) return nullptr;
    Texture& from = textures[t];
    SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(from.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(from.texture, 255);
    SDL_SetTextureScaleMode(from.texture, SDL_ScaleModeNearest);
    from.mods = UNKNOWN_MODS;
    SDL_SetRenderTarget(screen.renderer, strip);
    const SDL_Rect src = source_rect(img);
    for (int i = 0; i < units; ++i) {
        const SDL_Rect dst = {i * img->w, 0, img->w, img->h};
        SDL_RenderCopy(screen.renderer, from.texture, &src, &dst);
    }
    SDL_SetRenderTarget(screen.renderer, drawing_target());
    *free_strip = RowStrip{t, img->x, img->y, img->w, img->h, units, strip, UNKNOWN_MODS};
    return free_strip;
}

}  // namespace

void forget_row_strips(int t) {
    for (RowStrip& s : row_strips) {
        if (s.texture < 0 || (t >= 0 && s.texture != t)) continue;
        SDL_DestroyTexture(s.strip);
        s = RowStrip{-1, 0, 0, 0, 0, 0, nullptr, UNKNOWN_MODS};
    }
}

void draw_image_row(int x, int y, int step, int count, int handle, bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw() || count <= 0) return;
    // With the own blitter, a picture with kept pixels is copied by the layer itself,
    // unit by unit, as cheap as one strip and without SDL mapping a strip
    // onto the screen again whenever it is made anew.
    const bool own_copies = texture_of(img).pixels != nullptr && screen.own_blitter;
    RowStrip* strip = !own_copies && (step == img->w || step == -img->w) ? row_strip_of(img) : nullptr;
    if (strip == nullptr) {
        for (int i = 0; i < count; ++i) draw_image(int(x + int64_t{step} * i), y, handle, trans);
        return;
    }
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    apply_mods(strip->strip, &strip->mods, m);
    // Abutting copies in chunks of the strip's length, leftmost first.
    for (int done = 0; done < count; done += strip->units) {
        const int n = SDL_min(count - done, strip->units);
        const int64_t first = int64_t{x} + int64_t{step} * done;
        const int64_t left = step > 0 ? first : first + int64_t{step} * (n - 1);
        const int64_t width = int64_t{n} * img->w;
        if (!on_screen(double(left), y, double(left + width), double(y) + img->h)) continue;
        if (left < INT32_MIN / 2 || left > INT32_MAX / 2) continue;
        const SDL_Rect src = {0, 0, int(width), img->h};
        const SDL_Rect dst = {int(left), y, int(width), img->h};
        SDL_RenderCopy(screen.renderer, strip->strip, &src, &dst);
    }
}

void draw_image(int x, int y, int handle, bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw() || !on_screen(x, y, double(x) + img->w, double(y) + img->h)) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    if (draw_visible_blocks(img, x, y, m)) return;
    if (draw_copy_own(img, img->x, img->y, img->w, img->h, x, y, m)) return;
    SDL_Rect src = source_rect(img);
    SDL_Rect dst = {x, y, img->w, img->h};
    SDL_RenderCopy(screen.renderer, prepare(img, m), &src, &dst);
}

void draw_image_f(double x, double y, int handle, bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw() || !on_screen(x, y, x + img->w, y + img->h)) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    // SDL's software renderer cuts the position to whole pixels.
    if (draw_copy_own(img, img->x, img->y, img->w, img->h, int(float(x)), int(float(y)), m)) return;
    SDL_Rect src = source_rect(img);
    SDL_FRect dst = {float(x), float(y), float(img->w), float(img->h)};
    SDL_RenderCopyF(screen.renderer, prepare(img, m), &src, &dst);
}

// A negative scale is a half turn of the positive one.
void draw_rota(double cx, double cy, double scale, double angle, int handle, bool trans, bool mirror) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw()) return;
    if (scale < 0) {
        scale = -scale;
        angle += 3.14159265358979323846;
    }
    // A picture shrunk to nothing draws nothing (SDL's fallback would
    // allocate for it on every call).
    if (scale == 0) return;
    double w = img->w * scale, h = img->h * scale;
    double reach = 0.5 * (w + h);  // covers the half diagonal at any angle
    if (!on_screen(cx - reach, cy - reach, cx + reach, cy + reach)) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    if (draw_rota_affine(img, cx, cy, scale, angle, mirror, m)) return;
    SDL_Rect src = source_rect(img);
    SDL_FRect dst = {float(cx - w * 0.5), float(cy - h * 0.5), float(w), float(h)};
    SDL_RenderCopyExF(screen.renderer, prepare(img, m), &src, &dst, angle * RADIANS_TO_DEGREES, nullptr,
                      mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Two triangles over the corners TL, TR, BR, BL. The vertex colours carry
// brightness and strength, so the texture's own modulation is left neutral.
void draw_quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, int handle,
               bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw()) return;
    double left = std::fmin(std::fmin(x1, x2), std::fmin(x3, x4));
    double right = std::fmax(std::fmax(x1, x2), std::fmax(x3, x4));
    double top = std::fmin(std::fmin(y1, y2), std::fmin(y3, y4));
    double bottom = std::fmax(std::fmax(y1, y2), std::fmax(y3, y4));
    if (!on_screen(left, top, right, bottom)) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    const double xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    if (draw_quad_affine(img, xs, ys, m)) return;
    SDL_Color vertex_color = m.color;
    m.color = SDL_Color{255, 255, 255, 255};
    Texture& tex = texture_of(img);
    apply_mods(tex.texture, &tex.mods, m);

    float u0 = float(img->x) / tex.w, u1 = float(img->x + img->w) / tex.w;
    float v0 = float(img->y) / tex.h, v1 = float(img->y + img->h) / tex.h;
    SDL_Vertex v[4] = {
        {{float(x1), float(y1)}, vertex_color, {u0, v0}},
        {{float(x2), float(y2)}, vertex_color, {u1, v0}},
        {{float(x3), float(y3)}, vertex_color, {u1, v1}},
        {{float(x4), float(y4)}, vertex_color, {u0, v1}},
    };
    static const int INDICES[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(screen.renderer, tex.texture, v, 4, INDICES, 6);
}

// Reversed corners mirror the picture on that axis.
void draw_stretched(int x1, int y1, int x2, int y2, int handle, bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw() || x1 == x2 || y1 == y2) return;
    int left = SDL_min(x1, x2), top = SDL_min(y1, y2);
    int64_t w = int64_t{SDL_max(x1, x2)} - left, h = int64_t{SDL_max(y1, y2)} - top;
    if (!on_screen(left, top, double(left) + w, double(top) + h) || w > INT32_MAX || h > INT32_MAX) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    SDL_Rect src = source_rect(img);
    SDL_Rect dst = {left, top, int(w), int(h)};
    int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y2 < y1 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopy(screen.renderer, prepare(img, m), &src, &dst);
    } else {
        SDL_RenderCopyEx(screen.renderer, prepare(img, m), &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    }
}

// The sub-rectangle is clipped to the picture; what is clipped off moves the
// destination with it.
void draw_sub(int x, int y, int sx, int sy, int w, int h, int handle, bool trans) {
    const Image* img = image_at(handle);
    if (img == nullptr || !can_draw() || w <= 0 || h <= 0) return;
    int64_t x0 = SDL_max(sx, 0), y0 = SDL_max(sy, 0);
    int64_t x1 = SDL_min(int64_t{sx} + w, int64_t{img->w}), y1 = SDL_min(int64_t{sy} + h, int64_t{img->h});
    if (x1 <= x0 || y1 <= y0) return;
    double dx = double(x) + double(x0 - sx), dy = double(y) + double(y0 - sy);
    if (!on_screen(dx, dy, dx + double(x1 - x0), dy + double(y1 - y0))) return;
    DrawMods m = image_mods(trans);
    if (invisible(m)) return;
    SDL_Rect src = {img->x + int(x0), img->y + int(y0), int(x1 - x0), int(y1 - y0)};
    SDL_Rect dst = {int(dx), int(dy), src.w, src.h};
    if (draw_copy_own(img, src.x, src.y, src.w, src.h, dst.x, dst.y, m)) return;
    SDL_RenderCopy(screen.renderer, prepare(img, m), &src, &dst);
}

// Filled or outlined; brightness scales the colour and the blend mode and
// strength apply as for pictures.
void draw_box(int x1, int y1, int x2, int y2, uint32_t c, bool fill) {
    if (!can_draw()) return;
    int left = SDL_max(SDL_min(x1, x2), -1), top = SDL_max(SDL_min(y1, y2), -1);
    int right = SDL_min(SDL_max(x1, x2), SCREEN_W + 1), bottom = SDL_min(SDL_max(y1, y2), SCREEN_H + 1);
    if (right <= left || bottom <= top || !on_screen(left, top, right, bottom)) return;
    DrawMods m = image_mods(false);
    if (invisible(m)) return;
    uint8_t r = uint8_t(((c >> 16) & 0xff) * m.color.r / 255), g = uint8_t(((c >> 8) & 0xff) * m.color.g / 255),
            b = uint8_t((c & 0xff) * m.color.b / 255);
    SDL_SetRenderDrawBlendMode(screen.renderer, m.blend);
    SDL_SetRenderDrawColor(screen.renderer, r, g, b, m.color.a);
    SDL_Rect rect = {left, top, right - left, bottom - top};
    if (fill) {
        SDL_RenderFillRect(screen.renderer, &rect);
    } else {
        SDL_RenderDrawRect(screen.renderer, &rect);
    }
}

// SDL keeps each queued draw command (boxes of one colour and blend merge
// into one) and reuses it after the flush; a frame that needs more than any
// frame before it allocates the rest. Queuing this many boxes of alternating
// colours, invisible, then flushing leaves that many commands to reuse.
void reserve_draw_commands() {
    constexpr int RESERVED_COMMANDS = 1024;
    const SDL_Rect corner = {0, 0, 1, 1};
    SDL_SetRenderDrawBlendMode(screen.renderer, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < RESERVED_COMMANDS; ++i) {
        SDL_SetRenderDrawColor(screen.renderer, 0, 0, uint8_t(i & 1), 0);
        SDL_RenderFillRect(screen.renderer, &corner);
    }
    SDL_RenderFlush(screen.renderer);
}

}  // namespace platform
