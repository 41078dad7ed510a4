// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-pool helper every pool uses: slots in a plain array, the lowest
// free slot taken first, a full pool skipped quietly by the caller.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace core {

// Index of the lowest slot for which in_use is false, or -1 when all are in use.
template <typename Slot, std::size_t N, typename InUse>
int lowest_free_slot(const Slot (&slots)[N], InUse in_use) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!in_use(slots[i])) return static_cast<int>(i);
    }
    return -1;
}

// Number of slots for which in_use is true (traces, tests).
template <typename Slot, std::size_t N, typename InUse>
int count_in_use(const Slot (&slots)[N], InUse in_use) {
    int n = 0;
    for (const Slot& s : slots) n += in_use(s) ? 1 : 0;
    return n;
}

// Every slot back to zero bytes (the free state of every pool).
template <typename Slot, std::size_t N>
void clear_pool(Slot (&slots)[N]) {
    static_assert(std::is_trivially_copyable_v<Slot>);
    std::memset(slots, 0, sizeof slots);
}

}  // namespace core
