// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file "dat/config/config.cfg": a header line and one
// line of eleven comma-separated integers, then tagged lines for the
// keyboard keys, the focus setting, the window, the language and the
// renderer (read by this version, skipped by readers that know only the
// eleven values).
#include "core/config.h"
#include "core/words.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace core {

Config config;
Config saved_config;

namespace {

constexpr int FIELD_COUNT = 11;
// A field is read as at most this many characters, its delimiter included.
constexpr int FIELD_CHARS = 3;
constexpr int DATA_CHARS = FIELD_COUNT * FIELD_CHARS;
constexpr int LINE_BUFFER = 128;
constexpr int MESSAGE_PATH_CHARS = 512;  // a player file's path as shown in a message
// The most of the file after its header that is read; a whole file is far shorter.
constexpr int BODY_CHARS = LINE_BUFFER * 8;
// Tags of the lines that follow the eleven values; each tag line is followed
// by one data line.
constexpr const char KEYS_TAG[] = "/keys left,up,right,down,attack,jump,bomb,start,anchor";
constexpr const char FOCUS_TAG[] = "/pause_on_focus_loss";
constexpr const char WINDOW_TAG[] = "/window fullscreen,width,height";
constexpr int WINDOW_TAG_MATCH = 7;  // "/window" starts the tag
// The sizes a remembered window may have; the display may cut it further.
constexpr int WINDOW_SIZE_MIN = 320;
constexpr int WINDOW_SIZE_MAX = 16384;
constexpr const char LANGUAGE_TAG[] = "/language";  // then "ja" or "en"; without it the locale chooses
constexpr const char RENDERER_TAG[] = "/renderer auto,gpu,software";
constexpr int RENDERER_TAG_MATCH = 9;  // "/renderer" starts the tag; the names after it are for people
constexpr int KEYS_TAG_MATCH = 5;  // "/keys" starts the tag; the names after it are for people
constexpr int MESSAGE_CHARS = 256;
constexpr int PAD_INDEX_MAX = 15;
constexpr int VOLUME_STEP_MAX = 4;
// "/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE" in Shift-JIS, as the file is.
constexpr const char CONFIG_HEADER[] =
    "/\x89\xba,\x8d\xb6,\x89\x45,\x8f\xe3,\x8d\x55\x8c\x82,\x83\x57\x83\x83\x83\x93\x83\x76,"
    "\x83\x41\x83\x93\x83\x4a\x81\x5b,\x83\x58\x83\x5e\x81\x5b\x83\x67,\x83\x7b\x83\x80,BGM,SE\n";

// One field of the file, in file order: where it is stored and what it may hold.
struct Field {
    const char* name;            // for the message about unreadable fields
    int KeyAssignments::*key;    // live (and working) assignment, or null for a volume
    int Config::*volume;         // volume step, or null for an assignment
    bool working;                // also stored in the options screen's working copy
    int max;                     // largest usable value; 0 is the smallest
};
constexpr Field FIELDS[] = {
    {"down", &KeyAssignments::down, nullptr, false, PAD_INDEX_MAX},
    {"left", &KeyAssignments::left, nullptr, false, PAD_INDEX_MAX},
    {"right", &KeyAssignments::right, nullptr, false, PAD_INDEX_MAX},
    {"up", &KeyAssignments::up, nullptr, false, PAD_INDEX_MAX},
    {"attack", &KeyAssignments::attack, nullptr, true, PAD_INDEX_MAX},
    {"jump", &KeyAssignments::jump, nullptr, true, PAD_INDEX_MAX},
    {"anchor", &KeyAssignments::anchor, nullptr, true, PAD_INDEX_MAX},
    {"start", &KeyAssignments::start, nullptr, true, PAD_INDEX_MAX},
    {"bomb", &KeyAssignments::bomb, nullptr, true, PAD_INDEX_MAX},
    {"music volume", nullptr, &Config::music_step, false, VOLUME_STEP_MAX},
    {"effect volume", nullptr, &Config::effect_step, false, VOLUME_STEP_MAX},
};
static_assert(sizeof FIELDS / sizeof FIELDS[0] == FIELD_COUNT);
// The pad buttons are the first fields; each must be a button of its own.
constexpr int BUTTON_FIELD_COUNT = 9;
static_assert(FIELDS[BUTTON_FIELD_COUNT - 1].volume == nullptr && FIELDS[BUTTON_FIELD_COUNT].key == nullptr);
// The keyboard keys' names in merge order, for the message about shared keys.
constexpr const char* KEY_NAMES[KEY_BINDING_COUNT] = {"left", "up",   "right", "down",  "attack",
                                                      "jump", "bomb", "start", "anchor"};

// The shipped values in file order (content/config/config.cfg.in; a test
// keeps the two equal).
constexpr int SHIPPED_VALUES[] = {0, 1, 2, 3, 6, 4, 5, 11, 7, 4, 4};
static_assert(std::size(SHIPPED_VALUES) == FIELD_COUNT);

void store_field(int i, int value) {
    const Field& f = FIELDS[i];
    if (f.key != nullptr) {
        config.live.*f.key = value;
        if (f.working) config.working.*f.key = value;
    } else {
        config.*f.volume = value;
    }
}

// Reads one field from text[*pos..size): up to three characters, stopping
// after a comma or a line feed. The value, or -1 when the text holds no
// leading digits or a value the game cannot use.
int read_text_field(const char* text, int size, int* pos, int max) {
    char field[FIELD_CHARS + 1] = {};
    for (int n = 0; n < FIELD_CHARS && *pos < size; ++n) {
        const char c = text[(*pos)++];
        if (c == ',' || c == '\n') break;
        field[n] = c;
    }
    char* end = nullptr;
    const long value = std::strtol(field, &end, 10);
    if (end == field || value < 0 || value > max) return -1;
    return static_cast<int>(value);
}

// Stores the eleven fields read from the data line; a field that cannot be
// read takes its shipped value. Returns the unreadable fields, bit i for
// field i, and leaves in *used how many characters the fields took.
unsigned apply_fields(const char* text, int size, int* used) {
    unsigned unreadable = 0;
    int pos = 0;
    for (int i = 0; i < FIELD_COUNT; ++i) {
        const int value = read_text_field(text, size, &pos, FIELDS[i].max);
        if (value < 0) unreadable |= 1u << i;
        store_field(i, value < 0 ? SHIPPED_VALUES[i] : value);
    }
    *used = pos;
    return unreadable;
}

// What a load replaced with shipped values, for the message; bit i for
// field, button or key i.
struct LoadProblems {
    unsigned unreadable;  // fields with no digits or out of range
    unsigned buttons;     // buttons two functions shared
    unsigned keys;        // keyboard keys two functions shared
    bool all_buttons;     // the shared buttons took the shipped ones and still collided: all did
    bool all_keys;        // likewise for the keys
};

// The values among the first `count` that another of them equals, bit i for value i.
unsigned shared_values(const int* values, int count) {
    unsigned shared = 0;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (values[i] == values[j]) shared |= (1u << i) | (1u << j);
        }
    }
    return shared;
}

