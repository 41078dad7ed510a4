// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared effects of the music mix: a tempo-synced ping-pong echo and a
// Freeverb-style stereo reverb. Both run over whole buffers.
#pragma once

#include <cstddef>
#include <vector>

namespace audiogen {

// Echoes `send` into left/right, bouncing between the sides every `delay`
// samples, each repeat `feedback` times the last and low-passed at lp Hz.
// The echoes are also fed to reverb_send (half level).
void add_echo(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, size_t delay,
              double feedback, double wet, double lp, std::vector<float>& reverb_send);

// Reverberates `send` into left/right: room 0..1 (size), damp 0..1 (high
// frequencies lost per reflection), wet (output level).
void add_reverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right, double room,
                double damp, double wet);

}  // namespace audiogen
