// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// State and helpers shared by the platform layer's own files. Nothing outside
// src/platform includes this header.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

// ---------------------------------------------------------------- window.cpp

// The screen: a window with a 1000 x 750 canvas texture (the GPU path), or
// a software renderer and the layer's blitter drawing straight onto a 1000 x
// 750 ARGB surface (headless, and the windowed software path, which shows
// the surface through one streaming texture of the window's renderer).
struct Screen {
    SDL_Window* window;      // null when headless
    SDL_Renderer* renderer;  // what draws; null before init
    SDL_Surface* surface;    // software drawing target
    SDL_Texture* canvas;     // GPU drawing target, copied letterboxed at present
    SDL_Renderer* presenter; // windowed software path: the window's renderer, else null
    SDL_Texture* stream;     // windowed software path: the surface's copy on the window
    bool headless;
    bool own_blitter;        // drawing goes to `surface` (headless or windowed software)
    bool drawing;            // false: every draw is a no-op
};
static_assert(std::is_trivially_copyable_v<Screen>);
extern Screen screen;

// One screenful of ARGB pixels, shared by capture_screen and save_screenshot.
extern uint32_t screen_pixels[SCREEN_W * SCREEN_H];

// The texture draws go to (the canvas), or null for the renderer's own target.
inline SDL_Texture* drawing_target() { return screen.canvas; }
// True when a draw call should reach SDL at all.
inline bool can_draw() { return screen.renderer != nullptr && screen.drawing; }

// ---------------------------------------------------------------- renderer.cpp

// Opens the surface and SDL's software renderer on it (headless).
bool open_headless_drawing();
// Opens the window's renderer and, per the choice, the GPU path (a canvas
// texture) or the software path (a surface shown through a streaming texture).
bool open_window_drawing(RendererChoice choice);
// Destroys what the open functions made; the window stays.
void close_drawing();
// Grows the renderer's pool of queued draw commands once, at start-up, so a
// frame that queues more boxes than any before it does not allocate.
void reserve_draw_commands();
// Shows the drawn frame in the window, letterboxed.
void present_frame();

// ---------------------------------------------------------------- bands.cpp

// A draw's rows [y_first, y_end) as one call of fn, or (a large draw while
// the helper thread runs) calls on disjoint blocks of rows, shared between
// the caller's thread and the helper. fn must touch only its own rows and
// its thread's own scratch.
using BandFn = void (*)(const void* context, int y_first, int y_end);
void run_bands(BandFn fn, const void* context, int y_first, int y_end, int64_t pixels);
template <class Body>
void for_row_bands(int y_first, int y_end, int64_t pixels, const Body& body) {
    run_bands([](const void* b, int first, int end) { (*static_cast<const Body*>(b))(first, end); }, &body, y_first,
              y_end, pixels);
}
// The helper thread: started with a software screen, stopped at shutdown.
void bands_start();
void bands_stop();

// ---------------------------------------------------------------- draw.cpp

// The SDL modulation last set on a texture; redundant calls are skipped.
struct TextureMods {
    uint32_t color;  // a << 24 | r << 16 | g << 8 | b
    int8_t blend;    // SDL_BlendMode index (see mods_blend_index), -1 unknown
    int8_t scale;    // SDL_ScaleMode, -1 unknown
};
static_assert(std::is_trivially_copyable_v<TextureMods>);
constexpr TextureMods UNKNOWN_MODS = {0, -1, -1};

// What the current blend, brightness and filtering mean for one draw.
struct DrawMods {
    SDL_BlendMode blend;
    SDL_Color color;  // brightness and strength (alpha)
    SDL_ScaleMode scale;
};

// Modulation of an image draw; `trans` false draws opaque unless a blend is set.
DrawMods image_mods(bool trans);
// Modulation of a text draw in colour `rgb` (0xRRGGBB).
DrawMods text_mods(uint32_t rgb);
// Sets the texture's modulation to `m`, touching SDL only for what changed.
void apply_mods(SDL_Texture* texture, TextureMods* cache, const DrawMods& m);
// True when a draw covering (x0, y0)-(x1, y1) can touch the screen.
inline bool on_screen(double x0, double y0, double x1, double y1) {
    return x1 > 0 && y1 > 0 && x0 < SCREEN_W && y0 < SCREEN_H;  // NaN fails too
}
// Resets blend, brightness and filtering to their start-up values.
void reset_draw_state();
// Saves the draw state and resets it (overlays); pop_draw_state restores it.
void push_neutral_draw_state();
void pop_draw_state();

// ---------------------------------------------------------------- image.cpp

// Which blocks of a large picture hold any visible pixel, so that a
// blended draw of it can leave out its see-through parts (a screen frame
// is mostly hole). Bit c of rows[r] is the block at column c, row r.
constexpr int CLEAR_BLOCK = 50;        // pixels a side
constexpr int CLEAR_BLOCKS_MAX = 64;   // blocks across and down at most
constexpr int CLEAR_MAP_COUNT = 16;    // large pictures that keep a map
constexpr int CLEAR_MAP_MIN_PIXELS = 256 * 256;
struct ClearMap {
    int across, down;
    uint64_t rows[CLEAR_BLOCKS_MAX];
};
static_assert(std::is_trivially_copyable_v<ClearMap>);

