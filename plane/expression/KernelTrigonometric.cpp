// sin, cos and tan in the extended format.
//
// sin and cos of a double below 2^10 (the engine's usual argument): x = k pi/64 + r with
// |r| <= pi/128, and
//   sin x = sin(k pi/64) + cos(k pi/64) r + [sin(k pi/64) (cos r - 1) + cos(k pi/64) (sin r - r)],
// the values at k pi/64 from one entry of a table of 128 (KernelTables.h; cos x takes the entry
// k + 32), so that no branch picks between a sine and a cosine polynomial. The leading sum is
// exact: the product of cos(k pi/64)'s leading 26 bits and r's leading 26, and its sum with
// the table's sine, whose rounding error is recovered (that sine is 0 or at least
// sin(pi/64), twice |r|). Most of it is formed in double arithmetic, which the processor
// overlaps with the work around the call; the terms of r^2 and r^3 in the bracket, up to 2^-11
// of the result, and the final sum are extended operations.
// Error bound: the final rounding, 0.5 units in the last place, and below 2^-4 units for all
// the rest; measured against MPFR, at most 0.6 units (KernelAccuracyTest).
// Where the result lies within 4 units of a point half-way between two doubles, or below 2^-40,
// sin and cos give reference::sin and reference::cos instead (about one argument in a hundred):
// both lie within a unit of the exact value, so everywhere else they round to the same double,
// and so the engine stores the double it always stored (and compares the same tiny cosine with
// the tangent's threshold, 10^-15). Other arguments, rare in the engine, take the reference.
// The same sum in doubles tells a tie's neighbourhood (within 10 units) from the rest; away
// from it that sum is the stored double itself, which storedSin and storedCos answer without
// forming the extended value.
//
// reference::sin and cos, and tan: the argument is reduced by pi/2 (KernelReduction.h) to
// r = hi + lo, |r| <= pi/4, and a quadrant; sin r = r + r^3 S(r^2) and cos r = 1 - r^2/2 +
// r^4 C(r^2) with S and C of degree 7 (KernelTables.h), the small terms added before the large
// ones. The quadrant picks the polynomial and the sign. tan is the quotient of the unrounded
// sine and cosine, rounded once. Error bound: the fits are within 2^-73 (sine) and 2^-76
// (cosine) relative as rounded, the reduction within 2^-68 relative; each result lies within
// one unit in the last place of the exact value (measured: at most 0.95).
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
    return {w, ((1 - w) - half) +
                   (fourth * polynomial8(z, CosineFit) + (fourth * CosineFit.headRest - (hi * lo + cross)))};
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

namespace reference {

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

}  // namespace reference

