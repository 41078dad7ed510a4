// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Echo and reverb of the music mix.
#include "effects.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace audiogen {

namespace {

constexpr double PI = 3.14159265358979323846;

// Comb and all-pass lengths at 44.1 kHz; the right channel's are longer by
// STEREO_SPREAD so the two sides decorrelate.
constexpr int COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int ALLPASS_LENGTHS[] = {556, 441, 341, 225};
constexpr int STEREO_SPREAD = 23;
// Scales the send before it reaches the eight parallel combs, whose outputs are summed.
constexpr double INPUT_GAIN = 0.015;
constexpr double ALLPASS_FEEDBACK = 0.5;

// A feedback comb with a one-pole low-pass inside the loop. store smooths the delayed output, so
// damp 0 passes it unchanged and higher damp dulls each pass.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
    // Returns the sample written buf.size() calls earlier. buf must be non-empty.
    float run(float x, float feedback, float damp) {
        const float out = buf[pos];
        store = out * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};

struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    // Returns the stored sample minus the input. The stored value becomes the input plus half the
    // old sample.
    float run(float x) {
        const float b = buf[pos];
        buf[pos] = x + b * static_cast<float>(ALLPASS_FEEDBACK);
        if (++pos == buf.size()) pos = 0;
        return b - x;
    }
};

// Eight combs run in parallel and are summed, then passed through four all-passes in series.
struct ReverbSide {
    Comb combs[8];
    Allpass allpasses[4];
    // The spread is added to every length. With 23, the right combs run from 1139 to 1640.
    explicit ReverbSide(int spread) {
        for (int i = 0; i < 8; i++) combs[i].buf.assign(COMB_LENGTHS[i] + spread, 0.0f);
        for (int i = 0; i < 4; i++) allpasses[i].buf.assign(ALLPASS_LENGTHS[i] + spread, 0.0f);
    }
    float run(float x, float feedback, float damp) {
        float out = 0;
        for (Comb& c : combs) out += c.run(x, feedback, damp);
        for (Allpass& a : allpasses) out = a.run(out);
        return out;
    }
};

}  // namespace

void add_echo(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, size_t delay,
              double feedback, double wet, double lp, std::vector<float>& reverb_send) {
    // Returns before the delay lines are built, so a zero delay never makes an empty buffer.
    if (delay == 0 || wet <= 0) return;
    std::vector<float> dl(delay, 0.0f), dr(delay, 0.0f);
    // One-pole coefficient: a higher lp gives a larger k, letting more of each repeat through. The
    // filter states zl and zr start at silence.
    const double k = 1.0 - std::exp(-2.0 * PI * lp / RATE);  // one-pole low-pass
    double zl = 0, zr = 0;
    size_t pos = 0;
    for (size_t i = 0; i < send.size(); i++) {
        const float outl = dl[pos], outr = dr[pos];
        zl += k * (outl - zl);
        zr += k * (outr - zr);
        // The left line takes the send plus the filtered right output, and the right line takes
        // only the filtered left output. The first echo comes on the left and each repeat changes
        // side. left, right and reverb_send must be at least as long as send.
        dl[pos] = static_cast<float>(send[i] + feedback * zr);
        dr[pos] = static_cast<float>(feedback * zl);
        if (++pos == delay) pos = 0;
        left[i] += static_cast<float>(wet * outl);
        right[i] += static_cast<float>(wet * outr);
        reverb_send[i] += static_cast<float>(0.5 * wet * (outl + outr));
    }
}

void add_reverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, double room,
                double damp, double wet) {
    if (wet <= 0) return;
    ReverbSide l(0), r(STEREO_SPREAD);
    // Room 0..1 maps the comb feedback to 0.7..0.98. For example, room 0.5 gives 0.84.
    // Out-of-range values are clamped.
    const float feedback = static_cast<float>(0.7 + 0.28 * std::clamp(room, 0.0, 1.0));
    // The damp is clamped to 0..1 and scaled to at most 0.4.
    const float d = static_cast<float>(0.4 * std::clamp(damp, 0.0, 1.0));
    for (size_t i = 0; i < send.size(); i++) {
        // Both sides get the same input. Only their lengths differ.
        const float x = static_cast<float>(send[i] * INPUT_GAIN);
        left[i] += static_cast<float>(wet * l.run(x, feedback, d));
        right[i] += static_cast<float>(wet * r.run(x, feedback, d));
    }
}

}  // namespace audiogen
