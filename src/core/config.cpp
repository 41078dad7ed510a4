// The configuration file "dat/config/config.cfg": a header line and one
// line of eleven comma-separated integers, then tagged lines for the
// keyboard keys and the focus setting (read by this version, skipped by
// readers that know only the eleven values).
#include "core/config.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace core {

Config config;

namespace {

constexpr int FIELD_COUNT = 11;
// A field is read as at most this many characters, its delimiter included.
constexpr int FIELD_CHARS = 3;
constexpr int LINE_BUFFER = 128;
constexpr int MESSAGE_PATH_CHARS = 512;  // a player file's path as shown in a message
// Tags of the lines that follow the eleven values; each tag line is followed
// by one data line.
constexpr const char KEYS_TAG[] = "/keys left,up,right,down,attack,jump,bomb,start,anchor";
constexpr const char FOCUS_TAG[] = "/pause_on_focus_loss";
constexpr int KEYS_TAG_MATCH = 5;  // "/keys" starts the tag; the names after it are for people
// "/下,左,右,上,攻撃,ジャンプ,アンカー,スタート,ボム,BGM,SE" in Shift-JIS, as the file is.
constexpr const char CONFIG_HEADER[] =
    "/\x89\xba,\x8d\xb6,\x89\x45,\x8f\xe3,\x8d\x55\x8c\x82,\x83\x57\x83\x83\x83\x93\x83\x76,"
    "\x83\x41\x83\x93\x83\x4a\x81\x5b,\x83\x58\x83\x5e\x81\x5b\x83\x67,\x83\x7b\x83\x80,BGM,SE\n";

// Stores field i: the assignments in file order, then the two volume steps.
// Fields 4..8 go to both the live and the working copy.
void store_field(int i, int value) {
    int* live[] = {&config.live.down,   &config.live.left,  &config.live.right,
                   &config.live.up,     &config.live.attack, &config.live.jump,
                   &config.live.anchor, &config.live.start, &config.live.bomb,
                   &config.music_step,  &config.effect_step};
    int* working[] = {nullptr,
                      nullptr,
                      nullptr,
                      nullptr,
                      &config.working.attack,
                      &config.working.jump,
                      &config.working.anchor,
                      &config.working.start,
                      &config.working.bomb,
                      nullptr,
                      nullptr};
    static_assert(sizeof(live) / sizeof(live[0]) == FIELD_COUNT);
    *live[i] = value;
    if (working[i]) *working[i] = value;
}

}  // namespace

void skip_header_line(int file) {
    for (int c = platform::file_getc(file); c >= 0 && c != '\n'; c = platform::file_getc(file)) {
    }
}

int read_field(int file) {
    char text[FIELD_CHARS + 1] = {};
    for (int n = 0; n < FIELD_CHARS; ++n) {
        const int c = platform::file_getc(file);
        if (c < 0 || c == ',' || c == '\n') break;
        text[n] = static_cast<char>(c);
    }
    return std::atoi(text);
}

namespace {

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

// The tagged lines after the eleven values: keyboard keys and the focus
// setting. A file without them (an older one) leaves the defaults.
void load_extra_lines(int file) {
    config.keys = DEFAULT_KEYS;
    config.pause_on_focus_loss = true;
    char line[LINE_BUFFER];
    while (platform::file_gets(file, line, sizeof line) >= 0) {
        if (std::strncmp(line, KEYS_TAG, KEYS_TAG_MATCH) == 0) {
            if (platform::file_gets(file, line, sizeof line) >= 0) config.keys = parse_key_line(line);
        } else if (std::strncmp(line, FOCUS_TAG, sizeof FOCUS_TAG - 1) == 0) {
            if (platform::file_gets(file, line, sizeof line) >= 0) config.pause_on_focus_loss = std::atoi(line) != 0;
        }
    }
}

}  // namespace

void load_config() {
    int file = platform::open_player_file(platform::PLAYER_CONFIG, CONFIG_NAME);
    if (file == 0) file = platform::file_open(CONFIG_PATH);
    if (file == 0) {
        std::printf("readError");
        std::fflush(stdout);
        return;
    }
    skip_header_line(file);
    for (int i = 0; i < FIELD_COUNT; ++i) store_field(i, read_field(file));
    load_extra_lines(file);
    platform::file_close(file);
}

bool save_config() {
    char line[LINE_BUFFER];
    const KeyAssignments& k = config.live;
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", k.down, k.left, k.right, k.up,
                  k.attack, k.jump, k.anchor, k.start, k.bomb, config.music_step, config.effect_step);
    const KeyBindings& b = config.keys;
    char extra[LINE_BUFFER * 2];
    std::snprintf(extra, sizeof extra, "%s\n%d,%d,%d,%d,%d,%d,%d,%d,%d\n%s\n%d\n", KEYS_TAG, b.left, b.up, b.right,
                  b.down, b.attack, b.jump, b.bomb, b.start, b.anchor, FOCUS_TAG, config.pause_on_focus_loss ? 1 : 0);
    char text[LINE_BUFFER * 4];
    const int size = std::snprintf(text, sizeof text, "%s%s%s", CONFIG_HEADER, line, extra);
    if (platform::write_player_file(platform::PLAYER_CONFIG, CONFIG_NAME, text, size) == 0) return true;
    report_failed_save("settings", platform::PLAYER_CONFIG, CONFIG_NAME);
    return false;
}

void report_failed_save(const char* what, platform::PlayerFolder folder, const char* name) {
    const int why = errno;
    char path[MESSAGE_PATH_CHARS];
    if (!platform::player_file_path(folder, name, path, sizeof path)) std::snprintf(path, sizeof path, "%s", name);
    std::fprintf(stderr, "Quellmark: could not save the %s to %s: %s\n", what, path, std::strerror(why));
}

}  // namespace core
