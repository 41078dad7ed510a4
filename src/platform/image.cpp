// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture table: handles onto textures, pictures cut into cells, blank
// pictures that receive screen captures.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace platform {

Texture textures[MAX_IMAGES];
Image images[MAX_IMAGES];
Image latin_images[MAX_IMAGES];  // the English variant of a handle's picture; texture 0: none
ClearMap clear_maps[CLEAR_MAP_COUNT];

namespace {

int clear_maps_used = 0;
// Up to two screenfuls: title cards, banners and flashes are drawn turned
// too, and the stage backgrounds (up to 1600 x 700) are then copied by the
// layer, so SDL never maps one onto the screen on its first draw in play.
constexpr int64_t KEPT_PIXELS_MAX = int64_t{SCREEN_W} * SCREEN_H * 2;

// Maps the visible blocks of a large picture with some see-through part
// (loading only; maps are never freed, there are few large pictures).
// True when every pixel has alpha 255 (a photograph, a card).
bool all_opaque(const uint32_t* pixels, int64_t count) {
    uint32_t alpha = 0xff000000u;
    for (int64_t i = 0; i < count; ++i) alpha &= pixels[i];
    return alpha == 0xff000000u;
}

int map_clear_blocks(const Decoded& d) {
    if (int64_t{d.w} * d.h < CLEAR_MAP_MIN_PIXELS || clear_maps_used == CLEAR_MAP_COUNT) return 0;
    const int across = (d.w + CLEAR_BLOCK - 1) / CLEAR_BLOCK, down = (d.h + CLEAR_BLOCK - 1) / CLEAR_BLOCK;
    if (across > CLEAR_BLOCKS_MAX || down > CLEAR_BLOCKS_MAX) return 0;
    ClearMap map{across, down, {}};
    bool any_clear = false;
    for (int y = 0; y < d.h; ++y) {
        const uint32_t* row = d.pixels + size_t(y) * d.w;
        for (int x = 0; x < d.w; ++x) {
            if ((row[x] >> 24) != 0) map.rows[y / CLEAR_BLOCK] |= uint64_t{1} << (x / CLEAR_BLOCK);
        }
    }
    for (int r = 0; r < down; ++r) {
        const uint64_t full = across == 64 ? ~uint64_t{0} : (uint64_t{1} << across) - 1;
        if (map.rows[r] != full) any_clear = true;
    }
    if (!any_clear) return 0;
    clear_maps[clear_maps_used] = map;
    return ++clear_maps_used;
}

int free_texture_slot() {
    for (int i = 0; i < MAX_IMAGES; i++) {
        if (textures[i].texture == nullptr) return i;
    }
    return -1;
}

int count_free_images() {
    int n = 0;
    for (int i = 0; i < MAX_IMAGES; i++) n += images[i].texture == 0;
    return n;
}

// Takes the lowest free image slot for the rectangle of texture slot t.
int add_image(int t, int x, int y, int w, int h) {
    for (int i = 0; i < MAX_IMAGES; i++) {
        if (images[i].texture != 0) continue;
        images[i] = Image{t + 1, x, y, w, h, 1};
        textures[t].users++;
        return i;
    }
    return -1;
}

// Registers an SDL texture in the texture table; the texture is destroyed
// when no slot is free.
int add_texture(SDL_Texture* texture, int w, int h) {
    int t = free_texture_slot();
    if (t < 0) {
        SDL_DestroyTexture(texture);
        return -1;
    }
    textures[t] = Texture{texture, w, h, 0, UNKNOWN_MODS, 0, false, nullptr};
    return t;
}

// Decodes a picture file into a new static texture slot. -1 on failure.
int load_texture(const char* path) {
    if (screen.renderer == nullptr) return -1;
    char full[PATH_CHARS];
    Decoded d;
    if (!resolve_path(path, full, sizeof full) || !decode_picture(full, &d)) return -1;
    SDL_RendererInfo info;
    bool fits = SDL_GetRendererInfo(screen.renderer, &info) == 0 &&
                (info.max_texture_width == 0 || d.w <= info.max_texture_width) &&
                (info.max_texture_height == 0 || d.h <= info.max_texture_height);
    SDL_Texture* texture =
        fits ? SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, d.w, d.h)
             : nullptr;
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, d.pixels, d.w * 4) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    int w = d.w, h = d.h;
    const int clear_map = texture != nullptr ? map_clear_blocks(d) : 0;
    // The software path keeps a sprite's pixels for its own blitter.
    uint32_t* kept = texture != nullptr && screen.own_blitter && int64_t{w} * h <= KEPT_PIXELS_MAX ? d.pixels : nullptr;
    if (kept == nullptr) std::free(d.pixels);
    if (texture == nullptr) return -1;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int t = add_texture(texture, w, h);
    if (t < 0) {
        std::free(kept);
        return -1;
    }
    textures[t].clear_map = clear_map;
    textures[t].pixels = kept;
    // Only large pictures are worth the look at start-up (a card, a backdrop).
    textures[t].opaque = kept != nullptr && int64_t{w} * h >= CLEAR_MAP_MIN_PIXELS && all_opaque(kept, int64_t{w} * h);
    return t;
}

