#include "plane/ShortDecimal.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int MostDecimals = 17;
// Binary fractions need as many decimals as bits: 2^-24 has 24.
constexpr int MostBinaryDecimals = 24;
// A longer text is not short, whatever it says.
constexpr std::size_t LongestText = 28;
// Whole numbers of more digits than a double holds are not short.
constexpr long double LargestMantissa = 1e17L;

std::string withSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

// Drops the zeros that end a fraction, and the point if nothing is left after it.
std::string trimmed(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// The value written with exactly `decimals` digits after the point (none for 0 or fewer).
std::string fixedText(double value, int decimals)
{
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::max(decimals, 0));
    return trimmed(std::string(buffer, end.ptr));
}

// The decimal with `decimals` decimals nearest to target (a multiple of 10^-decimals), and
// the one of 2^-decimals: the latter is what a program that reads through a narrower
// binary format reads exactly, and still has no more than `decimals` decimals.
std::optional<std::string> candidate(double target, int decimals, bool dyadic)
{
    const long double scale = dyadic ? std::ldexp(1.0L, decimals) : std::pow(10.0L, decimals);
    const long double mantissa = std::nearbyint(target * scale);
    if (std::fabs(mantissa) >= LargestMantissa)
        return std::nullopt;
    if (dyadic)
        return fixedText(static_cast<double>(mantissa / scale), decimals);
    // The text is built from the whole number and the count, never from a rounded double.
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(mantissa)));
    const auto count = static_cast<int>(digits.size());
    std::string text = mantissa < 0 ? "-" : "";
    if (decimals <= 0) {
        text += digits;
        if (mantissa != 0)
            text.append(static_cast<std::size_t>(-decimals), '0');
        return trimmed(text);
    }
    const int whole = count - decimals;   // digits before the point
    if (whole <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-whole), '0');
        text += digits;
    } else {
        text.append(digits, 0, static_cast<std::size_t>(whole));
        text += '.';
        text.append(digits, static_cast<std::size_t>(whole), std::string::npos);
    }
    return trimmed(text);
}

std::optional<ExactDecimal> exactFor(const std::string& text, double target, double tolerance, char separator,
                                     const FieldReader& read)
{
    const std::string typed = withSeparator(text, separator);
    const std::optional<double> value = read(typed);
    if (!value || !std::isfinite(*value) || std::fabs(*value - target) > tolerance)
        return std::nullopt;
    if (shortestDecimal(*value, separator) != typed)
        return std::nullopt;
    return ExactDecimal{typed, *value};
}

}  // namespace

std::string shortestDecimal(double value, char separator)
{
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return withSeparator(trimmed(std::string(buffer, end.ptr)), separator);
}

std::optional<ExactDecimal> shortExactDecimal(double target, double tolerance, char separator, const FieldReader& read)
{
    if (!std::isfinite(target) || !(tolerance > 0))
        return std::nullopt;
    // From the coarsest step that can matter: a multiple of 10^k within the tolerance.
    const int first = -static_cast<int>(std::floor(std::log10(std::fabs(target) + tolerance))) - 1;
    for (int decimals = std::max(first, -MostDecimals); decimals <= MostBinaryDecimals; ++decimals)
        for (bool dyadic : {false, true}) {
            if ((dyadic && decimals <= 0) || (!dyadic && decimals > MostDecimals))
                continue;
            const std::optional<std::string> text = candidate(target, decimals, dyadic);
            if (!text || text->size() > LongestText)
                continue;
            if (auto exact = exactFor(*text, target, tolerance, separator, read))
                return exact;
        }
    return std::nullopt;
}
