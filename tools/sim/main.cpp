// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// quellmark-sim: the game without a window or sound device, driven by a
// scripted input file, writing traces, screenshots and the mixed audio.
#include "app/game_state.h"
#include "app/input_script.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "core/stages.h"
#include "core/words.h"
#include "app/main_loop.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "jump.h"
#include "parse_long.h"
#include "soak.h"
#include "trace.h"
#include "wav_writer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Frames played when --frames is not given.
constexpr long DEFAULT_FRAMES = 600;

// A frame and a file path, used by both --shot and --save-state; the file is written after that
// frame has run.
struct Shot {
    long frame;
    std::string path;
};

// The command line's settings; -1 leaves stage, boss and story unset, and an empty string leaves a
// file option off.
struct SimOptions {
    std::string dat;
    uint32_t seed = 1;
    long frames = DEFAULT_FRAMES;
    std::string input;
    int stage = -1;
    int boss = -1;
    std::string trace;
    std::vector<Shot> shots;
    std::string audio_out;
    std::string save_dir;
    bool draw = true;
    bool one_thread = false;
    bool soak = false;
    std::vector<Shot> state_saves;  // --save-state FRAME:FILE
    std::string load_state;
    bool scenes = false;
    core::Language language = core::LANGUAGE_JA;  // --lang; Japanese keeps every trace as recorded
    int story_first = -1, story_second = -1;       // --story FIRST_SECOND
};

// Frames between two memory lines of a soak run.
constexpr long SOAK_REPORT_FRAMES = 10800;

// Printed after each command-line error.
const char* USAGE =
    "usage: quellmark-sim [--dat DIR] [--seed N] [--frames N] [--input FILE]\n"
    "                     [--stage S | --boss S] [--trace FILE] [--shot FRAME:PATH]...\n"
    "                     [--audio-out PATH] [--save-dir DIR] [--no-draw] [--one-thread]\n"
    "                     [--soak] [--save-state FRAME:FILE]... [--load-state FILE]\n"
    "                     [--scenes] [--lang en|ja] [--story FIRST_SECOND]\n"
    "A value may also follow an '=' in the same argument: --frames=600.\n";

using sim::parse_long;

// A story's two numbers as "FIRST_SECOND": a stage's story (0..4, 1..4) or
// an ending's (6, 0..4).
bool parse_story(const char* text, int* first, int* second) {
    // %n stores how many characters were read, so text[used] must be the end: "3_4" passes, "3_4x"
    // does not.
    int f = -1, s = -1, used = 0;
    if (std::sscanf(text, "%d_%d%n", &f, &s, &used) != 2 || text[used] != '\0') return false;
    // A stage story's second number runs 1..4 to index jump.cpp's four story loads; an ending's
    // runs from 0.
    const bool stage_story = f >= 0 && f <= core::LAST_STAGE && s >= 1 && s <= 4;
    const bool ending_story = f == 6 && s >= 0 && s < core::ENDING_COUNT;
    if (!stage_story && !ending_story) return false;
    *first = f;
    *second = s;
    return true;
}

