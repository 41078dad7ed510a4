// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boards painted into the first stage's scenery where each use of the anchor
// is first needed, naming the keys bound to it now and, with a pad connected,
// the pad's buttons too (in the language the game speaks). Drawing only:
// nothing here changes a record.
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
// (the first held with the second; null for none), the same two on the pad,
// and what they do.
struct SignRow {
    int stage;
    double x, y;
    int core::KeyBindings::*held;
    int core::KeyBindings::*press;
    int core::KeyAssignments::*pad_held;
    int core::KeyAssignments::*pad_press;
    core::Words words;
};

constexpr SignRow SIGNS[] = {
    // At the start: the anchor is also a weapon.
    {0, 200, 4190, nullptr, &core::KeyBindings::anchor, nullptr, &core::KeyAssignments::anchor,
     {"錨は妖精も打ち落とす", "The anchor strikes fairies too"}},
    // Below the first hook point: thrown straight up, it reels her in.
    {0, 420, 3660, &core::KeyBindings::up, &core::KeyBindings::anchor, &core::KeyAssignments::up,
     &core::KeyAssignments::anchor,
     {"真上に投げて巻き上げ / ジャンプで跳び移る", "Throw straight up to reel in; jump to let go"}},
    // Beside the first swinging point.
    {0, 860, 2500, &core::KeyBindings::right, &core::KeyBindings::anchor, &core::KeyAssignments::right,
     &core::KeyAssignments::anchor,
     {"横に投げて振り子 / 上下で鎖の長さ", "Throw sideways to swing; Up and Down change the chain"}},
};

// The pad's four directions (its first bits), which carry no button label.
constexpr core::Words PAD_DIRECTIONS[] = {{"下", "Down"}, {"左", "Left"}, {"右", "Right"}, {"上", "Up"}};
static_assert(std::size(PAD_DIRECTIONS) == platform::JOYPAD_A);
constexpr core::Words PAD_LABEL = {"パッド", "Pad"};

constexpr int BOARD_W = 450, BOARD_H = 52;  // wide enough for the longest English words
constexpr int BORDER = 3;
constexpr int TEXT_X = 10, KEYS_Y = 6, WORDS_Y = 28;
constexpr int KEYS_CHARS = 96;

// The pad's name for one of its bits: a direction in words, a button by
// the label the pad in hand prints on it.
const char* pad_name(int bit) {
    if (bit >= 0 && bit < platform::JOYPAD_A) return core::say(PAD_DIRECTIONS[bit]);
    return platform::pad_button_name(bit);
}

// "[held] + [press]", or "[press]" alone when held is null, at out + used.
int two_names(char* out, int size, int used, const char* held, const char* press) {
    if (used < 0 || used >= size) return used;
    const size_t room = static_cast<size_t>(size - used);
    if (held == nullptr) return used + std::snprintf(out + used, room, "[%s]", press);
    return used + std::snprintf(out + used, room, "[%s] + [%s]", held, press);
}

}  // namespace

// The keys line of board `sign`: the keyboard keys bound now, then, with
// `with_pad`, the pad's buttons assigned now.
void sign_keys_line(int sign, bool with_pad, char* out, int size) {
    if (size <= 0) return;
    out[0] = '\0';
    if (sign < 0 || sign >= static_cast<int>(std::size(SIGNS))) return;
    const SignRow& s = SIGNS[sign];
    const core::KeyBindings& k = core::config.keys;
    int used = two_names(out, size, 0, s.held ? platform::key_name(k.*s.held) : nullptr, platform::key_name(k.*s.press));
    if (!with_pad || used < 0 || used >= size) return;
    const core::KeyAssignments& p = core::config.live;
    used += std::snprintf(out + used, static_cast<size_t>(size - used), "  /  %s ", core::say(PAD_LABEL));
    two_names(out, size, used, s.pad_held ? pad_name(p.*s.pad_held) : nullptr, pad_name(p.*s.pad_press));
}

// Each board of `stage`'s rows that is on screen: a wooden frame, the keys
// and the words. Stage play only (`boss_phase` 0).
void draw_signs(int stage, int boss_phase) {
    if (boss_phase != 0) return;
    const uint32_t wood = platform::color(110, 72, 44);
    const uint32_t face = platform::color(236, 214, 172);
    const uint32_t ink = platform::color(255, 248, 230);
    const bool with_pad = platform::joypad_count() > 0;
    for (int i = 0; i < static_cast<int>(std::size(SIGNS)); ++i) {
        const SignRow& s = SIGNS[i];
        if (s.stage != stage) continue;
        const core::ScreenPoint at = core::world_to_screen(s.x, s.y);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        if (x > 1000 || y > 750 || x + BOARD_W < 0 || y + BOARD_H < 0) continue;
        platform::draw_box(x, y, x + BOARD_W, y + BOARD_H, wood, true);
        platform::draw_box(x + BORDER, y + BORDER, x + BOARD_W - BORDER, y + BOARD_H - BORDER, face, false);
        char keys[KEYS_CHARS];
        sign_keys_line(i, with_pad, keys, sizeof keys);
        platform::draw_text_default(x + TEXT_X, y + KEYS_Y, ink, "%s", keys);
        platform::draw_text_default(x + TEXT_X, y + WORDS_Y, ink, "%s", core::say(s.words));
    }
}

static_assert(std::size(SIGNS) > 0);

}  // namespace world
