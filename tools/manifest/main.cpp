// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qm-manifest DAT: writes DAT/manifest.txt, the size and CRC-32 of every
// file the build put into the data folder, which the game checks at
// start-up. The shipped configuration and temporary files are left out; the
// shipped record file (read until the player has one) is checked like the
// rest.
#include "platform/headless.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* MANIFEST_NAME = "manifest.txt";

// Files the manifest does not list.
bool left_out(const std::string& name) {
    return name.rfind("config/", 0) == 0 || name == MANIFEST_NAME ||
           (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qm-manifest DAT\n");
        return 2;
    }
    const fs::path dat = argv[1];
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(dat, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().lexically_relative(dat).generic_string();
        if (!left_out(name)) names.push_back(name);
    }
    if (error) {
        std::fprintf(stderr, "qm-manifest: cannot list %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    std::sort(names.begin(), names.end());
    const fs::path out = dat / MANIFEST_NAME;
    const fs::path temp = dat / "manifest.txt.tmp";
    std::FILE* fp = std::fopen(temp.c_str(), "wb");
    if (fp == nullptr) {
        std::fprintf(stderr, "qm-manifest: cannot write %s\n", temp.c_str());
        return 1;
    }
    for (const std::string& name : names) {
        uint64_t size = 0;
        uint32_t crc = 0;
        if (!platform::file_size_and_crc((dat / name).c_str(), &size, &crc)) {
            std::fprintf(stderr, "qm-manifest: cannot read %s\n", name.c_str());
            std::fclose(fp);
            return 1;
        }
        std::fprintf(fp, "%" PRIu64 " %08" PRIx32 " %s\n", size, crc, name.c_str());
    }
    if (std::fclose(fp) != 0) return 1;
    fs::rename(temp, out, error);
    if (error) {
        std::fprintf(stderr, "qm-manifest: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
