/*
 * Pins down which texts count as decimals or integers and what value or error they give. Two
 * families are held against each other: the parse functions, whose result tests false on a
 * refusal, and the read functions, which throw a Fault carrying the offending text. Tables drive
 * the accepted and refused cases, and the range tests add well-formed numbers too large or too
 * small for their target type. The decimal separator is passed with each decimal call, so the same
 * text can be valid or refused.
 */
#include "common/FieldReaders.h"
#include "common/Fault.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Decimal {
    const char* text;
    char separator;
    long double expected;
};

class AcceptedDecimalTest : public ::testing::TestWithParam<Decimal> {};

TEST_P(AcceptedDecimalTest, ReadsTheNearestValue)
{
    const auto& [text, separator, expected] = GetParam();
    EXPECT_EQ(readExtended(text, separator), expected) << text;
    // The expected double is the extended one narrowed, so one table serves both widths: 1e-400L
    // is nonzero as an extended value but becomes 0 here.
    EXPECT_EQ(readDouble(text, separator), static_cast<double>(expected)) << text;
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedDecimalTest,
                         ::testing::Values(Decimal{"1", '.', 1}, Decimal{"-2.5", '.', -2.5L}, Decimal{"+3", '.', 3},
                                           Decimal{"2,5", ',', 2.5L}, Decimal{"0,9", ',', 0.9L},
                                           Decimal{"1e3", '.', 1000}, Decimal{"1E-3", '.', 1e-3L},
                                           Decimal{"-1,5e+2", ',', -150}, Decimal{".5", '.', 0.5L},
                                           Decimal{"5.", '.', 5}, Decimal{"007", '.', 7}, Decimal{"0.1", '.', 0.1L},
                                           Decimal{"1e-400", '.', 1e-400L}, Decimal{"-0", '.', 0}));

struct Refused {
    const char* text;
    char separator;
};

class RefusedDecimalTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedDecimalTest, IsAConversionError)
{
    const auto& [text, separator] = GetParam();
    EXPECT_FALSE(parseExtended(text, separator)) << text;
    EXPECT_FALSE(parseDouble(text, separator)) << text;
    EXPECT_FALSE(parseSingle(text, separator)) << text;
    try {
        readDouble(text, separator);
        // FAIL records the failure and returns, so a text that is wrongly accepted does not reach
        // the checks in the handler.
        FAIL() << text;
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::InvalidFloat);
        // The message quotes the text unaltered, blanks included; for the empty text it starts
        // with two adjacent quotes.
        EXPECT_EQ(fault.text(), "'" + std::string(text) + "' is not a valid floating point value");
    }
}

// Only the given separator is recognised, so 1.5 fails with a comma and 1,5 with a point, and
// digit grouping fails with either. 1e5000 is well formed but exceeds even the extended range,
// which is why all three parsers refuse it.
INSTANTIATE_TEST_SUITE_P(Table, RefusedDecimalTest,
                         ::testing::Values(Refused{"", '.'}, Refused{" 1", '.'}, Refused{"1 ", '.'},
                                           Refused{"\t1", '.'}, Refused{"inf", '.'}, Refused{"INF", '.'},
                                           Refused{"-infinity", '.'}, Refused{"nan", '.'}, Refused{"NaN", '.'},
                                           Refused{"0x1p3", '.'}, Refused{"0x10", '.'}, Refused{"1,000.5", '.'},
                                           Refused{"1.000,5", ','}, Refused{"1 000", '.'}, Refused{"1.5", ','},
                                           Refused{"1,5", '.'}, Refused{"1e", '.'}, Refused{"e5", '.'},
                                           Refused{"--1", '.'}, Refused{"+-1", '.'}, Refused{".", '.'},
                                           Refused{"-", '.'}, Refused{"1e5000", '.'}, Refused{"1.2.3", '.'},
                                           Refused{"1e+", '.'}, Refused{"1_000", '.'}, Refused{"\xd9\xa1", '.'},
                                           Refused{"1d", '.'}, Refused{"1f", '.'}));

TEST(DecimalRangeTest, BeyondTheTargetTypeIsAConversionErrorNotAnInfinity)
{
    EXPECT_FALSE(parseDouble("1e309", '.'));
    // The same text passes at the wider type, which shows that the refusal above comes from the
    // range of double and not from the syntax.
    EXPECT_TRUE(parseExtended("1e309", '.'));
    EXPECT_FALSE(parseSingle("1e39", '.'));
    EXPECT_TRUE(parseDouble("1e39", '.'));
    // This is -1e400 written without an exponent, so the range check must depend on the value and
    // not just on an exponent part.
    EXPECT_FALSE(parseDouble("-1" + std::string(400, '0'), '.'));
    EXPECT_EQ(parseDouble("1.7976931348623157e308", '.'), 1.7976931348623157e308);
    EXPECT_THROW(readSingle("1e39", '.'), Fault);
}

TEST(DecimalRangeTest, BelowTheTargetTypeIsSilentlyZero)
{
    EXPECT_EQ(readDouble("1e-400", '.'), 0.0);
    // An ordinary comparison treats -0 and 0 as equal, so the surviving minus sign needs signbit.
    EXPECT_TRUE(std::signbit(readDouble("-1e-400", '.')));
    EXPECT_EQ(readSingle("1e-50", '.'), 0.0f);
    EXPECT_EQ(readDouble("4e-320", '.'), 4e-320);  // subnormal
    EXPECT_EQ(readExtended("1e-99999", '.'), 0.0L);
    // The value is 1e-100001 spelled out in digits: a very long text must still be read through
    // and end as zero, not as an error.
    EXPECT_EQ(readDouble("0." + std::string(100000, '0') + "1", '.'), 0.0);
}

struct Whole {
    const char* text;
    std::int32_t expected;
};

class AcceptedIntegerTest : public ::testing::TestWithParam<Whole> {};

TEST_P(AcceptedIntegerTest, ReadsIt) { EXPECT_EQ(readInteger(GetParam().text), GetParam().expected); }

// Both ends of the 32-bit range are accepted. The lowest is written as -2147483647 - 1 because the
// literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Table, AcceptedIntegerTest,
                         ::testing::Values(Whole{"42", 42}, Whole{"-7", -7}, Whole{"+7", 7}, Whole{"007", 7},
                                           Whole{"0", 0}, Whole{"2147483647", 2147483647},
                                           Whole{"-2147483648", -2147483647 - 1}));

class RefusedIntegerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedIntegerTest, IsAConversionError)
{
    EXPECT_FALSE(parseInteger(GetParam()));
    try {
        readInteger(GetParam());
        FAIL() << GetParam();
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::InvalidInteger);
        EXPECT_EQ(fault.text(), "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
}

// 2147483648 and -2147483649 lie one step outside the range, and the long row of nines would
// overflow 64 bits too. 1.0 and 1e3 are refused although their values are whole.
INSTANTIATE_TEST_SUITE_P(Table, RefusedIntegerTest,
                         ::testing::Values("", "-", "+", " 1", "1 ", "1.0", "1e3", "0x10", "2147483648", "-2147483649",
                                           "99999999999999999999999999999", "1,000", "--1", "١"));

}  // namespace
