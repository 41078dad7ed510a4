// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the game: the command line, platform start-up, the paced
// main loop, shutdown.
#include "app/command_line.h"
#include "app/desktop_loop.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/words.h"
#include "front/title.h"
#include "platform/platform.h"

#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#ifndef QM_VERSION
#define QM_VERSION "unknown"
#endif
#ifndef QM_APP_ID
#define QM_APP_ID "quellmark"
#endif

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int MESSAGE_CHARS = 512;

// Set by SIGUSR1: after the next update the game prints one state line on
// standard output, so that scripts driving the window can wait for what the
// game has reached.
volatile std::sig_atomic_t state_requested = 0;

void request_state(int) { state_requested = 1; }

app::DesktopSession session{};

// "frame F scene S cursor C keys K mouse M full F window WxH readout R
// asking A": the frame count, the scene, the title menu's cursor, how many
// keys the game sees held, whether the mouse cursor shows, full screen,
// the size kept for the window, whether F3's readout shows and whether the
// game stopped to ask about quitting. Called by the desktop loop after
// every update (and every pass while it asks).
void print_state_if_requested(long frame) {
    if (!state_requested) return;
    state_requested = 0;
    int held = 0;
    for (int hold : core::key_hold) held += hold > 0;
    const platform::WindowState w = platform::window_state();
    std::printf("frame %ld scene %d cursor %d keys %d mouse %d full %d window %dx%d readout %d asking %d\n", frame,
                core::flow.scene, front::title_cursor, held, platform::cursor_shown(), w.fullscreen, w.width,
                w.height, session.frame_readout_shown, session.quit_question_open);
    std::fflush(stdout);
}

// The choice a valid --renderer value names, in the order of the enum.
platform::RendererChoice renderer_named(const char* name) {
    static_assert(std::size(app::RENDERER_NAMES) == platform::RENDERER_CHOICE_COUNT);
    for (int i = 0; i < platform::RENDERER_CHOICE_COUNT; ++i) {
        if (std::strcmp(name, app::RENDERER_NAMES[i]) == 0) return platform::RendererChoice(i);
    }
    return platform::RENDERER_AUTOMATIC;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGUSR1, request_state);
    app::CommandLine line;
    char message[MESSAGE_CHARS];
    switch (app::parse_command_line(argc, argv, &line, message, sizeof message)) {
        case app::COMMAND_LINE_HELP: std::fputs(app::COMMAND_LINE_USAGE, stdout); return 0;
        case app::COMMAND_LINE_VERSION: std::printf("quellmark %s\n", QM_VERSION); return 0;
        case app::COMMAND_LINE_ERROR:
            std::fprintf(stderr, "quellmark: %s\nTry 'quellmark --help' for the options.\n", message);
            return EXIT_USAGE;
        case app::COMMAND_LINE_RUN: break;
    }
    std::vector<app::HeldRange> replay;
    std::string error;
    if (line.replay_path != nullptr && !app::read_input_script(line.replay_path, &replay, &error)) {
        std::fprintf(stderr, "quellmark: %s\n", error.c_str());
        return EXIT_USAGE;
    }
    app::InputRecorder recorder{};
    if (line.record_path != nullptr && !app::open_recording(&recorder, line.record_path)) {
        std::fprintf(stderr, "quellmark: cannot write %s\n", line.record_path);
        return EXIT_USAGE;
    }

    core::Language language;
    if (line.language != nullptr && core::parse_language(line.language, &language)) {
        core::pin_language(language);
    } else {
        core::prefer_language(core::language_from_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    }
    platform::set_caption("Quellmark");
    platform::Options options;
    options.fullscreen = line.fullscreen;
    options.app_id = QM_APP_ID;
    options.dat_dir = line.dat_dir;
    options.player_files = platform::PlayerFiles::XDG;
    // The data folder is checked before a window opens: a wrong --dat is
    // told without one, and a desktop launcher's start gets a box.
    platform::set_dat_dir(line.dat_dir);
    if (platform::data_folder_problem(message, sizeof message)) {
        char text[MESSAGE_CHARS + 32];
        std::snprintf(text, sizeof text, "cannot start: %s.", message);
        platform::message_box("Quellmark", text);
        return 1;
    }
    if (line.renderer != nullptr) options.renderer = renderer_named(line.renderer);
    if (platform::init(options) != 0) return -1;
    if (platform::select_back_buffer() != 0) return -1;
    // Without --renderer the configuration chooses; reading it needs the
    // player's folders, so a choice other than automatic reopens the drawing.
    const platform::RendererChoice kept = line.renderer == nullptr ? core::read_renderer_setting() : options.renderer;
    if (kept != options.renderer && platform::reopen_renderer(kept) != 0) return -1;
    platform::check_data_manifest();
    app::reset_flow();
    session.window_mode_given = line.window_mode_given;
    session.replay = line.replay_path != nullptr ? &replay : nullptr;
    session.recorder = line.record_path != nullptr ? &recorder : nullptr;
    session.after_update = print_state_if_requested;
    app::run_desktop_loop(&session);
    // The window is kept as the player left it; a replay is not the player's.
    const platform::WindowState window = platform::window_state();
    if (session.frames_run > 0 && session.replay == nullptr) {
        core::save_window_setting(window.fullscreen, window.width, window.height);
    }
    platform::shutdown();
    if (session.recorder != nullptr && !app::close_recording(&recorder, session.frames_run)) {
        std::fprintf(stderr, "quellmark: writing %s failed\n", line.record_path);
        return 1;
    }
    return 0;
}