// One function per button or key: every value another one shares takes its
// shipped value, and if that still leaves two equal, the whole group takes
// the shipped ones (*all set). Returns the values that were shared.
unsigned unshare(int* values, const int* shipped, int count, bool* all) {
    const unsigned shared = shared_values(values, count);
    *all = false;
    if (shared == 0) return 0;
    for (int i = 0; i < count; ++i) {
        if ((shared & (1u << i)) != 0) values[i] = shipped[i];
    }
    if (shared_values(values, count) != 0) {
        std::memcpy(values, shipped, sizeof values[0] * count);
        *all = true;
    }
    return shared;
}

// The pad buttons as read, each shared one replaced (see unshare).
void unshare_buttons(LoadProblems* p) {
    int buttons[BUTTON_FIELD_COUNT];
    for (int i = 0; i < BUTTON_FIELD_COUNT; ++i) buttons[i] = config.live.*FIELDS[i].key;
    p->buttons = unshare(buttons, SHIPPED_VALUES, BUTTON_FIELD_COUNT, &p->all_buttons);
    for (int i = 0; i < BUTTON_FIELD_COUNT; ++i) store_field(i, buttons[i]);
}

// The keyboard keys as read, each shared one replaced by its default.
void unshare_keys(LoadProblems* p) {
    int keys[KEY_BINDING_COUNT];
    int shipped[KEY_BINDING_COUNT];
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) {
        keys[i] = config.keys.*KEY_BINDING_FIELDS[i];
        shipped[i] = DEFAULT_KEYS.*KEY_BINDING_FIELDS[i];
    }
    p->keys = unshare(keys, shipped, KEY_BINDING_COUNT, &p->all_keys);
    for (int i = 0; i < KEY_BINDING_COUNT; ++i) config.keys.*KEY_BINDING_FIELDS[i] = keys[i];
}

