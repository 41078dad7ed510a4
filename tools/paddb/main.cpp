// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qm-paddb: writes the game-controller mapping database shipped in the data
// folder (dat/gamecontrollerdb.txt) from the mappings SDL itself carries for
// this platform, one SDL mapping line per pad, sorted, after a header saying
// where they came from. The game loads the file at start, then the player's
// own copy; a player or packager can add lines for other pads to either.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every mapping SDL knows on this platform, sorted so the file is stable.
// Each ends with a comma: SDL reads a file's line only when its platform
// field is closed by one, and its own strings leave it off.
std::vector<std::string> sdl_mappings() {
    std::vector<std::string> lines;
    const int count = SDL_GameControllerNumMappings();
    for (int i = 0; i < count; ++i) {
        char* mapping = SDL_GameControllerMappingForIndex(i);
        if (mapping == nullptr || mapping[0] == 0) {
            SDL_free(mapping);
            continue;
        }
        std::string line(mapping);
        SDL_free(mapping);
        if (line.back() != ',') line += ',';
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

// Writes the header and the lines; false when the file cannot be written.
bool write_database(const char* path, const std::vector<std::string>& lines) {
    std::FILE* f = std::fopen(path, "w");
    if (f == nullptr) return false;
    SDL_version v;
    SDL_GetVersion(&v);
    std::fprintf(f,
                 "# Game-controller mappings in SDL's format, one pad a line: GUID,name,mapping.\n"
                 "# Written at build time from the %zu mappings SDL %d.%d.%d carries for this platform.\n"
                 "# Quellmark loads this file at start, then gamecontrollerdb.txt in its configuration\n"
                 "# folder (~/.config/quellmark), where a player's own lines belong.\n",
                 lines.size(), v.major, v.minor, v.patch);
    for (const std::string& line : lines) std::fprintf(f, "%s\n", line.c_str());
    const bool flushed = std::fflush(f) == 0;
    return std::fclose(f) == 0 && flushed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qm-paddb OUTPUT\n");
        return 2;
    }
    // The mapping list needs no device: the joystick subsystem is enough,
    // and without a display or pads it still initialises.
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "qm-paddb: SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    const std::vector<std::string> lines = sdl_mappings();
    SDL_Quit();
    if (lines.empty()) {
        std::fprintf(stderr, "qm-paddb: SDL reports no controller mappings\n");
        return 1;
    }
    if (!write_database(argv[1], lines)) {
        std::fprintf(stderr, "qm-paddb: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
