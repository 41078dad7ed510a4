// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Music generator: renders a piece of content/music/*.txt (see score.h) to
// a seamlessly looping Ogg Vorbis file.
//
//   qm-musicgen <piece.txt> <output.ogg> [-v] [--wav check.wav]
//
// -v prints the piece's length and levels; --wav also writes the loop as
// 16-bit PCM before encoding, for checking the seam without the codec.
//
// The song is rendered once with a tail of releases, echoes and reverb past
// its end; the tail is then added onto the start, so the file's end runs
// into its start the way the song's end runs into its second pass. The
// encoded file is decoded again to check that the codec left the seam as
// smooth as the music around it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "effects.h"
#include "ogg_writer.h"
#include "score.h"
#include "synth.h"

namespace {

using namespace audiogen;

constexpr double TAIL_S = 8.0;             // rendered past the loop end, then wrapped
constexpr double TARGET_RMS_DB = -16.0;    // loudness the pieces are brought to (about -16 LUFS)
constexpr double PEAK_CEILING_DB = -1.5;   // no peak above this, so the mix stays below -1 dBFS
constexpr float VORBIS_QUALITY = 0.6f;
// Qualities tried in turn until the loop's seam passes (see encode).
constexpr float VORBIS_QUALITIES[] = {VORBIS_QUALITY, 0.58f, 0.62f, 0.56f, 0.64f, 0.54f};
constexpr double PI = 3.14159265358979323846;
constexpr double SEAM_PERCENTILE = 0.99;  // the seam's step may be as large as this share of the piece's steps

struct Bus {
    std::vector<float> left, right, reverb_send, echo_send;
    explicit Bus(size_t n) : left(n), right(n), reverb_send(n), echo_send(n) {}
};

size_t sample_of(double beats, double tempo) { return static_cast<size_t>(std::llround(beats * 60.0 / tempo * RATE)); }

// Deterministic small variation of a note's velocity.
double humanise(double human, uint32_t seed) {
    if (human <= 0) return 1.0;
    seed = seed * 1664525u + 1013904223u;
    seed ^= seed >> 16;
    return 1.0 + human * ((seed & 0xFFFF) / 65535.0 - 0.5) * 2.0;
}

// Renders every note of every instrument into the bus with its pan and sends.
void render_notes(const Score& score, const std::vector<Note>& notes, Bus& bus) {
    const double seconds_per_beat = 60.0 / score.tempo;
    uint32_t seed = 1;
    for (const Note& note : notes) {
        const Instrument& inst = note.drum ? score.drums[note.instrument] : score.voices[note.instrument];
        const double gate = (note.end - note.start) * seconds_per_beat;
        const double vel = note.vel * inst.mix.gain * humanise(inst.mix.human, seed);
        const double angle = (std::clamp(inst.mix.pan, -1.0, 1.0) + 1) * PI / 4;
        const float gl = static_cast<float>(std::cos(angle)), gr = static_cast<float>(std::sin(angle));
        const size_t start = sample_of(note.start, score.tempo);
        for (const Layer& layer : inst.layers) {
            const std::vector<float> s = render_layer(layer, note_freq(note.midi), gate, vel, seed++);
            const size_t n = std::min(s.size(), bus.left.size() - std::min(start, bus.left.size()));
            for (size_t i = 0; i < n; i++) {
                const float x = s[i];
                bus.left[start + i] += x * gl;
                bus.right[start + i] += x * gr;
                bus.reverb_send[start + i] += x * static_cast<float>(inst.mix.rev);
                bus.echo_send[start + i] += x * static_cast<float>(inst.mix.echo);
            }
        }
        seed++;
    }
}

double db(double x) { return 20.0 * std::log10(std::max(x, 1e-12)); }

// Renders the song with a tail and folds the tail onto the start, leaving
// exactly one loop in bus.left / bus.right.
Bus render_loop(const Score& score, const std::vector<Note>& notes, size_t loop) {
    const size_t tail = std::min(loop, static_cast<size_t>(TAIL_S * RATE));
    Bus bus(loop + tail);
    render_notes(score, notes, bus);
    add_echo(bus.echo_send, bus.left, bus.right, sample_of(score.echo_beats, score.tempo), score.echo_feedback,
             score.echo_wet, score.echo_lp, bus.reverb_send);
    add_reverb(bus.reverb_send, bus.left, bus.right, score.reverb_room, score.reverb_damp, score.reverb_wet);
    for (size_t i = 0; i < tail; i++) {
        bus.left[i] += bus.left[loop + i];
        bus.right[i] += bus.right[loop + i];
    }
    bus.left.resize(loop);
    bus.right.resize(loop);
    return bus;
}

struct Levels {
    double rms, peak, gain;
};

// Brings the loop to the target loudness, unless that would push a peak
// over the ceiling.
Levels level(Bus& bus) {
    const size_t n = bus.left.size();
    double sum = 0, peak = 0;
    for (size_t i = 0; i < n; i++) {
        const double l = bus.left[i], r = bus.right[i];
        sum += l * l + r * r;
        peak = std::max({peak, std::fabs(l), std::fabs(r)});
    }
    const double rms = std::sqrt(sum / (2.0 * n));
    const double gain = std::min(std::pow(10.0, TARGET_RMS_DB / 20) / std::max(rms, 1e-9),
                                 std::pow(10.0, PEAK_CEILING_DB / 20) / std::max(peak, 1e-9));
    for (size_t i = 0; i < n; i++) {
        bus.left[i] = static_cast<float>(bus.left[i] * gain);
        bus.right[i] = static_cast<float>(bus.right[i] * gain);
    }
    return {rms * gain, peak * gain, gain};
}

// The seam test: per channel, the step from the last sample to the first
// may be no larger than the piece's 99th-percentile step between samples,
// so the loop point is no rougher than the music itself already is.
struct Seam {
    double allowed[2];
    double decoded[2] = {0, 0};
    bool passes() const { return decoded[0] <= allowed[0] && decoded[1] <= allowed[1]; }
};

Seam seam_limits(const Bus& bus) {
    Seam seam;
    const std::vector<float>* channels[2] = {&bus.left, &bus.right};
    for (int c = 0; c < 2; c++) {
        const std::vector<float>& x = *channels[c];
        std::vector<float> steps(x.size() - 1);
        for (size_t i = 1; i < x.size(); i++) steps[i - 1] = std::fabs(x[i] - x[i - 1]);
        const auto rank = steps.begin() + static_cast<std::ptrdiff_t>(SEAM_PERCENTILE * (steps.size() - 1));
        std::nth_element(steps.begin(), rank, steps.end());
        seam.allowed[c] = *rank;
    }
    return seam;
}

// Encodes the loop; when the codec's error makes the seam step larger than
// allowed, tries neighbouring qualities (a different rounding of the same
// music) and keeps the first that passes. A seam that passes at no quality
// is an error: the piece needs a smoother ending.
std::string encode(const std::string& path, const Bus& bus, const Score& score, Seam& seam, float& quality) {
    const std::vector<std::pair<std::string, std::string>> comments = {
        {"TITLE", score.title}, {"LOOPSTART", "0"}, {"LOOPLENGTH", std::to_string(bus.left.size())}};
    for (float q : VORBIS_QUALITIES) {
        std::string err = write_loop_ogg(path, bus.left, bus.right, q, comments);
        if (!err.empty()) return err;
        float first[2], last[2];
        long length = 0;
        if (!read_seam(path, first, last, length) || length != static_cast<long>(bus.left.size()))
            return path + ": does not decode to the loop's length";
        Seam s = seam;
        for (int c = 0; c < 2; c++) s.decoded[c] = std::fabs(first[c] - last[c]);
        if (s.passes()) {
            seam = s;
            quality = q;
            return "";
        }
    }
    std::remove(path.c_str());
    return path + ": the loop's seam steps further than 99 % of the piece's own steps at every quality tried";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qm-musicgen <piece.txt> <output.ogg> [-v] [--wav check.wav]\n");
        return 2;
    }
    bool verbose = false;
    std::string wav_path;
    for (int i = 3; i < argc; i++) {
        const std::string a = argv[i];
        if (a == "-v") verbose = true;
        else if (a == "--wav" && i + 1 < argc) wav_path = argv[++i];
    }
    const auto t0 = std::chrono::steady_clock::now();
    Score score;
    std::string err = parse_score(argv[1], score);
    std::vector<Note> notes;
    double beats = 0;
    if (err.empty()) err = flatten_score(score, notes, beats);
    if (err.empty() && beats <= 0) err = "the song is empty";
    if (!err.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], err.c_str());
        return 1;
    }

    const size_t loop = sample_of(beats, score.tempo);
    Bus bus = render_loop(score, notes, loop);
    const Levels levels = level(bus);

    if (!wav_path.empty()) {
        std::vector<float> interleaved(2 * loop);
        for (size_t i = 0; i < loop; i++) {
            interleaved[2 * i] = bus.left[i];
            interleaved[2 * i + 1] = bus.right[i];
        }
        if (!write_wav(wav_path, interleaved, 2)) std::fprintf(stderr, "%s: cannot write\n", wav_path.c_str());
    }
    Seam seam = seam_limits(bus);
    float quality = VORBIS_QUALITY;
    err = encode(argv[2], bus, score, seam, quality);
    if (!err.empty()) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    if (verbose) {
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%s: \"%s\" %.1fs, %zu notes, rms %.1f dB, peak %.1f dB (gain %.1f dB), q %.2f, "
                    "seam step %.0f/%.0f (allowed %.0f/%.0f, in 16-bit steps), made in %.2fs\n",
                    argv[2], score.title.c_str(), static_cast<double>(loop) / RATE, notes.size(), db(levels.rms),
                    db(levels.peak), db(levels.gain), quality, seam.decoded[0] * 32767, seam.decoded[1] * 32767,
                    seam.allowed[0] * 32767, seam.allowed[1] * 32767, secs);
    }
    return 0;
}
