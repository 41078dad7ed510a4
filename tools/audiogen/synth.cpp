// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layer parsing and rendering for the audio generators.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace audiogen {

namespace {

// Sine and oscillator phases are kept in cycles (0..1) rather than radians, so PI is needed only
// for filter tuning, the FM index and the vibrato and tremolo sines.
constexpr double PI = 3.14159265358979323846;
// Pitch, FM index, cutoff and amplitude are recomputed once per block of this many samples and
// held or interpolated in between; 8 samples is about 0.18 ms at 44.1 kHz.
constexpr int CONTROL_BLOCK = 8;  // samples between control updates (pitch, cutoff, amplitude)

// Deterministic white noise.
struct Rng {
    uint32_t state;
    // Xorshift step, mapped from the full 32-bit range onto -1..1. A zero state stays zero
    // forever, which is why render_layer forces a nonzero seed.
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
    }
};

// Topology-preserving state-variable filter (two poles).
struct Svf {
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void set(double cutoff, double q) {
        // The clamp keeps tan() below its pole at half the rate; at 44.1 kHz the top cutoff is
        // 19845 Hz.
        cutoff = std::clamp(cutoff, 10.0, RATE * 0.45);
        const double g = std::tan(PI * cutoff / RATE);
        // k is the damping, 1/q; the default q of 0.707 gives k of about 1.414, a flat two-pole
        // response.
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // Returns the low-pass output; hp receives the high-pass one.
    double run(double x, double& hp) {
        // One trapezoidal-integrator step: v1 is the band-pass state, v2 the low-pass output, and
        // the high-pass follows as x - k*v1 - v2.
        const double v3 = x - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        hp = x - k * v1 - v2;
        return v2;
    }
};

// sin(2 pi p) for p in cycles, from a table with linear interpolation
// (error below 1e-6, far under 16-bit resolution).
constexpr int SINE_TABLE_SIZE = 4096;
struct SineTable {
    // The extra entry repeats sin(2 pi) so that v[i + 1] is valid when i is the last index.
    float v[SINE_TABLE_SIZE + 1];
    SineTable() {
        for (int i = 0; i <= SINE_TABLE_SIZE; i++) v[i] = static_cast<float>(std::sin(2 * PI * i / SINE_TABLE_SIZE));
    }
};
const SineTable SINE;

double sine(double p) {
    // Wrapping p into 0..1 lets callers pass any accumulated phase, including the summed carrier
    // and modulation term in FM.
    p -= std::floor(p);
    const double x = p * SINE_TABLE_SIZE;
    const int i = static_cast<int>(x);
    const double f = x - i;
    return SINE.v[i] + (SINE.v[i + 1] - SINE.v[i]) * f;
}

// Band-limiting correction for a discontinuity at phase 0 (PolyBLEP).
double blep(double t, double dt) {
    // Just after the wrap (t under one step) the correction rises from -1 to 0; just before it (t
    // within one step of 1) it rises from 0 to 1. Between those regions it is zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One oscillator sample at phase p (0..1) advancing by dt per sample.
double oscillator(Wave wave, double p, double dt, double duty) {
    switch (wave) {
    case Wave::Sine:
    case Wave::Fm:
        return sine(p);
    case Wave::Triangle:
        // A triangle from -1 at p = 0 up to 1 at p = 0.5 and back down; it has no jump, so it
        // needs no correction.
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
        // The saw drops by 2 at phase 0, so the correction is subtracted.
        return 2 * p - 1 - blep(p, dt);
    case Wave::Square: {
        // The square rises at phase 0 (correction added) and falls at `duty` (correction
        // subtracted). q is the phase measured from the falling edge, wrapped into 0..1.
        double v = p < duty ? 1.0 : -1.0;
        v += blep(p, dt);
        double q = p - duty;
        if (q < 0) q += 1;
        v -= blep(q, dt);
        return v;
    }
    case Wave::Noise:
        return 0;
    }
    return 0;
}

// Decay curve from 1 to 0 over x = 0..1, fast at first.
double fall(double x) {
    // Normalised exponential: exactly 1 at x = 0 and 0 at x = 1. For example, x = 0.2 gives (0.368
    // - 0.0067) / 0.993, about 0.36.
    if (x >= 1) return 0;
    const double e = std::exp(-5.0);
    return (std::exp(-5.0 * x) - e) / (1 - e);
}

// ADSR: a linear attack, a decay to `s` along fall(), the sustain held until `gate`, then a
// release from the level reached at the gate. A gate inside the attack therefore releases from
// part-way up.
double envelope(const Layer& L, double t, double gate) {
    auto held = [&](double u) {
        if (u < L.a) return u / L.a;
        // The 1e-6 floor keeps a zero decay or release from dividing by zero; `a` relies on
        // parse_layer raising it to at least 1 ms.
        const double x = (u - L.a) / std::max(L.d, 1e-6);
        return L.s + (1 - L.s) * fall(x);
    };
    if (t < gate) return held(t);
    return held(gate) * fall((t - gate) / std::max(L.r, 1e-6));
}

bool parse_number(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "3x" fails because strtod stops before the end.
    return *end == '\0';
}

// "A" or "A..B".
bool parse_range(const char* v, double& lo, double& hi) {
    const std::string text = v;
    const auto dots = text.find("..");
    // A single value sets both ends, so "f=440" means a constant 440 Hz.
    if (dots == std::string::npos) return parse_number(text, lo) && parse_number(text, hi);
    return parse_number(text.substr(0, dots), lo) && parse_number(text.substr(dots + 2), hi);
}

bool parse_pair(const char* v, double& x, double& y) {
    char* end = nullptr;
    x = std::strtod(v, &end);
    // Form "x:y", for example "5:0.3" for vibrato rate and depth; both halves must be numeric.
    if (*end != ':') return false;
    const char* second = end + 1;
    y = std::strtod(second, &end);
    return end != second && *end == '\0';
}

// Form "0,4,7:0.1": semitone offsets, then seconds per step. Steps beyond MAX_ARP_STEPS leave p
// short of the colon and are rejected.
bool parse_arp(const char* v, Layer& L) {
    const char* colon = std::strchr(v, ':');
    if (!colon) return false;
    L.arp_count = 0;
    const char* p = v;
    while (p < colon && L.arp_count < MAX_ARP_STEPS) {
        char* end = nullptr;
        L.arp[L.arp_count++] = static_cast<int>(std::strtol(p, &end, 10));
        if (end == p) return false;
        p = *end == ',' ? end + 1 : end;
    }
    if (p < colon) return false;  // more steps than a layer holds
    char* end = nullptr;
    L.arp_step = std::strtod(colon + 1, &end);
    // A step of zero is rejected because pitch_at divides time by it.
    return L.arp_step > 0 && *end == '\0';
}

struct WaveName {
    const char* name;
    Wave wave;
};
constexpr WaveName WAVES[] = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"noise", Wave::Noise},       {"fm", Wave::Fm},
};

