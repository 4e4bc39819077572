/*
 * Gives generated machine code plain functions to call for the engine's functions, its general
 * power and its whole powers, and picks one by function code. Helpers that can fail turn a caught
 * Fault into a status beside the value 0; a domain error leaves the same way, as a status, but
 * without an exception. Sin, Cos and Arctan also have a shorter form that returns the double
 * alone.
 */
#include "NativeHelpers.h"

#include "FunctionValues.h"
#include "Kernels.h"
#include "Native.h"
#include "Translate.h"

namespace native {

using namespace engine;

namespace {

// The code is a template argument, so each function has its own helper and a call passes only the
// argument.
template <unsigned char FunctionCode>
HelperResult functionHelper(double argument) noexcept
{
    try {
        DomainError error = DomainError::None;
        const double value = applyFunction(FunctionCode, argument, error);
        // The value is returned whatever the error is, so the status must be read before the value
        // is used.
        return {value, statusOf(error)};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

// The code calls sin and cos straight in the kernel: the interpreter's values
// (functionValues::sin and cos stored), without the extended value where the double is
// certain without it, and without a jump through a helper of ours.
constexpr InfallibleHelper sineHelper = kernel::storedSin;
constexpr InfallibleHelper cosineHelper = kernel::storedCos;
double arctangentHelper(double argument) noexcept { return static_cast<double>(functionValues::atan(argument)); }

}  // namespace

HelperResult powerHelper(double base, double exponent) noexcept
{
    try {
        DomainError error = DomainError::None;
        const double value = power(base, exponent, error);
        return {value, statusOf(error)};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

HelperResult integerPowerHelper(std::int32_t n, double base) noexcept
{
    try {
        // IntegerPower is given no DomainError, so the status is either Done or the one made from
        // a Fault.
        return {IntegerPower(n, base), nativeStatus::Done};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

InfallibleHelper infallibleHelperOf(unsigned char code)
{
    switch (code) {
    case Code::Sin: return sineHelper;
    case Code::Cos: return cosineHelper;
    case Code::Arctan: return arctangentHelper;
    default: return nullptr;
    }
}

std::size_t recentTableOf(unsigned char code)
{
    switch (code) {
    case Code::Sin: return 0;
    case Code::Cos: return 1;
    // Arctan gets 2 here, but so does every code except Sin and Cos: the answer does not show
    // whether a function has a short helper.
    default: return 2;
    }
}

FunctionHelper functionHelperOf(unsigned char code)
{
    switch (code) {
    case Code::Sin: return functionHelper<Code::Sin>;
    case Code::Cos: return functionHelper<Code::Cos>;
    case Code::Exp: return functionHelper<Code::Exp>;
    case Code::Ln: return functionHelper<Code::Ln>;
    case Code::Arctan: return functionHelper<Code::Arctan>;
    case Code::Tan: return functionHelper<Code::Tan>;
    case Code::Sqr: return functionHelper<Code::Sqr>;
    case Code::Sqrt: return functionHelper<Code::Sqrt>;
    case Code::Abs: return functionHelper<Code::Abs>;
    case Code::Arcsin: return functionHelper<Code::Arcsin>;
    case Code::Arccos: return functionHelper<Code::Arccos>;
    case Code::Fa: return functionHelper<Code::Fa>;
    case Code::Trunc: return functionHelper<Code::Trunc>;
    // Negation and every unlisted code land here, so the result is never null and does not confirm
    // that the code is known.
    default: return functionHelper<Code::Negation>;
    }
}

std::vector<NamedHelper> namedHelpers()
{
    std::vector<NamedHelper> helpers = {
        {reinterpret_cast<const void*>(sineHelper), "sineHelper"},
        {reinterpret_cast<const void*>(cosineHelper), "cosineHelper"},
        {reinterpret_cast<const void*>(arctangentHelper), "arctangentHelper"},
        {reinterpret_cast<const void*>(powerHelper), "powerHelper"},
        {reinterpret_cast<const void*>(integerPowerHelper), "integerPowerHelper"},
    };
    // Relies on the function codes being contiguous: 0xC8 to 0xD4 adds 13 helpers, and a function
    // code outside that range would not be listed.
    for (unsigned code = Code::Sin; code <= Code::Trunc; ++code) {
        const auto function = static_cast<unsigned char>(code);
        helpers.push_back({reinterpret_cast<const void*>(functionHelperOf(function)),
                           "functionHelper<" + std::string(functionNameOf(function)) + ">"});
    }
    return helpers;
}

}  // namespace native
