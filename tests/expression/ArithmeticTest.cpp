// The four operations are defined as "formed in extended precision, stored as a double". The
// engine takes a shortcut through the double unit and falls back to the x87 near half-way
// points; these tests hold the shortcut against the x87 itself, bit for bit, on inputs built
// to land on and next to half-way points, at the edges of the range and at random.
#include "plane/expression/Arithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <random>
#include <variant>

namespace {

using Outcome = std::variant<std::uint64_t, FaultKind>;

// Runs the operation and turns its ending into a comparable value: the bits of the result, or the
// kind of the Fault it threw. Comparing bits keeps 0.0 and -0.0 apart, which == on doubles would
// not.
template <typename Operation>
Outcome outcome(Operation operation)
{
    try {
        return std::bit_cast<std::uint64_t>(operation());
    } catch (const Fault& fault) {
        return fault.kind();
    }
}

// The reference result. Both operands are widened before the operation, so the first rounding
// happens in extended precision and engine::store makes the second one to double. Without the
// widening the sum would already be rounded to double.
Outcome extended(char op, double a, double b)
{
    return outcome([&] {
        const long double x = a, y = b;
        switch (op) {
        case '+': return engine::store(x + y);
        case '-': return engine::store(x - y);
        case '*': return engine::store(x * y);
        default: return engine::store(x / y);
        }
    });
}

// The same operation through the engine. Division goes to engine::exact::divide, the other three
// to the functions directly in engine.
Outcome engineResult(char op, double a, double b)
{
    return outcome([&] {
        switch (op) {
        case '+': return engine::add(a, b);
        case '-': return engine::subtract(a, b);
        case '*': return engine::multiply(a, b);
        default: return engine::exact::divide(a, b);
        }
    });
}

// A double whose significand has `bits` significant bits, of random value and exponent.
double withBits(std::mt19937_64& random, int bits, int minExponent, int maxExponent)
{
    // The shift leaves `bits` random bits and the or sets the highest of them, so 3 bits give 4 to
    // 7. `bits` must be at least 1, as a shift by 64 is undefined, and up to 53 the conversion to
    // double is exact.
    const std::uint64_t significand = (random() >> (64 - bits)) | (std::uint64_t(1) << (bits - 1));
    const int exponent = std::uniform_int_distribution<int>(minExponent, maxExponent)(random);
    // Scaling by -bits puts the magnitude between 2^(exponent-1) and just under 2^exponent: 3 bits
    // with exponent 0 give 0.5 to 0.875. An exponent of 1024 is therefore still finite.
    const double value = std::ldexp(static_cast<double>(significand), exponent - bits);
    return (random() & 1) ? -value : value;
}

struct Tally {
    int cases = 0;
    int doubleRoundingDiffers = 0;  // where a single rounding would have been wrong
};

// Compares one operation and counts it. A failed ASSERT leaves only this function, so callers that
// want to stop must ask HasFatalFailure() themselves.
void check(char op, double a, double b, Tally& tally)
{
    // The comparison holds for -0.0 too, so both zero divisors are left out.
    if (op == '/' && b == 0)
        return;
    const Outcome expected = extended(op, a, b);
    const Outcome actual = engineResult(op, a, b);
    ASSERT_EQ(expected, actual) << a << ' ' << op << ' ' << b << std::hexfloat << " (" << a << ' ' << op << ' ' << b
                                << ')';
    ++tally.cases;
    if (std::holds_alternative<std::uint64_t>(expected)) {
        // The plain double operation rounds once. Where its bits differ from the reference, the
        // second rounding changed the result, and that is what the tally counts; faults have no
        // bits to compare.
        double single = 0;
        switch (op) {
        case '+': single = a + b; break;
        case '-': single = a - b; break;
        case '*': single = a * b; break;
        default: single = a / b; break;
        }
        if (std::bit_cast<std::uint64_t>(single) != std::get<std::uint64_t>(expected))
            ++tally.doubleRoundingDiffers;
    }
}

class OperationTest : public ::testing::TestWithParam<char> {};

TEST_P(OperationTest, MatchesExtendedArithmeticNearHalfWayPoints)
{
    const char op = GetParam();
    // The seed is the operator's character, so each operation gets its own sequence and a failure
    // comes back on the next run.
    std::mt19937_64 random(op);
    Tally tally;
    // Operands whose exact result has a little more than 64 bits: the first rounding then
    // decides, and half-way results are frequent.
    for (int i = 0; i < 400000; ++i) {
        const int bitsA = std::uniform_int_distribution<int>(1, 53)(random);
        const int bitsB = op == '*' ? std::uniform_int_distribution<int>(1, 53)(random)
                                    : std::uniform_int_distribution<int>(1, 53)(random);
        // For sums the distance between the exponents lengthens the exact result: two 53-bit
        // operands 12 binary places apart can need 65 bits or so. The length of a product does not
        // depend on the exponents, so a small spread is enough.
        const int spread = op == '+' || op == '-' ? 70 : 20;
        check(op, withBits(random, bitsA, -spread, spread), withBits(random, bitsB, -spread, spread), tally);
        if (HasFatalFailure())
            return;
    }
    // The shortcut must have met cases where rounding once is wrong, or this proves nothing.
    EXPECT_GT(tally.doubleRoundingDiffers, 5) << "of " << tally.cases;
}

TEST_P(OperationTest, MatchesExtendedArithmeticAtTheEdgesOfTheRange)
{
    const char op = GetParam();
    std::mt19937_64 random(op + 1000);
    Tally tally;
    // All 400 ordered pairs are tried, which covers overflow (DBL_MAX + DBL_MAX), underflow
    // (0x1p-1000 squared), subnormal operands and signed zeros.
    const double specials[] = {0.0,
                               -0.0,
                               DBL_MIN,
                               -DBL_MIN,
                               DBL_MAX,
                               -DBL_MAX,
                               4.9e-324,
                               -4.9e-324,
                               1.0,
                               -1.0,
                               std::nextafter(1.0, 0.0),
                               std::nextafter(1.0, 2.0),
                               0x1p-1022,
                               0x1.8p-1023,
                               0x1p1023,
                               0x1.fffffffffffffp1023,
                               0x1p-1074,
                               3.0,
                               0x1p-1000,
                               0x1p1000};
    for (double a : specials)
        for (double b : specials)
            check(op, a, b, tally);
    for (int i = 0; i < 200000; ++i) {
        const int bits = std::uniform_int_distribution<int>(1, 53)(random);
        // The lowest exponent, -1021, with 53 bits puts the last bit at 2^-1074, the smallest a
        // double can hold, so no operand is rounded when it is made.
        const double a = withBits(random, bits, -1074 + 53, 1024);
        const double b = withBits(random, std::uniform_int_distribution<int>(1, 53)(random), -1074 + 53, 1024);
        check(op, a, b, tally);
        // b is at least 2^-1022 in magnitude, so its reciprocal is finite, though it may be
        // subnormal for the largest b.
        if (op == '*' || op == '/')
            check(op, a, 1 / std::ldexp(b, 0), tally);  // results near 1 and near the edges meet
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(FourOperations, OperationTest, ::testing::Values('+', '-', '*', '/'),
                         [](const auto& testCase) {
                             // The operator characters are not allowed in a GoogleTest name, so
                             // each gets a word.
                             switch (testCase.param) {
                             case '+': return std::string("Add");
                             case '-': return std::string("Subtract");
                             case '*': return std::string("Multiply");
                             default: return std::string("Divide");
                             }
                         });

TEST(ShortProductTest, MatchesExtendedArithmeticForEveryShortFactor)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 300000; ++i) {
        // A factor of at most 11 bits times a 53-bit double needs at most 64 bits, the width of
        // the extended significand. Such a product is exact before it is stored, so it is rounded
        // only once.
        const double factor = withBits(random, std::uniform_int_distribution<int>(1, 11)(random), -1000, 1000);
        ASSERT_TRUE(engine::exact::isShort(factor));
        const int bits = std::uniform_int_distribution<int>(1, 53)(random);
        // The lower bound follows the bit count, so short values reach down to 2^-1074 and are
        // still exact.
        const double a = withBits(random, bits, -1074 + bits, 1024);  // subnormals included
        const Outcome expected = extended('*', a, factor);
        const Outcome actual = outcome([&] { return engine::exact::multiplyShort(a, factor); });
        ASSERT_EQ(expected, actual) << std::hexfloat << a << " * " << factor;
    }
}

TEST(ShortProductTest, KnowsWhichConstantsAreShort)
{
    EXPECT_TRUE(engine::exact::isShort(2));
    EXPECT_TRUE(engine::exact::isShort(9));
    EXPECT_TRUE(engine::exact::isShort(0.5));
    EXPECT_TRUE(engine::exact::isShort(2047));
    // 2047 is eleven one bits and 4095 is twelve, which marks the limit from both sides.
    EXPECT_FALSE(engine::exact::isShort(4095));  // 12 bits
    EXPECT_FALSE(engine::exact::isShort(0.1));
    EXPECT_FALSE(engine::exact::isShort(0));
    // The smallest subnormal has a single significant bit and is refused all the same, so the bit
    // count alone does not decide.
    EXPECT_FALSE(engine::exact::isShort(4.9e-324));
}

TEST(DivisionThresholdTest, BelowEpsilonIsTheLastDoubleUnderTheExtendedThreshold)
{
    // Together the two checks show that for a double x, x <= belowEpsilon says the same as x <
    // Epsilon in extended precision, so the comparison can be made in doubles without changing any
    // outcome.
    EXPECT_LT(static_cast<long double>(engine::belowEpsilon), engine::Epsilon);
    EXPECT_GE(static_cast<long double>(std::nextafter(engine::belowEpsilon, 1.0)), engine::Epsilon);
}

}  // namespace