// Appends "<lead><names of the set bits><tail>" to the message.
void append_names(char* message, const char* lead, unsigned set, const char* const* names, int count,
                  const char* tail) {
    size_t used = std::strlen(message);
    std::snprintf(message + used, MESSAGE_CHARS - used, "%s%s", used > 0 ? "; " : "", lead);
    bool first = true;
    for (int i = 0; i < count; ++i) {
        if ((set & (1u << i)) == 0) continue;
        used = std::strlen(message);
        std::snprintf(message + used, MESSAGE_CHARS - used, "%s%s", first ? "" : ", ", names[i]);
        first = false;
    }
    used = std::strlen(message);
    std::snprintf(message + used, MESSAGE_CHARS - used, "%s", tail);
}

// Tells the player, once per load, which fields took their shipped value.
void report_problems(const LoadProblems& p) {
    if (p.unreadable == 0 && p.buttons == 0 && p.keys == 0) return;
    const char* field_names[FIELD_COUNT];
    for (int i = 0; i < FIELD_COUNT; ++i) field_names[i] = FIELDS[i].name;
    char message[MESSAGE_CHARS] = {};
    if (p.unreadable != 0) append_names(message, "", p.unreadable, field_names, FIELD_COUNT, " unreadable");
    if (p.buttons != 0) {
        append_names(message, "buttons of ", p.buttons, field_names, BUTTON_FIELD_COUNT,
                     p.all_buttons ? " shared (all buttons reset)" : " shared");
    }
    if (p.keys != 0) {
        append_names(message, "keys of ", p.keys, KEY_NAMES, KEY_BINDING_COUNT,
                     p.all_keys ? " shared (all keys reset)" : " shared");
    }
    platform::debug_line("config.cfg: %s, the shipped setting is used (the next save writes it)\n", message);
}

// Reads "a,b,c,..." scan codes into the bindings; a missing, malformed or
// unknown code keeps that function's default key.
KeyBindings parse_key_line(const char* line) {
    KeyBindings keys = DEFAULT_KEYS;
    const char* p = line;
    for (int i = 0; i < KEY_BINDING_COUNT && *p != '\0'; ++i) {
        char* end = nullptr;
        const long code = std::strtol(p, &end, 10);
        const bool number = end != p && (*end == ',' || *end == '\0' || *end == '\r');
        if (number && code > 0 && code < 256 && platform::key_name(static_cast<int>(code))[0] != '\0') {
            keys.*KEY_BINDING_FIELDS[i] = static_cast<int>(code);
        }
        const char* comma = std::strchr(p, ',');
        if (comma == nullptr) break;
        p = comma + 1;
    }
    return keys;
}

// Copies the line at text[*pos..size) into line (cut to fit) and moves *pos
// past its line feed. False when no text is left.
bool next_line(const char* text, int size, int* pos, char* line, int line_size) {
    if (*pos >= size) return false;
    int n = 0;
    while (*pos < size && text[*pos] != '\n') {
        const char c = text[(*pos)++];
        if (n < line_size - 1) line[n++] = c;
    }
    if (*pos < size) ++*pos;
    line[n] = '\0';
    return true;
}

// True when the line is the tag alone (a carriage return may follow).
bool is_tag(const char* line, const char* tag) {
    const size_t n = std::strlen(tag);
    return std::strncmp(line, tag, n) == 0 && (line[n] == '\0' || (line[n] == '\r' && line[n + 1] == '\0'));
}

// The window line "F,W,H": full screen 0 or 1, and a size as a window. A
// damaged line keeps the default window and says so once.
void parse_window_line(const char* line) {
    int full = 0, w = 0, h = 0;
    char end = '\0';
    const int got = std::sscanf(line, "%d,%d,%d%c", &full, &w, &h, &end);
    const bool size_ok = w >= WINDOW_SIZE_MIN && w <= WINDOW_SIZE_MAX && h >= WINDOW_SIZE_MIN && h <= WINDOW_SIZE_MAX;
    if (got != 3 || (full != 0 && full != 1) || !size_ok) {
        std::fprintf(stderr, "Quellmark: the settings' window line '%s' is damaged; the default window is used\n",
                     line);
        return;
    }
    config.fullscreen = full == 1;
    config.window_width = w;
    config.window_height = h;
}