void release_texture_user(int t) {
    Texture& tex = textures[t];
    if (--tex.users > 0) return;
    forget_row_strips(t);
    std::free(tex.pixels);
    SDL_DestroyTexture(tex.texture);
    tex = Texture{};
}

// ------------------------------------------------------------------ loaded files

// Pictures loaded from files, by file and cut. Loading an unchanged file
// again with the same cut (every stage entry loads its pictures again, and
// earlier stages' pictures are never released) hands back the same handles,
// so memory and the picture table stay flat over a long session. A file
// changed on disk since is loaded afresh.
constexpr int LOADED_FILE_SLOTS = 512;
constexpr int MAX_CACHED_CELLS = 16;

struct LoadedFile {
    uint64_t path_hash;      // 0: free
    int64_t size, mtime_ns;  // the file when it was loaded
    int count, across, down, w, h;  // the cut; count 0 for a whole picture
    int handles[MAX_CACHED_CELLS];
};
static_assert(std::is_trivially_copyable_v<LoadedFile>);
LoadedFile loaded_files[LOADED_FILE_SLOTS];

// The key of a picture file: its resolved name's hash, size and time. False
// when the file cannot be seen.
bool file_key(const char* path, LoadedFile* key) {
    char full[PATH_CHARS];
    struct stat st;
    if (!resolve_path(path, full, sizeof full) || stat(full, &st) != 0) return false;
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char* c = full; *c != '\0'; c++) h = (h ^ static_cast<uint8_t>(*c)) * 1099511628211ull;
    key->path_hash = h != 0 ? h : 1;
    key->size = st.st_size;
    key->mtime_ns = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool same_load(const LoadedFile& a, const LoadedFile& b) {
    return a.path_hash == b.path_hash && a.size == b.size && a.mtime_ns == b.mtime_ns && a.count == b.count &&
           a.across == b.across && a.down == b.down && a.w == b.w && a.h == b.h;
}

// The handles of an earlier load of the same file and cut, each counted
// once more; null when there is none.
const LoadedFile* reuse_load(const LoadedFile& key) {
    for (const LoadedFile& f : loaded_files) {
        if (f.path_hash == 0 || !same_load(f, key)) continue;
        const int n = f.count > 0 ? f.count : 1;
        for (int i = 0; i < n; i++) images[f.handles[i]].loads++;
        return &f;
    }
    return nullptr;
}

// Remembers a load (first free slot; a full table remembers nothing).
void remember_load(const LoadedFile& key, const int* handles) {
    const int n = key.count > 0 ? key.count : 1;
    if (n > MAX_CACHED_CELLS) return;
    for (LoadedFile& f : loaded_files) {
        if (f.path_hash == key.path_hash && f.count == key.count && f.across == key.across && f.down == key.down &&
            f.w == key.w && f.h == key.h) {
            f.path_hash = 0;  // an older copy of a changed file
        }
    }
    for (LoadedFile& f : loaded_files) {
        if (f.path_hash != 0) continue;
        f = key;
        std::memcpy(f.handles, handles, sizeof(int) * n);
        return;
    }
}

