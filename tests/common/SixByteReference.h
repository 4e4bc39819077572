#pragma once

#include "common/SixByteReal.h"

// The six-byte conversions written from the two formats' definitions alone, in integer
// arithmetic on the bits of the 80-bit extended format (64-bit significand with its
// leading 1 stored, 15-bit exponent biased by 16383, sign bit on top), sharing nothing
// with SixByteReal: the reference that the fast conversions must match bit for bit.
namespace reference {

SixByteReal::Bytes narrow(long double value);  // throws the same faults
long double widen(const SixByteReal::Bytes& bytes);

}  // namespace reference
