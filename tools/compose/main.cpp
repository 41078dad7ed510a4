// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quellmark-compose: composes the whole runs tests/replays/run_endingN.input
// (power-on to ending N) from the stage and boss replays, playing the game
// in this process, headless and without drawing.
#include "composer.h"
#include "game.h"
#include "platform/state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

#ifndef QM_SOURCE_DIR
// Used when the build does not name the source tree: the current folder.
#define QM_SOURCE_DIR "."
#endif

// Endings are numbered 0 to 4; bare numbers outside that range are rejected.
constexpr int ENDINGS = 5;

const char* USAGE =
    "usage: quellmark-compose [--dat DIR] [--root DIR] [--out DIR] [--failed DIR]\n"
    "                         [--from RUN FRAME] [--stats] [N...]\n"
    "  composes the run to each ending N (all five when none is named) into\n"
    "  OUT/run_endingN.input (default ROOT/tests/replays); --from starts with\n"
    "  RUN's keys up to FRAME, the first frame of a scene in it; a run that\n"
    "  cannot be finished is left in FAILED/run_endingN.failed.input (default .);\n"
    "  ROOT is the source tree with the replays; --stats prints the work done\n";

struct Arguments {
    std::string dat;
    compose::ComposeOptions options;
    std::vector<int> endings;
    bool stats = false;
};

// True only when the whole text is a base-10 number: "12" gives 12, while "12x" and "" fail.
bool parse_number(const char* text, long* out) {
    char* end = nullptr;
    *out = std::strtol(text, &end, 10);
    return end != text && *end == '\0';
}

// Reads the command line; false (with a message) on any error.
bool parse_arguments(int argc, char** argv, Arguments* a) {
    // Defaults are set before the loop so that any flag on the command line overrides them.
    a->options.root = QM_SOURCE_DIR;
    a->options.failed_dir = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The number of arguments after this one, checked so a flag's value is never read past
        // argv's end.
        const int left = argc - i - 1;
        long n = 0;
        if (arg == "--help") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else if (arg == "--stats") {
            a->stats = true;
        } else if ((arg == "--dat" || arg == "--root" || arg == "--out" || arg == "--failed") && left >= 1) {
            std::string& to = arg == "--dat"    ? a->dat
                              : arg == "--root" ? a->options.root
                              : arg == "--out"  ? a->options.out_dir
                                                : a->options.failed_dir;
            to = argv[++i];
        } else if (arg == "--from" && left >= 2 && parse_number(argv[i + 2], &a->options.from_frame)) {
            a->options.from_run = argv[i + 1];
            i += 2;
        } else if (parse_number(arg.c_str(), &n) && n >= 0 && n < ENDINGS) {
            a->endings.push_back(static_cast<int>(n));
        } else {
            std::fprintf(stderr, "quellmark-compose: bad argument %s\n%s", arg.c_str(), USAGE);
            return false;
        }
    }
    // Worked out after the loop, so the default output folder follows --root wherever --root
    // appears on the line.
    if (a->options.out_dir.empty()) a->options.out_dir = a->options.root + "/tests/replays";
    if (a->endings.empty()) {
        for (int n = 0; n < ENDINGS; n++) a->endings.push_back(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    // Status 2 is for command-line errors; start-up and composing failures give 1.
    if (!parse_arguments(argc, argv, &a)) return 2;
    std::string error;
    if (!compose::start_game(a.dat, &error)) {
        std::fprintf(stderr, "quellmark-compose: %s\n", error.c_str());
        return 1;
    }
    compose::Composer composer(a.options);
    int status = 0;
    // One composer serves every ending, so its cached replays and references carry over. The first
    // ending that fails stops the loop, and later endings are not tried.
    for (int ending : a.endings) {
        if (!composer.record(ending)) {
            status = 1;
            break;
        }
    }
    // The counts are printed whether or not composing succeeded.
    if (a.stats) {
        std::fprintf(stderr, "quellmark-compose: %ld probes, %ld frames played, %d picture calls logged\n",
                     composer.trace().probes(), composer.trace().frames_played(), platform::picture_log_length());
    }
    compose::stop_game();
    return status;
}
