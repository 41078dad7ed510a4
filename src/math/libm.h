// SPDX-FileCopyrightText: 2005-2020 Rich Felker, et al.
// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: MIT
// The few helpers the trigonometry below needs, after musl's internal libm.h:
// word access to a double, a forced evaluation, and the kernels' prototypes.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace math {

using std::double_t;

inline uint64_t asuint64(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

inline double asdouble(uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

#define predict_false(x) __builtin_expect(x, 0)

// Evaluates an expression only for its floating-point side effects.
#define FORCE_EVAL(x) do { volatile auto force_eval_ = (x); (void)force_eval_; } while (0)

#define EXTRACT_WORDS(hi, lo, d) do { \
    uint64_t w_ = asuint64(d);        \
    (hi) = w_ >> 32;                  \
    (lo) = (uint32_t)w_;              \
} while (0)

#define GET_HIGH_WORD(hi, d) do { (hi) = asuint64(d) >> 32; } while (0)

#define GET_LOW_WORD(lo, d) do { (lo) = (uint32_t)asuint64(d); } while (0)

#define INSERT_WORDS(d, hi, lo) do { (d) = asdouble(((uint64_t)(hi) << 32) | (uint32_t)(lo)); } while (0)

#define SET_LOW_WORD(d, lo) INSERT_WORDS(d, asuint64(d) >> 32, lo)

int rem_pio2_large(double *x, double *y, int e0, int nx, int prec);
int rem_pio2(double x, double *y);
double kernel_sin(double x, double y, int iy);
double kernel_cos(double x, double y);
double kernel_tan(double x, double y, int odd);

}  // namespace math
