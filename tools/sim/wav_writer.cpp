// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A 44100 Hz stereo 16-bit WAV file written frame by frame.
#include "wav_writer.h"

namespace sim {

namespace {

// The format is fixed: with two channels of 16 bits, one sample frame is 4 bytes.
constexpr uint32_t RATE = 44100;
constexpr uint16_t CHANNELS = 2;
constexpr uint16_t BITS = 16;

// Little-endian, low byte first, as RIFF requires; put16 does the same for two bytes.
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The 44-byte header for a data chunk of the given size.
void make_header(uint8_t h[44], uint32_t data_bytes) {
    // block is 2 * 16 / 8 = 4, so the byte rate written below is 44100 * 4 = 176400.
    const uint16_t block = CHANNELS * BITS / 8;
    put32(h + 0, 0x46464952);  // "RIFF"
    // The RIFF size counts everything after its first 8 bytes: the 36 remaining header bytes plus
    // the data.
    put32(h + 4, 36 + data_bytes);
    put32(h + 8, 0x45564157);   // "WAVE"
    put32(h + 12, 0x20746d66);  // "fmt "
    // A 16-byte fmt chunk, and format 1 (plain PCM).
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, CHANNELS);
    put32(h + 24, RATE);
    put32(h + 28, RATE * block);
    put16(h + 32, block);
    put16(h + 34, BITS);
    put32(h + 36, 0x61746164);  // "data"
    put32(h + 40, data_bytes);
}

}  // namespace

// A header with size 0 is written first, so samples start at byte 44; close rewrites it once the
// size is known.
bool WavWriter::open(const char* path) {
    file_ = std::fopen(path, "wb");
    if (!file_) return false;
    uint8_t h[44];
    make_header(h, 0);
    failed_ = std::fwrite(h, 1, sizeof h, file_) != sizeof h;
    return true;
}

void WavWriter::append(const int16_t* stereo, int frames) {
    uint8_t bytes[4];
    // frames counts stereo pairs, so 2 * frames interleaved samples are written, each as two
    // little-endian bytes.
    for (int i = 0; i < frames * CHANNELS; ++i) {
        put16(bytes, static_cast<uint16_t>(stereo[i]));
        if (std::fwrite(bytes, 1, 2, file_) != 2) failed_ = true;
    }
    // 100 frames add 400 bytes to the size that close writes.
    data_bytes_ += static_cast<uint32_t>(frames) * CHANNELS * 2;
}

bool WavWriter::close() {
    uint8_t h[44];
    make_header(h, data_bytes_);
    // Seeks back to the start to fill in both size fields, which are still 0 until this point.
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, file_) != sizeof h) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace sim
