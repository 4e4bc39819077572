// A whole power is |n| products, each formed in extended precision and stored as a double,
// and 1 / that for a negative n. Beyond 2^20 products the engine forms the power in one step
// instead; these tests hold both sides of that boundary against the loop itself, run here as
// defined: where the products overflow, come to rest at a subnormal or at 0, or the
// reciprocal overflows or divides by 0, the one-step power must give the same value and the
// same fault; a normal result may differ in its last bits.
#include "plane/expression/Evaluate.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace {

constexpr std::int64_t Boundary = std::int64_t(1) << 20;

// A value, or the text of the fault that ends the command.
struct Outcome {
    std::string fault;
    double value = 0;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    if (!o.fault.empty())
        return out << o.fault;
    return out << o.value << " (" << std::hexfloat << o.value << std::defaultfloat << ')';
}

const std::string Overflow = "Floating point overflow";
const std::string DivisionByZero = "Floating point division by zero";

// x^count for each count asked (ascending), by the loop as defined. A product that is not
// finite once stored is the overflow fault, and every longer loop meets it too.
std::vector<Outcome> loopedPowers(double x, const std::vector<std::int64_t>& counts)
{
    std::vector<Outcome> powers;
    double product = 1;
    bool overflowed = false;
    std::int64_t done = 0;
    for (std::int64_t count : counts) {
        for (; done < count && !overflowed; ++done) {
            volatile long double extended = static_cast<long double>(product) * x;
            volatile double stored = static_cast<double>(extended);
            product = stored;
            overflowed = !std::isfinite(product);
        }
        powers.push_back(overflowed ? Outcome{Overflow, 0} : Outcome{"", product});
    }
    return powers;
}

Outcome reciprocal(const Outcome& power)
{
    if (!power.fault.empty())
        return power;  // the products overflowed before any division
    if (power.value == 0)
        return {DivisionByZero, 0};
    volatile long double extended = 1 / static_cast<long double>(power.value);
    volatile double stored = static_cast<double>(extended);
    return std::isinf(stored) ? Outcome{Overflow, 0} : Outcome{"", stored};
}

Outcome engineOutcome(std::int32_t n, double x)
{
    try {
        return {"", IntegerPower(n, x)};
    } catch (const Fault& fault) {
        return {fault.text(), 0};
    }
}

// The same value at the ends (0, a subnormal, a fault); close to it for a normal value.
::testing::AssertionResult matches(const Outcome& expected, const Outcome& actual)
{
    const bool same = expected.fault == actual.fault &&
                      (expected.value == 0 || std::fabs(expected.value) < DBL_MIN
                           ? std::bit_cast<std::uint64_t>(expected.value) == std::bit_cast<std::uint64_t>(actual.value)
                           : std::fabs(actual.value / expected.value - 1) < 1e-8);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "loop " << expected << ", engine " << actual;
}

TEST(IntegerPowerBoundaryTest, TheOneStepPowerEndsWhereTheLoopEnds)
{
    const std::vector<std::int64_t> counts = {Boundary - 1,    Boundary,         Boundary + 1,    Boundary + 2,
                                              Boundary + 1001, 3 * Boundary + 1, 3 * Boundary + 2};
    const std::array bases = {0.9, 0.4, 0.99, 0.999, 0.75, 0.6, 0.5, 0.3, 1e-300, 1.1, 2.0, -0.9, -0.4, -0.999, -1.1,
                              // near 1: normal results, or overflow and underflow late in the loop
                              0.9999, 1.0001, 0.99999, 1.00001, 1 - 0x1p-20, 1 + 0x1p-20, 1 - 0x1p-52, 1 + 0x1p-52,
                              -(1 - 0x1p-20), 0.9996, 1.0006, 1.0, -1.0, 0.0};
    int subnormalEnds = 0, faults = 0;
    for (double x : bases) {
        const std::vector<Outcome> powers = loopedPowers(x, counts);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const auto n = static_cast<std::int32_t>(counts[i]);
            const Outcome& power = powers[i];
            if (power.fault.empty() && power.value != 0 && std::fabs(power.value) < DBL_MIN) {
                // The table is about the ends: a subnormal here is where the products rest.
                ASSERT_EQ(std::fabs(static_cast<double>(static_cast<long double>(power.value) * x)),
                          std::fabs(power.value))
                    << x << "^" << n;
                ++subnormalEnds;
            }
            const Outcome inverse = reciprocal(power);
            faults += !power.fault.empty() + !inverse.fault.empty();
            EXPECT_TRUE(matches(power, engineOutcome(n, x))) << x << "^" << n;
            EXPECT_TRUE(matches(inverse, engineOutcome(-n, x))) << x << "^" << -n;
        }
    }
    EXPECT_GT(subnormalEnds, 20);
    EXPECT_GT(faults, 40);
}

// The case that showed the fault: on both sides of 2^20, 0.9's products rest at 5 units of
// 2^-1074 (5 x 0.9 = 4.5000000000000001 rounds back to 5), whose reciprocal overflows.
TEST(IntegerPowerBoundaryTest, PointNineToMinusTwoToTheTwentyAndOneMore)
{
    for (std::int32_t n : {-1048576, -1048577, -2147483647}) {
        try {
            IntegerPower(n, 0.9);
            ADD_FAILURE() << n;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.text(), Overflow) << n;
        }
    }
    EXPECT_EQ(IntegerPower(1048577, 0.9), 5 * 0x1p-1074);
    EXPECT_EQ(IntegerPower(1048577, -0.9), -5 * 0x1p-1074);
    EXPECT_EQ(IntegerPower(2147483647, 0.4), 0);
}

}  // namespace
