// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Load failures: their words in both languages and the read error line.
#include "core/load_failure.h"

#include "platform/platform.h"

#include <cstdio>
#include <iterator>

namespace core {

namespace {

constexpr LoadProblemText PROBLEM_TEXTS[] = {
    {"was read", "を読み込みました"},                          // LOAD_OK
    {"is missing or unreadable", "がないか、読み込めません"},  // LOAD_MISSING
    {"is empty", "が空です"},                                  // LOAD_EMPTY
    {"is cut short: no complete row", "が途中で切れています"},  // LOAD_NO_COMPLETE_ROW
};
static_assert(std::size(PROBLEM_TEXTS) == LOAD_PROBLEM_COUNT);

}  // namespace

const LoadProblemText& load_problem_text(LoadProblem problem) {
    const int i = problem >= 0 && problem < LOAD_PROBLEM_COUNT ? problem : LOAD_MISSING;
    return PROBLEM_TEXTS[i];
}

LoadFailure load_failure(const char* path, LoadProblem problem) {
    LoadFailure f{problem, {}};
    std::snprintf(f.path, sizeof f.path, "%s", path);
    platform::debug_line("read error: %s %s\n", f.path, load_problem_text(problem).english);
    return f;
}

}  // namespace core
