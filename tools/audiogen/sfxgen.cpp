// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound-effect generator: renders every row of content/audio/sounds.txt to a
// 44.1 kHz 16-bit mono WAV file.
//
//   qm-sfxgen <sounds.txt> <output folder> [-v]
//
// A row:  file.wav  "what it is"  [peak=dB]  |  layer  |  layer ...
// (continued on the next line after a trailing backslash)
// Each layer is a wave name and key=value parameters (see synth.h); the
// layers are summed and the sum scaled so that its peak is `peak` dBFS.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "synth.h"

namespace {

using audiogen::Layer;

constexpr double DEFAULT_PEAK_DB = -1.0;
constexpr double END_FADE_S = 0.003;  // ramp to silence over the last samples

struct SoundRow {
    std::string file;
    std::string description;
    double peak_db = DEFAULT_PEAK_DB;
    std::vector<Layer> layers;
};

// Parses one row; returns "" or an error text.
std::string parse_row(const std::vector<std::string>& tokens, SoundRow& row) {
    std::vector<std::vector<std::string>> groups(1);
    for (const std::string& t : tokens) {
        if (t == "|") {
            groups.emplace_back();
        } else {
            groups.back().push_back(t);
        }
    }
    const auto& head = groups[0];
    if (head.size() < 2) return "a row needs a file name and a description";
    row.file = head[0];
    row.description = head[1];
    if (row.file.size() < 5 || row.file.substr(row.file.size() - 4) != ".wav") return "file must end in .wav";
    for (size_t i = 2; i < head.size(); i++) {
        if (head[i].rfind("peak=", 0) != 0) return "unknown row option '" + head[i] + "'";
        row.peak_db = std::atof(head[i].c_str() + 5);
    }
    if (groups.size() < 2) return "a row needs at least one layer";
    for (size_t g = 1; g < groups.size(); g++) {
        Layer layer;
        const std::string err = audiogen::parse_layer(groups[g], layer);
        if (!err.empty()) return "layer " + std::to_string(g) + ": " + err;
        if (layer.f0 <= 0 && layer.wave != audiogen::Wave::Noise) return "layer " + std::to_string(g) + " needs f=";
        if (layer.len <= 0) return "layer " + std::to_string(g) + " needs len=";
        row.layers.push_back(layer);
    }
    return "";
}

// Sums the layers, scales the sum to the row's peak and fades the last
// few milliseconds so the sound ends on silence.
std::vector<float> render_row(const SoundRow& row) {
    std::vector<float> mix;
    uint32_t seed = 1;
    for (const char c : row.file) seed = seed * 31 + static_cast<unsigned char>(c);
    for (size_t i = 0; i < row.layers.size(); i++) {
        const std::vector<float> part = audiogen::render_layer(row.layers[i], 0, 0, 1.0, seed + static_cast<uint32_t>(i));
        if (part.size() > mix.size()) mix.resize(part.size(), 0.0f);
        for (size_t j = 0; j < part.size(); j++) mix[j] += part[j];
    }
    const double peak = audiogen::peak_of(mix);
    if (peak > 0) {
        const double gain = std::pow(10.0, row.peak_db / 20.0) / peak;
        for (float& s : mix) s = static_cast<float>(s * gain);
    }
    const size_t fade = std::min(mix.size(), static_cast<size_t>(END_FADE_S * audiogen::RATE));
    for (size_t j = 0; j < fade; j++) mix[mix.size() - 1 - j] *= static_cast<float>(j) / fade;
    return mix;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: qm-sfxgen <sounds.txt> <output folder> [-v]\n");
        return 2;
    }
    const bool verbose = argc > 3 && std::string(argv[3]) == "-v";
    std::vector<audiogen::TextLine> lines;
    if (!audiogen::read_lines(argv[1], lines)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::vector<SoundRow> rows;
    for (const auto& [number, line] : lines) {
        const auto tokens = audiogen::split_tokens(line);
        if (tokens.empty()) continue;
        SoundRow row;
        const std::string err = parse_row(tokens, row);
        if (!err.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", argv[1], number, err.c_str());
            return 1;
        }
        rows.push_back(row);
    }
    for (const SoundRow& row : rows) {
        const std::vector<float> samples = render_row(row);
        const std::string path = std::string(argv[2]) + "/" + row.file;
        if (!audiogen::write_wav(path, samples, 1)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
        if (verbose)
            std::printf("%-18s %5.2fs  %s\n", row.file.c_str(), static_cast<double>(samples.size()) / audiogen::RATE,
                        row.description.c_str());
    }
    return 0;
}
