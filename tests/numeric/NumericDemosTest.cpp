#include "programs/numeric/NumericDemos.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "tests/support/FaultText.h"
#include "tests/support/TestName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

std::string fixed9(long double value) { return formatFixed(value, 9, 10, '.'); }

std::string general(const SixByteReal& value) { return formatGeneral(value.value(), '.'); }

// ((n+1)/n)^n both ways, to the last printed digit.
struct PowerCase {
    std::int64_t n;
    const char* product;
    const char* quotient;  // null: the quotient is a division by zero
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << "n = " << c.n; }

const PowerCase powerCases[] = {
    {1, "2.000000000", "2.000000000"},
    {9, "2.581174792", "2.581174792"},    // the last n whose integer powers fit in 32 bits
    {10, "2.593742460", "0.118874503"},   // both powers wrapped
    {16, "2.637928497", nullptr},
    {100000, "2.718268237", nullptr},
    {66370, "2.718261350", nullptr},      // steps rounded to double in between would give ...351
    {0, "1.000000000", "1.000000000"},    // no factor at all: typed below the range
    {-3, "1.000000000", "1.000000000"},
};

class PowerBothWays : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerBothWays, ShowsTheResultsToTheLastDigit)
{
    const PowerCase& c = GetParam();
    EXPECT_EQ(fixed9(powerAsProduct(c.n)), c.product);
    if (c.quotient != nullptr)
        EXPECT_EQ(fixed9(powerAsQuotient(c.n)), c.quotient);
    else
        EXPECT_THROW(powerAsQuotient(c.n), Fault);
}

const auto byN = [](const auto& info) { return testNameOf(std::to_string(info.param.n)); };

INSTANTIATE_TEST_SUITE_P(Edges, PowerBothWays, testing::ValuesIn(powerCases), byN);

// The product's exact bits, against a loop written here from the rule x := ((n + 1) x) / n
// with the product and the quotient in extended precision and only x stored. The other
// orders give other bits: (n + 1) / n first gives ...823 for n = 12345, storing the
// product before dividing ...659.
TEST(PowerAsProduct, KeepsEveryBitOfTheStatedOrderOfOperations)
{
    const auto reference = [](std::int64_t n) {
        volatile double x = 1.0;
        for (std::int64_t i = 0; i < n; ++i) {
            const long double product = static_cast<long double>(n + 1) * x;
            x = static_cast<double>(product / static_cast<long double>(n));
        }
        return static_cast<double>(x);
    };
    for (const auto& [n, bits] : {std::pair<std::int64_t, double>{12345, 2.7181717401641832},
                                  {100000, 2.7182682371744904},
                                  {7, 2.546499697040713}}) {
        EXPECT_EQ(reference(n), bits) << n;
        EXPECT_EQ(powerAsProduct(n), bits) << n;
    }
}

TEST(WrappedPower, KeepsTheLow32BitsOfEveryProduct)
{
    EXPECT_EQ(wrappedPower(10, 9), 1000000000);
    EXPECT_EQ(wrappedPower(9, 9), 387420489);
    EXPECT_EQ(wrappedPower(11, 10), 167620825);     // 25937424601 mod 2^32
    EXPECT_EQ(wrappedPower(10, 10), 1410065408);    // 10^10 mod 2^32
    EXPECT_EQ(wrappedPower(13, 13), -1692154371);   // 13^13 mod 2^32 has bit 31 set: negative
    EXPECT_EQ(wrappedPower(16, 16), 0);
    EXPECT_EQ(wrappedPower(7, 0), 1);
}

TEST(PowerAsQuotient, DividesByZeroExactlyWhenNToTheNIsAMultipleOf2To32)
{
    for (std::int64_t n = 1; n <= 300; ++n) {
        const bool expected = n == 16 || n == 20 || n == 24 || n == 28 || (n >= 32 && n % 2 == 0);
        EXPECT_EQ(faultText([&] { powerAsQuotient(n); }), expected ? "Floating point division by zero" : "no fault")
            << "n = " << n;
    }
}

TEST(PowerAsQuotient, WrappedNumeratorOfZeroGivesZeroNotAFault)
{
    // 16^15 = 2^60 wraps to 0 while 15^15 is odd.
    EXPECT_EQ(powerAsQuotient(15), 0.0L);
}

// The series for pi in the 40-bit accumulator, to the last of 15 digits.
struct SeriesCase {
    std::int64_t n;
    const char* leftToRight;
    const char* rightToLeft;
};

void PrintTo(const SeriesCase& c, std::ostream* out) { *out << "n = " << c.n; }

const SeriesCase seriesCases[] = {
    {10, "3.23231580940774", "3.23231580940774"},
    {50, "3.16119861298648", "3.16119861298648"},
    {100, "3.15149340106655", "3.15149340107382"},
    {1000, "3.14259165428302", "3.14259165434123"},
    {0, "4", "4"},
    {1, "2.66666666666788", "2.66666666666788"},  // 4 - 4/3 held in 40 bits, not 2.66666666666667
    {-1, "0", "0"},
    {-1000, "0", "0"},
};

class SeriesSum : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesSum, BothOrdersToTheLastDigit)
{
    const SeriesCase& c = GetParam();
    EXPECT_EQ(general(seriesSumLeftToRight(c.n)), c.leftToRight);
    EXPECT_EQ(general(seriesSumRightToLeft(c.n)), c.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(Edges, SeriesSum, testing::ValuesIn(seriesCases), byN);

TEST(SeriesSum, RefusesASeriesWhoseLastDenominatorLeaves31Bits)
{
    for (std::int64_t n : {SeriesTermLimit, std::int64_t(std::numeric_limits<std::int32_t>::max())}) {
        for (auto sum : {&seriesSumLeftToRight, &seriesSumRightToLeft}) {
            const std::optional<Fault> fault = faultOf([&] { sum(n); });
            ASSERT_TRUE(fault) << "n = " << n << " was summed";
            EXPECT_EQ(fault->kind(), FaultKind::Input);
            EXPECT_EQ(fault->text(), SeriesTooLongMessage);
        }
    }
}

TEST(SeriesSum, LimitIsTwoToThe30)
{
    EXPECT_EQ(SeriesTermLimit, 1073741824);
    EXPECT_LE(2 * (SeriesTermLimit - 1) + 1, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
