// Entry point of the game: the command line, platform start-up, the paced
// main loop, shutdown.
#include "app/command_line.h"
#include "app/desktop_loop.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "platform/platform.h"

#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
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

    platform::set_caption("Quellmark");
    platform::Options options;
    options.fullscreen = line.fullscreen;
    options.app_id = QM_APP_ID;
    options.dat_dir = line.dat_dir;
    options.player_files = platform::PlayerFiles::XDG;
    if (platform::init(options) != 0) return -1;
    if (platform::select_back_buffer() != 0) return -1;
    app::reset_flow();
    app::DesktopSession session{};
    session.replay = line.replay_path != nullptr ? &replay : nullptr;
    session.recorder = line.record_path != nullptr ? &recorder : nullptr;
    app::run_desktop_loop(&session);
    platform::shutdown();
    if (session.recorder != nullptr && !app::close_recording(&recorder, session.frames_run)) {
        std::fprintf(stderr, "quellmark: writing %s failed\n", line.record_path);
        return 1;
    }
    return 0;
}
