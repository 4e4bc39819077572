// The four operations of the engine against the x87 itself: each result formed in extended
// precision and stored as a double, then compared bit for bit with what the engine's
// shortcut gives, faults included. The oracle below is written here and shares no code
// with the engine (not even its store). Millions of seeded pairs, drawn from the kinds of
// operands that make double rounding likely: sparse, short and dense significands, sums
// that straddle the extended precision, sums that nearly cancel, subnormals and the edges
// of the exponent range.
#include "plane/expression/Arithmetic.h"
#include "tests/support/X87Oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

namespace {

// Fewer pairs under the sanitizers, whose checks make every operation many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int PairsPerOperation = 500000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int PairsPerOperation = 500000;
#else
constexpr int PairsPerOperation = 3000000;
#endif
#else
constexpr int PairsPerOperation = 3000000;
#endif

using x87Oracle::caught;
using x87Oracle::engineOutcome;
using x87Oracle::Outcome;
using x87Oracle::x87;

double singleRounding(char op, double a, double b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    default: return a / b;
    }
}

constexpr std::uint64_t FractionBits = (std::uint64_t(1) << 52) - 1;

double fromParts(bool negative, std::uint64_t exponentField, std::uint64_t fraction)
{
    return std::bit_cast<double>((std::uint64_t(negative) << 63) | (exponentField << 52) | (fraction & FractionBits));
}

enum class Kind { AnyBits, Subnormal, NormalRange, Huge, Sparse, Short, Dense, Count };

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    double draw() { return draw(static_cast<Kind>(below(static_cast<unsigned>(Kind::Count)))); }

    double draw(Kind kind)
    {
        const bool negative = random_() & 1;
        switch (kind) {
        case Kind::AnyBits:  // every exponent but the one of infinities and NaNs
            return fromParts(negative, below(2047), random_());
        case Kind::Subnormal: return fromParts(negative, 0, random_());
        case Kind::NormalRange: return fromParts(negative, exponent(), random_());
        case Kind::Huge:  // at or near 2^1023: sums of two of them overflow
            return fromParts(negative, 2044 + below(3), random_());
        case Kind::Sparse: {  // one to four bits set below the hidden one
            std::uint64_t fraction = 0;
            for (unsigned n = 1 + below(4); n > 0; --n)
                fraction |= std::uint64_t(1) << below(52);
            return fromParts(negative, exponent(), fraction);
        }
        case Kind::Short:  // a 20-bit significand
            return fromParts(negative, exponent(), (random_() & ((std::uint64_t(1) << 19) - 1)) << 33);
        default:  // all ones but one
            return fromParts(negative, exponent(), FractionBits & ~(std::uint64_t(1) << below(52)));
        }
    }

    // b close to -a (for a sum) or to a (for a difference): a few units of the last place
    // away, or a scaled by 1 + 2^-k.
    double nearlyCancelling(double a, bool forSum)
    {
        double b = 0;
        if (random_() & 1) {
            const std::int64_t offset = static_cast<std::int64_t>(below(33)) - 16;
            b = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(offset));
            if (!std::isfinite(b))
                b = a;
        } else {
            b = a * (1 + std::ldexp(1.0, -static_cast<int>(1 + below(60))));
            if (!std::isfinite(b))
                b = a;
        }
        return forSum ? -b : b;
    }

    // b of some kind, scaled 40 to 75 binary places below a: its bits then fall where the
    // extended significand ends, which is where the two roundings part.
    double straddling(double a)
    {
        const double b = draw(static_cast<Kind>(1 + below(static_cast<unsigned>(Kind::Count) - 1)));
        if (b == 0 || a == 0)
            return b;
        const int shift = std::ilogb(a) - std::ilogb(b) - static_cast<int>(40 + below(36));
        return std::ldexp(b, shift);
    }

    // A significand of at most 11 bits, the kind the fused evaluator multiplies by without
    // a test for double rounding.
    double narrow()
    {
        const unsigned bits = below(11);
        const std::uint64_t fraction = bits == 0 ? 0 : (random_() >> (64 - bits)) << (52 - bits);
        return fromParts(random_() & 1, exponent(), fraction);
    }

    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }

