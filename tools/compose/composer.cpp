// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run composed scene by scene: Attack on the logo and the title's first
// item, every story page turned, waits through cards and fades, each stage's
// clear replay, each boss's win replay (steered, steer.cpp) or no input for
// a fight the ending needs lost. After each piece the run so far is played
// and must show what the piece promised; the first piece that cannot be
// fitted stops the composer with its frame and the heroine's state there.
#include "composer.h"

#include "core/game_flow.h"

#include <cstdio>
#include <fstream>

namespace compose {

namespace {

// The fights each ending's run wins (W) and loses (L), in fight order.
const char* const PLANS[] = {"WWWWW", "WLWW", "WWWWL", "WLWL", "LLW"};
// What each ending is, for the header of its file.
const char* const ABOUT[] = {
    "no fight lost: all five bosses beaten",
    "one fight lost before the fourth: the crane race is lost, the other three are won",
    "the final fight lost: four bosses beaten, the last one wins",
    "the fourth fight lost: the crane race is lost and the spire keeper wins, the other two are won",
    "two fights lost by the end of the third stage: the first two bosses win, the third is beaten",
};

// Frames each kind of piece is played for at most.
constexpr long LOGO_WINDOW = 3;
constexpr long TITLE_WINDOW = 4;
constexpr long WAIT_WINDOW = 600;
constexpr long STORY_PRESSES = 1200;  // Attack every other frame for this long
constexpr long STORY_WINDOW = 1300;
constexpr long REPLAY_WINDOW = 9000;  // a stage or a fight with its replay
constexpr long LOST_FIGHT_WINDOW = 30000;

// Stage tries: delays of 0..12 frames, then the same with the first keys a
// frame shorter; after a perturbed result, the best start and two more.
constexpr int STAGE_DELAYS = 13;
constexpr int STAGE_TRIES = 26;
constexpr int PERTURBED_STAGE_TRIES = 3;
constexpr int MAX_PERTURB = 28;
constexpr long MAX_MIN_DELAY = 40;
// A perturbing combo: first at once in the result scene, then this late.
constexpr long PERTURB_FIRST_AT = 2;
constexpr long PERTURB_LATE_AT = 288;
constexpr long COMBO_GAP = 12;  // frames between the three Attack presses

}  // namespace

// ------------------------------------------------------------ helpers

int Composer::column(long frame, int Row::*field) {
    const Row* r = trace_.row(frame);
    return r ? r->*field : -1;
}

const Lines& Composer::replay(const std::string& path) {
    auto found = replays_.find(path);
    if (found != replays_.end()) return found->second;
    Lines lines;
    if (!read_lines(path, &lines)) {
        std::fprintf(stderr, "quellmark-compose: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return replays_[path] = lines;
}

std::string Composer::stage_replay(int stage) const {
    if (stage == 0) return options_.root + "/tests/scripts/stage0_climb.input";
    return options_.root + "/tests/replays/stage" + std::to_string(stage) + "_clear.input";
}

std::string Composer::boss_replay(int stage) const {
    return options_.root + "/tests/replays/boss" + std::to_string(stage) + "_win.input";
}

// The replay's own run from a --stage or --boss start, made once.
const std::vector<Row>& Composer::reference(bool boss, int stage, const Lines& replay) {
    const auto key = std::make_pair(boss, stage);
    auto found = references_.find(key);
    if (found != references_.end()) return found->second;
    Input input;
    std::string error;
    if (!app::parse_input_script(join(replay), &input, &error)) {
        std::fprintf(stderr, "quellmark-compose: %s\n", error.c_str());
        std::exit(1);
    }
    trace_.freeze();
    return references_[key] = reference_run(boss ? -1 : stage, boss ? stage : -1, input, REPLAY_WINDOW);
}

void Composer::fail(const std::string& message, long frame) { throw Failure{message, frame}; }

void Composer::write_run(long end) {
    const std::string path = options_.out_dir + "/run_ending" + std::to_string(ending_) + ".input";
    std::ofstream out(path, std::ios::binary);
    out << "# A whole run to ending " << ending_ << ", " << ABOUT[ending_] << ".\n"
        << "# Made by tools/record_runs.sh from the stage and boss replays; run it from\n"
        << "# power-on: quellmark-sim --input tests/replays/run_ending" << ending_ << ".input --frames LENGTH\n"
        << "# Length: " << end + 1 << " frames (the last is the first frame of the logo after the ending).\n"
        << join(run_);
    out.close();
    if (!out) {
        std::fprintf(stderr, "quellmark-compose: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    std::printf("ending %d: %ld frames -> %s\n", ending_, end + 1, path.c_str());
}

// ------------------------------------------------------------ the run

bool Composer::record(int ending) {
    ending_ = ending;
    plan_ = PLANS[ending];
    cursor_ = 0;
    fight_ = 0;
    perturb_ = 0;
    snap_cursor_ = -1;
    snap_fight_ = 0;
    min_delay_ = delay_ = 0;
    stage_cursor_ = 0;
    stage_fight_ = 0;
    best_delay_ = best_trim_ = 0;
    combos_.clear();
    finished_ = false;
    run_.clear();
    if (!options_.from_run.empty()) {
        run_ = run_prefix(replay(options_.from_run), options_.from_frame);
        cursor_ = options_.from_frame;
        for (const std::string& line : run_) fight_ += line.rfind("# boss", 0) == 0;
    }
    trace_.clear();
    try {
        compose();
    } catch (const Failure& f) {
        const Row* r = trace_.row(f.frame);
        std::fprintf(stderr, "ending %d: %s\n  state: %s\n", ending, f.message.c_str(), r ? describe(*r).c_str() : "");
        const std::string path = options_.failed_dir + "/run_ending" + std::to_string(ending) + ".failed.input";
        std::ofstream(path, std::ios::binary) << join(run_);
        std::fprintf(stderr, "  the run so far: %s\n", path.c_str());
        return false;
    }
    return true;
}

void Composer::compose() {
    while (!finished_) {
        // The last probe holds the cursor's frame unless a piece ended
        // beyond it (the keys after the cursor never change frames before it).
        if (!trace_.row(cursor_)) probe(cursor_ + 2);
        play_piece(column(cursor_, &Row::scene));
        std::fflush(stdout);
    }
}

void Composer::play_piece(int scene) {
    switch (scene) {
        case core::SCENE_LOGO:  // Attack skips it
            press_and_wait(cursor_ + 1, LOGO_WINDOW);
            break;
        case core::SCENE_TITLE:  // Attack (a fresh press) on the first item starts a new game
            press_and_wait(cursor_ + 2, TITLE_WINDOW);
            break;
        case core::SCENE_STORY_BEFORE_STAGE:
        case core::SCENE_STORY_BEFORE_BOSS:
        case core::SCENE_STORY_AFTER_BOSS:
        case core::SCENE_ENDING_STORY:
            story();
            break;
        case core::SCENE_STAGE_LOAD:
            stage_piece();
            break;
        case core::SCENE_BOSS_DEFEATED:
            fight_result();
            break;
        case core::SCENE_BOSS_START:
            boss_fight();
            break;
        case core::SCENE_ENDING_PICTURE:
            ending_picture();
            break;
        default:  // loads, cards, the stage clear, fades: wait
            wait_scene(scene, WAIT_WINDOW);
    }
}

// Attack on one frame, then the scene's end.
void Composer::press_and_wait(long at, long window) {
    const int scene = column(cursor_, &Row::scene);
    run_.push_back(key_line(at, "z"));
    wait_scene(scene, window);
}

// Plays up to `window` frames on for the scene's end, the next cursor.
void Composer::wait_scene(int scene, long window) {
    probe(cursor_ + window);
    const long next = trace_.next_scene(cursor_);
    if (next < 0) fail("scene " + std::to_string(scene) + " does not end by itself", trace_.last_frame());
    cursor_ = next;
}

// One story scene: Attack every other frame (one press shows the page, the
// next turns it) until the scene ends.
void Composer::story() {
    const long from = cursor_;
    const int scene = column(from, &Row::scene);
    const Lines base = run_;
    for (long f = from + 1; f < from + STORY_PRESSES; f += 2) run_.push_back(key_line(f, "z"));
    probe(from + STORY_WINDOW);
    const long next = trace_.next_scene(from);
    if (next < 0) fail("story scene " + std::to_string(scene) + " never ended", from);
    cursor_ = next;
    run_ = base;
    for (long f = from + 1; f <= cursor_; f += 2) run_.push_back(key_line(f, "z"));
}

// A fight's result: a combo on the spot while it shows changes nothing in
// the fight, but its sparks draw random numbers until the scene ends (a
// later start, fewer); this is how a later stage or fight that its replay
// does not beat is tried again. The first try presses at once, the next
// ones late in the scene.
void Composer::fight_result() {
    snap_ = run_;
    snap_cursor_ = cursor_;
    snap_fight_ = fight_;
    if (perturb_ > 0) {
        const long at = perturb_ > 1 ? cursor_ + PERTURB_LATE_AT + perturb_ : cursor_ + PERTURB_FIRST_AT;
        run_.push_back("# a combo on the spot while the result shows: it moves the random numbers on");
        for (int i = 0; i < 3; i++) run_.push_back(key_line(at + i * COMBO_GAP, "z"));
    }
    probe(cursor_ + WAIT_WINDOW);
    cursor_ = trace_.next_scene(cursor_);
}

// The ending's picture fades in and out; the run ends at the logo after it.
void Composer::ending_picture() {
    probe(cursor_ + WAIT_WINDOW);
    const long end = trace_.first_after(cursor_, [](const Row& r) { return r.scene == core::SCENE_LOGO; });
    if (end < 0) fail("the ending picture never returned to the logo", cursor_);
    const int reached = column(cursor_, &Row::ending);
    if (reached != ending_) fail("the run reached ending " + std::to_string(reached), cursor_);
    if (static_cast<int>(plan_.size()) != fight_) {
        fail("the run ended after " + std::to_string(fight_) + " fights, not " + std::to_string(plan_.size()), end);
    }
    write_run(end);
    finished_ = true;
}

// ------------------------------------------------------------ stages

// The stage's clear replay from the stage load on (frame 1 of a --stage
// run). The heroine comes in with what the last fight left her (standing on
// the ground, for one), so the replay may start a few frames late.
void Composer::stage_piece() {
    const int stage = column(cursor_, &Row::stage);
    const std::string file = stage_replay(stage);
    const Lines& source = replay(file);
    const Lines base = run_;
    stage_start_ = run_;
    stage_cursor_ = cursor_;
    stage_fight_ = fight_;
    long end = 0, trim = 0;
    std::string why;
    stage_tries(source, &end, &why, &trim);
    if (!why.empty()) {
        // The heroine's sparks since the last fight spent the random
        // numbers otherwise than in the stage replay's own run: move them
        // on with a combo while that fight's result shows, and come back.
        if (!(snap_cursor_ >= 0 && snap_fight_ == fight_ && perturb_ < MAX_PERTURB)) {
            fail("stage " + std::to_string(stage) + ": " + why, end);
        }
        ++perturb_;
        std::printf("ending %d: stage %d: again with a combo %d frames later after the last fight, the replay %ld frames late, trim %ld\n",
                    ending_, stage, perturb_, best_delay_, best_trim_);
        run_ = snap_;
        cursor_ = snap_cursor_;
        fight_ = snap_fight_;
        return;
    }
    run_ = base;
    std::string how = std::to_string(delay_) + " frames late";
    if (trim != 0) how += ", its first keys " + std::to_string(trim) + " frame shorter";
    const std::string name = file.substr(file.rfind('/') + 1);
    run_.push_back("# stage " + std::to_string(stage) + ": " + name + " " + how + ", goal on frame " + std::to_string(end));
    std::printf("ending %d: stage %d cleared on frame %ld\n", ending_, stage, end);
    for (const std::string& l : segment(source, cursor_ - 1 + delay_, end + 1, trim)) run_.push_back(l);
    cursor_ = end;
}

// The starts tried for the stage replay; `why` stays empty when one clears
// the stage without a death, with `end` its goal frame.
void Composer::stage_tries(const Lines& source, long* end, std::string* why, long* trim) {
    const int stage = column(cursor_, &Row::stage);
    const std::vector<Row>& ref = reference(false, stage, source);
    const Lines base = run_;
    // With the random numbers moved on after the last fight, only the start
    // that came furthest without them is tried again, and the first two
    // without a trim.
    const int tries_count = perturb_ == 0 ? STAGE_TRIES : PERTURBED_STAGE_TRIES;
    long far = -1;
    for (int tries = 0; tries < tries_count; tries++) {
        if (perturb_ == 0) {
            delay_ = min_delay_ + tries % STAGE_DELAYS;
            *trim = tries / STAGE_DELAYS;
        } else if (tries == 0) {
            delay_ = best_delay_;
            *trim = best_trim_;
        } else {
            delay_ = min_delay_ + tries - 1;
            *trim = 0;
        }
        run_ = base;
        for (const std::string& l : segment(source, cursor_ - 1 + delay_, -1, *trim)) run_.push_back(l);
        probe(cursor_ + REPLAY_WINDOW);
        *end = trace_.first_after(cursor_, [](const Row& r) { return r.scene == core::SCENE_STAGE_CLEAR; });
        why->clear();
        const long goal = *end;
        if (goal < 0) {
            *why = "its replay does not reach the goal here";
            *end = trace_.last_frame();
        } else if (trace_.first_after(cursor_ + 2, [goal](const Row& r) {
                       return r.frame < goal && r.scene == core::SCENE_STAGE_START;
                   }) != -1) {
            *why = "the heroine died on the way";
        } else {
            best_delay_ = delay_;
            best_trim_ = *trim;
            return;
        }
        std::printf("ending %d: stage %d, replay %ld frames late, trim %ld: %s on frame %ld\n", ending_, stage, delay_,
                    *trim, why->c_str(), *end);
        if (perturb_ == 0) {
            // The start whose heroine followed the replay's own run longest.
            const long offset = cursor_ - 1 + delay_;
            long last = 0;
            bool met = false;
            for (long f = cursor_ + 1; f - offset < static_cast<long>(ref.size()); f++) {
                const Row* r = trace_.row(f);
                if (!r) break;
                if (f - offset < 0) continue;
                if (same_heroine_place(*r, ref[static_cast<size_t>(f - offset)])) {
                    met = true;
                    last = f;
                } else if (met) {
                    break;
                }
            }
            if (last > far) {
                far = last;
                best_delay_ = delay_;
                best_trim_ = *trim;
            }
        }
    }
}

// ------------------------------------------------------------ fights

void Composer::boss_fight() {
    const int stage = column(cursor_, &Row::stage);
    const char want = fight_ < static_cast<int>(plan_.size()) ? plan_[static_cast<size_t>(fight_)] : ' ';
    ++fight_;
    if (want == 'W') {
        if (!won_fight(stage)) return;
    } else {
        lost_fight(stage);
    }
}

// The boss's win replay in place; false when the search went back to an
// earlier piece to change the random numbers before the fight.
bool Composer::won_fight(int stage) {
    const Lines base = run_;
    long end = 0;
    if (!steer(stage, cursor_, &end)) {
        // The boss went elsewhere from the start: change the random numbers
        // before the fight and come back. After a won fight: Attack pressed
        // during its result; else the stage's replay starts later.
        if (snap_cursor_ >= 0) {
            if (perturb_ >= MAX_PERTURB) fail("boss " + std::to_string(stage) + ": no start found", cursor_);
            ++perturb_;
            std::printf("ending %d: boss %d: the fight goes otherwise from its start; again with a combo %d frames later after the last fight\n",
                        ending_, stage, perturb_);
            run_ = snap_;
            cursor_ = snap_cursor_;
            fight_ = snap_fight_;
        } else {
            if (min_delay_ >= MAX_MIN_DELAY) fail("boss " + std::to_string(stage) + ": no start found", cursor_);
            min_delay_ = delay_ + 1;
            std::printf("ending %d: boss %d: the fight goes otherwise from its start; its stage again, its replay %ld frames late\n",
                        ending_, stage, min_delay_);
            run_ = stage_start_;
            cursor_ = stage_cursor_;
            fight_ = stage_fight_;
        }
        return false;
    }
    perturb_ = 0;
    min_delay_ = 0;
    // The same keys, cut at the fight's end.
    const Lines fight(run_.begin() + static_cast<long>(base.size()), run_.end());
    run_ = base;
    run_.push_back("# boss " + std::to_string(stage) + ": boss" + std::to_string(stage) + "_win.input" + combos_ +
                   ", won on frame " + std::to_string(end));
    std::printf("ending %d: boss %d beaten on frame %ld\n", ending_, stage, end);
    for (const std::string& l : segment(fight, 0, end + 1, 0)) run_.push_back(l);
    cursor_ = end;
    return true;
}

// No input: left alone, every boss wins in the end.
void Composer::lost_fight(int stage) {
    const int defeats = column(cursor_, &Row::defeats);
    probe(cursor_ + LOST_FIGHT_WINDOW);
    const long end = trace_.first_after(cursor_, [defeats](const Row& r) { return r.defeats > defeats; });
    if (end < 0) fail("boss " + std::to_string(stage) + ": left alone, the fight is not lost", cursor_);
    run_.push_back("# boss " + std::to_string(stage) + ": no input, lost on frame " + std::to_string(end));
    std::printf("ending %d: boss %d: the fight lost on frame %ld\n", ending_, stage, end);
    cursor_ = end;
}

}  // namespace compose
