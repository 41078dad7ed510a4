// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's platform layer: window, pictures, drawing, text, sound, input,
// files and random numbers. Game code includes this header only; nothing of
// SDL, libpng, libjpeg, vorbisfile or FreeType shows through it.
//
// Paths passed here are the game's own ("dat/img/title/t01.dat"): a leading
// "dat/" is resolved against the data folder chosen at start-up.
#pragma once

#include <cstdint>

namespace platform {

// ---------------------------------------------------------------- start-up

// Where the player's own files (configuration, records) are kept.
enum class PlayerFiles : int {
    SCRATCH,  // a fresh folder removed at shutdown: runs that must not touch the player's files
    FOLDER,   // Options::player_dir
    XDG,      // $XDG_CONFIG_HOME/quellmark and $XDG_DATA_HOME/quellmark (the game)
};

// How the windowed game draws: through SDL's GPU renderer, or with the
// layer's own blitter onto a surface that one streaming texture shows.
// AUTOMATIC takes the blitter whenever the renderer is not accelerated (SDL's
// software renderer, or OpenGL on a CPU rasteriser such as Mesa's llvmpipe).
enum RendererChoice : int { RENDERER_AUTOMATIC = 0, RENDERER_GPU = 1, RENDERER_SOFTWARE = 2 };
constexpr int RENDERER_CHOICE_COUNT = 3;

struct Options {
    bool headless = false;        // no window: software renderer on a surface, no audio device
    RendererChoice renderer = RENDERER_AUTOMATIC;  // windowed only; headless always draws in software
    bool fullscreen = false;      // open the window full screen (desktop resolution)
    const char* app_id = nullptr; // window class / app id the desktop matches to its entry
    const char* dat_dir = nullptr;  // data folder; null: "dat" beside the executable, else the installed one
    uint32_t seed = 1;            // seed of random_int
    PlayerFiles player_files = PlayerFiles::SCRATCH;
    const char* player_dir = nullptr;  // for PlayerFiles::FOLDER
};

constexpr int SCREEN_W = 1000;
constexpr int SCREEN_H = 750;

// Sets the window caption (before init).
void set_caption(const char* utf8);
// Opens the window (or the headless surface), audio and input. 0 or -1.
int init(const Options& options);
// Reopens the windowed game's drawing with another choice, before any
// picture is loaded (the choice kept in the configuration). 0 or -1.
int reopen_renderer(RendererChoice choice);
// The drawing path in use: "software", "gpu" or "headless".
const char* drawing_path_name();
// Selects the back buffer as the drawing target. 0 or -1.
int select_back_buffer();
// Releases everything init made.
void shutdown();
// Handles window and device events; non-zero when the program must end.
int process_messages();
// Clears the drawing target to black. 0 on success.
int clear_screen();
// Shows the frame, waiting for the vertical blank where the display offers
// it. The caller paces its updates by now_ms (the vertical blank may run at
// any rate, or not wait at all).
void present();
// Turns every draw (clearing included) into a no-op, or back: the main loop
// skips drawing frames it cannot show in time.
void set_drawing_enabled(bool on);
// Writes the drawing target as a 1000 x 750 PNG (as drawn so far). 0 or -1.
int save_screenshot(const char* path);
// Gives up the processor for about ms milliseconds.
void sleep_ms(int ms);
// Whether the window has the keyboard focus (always true headless).
bool window_focused();

// Keys the platform watches for the program itself, whatever the game's
// input is (a replay replaces the keyboard): presses since the last call.
enum Hotkey : uint32_t { HOTKEY_FRAME_TIME = 1u << 0, HOTKEY_SCREENSHOT = 1u << 1 };
uint32_t take_hotkeys();
// Chooses the data folder (null or "": "dat" beside the executable, else the
// installed one). init does it with Options::dat_dir; the program may do it
// first to check the folder before it opens a window.
void set_dat_dir(const char* dir);
// The data folder as resolved by init.
const char* dat_dir();
// True when the data folder exists and is a folder.
bool dat_dir_exists();
// True when the data folder cannot be played: it does not exist or lacks a
// folder the scenes read from; out then tells which ("the data folder X ...").
bool data_folder_problem(char* out, int size);
// Compares the data folder with the manifest the build wrote into it
// ("dat/manifest.txt": size, checksum and name of each file) and names each
// missing or changed file once on standard error. Returns how many it named,
// or -1 when there is no manifest (also named).
int check_data_manifest();

// ---------------------------------------------------------------- window state

// Full screen or not, and the window's size when it is not (its last size
// as a window while it is full screen).
struct WindowState {
    bool fullscreen;
    int width;
    int height;
};
// Starts watching the window's events (after init): its size as a window,
// mouse movement, and requests to close it, which no longer end the
// program by themselves but wait in take_close_request.
void watch_window();
// True once for each request to close the window (or SIGINT, SIGTERM) since
// the last call.
bool take_close_request();
WindowState window_state();
// Puts the window in that state, its size cut to the display's usable area.
void set_window_state(const WindowState& state);
// Milliseconds since the mouse last moved over the window.
double ms_since_mouse_moved();
// Shows the mouse cursor in a window while the mouse moves, hides it in
// full screen and after two seconds at rest (once per pass of the loop).
void update_cursor();
bool cursor_shown();

// ---------------------------------------------------------------- pictures

constexpr int MAX_IMAGES = 4096;

// Loads a PNG or JPEG picture (format told by content). -1 on failure.
int load_image(const char* path);
// Loads a picture cut into `across` x `down` cells of w x h, the first `count`
// stored in out[] in reading order. 0, or -1 (out[] then holds -1).
int load_image_cells(const char* path, int count, int across, int down, int w, int h, int* out);
// Size of a picture; 0, or -1 for an invalid handle (w and h then 0).
int image_size(int handle, int* w, int* h);
// A blank (transparent black) picture that can receive screen captures. -1 on failure.
int make_blank_image(int w, int h);
// Copies the rectangle (x1, y1)-(x2, y2) of the drawing target into the picture.
int capture_screen(int x1, int y1, int x2, int y2, int handle);
// Frees a picture handle; drawing it afterwards does nothing.
void delete_image(int handle);

// ---------------------------------------------------------------- drawing

enum BlendMode : int { BLEND_NONE = 0, BLEND_ALPHA = 1, BLEND_ADD = 2 };

// Blend mode and strength (0..255; values outside are clamped) for following draws.
void set_blend(BlendMode mode, int param);
// Brightness multiplier of following draws, each channel clamped to 0..255.
void set_brightness(int r, int g, int b);
// False while draws are turned off (the headless runner's fast-forward):
// drawing code may then skip its own work.
bool drawing_enabled();
// Nearest (false) or bilinear (true) filtering of following image draws.
void set_bilinear(bool on);
// A colour value from r, g, b (0xFFRRGGBB, each clamped to 0..255; never 0).
uint32_t color(int r, int g, int b);

// Image draws. `trans` uses the picture's alpha; without it the picture is opaque.
void draw_image(int x, int y, int handle, bool trans);
void draw_image_f(double x, double y, int handle, bool trans);
// `count` copies in a row: the first with its top-left at (x, y), each next
// one `step` pixels further right (left when negative). Copies that abut
// draw as one (the hit-point bar); the result is that of `count` draws.
void draw_image_row(int x, int y, int step, int count, int handle, bool trans);
// Centred at (cx, cy), scaled, rotated clockwise by angle radians, mirrored left-right.
void draw_rota(double cx, double cy, double scale, double angle, int handle, bool trans, bool mirror = false);
// Mapped onto the quadrilateral with the picture's corners top-left, top-right,
// bottom-right, bottom-left at the four given points.
void draw_quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
               int handle, bool trans);
