// A scratch file per fuzz process, for the readers that take a file name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

// Writes the input to "/tmp/qm-<kind>-fuzz-<pid>"; its path, or null when
// it cannot be written.
inline const char* write_scratch_file(const char* kind, const uint8_t* data, size_t size) {
    static const std::string path = std::string("/tmp/qm-") + kind + "-fuzz-" + std::to_string(::getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return nullptr;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path.c_str();
}
