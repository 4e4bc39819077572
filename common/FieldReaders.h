#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reading the plain fields of a panel (formula fields go through the expression engine).
//
// A plain decimal number is exactly: an optional sign, digits with at most one decimal
// separator among or after or before them (at least one digit in all), and an optional
// exponent (E or e, an optional sign, one or more digits). Nothing else is accepted: no
// blanks around it, no group separators, no "inf" or "nan", no hexadecimal form. The
// separator is a parameter: the locale's one for most fields, '.' where a field always
// uses the point. A number beyond the range of the target type is a conversion error;
// one below its smallest magnitude becomes 0 or a subnormal, as underflow is silent.
//
// The Parse* forms answer nullopt on a text they refuse; the Read* forms throw
// Fault::invalidFloat / Fault::invalidInteger carrying the field's text.

constexpr char PointSeparator = '.';

std::optional<long double> parseExtended(std::string_view text, char separator);
std::optional<double> parseDouble(std::string_view text, char separator);
std::optional<float> parseSingle(std::string_view text, char separator);

long double readExtended(std::string_view text, char separator);
double readDouble(std::string_view text, char separator);
float readSingle(std::string_view text, char separator);

// A whole number: an optional sign and one or more decimal digits, within the 32-bit
// signed range.
std::optional<std::int32_t> parseInteger(std::string_view text);
std::int32_t readInteger(std::string_view text);