// Numeric parameters: name -> field.
struct Field {
    const char* name;
    double Layer::*field;
};
// Plain numeric keys map to Layer members through pointers-to-member, so one strtod branch in
// parse_layer serves all of them.
constexpr Field FIELDS[] = {
    {"sweep", &Layer::sweep}, {"oct", &Layer::oct},     {"semi", &Layer::semi},   {"bend", &Layer::bend},
    {"at", &Layer::at},       {"len", &Layer::len},     {"a", &Layer::a},         {"d", &Layer::d},
    {"s", &Layer::s},         {"r", &Layer::r},         {"duty", &Layer::duty},   {"fsweep", &Layer::fsweep},
    {"hp", &Layer::hp},       {"q", &Layer::q},         {"vibdelay", &Layer::vib_delay},
    {"ratio", &Layer::ratio}, {"detune", &Layer::detune}, {"drive", &Layer::drive},
    {"gain", &Layer::gain},
};

// Pitch of the layer at time t (sweep, bend, arp, vibrato).
double pitch_at(const Layer& L, double base, double t, double sweep) {
    // x is the sweep progress, from 0 to 1 over `sweep` seconds. With f=880..440, x = 0.5 gives
    // 880 * 0.5^0.5, about 622 Hz.
    const double x = std::min(t / sweep, 1.0);
    // Relative pitches start `bend` semitones away from the note and glide to it.
    double f = L.f0 > 0 ? base * std::pow(L.f1 / L.f0, x) : base * std::pow(2.0, L.bend * (1 - x) / 12.0);
    if (L.arp_count > 0) {
        // After the last arp step the final offset is held.
        const int k = std::min(static_cast<int>(t / L.arp_step), L.arp_count - 1);
        f *= std::pow(2.0, L.arp[k] / 12.0);
    }
    if (L.vib_depth > 0 && t > L.vib_delay) {
        // Vibrato fades in over 0.3 s after its delay; its depth is in semitones.
        const double ramp = std::min((t - L.vib_delay) / 0.3, 1.0);
        f *= std::pow(2.0, ramp * L.vib_depth / 12.0 * std::sin(2 * PI * L.vib_rate * t));
    }
    return f;
}

