// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A map file of the source tree's content/maps/, for the benchmarks that
// run on the real stages. The folder comes from the build (compilers and
// ccache may shorten __FILE__); a map that cannot be read stops the
// benchmarks instead of measuring an empty grid.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

inline std::string stage_map(const char* name) {
    const std::string path = std::string(QM_SOURCE_DIR) + "/content/maps/" + name;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (bytes.empty()) {
        std::fprintf(stderr, "cannot read the map %s\n", path.c_str());
        std::exit(1);
    }
    return bytes;
}
