/*
 * Checks the six-byte real through its public conversions: the constructor narrows an extended
 * value to 40 significant bits, bytes() exposes the stored layout, and value() and fromBytes()
 * lead back. Hand-computed bytes and rounding cases come first, then overflow, NaN and infinity,
 * then a round trip over random bytes. Finally, a series summed with rounding after every term
 * ties the arithmetic to known printed digits.
 */
#include "common/NumberFormat.h"
#include "common/SixByteReal.h"
#include "common/Fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Bytes = SixByteReal::Bytes;

// 1 + k 2^-39, the k-th six-byte real above 1 (k < 2^39).
long double aboveOne(long double k) { return 1 + k * 0x1p-39L; }

// The first byte is the binary exponent plus 129, so 1 gives 129 and 0.5 gives 128. The leading 1
// of the significand is not stored: 3 is 1.5 times 2, giving 130 and only the top fraction bit,
// 0x40, just below the sign bit 0x80.
TEST(SixByteRealTest, LaysOutExponentFractionAndSign)
{
    EXPECT_EQ(SixByteReal(0.0L).bytes(), (Bytes{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SixByteReal(1.0L).bytes(), (Bytes{129, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SixByteReal(-1.0L).bytes(), (Bytes{129, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(SixByteReal(0.5L).bytes(), (Bytes{128, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SixByteReal(3.0L).bytes(), (Bytes{130, 0, 0, 0, 0, 0x40}));
    // Fraction 0x12'3456'789A (39 bits): the low 8 bits in byte 1, the high 31 in the word.
    const long double value = -aboveOne(0x123456789AL);
    EXPECT_EQ(SixByteReal(value).bytes(), (Bytes{129, 0x9A, 0x78, 0x56, 0x34, 0x80 | 0x12}));
    EXPECT_EQ(SixByteReal(value).value(), value);
}

struct Rounding {
    // Becomes part of the generated test name, so it must be unique in the table and contain only
    // characters that GoogleTest accepts there.
    const char* name;
    long double input;
    long double expected;
};

class SixByteRoundingTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(SixByteRoundingTest, KeepsFortyBitsRoundingHalfAwayFromZero)
{
    EXPECT_EQ(SixByteReal(GetParam().input).value(), GetParam().expected);
    // Negating both sides shows that rounding works on the magnitude: a tie moves away from zero,
    // not towards positive infinity.
    EXPECT_EQ(SixByteReal(-GetParam().input).value(), -GetParam().expected);
}

// Neighbours above 1 are 2^-39 apart, so aboveOne(0.5) is an exact tie, and 2^-63 is the smallest
// step an extended value can take off it. Rounding precedes the lower range check: 2^-128 - 2^-170
// carries up to 2^-128 and survives, while 0x1.fffp-129 does not carry and becomes 0.
INSTANTIATE_TEST_SUITE_P(Table, SixByteRoundingTest,
                         ::testing::Values(Rounding{"HalfOnEvenGoesUp", aboveOne(0.5L), aboveOne(1)},
                                           Rounding{"HalfOnOddGoesUp", aboveOne(1.5L), aboveOne(2)},
                                           Rounding{"BelowHalfGoesDown", aboveOne(0.5L) - 0x1p-63L, 1},
                                           Rounding{"AboveHalfGoesUp", aboveOne(0.5L) + 0x1p-63L, aboveOne(1)},
                                           Rounding{"CarryRaisesTheExponent", 2 - 0x1p-41L, 2},
                                           Rounding{"ExactStaysExact", aboveOne(0x7FFFFFFFFFL),
                                                    aboveOne(0x7FFFFFFFFFL)},
                                           Rounding{"SmallestExponent", 0x1p-128L, 0x1p-128L},
                                           Rounding{"BelowSmallestIsZero", 0x1.fffp-129L, 0},
                                           Rounding{"CarryIntoSmallestExponent", 0x1p-128L - 0x1p-170L, 0x1p-128L},
                                           Rounding{"FarBelowIsZero", 0x1p-16000L, 0},
                                           Rounding{"LargestValue", 0x1.fffffffffep126L, 0x1.fffffffffep126L}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SixByteRealTest, AboveTheLargestExponentIsAnOverflow)
{
    // 2^127 would need the exponent byte 127 + 129 = 256, one more than a byte holds. The second
    // value lies half a step above the largest real, so only the rounding pushes it out of range.
    for (long double value : {0x1p127L, 0x1.ffffffffffp126L /* rounds up to 2^127 */, 1e300L, -1e4000L}) {
        try {
            // The braces matter: with parentheses this statement would declare a new variable
            // called value, and the conversion under test would not run.
            SixByteReal{value};
            FAIL() << static_cast<double>(value);
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::Overflow);
            EXPECT_STREQ(fault.what(), "Floating point overflow");
        }
    }
}

TEST(SixByteRealTest, NanAndInfinityAreFaults)
{
    EXPECT_THROW(SixByteReal(std::numeric_limits<long double>::quiet_NaN()), Fault);
    EXPECT_THROW(SixByteReal(std::numeric_limits<long double>::infinity()), Fault);
}

TEST(SixByteRealTest, WideningIsExactAndNarrowingItBackIsTheSame)
{
    // The fixed seed makes every run test the same byte patterns.
    std::mt19937_64 random(3);
    for (int i = 0; i < 10000; ++i) {
        Bytes bytes;
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        // With an exponent byte of 0 the value is 0 whatever the other bytes hold, so such
        // patterns are left out here and one is checked after the loop.
        if (bytes[0] == 0)
            continue;
        const SixByteReal real = SixByteReal::fromBytes(bytes);
        EXPECT_EQ(SixByteReal(real.value()), real);
    }
    EXPECT_EQ(SixByteReal::fromBytes({0, 1, 2, 3, 4, 0x85}).value(), 0);  // exponent 0 is 0
}

// Leibniz's series for pi, 4/(2a+1) with alternating signs, summed in both orders with each
// partial sum held as a six-byte real: the rounding to 40 bits after every term shows in the
// last digits, and the two orders differ.
long double leibniz(int n, bool forward)
{
    SixByteReal s;
    for (int i = 0; i <= n; ++i) {
        // Backward order starts with the smallest terms. The sign below follows a, not i, so both
        // orders add the same signed terms.
        const int a = forward ? i : n - i;
        const long double q = 4.0L / (2 * a + 1);
        // The sum is formed in extended precision and narrowed at once. Keeping s as a long double
        // would skip the rounding after each term and change the digits expected below.
        s = SixByteReal(a % 2 == 0 ? s.value() + q : s.value() - q);
    }
    return s.value();
}

// Forty bits carry about 12 decimal digits, so printing 15 exposes the accumulated rounding. The
// two orders agree for n = 10 but part at n = 100, with endings 106655 and 107382. As n is the
// last index, n = 10 adds eleven terms.
TEST(SixByteRealTest, SumsTheSeriesToTheKnownDigits)
{
    EXPECT_EQ(formatGeneral(leibniz(10, true), ','), "3,23231580940774");
    EXPECT_EQ(formatGeneral(leibniz(10, false), ','), "3,23231580940774");
    EXPECT_EQ(formatGeneral(leibniz(50, true), '.'), "3.16119861298648");
    EXPECT_EQ(formatGeneral(leibniz(100, true), '.'), "3.15149340106655");
    EXPECT_EQ(formatGeneral(leibniz(100, false), '.'), "3.15149340107382");
    EXPECT_EQ(formatGeneral(leibniz(1000, true), '.'), "3.14259165428302");
    EXPECT_EQ(formatGeneral(leibniz(1000, false), '.'), "3.14259165434123");
}

}  // namespace
