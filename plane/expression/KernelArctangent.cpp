// atan, asin and acos in the extended format.
//
// atan a (a >= 0): below 2^-6 its odd Taylor series to the 11th power; above 2^6
// pi/2 - atan(1/a); between, atan a = atan c + atan t with c the leading 5 bits of a (a table
// of pairs over e = -6 .. 5) and t = (a - c)/(1 + a c), |t| <= 2^-6. asin and acos go through
// atan of the quotient of x and sqrt(1 - x^2) (or its inverse beyond 1/sqrt 2), the square
// root's rest and the quotient's remainder formed exactly.
//
// Error bound: the series leave out below 2^-70 of their argument, the roundings of t weigh at
// most 2^-5 of the result; each result lies within one unit in the last place of the exact value.
#include "KernelArithmetic.h"
#include "Kernels.h"

#include <cmath>
#include <limits>

namespace kernel {

using namespace detail;
using table::Arctangents;

namespace {

constexpr Pair HalfPi = {0xc.90fdaa22168c235p-3L, -0xe.ce675d1fc8f8cbbp-69L};
constexpr Pair Pi = {0xc.90fdaa22168c235p-2L, -0xe.ce675d1fc8f8cbbp-68L};

// atan t - t = t^3 (-1/3 + t^2/5 - ...): the 13th power's term is below 2^-70 of t for |t| <= 2^-6.
constexpr long double ArctanTerms[5] = {-1.0L / 3, 1.0L / 5, -1.0L / 7, 1.0L / 9, -1.0L / 11};

inline long double arctanSeries(long double t)
{
    const long double z = t * t;
    return t * z * polynomial5(z, ArctanTerms);
}

// atan(a.hi + a.lo) for a >= 0, as a pair whose sum is the value.
// - below 2^-6: the series itself;
// - above 2^6: pi/2 - atan(1/a), where 1/a's rounding moves the result by under 2^-70;
// - between: atan a = atan c + atan t with c the leading 5 bits of a and t = (a - c)/(1 + a c),
//   |t| <= 2^-6. a - c is exact, the three roundings of t weigh at most 2^-5 of the result.
Pair arctanPair(Pair a)
{
    const double d = static_cast<double>(a.hi);  // its leading bits pick the table entry
    if (d < 0x1p-6)
        return {a.hi, arctanSeries(a.hi) + a.lo};
    if (d >= 0x1p6) {
        const long double u = 1 / a.hi;
        return {HalfPi.hi, HalfPi.lo - (u + arctanSeries(u))};
    }
    const u64 bits = std::bit_cast<u64>(d);
    const long double c = std::bit_cast<double>(bits & ~((u64(1) << 48) - 1));
    const unsigned index = unsigned(((bits >> 52) - (1023 - 6)) * 16 + ((bits >> 48) & 15));
    // One division serves t and the share of a.lo (d atan a / da = 1/(1 + a^2), near enough).
    const long double inverse = 1 / (1 + a.hi * c);
    const long double t = (a.hi - c) * inverse;
    const Pair& base = Arctangents[index];
    return {base.hi, base.lo + ((t + arctanSeries(t)) + a.lo * inverse)};
}

// constant + sign * atan: the two leading parts are added exactly.
inline long double combine(const Pair& constant, long double sign, const Pair& angle)
{
    const Pair head = twoSum(constant.hi, sign * angle.hi);
    return head.hi + (head.lo + (constant.lo + sign * angle.lo));
}

// n / d as a pair for positive d, given inverse = 1 / d.hi rounded: q = n.hi * inverse is
// within a unit of the quotient, and the remainder n - q d.hi, formed exactly, corrects it.
inline Pair quotient(Pair n, Pair d, long double inverse)
{
    const long double q = n.hi * inverse;
    const Pair p = twoProduct(q, d.hi);
    return {q, (((n.hi - p.hi) - p.lo) + (n.lo - q * d.lo)) * inverse};
}

// sqrt(1 - a^2) for 0 <= a <= 1: the rounded root and the rest of the radicand, w - root^2,
// so that the root's error is rest / (2 root). a^2 is formed exactly from its halves, so
// that near a = 1 no bit of 1 - a^2 is lost.
struct Root {
    long double root, rest;
};

Root cosineOf(long double a)
{
    const Pair halves = split(a);
    const Pair first = twoSum(1, -(halves.hi * halves.hi));
    const long double remainder = first.lo - (2 * halves.hi * halves.lo + halves.lo * halves.lo);
    const Pair w = twoSum(first.hi, remainder);
    const long double root = __builtin_sqrtl(w.hi);
    const Pair square = twoProduct(root, root);
    return {root, ((w.hi - square.hi) - square.lo) + w.lo};
}

// atan(a / s) for 0 <= a <= s, s = sqrt(1 - a^2) > 0: one division for s's correction,
// the quotient and its remainder.
inline Pair arctanBelowOne(long double a, const Root& s)
{
    const long double inverse = 1 / s.root;
    const Pair cosine = {s.root, 0.5L * s.rest * inverse};
    return arctanPair(quotient({a, 0}, cosine, inverse));
}

// atan(s / a) for 0 <= s < a.
inline Pair arctanOfInverse(long double a, const Root& s)
{
    const Pair cosine = {s.root, s.root == 0 ? 0 : s.rest / (2 * s.root)};  // 0 at a = 1
    return arctanPair(quotient(cosine, {a, 0}, 1 / a));
}

}  // namespace

long double atan(long double x)
{
    if (std::isnan(x)) [[unlikely]]
        return x;
    const long double a = std::fabs(x);
    const Pair angle = arctanPair({a, 0});
    const long double value = angle.hi + angle.lo;
    return std::signbit(x) ? -value : value;  // atan -0 is -0
}

// asin x = atan(x / sqrt(1 - x^2)); beyond 1/sqrt 2 the ratio is inverted: pi/2 - atan(s / x).
long double asin(long double x)
{
    const long double a = std::fabs(x);
    if (!(a <= 1)) [[unlikely]]
        return std::numeric_limits<long double>::quiet_NaN();
    if (a < 0x1p-33L)
        return x;  // asin x - x is below 2^-66 x; keeps the sign of -0
    const Root s = cosineOf(a);
    const long double value =
        a <= s.root ? combine({0, 0}, 1, arctanBelowOne(a, s)) : combine(HalfPi, -1, arctanOfInverse(a, s));
    return x < 0 ? -value : value;
}

// acos x = atan2(sqrt(1 - x^2), x), by the quarter the angle lies in.
long double acos(long double x)
{
    const long double a = std::fabs(x);
    if (!(a <= 1)) [[unlikely]]
        return std::numeric_limits<long double>::quiet_NaN();
    const Root s = cosineOf(a);
    if (a <= s.root)  // within pi/4 of pi/2
        return combine(HalfPi, x < 0 ? 1 : -1, arctanBelowOne(a, s));
    const Pair angle = arctanOfInverse(a, s);
    return x < 0 ? combine(Pi, -1, angle) : angle.hi + angle.lo;
}

}  // namespace kernel
