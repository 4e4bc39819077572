// The fast six-byte conversions against the reference ones, bit for bit, on millions of
// values: random ones over the whole exponent range and past it, exact ties, carries,
// both ends of the range, zeros, subnormal extended inputs, NaN and infinities.
#include "SixByteReference.h"

#include "common/Fault.h"
#include "common/SixByteReal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

namespace {

using Bytes = SixByteReal::Bytes;

struct Outcome {
    std::optional<FaultKind> fault;
    Bytes bytes{};
    long double widened = 0;

    bool operator==(const Outcome&) const = default;
};

Outcome fast(long double value)
{
    try {
        const SixByteReal real(value);
        return {std::nullopt, real.bytes(), real.value()};
    } catch (const Fault& fault) {
        return {fault.kind()};
    }
}

Outcome slow(long double value)
{
    try {
        const Bytes bytes = reference::narrow(value);
        return {std::nullopt, bytes, reference::widen(bytes)};
    } catch (const Fault& fault) {
        return {fault.kind()};
    }
}

// Counts the values where the two differ and reports the first few.
class Comparison {
public:
    void check(long double value)
    {
        const Outcome a = fast(value);
        const Outcome b = slow(value);
        if (a == b && (a.fault || !std::signbit(a.widened) || a.widened != 0))
            return;
        if (++failures_ <= 5)
            ADD_FAILURE() << "differs at " << std::hexfloat << value;
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// sign · significand · 2^(exponent - 63): the significand holds all 64 bits.
long double extended(bool negative, std::uint64_t significand, int exponent)
{
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return negative ? -magnitude : magnitude;
}

constexpr std::uint64_t Top = std::uint64_t(1) << 63;
constexpr std::uint64_t HalfStep = std::uint64_t(1) << 23;   // first dropped bit
constexpr std::uint64_t Dropped = (std::uint64_t(1) << 24) - 1;

// The significand's shapes that decide the rounding: anything, an exact tie, just beside
// a tie, all kept bits 1 with a tie (the carry), exact 40-bit values.
std::uint64_t shaped(std::mt19937_64& random, int shape)
{
    const std::uint64_t any = random() | Top;
    switch (shape) {
    case 0: return any;
    case 1: return (any & ~Dropped) | HalfStep;
    case 2: return (any & ~Dropped) | (HalfStep - 1);
    case 3: return (any & ~Dropped) | (HalfStep + 1);
    case 4: return ~Dropped | HalfStep;                       // carries into the exponent
    case 5: return ~Dropped | (random() & Dropped);           // carries or not
    default: return any & ~Dropped;
    }
}

TEST(SixByteIdentity, MatchesTheReferenceOverTheWholeRange)
{
    std::mt19937_64 random(12);
    Comparison comparison;
    for (int i = 0; i < 4'000'000; ++i) {
        const int shape = static_cast<int>(random() % 7);
        const int exponent = static_cast<int>(random() % 272) - 140;  // [-140, 131]
        comparison.check(extended(random() & 1, shaped(random, shape), exponent));
    }
    EXPECT_EQ(comparison.failures(), 0);
}

TEST(SixByteIdentity, MatchesTheReferenceAtBothEndsOfTheRange)
{
    std::mt19937_64 random(13);
    Comparison comparison;
    // 2^-129 .. 2^-128 round to 0 or to the smallest value, 2^126 .. 2^127 to the largest
    // or overflow.
    for (int exponent : {-130, -129, -128, -127, 125, 126, 127, 128}) {
        for (int i = 0; i < 200'000; ++i)
            comparison.check(extended(random() & 1, shaped(random, static_cast<int>(random() % 7)), exponent));
    }
    for (long double value : {0x1p-128L, 0x1p-128L - 0x1p-169L, 0x1p-128L - 0x1p-170L, 0x1p-128L - 0x1p-168L,
                              0x1p127L - 0x1p87L, 0x1p127L - 0x1p86L, 0x1p127L - 0x1p86L - 0x1p63L, 0x1p127L}) {
        comparison.check(value);
        comparison.check(-value);
    }
    EXPECT_EQ(comparison.failures(), 0);
}

TEST(SixByteIdentity, MatchesTheReferenceOnRandomEncodings)
{
    // Every valid extended encoding: random exponent fields (subnormals, infinities and
    // NaNs among them) with the explicit integer bit set as the format wants it.
    std::mt19937_64 random(14);
    Comparison comparison;
    for (int i = 0; i < 2'000'000; ++i) {
        std::uint16_t top = static_cast<std::uint16_t>(random());
        if (i % 2 == 0)  // half of them near our exponents
            top = static_cast<std::uint16_t>((top & 0x8000) | (0x3FFF - 160 + random() % 320));
        std::uint64_t significand = random();
        significand = (top & 0x7FFF) == 0 ? significand & ~Top : significand | Top;
        long double value = 0;
        std::memcpy(&value, &significand, 8);
        std::memcpy(reinterpret_cast<char*>(&value) + 8, &top, 2);
        comparison.check(value);
    }
    EXPECT_EQ(comparison.failures(), 0);
}

TEST(SixByteIdentity, MatchesTheReferenceOnSpecialValues)
{
    using limits = std::numeric_limits<long double>;
    Comparison comparison;
    for (long double value : {0.0L, -0.0L, limits::denorm_min(), limits::min(), limits::min() / 3, limits::max(),
                              limits::infinity(), limits::quiet_NaN(), limits::signaling_NaN(), 1.0L, 0x1p-129L}) {
        comparison.check(value);
        comparison.check(-value);
    }
    EXPECT_EQ(comparison.failures(), 0);
    EXPECT_EQ(fast(limits::quiet_NaN()).fault, FaultKind::InvalidOperation);
    EXPECT_EQ(fast(-limits::quiet_NaN()).fault, FaultKind::InvalidOperation);
    EXPECT_EQ(fast(-limits::infinity()).fault, FaultKind::Overflow);
    EXPECT_EQ(fast(0x1p127L).fault, FaultKind::Overflow);
}

TEST(SixByteIdentity, BytesWidenAsTheReferenceDoes)
{
    std::mt19937_64 random(15);
    int failures = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        Bytes bytes;
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        if (i % 16 == 0)
            bytes[0] = 0;
        const SixByteReal real = SixByteReal::fromBytes(bytes);
        // An exponent byte of 0 is the value 0 and comes back as all zero bytes.
        const bool same = real.value() == reference::widen(bytes) && real.bytes() == (bytes[0] == 0 ? Bytes{} : bytes);
        if (!same && ++failures <= 5)
            ADD_FAILURE() << "bytes " << int(bytes[0]) << " " << int(bytes[1]) << " ... " << int(bytes[5]);
    }
    EXPECT_EQ(failures, 0);
}

// A sum, term by term, beside the reference narrowing after every term.
class SumComparison {
public:
    void add(long double term)
    {
        std::optional<FaultKind> fastFault, slowFault;
        try {
            fast_.add(term);
        } catch (const Fault& fault) {
            fastFault = fault.kind();
        }
        try {
            slow_ = reference::narrow(reference::widen(slow_) + term);
        } catch (const Fault& fault) {
            slowFault = fault.kind();
        }
        if ((fastFault != slowFault || fast_.value().bytes() != slow_) && ++failures_ <= 5)
            ADD_FAILURE() << "after adding " << std::hexfloat << term << " to " << reference::widen(slow_);
    }
    long double sum() const { return reference::widen(slow_); }
    int failures() const { return failures_; }

private:
    SixByteSum fast_;
    Bytes slow_{};
    int failures_ = 0;
};

TEST(SixByteSum, MatchesTheReferenceAfterEveryTerm)
{
    // Terms of a few magnitudes with both signs: the sum stays in a binade for a while,
    // alternates between sizes, leaves its binade, cancels to 0 and meets ties of the grid.
    std::mt19937_64 random(16);
    for (int series = 0; series < 40'000; ++series) {
        SumComparison sum;
        const int scale = static_cast<int>(random() % 300) - 150;
        const int spread = 1 + static_cast<int>(random() % 40);
        for (int i = 0; i < 100; ++i) {
            const int shape = static_cast<int>(random() % 9);
            const int exponent = scale + static_cast<int>(random() % spread);
            long double term = extended(random() & 1, shaped(random, shape % 7), exponent);
            if (shape == 7)  // cancel the sum
                term = -sum.sum();
            if (shape == 8)  // a tie of the grid once added (when the sum's binade stays)
                term = extended(false, shaped(random, 1), exponent) - sum.sum();
            sum.add(term);
        }
        EXPECT_EQ(sum.failures(), 0) << "series " << series;
        if (sum.failures() > 0)
            break;
    }
}

TEST(SixByteSum, MatchesTheReferenceOnSumsAlternatingBetweenTwoSizes)
{
    // As an alternating series summed from its small end: every other sum is far smaller,
    // so every other sum changes binade, up and down, with random ties and carries.
    std::mt19937_64 random(17);
    for (int series = 0; series < 20'000; ++series) {
        SumComparison sum;
        const int big = static_cast<int>(random() % 250) - 125;
        const int gap = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < 100; ++i) {
            const int shape = static_cast<int>(random() % 7);
            const long double target = i % 2 == 0 ? extended(random() & 1, shaped(random, shape), big)
                                                  : extended(random() & 1, shaped(random, shape), big - gap);
            sum.add(target - sum.sum());
        }
        EXPECT_EQ(sum.failures(), 0) << "series " << series;
        if (sum.failures() > 0)
            break;
    }
}

TEST(SixByteSum, MatchesTheReferenceOnLeibnizSeries)
{
    for (int n : {0, 1, 2, 7, 100, 12345, 1'000'000}) {
        for (bool forward : {true, false}) {
            SumComparison sum;
            for (int i = 0; i <= n; ++i) {
                const int a = forward ? i : n - i;
                const long double q = 4.0L / (2 * a + 1);
                sum.add(a % 2 == 0 ? q : -q);
            }
            EXPECT_EQ(sum.failures(), 0) << n << (forward ? " forward" : " backward");
        }
    }
}

TEST(SixByteSum, FaultsAsTheNarrowingDoesAndKeepsTheSum)
{
    SumComparison sum;
    for (long double term : {0x1p126L, 0x1p-3L, 0x1p126L, std::numeric_limits<long double>::quiet_NaN(), 0x1p125L,
                             -0x1p126L, std::numeric_limits<long double>::infinity(), 0x1p-140L, -0x1p126L, -0x1p125L})
        sum.add(term);
    EXPECT_EQ(sum.failures(), 0);
}

}  // namespace
