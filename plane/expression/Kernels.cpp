#include "Kernels.h"

#include "KernelTables.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// Each function reduces its argument exactly (or with an error far below the last place) to a
// small range where a short polynomial does the rest, and adds the small terms before the
// large ones, so that the rounding errors of the polynomial shrink with its share of the
// result. The tables (KernelTables.h) hold the values at the centres of the ranges.

namespace kernel {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

using namespace table;

// 2^e for e within the normal double range: exact, and cheaper than ldexp.
inline double powerOfTwo(int e) { return std::bit_cast<double>(u64(e + 1023) << 52); }

// s + e = a + b exactly (Knuth).
inline Pair twoSum(long double a, long double b)
{
    const long double s = a + b;
    const long double bRounded = s - a;
    const long double aRounded = s - bRounded;
    return {s, (a - aRounded) + (b - bRounded)};
}

// s + e = a + b exactly, for a a whole multiple of b's unit in the last place (Dekker; this
// holds in particular for |a| >= |b|).
inline Pair fastTwoSum(long double a, long double b)
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp: hi holds the leading 32 bits of a, lo the rest, so that products of halves are exact.
inline Pair split(long double a)
{
    const long double c = a * 0x1.00000001p32L;  // 2^32 + 1
    const long double hi = c - (c - a);
    return {hi, a - hi};
}

// p + e = a * b exactly (Dekker).
inline Pair twoProduct(long double a, long double b)
{
    const long double p = a * b;
    const Pair as = split(a), bs = split(b);
    return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

constexpr long double inverseFactorial(int n)
{
    long double f = 1;  // exact up to 25!: the odd part of n! stays below 2^64
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

// A polynomial of degree 7 in Estrin's order: shorter chains of dependent operations than
// Horner's, at the same accuracy for these quickly falling terms.
inline long double polynomial8(long double z, const Polynomial8& c)
{
    const long double z2 = z * z, z4 = z2 * z2;
    const long double p0 = c.head[0] + c.head[1] * z, p1 = c.head[2] + c.tail[0] * z;
    const long double p2 = c.tail[1] + c.tail[2] * z, p3 = c.tail[3] + c.tail[4] * z;
    return (p0 + p1 * z2) + z4 * (p2 + p3 * z2);
}

inline long double polynomial7(long double z, const long double (&c)[7])
{
    const long double z2 = z * z, z4 = z2 * z2;
    return ((c[0] + c[1] * z) + z2 * (c[2] + c[3] * z)) + z4 * ((c[4] + c[5] * z) + z2 * c[6]);
}

inline long double polynomial5(long double z, const long double (&c)[5])
{
    const long double z2 = z * z;
    return (c[0] + c[1] * z) + z2 * ((c[2] + c[3] * z) + z2 * c[4]);
}

// ---------------------------------------------------------------------------------------
// sin and cos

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

inline long double sum(const Pair& p) { return p.hi + p.lo; }

// The pair with the same sum whose first part is that sum rounded, for |hi| >= |lo|.
inline Pair normalised(const Pair& p)
{
    const long double s = p.hi + p.lo;
    return {s, p.lo - (s - p.hi)};
}

// n / d for normalised pairs, rounded once at the end: the quotient's leading part and its
// remainder, formed exactly.
inline long double divide(const Pair& n, const Pair& d)
{
    const long double q = n.hi / d.hi;
    const Pair p = twoProduct(q, d.hi);
    return q + (((n.hi - p.hi) - p.lo) + (n.lo - q * d.lo)) / d.hi;
}

// pi/2 * 2^127, truncated to 128 bits.
constexpr u64 HalfPiHigh = 0xc90fdaa22168c234, HalfPiLow = 0xc4c6628b80dc1cd1;

struct Reduced {
    long double hi, lo;  // x - quadrant * pi/2, |hi + lo| <= pi/4
    unsigned quadrant;   // modulo 4
};

// The largest double: the table of 2/pi covers the reduction of every double.
constexpr long double LargestReducible = DBL_MAX;

// x = m 2^e with a 53-bit m is multiplied by a 192-bit window of the bits of 2/pi that starts
// where the earlier bits would only add multiples of 4 to x * 2/pi; what the window leaves
// out beyond its end is below 2^-137. The product's fraction, rounded to the nearest quarter
// turn, times pi/2 in 128-bit integers gives the reduced argument with a relative error near
// 2^-126, so that even the doubles closest to a multiple of pi/2 (about 2^-62 from it) keep
// their full relative accuracy.
Reduced reduceDouble(double d)
{
    const u64 bits = std::bit_cast<u64>(d);
    const u64 m = (bits & 0x000FFFFFFFFFFFFF) | 0x0010000000000000;  // |d| >= pi/4 is normal
    const int e = int((bits >> 52) & 0x7FF) - 1075;
    const int first = e >= 2 ? e - 1 : 1;  // the first bit of 2/pi in the window, from 1
    const int word = (first - 1) >> 6, offset = (first - 1) & 63;
    auto windowWord = [&](int i) {
        const u64 w = TwoOverPi[word + i] << offset;
        return offset == 0 ? w : w | (TwoOverPi[word + i + 1] >> (64 - offset));
    };
    const u64 w2 = windowWord(0), w1 = windowWord(1), w0 = windowWord(2);

    // P = m * window, 256 bits; its value times 2^(e - first - 191) is x * 2/pi (mod 4).
    const u128 p0 = u128(m) * w0, p1 = u128(m) * w1, p2 = u128(m) * w2;
    u64 product[4];
    product[0] = u64(p0);
    u128 carry = (p0 >> 64) + u64(p1);
    product[1] = u64(carry);
    carry = (carry >> 64) + (p1 >> 64) + u64(p2);
    product[2] = u64(carry);
    product[3] = u64((carry >> 64) + (p2 >> 64));

    // Q = P >> shift holds x * 2/pi mod 4 with 190 bits after the point.
    const int shift = first + 1 - e;  // 0 .. 55
    const int wordShift = shift >> 6, bitShift = shift & 63;
    u64 q[3];
    for (int i = 0; i < 3; ++i) {
        const u64 low = i + wordShift < 4 ? product[i + wordShift] : 0;
        const u64 high = i + wordShift + 1 < 4 ? product[i + wordShift + 1] : 0;
        q[i] = bitShift == 0 ? low : (low >> bitShift) | (high << (64 - bitShift));
    }
    unsigned quadrant = unsigned(q[2] >> 62);
    q[2] &= (u64(1) << 62) - 1;
    bool negative = d < 0;
    if ((q[2] >> 61) != 0) {  // a fraction of a half or more: to the next quadrant, from below
        ++quadrant;
        negative = !negative;
        u128 low = (u128(q[1]) << 64) | q[0];
        const u64 borrow = low != 0;
        low = -low;
        q[0] = u64(low);
        q[1] = u64(low >> 64);
        q[2] = ((u64(1) << 62) - q[2] - borrow) & ((u64(1) << 62) - 1);
    }
    if (d < 0)
        quadrant = 0u - quadrant;

    // Normalise the fraction so that its leading bit is bit 191.
    int leading = 0;
    for (int i = 0; i < 2 && q[2] == 0; ++i) {
        q[2] = q[1];
        q[1] = q[0];
        q[0] = 0;
        leading += 64;
    }
    if (q[2] == 0)
        return {0, 0, quadrant & 3};  // x itself a multiple of pi/2: no double is
    const int z = std::countl_zero(q[2]);
    if (z != 0) {
        q[2] = (q[2] << z) | (q[1] >> (64 - z));
        q[1] = (q[1] << z) | (q[0] >> (64 - z));
    }
    leading += z;

    // The top 128 bits of the fraction times pi/2; the fraction is A 2^(-126 - leading).
    const u64 a1 = q[2], a0 = q[1];
    const u128 hh = u128(a1) * HalfPiHigh, hl = u128(a1) * HalfPiLow, lh = u128(a0) * HalfPiHigh,
               ll = u128(a0) * HalfPiLow;
    u128 sum = (ll >> 64) + u64(hl) + u64(lh);
    const u64 r1 = u64(sum);
    sum = (sum >> 64) + (hl >> 64) + (lh >> 64) + u64(hh);
    u64 r2 = u64(sum);
    u64 r3 = u64((sum >> 64) + (hh >> 64));
    int exponent = -61 - leading;  // of the last bit of r3
    if ((r3 >> 63) == 0) {
        r3 = (r3 << 1) | (r2 >> 63);
        r2 = (r2 << 1) | (r1 >> 63);
        --exponent;
    }
    long double hi = static_cast<long double>(r3) * powerOfTwo(exponent);
    long double lo = static_cast<long double>(r2) * powerOfTwo(exponent - 64);
    if (negative) {
        hi = -hi;
        lo = -lo;
    }
    return {hi, lo, quadrant & 3};
}

// Below pi/4 nothing is reduced (0.78125 < pi/4 keeps the test exact in any format).
constexpr long double NoReduction = 0.78125L;

// Up to here (k < 2^19) the quicker reduction below is exact enough.
constexpr long double ModerateLimit = 0x1p19L;

// pi/2 in three parts, the first two of 44 bits: k times each of them is exact for k < 2^20.
constexpr long double HalfPi1 = 0xc.90fdaa2217p-3L, HalfPi2 = -0xe.7b9676733bp-48L,
                      HalfPi3 = 0xb.80dc1cd129024e1p-95L;
constexpr long double TwoOverPiExtended = 0xa.2f9836e4e44152ap-4L;
// Adding it rounds an extended number below 2^62 to a whole one, which then stands in the low
// bits of the significand.
constexpr long double ExtendedRoundingShift = 0x1.8p63L;

// Cody and Waite for 0.78 <= |x| < 2^19: x - k pi/2 with k the whole number nearest to
// x 2/pi (off by one at most next to an odd multiple of pi/4, where the polynomials still
// hold). All of it stays in the extended registers: the quadrant is read from k's bits, which
// only the final choice of polynomial and sign waits for. x - k p1 is exact (x is a multiple
// of 2^-64, k p1 of 2^-43, and their difference is below 1); so is k p2, and its subtraction
// is kept exactly as a pair (k p2 is below 2^-25, so its unit is below 2^-88 and the
// difference a whole multiple of it); k p3 and what is left of pi/2 are below 2^-130. The reduced
// argument of a double in this range is above 2^-62 or so, so its relative error stays below
// 2^-68; a wider argument keeps about the same absolute error.
inline Reduced reduceModerate(long double x)
{
    const long double shifted = x * TwoOverPiExtended + ExtendedRoundingShift;
    u64 significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    const long double k = shifted - ExtendedRoundingShift;
    const long double first = x - k * HalfPi1;
    const Pair second = fastTwoSum(first, -(k * HalfPi2));
    // Left unnormalised: the polynomials can start on the leading part three steps earlier,
    // and a rest of up to 2^-73 changes what they leave out of it by far less than a unit.
    return {second.hi, second.lo - k * HalfPi3, unsigned(significand) & 3};
}

inline Reduced reduce(long double x)
{
    const long double magnitude = std::fabs(x);
    if (magnitude < NoReduction)
        return {x, 0, 0};
    if (magnitude < ModerateLimit)
        return reduceModerate(x);
    const double d = static_cast<double>(x);
    Reduced r = reduceDouble(d);
    if (static_cast<long double>(d) != x) [[unlikely]] {
        // A wider argument: its part beyond the double joins the reduced one.
        const Pair sum = twoSum(r.hi, x - d);
        r.hi = sum.hi;
        r.lo += sum.lo;
    }
    return r;
}

inline bool reducible(long double x) { return std::fabs(x) <= LargestReducible; }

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

// ---------------------------------------------------------------------------------------
// exp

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

// ---------------------------------------------------------------------------------------
// atan, asin, acos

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
    const long double value = a <= s.root ? combine({0, 0}, 1, arctanBelowOne(a, s))
                                          : combine(HalfPi, -1, arctanOfInverse(a, s));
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
