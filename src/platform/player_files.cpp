// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's configuration and record file live: the XDG folders for
// the game, a given folder or a scratch folder for headless runs and tests.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

constexpr const char* GAME_FOLDER = "quellmark";

struct PlayerFolders {
    PlayerFiles mode;
    char dir[2][PATH_CHARS];  // by PlayerFolder; "" until chosen (scratch: until first use)
    bool scratch_made;
};
PlayerFolders folders;

// "$XDG_<var>/quellmark" when the variable holds an absolute path, else
// "$HOME/<fallback>/quellmark"; false when neither can be formed.
bool xdg_dir(const char* var, const char* fallback, char* out, int size) {
    const char* base = std::getenv(var);
    int n = -1;
    if (base != nullptr && base[0] == '/') {
        n = std::snprintf(out, size, "%s/%s", base, GAME_FOLDER);
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') return false;
        n = std::snprintf(out, size, "%s/%s/%s", home, fallback, GAME_FOLDER);
    }
    return n > 0 && n < size;
}

// Creates every missing folder of `path` (mode 0700, as the XDG folders ask).
bool make_folders(const char* path) {
    char partial[PATH_CHARS];
    if (std::snprintf(partial, sizeof partial, "%s", path) >= static_cast<int>(sizeof partial)) return false;
    for (char* p = partial + 1;; ++p) {
        const bool end = *p == '\0';
        if (*p != '/' && !end) continue;
        *p = '\0';
        if (mkdir(partial, 0700) != 0 && errno != EEXIST) return false;
        if (end) return true;
        *p = '/';
    }
}

// The folder of `which`, making the scratch folder on first use; null when none.
const char* folder_of(PlayerFolder which) {
    if (which != PLAYER_CONFIG && which != PLAYER_DATA) return nullptr;
    if (folders.mode == PlayerFiles::SCRATCH && !folders.scratch_made) {
        const char* tmp = std::getenv("TMPDIR");
        char pattern[PATH_CHARS];
        std::snprintf(pattern, sizeof pattern, "%s/quellmark-player-XXXXXX",
                      tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp");
        if (mkdtemp(pattern) == nullptr) return nullptr;
        std::snprintf(folders.dir[PLAYER_CONFIG], PATH_CHARS, "%s", pattern);
        std::snprintf(folders.dir[PLAYER_DATA], PATH_CHARS, "%s", pattern);
        folders.scratch_made = true;
    }
    const char* dir = folders.dir[which];
    return dir[0] != '\0' ? dir : nullptr;
}

// Empties and removes the scratch folder (it holds only files this process wrote).
void remove_scratch() {
    const char* dir = folders.dir[PLAYER_DATA];
    DIR* d = opendir(dir);
    if (d != nullptr) {
        char path[PATH_CHARS];
        while (const dirent* e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            if (std::snprintf(path, sizeof path, "%s/%s", dir, e->d_name) < static_cast<int>(sizeof path))
                unlink(path);
        }
        closedir(d);
    }
    rmdir(dir);
}

}  // namespace

void set_player_files(PlayerFiles mode, const char* dir) {
    player_files_shutdown();
    folders.mode = mode;
    if (mode == PlayerFiles::FOLDER && dir != nullptr && dir[0] != '\0') {
        // "./" keeps a relative folder from being read as a "dat/" game path.
        const char* prefix = dir[0] == '/' ? "" : "./";
        std::snprintf(folders.dir[PLAYER_CONFIG], PATH_CHARS, "%s%s", prefix, dir);
        std::snprintf(folders.dir[PLAYER_DATA], PATH_CHARS, "%s%s", prefix, dir);
    } else if (mode == PlayerFiles::XDG) {
        const bool config = xdg_dir("XDG_CONFIG_HOME", ".config", folders.dir[PLAYER_CONFIG], PATH_CHARS);
        const bool data = xdg_dir("XDG_DATA_HOME", ".local/share", folders.dir[PLAYER_DATA], PATH_CHARS);
        if (config && data) {
            std::fprintf(stderr, "Quellmark: settings are kept in %s, records in %s\n",
                         folders.dir[PLAYER_CONFIG], folders.dir[PLAYER_DATA]);
        } else {
            // No home to keep them in: the game runs on the shipped files and
            // every save reports its failure.
            folders.dir[PLAYER_CONFIG][0] = folders.dir[PLAYER_DATA][0] = '\0';
            std::fprintf(stderr, "Quellmark: neither XDG_CONFIG_HOME/XDG_DATA_HOME nor HOME is set; "
                                 "settings and records cannot be saved\n");
        }
    }
}

void player_files_shutdown() {
    if (folders.scratch_made) remove_scratch();
    folders = PlayerFolders{};
}

bool player_file_path(PlayerFolder folder, const char* name, char* out, int size) {
    const char* dir = folder_of(folder);
    if (dir == nullptr || name == nullptr || out == nullptr || size <= 0) return false;
    const int n = std::snprintf(out, size, "%s/%s", dir, name);
    return n > 0 && n < size;
}

int open_player_file(PlayerFolder folder, const char* name) {
    char path[PATH_CHARS];
    char temp[PATH_CHARS + 8];
    if (!player_file_path(folder, name, path, sizeof path)) return 0;
    std::snprintf(temp, sizeof temp, "%s%s", path, TEMP_SUFFIX);
    unlink(temp);
    return file_open(path);
}

int write_player_file(PlayerFolder folder, const char* name, const char* data, int size) {
    note_load();
    char path[PATH_CHARS];
    if (!player_file_path(folder, name, path, sizeof path)) {
        errno = ENOENT;
        return -1;
    }
    if (!make_folders(folder_of(folder))) return -1;
    return write_file_atomic(path, data, size);
}

}  // namespace platform
