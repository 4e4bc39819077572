#pragma once

// The engine's four operations against the x87 itself, for the differential test and the
// fuzz target: each result formed in extended precision and stored as a double, compared
// bit for bit with the engine's, faults included. The oracle shares no code with the engine
// (not even its store).

#include "common/Fault.h"
#include "plane/expression/Arithmetic.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace x87Oracle {

// A stored result, or the fault that storing it is.
struct Outcome {
    bool faulted = false;
    FaultKind kind = FaultKind::Input;
    std::uint64_t bits = 0;

    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o)
{
    if (o.faulted)
        return out << (o.kind == FaultKind::Overflow           ? "overflow"
                       : o.kind == FaultKind::InvalidOperation ? "invalid"
                                                               : "other fault");
    return out << std::hexfloat << std::bit_cast<double>(o.bits) << std::defaultfloat;
}

// op is one of + - * /. The volatile store makes the narrowing from the x87 register to a
// double really happen (and round) rather than be folded away.
inline Outcome x87(char op, double a, double b)
{
    volatile long double x = a, y = b;
    long double result = 0;
    switch (op) {
    case '+': result = x + y; break;
    case '-': result = x - y; break;
    case '*': result = x * y; break;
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

// The operations as the evaluators call them. Division is the arithmetic alone: the domain
// rule for divisors under 10^-15 lies in front of it.
inline Outcome engineOutcome(char op, double a, double b)
{
    return caught([&] {
        switch (op) {
        case '+': return engine::add(a, b);
        case '-': return engine::subtract(a, b);
        case '*': return engine::multiply(a, b);
        default: return engine::exact::divide(a, b);
        }
    });
}

}  // namespace x87Oracle
