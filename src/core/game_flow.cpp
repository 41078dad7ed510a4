// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one game-flow record.
#include "core/game_flow.h"

namespace core {

GameFlow flow;

}  // namespace core
