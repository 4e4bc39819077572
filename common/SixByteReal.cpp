#include "SixByteReal.h"

#include "Fault.h"

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

namespace {

constexpr int ExponentBias = 129;
constexpr int SignificandBits = 40;
constexpr std::uint64_t HiddenBit = std::uint64_t(1) << (SignificandBits - 1);

}  // namespace

SixByteReal::SixByteReal(long double value)
{
    if (std::isnan(value))
        Fault::invalidOperation();
    if (std::isinf(value))
        Fault::overflow();
    if (value == 0)
        return;

    const bool negative = std::signbit(value);
    int exponent = 0;
    // frexpl gives a fraction in [0.5, 1): scaling by 2^64 yields the whole 64-bit
    // significand (subnormal inputs have fewer bits but are far below our range anyway).
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));

    std::uint64_t kept = significand >> (64 - SignificandBits);
    const bool firstDroppedBit = (significand >> (64 - SignificandBits - 1)) & 1;
    if (firstDroppedBit) {
        ++kept;
        if (kept == (HiddenBit << 1)) {  // 1.111..1 rounded up to 10.000..0
            kept = HiddenBit;
            ++exponent;
        }
    }

    // value = 1.f * 2^(exponent - 1)
    const int biased = exponent - 1 + ExponentBias;
    if (biased <= 0)
        return;
    if (biased > 255)
        Fault::overflow();

    const std::uint64_t storedFraction = kept & (HiddenBit - 1);  // 39 bits
    const auto word = static_cast<std::uint32_t>(storedFraction >> 8) | (negative ? 0x80000000u : 0u);
    bytes_[0] = static_cast<std::uint8_t>(biased);
    bytes_[1] = static_cast<std::uint8_t>(storedFraction & 0xFF);
    for (int i = 0; i < 4; ++i)
        bytes_[2 + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

SixByteReal SixByteReal::fromBytes(const Bytes& bytes)
{
    SixByteReal result;
    result.bytes_ = bytes;
    return result;
}

long double SixByteReal::value() const
{
    if (bytes_[0] == 0)
        return 0;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t(bytes_[2 + i]) << (8 * i);
    const std::uint64_t significand = HiddenBit | (std::uint64_t(word & 0x7FFFFFFFu) << 8) | bytes_[1];
    const long double magnitude = std::ldexp(static_cast<long double>(significand),
                                             int(bytes_[0]) - ExponentBias - (SignificandBits - 1));
    return (word & 0x80000000u) ? -magnitude : magnitude;
}