// Amplitude of the layer at time t (envelope, tremolo, gain, velocity).
double amp_at(const Layer& L, double t, double gate, double vel) {
    double amp = envelope(L, t, gate) * L.gain * vel;
    // Tremolo dips from full level by up to trem_depth. At t = 0 the factor is 1, so notes start
    // unattenuated.
    if (L.trem_depth > 0) amp *= 1 - L.trem_depth * 0.5 * (1 - std::cos(2 * PI * L.trem_rate * t));
    return amp;
}

}  // namespace

std::string parse_layer(const std::vector<std::string>& tokens, Layer& L) {
    // The layer is reset to defaults first, so keys absent from the tokens never keep old values.
    // A key given twice keeps the later value.
    L = Layer{};
    if (tokens.empty()) return "empty layer";
    bool known = false;
    for (const WaveName& w : WAVES)
        if (tokens[0] == w.name) {
            L.wave = w.wave;
            known = true;
        }
    if (!known) return "unknown wave '" + tokens[0] + "'";
    for (size_t i = 1; i < tokens.size(); i++) {
        const std::string& t = tokens[i];
        const auto eq = t.find('=');
        if (eq == std::string::npos) return "expected key=value, got '" + t + "'";
        const std::string key = t.substr(0, eq);
        const char* v = t.c_str() + eq + 1;
        bool ok = true;
        if (key == "f") {
            ok = parse_range(v, L.f0, L.f1) && L.f0 > 0 && L.f1 > 0;
        } else if (key == "lp") {
            ok = parse_range(v, L.lp0, L.lp1) && L.lp0 > 0 && L.lp1 > 0;
        } else if (key == "index") {
            ok = parse_range(v, L.index0, L.index1);
        } else if (key == "vib") {
            ok = parse_pair(v, L.vib_rate, L.vib_depth);
        } else if (key == "trem") {
            ok = parse_pair(v, L.trem_rate, L.trem_depth);
        } else if (key == "arp") {
            ok = parse_arp(v, L);
        } else if (key == "unison") {
            L.unison = std::atoi(v);
            // The upper bound matches the 8-element per-copy arrays in render_layer.
            ok = L.unison >= 1 && L.unison <= 8;
        } else {
            const Field* f = nullptr;
            for (const Field& c : FIELDS)
                if (key == c.name) f = &c;
            if (!f) return "unknown parameter '" + key + "'";
            char* end = nullptr;
            L.*(f->field) = std::strtod(v, &end);
            ok = end != v && *end == '\0';
        }
        if (!ok) return "bad value in '" + t + "'";
    }
    // The floors keep the envelope's attack division defined and the release from being
    // instantaneous.
    L.a = std::max(L.a, 0.001);
    L.r = std::max(L.r, 0.002);
    return "";
}

// The gate that matters: a struck layer (no sustain) is silent once its
// decay is over, so its release starts there.
double sounding_gate(const Layer& L, double gate) {
    if (L.len > 0) gate = L.len;
    // Example: a = 0.002, d = 0.1, s = 0 with a 1 s note gives a gate of 0.102 s, followed by the
    // release.
    return L.s <= 0 ? std::min(gate, L.a + L.d) : gate;
}

double layer_length(const Layer& L, double gate) { return L.at + sounding_gate(L, gate) + L.r; }

