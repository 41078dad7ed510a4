// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch files per fuzz process, for the readers that take a file name.
// They live in memory (/dev/shm) where the system has it: a file written to
// disk for every input would cost more than reading it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// "<scratch folder>/qm-<kind>-fuzz-<pid>".
inline std::string scratch_path(const char* kind) {
    struct stat st;
    const char* folder = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/qm-" + kind + "-fuzz-" + std::to_string(::getpid());
}

// Replaces the file at path with the input. False when it cannot be written.
inline bool write_input(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(data, 1, size, f);
    return std::fclose(f) == 0;
}

// Writes the input to the scratch file of `kind`; its path, or null when it
// cannot be written.
inline const char* write_scratch_file(const char* kind, const uint8_t* data, size_t size) {
    static const std::string path = scratch_path(kind);
    return write_input(path, data, size) ? path.c_str() : nullptr;
}
