// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the story script reader through a scratch data folder, as the game
// reads "dat/adv/0_1.str", then plays the script with Anchor held and Attack
// on every other frame, so every record's text and portraits go through the
// runner. The story must reach its end marker.
#include "library_leaks.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "front/story.h"
#include "platform/platform.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace {

constexpr int ATTACK_KEY = 0x2C;  // Z
constexpr int ANCHOR_KEY = 0x2D;  // X
// Each frame either reveals a page or turns it, so a full store ends well within this.
constexpr int MAX_FRAMES = 4 * front::STORY_RECORDS + 16;

const std::string folder = scratch_path("story");

// A headless platform on the scratch data folder, drawing left out.
bool start() {
    ::mkdir(folder.c_str(), 0755);
    ::mkdir((folder + "/adv").c_str(), 0755);
    platform::Options o;
    o.headless = true;
    o.dat_dir = folder.c_str();
    if (platform::init(o) != 0) return false;
    platform::set_drawing_enabled(false);
    for (int& p : front::story_images.portraits) p = -1;
    front::story_images.sky = front::story_images.sky_overlay = front::story_images.veil = -1;
    front::story_images.speaker[0] = front::story_images.speaker[1] = -1;
    return true;
}

void press(int frame) {
    unsigned char keys[core::KEY_COUNT] = {};
    keys[ATTACK_KEY] = frame % 2 == 0;
    keys[ANCHOR_KEY] = 1;
    core::update_keyboard(keys);
    core::update_pad(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = start();
    if (!started) return 0;
    if (!write_input(folder + "/adv/0_1.str", data, size)) return 0;

    core::config = core::Config{};
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    front::story_runner = front::StoryRunner{};
    front::load_story(0, 1);
    core::flow.scene = core::SCENE_STORY_BEFORE_STAGE;
    for (int frame = 0; core::flow.scene != core::SCENE_STAGE_LOAD; ++frame) {
        if (frame == MAX_FRAMES) std::abort();  // the story never ends
        press(frame);
        front::run_story(core::SCENE_STAGE_LOAD);
    }
    return 0;
}
