#include "FieldReaders.h"

#include "Fault.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text in the form the C conversions take ('.' as separator, 'e' for the exponent),
// or nullopt when it is not a plain decimal number.
std::optional<std::string> normalizeDecimal(std::string_view text, char separator)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';  // from_chars takes no plus sign
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        out += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == separator) {
        out += '.';
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            out += text[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            out += text[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return out;
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// Converts a normalized text to Real, correctly rounded. nullopt when the magnitude is
// beyond Real's range; below its range the result is 0 (or a subnormal).
template <typename Real>
std::optional<Real> convert(const std::string& normalized)
{
    if constexpr (std::is_same_v<Real, long double>) {
        char* end = nullptr;
        const long double value = strtold_l(normalized.c_str(), &end, cLocale());
        if (std::isinf(value))
            return std::nullopt;
        return value;
    } else {
        Real value = 0;
        const auto [end, ec] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
        if (ec == std::errc())
            return value;
        // Out of range: decide whether it over- or underflowed from the exact conversion in
        // the wider type, whose range covers every magnitude where Real gives up.
        char* wideEnd = nullptr;
        const long double wide = strtold_l(normalized.c_str(), &wideEnd, cLocale());
        if (std::isinf(wide) || std::fabs(wide) > 1)
            return std::nullopt;
        return normalized[0] == '-' ? -Real(0) : Real(0);
    }
}

template <typename Real>
std::optional<Real> parse(std::string_view text, char separator)
{
    const auto normalized = normalizeDecimal(text, separator);
    if (!normalized)
        return std::nullopt;
    return convert<Real>(*normalized);
}

template <typename Real>
Real read(std::string_view text, char separator)
{
    const auto value = parse<Real>(text, separator);
    if (!value)
        Fault::invalidFloat(text);
    return *value;
}

}  // namespace

std::optional<long double> parseExtended(std::string_view text, char separator)
{
    return parse<long double>(text, separator);
}
std::optional<double> parseDouble(std::string_view text, char separator) { return parse<double>(text, separator); }
std::optional<float> parseSingle(std::string_view text, char separator) { return parse<float>(text, separator); }

long double readExtended(std::string_view text, char separator) { return read<long double>(text, separator); }
double readDouble(std::string_view text, char separator) { return read<double>(text, separator); }
float readSingle(std::string_view text, char separator) { return read<float>(text, separator); }

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    // Accumulate the magnitude with a bound, so that any number of digits is safe.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t readInteger(std::string_view text)
{
    const auto value = parseInteger(text);
    if (!value)
        Fault::invalidInteger(text);
    return *value;
}
