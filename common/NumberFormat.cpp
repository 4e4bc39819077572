/*
 * Prints extended values through snprintf and then edits the finished string: zeros are trimmed
 * while the separator is still '.', and the requested separator goes in afterwards. The general
 * format prints in scientific form first to learn the exponent after rounding, and prints again
 * when fixed notation fits. The code searches for '.', so it relies on a numeric locale that
 * prints one.
 */
#include "NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int GeneralDigits = 15;

void replaceSeparator(std::string& text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
}

void removeTrailingZeros(std::string& mantissa)
{
    // Without a point the zeros belong to the integer: 100 must not become 1. With a point, the
    // loop below stops there at the latest.
    if (mantissa.find('.') == std::string::npos)
        return;
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
}

// %.*Lf of any magnitude (an extended value can have 4933 digits before the point).
std::string printFixed(long double value, int decimals)
{
    // The first call only measures; the extra character takes the terminator, which is dropped
    // again.
    const int length = std::snprintf(nullptr, 0, "%.*Lf", decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*Lf", decimals, value);
    text.pop_back();
    return text;
}

}  // namespace

std::string formatGeneral(long double value, char separator)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : (std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF"));

    // Round to 15 significant digits first; the decimal exponent of the rounded value
    // decides the notation (9.999999999999999 becomes 10, with two digits before the point).
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.*Le", GeneralDigits - 1, value);
    const char* exponentMark = std::strchr(scientific, 'e');
    const int exponent = std::atoi(exponentMark + 1);

    std::string text;
    if (exponent < GeneralDigits && exponent >= -5) {
        // Keeps 15 significant digits: 123.456 has exponent 2 and gets 12 decimals.
        text = printFixed(value, GeneralDigits - 1 - exponent);
        removeTrailingZeros(text);
    } else {
        std::string mantissa(static_cast<const char*>(scientific), exponentMark);
        removeTrailingZeros(mantissa);
        text = mantissa + "E" + std::to_string(exponent);
    }
    replaceSeparator(text, separator);
    return text;
}

std::string formatFixed(long double value, int decimals, int width, char separator)
{
    std::string text = printFixed(value, decimals);
    // Must come before the separator is replaced and the blanks go in, as it looks for '.' and a
    // leading '-'.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    replaceSeparator(text, separator);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}
