// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: display mode, data folder, recording and replay.
#pragma once

namespace app {

struct CommandLine {
    bool fullscreen;          // --fullscreen (--windowed clears it; the last one wins)
    bool window_mode_given;   // either was given
    const char* dat_dir;      // --dat DIR, or null for the default folder
    const char* record_path;  // --record FILE, or null
    const char* replay_path;  // --replay FILE, or null
    const char* language;     // --lang en|ja, or null: the configuration or the locale chooses
    const char* renderer;     // --renderer auto|gpu|software, or null for the configuration's choice
};
// The choice a valid --renderer value names (index into RENDERER_NAMES).
constexpr const char* RENDERER_NAMES[] = {"auto", "gpu", "software"};

enum CommandLineResult : int {
    COMMAND_LINE_RUN = 0,      // start the game with the options read
    COMMAND_LINE_HELP = 1,     // print the usage and exit 0
    COMMAND_LINE_VERSION = 2,  // print the version and exit 0
    COMMAND_LINE_ERROR = 3,    // message filled in; exit 2
};

// The text --help prints.
extern const char* const COMMAND_LINE_USAGE;

// Reads argv into out (called by the entry point). On an error writes a
// one-line reason into message.
CommandLineResult parse_command_line(int argc, const char* const* argv, CommandLine* out, char* message,
                                     int message_size);

}  // namespace app
