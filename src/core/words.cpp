// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words.h"

namespace core {

namespace {
Language spoken = LANGUAGE_JA;
}  // namespace

Language language() { return spoken; }

void set_language(Language chosen) {
    if (chosen < LANGUAGE_COUNT) spoken = chosen;
}

}  // namespace core
