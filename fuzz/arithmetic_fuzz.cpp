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

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

struct Outcome {
    bool faulted = false;
    FaultKind kind = FaultKind::Input;
    std::uint64_t bits = 0;

    bool operator==(const Outcome&) const = default;
};

// The oracle, sharing no code with the engine: the volatile store makes the narrowing
// from the x87 register to a double really happen.
Outcome x87(unsigned op, double a, double b)
{
    volatile long double x = a, y = b;
    long double result = 0;
    switch (op) {
    case 0: result = x + y; break;
    case 1: result = x - y; break;
    case 2: result = x * y; break;
    default: result = x / y; break;
    }
    volatile double stored = static_cast<double>(result);
    const double value = stored;
    if (std::isnan(value))
        return {true, FaultKind::InvalidOperation, 0};
    if (std::isinf(value))
        return {true, FaultKind::Overflow, 0};
    return {false, FaultKind::Input, std::bit_cast<std::uint64_t>(value)};
}

template <typename Operation>
Outcome caught(Operation operation)
{
    try {
        return {false, FaultKind::Input, std::bit_cast<std::uint64_t>(operation())};
    } catch (const Fault& fault) {
        return {true, fault.kind(), 0};
    }
}

Outcome engineOutcome(unsigned op, double a, double b)
{
    return caught([&] {
        switch (op) {
        case 0: return engine::add(a, b);
        case 1: return engine::subtract(a, b);
        case 2: return engine::multiply(a, b);
        default: return engine::exact::divide(a, b);
        }
    });
}

}  // namespace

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
    const unsigned op = mode & 3;
    if (op == 3 && b == 0)
        return 0;
    if (!(engineOutcome(op, a, b) == x87(op, a, b)))
        std::abort();
    // The fused evaluator's product with a short constant, where b is one.
    if (op == 2 && engine::exact::isShort(b) &&
        !(caught([&] { return engine::exact::multiplyShort(a, b); }) == x87(op, a, b)))
        std::abort();
    return 0;
}
