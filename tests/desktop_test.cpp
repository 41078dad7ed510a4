// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program around the game: command line, real-time pacing, and the
// recording that a replay reads back.
#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "app/input_script.h"
#include "app/main_loop.h"
#include "front/pause.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CommandLine, OptionsAndErrors) {
    struct Case {
        std::vector<const char*> args;
        app::CommandLineResult result;
        bool fullscreen;
        const char* dat;
        const char* message;  // part of the error message
    };
    const Case cases[] = {
        {{}, app::COMMAND_LINE_RUN, false, nullptr, ""},
        {{"--fullscreen"}, app::COMMAND_LINE_RUN, true, nullptr, ""},
        {{"--fullscreen", "--windowed"}, app::COMMAND_LINE_RUN, false, nullptr, ""},
        {{"--dat", "/tmp/d", "--fullscreen"}, app::COMMAND_LINE_RUN, true, "/tmp/d", ""},
        {{"--help"}, app::COMMAND_LINE_HELP, false, nullptr, ""},
        {{"--fullscreen", "--version"}, app::COMMAND_LINE_VERSION, true, nullptr, ""},
        {{"--speed"}, app::COMMAND_LINE_ERROR, false, nullptr, "unknown option '--speed'"},
        {{"-x"}, app::COMMAND_LINE_ERROR, false, nullptr, "unknown option '-x'"},
        {{"--dat"}, app::COMMAND_LINE_ERROR, false, nullptr, "--dat needs a value"},
        {{"--record", ""}, app::COMMAND_LINE_ERROR, false, nullptr, "--record needs a value"},
        {{"--record", "a", "--replay", "b"}, app::COMMAND_LINE_ERROR, false, nullptr, "exclude each other"},
        {{"--dat=/x", "--fullscreen"}, app::COMMAND_LINE_RUN, true, "/x", ""},
        {{"--dat=/x=y"}, app::COMMAND_LINE_RUN, false, "/x=y", ""},
        {{"--dat="}, app::COMMAND_LINE_ERROR, false, nullptr, "--dat needs a value"},
        {{"--record=a", "--replay=b"}, app::COMMAND_LINE_ERROR, false, nullptr, "exclude each other"},
        {{"--datx=/x"}, app::COMMAND_LINE_ERROR, false, nullptr, "unknown option '--datx=/x'"},
        {{"--fullscreen=1"}, app::COMMAND_LINE_ERROR, false, nullptr, "unknown option '--fullscreen=1'"},
        {{"--lang", "en"}, app::COMMAND_LINE_RUN, false, nullptr, ""},
        {{"--lang", "fr"}, app::COMMAND_LINE_ERROR, false, nullptr, "--lang takes en or ja, not 'fr'"},
        {{"--lang"}, app::COMMAND_LINE_ERROR, false, nullptr, "--lang needs a value"},
        {{"--renderer", "software"}, app::COMMAND_LINE_RUN, false, nullptr, ""},
        {{"--renderer", "opengl"}, app::COMMAND_LINE_ERROR, false, nullptr, "auto, gpu or software, not 'opengl'"},
        {{"--renderer"}, app::COMMAND_LINE_ERROR, false, nullptr, "--renderer needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"quellmark"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        app::CommandLine line;
        char message[128];
        const auto result = app::parse_command_line(static_cast<int>(argv.size()), argv.data(), &line, message,
                                                    sizeof message);
        const std::string name = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(result, c.result) << name;
        if (result == app::COMMAND_LINE_ERROR) {
            EXPECT_NE(std::strstr(message, c.message), nullptr) << message;
            continue;
        }
        EXPECT_EQ(line.fullscreen, c.fullscreen) << name;
        EXPECT_STREQ(line.dat_dir ? line.dat_dir : "", c.dat ? c.dat : "") << name;
    }
}

// Runs the pacer as the main loop does with a fixed cost per drawn frame and
// returns the updates run over `seconds` of real time, and the largest
// number of updates in one pass.
struct PacedRun {
    long updates;
    int most_per_draw;
    long draws;
};
PacedRun run_paced(double draw_cost_ms, double seconds) {
    app::FramePacer pacer{};
    PacedRun run{};
    double now = 1000.0;
    const double end = now + seconds * 1000.0;
    while (now < end) {
        const int due = app::updates_due(&pacer, now);
        if (due == 0) {
            now += app::ms_until_due(pacer, now);  // the loop sleeps
            continue;
        }
        run.updates += due;
        run.most_per_draw = due > run.most_per_draw ? due : run.most_per_draw;
        ++run.draws;
        now += draw_cost_ms;
    }
    return run;
}

