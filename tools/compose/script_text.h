// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A run's input script as lines of text, the way the composer builds it:
// key lines "FROM[-TO] KEY..." and comments, in the order they were added.
#pragma once

#include <climits>
#include <string>
#include <vector>

namespace compose {

using Lines = std::vector<std::string>;

// A comment or an empty line holds no frame.
constexpr long NO_FRAME = LONG_MAX;

// The first frame a key line holds a key on; NO_FRAME for other lines.
long first_frame(const std::string& line);
// The file's lines; false when it cannot be read.
bool read_lines(const std::string& path, Lines* out);
// The lines as one text, each ending in a newline.
std::string join(const Lines& lines);

// A replay's key lines moved by `offset` frames, their comments dropped and
// their words single-spaced. Only frames before `limit` are kept (-1: all);
// the first key line starts `trim` frames later.
Lines segment(const Lines& source, long offset, long limit, long trim);

// The start of another whole run: its comments (not its header) and its
// keys up to frame `limit`, a line cut there ending on it.
Lines run_prefix(const Lines& run, long limit);

// "FRAME KEY".
std::string key_line(long frame, const char* key);

}  // namespace compose
