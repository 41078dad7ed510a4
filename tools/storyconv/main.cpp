// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// qm-storyconv: turns a story script written in UTF-8 (content/story/) into
// the game's Shift-JIS record file, one record per screen row. Refuses, with
// the file and line, pages of more than five rows, rows wider than the text
// area at 30 pixels, fields out of range, and characters with no Shift-JIS
// code, no glyph in the game's font, or only a half-width form.
//
//   qm-storyconv IN.txt OUT.str               a Japanese script, measured with the game's gothic
//   qm-storyconv --english FONT IN.txt OUT.str  an English one, measured with FONT
//
// The source form (see content/story/README.md):
//   # a comment
//   background sky | curtain
//   left NAME [X Y]        right NAME [X Y]        (NAME "-": nobody)
//   NAME [EXPRESSION]:     starts a page; that portrait speaks (lit)
//   -:                     starts a page nobody speaks
//   one row per line, a blank line between pages
#include "convert.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    const bool english = argc == 5 && std::string(argv[1]) == "--english";
    if (argc != 3 && !english) {
        std::fprintf(stderr, "usage: qm-storyconv [--english FONT] IN.txt OUT.str\n");
        return 2;
    }
    if (english) argv += 2;
    using storyconv::Failure;
    try {
        const std::string font = english ? std::string(argv[0]) : storyconv::game_font_file();
        if (font.empty()) throw Failure{std::string("error: the game's font ") + storyconv::GAME_FONT_FAMILY + " is not installed"};
        storyconv::Converter conv(font, english ? storyconv::Language::ENGLISH : storyconv::Language::JAPANESE);
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw Failure{std::string(argv[1]) + ": error: cannot open"};
        const std::string out = storyconv::convert_script(in, argv[1], conv);
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file << out;
        if (!file.flush()) throw Failure{std::string(argv[2]) + ": error: cannot write"};
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s\n", f.message.c_str());
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
