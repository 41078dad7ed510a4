// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boss's pictures: the pose sets each boss's sheet row fills, and the
// drawing of the boss by pose, blinking while it recovers.
#include "boss/boss.h"
#include "boss/bullets.h"
#include "boss/sheet.h"
#include "core/camera.h"
#include "platform/platform.h"

#include <type_traits>
#include <iterator>

namespace boss {

int pose_sets[POSE_SET_COUNT][POSE_SET_PICTURES] = {{-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1},
                                                     {-1, -1, -1, -1, -1, -1}};

namespace {

constexpr int BULLET_CELL = 128;

// How one pose is animated from its set: picture (c mod cycle) / hold,
// counted backwards from the last picture when `backwards`.
struct PoseRow {
    int pose;
    int set;
    int pictures;
    int hold;  // frames each picture shows
    bool backwards;
};
static_assert(std::is_trivially_copyable_v<PoseRow>);

constexpr PoseRow POSES[] = {
    {POSE_IDLE, SET_IDLE, 6, 5, true},        // floating, last picture to first
    {POSE_MOVE, SET_MOVE, 4, 5, false},       // moving, first to last
    {POSE_LEAP, SET_LEAP, 4, 5, true},        // leaping
    {POSE_CAST, SET_CAST, 4, 5, true},        // casting
    {POSE_GATHER, SET_GATHER, 4, 6, true},    // gathering power, 6 frames each
};
static_assert(std::size(POSES) == POSE_SET_COUNT);

const PoseRow* pose_row(int pose) {
    for (const PoseRow& row : POSES)
        if (row.pose == pose) return &row;
    return nullptr;
}

}  // namespace

void load_boss_pictures(int stage) {
    const BossSheetRow* boss = boss_of_stage(stage);
    if (boss == nullptr) return;
    for (int set = 0; set < POSE_SET_COUNT; ++set) {
        const char* file = boss->pose_files[set];
        if (file == nullptr) continue;
        const int n = POSES[set].pictures;
        platform::load_image_cells(file, n, n, 1, boss->pose_cell, boss->pose_cell, pose_sets[set]);
    }
    if (boss->clears_first_bullet) bullet_frames[0] = -1;
    if (boss->bullet_file != nullptr)
        platform::load_image_cells(boss->bullet_file, BULLET_FRAME_COUNT, BULLET_FRAME_COUNT, 1, BULLET_CELL,
                                   BULLET_CELL, bullet_frames);
}

// Nothing while defeated or out of a fight, nor on even counters while
// recovering; otherwise the pose's picture at the boss, mirrored when it
// faces right.
void draw_boss() {
    const BossRecord& r = boss_record;
    if (r.state == BOSS_DEFEATED || r.state <= 0) return;
    if (r.state == BOSS_RECOVERING && r.anim_counter % 2 == 0) return;
    const PoseRow* row = pose_row(r.pose);
    if (row == nullptr) return;
    const int step = (r.anim_counter % (row->pictures * row->hold)) / row->hold;
    const int picture = row->backwards ? row->pictures - 1 - step : step;
    const core::ScreenPoint at = core::world_to_screen(r.x, r.y);
    platform::draw_rota(at.x, at.y, 1.0, 0.0, pose_sets[row->set][picture], true, r.facing == 1);
}

}  // namespace boss
