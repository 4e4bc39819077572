#include "Fault.h"

#include <cmath>

void Fault::invalidOperation() { throw Fault(FaultKind::InvalidOperation, "Invalid floating point operation"); }
void Fault::divisionByZero() { throw Fault(FaultKind::DivisionByZero, "Floating point division by zero"); }
void Fault::overflow() { throw Fault(FaultKind::Overflow, "Floating point overflow"); }
void Fault::rangeCheck() { throw Fault(FaultKind::RangeCheck, "Range check error"); }
void Fault::integerOverflow() { throw Fault(FaultKind::IntegerOverflow, "Integer overflow"); }

void Fault::invalidFloat(std::string_view fieldText)
{
    throw Fault(FaultKind::InvalidFloat, "'" + std::string(fieldText) + "' is not a valid floating point value");
}

void Fault::invalidInteger(std::string_view fieldText)
{
    throw Fault(FaultKind::InvalidInteger, "'" + std::string(fieldText) + "' is not a valid integer value");
}

void Fault::input(const std::string& message) { throw Fault(FaultKind::Input, message); }

double checkedResult(long double value)
{
    if (std::isnan(value))
        Fault::invalidOperation();
    // Narrowing to 64 bits can overflow even when the extended value was finite.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        Fault::overflow();
    return stored;
}
