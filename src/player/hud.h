// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display, the screen frame, the checkpoint switch and the
// chain, head and spark pictures loaded with the heroine's.
#pragma once

#include "core/shared_images.h"

namespace player {

using core::DIGIT_COUNT;
using core::HudImages;
using core::hud_images;


struct ChainImages {
    int link;   // "chane.dat"
    int head;   // "anchor_head.dat"
    int spark;  // "hikari_eff.dat"
};

extern ChainImages chain_images;

constexpr int MAX_SHOWN_SCORE = 999999999;

// Start-up loading, after the heroine's sets.
void load_chain_images();
void load_hud_images();
// Per-stage loading: the screen frames and the boss gauge.
void load_stage_hud_images();

// The heroine's current pose picture and its offset (-1: nothing).
int heroine_cell_image(int* dx, int* dy);
void draw_heroine();

void draw_switch();
void draw_screen_frame();
void draw_hp_gauge();
void draw_score();
void draw_time_gauge();
void draw_boss_gauge(int hit_points, int max_hit_points);

}  // namespace player
