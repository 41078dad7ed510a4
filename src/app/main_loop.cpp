// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One pass of the main loop, in its fixed order.
#include "core/sounds.h"
#include "app/main_loop.h"

#include "core/game_flow.h"
#include "core/input.h"
#include "audio/audio.h"
#include "front/pause.h"
#include "platform/platform.h"

namespace app {

// Zero hides the readout; otherwise it shows 1000 / mean as frames per second, so 16.7 ms shows as
// "[59.9]".
double mean_frame_ms = 0.0;

namespace {
constexpr int READOUT_X = 700;
constexpr int READOUT_Y = 584;
constexpr int READOUT_GREY = 127;
}  // namespace

void reset_flow() {
    core::flow = core::GameFlow{};
    core::flow.pause_snapshot = -1;
}

int run_frame() {
    core::read_keyboard();
    core::read_pad();
    // Requests are cleared before the scene step, so play_requested_sounds plays only those this
    // frame made.
    core::clear_sound_requests();
    run_scene_step();
    if (mean_frame_ms != 0.0) {
        // Drawn after the scene step so the readout sits over the frame.
        platform::draw_text_default(READOUT_X, READOUT_Y, platform::color(READOUT_GREY, READOUT_GREY, READOUT_GREY),
                                    "[%.1f] %s", 1000.0 / mean_frame_ms, platform::drawing_path_name());
    }
    audio::play_requested_sounds();
    front::pause_step();
    audio::update_music();
    return core::flow.quit_requested;
}

}  // namespace app
