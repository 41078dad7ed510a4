// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the story converter's reader on any bytes a UTF-8 script could
// hold: it either stops with a message or writes records the game can read
// (no more than its store holds, each on one line).
#include "library_leaks.h"
#include "convert.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

constexpr size_t GAME_STORE_RECORDS = 127;  // the game's store keeps one more for its end marker
constexpr size_t GAME_TEXT_BYTES = 255;      // a record's whole text, page end included

storyconv::Converter& converter() {
    static storyconv::Converter* conv = [] {
        const std::string font = storyconv::game_font_file();
        if (font.empty()) {
            std::fprintf(stderr, "fuzz-storyconv: the game's font %s is not installed\n", storyconv::GAME_FONT_FAMILY);
            std::exit(1);
        }
        return new storyconv::Converter(font, storyconv::Language::JAPANESE);
    }();
    return *conv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string out;
    try {
        out = storyconv::convert_script(in, "fuzz.txt", converter());
    } catch (const storyconv::Failure&) {
        return 0;
    }
    size_t records = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line); ++records) {
        // Label and thirteen fields, then the text.
        size_t at = 0;
        for (int comma = 0; comma < 14; ++comma) {
            at = line.find(',', at);
            if (at == std::string::npos) std::abort();
            ++at;
        }
        if (line.size() - at >= GAME_TEXT_BYTES) std::abort();
    }
    if (records == 0 || records > GAME_STORE_RECORDS) std::abort();
    return 0;
}
