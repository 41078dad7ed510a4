// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline interpreter: each row that holds the clock does its action
// on the boss record, in the order the rows are listed.
#include "boss/timeline.h"

#include "core/sounds.h"
#include "effects/effects.h"
#include "platform/platform.h"

#include <cstdint>

namespace boss {

namespace {

// The velocity that takes the boss to (x, y) in `frames` frames.
void fly_to(double x, double y, double frames) {
    BossRecord& r = boss_record;
    r.vx = (x - r.x) / frames;
    r.vy = (y - r.y) / frames;
}

// One row's action.
void act(const TimelineRow& row, const BossSheetRow& boss, const FightFrame& frame) {
    BossRecord& r = boss_record;
    switch (row.action) {
    case ACT_POSE: r.pose = static_cast<int>(row.a); break;
    case ACT_VELOCITY:
        r.vx = row.a;
        r.vy = row.b;
        break;
    case ACT_PUSH:
        r.vx += row.a;
        r.vy = 0;
        break;
    case ACT_FLY_TO: fly_to(row.a, row.b, row.c); break;
    case ACT_FLY_TO_RANDOM_X: fly_to(row.a + platform::random_int(static_cast<int>(row.b)), row.c, row.d); break;
    case ACT_FLY_TO_WAYPOINT: {
        const Waypoint& w = boss.waypoints[platform::random_int(WAYPOINT_COUNT - 1)];
        fly_to(w.x, w.y, row.a);
        break;
    }
    case ACT_VULNERABLE: r.vulnerable = static_cast<uint8_t>(row.a); break;
    case ACT_FACE_HEROINE: r.facing = static_cast<uint8_t>(heroine_is_right_of_boss()); break;
    case ACT_CHARGE:
        effects::start_charge_emitter(effect_targets());
        core::request_sound_effect(static_cast<int>(row.a));
        break;
    case ACT_SOUND: core::request_sound_effect(static_cast<int>(row.a)); break;
    case ACT_BEAMS: effects::spawn_boss_beams(effect_targets()); break;
    case ACT_PATTERN: start_attack_pattern(boss.pattern, boss.pattern_frames); break;
    case ACT_LOSE_RACE:
        if (frame.boss_play) r.boss_lost = 1;
        break;
    }
}

}  // namespace

void run_timeline(std::span<const TimelineRow> rows, int clock, const BossSheetRow& boss, const FightFrame& frame) {
    for (const TimelineRow& row : rows) {
        if (clock < row.first || clock > row.last) continue;
        if (row.fighting_only && boss_record.state != BOSS_FIGHTING) continue;
        act(row, boss, frame);
    }
}

}  // namespace boss