// Renders the layer in control blocks: pitch, FM index, filter cutoff and
// amplitude are worked out once per block (amplitude interpolated), the
// oscillator, filters and drive run per sample.
std::vector<float> render_layer(const Layer& L, double note_freq, double gate_in, double vel, uint32_t seed) {
    // full_gate is the unclamped gate and drives the pitch, filter and FM-index sweeps. gate is
    // the clamped one and sets the envelope and the buffer length.
    const double full_gate = L.len > 0 ? L.len : gate_in;
    const double gate = sounding_gate(L, gate_in);
    const int start = static_cast<int>(L.at * RATE);
    // Example: at = 0.1, gate 0.102, r 0.02 gives start 4410 and count int(0.122 * 44100) + 1 =
    // 5381.
    const int count = static_cast<int>((gate + L.r) * RATE) + 1;
    std::vector<float> out(start + count, 0.0f);

    const bool absolute = L.f0 > 0;
    const double base = absolute ? L.f0 : note_freq * std::pow(2.0, L.oct + L.semi / 12.0);
    const double sweep = L.sweep > 0 ? L.sweep : full_gate;
    const double fsweep = L.fsweep > 0 ? L.fsweep : full_gate;
    const double index1 = L.index1 < 0 ? L.index0 : L.index1;
    Rng rng{seed * 2654435761u + 12345u};
    // A seed whose product lands on zero would freeze the xorshift generator, so 1 replaces it.
    if (rng.state == 0) rng.state = 1;

    double phase[8], mod_phase[8], spread[8];
    for (int u = 0; u < L.unison; u++) {
        // Non-sine waves start half a cycle in, where a saw sits at 0. Copies after the first get
        // a random phase so their sum does not start in lockstep.
        phase[u] = L.wave == Wave::Sine || L.wave == Wave::Fm ? 0.0 : 0.5;
        if (u > 0) phase[u] = (rng.next() + 1) * 0.5;
        mod_phase[u] = 0;
        // Detune is spread evenly across the copies: unison 3 with detune 20 gives -10, 0 and +10
        // cents.
        const double cents = L.unison > 1 ? L.detune * (u / (L.unison - 1.0) - 0.5) : 0;
        spread[u] = std::pow(2.0, cents / 1200.0);
    }
    // Dividing by sqrt(n) keeps the level of n copies with unrelated phases roughly the same as
    // one copy.
    const double unison_norm = 1.0 / std::sqrt(static_cast<double>(L.unison));
    // hold_phase starts at 1 so sample-and-hold noise draws its first value on the first sample.
    double hold = 0, hold_phase = 1;
    Svf lp, hpf;
    if (L.hp > 0) hpf.set(L.hp, 0.707);
    // The norm makes an input of 1 come out at 1, so drive adds saturation without raising the
    // peak.
    const double drive_norm = L.drive > 0 ? 1.0 / std::tanh(L.drive) : 1.0;

    double amp1 = amp_at(L, 0, gate, vel);
    for (int b = 0; b < count; b += CONTROL_BLOCK) {
        const double t = static_cast<double>(b) / RATE;
        const int n = std::min(CONTROL_BLOCK, count - b);
        const double f = pitch_at(L, base, t, sweep);
        const double index = L.index0 + (index1 - L.index0) * std::min(t / full_gate, 1.0);
        const double amp0 = amp1;
        // Each block interpolates from the previous block's end amplitude to this block's end, so
        // amplitude stays continuous across block boundaries.
        amp1 = amp_at(L, static_cast<double>(b + n) / RATE, gate, vel);
        if (L.lp0 > 0) lp.set(L.lp0 * std::pow(L.lp1 / L.lp0, std::min(t / fsweep, 1.0)), L.q);
        double dt[8];
        // Capping the step at half a cycle per sample keeps blep's two correction regions from
        // overlapping.
        for (int u = 0; u < L.unison; u++) dt[u] = std::min(f * spread[u] / RATE, 0.5);

        for (int j = 0; j < n; j++) {
            double v = 0;
            if (L.wave == Wave::Noise) {
                // Noise with f= is sample-and-hold: a new random value f times a second. Without
                // f= it is a fresh value every sample.
                if (absolute) {
                    hold_phase += f / RATE;
                    if (hold_phase >= 1) {
                        hold_phase -= std::floor(hold_phase);
                        hold = rng.next();
                    }
                    v = hold;
                } else {
                    v = rng.next();
                }
            } else {
                for (int u = 0; u < L.unison; u++) {
                    if (L.wave == Wave::Fm) {
                        // Phase modulation: the index is in radians, and dividing by 2 pi converts
                        // it to the cycles that sine() takes. The modulator runs at `ratio` times
                        // the carrier.
                        v += sine(phase[u] + index / (2 * PI) * sine(mod_phase[u]));
                        mod_phase[u] += dt[u] * L.ratio;
                        mod_phase[u] -= std::floor(mod_phase[u]);
                    } else {
                        v += oscillator(L.wave, phase[u], dt[u], L.duty);
                    }
                    phase[u] += dt[u];
                    if (phase[u] >= 1) phase[u] -= 1;
                }
                v *= unison_norm;
            }
            double high;
            if (L.lp0 > 0) v = lp.run(v, high);
            if (L.hp > 0) {
                // Only the high-pass output is used here; the low-pass return value is dropped.
                hpf.run(v, high);
                v = high;
            }
            if (L.drive > 0) v = std::tanh(L.drive * v) * drive_norm;
            const double amp = amp0 + (amp1 - amp0) * j / n;
            out[start + b + j] = static_cast<float>(v * amp);
        }
    }
    return out;
}

