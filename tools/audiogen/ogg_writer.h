// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ogg Vorbis encoding of a rendered piece (libvorbisenc).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace audiogen {

// Encodes planar stereo float samples (-1..1) at 44.1 kHz that form a loop,
// with VBR quality `quality` (-0.1..1) and the given comments ("TITLE",
// "Name"); the file decodes to exactly the samples' length. Writes a
// temporary file beside `path` and renames it. Returns "" or an error.
std::string write_loop_ogg(const std::string& path, const std::vector<float>& left, const std::vector<float>& right,
                           float quality, const std::vector<std::pair<std::string, std::string>>& comments);

// Decodes the first and last sample of each channel of a stereo Ogg Vorbis
// file and its length in samples. False when it cannot be read.
bool read_seam(const std::string& path, float first[2], float last[2], long& length);

}  // namespace audiogen