// Reads the command line; false (with a message) on any error.
bool parse_arguments(int argc, char** argv, SimOptions* o) {
    for (int i = 1; i < argc; ++i) {
        // "--name=value" gives the value in the same argument.
        std::string a = argv[i];
        std::string joined;
        const size_t eq = a.find('=');
        // Only options starting with "--" are split at '=': "--frames=600" gives a = "--frames"
        // and joined = "600", while a separate value argument is kept whole even when it holds
        // '='.
        const bool has_joined = a.rfind("--", 0) == 0 && eq != std::string::npos;
        if (has_joined) {
            joined = a.substr(eq + 1);
            a.resize(eq);
        }
        // The value is the joined text, else the next argument, else null; the flags are handled
        // below before the null check, so a flag as the last argument still works.
        const char* v = has_joined ? joined.c_str() : i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        // The four flags take no value, so "--soak=1" is refused rather than ignored.
        if (has_joined && (a == "--no-draw" || a == "--one-thread" || a == "--soak" || a == "--scenes")) {
            std::fprintf(stderr, "quellmark-sim: %s takes no value\n%s", a.c_str(), USAGE);
            return false;
        }
        if (a == "--no-draw") {
            o->draw = false;
            continue;
        }
        if (a == "--one-thread") {
            o->one_thread = true;
            continue;
        }
        if (a == "--soak") {
            o->soak = true;
            continue;
        }
        if (a == "--scenes") {
            o->scenes = true;
            continue;
        }
        if (!v) {
            std::fprintf(stderr, "quellmark-sim: %s needs a value\n%s", a.c_str(), USAGE);
            return false;
        }
        // The next argument is used up only when the value was not joined to this one.
        if (!has_joined) ++i;
        bool ok = true;
        if (a == "--dat") {
            o->dat = v;
        } else if (a == "--seed") {
            // The seed may be any 32-bit unsigned value.
            ok = parse_long(v, 0, 0xFFFFFFFFL, &n);
            o->seed = static_cast<uint32_t>(n);
        } else if (a == "--frames") {
            ok = parse_long(v, 0, 100000000L, &o->frames);
        } else if (a == "--input") {
            o->input = v;
        } else if (a == "--stage") {
            // --stage and --boss have different upper bounds: PLAY_STAGE_COUNT - 1 and LAST_STAGE.
            ok = parse_long(v, 0, core::PLAY_STAGE_COUNT - 1, &n);
            o->stage = static_cast<int>(n);
        } else if (a == "--boss") {
            ok = parse_long(v, 0, core::LAST_STAGE, &n);
            o->boss = static_cast<int>(n);
        } else if (a == "--trace") {
            o->trace = v;
        } else if (a == "--shot" || a == "--save-state") {
            const char* colon = std::strchr(v, ':');
            // "FRAME:FILE" needs a colon with a path after it; the frame is the text before the
            // colon, so "120:a.png" gives frame 120 and path "a.png".
            ok = colon && colon[1] != '\0' && parse_long(std::string(v, colon).c_str(), 0, 100000000L, &n);
            // The option's name picks the list the request goes to.
            if (ok) (a == "--shot" ? o->shots : o->state_saves).push_back({n, colon + 1});
        } else if (a == "--load-state") {
            o->load_state = v;
        } else if (a == "--audio-out") {
            o->audio_out = v;
        } else if (a == "--save-dir") {
            o->save_dir = v;
        } else if (a == "--lang") {
            ok = core::parse_language(v, &o->language);
        } else if (a == "--story") {
            ok = parse_story(v, &o->story_first, &o->story_second);
        } else {
            std::fprintf(stderr, "quellmark-sim: unknown option %s\n%s", a.c_str(), USAGE);
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "quellmark-sim: bad value '%s' for %s\n%s", v, a.c_str(), USAGE);
            return false;
        }
    }
    // The checks below run after every argument is read, so the order of the options does not
    // matter.
    if (o->soak && (o->stage >= 0 || o->boss >= 0 || !o->input.empty())) {
        std::fprintf(stderr, "quellmark-sim: --soak makes its own input and starts\n");
        return false;
    }
    if (!o->load_state.empty() && (o->soak || o->stage >= 0 || o->boss >= 0)) {
        std::fprintf(stderr, "quellmark-sim: --load-state starts where the state was saved; no --soak, --stage or --boss\n");
        return false;
    }
    if (o->story_first >= 0 && (o->soak || o->stage >= 0 || o->boss >= 0 || !o->load_state.empty())) {
        std::fprintf(stderr, "quellmark-sim: --story starts a story; no --soak, --stage, --boss or --load-state\n");
        return false;
    }
    if (o->stage >= 0 && o->boss >= 0) {
        std::fprintf(stderr, "quellmark-sim: --stage and --boss exclude each other\n");
        return false;
    }
    return true;
}

