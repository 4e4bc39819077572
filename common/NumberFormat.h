#pragma once

#include <string>

// The general format: the value rounded to 15 significant digits, trailing zeros and a
// trailing separator removed. Fixed notation while the value has at most 15 digits before
// the separator and is at least 0.00001 in magnitude, otherwise scientific ("1E20",
// "-1.5E-7"). Zero is "0".
std::string formatGeneral(long double value, char separator);

// Fixed notation with exactly `decimals` decimals, padded with blanks on the left to at
// least `width` characters ("-0.50", " 0.9500000000"). A value that rounds to zero is
// written without a minus sign.
std::string formatFixed(long double value, int decimals, int width, char separator = '.');