TEST(FramePacer, SixtyUpdatesPerSecondWhateverTheDrawingCosts) {
    struct Case {
        double draw_cost_ms;
        long min_updates, max_updates;  // over 10 s
        int most_per_draw;
    };
    const Case cases[] = {
        {1.0, 599, 601, 1},           // fast drawing: the loop sleeps between updates
        {1000.0 / 60.0, 599, 601, 1}, // a 60 Hz vertical blank: one update per frame
        {1000.0 / 144.0, 599, 601, 1},// a 144 Hz display: some passes wait for the next update
        {1000.0 / 21.0, 597, 601, 3}, // 21 drawn frames a second: 2 or 3 updates each, full speed
        {250.0, 195, 201, 5},         // 4 frames a second: capped at 5 per frame, so it slows down
    };
    for (const Case& c : cases) {
        const PacedRun run = run_paced(c.draw_cost_ms, 10.0);
        EXPECT_GE(run.updates, c.min_updates) << c.draw_cost_ms;
        EXPECT_LE(run.updates, c.max_updates) << c.draw_cost_ms;
        EXPECT_EQ(run.most_per_draw, c.most_per_draw) << c.draw_cost_ms;
    }
}

TEST(FramePacer, AStallIsNotCaughtUpLater) {
    app::FramePacer pacer{};
    EXPECT_EQ(app::updates_due(&pacer, 0.0), 1);
    EXPECT_EQ(app::updates_due(&pacer, 2000.0), app::MAX_UPDATES_PER_DRAW);  // two seconds lost
    EXPECT_EQ(app::updates_due(&pacer, 2000.0 + 1000.0 / 60.0), 1);        // then on schedule again
    EXPECT_GE(app::ms_until_due(pacer, 2000.0 + 1000.0 / 60.0), 1);
}

TEST(FramePacer, MeanFrameTimeFollowsTheDrawnFrames) {
    app::FramePacer pacer{};
    for (int i = 1; i <= 400; ++i) app::note_drawn_frame(&pacer, 1000.0 + i * 50.0);
    EXPECT_NEAR(pacer.mean_frame_ms, 50.0, 0.01);
}

// What a recording writes, a replay reads back frame for frame.
TEST(InputRecording, ReadsBackFrameForFrame) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qm-record-" + std::to_string(::getpid()) + ".txt");
    struct Held {
        long from, to;
        int key;       // scan code or -1
        uint32_t pad;  // pad mask
    };
    const Held held[] = {{3, 9, 0x2C, 0}, {5, 5, 0xCD, 0}, {8, 20, -1, 1u << 6}, {30, 30, 0x39, 0}};
    const long frames = 40;
    app::InputRecorder recorder;
    ASSERT_TRUE(app::open_recording(&recorder, path.c_str()));
    for (long f = 0; f < frames; ++f) {
        uint8_t keys[256] = {};
        uint32_t pad = 0;
        for (const Held& h : held) {
            if (f < h.from || f > h.to) continue;
            if (h.key >= 0) keys[h.key] = 1;
            pad |= h.pad;
        }
        keys[0x3B] = 1;  // F1 cannot be written in a script and is left out
        app::record_frame(&recorder, f, keys, pad);
    }
    ASSERT_TRUE(app::close_recording(&recorder, frames));

    std::vector<app::HeldRange> ranges;
    std::string error;
    ASSERT_TRUE(app::read_input_script(path.c_str(), &ranges, &error)) << error;
    EXPECT_EQ(app::last_scripted_frame(ranges), 30);
    for (long f = 0; f < frames; ++f) {
        uint8_t keys[256];
        uint32_t pad = 0;
        app::input_for_frame(ranges, f, keys, &pad);
        uint32_t want_pad = 0;
        for (const Held& h : held) {
            const bool on = f >= h.from && f <= h.to;
            if (h.key >= 0) {
                EXPECT_EQ(keys[h.key], on ? 1 : 0) << "frame " << f;
            }
            if (on) want_pad |= h.pad;
        }
        EXPECT_EQ(keys[0x3B], 0);
        EXPECT_EQ(pad, want_pad) << "frame " << f;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("3-4 z\n5 right z\n6-7 z\n8-9 z pad6\n10-20 pad6\n30 space\n"), std::string::npos)
        << text.str();
    std::filesystem::remove(path);
}

TEST(InputRecording, UnwritableFileIsRefused) {
    app::InputRecorder recorder;
    EXPECT_FALSE(app::open_recording(&recorder, "/nonexistent-folder/rec.txt"));
    EXPECT_TRUE(app::close_recording(&recorder, 10));
}

// Losing the focus pauses play as Start would; a request outside play is
// forgotten, not kept for the next stage.
TEST(FocusPause, OpensThePauseOnlyInPlay) {
    platform::Options o;
    o.headless = true;
    ASSERT_EQ(platform::init(o), 0);
    app::reset_flow();
    std::memset(core::key_hold, 0, sizeof core::key_hold);
    std::memset(core::pad_hold, 0, sizeof core::pad_hold);
    core::flow.scene = core::SCENE_TITLE;
    front::request_pause();
    front::pause_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_TITLE);
    core::flow.scene = core::SCENE_STAGE_PLAY;
    front::pause_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_STAGE_PLAY) << "the request from the title was kept";
    front::request_pause();
    front::pause_step();
    EXPECT_EQ(core::flow.scene, core::SCENE_STAGE_PAUSE);
    EXPECT_GE(core::flow.pause_snapshot, 0);
    platform::shutdown();
}

}  // namespace
