#pragma once

#include <array>
#include <cstdint>

// A six-byte real: byte 0 is the exponent biased by 129 (0 means the value 0), bytes 2..5
// a little-endian word holding the sign in bit 31 and the 31 high fraction bits, byte 1
// the 8 low fraction bits. With the hidden leading 1 the significand has 40 bits, so every
// value widens exactly to long double; narrowing rounds half away from zero.
class SixByteReal {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    SixByteReal() = default;  // the value 0

    // Narrowing from extended: the 40 leading significand bits, plus one in the last kept
    // bit when the first dropped bit is 1 (a carry raises the exponent). A biased exponent
    // of 0 or less gives 0; above 255 throws Fault::overflow(); NaN throws
    // Fault::invalidOperation().
    explicit SixByteReal(long double value);

    static SixByteReal fromBytes(const Bytes& bytes);

    // Exact widening.
    long double value() const;
    const Bytes& bytes() const { return bytes_; }

    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;

private:
    Bytes bytes_{};
};
