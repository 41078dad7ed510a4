// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-run composer: builds the run from power-on to an ending piece
// by piece from the proven replays, checking each piece by playing it.
#pragma once

#include "rows.h"
#include "script_text.h"
#include "trace.h"

#include <map>
#include <string>
#include <vector>

namespace compose {

struct ComposeOptions {
    std::string root;     // the source tree: tests/replays, tests/scripts
    std::string out_dir;  // where run_endingN.input is written
    std::string failed_dir;  // where a run that cannot be finished is left
    std::string from_run;    // another run whose start is kept ("" none)
    long from_frame = 0;
};

// A piece that cannot be fitted: what went wrong and the frame it shows on.
struct Failure {
    std::string message;
    long frame;
};

class Composer {
public:
    explicit Composer(const ComposeOptions& options) : options_(options) {}
    // Composes and writes the run to ending `ending`; false (with messages)
    // when a piece cannot be fitted.
    bool record(int ending);
    const Trace& trace() const { return trace_; }

private:
    void compose();
    void play_piece(int scene);
    void press_and_wait(long at, long window);
    void story();
    void stage_piece();
    void stage_tries(const Lines& replay, long* end, std::string* why, long* trim);
    void fight_result();
    void boss_fight();
    bool won_fight(int stage);
    void lost_fight(int stage);
    void ending_picture();
    void wait_scene(int scene, long window);

    // The boss's win replay fitted by combos (steer.cpp).
    bool steer(int stage, long c, long* end);
    bool fight_won(long c, long* end);
    std::string fight_failure(long c, long* end);
    long first_difference(long c, const std::vector<Row>& ref);

    void probe(long limit) { trace_.probe(run_, cursor_, limit); }
    int column(long frame, int Row::*field);
    const std::vector<Row>& reference(bool boss, int stage, const Lines& replay);
    const Lines& replay(const std::string& path);
    std::string stage_replay(int stage) const;
    std::string boss_replay(int stage) const;
    [[noreturn]] void fail(const std::string& message, long frame);
    void write_run(long end);

    ComposeOptions options_;
    Trace trace_;
    std::map<std::string, Lines> replays_;
    std::map<std::pair<bool, int>, std::vector<Row>> references_;

    // The run so far and where the search stands, as in a recording session.
    int ending_ = 0;
    std::string plan_;
    Lines run_;
    long cursor_ = 0;
    int fight_ = 0;
    int perturb_ = 0;
    Lines snap_, stage_start_;
    long snap_cursor_ = -1;
    int snap_fight_ = 0;
    long stage_cursor_ = 0;
    int stage_fight_ = 0;
    long min_delay_ = 0, delay_ = 0;
    long best_delay_ = 0, best_trim_ = 0;
    std::string combos_;
    bool finished_ = false;
};

}  // namespace compose
