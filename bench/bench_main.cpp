// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the benchmark binary.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
