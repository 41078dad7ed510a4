// Keyboard and joypad hold counters, and the merge of the fixed keys into
// the pad counters through the key assignments.
#include "core/input.h"

#include "core/config.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdint>

namespace core {

int key_hold[KEY_COUNT];
int pad_hold[PAD_COUNT];

namespace {

// Scan codes of the fixed keys.
constexpr int KEY_ESCAPE = 0x01;
constexpr int KEY_LSHIFT = 0x2A;
constexpr int KEY_Z = 0x2C;
constexpr int KEY_X = 0x2D;
constexpr int KEY_SPACE = 0x39;
constexpr int KEY_UP = 0xC8;
constexpr int KEY_LEFT = 0xCB;
constexpr int KEY_RIGHT = 0xCD;
constexpr int KEY_DOWN = 0xD0;

struct KeyMerge {
    int KeyAssignments::*function;
    int key;
};

// Merged in this order; a later row can only raise a counter.
constexpr KeyMerge KEY_MERGES[] = {
    {&KeyAssignments::left, KEY_LEFT},     {&KeyAssignments::up, KEY_UP},
    {&KeyAssignments::right, KEY_RIGHT},   {&KeyAssignments::down, KEY_DOWN},
    {&KeyAssignments::attack, KEY_Z},      {&KeyAssignments::jump, KEY_SPACE},
    {&KeyAssignments::bomb, KEY_LSHIFT},   {&KeyAssignments::start, KEY_ESCAPE},
    {&KeyAssignments::anchor, KEY_X},
};

}  // namespace

void update_keyboard(const unsigned char keys[KEY_COUNT]) {
    for (int i = 0; i < KEY_COUNT; ++i) key_hold[i] = keys[i] == 1 ? key_hold[i] + 1 : 0;
}

void update_pad(unsigned mask) {
    for (int b = 0; b < PAD_COUNT; ++b) pad_hold[b] = (mask >> b) & 1u ? pad_hold[b] + 1 : 0;
    for (const KeyMerge& m : KEY_MERGES) {
        const int index = config.live.*m.function;
        if (static_cast<unsigned>(index) >= PAD_COUNT) continue;
        pad_hold[index] = std::max(pad_hold[index], key_hold[m.key]);
    }
}

void read_keyboard() {
    uint8_t keys[KEY_COUNT];
    platform::keyboard_state(keys);
    update_keyboard(keys);
}

void read_pad() { update_pad(platform::joypad_state()); }

int CheckStatePad(int index) {
    if (static_cast<unsigned>(index) < PAD_COUNT) return pad_hold[index];
    platform::debug_line("CheckStatePadに渡した値が不正です\n");
    return -1;
}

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
