// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the run so far, played on demand. A probe plays the run's
// script from power-on up to a frame limit, the way a headless run with
// that script and --frames would; here it starts from the latest saved
// state the script has not changed since (the cursor, where the piece
// being fitted starts, or later), and frames are played only as far as
// the questions asked about them need.
#pragma once

#include "game.h"
#include "script_text.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace compose {

// A saved state and the rows up to it, with the script it was played with:
// good for any script that holds the same keys up to its frame.
struct Checkpoint {
    long frame;
    State state;
    std::vector<Row> rows;
    Lines script;
    long last_use;
};

class Trace {
public:
    // Forgets the rows (a new run); the saved states stay.
    void clear();
    // Plays `script` from power-on up to frame `limit` (exclusive); the
    // script holds the same keys as the last probe's up to `cursor`.
    void probe(const Lines& script, long cursor, long limit);

    // The row of a frame of the last probe; nullptr past its end.
    const Row* row(long frame);
    // The first frame after `frame` whose scene differs from its own; -1 when none.
    long next_scene(long frame);
    // The first frame after `frame` where `holds` does; -1 when none.
    long first_after(long frame, const std::function<bool(const Row&)>& holds);
    // The last frame of the probe.
    long last_frame();

    // No more frames for the last probe: another run is about to play. Its
    // rows so far can still be read.
    void freeze() { live_ = false; }

    // Probes and frames played, for the summary.
    long probes() const { return probe_count_; }
    long frames_played() const { return frames_played_; }

private:
    bool extend();
    Checkpoint* best_checkpoint(long limit);
    void keep_checkpoint(long frame);

    std::vector<Row> rows_;
    std::vector<Checkpoint> checkpoints_;
    Lines script_;
    Input input_;
    long limit_ = 0;
    bool live_ = false;      // more frames can be played
    bool complete_ = false;  // the probe reached its limit or the game quit
    std::vector<long> save_at_;
    long clock_ = 0;
    long probe_count_ = 0;
    long frames_played_ = 0;
};

}  // namespace compose