// One line of a soak run: frames, legs, resident memory and SDL's
// allocation count, and on the last line the frames spent in each scene.
void report_soak(const sim::Soak& s, long frames) {
    // Resident memory and SDL's allocation count on each line are how a soak run shows growth over
    // time.
    std::printf("soak frame %ld legs %ld rss %ld KiB sdl-allocations %llu", frames, s.legs, sim::resident_kib(),
                static_cast<unsigned long long>(platform::sdl_allocation_count()));
    std::printf(" scenes");
    // Scene numbers 0..63 are looked at; only scenes with frames are printed, as "scene:frames".
    for (int scene = 0; scene < 64; ++scene) {
        if (s.scenes_seen[scene] > 0) std::printf(" %d:%ld", scene, s.scenes_seen[scene]);
    }
    std::printf("\n");
    // Flushed so each line shows while a long run is still going.
    std::fflush(stdout);
}

// A loaded run: the start-up frame loads what every run loads at power-on,
// then the saved state replaces the game's; the run goes on after the
// frame it was saved after. False (with a message) when it is refused.
bool start_from_state(const SimOptions& o, long* first_frame) {
    // The start-up frame runs with no key held and no pad.
    uint8_t keys[256] = {};
    platform::process_messages();
    platform::clear_screen();
    platform::set_scripted_input(keys, 0);
    // One frame is played first so the power-on loading is done before the saved state replaces
    // the game's.
    app::run_frame();
    platform::present();
    long frame = 0;
    std::string error;
    if (!app::read_game_state_file(o.load_state.c_str(), &frame, &error)) {
        std::fprintf(stderr, "quellmark-sim: %s\n", error.c_str());
        return false;
    }
    *first_frame = frame + 1;
    return true;
}

