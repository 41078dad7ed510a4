// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Panel menus, laid out as the options screen is: a heading, rows with room
// between them, the title's cursor bar behind the current row.
#include "front/panel_menu.h"

#include "core/config.h"
#include "core/input.h"
#include "core/shared_images.h"
#include "front/title.h"
#include "platform/platform.h"

#include <cstdio>

namespace front {

namespace {

constexpr int VEIL_ALPHA = 160;
constexpr int PANEL_W = 620;
constexpr int PANEL_X1 = (platform::SCREEN_W - PANEL_W) / 2;
constexpr int PANEL_X2 = PANEL_X1 + PANEL_W;
constexpr int CENTRE_X = platform::SCREEN_W / 2;
constexpr int HEADING_TOP = 34;     // panel top to the heading
constexpr int RULE_TOP = 104;       // panel top to the rule under the heading
constexpr int NOTE_H = 52;          // the note's line, when there is one
constexpr int FIRST_ROW_TOP = 40;   // rule to the first row's text
constexpr int ROW_SPACING = 66;
constexpr int HINT_H = 62;          // after the last row's spacing, to the panel's foot
constexpr int RULE_INSET = 28;
constexpr int RULE_H = 2;
constexpr int BAR_INSET = 16;       // the cursor bar inside the panel's sides
constexpr int BAR_ABOVE_TEXT = 16;  // the bar's top above a row of 30-point text
constexpr int BAR_H = 64;           // the title's cursor picture is 64 high
constexpr int PANEL_ALPHA = 240;
constexpr int NAVY[3] = {24, 34, 66};  // the options pages' panel
constexpr int GOLD[3] = {240, 200, 120};
constexpr int NOTE_RGB[3] = {255, 220, 160};
constexpr int HINT_GREY = 200;
constexpr int HINT_CHARS = 160;

constexpr core::Words CHOOSE = {"決定", "choose"};

int panel_height(const PanelMenu& m) {
    return RULE_TOP + (m.note != nullptr ? NOTE_H : 0) + FIRST_ROW_TOP + ROW_SPACING * m.row_count + HINT_H;
}

// Text centred on the screen at y.
void draw_centred(int y, int font, uint32_t color, uint32_t edge, const char* text) {
    const int w = platform::text_width(font, "%s", text);
    platform::draw_text(CENTRE_X - w / 2, y, color, font, edge, "%s", text);
}

// "Z choose    Escape back": the keys the menu answers to, as bound now.
void draw_hint(const PanelMenu& m, int y) {
    char hint[HINT_CHARS];
    const core::KeyBindings& keys = core::active_keys();
    std::snprintf(hint, sizeof hint, "%s  %s      %s  %s", platform::key_name(keys.attack), core::say(CHOOSE),
                  platform::key_name(keys.start), core::say(*m.leave));
    platform::draw_text_default(PANEL_X1 + RULE_INSET, y, platform::color(HINT_GREY, HINT_GREY, HINT_GREY), "%s", hint);
}

}  // namespace

void draw_panel_menu(const PanelMenu& m, int cursor) {
    const core::SharedResources& s = core::shared;
    platform::set_blend(platform::BLEND_ALPHA, VEIL_ALPHA);
    platform::draw_box(0, 0, platform::SCREEN_W, platform::SCREEN_H, s.near_black, true);
    const int h = panel_height(m);
    const int top = (platform::SCREEN_H - h) / 2;
    const uint32_t navy = platform::color(NAVY[0], NAVY[1], NAVY[2]);
    const uint32_t gold = platform::color(GOLD[0], GOLD[1], GOLD[2]);
    platform::set_blend(platform::BLEND_ALPHA, PANEL_ALPHA);
    platform::draw_box(PANEL_X1, top, PANEL_X2, top + h, navy, true);
    platform::set_blend(platform::BLEND_NONE, 0);
    platform::draw_box(PANEL_X1, top, PANEL_X2, top + RULE_H, gold, true);
    platform::draw_box(PANEL_X1, top + h - RULE_H, PANEL_X2, top + h, gold, true);
    draw_centred(top + HEADING_TOP, s.font_50, s.white, navy, core::say(*m.heading));
    platform::draw_box(PANEL_X1 + RULE_INSET, top + RULE_TOP, PANEL_X2 - RULE_INSET, top + RULE_TOP + RULE_H, gold,
                       true);
    int y = top + RULE_TOP + FIRST_ROW_TOP;
    if (m.note != nullptr) {
        draw_centred(y - FIRST_ROW_TOP / 2, s.font_30, platform::color(NOTE_RGB[0], NOTE_RGB[1], NOTE_RGB[2]), navy,
                     core::say(*m.note));
        y += NOTE_H;
    }
    platform::draw_stretched(PANEL_X1 + BAR_INSET, y + ROW_SPACING * cursor - BAR_ABOVE_TEXT, PANEL_X2 - BAR_INSET,
                             y + ROW_SPACING * cursor - BAR_ABOVE_TEXT + BAR_H, title_images.cursor, true);
    for (int i = 0; i < m.row_count; ++i) draw_centred(y + ROW_SPACING * i, s.font_30, s.white, navy, core::say(m.rows[i]));
    draw_hint(m, top + h - HINT_H / 2 - 4);
}

}  // namespace front
