// Start-up, the window (or the headless surface), events, presenting with
// vsync or timer pacing, and screenshots.
#include <cstdio>

#include "platform/internal.h"

namespace platform {

Screen screen = {};
uint32_t screen_pixels[SCREEN_W * SCREEN_H];

namespace {

constexpr int CAPTION_CHARS = 256;
constexpr int TARGET_HZ = 60;
constexpr int FAST_FRAME_MS = 12;      // a vsync'd 60 Hz present never returns this soon
constexpr int FAST_FRAMES_TO_DISTRUST = 30;
constexpr int MAX_FRAMES_BEHIND = 5;   // pacing forgets a stall longer than this

char caption[CAPTION_CHARS] = "Quellmark";
bool quit_requested = false;
bool pace_enabled = true;

// Frame pacing: vsync alone on a ~60 Hz display, otherwise a timer.
struct Pacing {
    bool use_timer;
    uint64_t next_tick;     // performance counter of the next frame (timer mode)
    uint64_t last_present;  // for spotting a vsync that does not wait
    int fast_frames;
};
static_assert(std::is_trivially_copyable_v<Pacing>);
Pacing pacing = {};

// Uses vsync when the renderer has it and the window's display runs at about
// 60 Hz; otherwise turns vsync off and paces with the timer.
void choose_pacing() {
    SDL_RendererInfo info;
    bool vsync = SDL_GetRendererInfo(screen.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(screen.window);
    bool sixty = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 59 &&
                 mode.refresh_rate <= 61;
    if (vsync && !sixty) SDL_RenderSetVSync(screen.renderer, 0);
    if (!vsync && sixty) SDL_RenderSetVSync(screen.renderer, 1);  // after a move back to a 60 Hz display
    pacing.use_timer = !(vsync && sixty) && pace_enabled;
    pacing.fast_frames = 0;
    pacing.next_tick = 0;
}

// Waits out the rest of the frame. With vsync, only watches for presents
// that return at once (minimised window, compositor without vsync) and
// falls back to the timer.
void pace() {
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    if (!pacing.use_timer) {
        bool fast = pacing.last_present != 0 && (now - pacing.last_present) * 1000 < freq * FAST_FRAME_MS;
        pacing.fast_frames = fast ? pacing.fast_frames + 1 : 0;
        pacing.last_present = now;
        if (pace_enabled && pacing.fast_frames > FAST_FRAMES_TO_DISTRUST) pacing.use_timer = true;
        return;
    }
    uint64_t period = freq / TARGET_HZ;
    if (pacing.next_tick == 0 || now > pacing.next_tick + period * MAX_FRAMES_BEHIND) pacing.next_tick = now;
    pacing.next_tick += period;
    while (now < pacing.next_tick) {
        uint64_t left_ms = (pacing.next_tick - now) * 1000 / freq;
        if (left_ms > 1) SDL_Delay(Uint32(left_ms - 1));  // sleep most of it, spin the last millisecond
        now = SDL_GetPerformanceCounter();
    }
}

void toggle_full_screen() {
    bool full = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(screen.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool is_full_screen_key(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
    bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

// Headless: a software renderer drawing onto a 1000 x 750 ARGB surface.
// SDL itself initialises nothing, so no display or audio device is needed.
bool open_headless() {
    if (SDL_Init(0) != 0) return false;
    screen.surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (screen.surface == nullptr) return false;
    screen.renderer = SDL_CreateSoftwareRenderer(screen.surface);
    return screen.renderer != nullptr;
}

// Windowed: a resizable window, an accelerated renderer (software when that
// fails) and a 1000 x 750 canvas that present letterboxes into the window.
bool open_window() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no pads is fine
    screen.window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_W, SCREEN_H,
                                     SDL_WINDOW_RESIZABLE);
    if (screen.window == nullptr) return false;
    screen.renderer = SDL_CreateRenderer(screen.window, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE);
    if (screen.renderer == nullptr) screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (screen.renderer == nullptr) return false;
    SDL_RenderSetLogicalSize(screen.renderer, SCREEN_W, SCREEN_H);
    screen.canvas =
        SDL_CreateTexture(screen.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
    if (screen.canvas == nullptr) return false;
    SDL_SetTextureBlendMode(screen.canvas, SDL_BLENDMODE_NONE);  // the canvas's alpha means nothing on screen
    SDL_SetTextureScaleMode(screen.canvas, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(screen.renderer, screen.canvas);
    choose_pacing();
    return true;
}

}  // namespace

void set_caption(const char* utf8) {
    std::snprintf(caption, sizeof caption, "%s", utf8 != nullptr ? utf8 : "");
    if (screen.window != nullptr) SDL_SetWindowTitle(screen.window, caption);
}

int init(const Options& options) {
    if (screen.renderer != nullptr) shutdown();
    install_memory_counters();
    seed_random(options.seed);
    set_dat_dir(options.dat_dir);
    reset_draw_state();
    reset_clock();
    quit_requested = false;
    pace_enabled = options.pace;
    pacing = Pacing{};
    screen = Screen{};
    screen.headless = options.headless;
    screen.drawing = true;
    if (!(options.headless ? open_headless() : open_window())) {
        std::fprintf(stderr, "platform: %s\n", SDL_GetError());
        shutdown();
        return -1;
    }
    text_init();  // without fonts the game still runs; text draws nothing
    sound_init(!options.headless);
    input_init(!options.headless);
    clear_screen();
    return 0;
}

int select_back_buffer() {
    if (screen.renderer == nullptr) return -1;
    return SDL_SetRenderTarget(screen.renderer, drawing_target()) == 0 ? 0 : -1;
}

void shutdown() {
    sound_shutdown();
    input_shutdown();
    files_shutdown();
    if (screen.renderer != nullptr) {
        text_shutdown();
        images_shutdown();
    }
    if (screen.canvas != nullptr) SDL_DestroyTexture(screen.canvas);
    if (screen.renderer != nullptr) SDL_DestroyRenderer(screen.renderer);
    if (screen.surface != nullptr) SDL_FreeSurface(screen.surface);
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
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) choose_pacing();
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
    SDL_SetRenderTarget(screen.renderer, nullptr);
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    SDL_RenderCopy(screen.renderer, screen.canvas, nullptr, nullptr);
    SDL_RenderPresent(screen.renderer);
    SDL_SetRenderTarget(screen.renderer, screen.canvas);
    sound_tick_silent();
    pace();
}

void set_drawing_enabled(bool on) { screen.drawing = on; }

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
