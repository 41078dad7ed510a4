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

void reset_flow() {
    core::flow = core::GameFlow{};
    core::flow.pause_snapshot = -1;
}

int run_frame() {
    core::read_keyboard();
    core::read_pad();
    core::clear_sound_requests();
    run_scene_step();
    audio::play_requested_sounds();
    front::pause_step();
    audio::update_music();
    return core::flow.quit_requested;
}

}  // namespace app
