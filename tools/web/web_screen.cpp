// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's screen: the game draws headless with the platform's own
// blitter into its 1000 x 750 surface; each shown frame is copied onto the
// canvas through SDL's window surface (a 2D canvas, no WebGL). Giving the
// platform the window makes it read the keyboard and pads as on the desktop.
#include "web_screen.h"

#include <cstdio>

#include "platform/headless.h"
#include "platform/internal.h"

// Pulls in the JavaScript helpers SDL's sound needs (tools/web/sdl_sound.js).
extern "C" void quellmark_sdl_sound_support();

namespace web {

namespace {

SDL_AudioDeviceID sound_device = 0;
bool sound_tried = false;

// The device pulls the mix of every playing sound, as the runner's mixer does.
void pull_sound(void*, Uint8* out, int bytes) {
    platform::mix_audio(reinterpret_cast<int16_t*>(out), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

bool anything_held() {
    uint8_t keys[256];
    platform::keyboard_state(keys);
    for (uint8_t k : keys) {
        if (k != 0) return true;
    }
    return platform::joypad_state() != 0;
}

}  // namespace

bool open_screen() {
    using platform::screen;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "quellmark: %s\n", SDL_GetError());
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no Gamepad API is fine
    screen.window = SDL_CreateWindow("Quellmark", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, platform::SCREEN_W,
                                     platform::SCREEN_H, 0);
    if (screen.window == nullptr || SDL_GetWindowSurface(screen.window) == nullptr) {
        std::fprintf(stderr, "quellmark: %s\n", SDL_GetError());
        return false;
    }
    platform::input_init(true);
    return true;
}

void present_screen() {
    using platform::screen;
    SDL_Surface* canvas = screen.window != nullptr ? SDL_GetWindowSurface(screen.window) : nullptr;
    if (canvas == nullptr || screen.surface == nullptr) return;
    SDL_RenderFlush(screen.renderer);
    SDL_BlitSurface(screen.surface, nullptr, canvas, nullptr);
    SDL_UpdateWindowSurface(screen.window);
}

void start_sound_on_first_press() {
    if (sound_tried || !anything_held()) return;
    sound_tried = true;
    quellmark_sdl_sound_support();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want = {};
    want.freq = platform::AUDIO_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = pull_sound;
    sound_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (sound_device == 0) {
        std::fprintf(stderr, "quellmark: no sound (%s); playing without it\n", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(sound_device, 0);
}

void close_screen() {
    if (sound_device != 0) SDL_CloseAudioDevice(sound_device);
    sound_device = 0;
}

}  // namespace web
