// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: key assignments and the two volume steps.
#pragma once

#include "platform/platform.h"

namespace core {

// Key assignments, pad-bit indexes in file order.
struct KeyAssignments {
    int down, left, right, up, attack, jump, anchor, start, bomb;
};

// Keyboard keys of the game functions as the game's scan codes, which name
// physical key positions, so a change of keyboard layout does not move them.
// In the order they are merged into the pad counters.
struct KeyBindings {
    int left, up, right, down, attack, jump, bomb, start, anchor;
};
constexpr int KEY_BINDING_COUNT = 9;
// Cursor keys, Z, Space, left Shift, Escape, X.
constexpr KeyBindings DEFAULT_KEYS = {0xCB, 0xC8, 0xCD, 0xD0, 0x2C, 0x39, 0x2A, 0x01, 0x2D};
// The bindings in merge order, for tables and loops.
constexpr int KeyBindings::*KEY_BINDING_FIELDS[KEY_BINDING_COUNT] = {
    &KeyBindings::left,   &KeyBindings::up,   &KeyBindings::right, &KeyBindings::down,   &KeyBindings::attack,
    &KeyBindings::jump,   &KeyBindings::bomb, &KeyBindings::start, &KeyBindings::anchor,
};

struct Config {
    KeyAssignments live;     // what input and the game read
    KeyAssignments working;  // the options screen's copy (attack, jump, anchor, start, bomb)
    int music_step;          // 0..4
    int effect_step;         // 0..4
    // Lines after the eleven values; an older file without them keeps these defaults.
    KeyBindings keys = DEFAULT_KEYS;
    bool pause_on_focus_loss = true;  // open the pause when the window loses focus
    // The window as the player left it: full screen, and its size as a
    // window (0 x 0: the game's own 1000 x 750).
    bool fullscreen = false;
    int window_width = 0;
    int window_height = 0;
    platform::RendererChoice renderer = platform::RENDERER_AUTOMATIC;  // taken at the next start
};

extern Config config;
// The configuration as the file holds it: as loaded, then as last saved.
extern Config saved_config;

// The shipped configuration, read until the player saves their own copy
// (kept as CONFIG_NAME in the player's configuration folder).
constexpr const char* CONFIG_PATH = "dat/config/config.cfg";
constexpr const char* CONFIG_NAME = "config.cfg";

constexpr int CONFIG_FIELD_COUNT = 11;

// Reads the player's configuration, else the shipped one (start-up);
// "readError" on standard output when neither can be opened. A field that
// is missing or cannot be read (no digits, or a value outside what the game
// uses) takes its shipped value. Two functions on one pad button (or one
// keyboard key) both take their shipped one, and if that still leaves two
// on one, every button (or key) does. One debug line names what was replaced.
void load_config();
// Just the renderer choice of the file load_config would read, read before
// any picture is made (automatic when the file or the line is missing).
platform::RendererChoice read_renderer_setting();
// Bit of the first keyboard key in what parse_config_text returns.
constexpr int CONFIG_KEY_BIT = 16;
// The same reading on the file's bytes (tests and the fuzz target). Returns
// what took its shipped value: bit i for field i, bit CONFIG_KEY_BIT + j for
// keyboard key j (merge order).
unsigned parse_config_text(const char* text, int size);
// The shipped values in file order.
void shipped_config_values(int out[CONFIG_FIELD_COUNT]);
// Writes the live values to the player's copy, crash-safe. False when the
// file could not be written; the reason is then on standard error.
bool save_config();
// Writes the window's state into the player's copy, with everything else
// as last saved (unsaved changes stay unsaved); nothing when it is
// unchanged. False when the file could not be written.
bool save_window_setting(bool fullscreen, int width, int height);

// Helpers shared with the record file, which has the same layout.
// Skips the header line: up to and including the first line feed.
void skip_header_line(int file);
// Reads one field: at most three characters, its comma or line feed
// included (so a value has at most two digits). The value, or -1 when the
// field has no leading digits or a value outside 0..max.
int read_field(int file, int max);
// Says on standard error that a player file could not be saved, and why (errno).
void report_failed_save(const char* what, platform::PlayerFolder folder, const char* name);

}  // namespace core
