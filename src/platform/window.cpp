// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the window (or the headless surface), events, presenting with
// vsync where the display has it, and screenshots.
#include <cstdio>

#include <malloc.h>

#include "platform/internal.h"

namespace platform {

Screen screen = {};
uint32_t screen_pixels[SCREEN_W * SCREEN_H];

namespace {

constexpr int CAPTION_CHARS = 256;
char caption[CAPTION_CHARS] = "Quellmark";
bool quit_requested = false;
bool focused = true;
uint32_t hotkeys = 0;

void toggle_full_screen() {
    bool full = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(screen.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// F3 and F12 belong to the program, not the game: they work during replays.
void note_hotkey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    if (key.keysym.scancode == SDL_SCANCODE_F3) hotkeys |= HOTKEY_FRAME_TIME;
    if (key.keysym.scancode == SDL_SCANCODE_F12) hotkeys |= HOTKEY_SCREENSHOT;
}

bool is_full_screen_key(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
    bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

// Headless: a software renderer drawing onto a 1000 x 750 ARGB surface.
// SDL itself initialises nothing, so no display or audio device is needed.
bool open_headless() { return SDL_Init(0) == 0 && open_headless_drawing(); }

// Windowed: a resizable window and the drawing path the choice asks for.
bool open_window(bool fullscreen, const char* app_id, RendererChoice choice) {
    if (app_id != nullptr) {
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", app_id);
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", app_id);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no pads is fine
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    screen.window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H, flags);
    return screen.window != nullptr && open_window_drawing(choice);
}

// True while no picture has been made with the current renderer.
bool no_pictures_yet() {
    for (const Texture& t : textures) {
        if (t.texture != nullptr) return false;
    }
    return true;
}

}  // namespace

void set_caption(const char* utf8) {
    std::snprintf(caption, sizeof caption, "%s", utf8 != nullptr ? utf8 : "");
    if (screen.window != nullptr) SDL_SetWindowTitle(screen.window, caption);
}

namespace {

// Picture buffers (a screenful is 3 MB) stay in the heap when freed instead
// of going back to the system, so the next picture decoded reuses pages
// already mapped rather than faulting in fresh ones.
constexpr int HEAP_MMAP_THRESHOLD = 64 << 20;
constexpr int HEAP_TRIM_THRESHOLD = 256 << 20;

}  // namespace

int init(const Options& options) {
    if (screen.renderer != nullptr) shutdown();
    mallopt(M_MMAP_THRESHOLD, HEAP_MMAP_THRESHOLD);
    mallopt(M_TRIM_THRESHOLD, HEAP_TRIM_THRESHOLD);
    install_memory_counters();
    seed_random(options.seed);
    set_dat_dir(options.dat_dir);
    set_player_files(options.player_files, options.player_dir);
    reset_draw_state();
    reset_clock();
    quit_requested = false;
    focused = true;
    hotkeys = 0;
    screen = Screen{};
    screen.headless = options.headless;
    screen.drawing = true;
    if (!(options.headless ? open_headless() : open_window(options.fullscreen, options.app_id, options.renderer))) {
        std::fprintf(stderr, "platform: %s\n", SDL_GetError());
        shutdown();
        return -1;
    }
    if (screen.own_blitter) bands_start();
    text_init();  // without fonts the game still runs; text draws nothing
    sound_init(!options.headless);
    input_init(!options.headless);
    reserve_draw_commands();
    clear_screen();
    return 0;
}

int reopen_renderer(RendererChoice choice) {
    if (screen.window == nullptr || !no_pictures_yet()) return -1;
    bands_stop();
    text_shutdown();  // its cached texts belong to the old renderer
    close_drawing();
    if (!open_window_drawing(choice)) {
        std::fprintf(stderr, "platform: %s\n", SDL_GetError());
        return -1;
    }
    if (screen.own_blitter) bands_start();
    text_init();
    reserve_draw_commands();
    clear_screen();
    return select_back_buffer();
}

int select_back_buffer() {
    if (screen.renderer == nullptr) return -1;
    return SDL_SetRenderTarget(screen.renderer, drawing_target()) == 0 ? 0 : -1;
}

void shutdown() {
    bands_stop();
    sound_shutdown();
    input_shutdown();
    files_shutdown();
    player_files_shutdown();
    if (screen.renderer != nullptr) {
        text_shutdown();
        images_shutdown();
    }
    close_drawing();
    if (screen.window != nullptr) SDL_DestroyWindow(screen.window);
    screen = Screen{};
    SDL_Quit();
}

int process_messages() {
    if (screen.window == nullptr) return quit_requested ? 1 : 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: quit_requested = true; break;
            case SDL_KEYDOWN:
                if (is_full_screen_key(event.key)) toggle_full_screen();
                note_hotkey(event.key);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED: input_handle_event(event); break;
            default: break;
        }
    }
    return quit_requested ? 1 : 0;
}

int clear_screen() {
    if (!can_draw()) return screen.renderer != nullptr ? 0 : -1;
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(screen.renderer) == 0 ? 0 : -1;
}

// Draws the debug overlay, then shows the canvas letterboxed in the window
// (headless: just finishes the frame's drawing).
void present() {
    if (screen.renderer == nullptr) return;
    flush_debug_lines();
    if (screen.headless) {
        SDL_RenderFlush(screen.renderer);
        return;
    }
    present_frame();
}

void sleep_ms(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

bool window_focused() { return screen.window == nullptr || focused; }

uint32_t take_hotkeys() {
    const uint32_t pressed = hotkeys;
    hotkeys = 0;
    return pressed;
}

void set_drawing_enabled(bool on) { screen.drawing = on; }

bool drawing_enabled() { return can_draw(); }

void* native_renderer() { return screen.renderer; }

// Reads the drawing target back (flushing queued draws) and writes it as PNG.
int save_screenshot(const char* path) {
    char full[PATH_CHARS];
    if (screen.renderer == nullptr || !resolve_path(path, full, sizeof full)) return -1;
    if (SDL_RenderReadPixels(screen.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, screen_pixels, SCREEN_W * 4) != 0) {
        return -1;
    }
    return write_png_rgb(full, screen_pixels, SCREEN_W, SCREEN_H) ? 0 : -1;
}

}  // namespace platform
