// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audio generators' synthesizer: one "layer" is an oscillator (or noise)
// with a pitch sweep, an ADSR envelope, a swept filter, vibrato, tremolo and
// FM, written in the text form shared by content/audio/sounds.txt and the
// instrument lines of content/music/*.txt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiogen {

constexpr int RATE = 44100;
constexpr int MAX_ARP_STEPS = 8;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Fm };

struct Layer {
    Wave wave = Wave::Sine;
    // Pitch: absolute (f0 > 0, Hz, swept to f1) or the played note times
    // 2^(oct + semi / 12), bent from `bend` semitones to 0.
    double f0 = 0, f1 = 0;
    double sweep = 0;        // pitch sweep time (s); 0: the gate
    double oct = 0, semi = 0, bend = 0;
    double at = 0;           // start delay (s)
    double len = 0;          // gate (s); 0: the note's length
    double a = 0.002, d = 0.1, s = 1.0, r = 0.02;  // envelope (s, s, level, s)
    double duty = 0.5;       // square pulse width
    double lp0 = 0, lp1 = 0; // low-pass cutoff (Hz) swept over fsweep; 0: none
    double fsweep = 0;       // 0: the gate
    double hp = 0;           // high-pass cutoff (Hz); 0: none
    double q = 0.707;        // filter resonance
    double vib_rate = 0, vib_depth = 0, vib_delay = 0;  // Hz, semitones, s
    double trem_rate = 0, trem_depth = 0;               // Hz, 0..1
    int arp[MAX_ARP_STEPS] = {};
    int arp_count = 0;
    double arp_step = 0;     // s per arp step
    double ratio = 1, index0 = 0, index1 = -1;  // FM modulator ratio and index (swept)
    int unison = 1;          // detuned copies
    double detune = 0;       // cents between the outermost copies
    double drive = 0;        // tanh saturation amount
    double gain = 1;
};

// Parses "wave key=value ..." tokens into a layer. Returns "" or an error.
std::string parse_layer(const std::vector<std::string>& tokens, Layer& out);

// Renders one layer played at note_freq (ignored for absolute pitches) for
// `gate` seconds (a layer's own len wins) at velocity `vel`. Writes mono
// samples from index 0 (the layer's `at` delay included) and returns them.
std::vector<float> render_layer(const Layer& layer, double note_freq, double gate, double vel, uint32_t seed);

// Total length in seconds a layer sounds for a given gate.
double layer_length(const Layer& layer, double gate);

// MIDI note number of a name like "C4", "F#5", "Bb3" (C4 = 60), or -1.
int note_number(const std::string& name);
double note_freq(double midi);

// Splits a line into whitespace-separated tokens; "#" starts a comment
// unless it follows a note letter (F#4), quoted text stays one token.
std::vector<std::string> split_tokens(const std::string& line);

// A text file as logical lines: a line ending in a backslash goes on with
// the next. Each keeps the number of its first physical line. False when
// the file cannot be read.
struct TextLine {
    int number;
    std::string text;
};
bool read_lines(const std::string& path, std::vector<TextLine>& out);

// Writes 16-bit PCM WAV, interleaved channels. Returns false on error.
bool write_wav(const std::string& path, const std::vector<float>& samples, int channels);

// Peak and RMS of samples.
double peak_of(const std::vector<float>& samples);
double rms_of(const std::vector<float>& samples);

}  // namespace audiogen
