// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file a scene cannot do without that could not be used: which file and
// why. The loaders fill one; the scene flow shows it and goes back to the
// title instead of entering the scene.
#pragma once

namespace core {

enum LoadProblem : int {
    LOAD_OK = 0,
    LOAD_MISSING,          // cannot be opened: absent or unreadable
    LOAD_EMPTY,            // not one byte
    LOAD_NO_COMPLETE_ROW,  // cut before its first line end
    LOAD_PROBLEM_COUNT
};

constexpr int LOAD_PATH_CHARS = 64;

struct LoadFailure {
    LoadProblem problem;
    char path[LOAD_PATH_CHARS];  // as the game names it, "dat/blockmat/stage0-0.map"
};

// The problem in words, for the error message on screen.
struct LoadProblemText {
    const char* english;   // follows the file name: "... is missing"
    const char* japanese;  // follows the file name in the Japanese line
};
const LoadProblemText& load_problem_text(LoadProblem problem);

// A success: nothing to show.
constexpr LoadFailure load_ok() { return LoadFailure{LOAD_OK, {}}; }

// The failure of path, named on standard error ("read error: <path> ...").
LoadFailure load_failure(const char* path, LoadProblem problem);

}  // namespace core