// The renderer choice on a data line; automatic when it names none.
platform::RendererChoice parse_renderer_line(const char* line) {
    const int v = std::atoi(line);
    return v >= 0 && v < platform::RENDERER_CHOICE_COUNT ? platform::RendererChoice(v) : platform::RENDERER_AUTOMATIC;
}

// The tagged lines after the eleven values: keyboard keys, the focus
// setting, the window, the language and the renderer. A file without them
// (an older one) leaves the
// defaults.
void load_extra_lines(const char* text, int size) {
    config.keys = DEFAULT_KEYS;
    config.pause_on_focus_loss = true;
    config.fullscreen = false;
    config.window_width = 0;
    config.window_height = 0;
    config.renderer = platform::RENDERER_AUTOMATIC;
    char line[LINE_BUFFER];
    int pos = 0;
    while (next_line(text, size, &pos, line, sizeof line)) {
        if (std::strncmp(line, KEYS_TAG, KEYS_TAG_MATCH) == 0) {
            if (next_line(text, size, &pos, line, sizeof line)) config.keys = parse_key_line(line);
        } else if (std::strncmp(line, FOCUS_TAG, sizeof FOCUS_TAG - 1) == 0) {
            if (next_line(text, size, &pos, line, sizeof line)) config.pause_on_focus_loss = std::atoi(line) != 0;
        } else if (std::strncmp(line, WINDOW_TAG, WINDOW_TAG_MATCH) == 0) {
            if (next_line(text, size, &pos, line, sizeof line)) parse_window_line(line);
        } else if (is_tag(line, LANGUAGE_TAG) && next_line(text, size, &pos, line, sizeof line)) {
            line[std::strcspn(line, "\r")] = '\0';
            Language chosen;
            if (parse_language(line, &chosen)) prefer_language(chosen);
        } else if (std::strncmp(line, RENDERER_TAG, RENDERER_TAG_MATCH) == 0) {
            if (next_line(text, size, &pos, line, sizeof line)) config.renderer = parse_renderer_line(line);
        }
    }
}

// Everything after the header line: the eleven values (read from at most
// their own width), then the tagged lines; then no two functions keep the
// same button or key. Returns what took the shipped values.
LoadProblems parse_body(const char* text, int size) {
    LoadProblems p{};
    int used = 0;
    p.unreadable = apply_fields(text, size < DATA_CHARS ? size : DATA_CHARS, &used);
    load_extra_lines(text + used, size - used);
    unshare_buttons(&p);
    unshare_keys(&p);
    return p;
}

// The fields and keys that took their shipped values, as parse_config_text returns them.
unsigned shipped_bits(const LoadProblems& p) {
    const unsigned buttons = p.all_buttons ? (1u << BUTTON_FIELD_COUNT) - 1 : p.buttons;
    const unsigned keys = p.all_keys ? (1u << KEY_BINDING_COUNT) - 1 : p.keys;
    return p.unreadable | buttons | keys << CONFIG_KEY_BIT;
}

}  // namespace

void skip_header_line(int file) {
    for (int c = platform::file_getc(file); c >= 0 && c != '\n'; c = platform::file_getc(file)) {
    }
}

int read_field(int file, int max) {
    char text[FIELD_CHARS];
    int size = 0;
    for (int c = 0; size < FIELD_CHARS && (c = platform::file_getc(file)) >= 0;) {
        text[size++] = static_cast<char>(c);
        if (c == ',' || c == '\n') break;
    }
    int pos = 0;
    return read_text_field(text, size, &pos, max);
}

unsigned parse_config_text(const char* text, int size) {
    const void* line_end = size > 0 ? std::memchr(text, '\n', static_cast<size_t>(size)) : nullptr;
    const int start = line_end != nullptr ? static_cast<int>(static_cast<const char*>(line_end) - text) + 1 : size;
    return shipped_bits(parse_body(text + start, size - start));
}

