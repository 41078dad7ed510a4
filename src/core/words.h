// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two languages the game speaks, and words kept in both.
#pragma once

#include <cstdint>

namespace core {

enum Language : uint8_t {
    LANGUAGE_JA,  // Japanese: the headless runner's default, so traces never change
    LANGUAGE_EN,  // English
    LANGUAGE_COUNT
};

// One text a player reads, in both languages. Tables of these sit next to
// the screen that draws them.
struct Words {
    const char* ja;
    const char* en;
};

// The language the game speaks now (a setting; not part of the game state).
Language language();
void set_language(Language chosen);

// The text of w in the language the game speaks now.
inline const char* say(const Words& w) { return language() == LANGUAGE_EN ? w.en : w.ja; }

}  // namespace core
