#include "SixByteReference.h"

#include "common/Fault.h"

#include <cmath>

namespace reference {

namespace {

constexpr int ExponentBias = 129;
constexpr int SignificandBits = 40;
constexpr std::uint64_t HiddenBit = std::uint64_t(1) << (SignificandBits - 1);

}  // namespace

SixByteReal::Bytes narrow(long double value)
{
    SixByteReal::Bytes bytes{};
    if (std::isnan(value))
        Fault::invalidOperation();
    if (std::isinf(value))
        Fault::overflow();
    if (value == 0)
        return bytes;

    const bool negative = std::signbit(value);
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));

    std::uint64_t kept = significand >> (64 - SignificandBits);
    const bool firstDroppedBit = (significand >> (64 - SignificandBits - 1)) & 1;
    if (firstDroppedBit) {
        ++kept;
        if (kept == (HiddenBit << 1)) {
            kept = HiddenBit;
            ++exponent;
        }
    }

    const int biased = exponent - 1 + ExponentBias;
    if (biased <= 0)
        return bytes;
    if (biased > 255)
        Fault::overflow();

    const std::uint64_t storedFraction = kept & (HiddenBit - 1);
    const auto word = static_cast<std::uint32_t>(storedFraction >> 8) | (negative ? 0x80000000u : 0u);
    bytes[0] = static_cast<std::uint8_t>(biased);
    bytes[1] = static_cast<std::uint8_t>(storedFraction & 0xFF);
    for (int i = 0; i < 4; ++i)
        bytes[2 + i] = static_cast<std::uint8_t>(word >> (8 * i));
    return bytes;
}

long double widen(const SixByteReal::Bytes& bytes)
{
    if (bytes[0] == 0)
        return 0;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t(bytes[2 + i]) << (8 * i);
    const std::uint64_t significand = HiddenBit | (std::uint64_t(word & 0x7FFFFFFFu) << 8) | bytes[1];
    const long double magnitude = std::ldexp(static_cast<long double>(significand),
                                             int(bytes[0]) - ExponentBias - (SignificandBits - 1));
    return (word & 0x80000000u) ? -magnitude : magnitude;
}

}  // namespace reference
