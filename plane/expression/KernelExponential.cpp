// exp and ln in the extended format.
//
// exp: x = (64 E + j) ln 2 / 64 + r with |r| <= ln 2 / 128, reduced with ln 2 / 64 in two parts
// (exact for the whole range of the format); e^x = 2^E 2^(j/64) e^r, 2^(j/64) from a table of
// pairs, e^r - 1 by its Taylor series to the 8th power. Error bound: the series leaves out
// below 2^-70 of e^r, the reduction's roundings are below 2^-72; with the final rounding the
// result lies within one unit in the last place of the exact value.
//
// ln: x = 2^E m, m in [1, 2); with a table entry r of at most 10 bits near 1/m, u = m r - 1 is
// exact and |u| < 2^-7, and ln x = E ln 2 - ln r + ln(1 + u), -ln r from a table of pairs,
// ln(1 + u) by its Taylor series to the 9th power. Error bound: the series leaves out below
// 2^-66 of u, and the leading parts are added exactly; the result lies within one unit in the
// last place of the exact value.
#include "KernelArithmetic.h"
#include "Kernels.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace kernel {

using namespace detail;
using table::Logarithms;
using table::LogEntry;
using table::PowersOfTwo;

namespace {

constexpr long double inverseFactorial(int n)
{
    long double f = 1;  // exact up to 25!: the odd part of n! stays below 2^64
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

}  // namespace

namespace {

constexpr long double SixtyFourOverLn2 = 0xb.8aa3b295c17f0bcp+3L;
// ln 2 / 64 in two parts; the first has 47 bits, so that k times it is exact for |k| < 2^17.
constexpr long double Ln2By64High = 0xb.17217f7d1dp-10L, Ln2By64Low = -0x8.654361c4c67fc0dp-58L;
// Adding it rounds a number below 2^62 to a whole one.
constexpr long double RoundingShift = 0x3p62L;

// e^r - 1 - r = r^2 (1/2 + r/6 + ...): the 9th power's term is below 2^-70 of e^r for |r| <= ln 2 / 128.
constexpr long double ExpTerms[7] = {
    inverseFactorial(2), inverseFactorial(3), inverseFactorial(4), inverseFactorial(5),
    inverseFactorial(6), inverseFactorial(7), inverseFactorial(8),
};

}  // namespace

// x = (64 E + j) ln 2 / 64 + r: e^x = 2^E 2^(j/64) e^r.
long double exp(long double x)
{
    if (!(x < 11357.3L))  // e^x beyond the extended range
        return x > 0 ? std::numeric_limits<long double>::infinity() : x;
    if (x < -11400)  // below half the smallest extended number
        return 0;
    const long double k = (x * SixtyFourOverLn2 + RoundingShift) - RoundingShift;
    const auto n = static_cast<std::int64_t>(static_cast<double>(k));
    // Exact: k Ln2By64High is, and lies within a factor 2 of x whenever k is not 0. The
    // second product's rounding (below 2^-100) and r's (below 2^-72) are far below the result's unit.
    const long double r = (x - k * Ln2By64High) - k * Ln2By64Low;
    const long double p = r + r * r * polynomial7(r, ExpTerms);
    const Pair& t = PowersOfTwo[n & 63];
    const long double value = t.hi + (t.hi * p + t.lo);
    const auto e = static_cast<int>(n >> 6);
    if (e >= -1022 && e <= 1023) [[likely]]
        return value * powerOfTwo(e);
    return std::ldexp(value, e);  // far outside the double range: the engine stores 0 or faults
}

// ---------------------------------------------------------------------------------------
// ln

namespace {

// ln 2 in two parts; the first has 53 bits, so that E times it is exact for every double's E.
constexpr long double Ln2High = 0xb.17217f7d1cf78p-4L, Ln2Low = 0xd.5e4f1d9cc01f97bp-59L;

// ln(1 + u) - u + u^2/2 = u^3 (1/3 - u/4 + ...): the 10th power's term is below 2^-66 of u for |u| <= 2^-7.
constexpr long double LogTerms[7] = {1.0L / 3, -1.0L / 4, 1.0L / 5, -1.0L / 6, 1.0L / 7, -1.0L / 8, 1.0L / 9};

}  // namespace

// x = 2^E m: ln x = E ln 2 - ln r + ln(1 + u) with u = m r - 1 exact and |u| < 2^-7.
long double ln(long double x)
{
    if (!(x > 0 && x <= LDBL_MAX)) [[unlikely]]
        return std::log(x);  // never passed by the engine: -inf, NaN or +inf as the C library says
    double d = static_cast<double>(x);
    int scale = 0;
    while (!(d >= DBL_MIN && d <= DBL_MAX)) [[unlikely]] {
        // A subnormal double (or a wider argument beyond the double range): bring
        // it into the normal range by powers of two first.
        const int step = d < DBL_MIN ? -1000 : 1000;
        x = std::ldexp(x, -step);
        scale += step;
        d = static_cast<double>(x);
    }
    const u64 bits = std::bit_cast<u64>(d);
    const unsigned j = unsigned(bits >> 45) & 127;
    int e = int(bits >> 52) - 1023;
    const long double m = x * powerOfTwo(1 - e) * 0.5L;  // in [1, 2), exactly; 2^-e may be subnormal
    const LogEntry& entry = Logarithms[j];
    if (j == 127)
        ++e;
    const long double u = m * entry.reciprocal - 1;
    const long double E = e + scale;
    const Pair head = twoSum(E * Ln2High, entry.minusLog.hi);
    const Pair withU = twoSum(head.hi, u);
    const long double series = u * u * (u * polynomial7(u, LogTerms) - 0.5L);
    return withU.hi + (((head.lo + withU.lo) + (E * Ln2Low + entry.minusLog.lo)) + series);
}

}  // namespace kernel
