/*
 * Fixes the exact text that numbers are turned into, in two styles. formatGeneral picks the
 * shortest form within fifteen significant digits and switches to an exponent for large or small
 * magnitudes, while formatFixed writes a set number of decimals and pads on the left. Tables hold
 * the expected strings, and a last test covers a comma separator and a value thousands of digits
 * long.
 */
#include "common/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct General {
    long double value;
    char separator;
    const char* expected;
};

class GeneralFormatTest : public ::testing::TestWithParam<General> {};

TEST_P(GeneralFormatTest, RoundsToFifteenDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(formatGeneral(GetParam().value, GetParam().separator), GetParam().expected);
}

// Fifteen integer digits still print plainly, but 1e15 would need sixteen and becomes 1E15,
// without a plus sign or padding in the exponent. Rounding comes before trimming:
// 9.9999999999999999 rounds up to 10 and loses its zeros.
INSTANTIATE_TEST_SUITE_P(Table, GeneralFormatTest,
                         ::testing::Values(General{0, '.', "0"}, General{100, '.', "100"}, General{2.5L, ',', "2,5"},
                                           General{-1.5L, '.', "-1.5"}, General{1.0L / 3, '.', "0.333333333333333"},
                                           General{2.0L / 3, ',', "0,666666666666667"},
                                           General{3.14159265358979323846L, '.', "3.14159265358979"},
                                           General{9.9999999999999999L, '.', "10"},
                                           General{123456789012345, '.', "123456789012345"},
                                           General{1e15L, '.', "1E15"}, General{1e-5L, '.', "0.00001"},
                                           General{1.5e-7L, '.', "1.5E-7"}, General{-2.5e20L, ',', "-2,5E20"},
                                           General{0.1L, '.', "0.1"}));

struct Fixed {
    long double value;
    int decimals;
    int width;
    const char* expected;
};

class FixedFormatTest : public ::testing::TestWithParam<Fixed> {};

TEST_P(FixedFormatTest, PadsToTheWidth)
{
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().decimals, GetParam().width), GetParam().expected);
}

// The width is a minimum: 0.95 with 10 decimals takes 12 characters, so width 13 adds one blank,
// while 20 takes 13 and is not cut to 12. A negative value that rounds to zero, such as -0.001,
// loses its minus.
INSTANTIATE_TEST_SUITE_P(Table, FixedFormatTest,
                         ::testing::Values(Fixed{0.95L, 10, 13, " 0.9500000000"}, Fixed{0.95L, 10, 12, "0.9500000000"},
                                           Fixed{20, 10, 12, "20.0000000000"}, Fixed{30, 2, 0, "30.00"},
                                           Fixed{-0.5L, 2, 0, "-0.50"}, Fixed{2.581174791713197L, 9, 10, "2.581174792"},
                                           Fixed{0.118874503L, 9, 10, "0.118874503"}, Fixed{-0.001L, 2, 0, "0.00"},
                                           Fixed{272, 0, 0, "272"}, Fixed{1, 2, 8, "    1.00"}));

TEST(FixedFormatTest, UsesTheGivenSeparatorAndCopesWithHugeValues)
{
    EXPECT_EQ(formatFixed(0.5L, 2, 0, ','), "0,50");
    // 1e4000 has 4001 integer digits, so with the separator and two decimals the text must exceed
    // 4000 characters.
    EXPECT_GT(formatFixed(1e4000L, 2, 0).size(), 4000u);
}

}  // namespace
