// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the record file of the endings: the player's copy is read as the
// game reads it at start-up, then the special screen runs with the cursor
// walked over every row and each ending opened and closed. Its state stays
// in range.
#include "library_leaks.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "front/endings.h"
#include "platform/platform.h"
#include "scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace {

constexpr int ATTACK_KEY = 0x2C;  // Z
constexpr int DOWN_KEY = 0xD0;    // Down arrow
// Per row: Attack (opens the ending when it was reached), release, Attack
// (closes it), release, Down, release.
constexpr int FRAMES_PER_ROW = 6;

const std::string folder = scratch_path("records");

// A headless platform whose player files live in the scratch folder, drawing left out.
bool start() {
    ::mkdir(folder.c_str(), 0755);
    platform::Options o;
    o.headless = true;
    o.dat_dir = folder.c_str();
    o.player_files = platform::PlayerFiles::FOLDER;
    o.player_dir = folder.c_str();
    if (platform::init(o) != 0) return false;
    platform::set_drawing_enabled(false);
    return true;
}

void frame(bool attack, bool down) {
    unsigned char keys[core::KEY_COUNT] = {};
    keys[ATTACK_KEY] = attack;
    keys[DOWN_KEY] = down;
    core::update_keyboard(keys);
    core::update_pad(0);
    front::run_special_screen();
    const front::SpecialScreen& s = front::special;
    if (s.cursor < 0 || s.cursor > front::SPECIAL_BACK_ROW) std::abort();
    if (s.selected < 0 || s.selected >= core::ENDING_COUNT) std::abort();
    if (s.viewing != 0 && s.viewing != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = start();
    if (!started) return 0;
    if (!write_input(folder + "/" + front::RECORD_NAME, data, size)) return 0;

    core::flow = core::GameFlow{};
    core::config = core::Config{};
    core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
    front::special = front::SpecialScreen{};
    front::load_records();
    core::flow.scene = core::SCENE_SPECIAL;
    for (int row = 0; row <= front::SPECIAL_BACK_ROW; ++row) {
        for (int step = 0; step < FRAMES_PER_ROW; ++step) frame(step == 0 || step == 2, step == 4);
    }
    return 0;
}
