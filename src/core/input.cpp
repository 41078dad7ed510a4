// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and joypad hold counters, and the merge of the bound keys into
// the pad counters through the key assignments.
#include "core/input.h"

#include "core/config.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdint>

namespace core {

int key_hold[KEY_COUNT];
int pad_hold[PAD_COUNT];

// When set, active_keys hands out DEFAULT_KEYS, so both the pad merge and keys_as_defaults ignore
// config.keys.
bool keys_fixed_to_defaults = false;
unsigned char raw_keys[KEY_COUNT];
unsigned raw_pad_mask = 0;

namespace {

// The pad counter each key binding feeds, in merge order; a later row can
// only raise a counter.
constexpr int KeyAssignments::*MERGE_TARGETS[KEY_BINDING_COUNT] = {
    &KeyAssignments::left,   &KeyAssignments::up,   &KeyAssignments::right, &KeyAssignments::down,
    &KeyAssignments::attack, &KeyAssignments::jump, &KeyAssignments::bomb,  &KeyAssignments::start,
    &KeyAssignments::anchor,
};

}  // namespace

const KeyBindings& active_keys() { return keys_fixed_to_defaults ? DEFAULT_KEYS : config.keys; }

void update_keyboard(const unsigned char keys[KEY_COUNT]) {
    // Only a byte of exactly 1 counts as held; any other value resets the counter, so a key held
    // three frames reads 3 and 0 on release.
    for (int i = 0; i < KEY_COUNT; ++i) key_hold[i] = keys[i] == 1 ? key_hold[i] + 1 : 0;
}

void update_pad(unsigned mask) {
    // Pad bit b feeds counter b first; then each bound key's count is merged with max into the
    // counter its function is assigned in config.live. A function on both pad and keyboard
    // therefore reads whichever source has been held longer.
    for (int b = 0; b < PAD_COUNT; ++b) pad_hold[b] = (mask >> b) & 1u ? pad_hold[b] + 1 : 0;
    const KeyBindings& keys = active_keys();
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
        const int index = config.live.*MERGE_TARGETS[i];
        const int key = keys.*KEY_BINDING_FIELDS[i];
        // An assignment outside 0..15 or a key outside 0..255 is skipped rather than indexing past
        // either array.
        if (static_cast<unsigned>(index) >= PAD_COUNT || static_cast<unsigned>(key) >= KEY_COUNT) continue;
        pad_hold[index] = std::max(pad_hold[index], key_hold[key]);
    }
}

void keys_as_defaults(unsigned char out[KEY_COUNT]) {
    const KeyBindings& keys = active_keys();
    // Reads raw_keys, so it must run after read_keyboard in the same frame.
    for (int i = 0; i < KEY_COUNT; ++i) out[i] = 0;
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
        const int key = keys.*KEY_BINDING_FIELDS[i];
        // Each held bound key lands on its function's default key: with jump bound to 0x2C (Z) and
        // Z held, out[0x39] (Space) becomes 1.
        if (static_cast<unsigned>(key) < KEY_COUNT && raw_keys[key] == 1) out[DEFAULT_KEYS.*KEY_BINDING_FIELDS[i]] = 1;
    }
}

void read_keyboard() {
    platform::keyboard_state(raw_keys);
    update_keyboard(raw_keys);
}

void read_pad() {
    raw_pad_mask = platform::joypad_state();
    update_pad(raw_pad_mask);
}

int CheckStatePad(int index) {
    if (static_cast<unsigned>(index) < PAD_COUNT) return pad_hold[index];
    platform::debug_line("CheckStatePadに渡した値が不正です\n");
    return -1;
}

// Each function reads the counter at its assigned index; an assignment outside 0..15 gives -1.
int Down() { return CheckStatePad(config.live.down); }
int Left() { return CheckStatePad(config.live.left); }
int Right() { return CheckStatePad(config.live.right); }
int Up() { return CheckStatePad(config.live.up); }
int Attack() { return CheckStatePad(config.live.attack); }
int Jump() { return CheckStatePad(config.live.jump); }
int Anchor() { return CheckStatePad(config.live.anchor); }
int Start() { return CheckStatePad(config.live.start); }
int Bomb() { return CheckStatePad(config.live.bomb); }

}  // namespace core
