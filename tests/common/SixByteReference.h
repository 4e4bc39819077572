#pragma once

#include "common/SixByteReal.h"

// The first, plainly written six-byte conversions (byte packing through frexp and ldexp),
// kept as the reference that the fast ones must match bit for bit.
namespace reference {

SixByteReal::Bytes narrow(long double value);  // throws the same faults
long double widen(const SixByteReal::Bytes& bytes);

}  // namespace reference
