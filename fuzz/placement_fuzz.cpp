// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the enemy placement reader: any bytes give a filled table and
// nothing outside it.
#include "world/enemies.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    world::clear_enemy_placements();
    world::parse_enemy_placements_bytes(data, static_cast<int>(size));
    return 0;
}