int note_number(const std::string& name) {
    static const int SEMITONES[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    // SEMITONES gives each letter's offset from C. Example: "F#5" is 5 + 1 = 6 plus (5 + 1) * 12,
    // which gives 78; "C4" gives 60.
    int n = SEMITONES[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        n++;
        i++;
    } else if (name[i] == 'b') {
        n--;
        i++;
    }
    if (i >= name.size()) return -1;
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + i, &end, 10);
    if (*end != '\0' || octave < 0 || octave > 9) return -1;
    return static_cast<int>((octave + 1) * 12 + n);
}

// MIDI 69 (A4) is 440 Hz, and each semitone is a factor of 2^(1/12); MIDI 60 gives about 261.6 Hz.
double note_freq(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<std::string> split_tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
                // A closing quote always emits a token, even "" for an empty pair. Text right
                // before an opening quote is not flushed, so it joins the quoted text.
                out.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '#' && cur.empty()) {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // An unterminated quote leaves the rest of the line as the last token.
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool read_lines(const std::string& path, std::vector<TextLine>& out) {
    std::ifstream in(path);
    if (!in) return false;
    auto trim = [](std::string& l) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.pop_back();
    };
    std::string line, part;
    int number = 0;
    while (std::getline(in, line)) {
        const int first = ++number;
        trim(line);
        // Continuations are joined with one space; `number` keeps counting physical lines so the
        // next logical line reports its own first line.
        while (!line.empty() && line.back() == '\\' && std::getline(in, part)) {
            number++;
            line.pop_back();
            line += " " + part;
            trim(line);
        }
        // A backslash on the file's last line has nothing to join, so it is simply dropped.
        if (!line.empty() && line.back() == '\\') line.pop_back();
        out.push_back({first, line});
    }
    return true;
}

bool write_wav(const std::string& path, const std::vector<float>& samples, int channels) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The count covers every sample across all channels, since `samples` is already interleaved.
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint32_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size is the file length minus 8: the remaining 36 header bytes plus the data.
    u32(36 + data_bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    // Format 1 (PCM); byte rate and block align follow from 2 bytes per sample per channel.
    u16(1);
    u16(channels);
    u32(RATE);
    u32(RATE * channels * 2);
    u16(channels * 2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data_bytes);
    for (float s : samples) {
        // Clamped to ±1 before scaling, so loud input clips at ±32767 instead of wrapping.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF);
    }
    // fclose flushes the buffered writes, so its result also reports errors from earlier writes.
    return std::fclose(f) == 0;
}

double peak_of(const std::vector<float>& samples) {
    double p = 0;
    for (float s : samples) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double rms_of(const std::vector<float>& samples) {
    // An empty buffer returns 0 rather than dividing by zero.
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / samples.size());
}

}  // namespace audiogen
