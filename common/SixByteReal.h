#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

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
