// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A process writing the record file is killed with SIGKILL at random points,
// many times: the file is always whole, and the next read removes whatever
// temporary file the kill left behind.
#include "core/game_flow.h"
#include "app/main_loop.h"
#include "front/endings.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int ROUNDS = 200;
constexpr int MAX_WRITES_BEFORE_KILL = 12;
const std::string WHOLE[2] = {"/A,B,C,D,S\n1,0,1,0,1\n", "/A,B,C,D,S\n0,1,0,1,0\n"};

// Starts the writer with its standard output on a pipe; returns its pid.
pid_t start_writer(const std::string& dir, int* out_fd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(QM_BINARY_DIR "/qm-record-writer", "qm-record-writer", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    *out_fd = fds[0];
    return pid;
}

// Blocks until the writer has reported `count` finished writes; false if it
// stopped first.
bool wait_for_writes(int fd, int count) {
    char c;
    while (count > 0) {
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        count -= c == '\n';
    }
    return true;
}

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RecordsKillTest, FileIsAlwaysWholeAfterAKillAtARandomPoint) {
    const fs::path dir = fs::temp_directory_path() / ("qm-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> writes(1, MAX_WRITES_BEFORE_KILL);
    // The game's side: reading the file back as at start-up.
    platform::Options o;
    o.headless = true;
    o.player_files = platform::PlayerFiles::FOLDER;
    const std::string d = dir.string();
    o.player_dir = d.c_str();
    ASSERT_EQ(platform::init(o), 0);
    int temp_left = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        int fd = -1;
        const pid_t pid = start_writer(dir.string(), &fd);
        ASSERT_GT(pid, 0);
        const bool reported = wait_for_writes(fd, writes(rng));
        kill(pid, SIGKILL);  // the writer is somewhere in its next write
        int status = 0;
        waitpid(pid, &status, 0);
        close(fd);
        ASSERT_TRUE(reported) << "the writer stopped on its own in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = read_all(dir / front::RECORD_NAME);
        ASSERT_TRUE(text == WHOLE[0] || text == WHOLE[1]) << "round " << round << ": '" << text << "'";
        temp_left += fs::exists(dir / (std::string(front::RECORD_NAME) + ".tmp"));

        // The game reads it back whole and clears the kill's leftover.
        app::reset_flow();
        front::load_records();
        const int sum = core::flow.endings_seen[0] + core::flow.endings_seen[1];
        ASSERT_EQ(sum, 1) << "round " << round;
        ASSERT_FALSE(fs::exists(dir / (std::string(front::RECORD_NAME) + ".tmp")));
    }
    platform::shutdown();
    std::printf("%d of %d kills left a temporary file, removed on the next read\n", temp_left, ROUNDS);
    fs::remove_all(dir);
}

}  // namespace
