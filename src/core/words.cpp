// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words.h"

#include "platform/platform.h"

#include <cstring>
#include <initializer_list>

namespace core {

namespace {
// Japanese until a set_language, pin_language or prefer_language call changes it.
Language spoken = LANGUAGE_JA;
bool pinned = false;  // the command line chose; the configuration does not override it

// The language's code, in Language order.
constexpr const char* CODES[LANGUAGE_COUNT] = {"ja", "en"};
}  // namespace

Language language() { return spoken; }

void set_language(Language chosen) {
    // An out-of-range value leaves both the language and the platform's text script unchanged.
    if (chosen >= LANGUAGE_COUNT) return;
    spoken = chosen;
    platform::set_text_script(chosen == LANGUAGE_EN ? platform::TEXT_LATIN : platform::TEXT_JAPANESE);
}

void pin_language(Language chosen) {
    // Sets first and then pins, so prefer_language calls are ignored until unpin_language.
    set_language(chosen);
    pinned = true;
}

void unpin_language() { pinned = false; }

void prefer_language(Language chosen) {
    if (!pinned) set_language(chosen);
}

Language language_from_locale(const char* lc_all, const char* lc_messages, const char* lang) {
    for (const char* value : {lc_all, lc_messages, lang}) {
        // Null or empty variables are skipped, and the first one that is set decides alone: LC_ALL
        // "C" with LANG "ja_JP" gives English.
        if (value == nullptr || value[0] == '\0') continue;
        return std::strncmp(value, "ja", 2) == 0 ? LANGUAGE_JA : LANGUAGE_EN;
    }
    // No variable is set.
    return LANGUAGE_EN;
}

bool parse_language(const char* name, Language* out) {
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        // A null name fails every comparison, so the function returns false without writing to
        // out.
        if (name != nullptr && std::strcmp(name, CODES[l]) == 0) {
            *out = static_cast<Language>(l);
            return true;
        }
    }
    return false;
}

// Values at or past LANGUAGE_COUNT fall back to "ja".
const char* language_code(Language l) { return l < LANGUAGE_COUNT ? CODES[l] : CODES[LANGUAGE_JA]; }

}  // namespace core
