// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the record file over and over into the folder given, alternating
// two sets of flags, and reports each finished write as a line on standard
// output. The kill test stops it with SIGKILL at random points.
#include "core/game_flow.h"
#include "front/endings.h"
#include "platform/platform.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qm-record-writer <player folder>\n");
        return 2;
    }
    platform::set_player_files(platform::PlayerFiles::FOLDER, argv[1]);  // no window needed
    constexpr int PATTERNS[2][core::ENDING_COUNT] = {{1, 0, 1, 0, 1}, {0, 1, 0, 1, 0}};
    for (long n = 0;; ++n) {
        for (int e = 0; e < core::ENDING_COUNT; ++e) core::flow.endings_seen[e] = PATTERNS[n % 2][e];
        if (!front::save_records()) return 1;
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
}
