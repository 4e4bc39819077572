#include "SixByteReference.h"

#include "common/Fault.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace reference {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the 80-bit extended format");

// The six-byte real: byte 0 the exponent biased by 129 (0: the value 0), then 39 stored
// fraction bits below a hidden 1, the sign on top of the word in bytes 2 to 5.
constexpr int SixByteBias = 129;
constexpr int StoredFractionBits = 39;
constexpr std::uint64_t HiddenOne = std::uint64_t(1) << StoredFractionBits;
// The extended format.
constexpr int ExtendedBias = 16383;
constexpr int MaximumExponentField = 0x7FFF;
constexpr std::uint64_t IntegerBit = std::uint64_t(1) << 63;
constexpr int DroppedBits = 64 - (StoredFractionBits + 1);

struct Extended {
    std::uint64_t significand;  // bit 63 is the leading 1 of a normal number
    int exponentField;
    bool negative;
};

Extended bitsOf(long double value)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &value, sizeof value);
    Extended e{};
    std::memcpy(&e.significand, raw, 8);
    const int top = raw[8] | (raw[9] << 8);
    e.exponentField = top & 0x7FFF;
    e.negative = (top & 0x8000) != 0;
    return e;
}

long double valueOf(const Extended& e)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &e.significand, 8);
    const int top = e.exponentField | (e.negative ? 0x8000 : 0);
    raw[8] = static_cast<unsigned char>(top & 0xFF);
    raw[9] = static_cast<unsigned char>(top >> 8);
    long double value = 0;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

}  // namespace

SixByteReal::Bytes narrow(long double value)
{
    SixByteReal::Bytes bytes{};
    const Extended e = bitsOf(value);
    if (e.exponentField == MaximumExponentField) {
        if ((e.significand & ~IntegerBit) != 0)
            Fault::invalidOperation();  // NaN
        Fault::overflow();              // an infinity
    }
    // Zeros and subnormal extended values (below 2^-16382) are far under the smallest
    // six-byte real, 2^-128.
    if (e.exponentField == 0 || (e.significand & IntegerBit) == 0)
        return bytes;

    // The 40 leading significand bits, plus 1 in the last when the first dropped bit is
    // 1 (half away from zero on the magnitude); a carry out raises the exponent.
    std::uint64_t kept = e.significand >> DroppedBits;
    int exponent = e.exponentField - ExtendedBias;  // of the leading 1
    if ((e.significand >> (DroppedBits - 1)) & 1) {
        ++kept;
        if (kept == HiddenOne << 1) {
            kept >>= 1;
            ++exponent;
        }
    }
    const int biased = exponent + SixByteBias;
    if (biased <= 0)
        return bytes;
    if (biased > 255)
        Fault::overflow();

    const std::uint64_t fraction = kept - HiddenOne;
    const std::uint32_t word = static_cast<std::uint32_t>(fraction >> 8) | (e.negative ? 0x80000000u : 0u);
    bytes[0] = static_cast<std::uint8_t>(biased);
    bytes[1] = static_cast<std::uint8_t>(fraction & 0xFF);
    for (int i = 0; i < 4; ++i)
        bytes[2 + i] = static_cast<std::uint8_t>((word >> (8 * i)) & 0xFF);
    return bytes;
}

long double widen(const SixByteReal::Bytes& bytes)
{
    if (bytes[0] == 0)
        return 0;
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i)
        word |= std::uint32_t(bytes[2 + i]) << (8 * i);
    const std::uint64_t fraction = (std::uint64_t(word & 0x7FFFFFFFu) << 8) | bytes[1];
    // Every six-byte exponent (2^-128 .. 2^126) is a normal extended exponent, and the
    // 40-bit significand fits the 64 bits with zeros below: exact.
    Extended e{};
    e.significand = (HiddenOne | fraction) << DroppedBits;
    e.exponentField = bytes[0] - SixByteBias + ExtendedBias;
    e.negative = (word & 0x80000000u) != 0;
    return valueOf(e);
}

}  // namespace reference
