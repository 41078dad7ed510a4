// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of the game's command line.
#include "app/command_line.h"

#include "core/words.h"

#include <cstdio>
#include <cstring>

namespace app {

// Printed by --help; its closing note on the '=' form matches what find_value_option accepts, so a
// new value option belongs both here and in VALUE_OPTIONS.
const char* const COMMAND_LINE_USAGE =
    "usage: quellmark [OPTION]...\n"
    "A side-scrolling action game: cross the sky islands with an anchor on a chain.\n"
    "\n"
    "  --fullscreen     start in full screen (F11 or Alt+Enter toggles it)\n"
    "  --windowed       start in a window (without either, as the game was left)\n"
    "  --dat DIR        read the game data from DIR\n"
    "  --record FILE    write the keys held each frame to FILE, in the input\n"
    "                   format of quellmark-sim --input\n"
    "  --replay FILE    play the game with the input held in FILE instead of\n"
    "                   the keyboard and joypad\n"
    "  --lang en|ja     play in English or Japanese (otherwise the saved setting,\n"
    "                   or the locale on the first start)\n"
    "  --renderer R     draw with R: auto (the default: software unless the\n"
    "                   display has a GPU), gpu or software\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "An option's value may also follow an '=' in the same argument: --dat=DIR.\n"
    "\n"
    "Keys: cursor keys move, Space jumps, Z attacks and confirms, X throws the\n"
    "anchor, Escape pauses and goes back in menus; F3 frame rate, F11 full\n"
    "screen, F12 screenshot.\n";

namespace {

// Options that take a value, and where the value goes.
struct ValueOption {
    const char* name;
    // A pointer to one of CommandLine's string members; parse_command_line stores the value
    // through it, so one loop serves every value option.
    const char* CommandLine::*field;
};
constexpr ValueOption VALUE_OPTIONS[] = {
    {"--dat", &CommandLine::dat_dir},
    {"--record", &CommandLine::record_path},
    {"--replay", &CommandLine::replay_path},
    {"--lang", &CommandLine::language},
    {"--renderer", &CommandLine::renderer},
};

// The value option an argument names, as "--dat" or "--dat=DIR"; the part
// after '=' goes to *inline_value (null when the value is the next argument).
const ValueOption* find_value_option(const char* arg, const char** inline_value) {
    // A prefix match alone is not enough: after the name the argument must end or hold '='. So
    // "--datx" matches no entry and becomes an unknown option, while "--dat=maps" yields "maps" as
    // the inline value.
    for (const ValueOption& v : VALUE_OPTIONS) {
        const size_t n = std::strlen(v.name);
        if (std::strncmp(arg, v.name, n) != 0) continue;
        if (arg[n] == '\0') return &v;
        if (arg[n] == '=') {
            *inline_value = arg + n + 1;
            return &v;
        }
    }
    return nullptr;
}

// Exact, case-sensitive comparison, so "GPU" or "soft" is refused.
bool is_renderer_name(const char* s) {
    for (const char* name : RENDERER_NAMES) {
        if (std::strcmp(s, name) == 0) return true;
    }
    return false;
}

}  // namespace

// Arguments are read left to right and a later one overwrites an earlier one. The checks on the
// values run only after the loop, so they see the last value given. On an error, out may hold the
// options read so far.
CommandLineResult parse_command_line(int argc, const char* const* argv, CommandLine* out, char* message,
                                     int message_size) {
    *out = CommandLine{};
    if (message_size > 0) message[0] = '\0';
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Help and version return at once, before any argument after them is read, so "--help
        // --bogus" still shows the help.
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) return COMMAND_LINE_HELP;
        if (std::strcmp(a, "--version") == 0) return COMMAND_LINE_VERSION;
        if (std::strcmp(a, "--fullscreen") == 0) {
            out->fullscreen = true;
            out->window_mode_given = true;
            continue;
        }
        if (std::strcmp(a, "--windowed") == 0) {
            out->fullscreen = false;
            out->window_mode_given = true;
            continue;
        }
        const char* value = nullptr;
        const ValueOption* option = find_value_option(a, &value);
        if (option == nullptr) {
            std::snprintf(message, message_size, "unknown option '%s'", a);
            return COMMAND_LINE_ERROR;
        }
        // The next argument is taken as the value whatever it looks like: "--dat --windowed" sets
        // dat_dir to "--windowed". A value given after '=' never consumes the next argument.
        if (value == nullptr && i + 1 < argc) value = argv[++i];
        // This catches both a value option that is the last argument and an empty inline value
        // such as "--dat=".
        if (value == nullptr || value[0] == '\0') {
            std::snprintf(message, message_size, "%s needs a value", option->name);
            return COMMAND_LINE_ERROR;
        }
        out->*option->field = value;
    }
    if (out->renderer != nullptr && !is_renderer_name(out->renderer)) {
        std::snprintf(message, message_size, "--renderer takes auto, gpu or software, not '%s'", out->renderer);
        return COMMAND_LINE_ERROR;
    }
    // Both files must be given for this error; giving either one alone is accepted.
    if (out->record_path != nullptr && out->replay_path != nullptr) {
        std::snprintf(message, message_size, "--record and --replay exclude each other");
        return COMMAND_LINE_ERROR;
    }
    core::Language language;
    // The parse only checks the text here; out->language keeps the string as it was given.
    if (out->language != nullptr && !core::parse_language(out->language, &language)) {
        std::snprintf(message, message_size, "--lang takes en or ja, not '%s'", out->language);
        return COMMAND_LINE_ERROR;
    }
    return COMMAND_LINE_RUN;
}

}  // namespace app
