// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and joypad: SDL scancodes translated to the game's 256 scan
// codes, the first game controller folded into a 16-bit mask, and the
// scripted input that replaces both in headless runs.
#include <cstdio>
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

// SDL scancode -> the game's scan code (the DirectInput numbering).
struct KeyMap {
    SDL_Scancode sdl;
    uint8_t game;
};
constexpr KeyMap KEY_MAP[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_1, 0x02},          {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},            {SDL_SCANCODE_4, 0x05},          {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},            {SDL_SCANCODE_7, 0x08},          {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},            {SDL_SCANCODE_0, 0x0B},          {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},       {SDL_SCANCODE_BACKSPACE, 0x0E},  {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},            {SDL_SCANCODE_W, 0x11},          {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},            {SDL_SCANCODE_T, 0x14},          {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},            {SDL_SCANCODE_I, 0x17},          {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},            {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},       {SDL_SCANCODE_LCTRL, 0x1D},      {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},            {SDL_SCANCODE_D, 0x20},          {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},            {SDL_SCANCODE_H, 0x23},          {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},            {SDL_SCANCODE_L, 0x26},          {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},   {SDL_SCANCODE_GRAVE, 0x29},      {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},    {SDL_SCANCODE_Z, 0x2C},          {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},            {SDL_SCANCODE_V, 0x2F},          {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},            {SDL_SCANCODE_M, 0x32},          {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},       {SDL_SCANCODE_SLASH, 0x35},      {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},  {SDL_SCANCODE_LALT, 0x38},       {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},     {SDL_SCANCODE_F1, 0x3B},         {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},           {SDL_SCANCODE_F4, 0x3E},         {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},           {SDL_SCANCODE_F7, 0x41},         {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},           {SDL_SCANCODE_F10, 0x44},        {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},   {SDL_SCANCODE_KP_7, 0x47},       {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},         {SDL_SCANCODE_KP_MINUS, 0x4A},   {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},         {SDL_SCANCODE_KP_6, 0x4D},       {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},         {SDL_SCANCODE_KP_2, 0x50},       {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},         {SDL_SCANCODE_KP_PERIOD, 0x53},  {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57},          {SDL_SCANCODE_F12, 0x58},        {SDL_SCANCODE_F13, 0x64},
    {SDL_SCANCODE_F14, 0x65},          {SDL_SCANCODE_F15, 0x66},        {SDL_SCANCODE_INTERNATIONAL2, 0x70},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73}, {SDL_SCANCODE_INTERNATIONAL4, 0x79}, {SDL_SCANCODE_INTERNATIONAL5, 0x7B},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D}, {SDL_SCANCODE_KP_EQUALS, 0x8D}, {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},        {SDL_SCANCODE_MUTE, 0xA0},       {SDL_SCANCODE_VOLUMEDOWN, 0xAE},
    {SDL_SCANCODE_VOLUMEUP, 0xB0},     {SDL_SCANCODE_KP_COMMA, 0xB3},   {SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7},  {SDL_SCANCODE_RALT, 0xB8},       {SDL_SCANCODE_PAUSE, 0xC5},
    {SDL_SCANCODE_HOME, 0xC7},         {SDL_SCANCODE_UP, 0xC8},         {SDL_SCANCODE_PAGEUP, 0xC9},
    {SDL_SCANCODE_LEFT, 0xCB},         {SDL_SCANCODE_RIGHT, 0xCD},      {SDL_SCANCODE_END, 0xCF},
    {SDL_SCANCODE_DOWN, 0xD0},         {SDL_SCANCODE_PAGEDOWN, 0xD1},   {SDL_SCANCODE_INSERT, 0xD2},
    {SDL_SCANCODE_DELETE, 0xD3},       {SDL_SCANCODE_LGUI, 0xDB},       {SDL_SCANCODE_RGUI, 0xDC},
    {SDL_SCANCODE_APPLICATION, 0xDD},  {SDL_SCANCODE_POWER, 0xDE},      {SDL_SCANCODE_SLEEP, 0xDF},
};
// Element count of KEY_MAP, taken from the array so adding a row changes it and trips the
// static_assert below.
constexpr int KEY_MAP_SIZE = sizeof KEY_MAP / sizeof KEY_MAP[0];
static_assert(KEY_MAP_SIZE == 120);  // every key the game can name