// Forgets the loads that handed out a handle being freed.
void forget_handle(int handle) {
    for (LoadedFile& f : loaded_files) {
        if (f.path_hash == 0) continue;
        const int n = f.count > 0 ? f.count : 1;
        for (int i = 0; i < n; i++) {
            if (f.handles[i] == handle) f.path_hash = 0;
        }
    }
}

}  // namespace

const Image* image_at(int handle) {
    if (handle < 0 || handle >= MAX_IMAGES) return nullptr;
    const Image* img = &images[handle];
    if (img->texture == 0) return nullptr;
    if (text_script() == TEXT_LATIN && latin_images[handle].texture != 0) return &latin_images[handle];
    return img;
}

namespace {

// A picture with words has its English variant at the same path under
// dat/img/en/; it is loaded beside the picture and drawn in its place while
// text is set in Latin. Quietly nothing for a picture without one.
void attach_latin_variant(int handle, const char* path) {
    constexpr char PICTURES[] = "dat/img/";
    constexpr int PREFIX = sizeof PICTURES - 1;
    if (std::strncmp(path, PICTURES, PREFIX) != 0) return;
    char variant[PATH_CHARS];
    if (std::snprintf(variant, sizeof variant, "%sen/%s", PICTURES, path + PREFIX) >= int{sizeof variant}) return;
    char full[PATH_CHARS];
    if (!resolve_path(variant, full, sizeof full) || access(full, R_OK) != 0) return;
    const int t = load_texture(variant);
    if (t < 0) return;
    latin_images[handle] = Image{t + 1, 0, 0, textures[t].w, textures[t].h, 1};
    textures[t].users++;
}

// Frees a handle's English variant with it.
void release_latin_variant(int handle) {
    const int t = latin_images[handle].texture - 1;
    latin_images[handle] = Image{};
    if (t >= 0) release_texture_user(t);
}

int load_picture(const char* path) {
    LoadedFile key = {};
    const bool keyed = file_key(path, &key);
    if (const LoadedFile* earlier = keyed ? reuse_load(key) : nullptr) return earlier->handles[0];
    int t = load_texture(path);
    if (t < 0) return -1;
    int handle = add_image(t, 0, 0, textures[t].w, textures[t].h);
    if (handle < 0) {
        SDL_DestroyTexture(textures[t].texture);
        textures[t] = Texture{};
        return handle;
    }
    if (keyed) remember_load(key, &handle);
    attach_latin_variant(handle, path);
    return handle;
}

// One texture, one image slot per cell pointing at its rectangle, so a
// sheet of cells costs one upload and draws need no texture switches.
int load_picture_cells(const char* path, int count, int across, int down, int w, int h, int* out) {
    if (out == nullptr || count <= 0) return -1;
    for (int i = 0; i < count; i++) out[i] = -1;
    if (across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > across * down) return -1;
    LoadedFile key = {};
    const bool keyed = file_key(path, &key);
    key.count = count;
    key.across = across;
    key.down = down;
    key.w = w;
    key.h = h;
    if (const LoadedFile* earlier = keyed ? reuse_load(key) : nullptr) {
        std::memcpy(out, earlier->handles, sizeof(int) * count);
        return 0;
    }
    if (count_free_images() < count) return -1;
    int t = load_texture(path);
    if (t < 0) return -1;
    if (static_cast<int64_t>(across) * w > textures[t].w || static_cast<int64_t>(down) * h > textures[t].h) {
        SDL_DestroyTexture(textures[t].texture);
        textures[t] = Texture{};
        return -1;
    }
    for (int i = 0; i < count; i++) out[i] = add_image(t, (i % across) * w, (i / across) * h, w, h);
    if (keyed) remember_load(key, out);
    return 0;
}

}  // namespace

