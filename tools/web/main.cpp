// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the game in a web page. Played, it runs 60 updates a second
// paced by the browser's animation frames, drawing headless into a buffer
// shown on the canvas. Given an input script (the page's address names one),
// it instead plays the script as fast as it can, exactly as the headless
// runner does, and writes the runner's trace lines: the two must match.
#include "app/frame_pacer.h"
#include "app/frame_readout.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/stages.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "sim/jump.h"
#include "sim/parse_long.h"
#include "sim/trace.h"
#include "web_screen.h"

#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Where the page keeps the data folder and the player's files (the latter
// mirrored into the browser's storage by the page's script).
constexpr const char* DAT_DIR = "/dat";
constexpr const char* PLAYER_DIR = "/home/web_user/quellmark";
// A scripted run gives back the browser this often so the page stays alive.
constexpr double SCRIPTED_SLICE_MS = 12.0;

// A scripted run's settings, from the page's address (runner's names).
struct ScriptedRun {
    bool on = false;
    std::string input;
    long frames = 0;
    std::string trace;
    int stage = -1;
    int boss = -1;
    long stop_at = -1;  // stop after showing this frame, for a picture of the page
    bool draw = true;
};

struct WebGame {
    ScriptedRun run;
    std::vector<app::HeldRange> ranges;
    std::FILE* trace = nullptr;
    long frame = 0;
    bool jump_pending = false;
    app::FramePacer pacer{};
    app::FrameReadout readout{};  // F3
};

WebGame game;

// Reads "--input FILE --frames N [--trace FILE] [--stage S | --boss S]
// [--stop-at F] [--no-draw]"; no options at all means play. False with a
// message on a bad option.
bool parse_arguments(int argc, char** argv, ScriptedRun* r) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-draw") {
            r->draw = false;
            continue;
        }
        const char* v = i + 1 < argc ? argv[++i] : nullptr;
        long n = 0;
        bool ok = v != nullptr;
        if (ok && a == "--input") {
            r->input = v;
        } else if (ok && a == "--frames") {
            ok = sim::parse_long(v, 0, 100000000L, &r->frames);
        } else if (ok && a == "--trace") {
            r->trace = v;
        } else if (ok && (a == "--stage" || a == "--boss")) {
            ok = sim::parse_long(v, 0, a == "--stage" ? core::PLAY_STAGE_COUNT - 1 : core::LAST_STAGE, &n);
            (a == "--stage" ? r->stage : r->boss) = static_cast<int>(n);
        } else if (ok && a == "--stop-at") {
            ok = sim::parse_long(v, 0, 100000000L, &r->stop_at);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "quellmark: bad page option %s %s\n", a.c_str(), v != nullptr ? v : "");
            return false;
        }
    }
    r->on = argc > 1;
    return true;
}

// Tells the page's script how far the game is (its tests wait on these).
void report_progress(int finished) {
    EM_ASM({ Module.quellmarkProgress($0, $1, $2); }, game.frame, core::flow.scene, finished);
}

// Ends a scripted run: the trace is closed so the page can read it.
void finish_scripted() {
    if (game.trace != nullptr) std::fclose(game.trace);
    game.trace = nullptr;
    web::present_screen();
    report_progress(1);
    emscripten_cancel_main_loop();
}

// One update of a scripted run, in the runner's order.
bool scripted_update() {
    if (platform::process_messages() != 0 || platform::clear_screen() != 0) return false;
    uint8_t keys[core::KEY_COUNT];
    uint32_t pad = 0;
    app::input_for_frame(game.ranges, game.frame, keys, &pad);
    platform::set_scripted_input(keys, pad);
    const int quit = app::run_frame();
    if (game.jump_pending && core::flow.scene == core::SCENE_TO_LOGO) {
        sim::jump_to_start(game.run.stage, game.run.boss);
        game.jump_pending = false;
    }
    if (game.trace != nullptr) sim::write_trace_line(game.trace, game.frame);
    platform::present();
    return quit == 0;
}

// As many scripted updates as fit in a slice of this animation frame.
void scripted_step() {
    const double slice_end = platform::now_ms() + SCRIPTED_SLICE_MS;
    while (game.frame < game.run.frames && platform::now_ms() < slice_end) {
        const bool go_on = scripted_update();
        const bool stop_here = game.frame == game.run.stop_at;
        if (!go_on || stop_here) {
            finish_scripted();
            return;
        }
        ++game.frame;
    }
    if (game.frame >= game.run.frames) {
        finish_scripted();
        return;
    }
    web::present_screen();
    report_progress(0);
}

// The updates due at this animation frame, only the last one drawn, as the
// desktop loop does.
void play_step() {
    if (platform::process_messages() != 0) {
        emscripten_cancel_main_loop();
        return;
    }
    if (platform::take_hotkeys() & platform::HOTKEY_FRAME_TIME) game.readout.shown = !game.readout.shown;
    web::start_sound_on_first_press();
    const double now = platform::now_ms();
    const int due = app::updates_due(&game.pacer, now);
    for (int i = 0; i < due; ++i) {
        platform::set_drawing_enabled(i == due - 1);
        platform::clear_screen();
        const int quit = app::run_frame();
        ++game.frame;
        if (quit) {
            // The quit scene has played: the page shows its last frame.
            emscripten_cancel_main_loop();
            return;
        }
    }
    platform::set_drawing_enabled(true);
    if (due == 0) return;
    app::count_frame(&game.readout, due, now);
    app::draw_frame_readout(game.readout, game.pacer.mean_frame_ms);
    platform::present();
    web::present_screen();
    app::note_drawn_frame(&game.pacer, platform::now_ms());
    EM_ASM({ Module.quellmarkSave(); });
    report_progress(0);
}

void step() {
    if (game.run.on) {
        scripted_step();
    } else {
        play_step();
    }
}

// Opens what a scripted run reads and writes. False with a message.
bool open_scripted(const ScriptedRun& r) {
    std::string error;
    if (!r.input.empty() && !app::read_input_script(r.input.c_str(), &game.ranges, &error)) {
        std::fprintf(stderr, "quellmark: %s\n", error.c_str());
        return false;
    }
    if (!r.trace.empty() && (game.trace = std::fopen(r.trace.c_str(), "wb")) == nullptr) {
        std::fprintf(stderr, "quellmark: cannot write %s\n", r.trace.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!parse_arguments(argc, argv, &game.run) || (game.run.on && !open_scripted(game.run))) {
        report_progress(2);
        return 2;
    }
    platform::set_caption("Quellmark");
    platform::Options options;
    options.headless = true;
    options.dat_dir = DAT_DIR;
    // A scripted run never touches the player's files, as in the runner.
    options.player_files = game.run.on ? platform::PlayerFiles::SCRATCH : platform::PlayerFiles::FOLDER;
    options.player_dir = PLAYER_DIR;
    char problem[512] = "the platform did not start";
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0 || !web::open_screen() ||
        platform::data_folder_problem(problem, sizeof problem)) {
        std::fprintf(stderr, "quellmark: the game cannot start here: %s\n", problem);
        report_progress(2);
        return 1;
    }
    platform::check_data_manifest();
    platform::set_drawing_enabled(game.run.draw);
    app::reset_flow();
    if (game.run.on) {
        core::keys_fixed_to_defaults = true;
        game.jump_pending = game.run.stage >= 0 || game.run.boss >= 0;
    }
    emscripten_set_main_loop(step, 0, 0);
    return 0;
}