namespace {

// Reads what follows the header of the player's configuration, else of the
// shipped one, into body. The size read, or -1 when neither opens.
int read_config_body(char (&body)[BODY_CHARS]) {
    int file = platform::open_player_file(platform::PLAYER_CONFIG, CONFIG_NAME);
    if (file == 0) file = platform::file_open(CONFIG_PATH);
    if (file == 0) return -1;
    skip_header_line(file);
    int size = 0;
    for (int c = 0; size < BODY_CHARS && (c = platform::file_getc(file)) >= 0;) body[size++] = static_cast<char>(c);
    platform::file_close(file);
    return size;
}

}  // namespace

void load_config() {
    char body[BODY_CHARS];
    const int size = read_config_body(body);
    if (size < 0) {
        std::printf("readError");
        std::fflush(stdout);
        report_problems(parse_body("", 0));
        saved_config = config;
        return;
    }
    report_problems(parse_body(body, size));
    saved_config = config;
}

platform::RendererChoice read_renderer_setting() {
    char body[BODY_CHARS];
    const int size = read_config_body(body);
    char line[LINE_BUFFER];
    int pos = 0;
    while (size > 0 && next_line(body, size, &pos, line, sizeof line)) {
        if (std::strncmp(line, RENDERER_TAG, RENDERER_TAG_MATCH) != 0) continue;
        return next_line(body, size, &pos, line, sizeof line) ? parse_renderer_line(line)
                                                              : platform::RENDERER_AUTOMATIC;
    }
    return platform::RENDERER_AUTOMATIC;
}

void shipped_config_values(int out[CONFIG_FIELD_COUNT]) {
    static_assert(CONFIG_FIELD_COUNT == FIELD_COUNT);
    std::memcpy(out, SHIPPED_VALUES, sizeof SHIPPED_VALUES);
}

namespace {

// Writes c as the player's copy: the header, the eleven values, the tagged lines.
bool write_config(const Config& c) {
    char line[LINE_BUFFER];
    const KeyAssignments& k = c.live;
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", k.down, k.left, k.right, k.up,
                  k.attack, k.jump, k.anchor, k.start, k.bomb, c.music_step, c.effect_step);
    const KeyBindings& b = c.keys;
    char extra[LINE_BUFFER * 2];
    std::snprintf(extra, sizeof extra, "%s\n%d,%d,%d,%d,%d,%d,%d,%d,%d\n%s\n%d\n", KEYS_TAG, b.left, b.up, b.right,
                  b.down, b.attack, b.jump, b.bomb, b.start, b.anchor, FOCUS_TAG, c.pause_on_focus_loss ? 1 : 0);
    char window[LINE_BUFFER] = "";
    if (c.window_width > 0) {
        std::snprintf(window, sizeof window, "%s\n%d,%d,%d\n", WINDOW_TAG, c.fullscreen ? 1 : 0, c.window_width,
                      c.window_height);
    }
    char later[LINE_BUFFER];
    std::snprintf(later, sizeof later, "%s\n%s\n%s\n%d\n", LANGUAGE_TAG, language_code(core::language()),
                  RENDERER_TAG, static_cast<int>(c.renderer));
    char text[LINE_BUFFER * 6];
    const int size = std::snprintf(text, sizeof text, "%s%s%s%s%s", CONFIG_HEADER, line, extra, window, later);
    if (platform::write_player_file(platform::PLAYER_CONFIG, CONFIG_NAME, text, size) == 0) return true;
    report_failed_save("settings", platform::PLAYER_CONFIG, CONFIG_NAME);
    return false;
}

}  // namespace

bool save_config() {
    if (!write_config(config)) return false;
    saved_config = config;
    return true;
}

bool save_window_setting(bool fullscreen, int width, int height) {
    config.fullscreen = fullscreen;
    config.window_width = width;
    config.window_height = height;
    const Config& s = saved_config;
    if (s.fullscreen == fullscreen && s.window_width == width && s.window_height == height) return true;
    Config kept = saved_config;
    kept.fullscreen = fullscreen;
    kept.window_width = width;
    kept.window_height = height;
    if (!write_config(kept)) return false;
    saved_config = kept;
    return true;
}

void report_failed_save(const char* what, platform::PlayerFolder folder, const char* name) {
    const int why = errno;
    char path[MESSAGE_PATH_CHARS];
    if (!platform::player_file_path(folder, name, path, sizeof path)) std::snprintf(path, sizeof path, "%s", name);
    std::fprintf(stderr, "Quellmark: could not save the %s to %s: %s\n", what, path, std::strerror(why));
}

}  // namespace core