// Stretched onto the rectangle (x1, y1)-(x2, y2).
void draw_stretched(int x1, int y1, int x2, int y2, int handle, bool trans);
// The sub-rectangle (sx, sy, w, h) of the picture at (x, y).
void draw_sub(int x, int y, int sx, int sy, int w, int h, int handle, bool trans);
// A box from (x1, y1) to (x2, y2), right and bottom exclusive.
void draw_box(int x1, int y1, int x2, int y2, uint32_t color, bool fill);

// ---------------------------------------------------------------- text

enum FontType : int { FONT_NORMAL = 0, FONT_EDGE = 1, FONT_ANTIALIASING = 2, FONT_ANTIALIASING_EDGE = 3 };
constexpr int MAX_FONTS = 16;
// The writing text is drawn in. Every font is opened twice: in the game's
// Japanese gothic and in the face that sets English; this picks which draws.
enum TextScript : int { TEXT_JAPANESE = 0, TEXT_LATIN = 1, TEXT_SCRIPT_COUNT = 2 };
void set_text_script(TextScript script);

// A font by face name (Japanese faces of the original platform map to a
// comparable installed face), pixel size, thickness and type. -1 on failure.
int create_font(const char* face, int size, int thickness, FontType type);
// Formatted UTF-8 text with a font (edge drawn in edge_color for edge types;
// 0 gives the default near-black edge). "\n" starts a new line below.
void draw_text(int x, int y, uint32_t color, int font, uint32_t edge_color, const char* fmt, ...)
    __attribute__((format(printf, 6, 7)));