// Runs at compile time over every pair of rows (120 × 119 / 2 = 7140 comparisons), so a duplicate
// fails the build rather than letting two keys alias.
constexpr bool game_codes_unique() {
    for (int i = 0; i < KEY_MAP_SIZE; i++) {
        for (int j = i + 1; j < KEY_MAP_SIZE; j++) {
            // Rejects a repeated SDL scancode as well as a repeated game code, so the mapping is
            // one-to-one in both directions.
            if (KEY_MAP[i].game == KEY_MAP[j].game || KEY_MAP[i].sdl == KEY_MAP[j].sdl) return false;
        }
    }
    return true;
}
static_assert(game_codes_unique(), "two keys share a scan code");

// Joypad buttons for mask bits 4..15, in bit order.
constexpr SDL_GameControllerButton PAD_BUTTONS[] = {
    SDL_CONTROLLER_BUTTON_A,             // bit 4
    SDL_CONTROLLER_BUTTON_B,             // bit 5
    SDL_CONTROLLER_BUTTON_X,             // bit 6
    SDL_CONTROLLER_BUTTON_Y,             // bit 7
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  // bit 8
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, // bit 9
    SDL_CONTROLLER_BUTTON_BACK,          // bit 10
    SDL_CONTROLLER_BUTTON_START,         // bit 11
    SDL_CONTROLLER_BUTTON_LEFTSTICK,     // bit 12
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,    // bit 13
    SDL_CONTROLLER_BUTTON_GUIDE,         // bit 14
    SDL_CONTROLLER_BUTTON_MISC1,         // bit 15
};
static_assert(sizeof PAD_BUTTONS / sizeof PAD_BUTTONS[0] == 12);
constexpr int FIRST_BUTTON_BIT = 4;
// Ties the local bit numbering to the header's joypad constants: buttons occupy bits 4..15 and the
// count ends at bit 16.
static_assert(FIRST_BUTTON_BIT == JOYPAD_A && FIRST_BUTTON_BIT + 12 == JOYPAD_BIT_COUNT);
// Integer division gives 10922 on SDL's stick range of -32768..32767; an axis must pass a third of
// full travel to count as a direction.
constexpr int STICK_DEAD_ZONE = 32767 / 3;

// The four directions take bits 0..3, below the first button bit.
enum PadBit : uint32_t { PAD_DOWN = 1u << 0, PAD_LEFT = 1u << 1, PAD_RIGHT = 1u << 2, PAD_UP = 1u << 3 };

// The one open controller, owned here and closed by input_shutdown or on its removal event.
SDL_GameController* pad = nullptr;
bool pads_enabled = false;
bool scripted = false;
// Replayed to keyboard_state while `scripted` is set; kept after end_scripted_input but unused
// until the next set_scripted_input overwrites it.
uint8_t scripted_keys[256];
uint32_t scripted_pad = 0;

// Opens the first attached game controller, if none is open.
void open_first_pad() {
    // An open pad is kept even when another is plugged in; disabled pads make every open attempt a
    // no-op.
    if (pad != nullptr || !pads_enabled) return;
    // Takes the lowest joystick index that SDL recognises as a game controller; if opening it
    // fails, the loop tries the next one.
    for (int i = 0; i < SDL_NumJoysticks(); i++) {
        if (!SDL_IsGameController(i)) continue;
        pad = SDL_GameControllerOpen(i);
        if (pad != nullptr) return;
    }
}

constexpr const char* MAPPINGS_FILE = "dat/gamecontrollerdb.txt";
constexpr const char* PLAYER_MAPPINGS_FILE = "gamecontrollerdb.txt";

constexpr int KEY_NAME_CHARS = 24;
char key_names[256][KEY_NAME_CHARS];  // filled on first use

}  // namespace

// Each field stays -1 when its path cannot be built; otherwise it holds SDL's result for that file
// (mappings added, or -1 on a read error). The player's file is added after the shipped one.
PadMappings load_pad_mappings() {
    PadMappings read{-1, -1};
    char full[PATH_CHARS];
    if (resolve_path(MAPPINGS_FILE, full, sizeof full)) read.shipped = SDL_GameControllerAddMappingsFromFile(full);
    if (player_file_path(PLAYER_CONFIG, PLAYER_MAPPINGS_FILE, full, sizeof full))
        read.player = SDL_GameControllerAddMappingsFromFile(full);
    return read;
}

void input_init(bool open_pads) {
    scripted = false;
    pads_enabled = open_pads;
    // Mappings must be loaded before the open so the controller is recognised with them; the
    // counts are not used here.
    if (open_pads) load_pad_mappings();
    open_first_pad();
}

