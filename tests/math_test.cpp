// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own trigonometry: within a unit in the last place of the C
// library's over every range its argument reduction takes apart, the same
// bits as the web page on an argument the two C libraries round apart, and
// the special values (zeros' signs, infinities, NaN, atan2's quadrants).
#include "math/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Distance in representable doubles between two finite values of one sign.
int64_t ulps_apart(double a, double b) {
    int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    if ((ia < 0) != (ib < 0)) return a == b ? 0 : std::numeric_limits<int64_t>::max();
    return ia > ib ? ia - ib : ib - ia;
}

TEST(Trig, WithinOneUlpOfTheCLibraryAcrossEveryReduction) {
    // Small arguments (no reduction), the near multiples of pi/2 that take the
    // medium path, the 2^20*pi/2 boundary, and huge ones (multi-word reduction).
    const double starts[] = {-30.0, 1e-9, 1.5707963267948966, 4.71238898038469, 1647099.0, 1e22, -3e300};
    for (double start : starts) {
        for (int i = 0; i < 2000; ++i) {
            const double x = start + i * (std::fabs(start) < 100 ? 0.0301 : std::fabs(start) * 1e-13);
            SCOPED_TRACE(x);
            EXPECT_LE(ulps_apart(math::sin(x), std::sin(x)), 1);
            EXPECT_LE(ulps_apart(math::cos(x), std::cos(x)), 1);
            EXPECT_LE(ulps_apart(math::tan(x), std::tan(x)), 1);
            EXPECT_LE(ulps_apart(math::atan(x), std::atan(x)), 1);
            EXPECT_LE(ulps_apart(math::atan2(x, 0.37 - i), std::atan2(x, 0.37 - i)), 1);
        }
    }
}

TEST(Trig, GivesTheBitsTheWebPageGives) {
    // A stage cell's bob: glibc rounds this sine up a last bit, the web's C
    // library and this code down.
    EXPECT_EQ(math::sin(4.1887901733333335), -0x1.bb67adfe6dc9cp-1);
}

TEST(Trig, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double pi = 3.141592653589793, half_pi = 1.5707963267948966;
    struct Case {
        double got, want;
    } cases[] = {
        {math::sin(-0.0), -0.0},           {math::tan(-0.0), -0.0},
        {math::cos(0.0), 1.0},             {math::atan(-inf), -half_pi},
        {math::atan2(0.0, -0.0), pi},      {math::atan2(-0.0, -0.0), -pi},
        {math::atan2(-0.0, 1.0), -0.0},    {math::atan2(1.0, 0.0), half_pi},
        {math::atan2(-inf, -inf), -3 * pi / 4}, {math::atan2(-1.0, -inf), -pi},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
        EXPECT_EQ(std::signbit(c.got), std::signbit(c.want)) << c.want;
    }
    EXPECT_TRUE(std::isnan(math::sin(inf)));
    EXPECT_TRUE(std::isnan(math::cos(-inf)));
    EXPECT_TRUE(std::isnan(math::tan(nan)));
    EXPECT_TRUE(std::isnan(math::atan2(nan, 1.0)));
}

}  // namespace
