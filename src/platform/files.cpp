// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// File reading for the game's text data, the data folder, and crash-safe
// replacement of the configuration and record files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/internal.h"

namespace platform {

namespace {

// One open reader; a handle is its index + 1 so that 0 means failure.
struct Reader {
    FILE* fp;
};
static_assert(std::is_trivially_copyable_v<Reader>);
Reader readers[MAX_FILES];

char data_folder[PATH_CHARS];

Reader* reader_at(int handle) {
    if (handle < 1 || handle > MAX_FILES) return nullptr;
    Reader* r = &readers[handle - 1];
    return r->fp != nullptr ? r : nullptr;
}

#ifndef QM_INSTALLED_DATA
#define QM_INSTALLED_DATA "../share/quellmark/dat"
#endif

bool is_directory(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// "dat" beside the executable, found through /proc/self/exe so the working
// directory does not matter; where there is none, the installed data folder
// (QM_INSTALLED_DATA, relative to the executable's folder); plain "dat" when
// the link cannot be read.
void default_dat_dir(char* out, int size) {
    char exe[PATH_CHARS];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        std::snprintf(out, size, "dat");
        return;
    }
    exe[n] = '\0';
    char* slash = std::strrchr(exe, '/');
    if (slash == nullptr) {
        std::snprintf(out, size, "dat");
        return;
    }
    *slash = '\0';
    int written = std::snprintf(out, size, "%s/dat", exe);
    if (written < 0 || written >= size) {
        std::snprintf(out, size, "dat");
        return;
    }
    if (is_directory(out)) return;
    char installed[PATH_CHARS];
    written = std::snprintf(installed, sizeof installed, "%s/%s", exe, QM_INSTALLED_DATA);
    if (written > 0 && written < static_cast<int>(sizeof installed) && written < size && is_directory(installed)) {
        std::snprintf(out, size, "%s", installed);
    }
}

// fsyncs the directory holding `path` so a rename in it is durable.
int sync_parent_dir(const char* path) {
    char dir[PATH_CHARS];
    std::snprintf(dir, sizeof dir, "%s", path);
    char* slash = std::strrchr(dir, '/');
    if (slash == nullptr) {
        std::snprintf(dir, sizeof dir, ".");
    } else if (slash == dir) {
        slash[1] = '\0';
    } else {
        *slash = '\0';
    }
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int rc = fsync(fd);
    close(fd);
    return rc;
}

// Writes all of data to fd, retrying short writes and interruptions.
bool write_all(int fd, const char* data, int size) {
    while (size > 0) {
        ssize_t n = write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<int>(n);
    }
    return true;
}

}  // namespace

void set_dat_dir(const char* dir) {
    if (dir != nullptr && dir[0] != '\0') {
        std::snprintf(data_folder, sizeof data_folder, "%s", dir);
        size_t len = std::strlen(data_folder);
        while (len > 1 && data_folder[len - 1] == '/') data_folder[--len] = '\0';
    } else {
        default_dat_dir(data_folder, sizeof data_folder);
    }
}

const char* dat_dir() {
    if (data_folder[0] == '\0') set_dat_dir(nullptr);
    return data_folder;
}

bool dat_dir_exists() {
    struct stat st;
    return stat(dat_dir(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folders the scenes read their maps, placements and scripts from: a
// data folder without one of them holds no playable game.
constexpr const char* NEEDED_DATA_FOLDERS[] = {"blockmat", "csv", "adv", "img"};

bool data_folder_problem(char* out, int size) {
    if (!dat_dir_exists()) {
        std::snprintf(out, size, "the data folder %s does not exist", dat_dir());
        return true;
    }
    for (const char* name : NEEDED_DATA_FOLDERS) {
        char path[PATH_CHARS];
        const int n = std::snprintf(path, sizeof path, "%s/%s", dat_dir(), name);
        if (n > 0 && n < static_cast<int>(sizeof path) && is_directory(path)) continue;
        std::snprintf(out, size, "the data folder %s holds no game data: its folder %s is missing", dat_dir(), name);
        return true;
    }
    return false;
}

namespace {
long load_count = 0;  // loads_made
}  // namespace

long loads_made() { return load_count; }
void note_load() { ++load_count; }

bool resolve_path(const char* path, char* out, int out_size) {
    if (path == nullptr || out == nullptr || out_size <= 0) return false;
    note_load();
    int n = std::strncmp(path, "dat/", 4) == 0 ? std::snprintf(out, out_size, "%s/%s", dat_dir(), path + 4)
                                               : std::snprintf(out, out_size, "%s", path);
    return n >= 0 && n < out_size;
}

int file_open(const char* path) {
    char full[PATH_CHARS];
    if (!resolve_path(path, full, sizeof full)) return 0;
    for (int i = 0; i < MAX_FILES; i++) {
        if (readers[i].fp != nullptr) continue;
        FILE* fp = std::fopen(full, "rb");
        if (fp == nullptr) return 0;
        readers[i].fp = fp;
        return i + 1;
    }
    return 0;
}

int file_getc(int handle) {
    Reader* r = reader_at(handle);
    if (r == nullptr) return -1;
    int c = std::fgetc(r->fp);
    return c == EOF ? -1 : c;
}

// A line ends at "\n", "\r\n" or a lone "\r"; bytes beyond size-1 are read
// and dropped so the next call starts on the next line.
int file_gets(int handle, char* buf, int size) {
    Reader* r = reader_at(handle);
    if (r == nullptr || buf == nullptr || size < 1) return -1;
    int len = 0;
    bool any = false;
    for (;;) {
        int c = std::fgetc(r->fp);
        if (c == EOF) break;
        any = true;
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::fgetc(r->fp);
            if (next != '\n' && next != EOF) std::ungetc(next, r->fp);
            break;
        }
        if (len < size - 1) buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
    return any ? len : -1;
}

// True when no byte is left, so a loop "while not eof, read a line" sees no
// phantom empty line after a final line end.
int file_eof(int handle) {
    Reader* r = reader_at(handle);
    if (r == nullptr) return 1;
    int c = std::fgetc(r->fp);
    if (c == EOF) return 1;
    std::ungetc(c, r->fp);
    return 0;
}

void file_close(int handle) {
    Reader* r = reader_at(handle);
    if (r == nullptr) return;
    std::fclose(r->fp);
    r->fp = nullptr;
}

// Closes every reader and forgets the data folder, so that after shutdown
// "dat/" means "dat" beside the executable again.
void files_shutdown() {
    for (int i = 0; i < MAX_FILES; i++) file_close(i + 1);
    data_folder[0] = '\0';
}

int make_directories(const char* path) {
    char full[PATH_CHARS];
    if (!resolve_path(path, full, sizeof full) || full[0] == '\0') return -1;
    for (char* p = full + 1; *p != '\0'; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        if (mkdir(full, 0755) != 0 && errno != EEXIST) return -1;
        *p = '/';
    }
    if (mkdir(full, 0755) != 0 && errno != EEXIST) return -1;
    return is_directory(full) ? 0 : -1;
}

// Writes "<path>.tmp", flushes it to disk, renames it over path and syncs
// the folder. On any failure the temporary file is removed (only if this
// call made it) and the old file is left as it was.
int write_file_atomic(const char* path, const char* data, int size) {
    if (size < 0 || (data == nullptr && size > 0)) {
        errno = EINVAL;
        return -1;
    }
    char full[PATH_CHARS];
    char temp[PATH_CHARS + 8];
    if (!resolve_path(path, full, sizeof full)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::snprintf(temp, sizeof temp, "%s%s", full, TEMP_SUFFIX);

    int fd = open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    int why = 0;  // errno of the first failure
    if (!write_all(fd, data, size) || fsync(fd) != 0) why = errno;
    if (close(fd) != 0 && why == 0) why = errno;
    if (why == 0 && std::rename(temp, full) != 0) why = errno;
    if (why != 0) {
        unlink(temp);
        errno = why;
        return -1;
    }
    sync_parent_dir(full);  // the data is safe either way; this makes the rename durable
    return 0;
}

}  // namespace platform
