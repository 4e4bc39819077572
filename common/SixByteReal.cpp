/*
 * Packs and unpacks the six bytes, and holds the out-of-line parts of narrowing and summing: the
 * refusal of values that do not fit, and the binade lookup that gives the running sum its next
 * guess.
 */
#include "SixByteReal.h"

#include "Fault.h"

namespace {

constexpr int ExponentBias = 129;
constexpr int SignificandBits = 40;
constexpr std::uint64_t HiddenBit = std::uint64_t(1) << (SignificandBits - 1);

}  // namespace

// NaN arrives here because its comparison with the overflow limit is false; infinities and values
// too large take the second path.
void SixByteReal::refuse(long double value)
{
    if (std::isnan(value))
        Fault::invalidOperation();
    Fault::overflow();
}

SixByteReal SixByteReal::fromBytes(const Bytes& bytes)
{
    SixByteReal result;
    if (bytes[0] == 0)
        return result;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t(bytes[2 + i]) << (8 * i);
    // With byte 0 at 129 and the rest 0 the significand is 2^39, scaled by 2^-39: the value 1.
    const std::uint64_t significand = HiddenBit | (std::uint64_t(word & 0x7FFFFFFFu) << 8) | bytes[1];
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), int(bytes[0]) - ExponentBias - (SignificandBits - 1));
    result.value_ = (word & 0x80000000u) ? -magnitude : magnitude;
    return result;
}

SixByteReal::Bytes SixByteReal::bytes() const
{
    Bytes bytes{};
    if (value_ == 0)
        return bytes;
    int exponent = 0;
    // |value| = fraction·2^exponent with the fraction in [0.5, 1) and 40 significant bits.
    const long double fraction = std::frexp(std::fabs(value_), &exponent);
    // Exact, since the value already lies on the 40-bit grid; the cast drops nothing.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, SignificandBits));
    const std::uint64_t storedFraction = significand & (HiddenBit - 1);  // 39 bits
    const auto word = static_cast<std::uint32_t>(storedFraction >> 8) | (std::signbit(value_) ? 0x80000000u : 0u);
    bytes[0] = static_cast<std::uint8_t>(exponent - 1 + ExponentBias);
    bytes[1] = static_cast<std::uint8_t>(storedFraction & 0xFF);
    for (int i = 0; i < 4; ++i)
        bytes[2 + i] = static_cast<std::uint8_t>(word >> (8 * i));
    return bytes;
}

int sixbyte::binadeOf(long double value)
{
    if (value == 0)
        return None;
    int exponent = 0;
    // The fraction is in [0.5, 1), so 1 gives exponent 1 and binade 0.
    std::frexp(value, &exponent);
    return exponent - 1;
}
