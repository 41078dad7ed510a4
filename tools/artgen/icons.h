// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon set, drawn from the title picture.
#pragma once

#include <filesystem>

namespace artgen {

// Writes OUT/<size>x<size>/apps/<id>.png for every hicolor size 16..512.
bool write_icons(const std::filesystem::path& out_dir, const char* id);

}  // namespace artgen
