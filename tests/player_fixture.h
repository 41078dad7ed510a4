// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the anchor and combat tests: default key assignments, a
// fresh heroine and anchor, a quiet game flow, fixture maps built in memory
// and frames of stage play driven by held keys.
#pragma once

#include "app/main_loop.h"
#include "core/camera.h"
#include "core/sounds.h"
#include "core/config.h"
#include "core/game_flow.h"
#include "core/input.h"
#include "audio/audio.h"
#include "boss/boss.h"
#include "player/anchor.h"
#include "player/camera.h"
#include "player/combat.h"
#include "player/damage_sources.h"
#include "player/heroine.h"
#include "world/cells.h"
#include "world/map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace fixture {

constexpr int KEY_Z = 0x2C, KEY_X = 0x2D, KEY_SPACE = 0x39;
constexpr int KEY_UP = 0xC8, KEY_LEFT = 0xCB, KEY_RIGHT = 0xCD, KEY_DOWN = 0xD0;

inline void load_map(const std::string& rows) {
    world::clear_stage_cells();
    world::parse_stage_map_bytes(reinterpret_cast<const uint8_t*>(rows.data()), static_cast<int>(rows.size()));
}

// A map of `rows` lines of `columns` spaces.
inline std::string empty_rows(int columns, int rows) {
    std::string s;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) s += '\n';
        s += std::string(columns, ' ');
    }
    return s;
}

// Puts byte b at (column, row) of a map text made by empty_rows.
inline void put(std::string& map, int columns, int column, int row, char b) {
    map[static_cast<size_t>(row * (columns + 1) + column)] = b;
}

// Holds the given keys for the next frame (a key held on consecutive calls
// counts up, so only its first frame is a press).
inline void keys(const std::vector<int>& down) {
    unsigned char state[core::KEY_COUNT] = {};
    for (int k : down) state[k] = 1;
    core::update_keyboard(state);
    core::update_pad(0);
    core::clear_sound_requests();
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::config = core::Config{};
        core::config.live = {0, 1, 2, 3, 6, 4, 5, 11, 7};
        std::memset(core::key_hold, 0, sizeof core::key_hold);
        std::memset(core::pad_hold, 0, sizeof core::pad_hold);
        saved_flow = core::flow;
        saved_sources = player::damage_sources;
        saved_music = core::music_state;
        core::flow.scene = core::SCENE_STAGE_PLAY;
        core::flow.stage_index = 0;
        core::flow.boss_phase = 0;
        core::flow.remaining_time = 300;
        core::flow.fade_frame = 0;
        boss::clear_boss();
        player::reset_heroine_new_game();
        player::clear_anchor();
        player::length = 0;
        core::camera_x = core::camera_y = 0;
        core::camera_hold = 1;
        load_map(empty_rows(20, 10));
        core::clear_sound_requests();
    }
    void TearDown() override {
        core::flow = saved_flow;
        player::damage_sources = saved_sources;
        core::music_state = saved_music;
        boss::clear_boss();
    }
    // Places her and updates her circles, as the end of a frame would.
    static void place(double x, double y) {
        player::heroine.x = x;
        player::heroine.y = y;
        player::update_heroine_geometry();
        world::set_motion_start(x, y);
    }
    // One frame of stage play as far as the heroine and the cells go.
    static void stage_frame(const std::vector<int>& down = {}) {
        keys(down);
        app::update_heroine_and_death();
        player::update_heroine_actions();
        world::update_stage_cells();
    }

    core::GameFlow saved_flow{};
    player::DamageSources saved_sources{};
    int saved_music = 0;
};

}  // namespace fixture
