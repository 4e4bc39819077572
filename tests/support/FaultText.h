#pragma once

#include "common/Fault.h"

#include <functional>
#include <string>

// The text of the fault the action throws, "no fault" when it throws none.
inline std::string faultText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Fault& fault) {
        return fault.text();
    }
    return "no fault";
}
