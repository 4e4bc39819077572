#pragma once

#include "common/Fault.h"

#include <functional>
#include <optional>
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