// Formatted UTF-8 text with the default font.
void draw_text_default(int x, int y, uint32_t color, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
// Width in pixels of formatted UTF-8 text with a font.
int text_width(int font, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// On-screen debug log line, also written to standard error.
void debug_line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Converts Shift-JIS text to UTF-8 into out (always terminated). Returns out.
const char* sjis_to_utf8(const char* sjis, char* out, int out_size);

// ---------------------------------------------------------------- sound

constexpr int MAX_SOUNDS = 128;
constexpr int DEFAULT_VOLUME = 255;

// Loads a WAV or Ogg Vorbis file with `buffers` overlapping voices (Ogg
// files are streamed). -1 on failure.
int load_sound(const char* path, int buffers);
// Opens an Ogg Vorbis file ahead of its load_sound (a piece of music that
// starts during play): the next load_sound of that file with as many
// buffers takes the opened sound, reading and allocating nothing then.
// A file already waiting so, or one that is not Ogg, is left alone.
void prepare_sound(const char* path, int buffers);
// Plays from the start, once or looping. Invalid handles do nothing.
void play_sound(int handle, bool loop);
void stop_sound(int handle);
// 1 while any voice of the sound plays, 0 otherwise (also for invalid handles).
int sound_playing(int handle);
void release_sound(int handle);
// Volume 0..255 of following and running plays.
void set_sound_volume(int handle, int volume);
// Position (ms) a looping sound returns to at its end.
void set_loop_position_ms(int handle, int ms);
// Without a sound device, moves every playing sound on by one game frame
// (called once per update, so "is playing" keeps game time).
void advance_silent_sound();

// ---------------------------------------------------------------- input

// Fills 256 bytes, 1 for each key down, indexed by the game's scan codes
// (0x01 Escape, 0x2C Z, 0x39 Space, 0xC8 cursor up, ...).
void keyboard_state(uint8_t keys[256]);
// Joypad 1 as a mask: bits 0..3 down, left, right, up (d-pad and left stick),
// bits 4..15 buttons A, B, X, Y, left shoulder, right shoulder, back, start,
// left stick, right stick, guide, misc. 0 without a pad.
uint32_t joypad_state();
// The bits of joypad_state.
enum JoypadBit : int {
    JOYPAD_DOWN, JOYPAD_LEFT, JOYPAD_RIGHT, JOYPAD_UP,
    JOYPAD_A, JOYPAD_B, JOYPAD_X, JOYPAD_Y,
    JOYPAD_LEFT_SHOULDER, JOYPAD_RIGHT_SHOULDER, JOYPAD_BACK, JOYPAD_START,
    JOYPAD_LEFT_STICK, JOYPAD_RIGHT_STICK, JOYPAD_GUIDE, JOYPAD_MISC,
    JOYPAD_BIT_COUNT
};
// The name joypad 1 gives the button of a PadBit, in the labels of its
// layout ("A", "Cross", "L1", "+"); a generic layout's without a pad, and
// "" for a bit that is no button.
const char* pad_button_name(int bit);
// Number of joypads connected now (a scripted run counts as one).
int joypad_count();
// Controller mappings read into SDL's so common pads work without set-up:
// the database shipped in the data folder (dat/gamecontrollerdb.txt), then
// the player's own gamecontrollerdb.txt in the configuration folder, whose
// lines win for the same pad. For each, the number of pads SDL did not know
// before (SDL's count), -1 for a missing or unreadable file. init calls it
// when it opens pads.
struct PadMappings {
    int shipped;
    int player;
};
PadMappings load_pad_mappings();
// Replaces the keyboard and joypad state that keyboard_state and
// joypad_state report, until called again or ended (headless runs, replays).
void set_scripted_input(const uint8_t keys[256], uint32_t pad_mask);
// Gives the keyboard and joypad back after scripted input.
void end_scripted_input();
// A short display name of a game scan code's key in the current keyboard
// layout ("Z", "Left", "Space"); "" for a code no key has.
const char* key_name(int scan_code);

// ---------------------------------------------------------------- files

constexpr int MAX_FILES = 8;

// Opens a file for reading. A handle > 0, or 0 on failure.
int file_open(const char* path);
// Next byte 0..255, or -1 at end of file.
int file_getc(int handle);
// Reads a line (without its line end) into buf, at most size-1 bytes, the
// rest of a longer line dropped. Length, or -1 at end of file.
int file_gets(int handle, char* buf, int size);
// Non-zero at end of file.
int file_eof(int handle);
void file_close(int handle);
// Creates a directory and its missing parents (mode 0755). 0 or -1.
int make_directories(const char* path);
// Replaces a file's contents safely: writes a temporary file beside it,
// flushes it to disk and renames it over the old one. 0, or -1 with errno
// telling why (the old file is then left as it was).
int write_file_atomic(const char* path, const char* data, int size);

// ---------------------------------------------------------------- player files

// The configuration and the record file belong to the player, not to the
// data folder: a rebuild, `rm -rf build` or a read-only install never loses
// them. Where they live is chosen by Options::player_files; with XDG the
// configuration goes under $XDG_CONFIG_HOME/quellmark (default
// ~/.config/quellmark) and the records under $XDG_DATA_HOME/quellmark
// (default ~/.local/share/quellmark), and init says so once on standard error.
enum PlayerFolder : int { PLAYER_CONFIG = 0, PLAYER_DATA = 1 };

// Chooses where the player's files live (init calls it with its options;
// tools that need no window may call it alone). XDG is announced on
// standard error.
void set_player_files(PlayerFiles mode, const char* dir);

// Opens the player's copy of `name` for reading, after removing "<name>.tmp",
// the leftover of a save killed halfway. A handle > 0, or 0 when there is none.
int open_player_file(PlayerFolder folder, const char* name);
// Replaces the player's copy of `name` crash-safely (write_file_atomic),
// creating its folder first. 0, or -1 with errno telling why.
int write_player_file(PlayerFolder folder, const char* name, const char* data, int size);
// The full path of the player's copy of `name`; false when it cannot be formed.
bool player_file_path(PlayerFolder folder, const char* name, char* out, int size);
// The player's pictures folder: $XDG_PICTURES_DIR, else as user-dirs.dirs
// names it, else ~/Pictures. False when none can be formed (no HOME).
bool pictures_folder(char* out, int size);

// ---------------------------------------------------------------- misc

// Uniformly random integer 0..n inclusive.
int random_int(int n);
void seed_random(uint32_t seed);
// Says text on standard error, and in a modal message box as well when the
// program runs without a terminal (started from a desktop launcher).
void message_box(const char* caption_utf8, const char* text_utf8);
// Milliseconds since init (for the frame-rate readout only).
double now_ms();

}  // namespace platform
