#include "programs/numeric/FixedPointSum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

long double term(std::int64_t a)
{
    const long double q = 4.0L / static_cast<long double>(2 * a + 1);
    return (a % 2 == 0) ? q : -q;
}

// The loop that the fixed-point sum replaces: SixByteSum, term after term.
SixByteReal byTheLoop(std::int64_t n)
{
    SixByteSum s;
    for (std::int64_t a = n; a >= 0; --a)
        s.add(term(a));
    return s.value();
}

// An oracle that shares no code with either: the narrowing written out on the significand
// as a whole number, 40 bits kept and half a unit rounded away from zero.
long double narrowedTo40Bits(long double x)
{
    if (x == 0)
        return 0;
    int exponent = 0;
    const long double significand = std::frexp(std::fabs(x), &exponent);  // in [1/2, 1)
    const long double units = std::floor(std::ldexp(significand, 40) + 0.5L);  // exact: 64 bits at most
    return std::copysign(std::ldexp(units, exponent - 40), x);
}

long double byNarrowing(std::int64_t n)
{
    long double s = 0;
    for (std::int64_t a = n; a >= 0; --a)
        s = narrowedTo40Bits(s + term(a));
    return s;
}

TEST(FixedPointSum, EveryCountUpTo5000IsTheLoopsAndTheNarrowingsSum)
{
    for (std::int64_t n = -2; n <= 5000; ++n) {
        const SixByteReal sum = seriesSumFromTheEnd(n);
        ASSERT_EQ(sum.bytes(), byTheLoop(n).bytes()) << "n = " << n;
        ASSERT_EQ(sum.value(), byNarrowing(n)) << "n = " << n;
    }
}

// Counts whose sums start just inside or outside a binade and cross many of them on the way
// to pi, the exact steps at every crossing; the last four pass terms whose q / u lies within
// a hair of a half (1389973, 1562163, 2785322 and 3350208), which take the exact step too.
// The 10^8 terms of termsum's largest example are checked by its benchmark (seconds here).
TEST(FixedPointSum, LongSeriesAcrossBinadesAreTheLoopsSum)
{
    const std::int64_t counts[] = {8191,    8192,    16383,   65535,   65536,   99999,   131071, 131072,
                                   1000000, 1048575, 1048576, 1390973, 1563163, 2786322, 3351208};
    for (const std::int64_t n : counts) {
        const SixByteReal sum = seriesSumFromTheEnd(n);
        EXPECT_EQ(sum.bytes(), byTheLoop(n).bytes()) << "n = " << n;
        if (n <= 1048576) {
            EXPECT_EQ(sum.value(), byNarrowing(n)) << "n = " << n;
        }
    }
}

}  // namespace
