// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A boss's win replay in a whole run. The boss chooses where to go next by
// the random numbers, which differ here from the replay's own run; at the
// fight's start and after each hit, while the boss recovers, three Attack
// presses (a combo on the spot, whose sparks draw random numbers) at a
// chosen moment make it choose as it did there. The moment is searched hit
// by hit: the first frame where the boss or the heroine is not where they
// were in the replay's own run names the hit to change (the start before
// the first hit).
#include "composer.h"

#include "core/game_flow.h"

#include <cstdio>

namespace compose {

namespace {

constexpr long FIGHT_WINDOW = 9000;
// The start's entry among the hits: its combo lands on the fight's second frame.
constexpr long START_ENTRY = -38;
constexpr long RECOVERY = 40;        // a combo moment counts from this long after a hit
constexpr long START_COMBO_ROOM = 42;  // the start's combo ends before the replay's first key
constexpr long MAX_MOMENT = 40;
constexpr long COMBO_GAP = 12;

// The frames of the hits in the replay's own run, after the start's entry.
std::vector<long> hit_frames(const std::vector<Row>& ref) {
    std::vector<long> hits = {START_ENTRY};
    for (size_t f = 2; f < ref.size(); f++) {
        if (ref[f].boss_hp < ref[f - 1].boss_hp) hits.push_back(static_cast<long>(f));
    }
    return hits;
}

}  // namespace

// Whether the fight from `c` was won without a lost life, with `end` the
// frame it ended. A boss start after the fight's second frame before the
// result means a life was lost (or no end): no need to look further.
bool Composer::fight_won(long c, long* end) {
    for (long f = c + 1;; f++) {
        const Row* r = trace_.row(f);
        if (!r) return false;
        if (r->scene == core::SCENE_BOSS_DEFEATED) {
            *end = f;
            return r->boss_lost == 0;
        }
        if (r->scene == core::SCENE_BOSS_START && f > c + 1) return false;
    }
}

// What went wrong in the fight from `c`, and the frame it shows on.
std::string Composer::fight_failure(long c, long* end) {
    std::string why;
    *end = trace_.first_after(c, [](const Row& r) { return r.scene == core::SCENE_BOSS_DEFEATED; });
    const long result = *end;
    if (result < 0) {
        why = "its win replay does not end the fight here";
        *end = trace_.first_after(c, [](const Row& r) { return r.scene == core::SCENE_BOSS_START; });
    } else if (column(result, &Row::boss_lost) != 0) {
        why = "the fight was lost";
    } else if (trace_.first_after(c + 1, [result](const Row& r) {
                   return r.frame < result && r.scene == core::SCENE_BOSS_START;
               }) != -1) {
        why = "a life was lost";
    }
    if (*end < 0) *end = trace_.last_frame();
    return why;
}

// The first frame of the fight (counted as in the replay's own run) where
// the heroine or the boss is elsewhere than there; -1 when none.
long Composer::first_difference(long c, const std::vector<Row>& ref) {
    for (long f = 2; f < static_cast<long>(ref.size()); f++) {
        const Row* r = trace_.row(f + c - 1);
        if (!r) return -1;
        if (!same_places(*r, ref[static_cast<size_t>(f)])) return f;
    }
    return -1;
}

// Leaves the fight's keys in the run and its end in `end`; false when no
// moment at the start helps (the random numbers before the fight must
// change: the caller's business).
bool Composer::steer(int stage, long c, long* end) {
    const Lines& source = replay(boss_replay(stage));
    const std::vector<Row>& ref = reference(true, stage, source);
    const std::vector<long> hits = hit_frames(ref);
    std::vector<long> q(hits.size(), 0);
    long first = 0;
    for (const std::string& line : source) {
        if ((first = first_frame(line.substr(0, line.find('#')))) != NO_FRAME) break;
    }
    const long start_moments = first - START_COMBO_ROOM < MAX_MOMENT ? first - START_COMBO_ROOM : MAX_MOMENT;
    const Lines before = run_;
    while (true) {
        run_ = before;
        for (const std::string& l : segment(source, c - 1, -1, 0)) run_.push_back(l);
        for (size_t k = 0; k < hits.size(); k++) {
            if (q[k] == 0) continue;
            const long h = hits[k] + c - 1 + RECOVERY + q[k];
            for (int i = 0; i < 3; i++) run_.push_back(key_line(h + i * COMBO_GAP, "z"));
        }
        probe(c + FIGHT_WINDOW);
        if (fight_won(c, end)) {
            combos_.clear();
            for (size_t k = 0; k < hits.size(); k++) {
                if (q[k] == 0) continue;
                if (k == 0) {
                    combos_ += ", a combo " + std::to_string(1 + q[k]) + " frames after the start";
                } else {
                    combos_ += ", a combo " + std::to_string(RECOVERY + q[k]) + " frames after hit " + std::to_string(k);
                }
            }
            return true;
        }
        const long m = first_difference(c, ref);
        if (m < 0) return false;
        size_t k = 0;
        while (k < hits.size() && hits[k] < m) k++;
        k--;
        q[k]++;
        if (k == 0 && q[k] > start_moments) return false;
        if (k > 0 && q[k] > MAX_MOMENT) {
            fight_failure(c, end);
            fail("boss " + std::to_string(stage) + ": no moment after hit " + std::to_string(k) +
                     " makes the boss go where it went",
                 *end);
        }
        for (size_t h = k + 1; h < hits.size(); h++) q[h] = 0;
        if (k == 0) {
            std::printf("ending %d: boss %d: from the start the boss goes elsewhere; combo moment %ld\n", ending_, stage,
                        q[k]);
        } else {
            std::printf("ending %d: boss %d: after hit %zu the boss goes elsewhere; combo moment %ld\n", ending_, stage,
                        k, q[k]);
        }
    }
}

}  // namespace compose