// The public loads: each call goes into the picture log.
int load_image(const char* path) {
    const int handle = load_picture(path);
    log_picture_call(PICTURE_LOAD, path, 0, 0, 0, 0, 0, handle);
    return handle;
}

int load_image_cells(const char* path, int count, int across, int down, int w, int h, int* out) {
    const int status = load_picture_cells(path, count, across, down, w, h, out);
    log_picture_call(PICTURE_CELLS, path, count, across, down, w, h, out != nullptr && count > 0 ? out[0] : -1);
    return status;
}

int image_size(int handle, int* w, int* h) {
    const Image* img = image_at(handle);
    if (w != nullptr) *w = img != nullptr ? img->w : 0;
    if (h != nullptr) *h = img != nullptr ? img->h : 0;
    return img != nullptr ? 0 : -1;
}

namespace {

// A render-target texture cleared to transparent black.
int make_blank_picture(int w, int h) {
    if (screen.renderer == nullptr || w <= 0 || h <= 0 || w > 8192 || h > 8192) return -1;
    SDL_Texture* texture =
        SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture == nullptr) return -1;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(screen.renderer, texture);
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 0);
    SDL_RenderClear(screen.renderer);
    SDL_SetRenderTarget(screen.renderer, drawing_target());
    int t = add_texture(texture, w, h);
    if (t < 0) return -1;
    int handle = add_image(t, 0, 0, w, h);
    if (handle < 0) {
        SDL_DestroyTexture(texture);
        textures[t] = Texture{};
    }
    return handle;
}

}  // namespace

int make_blank_image(int w, int h) {
    const int handle = make_blank_picture(w, h);
    log_picture_call(PICTURE_BLANK, nullptr, 0, 0, 0, w, h, handle);
    return handle;
}

// Reads the rectangle back from the drawing target and uploads it to the
// picture's top-left corner, both clipped to the screen and the picture.
int capture_screen(int x1, int y1, int x2, int y2, int handle) {
    const Image* img = image_at(handle);
    if (img == nullptr || screen.renderer == nullptr) return -1;
    int left = SDL_max(x1, 0), top = SDL_max(y1, 0);
    int right = SDL_min(SDL_min(x2, SCREEN_W), left + img->w);
    int bottom = SDL_min(SDL_min(y2, SCREEN_H), top + img->h);
    if (right <= left || bottom <= top) return -1;
    SDL_Rect src = {left, top, right - left, bottom - top};
    if (SDL_RenderReadPixels(screen.renderer, &src, SDL_PIXELFORMAT_ARGB8888, screen_pixels, src.w * 4) != 0) {
        return -1;
    }
    SDL_Rect dst = {img->x, img->y, src.w, src.h};
    return SDL_UpdateTexture(textures[img->texture - 1].texture, &dst, screen_pixels, src.w * 4) == 0 ? 0 : -1;
}

// A handle that several loads returned is freed by the last delete.
void delete_image(int handle) {
    log_picture_call(PICTURE_DELETE, nullptr, handle, 0, 0, 0, 0, handle);
    if (image_at(handle) == nullptr) return;
    if (--images[handle].loads > 0) return;
    int t = images[handle].texture - 1;
    images[handle] = Image{};
    forget_handle(handle);
    release_texture_user(t);
    release_latin_variant(handle);
}

void images_shutdown() {
    forget_row_strips(-1);
    clear_maps_used = 0;
    for (int t = 0; t < MAX_IMAGES; t++) {
        if (textures[t].texture != nullptr) SDL_DestroyTexture(textures[t].texture);
        std::free(textures[t].pixels);
        textures[t] = Texture{};
        images[t] = Image{};
        latin_images[t] = Image{};
    }
    for (LoadedFile& f : loaded_files) f = LoadedFile{};
    clear_picture_log();
}

void* native_texture(int handle) {
    const Image* img = image_at(handle);
    return img != nullptr ? textures[img->texture - 1].texture : nullptr;
}

}  // namespace platform
