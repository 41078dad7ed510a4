// Input: hold counters for the 256 keys and the 16 pad bits, the keyboard
// merged into the pad counters by the key assignments.
#pragma once

namespace core {

constexpr int KEY_COUNT = 256;
constexpr int PAD_COUNT = 16;

extern int key_hold[KEY_COUNT];
extern int pad_hold[PAD_COUNT];

// Reads the keyboard into the key hold counters (first step of each frame).
void read_keyboard();
// Reads joypad 1 into the pad counters and merges the assigned keys (second step).
void read_pad();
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