// The key's name in the current layout (SDL's), cached per scan code.
const char* key_name(int scan_code) {
    // Codes outside 1..255 have no name, so they return the empty string without touching the
    // cache.
    if (scan_code <= 0 || scan_code > 255) return "";
    char* name = key_names[scan_code];
    // A non-empty slot is a cached name; once filled it is kept for the rest of the run.
    if (name[0] != '\0') return name;
    for (const KeyMap& k : KEY_MAP) {
        if (k.game != scan_code) continue;
        const char* sdl = SDL_GetKeyName(SDL_GetKeyFromScancode(k.sdl));
        // Keys with no name in the current layout fall back to the scancode's fixed name, and to
        // "?" when both are empty.
        if (sdl == nullptr || sdl[0] == '\0') sdl = SDL_GetScancodeName(k.sdl);
        // Truncates to 23 characters plus the terminator; codes absent from KEY_MAP are never
        // cached and return "" each call.
        std::snprintf(name, KEY_NAME_CHARS, "%s", sdl != nullptr && sdl[0] != '\0' ? sdl : "?");
        return name;
    }
    return "";
}

// Returns the open controller even during a scripted run, when joypad_state ignores it.
SDL_GameController* open_joypad() { return pad; }

void input_shutdown() {
    if (pad != nullptr) SDL_GameControllerClose(pad);
    pad = nullptr;
    pads_enabled = false;
    // Clearing `scripted` here means a later init reads real devices again.
    scripted = false;
}

// Hot-plug: a new controller is taken when none is open; losing ours
// moves to the next one attached.
void input_handle_event(const SDL_Event& event) {
    // For an added event SDL's `which` is a device index, so the attached controllers are
    // rescanned instead of opening that index directly.
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        open_first_pad();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad != nullptr &&
               event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))) {
        SDL_GameControllerClose(pad);
        pad = nullptr;
        open_first_pad();
    }
}

void set_scripted_input(const uint8_t keys[256], uint32_t pad_mask) {
    scripted = true;
    // A null array means every key released; otherwise all 256 bytes are copied, so the caller may
    // reuse its buffer.
    if (keys != nullptr) {
        std::memcpy(scripted_keys, keys, sizeof scripted_keys);
    } else {
        std::memset(scripted_keys, 0, sizeof scripted_keys);
    }
    // Stored as given and returned verbatim by joypad_state, including any bits above 15.
    scripted_pad = pad_mask;
}

void end_scripted_input() { scripted = false; }

// Writes 1 for each held mapped key and 0 elsewhere, so the result is exactly the game's 256-entry
// view.
void keyboard_state(uint8_t keys[256]) {
    if (keys == nullptr) return;
    // Scripted input wins over a real window and keyboard.
    if (scripted) {
        std::memcpy(keys, scripted_keys, 256);
        return;
    }
    std::memset(keys, 0, 256);
    if (screen.window == nullptr) return;  // headless: no keyboard
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (const KeyMap& k : KEY_MAP) {
        // The count check keeps the read inside SDL's state array should it be shorter than a
        // scancode.
        if (k.sdl < count && state[k.sdl]) keys[k.game] = 1;
    }
}

// Attached game controllers; a scripted run counts as one pad (pad 1 is
// what the script supplies).
int joypad_count() {
    // A script supplies one pad even when pads were not enabled at init.
    if (scripted) return 1;
    if (!pads_enabled) return 0;
    int count = 0;
    // Counts every attached controller, not just the one that is open.
    for (int i = 0; i < SDL_NumJoysticks(); i++) count += SDL_IsGameController(i) ? 1 : 0;
    return count;
}

// D-pad or left stick for directions, then the twelve buttons.
uint32_t joypad_state() {
    // Scripted runs never read the controller.
    if (scripted) return scripted_pad;
    if (pad == nullptr) return 0;
    uint32_t mask = 0;
    int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    // D-pad and stick are ORed; for example LEFTY = 20000 exceeds 10922 and sets PAD_DOWN (SDL's Y
    // axis grows downward). A D-pad press plus an opposite stick push can set both opposing bits.
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > STICK_DEAD_ZONE) mask |= PAD_DOWN;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -STICK_DEAD_ZONE) mask |= PAD_LEFT;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > STICK_DEAD_ZONE) mask |= PAD_RIGHT;
    if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -STICK_DEAD_ZONE) mask |= PAD_UP;
    // Button i lands on bit 4 + i; e.g. START at index 7 sets bit 11 (0x800).
    for (int i = 0; i < int(sizeof PAD_BUTTONS / sizeof PAD_BUTTONS[0]); i++) {
        if (SDL_GameControllerGetButton(pad, PAD_BUTTONS[i])) mask |= 1u << (FIRST_BUTTON_BIT + i);
    }
    return mask;
}

}  // namespace platform
