#pragma once

#include <functional>
#include <optional>
#include <string>

// Short window texts that say exactly what the program reads. A program reads a field its
// own way (a formula, a plain decimal number, through a six-byte real); a text is exact
// when the value read from it prints back, as its shortest round-trip decimal, as the text
// itself. "0.1" is exact for a program that reads doubles and not for one that narrows to
// 40 bits on the way; "0.125" is exact for both.

// How a program reads a field: the value, or nothing when the text is refused.
using FieldReader = std::function<std::optional<double>(const std::string& text)>;

struct ExactDecimal {
    std::string text;
    double value = 0;
};

// The shortest round-trip decimal of `value` in plain notation (no exponent), with the
// given decimal separator.
std::string shortestDecimal(double value, char separator);

// The text with the fewest decimals whose value lies within `tolerance` of `target` and is
// exact for `read`; nothing when no text of up to 17 decimals (24 for binary fractions)
// and 28 characters is.
std::optional<ExactDecimal> shortExactDecimal(double target, double tolerance, char separator, const FieldReader& read);
