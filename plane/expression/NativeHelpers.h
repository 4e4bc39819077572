#pragma once

// What the machine code calls (Native.h). The functions, the general power and the long whole
// powers are the engine's own C++, so their values are the interpreter's by definition. They
// answer in two registers (the value in xmm0, the status in eax) and never throw: a Fault is
// caught and becomes a status. Internal to the code generator.

#include "Arithmetic.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace native {

struct HelperResult {
    double value;
    std::uint32_t status;
};

constexpr std::uint32_t statusOf(engine::DomainError error) { return static_cast<std::uint32_t>(error); }

using FunctionHelper = HelperResult (*)(double) noexcept;

// sin, cos and arctan of a finite double are finite and never a domain error: the code
// calls these without a status to test, and without the general helper's dispatch, which
// cost a fifth of a sine. The values are the interpreter's (the extended value stored).
using InfallibleHelper = double (*)(double) noexcept;

HelperResult powerHelper(double base, double exponent) noexcept;
HelperResult integerPowerHelper(std::int32_t n, double base) noexcept;
FunctionHelper functionHelperOf(unsigned char code);
// Null for a function that may fail.
InfallibleHelper infallibleHelperOf(unsigned char code);
// The function's table in RecentValues.
std::size_t recentTableOf(unsigned char code);

// Every helper with its name: a listing shows the name, since the address changes from run
// to run.
struct NamedHelper {
    const void* address;
    std::string name;
};
std::vector<NamedHelper> namedHelpers();

}  // namespace native