// Writes the states asked for after this frame; false when one cannot be written.
bool save_states(const SimOptions& o, long frame) {
    bool ok = true;
    for (const Shot& s : o.state_saves) {
        std::string error;
        // Every request for this frame is tried, even after one fails.
        if (s.frame == frame && !app::write_game_state_file(s.path.c_str(), frame, &error)) {
            std::fprintf(stderr, "quellmark-sim: %s\n", error.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions o;
    if (!parse_arguments(argc, argv, &o)) return 2;
    // --scenes only lists the scene numbers and names, before any file is read or the platform
    // starts.
    if (o.scenes) {
        for (const core::SceneName& s : core::SCENE_NAMES) std::printf("%d %s\n", s.scene, s.name);
        return 0;
    }
    std::vector<app::HeldRange> ranges;
    std::string script_error;
    // The script, trace file and audio file are opened before the platform starts, so a bad one
    // exits with 2 and nothing to shut down.
    if (!o.input.empty() && !app::read_input_script(o.input.c_str(), &ranges, &script_error)) {
        std::fprintf(stderr, "quellmark-sim: %s\n", script_error.c_str());
        return 2;
    }
    std::FILE* trace = nullptr;
    if (!o.trace.empty() && !(trace = std::fopen(o.trace.c_str(), "wb"))) {
        std::fprintf(stderr, "quellmark-sim: cannot write %s\n", o.trace.c_str());
        return 2;
    }
    sim::WavWriter wav;
    if (!o.audio_out.empty() && !wav.open(o.audio_out.c_str())) {
        std::fprintf(stderr, "quellmark-sim: cannot write %s\n", o.audio_out.c_str());
        return 2;
    }

    core::pin_language(o.language);
    platform::set_caption("Quellmark");
    platform::Options options;
    options.headless = true;
    options.dat_dir = o.dat.empty() ? nullptr : o.dat.c_str();
    options.seed = o.seed;
    // The player's files are never touched: a given folder, or a scratch one.
    options.player_files = o.save_dir.empty() ? platform::PlayerFiles::SCRATCH : platform::PlayerFiles::FOLDER;
    options.player_dir = o.save_dir.c_str();
    if (platform::init(options) != 0 || platform::select_back_buffer() != 0) {
        std::fprintf(stderr, "quellmark-sim: platform start-up failed\n");
        return 1;
    }
    char problem[512];
    // A data folder problem ends the run after the platform has started, so it is shut down first.
    if (platform::data_folder_problem(problem, sizeof problem)) {
        std::fprintf(stderr, "quellmark-sim: %s\n", problem);
        platform::shutdown();
        return 1;
    }
    platform::check_data_manifest();
    platform::set_drawing_enabled(o.draw);
    platform::set_draw_bands(!o.one_thread);
    app::reset_flow();
    core::keys_fixed_to_defaults = true;
    // A --stage, --boss or --story run jumps once, after the flow first reaches the logo.
    bool jump_pending = o.stage >= 0 || o.boss >= 0 || o.story_first >= 0;
    // Room for two samples per audio frame of one game frame.
    int16_t samples[2 * platform::AUDIO_FRAMES_PER_GAME_FRAME];

    sim::Soak soak;
    sim::soak_start(&soak, o.seed);
    int status = 0;
    long first_frame = 0;
    // A refused state still closes the trace file and shuts the platform down.
    if (!o.load_state.empty() && !start_from_state(o, &first_frame)) {
        if (trace) std::fclose(trace);
        platform::shutdown();
        return 1;
    }
    // Frames from first_frame up to, not including, o.frames; a state saved at or past that frame
    // plays none.
    for (long frame = first_frame; frame < o.frames; ++frame) {
        if (platform::process_messages() != 0 || platform::clear_screen() != 0) break;
        uint8_t keys[256];
        uint32_t pad = 0;
        if (o.soak) {
            sim::soak_input(&soak, keys, &pad);
        } else {
            // Without --input the ranges are empty, so no key is held.
            app::input_for_frame(ranges, frame, keys, &pad);
        }
        platform::set_scripted_input(keys, pad);
        int quit = app::run_frame();
        // The jump follows run_frame, as jump.h asks: the frame on which the flow reached the logo
        // has already played.
        if (jump_pending && core::flow.scene == core::SCENE_TO_LOGO) {
            if (o.story_first >= 0) {
                sim::jump_to_story(o.story_first, o.story_second);
            } else {
                sim::jump_to_start(o.stage, o.boss);
            }
            jump_pending = false;
        }
        if (o.soak) {
            sim::soak_direct(&soak, frame);
            // A soak run ignores the game's quit and plays all its frames.
            quit = 0;
            // frame + 1 counts the frames done: after frame 10799 the line reports 10800.
            if ((frame + 1) % SOAK_REPORT_FRAMES == 0) report_soak(soak, frame + 1);
        }
        // The trace line is written after the jump, so the jumped-to state already shows on that
        // frame's line.
        if (trace) sim::write_trace_line(trace, frame);
        // A failed state save or screenshot sets status 1 but the run goes on.
        if (!save_states(o, frame)) status = 1;
        for (const Shot& s : o.shots) {
            if (s.frame == frame && platform::save_screenshot(s.path.c_str()) != 0) {
                std::fprintf(stderr, "quellmark-sim: cannot write %s\n", s.path.c_str());
                status = 1;
            }
        }
        // Nothing in the game's state hangs on the mixer, so it runs only
        // when someone listens: the trace is the same either way.
        if (wav.is_open()) {
            // One game frame's worth of audio is mixed and appended on each frame that plays.
            platform::mix_audio(samples, platform::AUDIO_FRAMES_PER_GAME_FRAME);
            wav.append(samples, platform::AUDIO_FRAMES_PER_GAME_FRAME);
        }
        platform::present();
        // On a quit the frame has still been traced, saved, shot and mixed.
        if (quit) break;
    }
    // A last soak line after the loop, with its scene counts.
    if (o.soak) report_soak(soak, o.frames);
    if (trace) std::fclose(trace);
    // An audio file that cannot be closed also makes the exit status 1.
    if (wav.is_open() && !wav.close()) status = 1;
    platform::shutdown();
    // 0, or 1 when a state, screenshot or audio file could not be written.
    return status;
}
