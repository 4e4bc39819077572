// The engine's four operations against the x87: the result formed in extended precision and
// stored as a double must be the engine's to the bit, and the engine must fault exactly where
// that stored result is infinite (overflow) or NaN (invalid operation). Any difference aborts.
//
// Input: a byte of mode (bits 0-1 the operation; bit 2 moves b's exponent to a's minus the
// byte of offset, so that b's bits can fall where the extended significand ends), the byte of
// offset, then a and b as the bits of two doubles.
#include "FuzzInput.h"
#include "common/Fault.h"
#include "plane/expression/Arithmetic.h"
#include "tests/support/X87Oracle.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using x87Oracle::caught;
using x87Oracle::engineOutcome;
using x87Oracle::x87;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    const std::uint8_t offset = input.byte();
    const double a = input.real();
    double b = input.real();
    // The engine only ever holds finite values; a divisor of 0 never reaches the arithmetic.
    if (!std::isfinite(a) || !std::isfinite(b))
        return 0;
    if ((mode & 4) && a != 0 && b != 0) {
        b = std::ldexp(b, std::ilogb(a) - std::ilogb(b) - offset);
        if (!std::isfinite(b))
            return 0;
    }
    const char op = "+-*/"[mode & 3];
    if (op == '/' && b == 0)
        return 0;
    if (!(engineOutcome(op, a, b) == x87(op, a, b)))
        std::abort();
    // The fused evaluator's product with a short constant, where b is one.
    if (op == '*' && engine::exact::isShort(b) &&
        !(caught([&] { return engine::exact::multiplyShort(a, b); }) == x87(op, a, b)))
        std::abort();
    return 0;
}
