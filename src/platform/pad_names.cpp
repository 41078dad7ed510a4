// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Joypad buttons named as the pad in hand labels them: the options screen
// shows "Cross" or "L1" rather than a bit number.
#include "platform/internal.h"

#include <iterator>

namespace platform {

namespace {

constexpr int BUTTON_COUNT = JOYPAD_BIT_COUNT - JOYPAD_A;

// The labels printed on the common layouts, for the buttons of bits 4..15
// in bit order. SDL reports the face buttons by position (A is the bottom
// one) except on Nintendo pads, where by default it follows their labels.
enum Layout : int { LAYOUT_XBOX, LAYOUT_PLAYSTATION, LAYOUT_NINTENDO, LAYOUT_COUNT };
constexpr const char* LABELS[LAYOUT_COUNT][BUTTON_COUNT] = {
    // A, B, X, Y, left and right shoulder, back, start, sticks, guide, misc
    {"A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LS", "RS", "Guide", "Share"},                      // Xbox, and any other pad
    {"Cross", "Circle", "Square", "Triangle", "L1", "R1", "Select", "Options", "L3", "R3", "PS", "Mic"},  // PlayStation
    {"A", "B", "X", "Y", "L", "R", "-", "+", "LS", "RS", "Home", "Capture"},                              // Nintendo
};
static_assert(std::size(LABELS) == LAYOUT_COUNT);

// The layout of joypad 1 as SDL recognises it; the Xbox labels without a pad.
Layout layout_of_open_pad() {
    SDL_GameController* pad = open_joypad();
    if (pad == nullptr) return LAYOUT_XBOX;
    switch (SDL_GameControllerGetType(pad)) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return LAYOUT_PLAYSTATION;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return LAYOUT_NINTENDO;
        default: return LAYOUT_XBOX;
    }
}

}  // namespace

const char* pad_button_name(int bit) {
    if (bit < JOYPAD_A || bit >= JOYPAD_BIT_COUNT) return "";
    return LABELS[layout_of_open_pad()][bit - JOYPAD_A];
}

}  // namespace platform
