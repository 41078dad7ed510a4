// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display: hit-point gauge, portrait plate, score, time gauge
// or boss gauge, the screen frame and the checkpoint switch.
#include "core/camera.h"
#include "player/hud.h"

#include "core/game_flow.h"
#include "core/shared_images.h"
#include "core/shake.h"
#include "platform/platform.h"
#include "player/camera.h"
#include "player/heroine.h"
#include "world/map.h"

#include <cstdio>

namespace player {

// Each picture handle stays -1 until load_chain_images fills it at start-up.
ChainImages chain_images = {-1, -1, -1};

namespace {

// Screen positions in pixels; the hit-point units step 2 pixels leftward from x = 771.
constexpr int HP_FRAME_X = 25, HP_FRAME_Y = 690;
constexpr int HP_UNIT_RIGHT = 771, HP_UNIT_Y = 702, HP_UNIT_STEP = 2;
constexpr int PLATE_X = 776, PLATE_Y = 470;
constexpr int NAME_X = 800, NAME_Y = 712;
constexpr int SCORE_LABEL_X = 530, SCORE_LABEL_Y = 670;
constexpr int SCORE_X = 600, SCORE_Y = 667, SCORE_STEP = 16, SCORE_DIGITS = 9;
constexpr int TIME_LABEL_X = 865, TIME_LABEL_Y = 30;
constexpr int TIME_DIGIT_X[3] = {840, 885, 930};
constexpr int TIME_DIGIT_Y = 55;
constexpr int GAUGE_X = 820, GAUGE_Y = 120;
// The gauges fill a column from x = 834 to 977, starting at y = 136 and running 320 pixels down,
// to y = 456.
constexpr float GAUGE_LEFT = 834, GAUGE_RIGHT = 977, GAUGE_TOP = 136, GAUGE_LENGTH = 320;
constexpr int SWITCH_TURN_STEP = 5;

// The pattern needs exactly one %d, which takes each digit in turn: "…/c_score/%d.dat" loads
// "…/c_score/0.dat" and so on. The out array must hold DIGIT_COUNT handles, and a path longer than
// 95 characters is cut short by snprintf.
void load_digits(const char* pattern, int* out) {
    char path[96];
    for (int d = 0; d < DIGIT_COUNT; ++d) {
        std::snprintf(path, sizeof path, pattern, d);
        out[d] = platform::load_image(path);
    }
}

// Keeps the digit index inside the digit pictures. A negative remaining time gives a negative
// remainder in C++, so r = -5 draws 0 for its last digit instead of reading before the array.
int digit_or_zero(int d) { return d < 0 || d > 9 ? 0 : d; }

// Slice i (0-based) of a gauge that fills downward in slices of height u.
void draw_gauge_slice(float u, int i, int image) {
    // Slice i spans u·i to u·(i+1) below the gauge top; with u = 2, slice 0 covers y 136 to 138.
    const double top = GAUGE_TOP + u * static_cast<float>(i);
    const double bottom = GAUGE_TOP + u * static_cast<float>(i + 1);
    platform::draw_quad(GAUGE_LEFT, top, GAUGE_RIGHT, top, GAUGE_RIGHT, bottom, GAUGE_LEFT, bottom, image, true);
}

}  // namespace

void load_chain_images() {
    chain_images.link = platform::load_image("dat/img/char/chane.dat");
    chain_images.head = platform::load_image("dat/img/char/anchor_head.dat");
    chain_images.spark = platform::load_image("dat/img/char/hikari_eff.dat");
}

void load_hud_images() {
    HudImages& h = hud_images;
    h.hp_frame = platform::load_image("dat/img/inter_face/hp/ch/chhp00.dat");
    h.hp_unit = platform::load_image("dat/img/inter_face/hp/ch/chhp01.dat");
    h.plate_normal = platform::load_image("dat/img/inter_face/ch_name/ms00.dat");
    h.plate_hurt = platform::load_image("dat/img/inter_face/ch_name/ms01.dat");
    h.plate_item = platform::load_image("dat/img/inter_face/ch_name/ms02.dat");
    h.name_plate = platform::load_image("dat/img/inter_face/ch_name/mn.dat");
    h.time_back = platform::load_image("dat/img/inter_face/time/t00.dat");
    h.time_front = platform::load_image("dat/img/inter_face/time/t01.dat");
    h.time_fill = platform::load_image("dat/img/inter_face/time/t02.dat");
    load_digits("dat/img/inter_face/c_score/%d.dat", h.score_digits);
    h.score_label = platform::load_image("dat/img/inter_face/c_score/score.dat");
    load_digits("dat/img/inter_face/chain_num/%d.dat", h.chain_digits);
    h.chain_label = platform::load_image("dat/img/inter_face/chain_num/cm00.dat");
    load_digits("dat/img/inter_face/limit_num/%d.dat", h.time_digits);
    h.time_label = platform::load_image("dat/img/inter_face/limit_num/tm00.dat");
    // Stage frames and boss gauge stay -1 until load_stage_hud_images runs for a stage.
    h.screen_frame_stage = h.screen_frame_boss = -1;
    h.boss_back = h.boss_front = h.boss_fill = -1;
}

void load_stage_hud_images() {
    HudImages& h = hud_images;
    h.screen_frame_stage = platform::load_image("dat/img/back/waku.dat");
    h.screen_frame_boss = platform::load_image("dat/img/back/waku2.dat");
    h.boss_back = platform::load_image("dat/img/inter_face/hp/boss/hp00.dat");
    h.boss_front = platform::load_image("dat/img/inter_face/hp/boss/hp01.dat");
    h.boss_fill = platform::load_image("dat/img/inter_face/hp/boss/hp02.dat");
}

// The checkpoint switch: cell 0 waiting, frame div 5 turning, 3 done.
void draw_switch() {
    const world::StageSwitch& s = world::stage_switch;
    // Only states 0 to 2 are drawn; any other state shows no switch.
    if (s.state < 0 || s.state > 2) return;
    // While turning, frames 0 to 4 show cell 1 at index 0, frames 5 to 9 show index 1, and so on.
    const int cell = s.state == 0 ? 0 : s.state == 1 ? s.frame / SWITCH_TURN_STEP : 3;
    // Guards the index into switch_images, so a long turn whose frame / 5 reaches SWITCH_FRAMES,
    // or an unknown variant, draws nothing.
    if (cell < 0 || cell >= core::SWITCH_FRAMES || s.variant < 0 || s.variant > 1) return;
    const core::ScreenPoint at = core::world_to_screen(s.x, s.y);
    platform::draw_image_f(at.x, at.y,
                           core::shared.switch_images[s.variant][cell], true);
}

void draw_screen_frame() {
    const HudImages& h = hud_images;
    // A boss_phase of 0 selects the stage frame; any other value selects the boss frame.
    platform::draw_image(0, 0, core::flow.boss_phase == 0 ? h.screen_frame_stage : h.screen_frame_boss, true);
}

// Frame, one 2-pixel unit per hit point growing left from x = 771, the
// portrait plate by state, and the name plate.
void draw_hp_gauge() {
    const HudImages& h = hud_images;
    platform::draw_image(HP_FRAME_X, HP_FRAME_Y, h.hp_frame, true);
    // At 369 hit points, the leftmost unit lands at 771 − 2·368 = 35.
    platform::draw_image_row(HP_UNIT_RIGHT, HP_UNIT_Y, -HP_UNIT_STEP, heroine.hit_points, h.hp_unit, true);
    int plate = h.plate_normal;
    // Dead and normal states, and any other state, keep the normal plate.
    if (heroine.state == HEROINE_HIT || heroine.state == HEROINE_RECOVER) plate = h.plate_hurt;
    if (heroine.state == HEROINE_PICKUP) plate = h.plate_item;
    platform::draw_image(PLATE_X, PLATE_Y, plate, true);
    platform::draw_image(NAME_X, NAME_Y, h.name_plate, true);
}

// Nine digits with leading zeros; larger scores show as 999999999.
void draw_score() {
    const HudImages& h = hud_images;
    platform::draw_image(SCORE_LABEL_X, SCORE_LABEL_Y, h.score_label, true);
    // A negative score shows as all zeros.
    int value = heroine.score < 0 ? 0 : heroine.score > MAX_SHOWN_SCORE ? MAX_SHOWN_SCORE : heroine.score;
    // Fills from the rightmost digit (k = 8, x = 728), so 1234 shows as 000001234.
    for (int k = SCORE_DIGITS - 1; k >= 0; --k) {
        platform::draw_image(SCORE_X + SCORE_STEP * k, SCORE_Y, h.score_digits[value % 10], true);
        value /= 10;
    }
}

// Three digits of the remaining time, and a gauge that fills one slice per
// elapsed second.
void draw_time_gauge() {
    const HudImages& h = hud_images;
    const int r = core::flow.remaining_time;
    const int limit = core::flow.time_limit;
    // With r = 125 the digits are 1, 2, 5. At 1000 or more the hundreds digit would pass 9 and
    // shows 0, so 1250 shows 050.
    const int digits[3] = {digit_or_zero(r / 100), digit_or_zero(r % 100 / 10), digit_or_zero(r % 10)};
    platform::draw_image(TIME_LABEL_X, TIME_LABEL_Y, h.time_label, true);
    for (int i = 0; i < 3; ++i) platform::draw_image(TIME_DIGIT_X[i], TIME_DIGIT_Y, h.time_digits[digits[i]], true);
    platform::draw_image(GAUGE_X, GAUGE_Y, h.time_back, true);
    // Skipping a zero limit avoids dividing by it. With limit 160 and r = 150, u = 2, and 10
    // slices fill y 136 to 156. A remaining time above the limit draws no slices.
    if (limit > 0) {
        const float u = GAUGE_LENGTH / static_cast<float>(limit);
        for (int i = 1; i <= limit - r; ++i) draw_gauge_slice(u, i - 1, h.time_fill);
    }
    platform::draw_image(GAUGE_X, GAUGE_Y, h.time_front, true);
}

void draw_boss_gauge(int hit_points, int max_hit_points) {
    const HudImages& h = hud_images;
    // The fill is drawn between the back and front pictures, so the front picture overlays it.
    platform::draw_image(GAUGE_X, GAUGE_Y, h.boss_back, true);
    if (max_hit_points > 0) {
        const float u = GAUGE_LENGTH / static_cast<float>(max_hit_points);
        // Draws max − hp slices. With a maximum of 50 and 40 left, u = 6.4, and 10 slices fill y
        // 136 to 200. A boss above its maximum draws none.
        for (int i = 0; i <= max_hit_points - hit_points - 1; ++i) draw_gauge_slice(u, i, h.boss_fill);
    }
    platform::draw_image(GAUGE_X, GAUGE_Y, h.boss_front, true);
}

}  // namespace player
