// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Probes on demand from saved states.
#include "trace.h"

#include <cstdio>
#include <cstdlib>

namespace compose {

namespace {

// Saved states kept at once (each holds the whole game, about 12 MB).
constexpr size_t MAX_CHECKPOINTS = 10;

// Whether two scripts hold the same keys on every frame up to `frame`:
// their lines agree up to a point and no line after it, in either, starts
// on or before the frame.
bool same_keys_up_to(const Lines& a, const Lines& b, long frame) {
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    for (size_t i = common; i < a.size(); i++) {
        if (first_frame(a[i]) <= frame) return false;
    }
    for (size_t i = common; i < b.size(); i++) {
        if (first_frame(b[i]) <= frame) return false;
    }
    return true;
}

// The first frame after `frame` that a line of the script starts on.
long first_key_after(const Lines& script, long frame) {
    long first = NO_FRAME;
    for (const std::string& line : script) {
        const long f = first_frame(line);
        if (f > frame && f < first) first = f;
    }
    return first;
}

[[noreturn]] void internal_error(const char* what) {
    std::fprintf(stderr, "quellmark-compose: internal error: %s\n", what);
    std::abort();
}

}  // namespace

void Trace::clear() {
    rows_.clear();
    live_ = false;
    complete_ = true;
    limit_ = 0;
}

Checkpoint* Trace::best_checkpoint(long limit) {
    if (checkpoints_.empty()) {
        checkpoints_.push_back(Checkpoint{0, power_on_state(), {power_on_row()}, {}, 0});
    }
    Checkpoint* best = nullptr;
    for (Checkpoint& c : checkpoints_) {
        if (c.frame < limit && (!best || c.frame > best->frame) && same_keys_up_to(c.script, script_, c.frame)) {
            best = &c;
        }
    }
    if (!best) internal_error("the script holds keys on the power-on frame");
    return best;
}

void Trace::probe(const Lines& script, long cursor, long limit) {
    ++probe_count_;
    script_ = script;
    std::string error;
    input_.clear();  // the parser adds to what it is given
    if (!app::parse_input_script(join(script), &input_, &error)) {
        std::fprintf(stderr, "quellmark-compose: the run's script is wrong: %s\n", error.c_str());
        std::exit(1);
    }
    Checkpoint* from = best_checkpoint(limit);
    from->last_use = ++clock_;
    load_state(from->state);
    rows_ = from->rows;
    limit_ = limit;
    live_ = true;
    complete_ = false;
    // Later probes of the same piece start where this one's keys begin.
    save_at_.clear();
    if (cursor > from->frame) save_at_.push_back(cursor);
    const long first = first_key_after(script_, from->frame);
    if (first != NO_FRAME && first - 1 > from->frame && first - 1 > cursor) save_at_.push_back(first - 1);
}

void Trace::keep_checkpoint(long frame) {
    if (checkpoints_.size() >= MAX_CHECKPOINTS) {
        // Drop one the script has moved away from, else the least used;
        // never the power-on state (the first).
        size_t drop = 1;
        bool invalid = false;
        for (size_t i = 1; i < checkpoints_.size(); i++) {
            const Checkpoint& c = checkpoints_[i];
            const bool bad = !same_keys_up_to(c.script, script_, c.frame);
            if ((bad && !invalid) || (bad == invalid && c.last_use < checkpoints_[drop].last_use)) {
                drop = i;
                invalid = bad;
            }
        }
        checkpoints_.erase(checkpoints_.begin() + static_cast<long>(drop));
    }
    checkpoints_.push_back(Checkpoint{frame, save_state(frame), rows_, script_, ++clock_});
}

bool Trace::extend() {
    if (!live_ || static_cast<long>(rows_.size()) >= limit_) {
        if (static_cast<long>(rows_.size()) >= limit_) complete_ = true;
        return false;
    }
    const long frame = static_cast<long>(rows_.size());
    Row row{};
    const bool go_on = run_game_frame(input_, frame, &row);
    rows_.push_back(row);
    ++frames_played_;
    for (long at : save_at_) {
        if (at == frame) keep_checkpoint(frame);
    }
    if (!go_on) {
        live_ = false;
        complete_ = true;
    }
    return true;
}

const Row* Trace::row(long frame) {
    if (frame < 0) return nullptr;
    while (frame >= static_cast<long>(rows_.size()) && extend()) {
    }
    if (frame < static_cast<long>(rows_.size())) return &rows_[static_cast<size_t>(frame)];
    if (!complete_ && frame < limit_) internal_error("a row asked for after another run played");
    return nullptr;
}

long Trace::next_scene(long frame) {
    const Row* r = row(frame);
    const int scene = r ? r->scene : 0;
    for (long f = frame + 1; (r = row(f)) != nullptr; ++f) {
        if (r->scene != scene) return f;
    }
    return -1;
}

long Trace::first_after(long frame, const std::function<bool(const Row&)>& holds) {
    const Row* r = nullptr;
    for (long f = frame + 1; (r = row(f)) != nullptr; ++f) {
        if (holds(*r)) return f;
    }
    return -1;
}

long Trace::last_frame() {
    while (extend()) {
    }
    return rows_.empty() ? -1 : rows_.back().frame;
}

}  // namespace compose
