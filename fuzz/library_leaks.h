// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Targets that start fontconfig (the platform's text, the story converter)
// include this once: fontconfig keeps its configuration until the process
// ends, which LeakSanitizer would report when the fuzzer exits.
#pragma once

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
