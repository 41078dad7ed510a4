// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A 44100 Hz stereo 16-bit WAV file written frame by frame.
#pragma once

#include <cstdint>
#include <cstdio>

namespace sim {

class WavWriter {
public:
    bool open(const char* path);
    bool is_open() const { return file_ != nullptr; }
    void append(const int16_t* stereo, int frames);
    // Fills in the sizes and closes; false on a write error.
    bool close();

private:
    std::FILE* file_ = nullptr;
    uint32_t data_bytes_ = 0;
    bool failed_ = false;
};

}  // namespace sim
