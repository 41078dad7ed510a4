// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a run's script text: replay segments moved into place, another
// run's start, single key presses.
#include "script_text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace compose {

namespace {

// The words of a line, split at spaces and tabs.
std::vector<std::string> words(const std::string& line) {
    // Whitespace is split by stream extraction, so runs of spaces or tabs give no empty words.
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// "FROM" or "FROM-TO" as two frames.
void frame_range(const std::string& word, long* from, long* to) {
    // "120-135" gives 120 and 135, and "40" gives 40 twice; strtol stops at the dash for the
    // start.
    const size_t dash = word.find('-');
    *from = std::strtol(word.c_str(), nullptr, 10);
    *to = dash == std::string::npos ? *from : std::strtol(word.c_str() + dash + 1, nullptr, 10);
}

// The inverse of frame_range: a one-frame range is written as a single number.
std::string range_word(long from, long to) {
    return from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to);
}

// The words again, the first replaced, single-spaced.
std::string with_first_word(const std::vector<std::string>& w, const std::string& first) {
    std::string line = first;
    for (size_t i = 1; i < w.size(); i++) line += " " + w[i];
    return line;
}

bool is_header(const std::string& line) {
    for (const char* h : {"# A whole run", "# Made by", "# power-on", "# Length"}) {
        if (line.rfind(h, 0) == 0) return true;
    }
    return false;
}

}  // namespace

// Blank lines and lines whose first non-blank character is '#' have no frame; otherwise the
// leading number is read after skipping spaces and tabs.
long first_frame(const std::string& line) {
    const size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] == '#') return NO_FRAME;
    return std::strtol(line.c_str() + at, nullptr, 10);
}

bool read_lines(const std::string& path, Lines* out) {
    std::ifstream in(path);
    if (!in) return false;
    // The output is cleared only once the file has opened, so a missing file leaves it untouched.
    out->clear();
    std::string line;
    while (std::getline(in, line)) out->push_back(line);
    // Reaching the end of the file is not an error; only a read failure returns false.
    return !in.bad();
}

std::string join(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

Lines segment(const Lines& source, long offset, long limit, long trim) {
    Lines out;
    bool seen = false;
    for (const std::string& raw : source) {
        // Anything after '#' is dropped, so segment output carries no comments.
        const std::vector<std::string> w = words(raw.substr(0, raw.find('#')));
        if (w.empty()) continue;
        long a = 0, b = 0;
        frame_range(w[0], &a, &b);
        a += offset;
        b += offset;
        // The trim moves only the first range's start. seen is set even when that range is
        // dropped, so the trim never applies twice.
        if (!seen) a += trim;
        seen = true;
        // Here the limit is exclusive: "10-20 X" with offset 100, trim 3 and limit 115 becomes
        // "113-114 X".
        if (limit >= 0 && b >= limit) b = limit - 1;
        // Ranges that shifting, trimming or clipping leave empty are dropped entirely.
        if (b < a) continue;
        out.push_back(with_first_word(w, range_word(a, b)));
    }
    return out;
}

// Unlike segment, the limit here is inclusive: "90-120 Z" with limit 100 becomes "90-100 Z", and a
// range starting at 101 is left out.
Lines run_prefix(const Lines& run, long limit) {
    Lines out;
    bool past = false;
    for (const std::string& line : run) {
        if (is_header(line)) continue;
        // Comment lines are recognised only at the start of the line. They are kept until the
        // first range that starts past the limit and dropped after it.
        if (line.rfind("#", 0) == 0) {
            if (!past) out.push_back(line);
            continue;
        }
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        long a = 0, b = 0;
        frame_range(w[0], &a, &b);
        if (a > limit) {
            past = true;
            continue;
        }
        if (b > limit) b = limit;
        out.push_back(with_first_word(w, range_word(a, b)));
    }
    return out;
}

// A key held for a single frame, for example "250 Z", in the same form as a replay line.
std::string key_line(long frame, const char* key) { return std::to_string(frame) + " " + key; }

}  // namespace compose
