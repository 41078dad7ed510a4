// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing path and presentation. The GPU path draws with SDL's renderer
// into a canvas texture; the software path draws with SDL's software renderer
// and the layer's own blitter onto a surface, which the window shows through
// one streaming texture (headless: the surface is all there is).
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // glGetString's GL_RENDERER
// OpenGL drivers that rasterise on the CPU: drawing through them costs more
// than the layer's own blitter.
constexpr const char* CPU_RASTERISERS[] = {"llvmpipe", "softpipe", "swrast"};

// True when the renderer draws on a GPU: not SDL's software renderer, and
// not OpenGL on one of Mesa's CPU rasterisers.
bool is_accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return true;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string != nullptr ? get_string(GL_RENDERER_NAME) : nullptr;
    if (name == nullptr) return true;
    for (const char* cpu : CPU_RASTERISERS) {
        if (std::strstr(reinterpret_cast<const char*>(name), cpu) != nullptr) return false;
    }
    return true;
}

// The 1000 x 750 ARGB surface and SDL's software renderer on it.
bool open_software_drawing() {
    screen.surface = SDL_CreateRGBSurfaceWithFormat(0, SCREEN_W, SCREEN_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (screen.surface == nullptr) return false;
    screen.renderer = SDL_CreateSoftwareRenderer(screen.surface);
    screen.own_blitter = screen.renderer != nullptr;
    return screen.own_blitter;
}

// A 1000 x 750 texture of the window's renderer, shown letterboxed and
// filtered at present; null when SDL refuses.
SDL_Texture* make_window_picture(SDL_Renderer* renderer, SDL_TextureAccess access) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, SCREEN_W, SCREEN_H);
    if (texture == nullptr) return nullptr;
    SDL_RenderSetLogicalSize(renderer, SCREEN_W, SCREEN_H);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // its alpha means nothing on screen
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// GPU path: the window's renderer draws into a canvas texture.
bool open_gpu_drawing(SDL_Renderer* window_renderer) {
    screen.renderer = window_renderer;
    screen.canvas = make_window_picture(window_renderer, SDL_TEXTUREACCESS_TARGET);
    return screen.canvas != nullptr && SDL_SetRenderTarget(window_renderer, screen.canvas) == 0;
}

// Software path: the window's renderer only shows the drawn surface.
bool open_windowed_software(SDL_Renderer* window_renderer) {
    screen.presenter = window_renderer;
    screen.stream = make_window_picture(window_renderer, SDL_TEXTUREACCESS_STREAMING);
    return screen.stream != nullptr && open_software_drawing();
}

}  // namespace

bool open_headless_drawing() { return open_software_drawing(); }

bool open_window_drawing(RendererChoice choice) {
    SDL_Renderer* window_renderer = SDL_CreateRenderer(
        screen.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (window_renderer == nullptr) window_renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (window_renderer == nullptr) return false;
    const bool gpu = choice == RENDERER_GPU || (choice == RENDERER_AUTOMATIC && is_accelerated(window_renderer));
    return gpu ? open_gpu_drawing(window_renderer) : open_windowed_software(window_renderer);
}

void close_drawing() {
    if (screen.canvas != nullptr) SDL_DestroyTexture(screen.canvas);
    if (screen.stream != nullptr) SDL_DestroyTexture(screen.stream);
    if (screen.renderer != nullptr) SDL_DestroyRenderer(screen.renderer);
    if (screen.presenter != nullptr) SDL_DestroyRenderer(screen.presenter);
    if (screen.surface != nullptr) SDL_FreeSurface(screen.surface);
    screen.canvas = screen.stream = nullptr;
    screen.renderer = screen.presenter = nullptr;
    screen.surface = nullptr;
    screen.own_blitter = false;
}

// Shows the finished frame: the canvas (GPU path) or the surface through
// the streaming texture (software path), letterboxed in the window.
void present_frame() {
    SDL_Renderer* shown = screen.presenter != nullptr ? screen.presenter : screen.renderer;
    SDL_Texture* picture = screen.presenter != nullptr ? screen.stream : screen.canvas;
    if (screen.presenter != nullptr) {
        SDL_RenderFlush(screen.renderer);
        SDL_UpdateTexture(screen.stream, nullptr, screen.surface->pixels, screen.surface->pitch);
    } else {
        SDL_SetRenderTarget(shown, nullptr);
    }
    SDL_SetRenderDrawColor(shown, 0, 0, 0, 255);
    SDL_RenderClear(shown);
    SDL_RenderCopy(shown, picture, nullptr, nullptr);
    SDL_RenderPresent(shown);
    if (screen.presenter == nullptr) SDL_SetRenderTarget(shown, screen.canvas);
}

const char* drawing_path_name() {
    if (screen.window == nullptr) return "headless";
    return screen.own_blitter ? "software" : "gpu";
}

}  // namespace platform
