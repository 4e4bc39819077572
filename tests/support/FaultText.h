#pragma once

#include "common/Fault.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// The fault the action throws, if it throws one.
inline std::optional<Fault> faultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Fault& fault) {
        return fault;
    }
    return std::nullopt;
}

// The text of the fault the action throws, "no fault" when it throws none.
inline std::string faultText(const std::function<void()>& action)
{
    const std::optional<Fault> fault = faultOf(action);
    return fault ? fault->text() : "no fault";
}

// The kind of the fault the action throws, if it throws one.
inline std::optional<FaultKind> faultKindOf(const std::function<void()>& action)
{
    const std::optional<Fault> fault = faultOf(action);
    return fault ? std::optional(fault->kind()) : std::nullopt;
}

// Throws the fault of that kind, as the place that finds it would; the two field faults
// and the input fault carry a sample text.
[[noreturn]] inline void throwFault(FaultKind kind)
{
    switch (kind) {
    case FaultKind::InvalidOperation: Fault::invalidOperation();
    case FaultKind::DivisionByZero: Fault::divisionByZero();
    case FaultKind::Overflow: Fault::overflow();
    case FaultKind::RangeCheck: Fault::rangeCheck();
    case FaultKind::IntegerOverflow: Fault::integerOverflow();
    case FaultKind::InvalidFloat: Fault::invalidFloat("1,5x");
    case FaultKind::InvalidInteger: Fault::invalidInteger("dvě");
    case FaultKind::Input: Fault::input(Message::literal("Soubor nelze zapsat"));
    }
    throw std::logic_error("unknown fault kind");
}
