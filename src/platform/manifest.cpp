// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder's manifest, "dat/manifest.txt": one line per file the
// build made, "SIZE CRC32 NAME" (decimal size, eight hex digits, the name
// relative to the folder), sorted by name. The build writes it; start-up
// compares the folder with it and names what is missing or changed, then
// goes on: changed data is how modders and tests work.
#include <zlib.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"

namespace platform {

namespace {

constexpr const char* MANIFEST_NAME = "manifest.txt";
constexpr int LINE_CHARS = PATH_CHARS + 64;
constexpr size_t READ_BLOCK = 64 * 1024;

unsigned char read_block[READ_BLOCK];

}  // namespace

bool file_size_and_crc(const char* path, uint64_t* size, uint32_t* crc) {
    FILE* fp = std::fopen(path, "rb");
    if (fp == nullptr) return false;
    uLong sum = crc32(0L, Z_NULL, 0);
    uint64_t total = 0;
    size_t n = 0;
    while ((n = std::fread(read_block, 1, READ_BLOCK, fp)) > 0) {
        sum = crc32(sum, read_block, static_cast<uInt>(n));
        total += n;
    }
    const bool ok = std::ferror(fp) == 0;
    std::fclose(fp);
    *size = total;
    *crc = static_cast<uint32_t>(sum);
    return ok;
}

// Reads the manifest line by line; for each file, the size and checksum it
// has now against the ones recorded.
int check_data_manifest() {
    char path[PATH_CHARS];
    std::snprintf(path, sizeof path, "%s/%s", dat_dir(), MANIFEST_NAME);
    FILE* fp = std::fopen(path, "rb");
    if (fp == nullptr) {
        std::fprintf(stderr, "dat/%s is missing: the data folder is not checked\n", MANIFEST_NAME);
        return -1;
    }
    int named = 0;
    char line[LINE_CHARS];
    while (std::fgets(line, sizeof line, fp) != nullptr) {
        uint64_t size = 0;
        uint32_t crc = 0;
        int name_at = 0;
        if (std::sscanf(line, "%" SCNu64 " %8" SCNx32 " %n", &size, &crc, &name_at) != 2 || name_at == 0) continue;
        char* name = line + name_at;
        name[std::strcspn(name, "\r\n")] = '\0';
        if (name[0] == '\0') continue;
        char file[PATH_CHARS];
        if (std::snprintf(file, sizeof file, "%s/%s", dat_dir(), name) >= static_cast<int>(sizeof file)) continue;
        uint64_t have_size = 0;
        uint32_t have_crc = 0;
        if (!file_size_and_crc(file, &have_size, &have_crc)) {
            std::fprintf(stderr, "dat/%s is missing\n", name);
            named++;
        } else if (have_size != size || have_crc != crc) {
            std::fprintf(stderr, "dat/%s differs from the data the game was built with\n", name);
            named++;
        }
    }
    std::fclose(fp);
    return named;
}

}  // namespace platform
