#include "programs/numeric/NumericDemos.h"

#include "common/Fault.h"
#include "programs/numeric/FixedPointSum.h"

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

const char* const SeriesTooLongMessage =
    SUITE_TRANSLATE_NOOP("numeric", "Počet členů musí být menší než 1073741824 (2^30).");

double powerAsProduct(std::int64_t n)
{
    double x = 1.0;
    const long double factor = static_cast<long double>(n + 1);
    const long double divisor = static_cast<long double>(n);
    for (std::int64_t i = 0; i < n; ++i)
        x = static_cast<double>((factor * x) / divisor);
    return x;
}

std::int32_t wrappedPower(std::int64_t base, std::int64_t n)
{
    // Unsigned multiplication wraps by definition; its low 32 bits are those of the
    // signed product, and the final conversion is two's complement (C++20).
    const auto factor = static_cast<std::uint32_t>(base);
    std::uint32_t power = 1;
    for (std::int64_t i = 0; i < n; ++i)
        power *= factor;
    return static_cast<std::int32_t>(power);
}

long double powerAsQuotient(std::int64_t n)
{
    const std::int32_t a = wrappedPower(n + 1, n);
    const std::int32_t b = wrappedPower(n, n);
    // n^n and (n+1)^n are never both even, so b = 0 always means a nonzero a / 0.
    if (b == 0)
        Fault::divisionByZero();
    return static_cast<long double>(a) / static_cast<long double>(b);
}

namespace {

void checkSeriesLength(std::int64_t n)
{
    if (n >= SeriesTermLimit)
        Fault::input(Message{"numeric", SeriesTooLongMessage, {}});
}

// One term of the series, 4/(2a+1) formed in extended precision, with its sign: s - q and
// s + (-q) are the same extended operation.
long double term(std::int64_t a)
{
    const long double q = 4.0L / static_cast<long double>(2 * a + 1);
    return (a % 2 == 0) ? q : -q;
}

}  // namespace

SixByteReal seriesSumLeftToRight(std::int64_t n)
{
    checkSeriesLength(n);
    SixByteSum s;
    for (std::int64_t a = 0; a <= n; ++a)
        s.add(term(a));
    return s.value();
}

SixByteReal seriesSumRightToLeft(std::int64_t n)
{
    checkSeriesLength(n);
    return seriesSumFromTheEnd(n);
}
