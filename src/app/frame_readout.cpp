// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_readout.h"

#include "core/words.h"
#include "platform/platform.h"

namespace app {

namespace {

constexpr double SECOND_MS = 1000.0;
// The plate: the bottom right corner, clear of the screenshot notice.
constexpr int PLATE_X1 = 760, PLATE_Y1 = 642, PLATE_X2 = 992, PLATE_Y2 = 742;
constexpr int PLATE_ALPHA = 200;
constexpr int TEXT_X = 772;
constexpr int VALUE_X = 890;
constexpr int FIRST_LINE_Y = 648;
constexpr int LINE_SPACING = 22;
constexpr int VALUE_RGB[3] = {255, 230, 140};

// The three lines, top to bottom: a label and the unit after the value.
struct ReadoutLine {
    core::Words label;
    const char* unit;
};
constexpr ReadoutLine LINES[] = {
    {{"描画", "Drawn"}, "fps"},         // frames shown per second
    {{"更新", "Updates"}, "/s"},        // game updates per second
    {{"フレーム時間", "Frame"}, "ms"},  // mean time between drawn frames
};
constexpr int VALUE_LINES = sizeof LINES / sizeof LINES[0];
// The last line names the drawing path in use (GPU or the game's own blitter).
constexpr core::Words PATH_LABEL = {"描画方式", "Drawing"};

}  // namespace

void count_frame(FrameReadout* r, int updates, double now_ms) {
    if (r->since_ms == 0.0) r->since_ms = now_ms;
    r->draws += 1;
    r->updates += updates;
    const double elapsed = now_ms - r->since_ms;
    if (elapsed < SECOND_MS) return;
    r->drawn_per_second = r->draws * SECOND_MS / elapsed;
    r->updates_per_second = r->updates * SECOND_MS / elapsed;
    r->since_ms = now_ms;
    r->draws = 0;
    r->updates = 0;
}

void draw_frame_readout(const FrameReadout& r, double mean_frame_ms) {
    if (!r.shown) return;
    // At full brightness whatever the scene left (a fade would darken it);
    // the scenes that fade set their own brightness every frame.
    platform::set_brightness(255, 255, 255);
    platform::set_blend(platform::BLEND_ALPHA, PLATE_ALPHA);
    platform::draw_box(PLATE_X1, PLATE_Y1, PLATE_X2, PLATE_Y2, platform::color(0, 0, 0), true);
    platform::set_blend(platform::BLEND_NONE, 0);
    const double values[] = {r.drawn_per_second, r.updates_per_second, mean_frame_ms};
    const uint32_t white = platform::color(255, 255, 255);
    const uint32_t gold = platform::color(VALUE_RGB[0], VALUE_RGB[1], VALUE_RGB[2]);
    for (int i = 0; i < VALUE_LINES; ++i) {
        const int y = FIRST_LINE_Y + LINE_SPACING * i;
        platform::draw_text_default(TEXT_X, y, white, "%s", core::say(LINES[i].label));
        platform::draw_text_default(VALUE_X, y, gold, "%5.1f %s", values[i], LINES[i].unit);
    }
    const int path_y = FIRST_LINE_Y + LINE_SPACING * VALUE_LINES;
    platform::draw_text_default(TEXT_X, path_y, white, "%s", core::say(PATH_LABEL));
    platform::draw_text_default(VALUE_X, path_y, gold, "%s", platform::drawing_path_name());
}

}  // namespace app