// One SDL texture, shared by every image slot cut from it.
struct Texture {
    SDL_Texture* texture;  // null: free
    int w, h;
    int users;             // image slots pointing here
    TextureMods mods;
    int clear_map;         // index into clear_maps + 1; 0: none
    bool opaque;           // kept pixels all have alpha 255: a blended unscaled draw is a copy
    uint32_t* pixels;      // software path: the decoded pixels of a sprite-sized picture (malloc'd), or null
};
// One picture handle: a rectangle of a texture.
struct Image {
    int texture;  // texture slot + 1; 0: free
    int x, y, w, h;
    int loads;    // loads that returned this handle; delete_image frees it at 0
};
static_assert(std::is_trivially_copyable_v<Texture> && std::is_trivially_copyable_v<Image>);
extern Texture textures[MAX_IMAGES];
extern Image images[MAX_IMAGES];
extern Image latin_images[MAX_IMAGES];
extern ClearMap clear_maps[CLEAR_MAP_COUNT];

// The script text is set in now (text.cpp).
TextScript text_script();
// The image of a handle (its English variant while text is set in Latin),
// or null for an invalid or freed handle.
const Image* image_at(int handle);
inline Texture& texture_of(const Image* img) { return textures[img->texture - 1]; }


// A decoded picture: malloc'd ARGB8888 pixels (0xAARRGGBB), rows packed.
struct Decoded {
    uint32_t* pixels;
    int w, h;
};
// Decodes a PNG or JPEG file chosen by its first bytes (codec.cpp). On
// failure nothing is left allocated.
bool decode_picture(const char* resolved_path, Decoded* out);
// Writes ARGB pixels (w <= SCREEN_W) as an 8-bit RGB PNG (codec.cpp).
bool write_png_rgb(const char* resolved_path, const uint32_t* argb, int w, int h);
// Software path: draws the picture centred at (cx, cy), scaled (> 0), turned
// clockwise and mirrored, straight onto the screen surface from its kept
// pixels (affine.cpp). False when it cannot (the caller then uses SDL).
bool draw_rota_affine(const Image* img, double cx, double cy, double scale, double angle, bool mirror,
                      const DrawMods& m);
// Software path: maps the picture onto the quadrilateral with corners xs, ys
// (its top-left, top-right, bottom-right, bottom-left) as SDL's software
// geometry would, with m.color the corners' colour (quads.cpp). False when
// it cannot (the caller then uses SDL).
bool draw_quad_affine(const Image* img, const double xs[4], const double ys[4], const DrawMods& m);
// Software path: copies the texels (sx, sy, w, h) of the picture's texture
// unscaled to (dx, dy) with SDL's blitter arithmetic (copies.cpp). False
// when it cannot (the caller then uses SDL).
bool draw_copy_own(const Image* img, int sx, int sy, int w, int h, int dx, int dy, const DrawMods& m);
// Drops the row strips made from texture slot t (-1: all) (draw.cpp).
void forget_row_strips(int t);
// Destroys every texture of the image table (shutdown).
void images_shutdown();

// ---------------------------------------------------------------- text.cpp

// Opens fontconfig and the default fonts. 0 or -1 (text then draws nothing).
int text_init();
void text_shutdown();
// Draws this frame's debug lines over the screen and forgets them (present).
void flush_debug_lines();

// ---------------------------------------------------------------- sound.cpp

// Opens the audio device when `open_device`, else mixes only on request.
void sound_init(bool open_device);
void sound_shutdown();

// ---------------------------------------------------------------- input.cpp

void input_init(bool open_pads);
void input_shutdown();
// Controller hot-plug events from process_messages.
void input_handle_event(const SDL_Event& event);
// Joypad 1 when one is open, else null.
SDL_GameController* open_joypad();

// ---------------------------------------------------------------- files.cpp

constexpr int PATH_CHARS = 4096;
// What write_file_atomic appends to a file's name for its temporary copy.
constexpr const char* TEMP_SUFFIX = ".tmp";
// Resolves a game path into out ("dat/..." against the data folder). False
// when it does not fit.
bool resolve_path(const char* path, char* out, int out_size);
// Counts a load for loads_made (resolve_path counts its own).
void note_load();
void files_shutdown();

// ---------------------------------------------------------------- player_files.cpp

// Removes the scratch folder, if one was made, and forgets the choice.
void player_files_shutdown();

// ---------------------------------------------------------------- misc.cpp

// Routes SDL's allocator through counting wrappers (once, before SDL_Init).
void install_memory_counters();
void reset_clock();

// ---------------------------------------------------------------- state.cpp

// The random stream (misc.cpp) and the draw state (draw.cpp) as state blocks.
StateBlock random_state_block();
StateBlock draw_state_block();
StateBlock saved_draw_state_block();
// Appends a picture call and its first handle (or -1) to the picture log.
void log_picture_call(PictureCall call, const char* path, int count, int across, int down, int w, int h,
                      int result);
// Forgets the log (shutdown).
void clear_picture_log();

}  // namespace platform
