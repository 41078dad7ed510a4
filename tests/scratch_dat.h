// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A test fixture with a data folder of its own (a scratch folder per
// process, with its "config" folder), a headless platform and a cleared
// configuration.
#pragma once

#include "core/config.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ScratchDatTest : public ::testing::Test {
protected:
    std::filesystem::path dat;
    void SetUp() override {
        dat = std::filesystem::temp_directory_path() / ("qm-dat-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dat);
        std::filesystem::create_directories(dat / "config");
        platform::Options o;
        o.headless = true;
        const std::string dir = dat.string();
        const std::string player = (dat / "config").string();  // the player's copy beside the shipped one
        o.dat_dir = dir.c_str();
        o.player_files = platform::PlayerFiles::FOLDER;
        o.player_dir = player.c_str();
        ASSERT_EQ(platform::init(o), 0);
        core::config = core::Config{};
    }
    void TearDown() override {
        platform::shutdown();
        std::filesystem::remove_all(dat);
    }
    void write_config(const std::string& text) {
        std::ofstream(dat / "config" / "config.cfg", std::ios::binary) << text;
    }
    std::string read_config() {
        std::ifstream in(dat / "config" / "config.cfg", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
