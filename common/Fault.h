#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The one exception of the suite: what the platform would report as a processor or
// run-time fault. It is thrown where the fault happens and caught only by the event
// guard of ui/, which shows the text in the general error box. Engine domain errors
// are not faults: they travel as texts (see plane/expression).
enum class FaultKind {
    InvalidOperation,  // "Invalid floating point operation"
    DivisionByZero,    // "Floating point division by zero"
    Overflow,          // "Floating point overflow"
    RangeCheck,        // "Range check error"
    IntegerOverflow,   // "Integer overflow"
    InvalidFloat,      // "'%s' is not a valid floating point value"
    InvalidInteger,    // "'%s' is not a valid integer value"
    Input,             // a clear message of our own about a field or a file
};

class Fault : public std::runtime_error {
public:
    Fault(FaultKind kind, const std::string& text) : std::runtime_error(text), kind_(kind) {}

    FaultKind kind() const { return kind_; }
    std::string text() const { return what(); }

    [[noreturn]] static void invalidOperation();
    [[noreturn]] static void divisionByZero();
    [[noreturn]] static void overflow();
    [[noreturn]] static void rangeCheck();
    [[noreturn]] static void integerOverflow();
    [[noreturn]] static void invalidFloat(std::string_view fieldText);
    [[noreturn]] static void invalidInteger(std::string_view fieldText);
    [[noreturn]] static void input(const std::string& message);

private:
    FaultKind kind_;
};

// A real result that must not flow on as NaN or infinity: throws the platform's fault
// for it (NaN: invalid operation, infinity: overflow) and otherwise returns it.
double checkedResult(long double value);
