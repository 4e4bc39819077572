// sin, cos and tan in the extended format.
//
// Algorithm: the argument is reduced by pi/2 (KernelReduction.h) to r = hi + lo, |r| <= pi/4,
// and a quadrant; sin r = r + r^3 S(r^2) and cos r = 1 - r^2/2 + r^4 C(r^2) with S and C of
// degree 7 (KernelTables.h), the small terms added before the large ones, so that the rounding
// errors of the polynomials shrink with their share of the result. The quadrant picks the
// polynomial and the sign. tan is the quotient of the unrounded sine and cosine, rounded once.
//
// Error bound: the fits are within 2^-73 (sine) and 2^-76 (cosine) relative as rounded, the
// reduction within 2^-68 relative; with the final rounding each result lies within one unit in
// the last place of the extended format of the exact value (KernelAccuracyTest measures it
// against MPFR).
#include "KernelReduction.h"
#include "Kernels.h"

namespace kernel {
namespace {

using namespace detail;
using table::CosineFit;
using table::SineFit;

// sin(hi + lo) for |hi| <= pi/4, |lo| below a unit of hi or 2^-72, as a pair: hi and the rest.
inline Pair sinReduced(long double hi, long double lo)
{
    const long double z = hi * hi, cube = hi * z;
    return {hi, cube * polynomial8(z, SineFit) + (cube * SineFit.headRest + lo * (1 - 0.5L * z))};
}

// cos(hi + lo) as a pair: 1 - hi^2/2 carries most of the result, so it is formed from the
// square of hi's leading 32 bits, which is exact, and the rounding error of the difference
// recovered; the cross terms of the square join the small rest.
inline Pair cosReduced(long double hi, long double lo)
{
    const Pair parts = split(hi);
    const long double half = 0.5L * (parts.hi * parts.hi);
    const long double w = 1 - half;
    const long double z = hi * hi, fourth = z * z;
    const long double cross = parts.lo * (parts.hi + 0.5L * parts.lo);
    return {w, ((1 - w) - half) + (fourth * polynomial8(z, CosineFit) +
                                   (fourth * CosineFit.headRest - (hi * lo + cross)))};
}

// n / d for normalised pairs, rounded once at the end: the quotient's leading part and its
// remainder, formed exactly.
inline long double divide(const Pair& n, const Pair& d)
{
    const long double q = n.hi / d.hi;
    const Pair p = twoProduct(q, d.hi);
    return q + (((n.hi - p.hi) - p.lo) + (n.lo - q * d.lo)) / d.hi;
}

}  // namespace

long double sin(long double x)
{
    if (!reducible(x)) [[unlikely]]
        return std::sin(x);  // no double is this large; infinities and NaN give NaN
    if (x == 0)
        return x;  // keeps the sign of -0
    const Reduced r = reduce(x);
    const long double value = sum((r.quadrant & 1) == 0 ? sinReduced(r.hi, r.lo) : cosReduced(r.hi, r.lo));
    return (r.quadrant & 2) == 0 ? value : -value;
}

long double cos(long double x)
{
    if (!reducible(x)) [[unlikely]]
        return std::cos(x);
    const Reduced r = reduce(x);
    const long double value = sum((r.quadrant & 1) == 0 ? cosReduced(r.hi, r.lo) : sinReduced(r.hi, r.lo));
    return ((r.quadrant + 1) & 2) == 0 ? value : -value;
}

void sinCos(long double x, long double& sine, long double& cosine)
{
    if (!reducible(x) || x == 0) [[unlikely]] {
        sine = kernel::sin(x);
        cosine = kernel::cos(x);
        return;
    }
    const Reduced r = reduce(x);
    const long double s = sum(sinReduced(r.hi, r.lo)), c = sum(cosReduced(r.hi, r.lo));
    switch (r.quadrant) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
    }
}

// The quotient of the unrounded sine and cosine: one rounding instead of three.
long double tan(long double x)
{
    if (!reducible(x)) [[unlikely]]
        return std::tan(x);
    if (x == 0)
        return x;
    const Reduced r = reduce(x);
    const Pair s = normalised(sinReduced(r.hi, r.lo)), c = normalised(cosReduced(r.hi, r.lo));
    return (r.quadrant & 1) == 0 ? divide(s, c) : -divide(c, s);
}

}  // namespace kernel
