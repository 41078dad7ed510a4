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
// Setting it also tells the platform which face draws text.
Language language();
void set_language(Language chosen);

// Where the language at start-up comes from, weakest first: the locale,
// then the configuration file, then the command line. pin_language (the
// command line, the headless runner) sets it and keeps the configuration
// from changing it; prefer_language (the locale, the configuration) sets it
// unless it is pinned. The options screen's set_language always applies.
void pin_language(Language chosen);
void prefer_language(Language chosen);
// Forgets the pin (tests start each case from a clean slate).
void unpin_language();

// The language a locale asks for: the first set of LC_ALL, LC_MESSAGES and
// LANG (null or empty: not set) that starts with "ja" gives Japanese, any
// other setting, or none, English.
Language language_from_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The language named by "ja" or "en"; false for anything else.
bool parse_language(const char* name, Language* out);
// "ja" or "en".
const char* language_code(Language l);

// The text of w in the language the game speaks now.
inline const char* say(const Words& w) { return language() == LANGUAGE_EN ? w.en : w.ja; }

}  // namespace core
