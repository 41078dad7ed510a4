// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards painted into the first stage's scenery where each use of the anchor
// is first needed, naming the keys bound to it now (in the language the game
// speaks). Drawing only: nothing here changes a record.
#include "world/signs.h"

#include "core/camera.h"
#include "core/config.h"
#include "core/words.h"
#include "platform/platform.h"

#include <cstdio>
#include <iterator>

namespace world {

namespace {

// A board: where its top-left corner stands in the stage, the keys it names
// (the first held with the second; null for none) and what they do.
struct SignRow {
    int stage;
    double x, y;
    int core::KeyBindings::*held;
    int core::KeyBindings::*press;
    core::Words words;
};

constexpr SignRow SIGNS[] = {
    // At the start: the anchor is also a weapon.
    {0, 200, 4190, nullptr, &core::KeyBindings::anchor,
     {"錨は妖精も打ち落とす", "The anchor strikes fairies too"}},
    // Below the first hook point: thrown straight up, it reels her in.
    {0, 420, 3660, &core::KeyBindings::up, &core::KeyBindings::anchor,
     {"真上に投げて巻き上げ / ジャンプで跳び移る", "Throw straight up to reel in; jump to let go"}},
    // Beside the first swinging point.
    {0, 860, 2500, &core::KeyBindings::right, &core::KeyBindings::anchor,
     {"横に投げて振り子 / 上下で鎖の長さ", "Throw sideways to swing; Up and Down change the chain"}},
};

constexpr int BOARD_W = 380, BOARD_H = 52;
constexpr int BORDER = 3;
constexpr int TEXT_X = 10, KEYS_Y = 6, WORDS_Y = 28;
constexpr int KEYS_CHARS = 64;

// The board's keys line: "Up + X", or the one key alone.
void keys_line(const SignRow& s, char* out, int size) {
    const core::KeyBindings& k = core::config.keys;
    const char* press = platform::key_name(k.*s.press);
    if (s.held == nullptr) std::snprintf(out, static_cast<size_t>(size), "[%s]", press);
    else std::snprintf(out, static_cast<size_t>(size), "[%s] + [%s]", platform::key_name(k.*s.held), press);
}

}  // namespace

// Each board of `stage`'s rows that is on screen: a wooden frame, the keys
// and the words. Stage play only (`boss_phase` 0).
void draw_signs(int stage, int boss_phase) {
    if (boss_phase != 0) return;
    const uint32_t wood = platform::color(110, 72, 44);
    const uint32_t face = platform::color(236, 214, 172);
    const uint32_t ink = platform::color(255, 248, 230);
    for (const SignRow& s : SIGNS) {
        if (s.stage != stage) continue;
        const core::ScreenPoint at = core::world_to_screen(s.x, s.y);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (x > 1000 || y > 750 || x + BOARD_W < 0 || y + BOARD_H < 0) continue;
        platform::draw_box(x, y, x + BOARD_W, y + BOARD_H, wood, true);
        platform::draw_box(x + BORDER, y + BORDER, x + BOARD_W - BORDER, y + BOARD_H - BORDER, face, false);
        char keys[KEYS_CHARS];
        keys_line(s, keys, sizeof keys);
        platform::draw_text_default(x + TEXT_X, y + KEYS_Y, ink, "%s", keys);
        platform::draw_text_default(x + TEXT_X, y + WORDS_Y, ink, "%s", core::say(s.words));
    }
}

static_assert(std::size(SIGNS) > 0);

}  // namespace world
