// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pictures folder as the desktop names it: $XDG_PICTURES_DIR,
// else the XDG_PICTURES_DIR line of user-dirs.dirs (which a localised
// desktop writes, "$HOME/Bilder"), else ~/Pictures.
#include "platform/internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr int LINE_CHARS = 1024;
constexpr char PICTURES_KEY[] = "XDG_PICTURES_DIR=\"";
constexpr char HOME_PREFIX[] = "$HOME";

bool fits(int written, int size) { return written > 0 && written < size; }

// "$XDG_CONFIG_HOME/user-dirs.dirs", else "$HOME/.config/user-dirs.dirs".
bool user_dirs_file(const char* home, char* out, int size) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return fits(std::snprintf(out, size, "%s/user-dirs.dirs", config), size);
    return fits(std::snprintf(out, size, "%s/.config/user-dirs.dirs", home), size);
}

// The folder a line 'XDG_PICTURES_DIR="$HOME/Bilder"' (or an absolute
// path in the quotes) names; false for any other line or a line that does
// not fit.
bool parse_pictures_line(const char* line, const char* home, char* out, int size) {
    if (std::strncmp(line, PICTURES_KEY, sizeof PICTURES_KEY - 1) != 0) return false;
    const char* value = line + sizeof PICTURES_KEY - 1;
    const char* quote = std::strchr(value, '"');
    if (quote == nullptr) return false;
    const int len = static_cast<int>(quote - value);
    if (std::strncmp(value, HOME_PREFIX, sizeof HOME_PREFIX - 1) == 0) {
        const int rest = len - static_cast<int>(sizeof HOME_PREFIX - 1);
        return fits(std::snprintf(out, size, "%s%.*s", home, rest, value + sizeof HOME_PREFIX - 1), size);
    }
    return value[0] == '/' && fits(std::snprintf(out, size, "%.*s", len, value), size);
}

// The pictures folder user-dirs.dirs names; false when there is no such
// file or line (normal on a desktop without XDG user folders).
bool from_user_dirs(const char* home, char* out, int size) {
    char path[PATH_CHARS];
    if (!user_dirs_file(home, path, sizeof path)) return false;
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) return false;
    char line[LINE_CHARS];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, file) != nullptr) found = parse_pictures_line(line, home, out, size);
    std::fclose(file);
    return found;
}

}  // namespace

bool pictures_folder(char* out, int size) {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures != nullptr && pictures[0] == '/') return fits(std::snprintf(out, size, "%s", pictures), size);
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return false;
    if (from_user_dirs(home, out, size)) return true;
    return fits(std::snprintf(out, size, "%s/Pictures", home), size);
}

}  // namespace platform
