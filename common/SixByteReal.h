#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

// A six-byte real: byte 0 is the exponent biased by 129 (0 means the value 0), bytes 2..5
// a little-endian word holding the sign in bit 31 and the 31 high fraction bits, byte 1
// the 8 low fraction bits. With the hidden leading 1 the significand has 40 bits, so every
// value widens exactly to long double; narrowing rounds half away from zero.
//
// The value is kept widened (a long double on the 40-bit grid): sums narrow after every
// term, and packing and unpacking bytes each time cost more than the sum itself. The bytes
// are built only when asked for.
class SixByteReal {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    SixByteReal() = default;  // the value 0

    // Narrowing from extended: the 40 leading significand bits, plus one in the last kept
    // bit when the first dropped bit is 1 (a carry raises the exponent). A biased exponent
    // of 0 or less gives 0; above 255 throws Fault::overflow(); NaN throws
    // Fault::invalidOperation().
    explicit SixByteReal(long double value);

    // Every exponent byte of 0 is the value 0, whatever the other bytes hold.
    static SixByteReal fromBytes(const Bytes& bytes);

    // Exact widening.
    long double value() const { return value_; }
    Bytes bytes() const;

    // One value, one encoding: zero is always +0, so equal values are equal bytes.
    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;

private:
    [[noreturn]] static void refuse(long double value);

    long double value_ = 0;
};

inline SixByteReal::SixByteReal(long double value)
{
    // From the half-way point above the largest value (2 - 2^-39)·2^126 up everything
    // rounds to 2^127 or beyond; below the half-way point under the smallest, 2^-128,
    // everything rounds into biased exponent 0.
    constexpr long double RoundsToOverflow = 0x1p127L - 0x1p86L;
    constexpr long double RoundsToZero = 0x1p-128L - 0x1p-169L;
    const long double magnitude = std::fabs(value);
    if (!(magnitude < RoundsToOverflow))
        refuse(value);
    if (magnitude < RoundsToZero)
        return;

    // Veltkamp's splitting: p - (p - v) with p = v·(2^k + 1) is v rounded to nearest at
    // 64 - k bits in extended arithmetic. Only the tie-breaking may differ from ours.
    constexpr long double Split40 = 0x1p24L + 1;
    constexpr long double Split41 = 0x1p23L + 1;
    const long double p40 = value * Split40;
    long double kept = p40 - (p40 - value);
    if (kept != value) {
        // Fits in 41 bits but not in 40: exactly half-way, and half-way goes away from zero.
        const long double p41 = value * Split41;
        if (p41 - (p41 - value) == value && std::fabs(kept) < magnitude)
            kept += 2 * (value - kept);
    }
    value_ = kept;
}

namespace sixbyte {

constexpr int Lowest = -128;  // binades [2^e, 2^(e+1)) of the six-byte reals
constexpr int Highest = 126;
constexpr int None = Lowest - 1;  // the binade given to 0

// Exact in double: 2^-168 .. 2^127 and 3·2^-105 .. 3·2^149.
struct Binade {
    double low;       // 2^e
    double high;      // 2^(e+1)
    double halfStep;  // 2^(e-40), half a step of the 40-bit grid
    double bias;      // 1.5·2^(e+24), whose last significand bit is worth a step
};

constexpr double powerOfTwo(int k)
{
    double p = 1;
    for (; k > 0; --k)
        p *= 2;
    for (; k < 0; ++k)
        p /= 2;
    return p;
}

constexpr std::array<Binade, Highest - Lowest + 1> makeBinades()
{
    std::array<Binade, Highest - Lowest + 1> table{};
    for (int e = Lowest; e <= Highest; ++e)
        table[e - Lowest] = {powerOfTwo(e), powerOfTwo(e + 1), powerOfTwo(e - 40), 3 * powerOfTwo(e + 23)};
    return table;
}

inline constexpr std::array<Binade, Highest - Lowest + 1> binades = makeBinades();

int binadeOf(long double value);  // None for 0

}  // namespace sixbyte

// Sums terms as s = SixByteReal(s.value() + term) does, with the same sum after every
// term, in fewer dependent extended operations than the narrowing's four.
//
// It guesses that the new sum lies in the binade [2^e, 2^(e+1)) of the sum two terms back,
// which holds for sums that stay in a binade and for sums that alternate between two sizes
// (an alternating series summed from its small end). With the bias M = 1.5·2^(e+24),
// (v + M) - M rounds v to the 40-bit grid of that binade. When the old sum lies on that
// grid already (its binade is not below e) the sum is the old sum plus the term so rounded,
// one dependent addition; otherwise the extended sum is rounded, three. The guess is kept
// only when the new sum lies strictly inside the binade and less than half a step from the
// extended sum: then it is the narrowing of that sum, however it was reached. Everything
// else (a new binade, a tie of the grid, NaN, overflow) takes the narrowing itself.
class SixByteSum {
public:
    void add(long double term)
    {
        const long double extended = sum_ + term;  // what the narrowing rounds
        if (guess_ != sixbyte::None) {
            const sixbyte::Binade& b = sixbyte::binades[guess_ - sixbyte::Lowest];
            const long double bias = b.bias;
            // The term's rounding is exact only for terms below 2^(e+23); a sum at most 20
            // binades above e keeps every term that can end in binade e below that.
            const bool sumOnGrid = guess_ <= binade_ && binade_ <= guess_ + 20;
            const long double sum = sumOnGrid ? sum_ + ((term + bias) - bias) : (extended + bias) - bias;
            if (std::fabs(sum) > b.low && std::fabs(sum) < b.high && std::fabs(extended - sum) < b.halfStep) {
                sum_ = sum;
                std::swap(guess_, binade_);
                return;
            }
        }
        sum_ = SixByteReal(extended).value();
        guess_ = binade_;
        binade_ = sixbyte::binadeOf(sum_);
    }

    SixByteReal value() const { return SixByteReal(sum_); }

private:
    long double sum_ = 0;
    int binade_ = sixbyte::None;  // of sum_
    int guess_ = sixbyte::None;   // for the next sum: the binade of the sum before sum_
};
