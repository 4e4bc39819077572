#pragma once

#include "common/Message.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The one exception of the suite: what the platform would report as a processor or
// run-time fault. It is thrown where the fault happens and caught only by the event
// guard of ui/, which shows the text in the general error box. Engine domain errors
// are not faults: they travel as texts (see plane/expression). The platform's texts are
// translated in the context "Fault".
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
    // what() is the original text; the interface shows message() in its language.
    Fault(FaultKind kind, Message message)
        : std::runtime_error(message.text()), kind_(kind), message_(std::move(message))
    {
    }

    FaultKind kind() const { return kind_; }
    std::string text() const { return what(); }
    const Message& message() const { return message_; }

    [[noreturn]] static void invalidOperation();
    [[noreturn]] static void divisionByZero();
    [[noreturn]] static void overflow();
    [[noreturn]] static void rangeCheck();
    [[noreturn]] static void integerOverflow();
    [[noreturn]] static void invalidFloat(std::string_view fieldText);
    [[noreturn]] static void invalidInteger(std::string_view fieldText);
    // A program's own message (its context names the place that made it).
    [[noreturn]] static void input(Message message);

private:
    FaultKind kind_;
    Message message_;
};

// A real result that must not flow on as NaN or infinity: throws the platform's fault
// for it (NaN: invalid operation, infinity: overflow) and otherwise returns it.
double checkedResult(long double value);
