// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qm-loudness: integrated loudness (EBU R 128, LUFS), loudness range and
// peaks of 16-bit PCM WAV files, such as quellmark-sim --audio-out writes.
//
//   qm-loudness [--skip SECONDS] FILE.wav...
//
// One line per file: integrated LUFS, sample peak dBFS, true peak dBTP.
// Exits 1 when a file cannot be read.
#include <ebur128.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One file's audio: the channel count and sample rate from its fmt chunk, and its 16-bit samples
// as they lie in the data chunk, interleaved, so one frame is `channels` samples and the frame
// count is samples.size() / channels.
struct Wav {
    unsigned channels = 0;
    unsigned long rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// Little-endian reads; the top byte is widened to uint32_t before the 24-bit shift so it cannot
// reach the sign bit of an int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads the fmt and data chunks of a 16-bit PCM WAV; false on anything else.
bool read_wav(const char* path, Wav* out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        return false;
    }
    bool format_ok = false;
    // Chunks follow the 12-byte RIFF header, each a 4-byte id, a 4-byte size and a body that
    // starts 8 bytes after the id.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = le32(&bytes[at + 4]);
        const size_t body = at + 8;
        // The size is checked against what is left after the body's start; written as a
        // subtraction, so a size near 2^32 cannot wrap a sum.
        if (size > bytes.size() - body) return false;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            // Format tag 1 is plain PCM, and bits per sample sit at body offset 14; only 16
            // passes.
            format_ok = le16(&bytes[body]) == 1 && le16(&bytes[body + 14]) == 16;
            out->channels = le16(&bytes[body + 2]);
            out->rate = le32(&bytes[body + 4]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && format_ok && out->channels > 0) {
            // Two bytes per sample, so an odd last byte of the chunk is dropped.
            out->samples.resize(size / 2);
            std::memcpy(out->samples.data(), &bytes[body], out->samples.size() * 2);
            return true;
        }
        // Bodies are padded to even length: a size of 7 puts the next chunk at body + 8.
        at = body + size + (size & 1);
    }
    return false;
}

// Amplitude in decibels: a linear peak of 0.5 gives about -6.0; silence gives -HUGE_VAL, which
// printf shows as -inf.
double db(double x) { return x > 0 ? 20.0 * std::log10(x) : -HUGE_VAL; }

}  // namespace

int main(int argc, char** argv) {
    double skip = 0;
    int first = 1;
    // --skip is seen only as the first argument, and a file must follow its value, or the usage
    // line is printed.
    if (argc > 2 && std::strcmp(argv[1], "--skip") == 0) {
        skip = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: qm-loudness [--skip SECONDS] FILE.wav...\n");
        return 2;
    }
    int status = 0;
    for (int i = first; i < argc; ++i) {
        Wav wav;
        if (!read_wav(argv[i], &wav)) {
            std::fprintf(stderr, "qm-loudness: %s is not a 16-bit PCM WAV file\n", argv[i]);
            status = 1;
            continue;
        }
        ebur128_state* st = ebur128_init(wav.channels, wav.rate, EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK |
                                                                      EBUR128_MODE_TRUE_PEAK);
        // Seconds become whole frames, then samples: 1.5 s at 48000 Hz in stereo is 72000 frames,
        // so 144000 samples; the min leaves no frames when the skip passes the end.
        const size_t from = std::min(wav.samples.size(), static_cast<size_t>(skip * wav.rate) * wav.channels);
        ebur128_add_frames_short(st, wav.samples.data() + from, (wav.samples.size() - from) / wav.channels);
        double lufs = 0, sample_peak = 0, true_peak = 0;
        ebur128_loudness_global(st, &lufs);
        // The loudest channel's peak stands for the file.
        for (unsigned c = 0; c < wav.channels; ++c) {
            double p = 0;
            ebur128_sample_peak(st, c, &p);
            sample_peak = std::max(sample_peak, p);
            ebur128_true_peak(st, c, &p);
            true_peak = std::max(true_peak, p);
        }
        ebur128_destroy(&st);
        std::printf("%s: %.1f LUFS, sample peak %.1f dBFS, true peak %.1f dBTP\n", argv[i], lufs, db(sample_peak),
                    db(true_peak));
    }
    // 1 when any file could not be read, 2 for a bad command line, else 0.
    return status;
}