namespace {

// sin(k pi/64 + r) for x a double below 2^10 in magnitude, from the entry k + offset: most of
// it in double arithmetic, which the processor overlaps with the work around the call (and
// the x87's it does not). With r = b + lo (reduceByPiOver64), cos(k pi/64) b = Ca bh + Ca bl +
// Cb b with Ca of 26 bits and b split in halves of 26 and 27 bits, the first two products
// exact; Ca bh joins sin(k pi/64) exactly (s1 + e1). The terms of b^2 and b^3,
// sin(k pi/64) b^2/2 + cos(k pi/64) b^3/6, weigh up to 2^-11 of the result: they are formed in
// the extended format. All the rest is below 2^-27 of the result, or exact, and its roundings
// in doubles stay below 2^-70 of the result.
struct TableTerms {
    double s1;           // sin(k pi/64) + Ca bh, exact
    double u;            // the small terms but those of b^2 and b^3
    double halfSine;     // sin(k pi/64) / 2
    double cosineSixth;  // cos(k pi/64) / 6
    double b, z;         // the reduced argument's leading part and its square
};

inline TableTerms tableTerms(double x, unsigned offset)
{
    using table::CosineTerms;
    using table::SineTerms;
    const ReducedByTable r = reduceByPiOver64(x);
    const double b = r.hi, lo = r.lo;
    const table::SineEntry& e = table::Sines[(r.k + offset) & 127];
    const double c = b * 0x1.0000002p27;  // 2^27 + 1: Veltkamp's split
    const double bh = c - (c - b), bl = b - bh;
    const double p1 = e.cosineLeading * bh;  // exact
    const double s1 = e.sine + p1;
    const double e1 = p1 - (s1 - e.sine);  // exact: |sin(k pi/64)| >= |p1|, or it is 0
    const double z = b * b, z2 = z * z;
    // sin r - r + r^3/6 and cos r - 1 + r^2/2.
    const double sineSeries = b * z2 * ((SineTerms[0] + SineTerms[1] * z) + z2 * SineTerms[2]);
    const double cosineSeries = z2 * ((CosineTerms[0] + CosineTerms[1] * z) + z2 * CosineTerms[2]);
    const double u = ((e.sineRest + e1) + e.cosineLeading * bl) +
                     ((e.cosineTrailing * (b + sineSeries) + e.cosineLeading * (lo * (1 - 0.5 * z) + sineSeries)) +
                      (e.sine * (cosineSeries - b * lo) - e.sineRest * z * 0.5));
    return {s1, u, 0.5 * e.sine, e.cosineSixth, b, z};
}

// s1 + u - (sin(k pi/64) / 2 + cos(k pi/64) b / 6) b^2 in the extended format.
inline long double extendedValue(const TableTerms& t)
{
    const long double factor = t.halfSine + t.cosineSixth * static_cast<long double>(t.b);
    return t.s1 + (t.u - factor * (static_cast<long double>(t.b) * t.b));
}

// The same sum in doubles, s1 + tail, lies within 4 units of the extended format of the
// extended value, so within 8 of a tie if that is within 4; the test takes 10. Made in the
// double registers, it stores no extended number. tail's low part w, in units of the last
// place of v, is 1/2 at a tie; at a power of two the tie below is nearer, so it counts as one.
// Away from a tie the extended value and v round to the same double, and v is that double.
struct DoubleValue {
    double value;
    bool nearTie;  // within 10 units of a point half-way between two doubles, or below 2^-40
};

inline DoubleValue doubleValue(const TableTerms& t)
{
    const double tail = t.u - (t.halfSine + t.cosineSixth * t.b) * t.z;
    const double v = t.s1 + tail;
    const double w = tail - (v - t.s1);
    // |v| rounded down to a power of two, 2^52 units of v; the bound times it is exact above
    // 2^-40. All of it stays in the double registers.
    const double magnitude = std::fabs(v);
    const double power = std::bit_cast<double>(std::bit_cast<u64>(v) & 0x7FF0000000000000);
    const bool nearTie =
        (std::fabs(w) >= power * ((0.5 - 10.0 / 2048) * 0x1p-52)) | (magnitude == power) | !(magnitude >= 0x1p-40);
    return {v, nearTie};
}

struct TableValue {
    long double value;
    bool nearTie;
};

inline TableValue sineFromTable(double x, unsigned offset)
{
    const TableTerms t = tableTerms(x, offset);
    return {extendedValue(t), doubleValue(t).nearTie};
}

// sin x (Offset 0) or cos x (Offset 32) of a double.
template <unsigned Offset>
inline long double sineOrCosine(double x)
{
    if (std::fabs(x) < TableReductionLimit) [[likely]] {
        const TableValue v = sineFromTable(x, Offset);
        if (!v.nearTie) [[likely]]
            return v.value;
    }
    return Offset == 0 ? reference::sin(x) : reference::cos(x);
}

}  // namespace

long double sin(double x) { return sineOrCosine<0>(x); }

long double cos(double x) { return sineOrCosine<32>(x); }

namespace {

// The double that sineOrCosine's value rounds to: away from a tie the sum in doubles is it,
// and the extended value is never formed (no trip through memory into the x87 and back).
template <unsigned Offset>
inline double storedSineOrCosine(double x)
{
    if (std::fabs(x) < TableReductionLimit) [[likely]] {
        const DoubleValue v = doubleValue(tableTerms(x, Offset));
        if (!v.nearTie) [[likely]]
            return v.value;
    }
    return static_cast<double>(Offset == 0 ? reference::sin(x) : reference::cos(x));
}

}  // namespace

double storedSin(double x) noexcept { return storedSineOrCosine<0>(x); }

double storedCos(double x) noexcept { return storedSineOrCosine<32>(x); }

long double sin(long double x)
{
    const double d = static_cast<double>(x);
    return d == x ? kernel::sin(d) : reference::sin(x);
}

long double cos(long double x)
{
    const double d = static_cast<double>(x);
    return d == x ? kernel::cos(d) : reference::cos(x);
}

void sinCos(long double x, long double& sine, long double& cosine)
{
    sine = kernel::sin(x);
    cosine = kernel::cos(x);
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