private:
    // Mostly within 2^±40, where results stay normal; sometimes anywhere, so that results
    // overflow, underflow and become subnormal.
    std::uint64_t exponent() { return below(4) == 0 ? 1 + below(2046) : 1023 - 40 + below(81); }

    std::mt19937_64 random_;
};

struct Tally {
    long pairs = 0;
    long singleRoundingWrong = 0;  // the shortcut alone would have been wrong here
    long faults = 0;
};

::testing::AssertionResult sameOutcome(char op, double a, double b, Tally& tally)
{
    const Outcome expected = x87(op, a, b);
    const Outcome actual = engineOutcome(op, a, b);
    ++tally.pairs;
    if (expected.faulted)
        ++tally.faults;
    else if (std::bit_cast<std::uint64_t>(singleRounding(op, a, b)) != expected.bits)
        ++tally.singleRoundingWrong;
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << a << ' ' << op << ' ' << b << ": x87 " << expected
                                         << ", engine " << actual;
}

class X87DifferentialTest : public ::testing::TestWithParam<char> {};

TEST_P(X87DifferentialTest, MatchesTheX87BitForBitOnMillionsOfPairs)
{
    const char op = GetParam();
    Operands operands(0x5eed0000 + static_cast<unsigned char>(op));
    Tally tally;
    const bool isSum = op == '+' || op == '-';
    for (int i = 0; i < PairsPerOperation; ++i) {
        const double a = operands.draw();
        double b = 0;
        const unsigned how = operands.below(8);
        if (isSum && how == 0)
            b = operands.nearlyCancelling(a, op == '+');
        else if (isSum && how <= 2)
            b = operands.straddling(a);
        else
            b = operands.draw();
        if (op == '/' && b == 0)
            continue;
        ASSERT_TRUE(sameOutcome(op, a, b, tally));
        if (isSum) {  // the other order too: the shortcut must not depend on it
            ASSERT_TRUE(sameOutcome(op, b, a, tally));
        }
    }
    // The pairs must have met the cases that matter, or the comparison proves little.
    EXPECT_GT(tally.singleRoundingWrong, 100) << "of " << tally.pairs;
    EXPECT_GT(tally.faults, 100) << "of " << tally.pairs;
}

// The fused evaluator multiplies by a short constant without the test for double rounding:
// the same pairs, where the factor is short.
TEST(X87DifferentialShortProductTest, MatchesTheX87WhereTheFactorIsShort)
{
    Operands operands(0x5eed0001);
    for (int i = 0; i < PairsPerOperation / 2; ++i) {
        const double a = operands.draw();
        const double b = operands.narrow();
        ASSERT_TRUE(engine::exact::isShort(b)) << std::hexfloat << b;
        const Outcome expected = x87('*', a, b);
        const Outcome actual = caught([&] { return engine::exact::multiplyShort(a, b); });
        ASSERT_EQ(expected, actual) << std::hexfloat << a << " * " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(FourOperations, X87DifferentialTest, ::testing::Values('+', '-', '*', '/'),
                         [](const auto& testCase) {
                             switch (testCase.param) {
                             case '+': return std::string("Add");
                             case '-': return std::string("Subtract");
                             case '*': return std::string("Multiply");
                             default: return std::string("Divide");
                             }
                         });

// Cases where rounding once gives another last bit than the extended result stored.
TEST(X87KnownCaseTest, KnownDoubleRoundings)
{
    struct Case {
        char op;
        double a, b, stored;
    };
    const std::array cases = {
        Case{'/', 1.7590590496861294, 1.1970279406060176, 1.4695221306159096},
        Case{'/', 1.8975469128472471, 1.6611167199846921, 1.1423320769805589},
        // 1 + 2^-53 + 2^-64: the extended sum is the half-way point 1 + 2^-53, which goes to even.
        Case{'+', 1.0, 0x1.002p-53, 1.0},
        Case{'-', 1.0, -0x1.002p-53, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ' ' << c.op << ' ' << c.b);
        EXPECT_NE(singleRounding(c.op, c.a, c.b), c.stored);  // the case is one that matters
        EXPECT_EQ(x87(c.op, c.a, c.b), (Outcome{false, FaultKind::Input, std::bit_cast<std::uint64_t>(c.stored)}));
        EXPECT_EQ(engineOutcome(c.op, c.a, c.b), x87(c.op, c.a, c.b));
    }
}

}  // namespace
