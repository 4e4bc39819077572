/*
 * Turns each kind of fault into a thrown Fault with its fixed text, and guards real results
 * through checkedResult. The texts are marked for translation where they stand and thrown
 * untranslated, with the offending field text as an argument for %1.
 */
#include "Fault.h"

#include <cmath>

namespace {

[[noreturn]] void fail(FaultKind kind, const char* text, std::vector<Message> arguments = {})
{
    throw Fault(kind, Message{"Fault", text, std::move(arguments)});
}

}  // namespace

void Fault::invalidOperation()
{
    fail(FaultKind::InvalidOperation, SUITE_TRANSLATE_NOOP("Fault", "Invalid floating point operation"));
}
void Fault::divisionByZero()
{
    fail(FaultKind::DivisionByZero, SUITE_TRANSLATE_NOOP("Fault", "Floating point division by zero"));
}
void Fault::overflow() { fail(FaultKind::Overflow, SUITE_TRANSLATE_NOOP("Fault", "Floating point overflow")); }
void Fault::rangeCheck() { fail(FaultKind::RangeCheck, SUITE_TRANSLATE_NOOP("Fault", "Range check error")); }
void Fault::integerOverflow() { fail(FaultKind::IntegerOverflow, SUITE_TRANSLATE_NOOP("Fault", "Integer overflow")); }

void Fault::invalidFloat(std::string_view fieldText)
{
    fail(FaultKind::InvalidFloat, SUITE_TRANSLATE_NOOP("Fault", "'%1' is not a valid floating point value"),
         {Message::literal(std::string(fieldText))});
}

void Fault::invalidInteger(std::string_view fieldText)
{
    fail(FaultKind::InvalidInteger, SUITE_TRANSLATE_NOOP("Fault", "'%1' is not a valid integer value"),
         {Message::literal(std::string(fieldText))});
}

// The message comes with its own context, so it bypasses fail, which would set "Fault".
void Fault::input(Message message) { throw Fault(FaultKind::Input, std::move(message)); }

double checkedResult(long double value)
{
    // NaN needs its own test, as isinf is false for it. Where long double is wider, 1e400 is
    // finite here but infinite once stored, hence the second test on the narrowed value.
    if (std::isnan(value))
        Fault::invalidOperation();
    // Narrowing to 64 bits can overflow even when the extended value was finite.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        Fault::overflow();
    return stored;
}
