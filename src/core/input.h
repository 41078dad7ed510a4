// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input: hold counters for the 256 keys and the 16 pad bits, the keyboard
// merged into the pad counters by the key assignments.
#pragma once

namespace core {

constexpr int KEY_COUNT = 256;
constexpr int PAD_COUNT = 16;

extern int key_hold[KEY_COUNT];
extern int pad_hold[PAD_COUNT];
// The keyboard bytes and pad mask read this frame, before any merge (for
// recording what the player held).
extern unsigned char raw_keys[KEY_COUNT];
extern unsigned raw_pad_mask;
// Scripted runs (the headless runner, replays) merge the default keys
// whatever keys the configuration binds, so a script means the same
// everywhere.
extern bool keys_fixed_to_defaults;

struct KeyBindings;
// The keys input merges now: the configuration's, or the defaults in
// scripted runs.
const KeyBindings& active_keys();

// Reads the keyboard into the key hold counters (first step of each frame).
void read_keyboard();
// Reads joypad 1 into the pad counters and merges the assigned keys (second step).
void read_pad();
// The keyboard bytes read this frame with each bound key moved to its
// function's default key (what a recording writes).
void keys_as_defaults(unsigned char out[KEY_COUNT]);
// Same steps on a given state, for the main loop and the tests.
void update_keyboard(const unsigned char keys[KEY_COUNT]);
void update_pad(unsigned mask);

// Hold count of pad counter index, or -1 (with a debug line) outside 0..15.
int CheckStatePad(int index);

// The game functions, read through their assigned pad index.
int Down();
int Left();
int Right();
int Up();
int Attack();
int Jump();
int Anchor();
int Start();
int Bomb();

}  // namespace core
