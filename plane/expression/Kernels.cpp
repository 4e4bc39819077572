#include "Kernels.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// Each function reduces its argument exactly (or with an error far below the last place) to a
// small range where a short polynomial does the rest, and adds the small terms before the
// large ones, so that the rounding errors of the polynomial shrink with its share of the
// result. The tables hold the values at the centres of the ranges in two parts (the nearest
// extended number and the rest), computed once with arbitrary precision.

namespace kernel {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

struct Pair {
    long double hi, lo;  // the value is hi + lo, |lo| at most half a unit of hi
};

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

// Veltkamp: hi holds the leading 32 bits of a, lo the rest, so that products of halves are exact.
inline Pair split(long double a)
{
    const long double c = a * 0x1.00000002p32L;  // 2^32 + 1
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

// c[0] + c[1] z + ... + c[9] z^9 in Estrin's order: shorter chains of dependent operations
// than Horner's, at the same accuracy for these quickly falling terms.
inline long double polynomial10(long double z, const long double (&c)[10])
{
    const long double z2 = z * z, z4 = z2 * z2;
    const long double p0 = c[0] + c[1] * z, p1 = c[2] + c[3] * z, p2 = c[4] + c[5] * z;
    const long double p3 = c[6] + c[7] * z, p4 = c[8] + c[9] * z;
    return (p0 + p1 * z2) + z4 * ((p2 + p3 * z2) + z4 * p4);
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

// Taylor terms beyond x: the 23rd power's term is below 2^-70 of the result for |r| <= pi/4.
constexpr long double SineTerms[10] = {
    -inverseFactorial(3),  inverseFactorial(5),  -inverseFactorial(7),  inverseFactorial(9),
    -inverseFactorial(11), inverseFactorial(13), -inverseFactorial(15), inverseFactorial(17),
    -inverseFactorial(19), inverseFactorial(21),
};
constexpr long double CosineTerms[10] = {
    inverseFactorial(4),  -inverseFactorial(6),  inverseFactorial(8),  -inverseFactorial(10),
    inverseFactorial(12), -inverseFactorial(14), inverseFactorial(16), -inverseFactorial(18),
    inverseFactorial(20), -inverseFactorial(22),
};

// sin(hi + lo) for |hi| <= pi/4, |lo| below a unit of hi, as a pair: hi and the rest.
inline Pair sinReduced(long double hi, long double lo)
{
    const long double z = hi * hi;
    return {hi, hi * z * polynomial10(z, SineTerms) + lo * (1 - 0.5L * z)};
}

// cos(hi + lo) as a pair: 1 - hi^2/2 carries most of the result, so hi^2 is formed exactly
// and the rounding error of the difference recovered.
inline Pair cosReduced(long double hi, long double lo)
{
    const Pair square = twoProduct(hi, hi);
    const long double z = square.hi;
    const long double half = 0.5L * z;
    const long double w = 1 - half;
    return {w, ((1 - w) - half) + (z * z * polynomial10(z, CosineTerms) - (hi * lo + 0.5L * square.lo))};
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

// The bits of 2/pi after the point, 64 to a word: enough for every double (exponent <= 1023).
constexpr u64 TwoOverPi[20] = {
0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561,
0xb7246e3a424dd2e0, 0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484,
0xe99c7026b45f7e41, 0x3991d639835339f4, 0x9c845f8bbdf9283b, 0x1ff897ffde05980f,
0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d, 0x7527bac7ebe5f17b,
0x3d0739f78a5292ea, 0x6bfb5fb11f8d5d08, 0x56033046fc7b6bab, 0xf0cfbc209af4361d,
};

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
constexpr double ModerateLimit = 0x1p19;

// pi/2 in three parts, the first two of 44 bits: k times each of them is exact for k < 2^20.
constexpr long double HalfPi1 = 0xc.90fdaa2217p-3L, HalfPi2 = -0xe.7b9676733bp-48L,
                      HalfPi3 = 0xb.80dc1cd129024e1p-95L;
constexpr double TwoOverPiDouble = 0x1.45f306dc9c883p-1;
// Adding it rounds a double below 2^51 to a whole one, which then stands in its low bits.
constexpr double DoubleRoundingShift = 0x1.8p52;

// Cody and Waite for 0.78 <= |d| < 2^19: d - k pi/2 with k the whole number nearest to
// d 2/pi (in double arithmetic: off by one at most next to an odd multiple of pi/4, where
// the polynomials still hold). d - k p1 is exact (both are multiples of 2^-53 and their
// difference is below 1); so is k p2, and its subtraction is kept exactly as a pair; k p3
// and what is left of pi/2 are below 2^-130. The reduced argument of a double in this range
// is above 2^-62 or so, so its relative error stays below 2^-68.
inline Reduced reduceModerate(double d)
{
    const double shifted = d * TwoOverPiDouble + DoubleRoundingShift;
    const auto quadrant = static_cast<unsigned>(std::bit_cast<u64>(shifted));
    const long double k = shifted - DoubleRoundingShift;
    const long double first = d - k * HalfPi1;
    const Pair second = twoSum(first, -(k * HalfPi2));
    const long double tail = second.lo - k * HalfPi3;
    const long double hi = second.hi + tail;
    return {hi, tail - (hi - second.hi), quadrant & 3};
}

inline Reduced reduce(long double x)
{
    if (std::fabs(x) < NoReduction)
        return {x, 0, 0};
    const double d = static_cast<double>(x);
    Reduced r = std::fabs(d) < ModerateLimit ? reduceModerate(d) : reduceDouble(d);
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

// 2^(j/64) for j = 0 .. 63.
constexpr Pair PowersOfTwo[64] = {
{0x8p-3L, 0x0p+0L},
{0x8.164d1f3bc030773p-3L, 0xf.7caca4f7a29bde9p-68L},
{0x8.2cd8698ac2ba1d7p-3L, 0xf.8a91d6d19482ffdp-69L},
{0x8.43a28c3acde4046p-3L, 0xd.7c976509fe8ac1p-70L},
{0x8.5aac367cc487b15p-3L, -0xe.8da91cf7aacf938p-69L},
{0x8.71f61969e8d101p-3L, 0xe.85c9f15ed4aa559p-69L},
{0x8.8980e8092da8527p-3L, 0xb.bf1aed9318ceac6p-68L},
{0x8.a14d575496efd9ap-3L, 0x8.0ca1d92c3680c22p-71L},
{0x8.b95c1e3ea8bd6e7p-3L, -0x8.373af14eb586dfdp-72L},
{0x8.d1adf5b7e5ba9e6p-3L, -0x9.67096d2e37ca594p-68L},
{0x8.ea4398b45cd53cp-3L, 0xb.70051321e0f5317p-69L},
{0x9.031dc431466b1dcp-3L, 0xe.eb02950929d0fc5p-68L},
{0x9.1c3d373ab11c336p-3L, 0xf.d6d8e0ae5ac9d82p-71L},
{0x9.35a2b2f13e6e92cp-3L, -0xb.319afc589b6c463p-69L},
{0x9.4f4efa8fef70961p-3L, 0xb.a2beb4495477951p-69L},
{0x9.6942d3720185ap-3L, 0x9.1d536d07538458ap-68L},
{0x9.837f0518db8a96fp-3L, 0x8.d5a46305c85ededp-68L},
{0x9.9e0459320b7fa65p-3L, -0xd.e7bc9a65a501a8cp-70L},
{0x9.b8d39b9d54e5539p-3L, -0xb.aafd0bab86781c2p-68L},
{0x9.d3ed9a72cffb751p-3L, -0x8.6dacc3ebc5993d4p-69L},
{0x9.ef5326091a111aep-3L, -0xb.eddc1ec288c045dp-68L},
{0xa.0b0510fb9714fc2p-3L, 0xc.96e3cf6d87ecd4cp-70L},
{0xa.27043030c496819p-3L, -0xc.90bf620fe6042b1p-68L},
{0xa.43515ae09e6809ep-3L, 0xd.1db4831781e1eecp-71L},
{0xa.5fed6a9b15138eap-3L, 0xe.5ebfb10b88380d9p-70L},
{0xa.7cd93b4e965356ap-3L, -0xc.2749655f8c11aa2p-68L},
{0xa.9a15ab4ea7c0ef8p-3L, 0xa.83c49d86a63f4e6p-68L},
{0xa.b7a39b5a93ed337p-3L, 0xc.b004764eb3c00f3p-68L},
{0xa.d583eea42a14ac6p-3L, 0x9.3015191eb345d89p-68L},
{0xa.f3b78ad690a4375p-3L, -0x8.367bf8cd132bf35p-69L},
{0xb.123f581d2ac259p-3L, -0xf.05f902d25bd44e3p-68L},
{0xb.311c412a9112489p-3L, 0xf.b3c5371e629467p-69L},
{0xb.504f333f9de6484p-3L, 0xb.2fb1366ea957d3ep-68L},
{0xb.6fd91e328d17791p-3L, 0xe.2cbe1bbaa834b3fp-72L},
{0xb.8fbaf4762fb9ee9p-3L, 0xd.c3cbbc2b35b2d0dp-70L},
{0xb.aff5ab2133e45fbp-3L, 0xe.9aa33a48b270718p-68L},
{0xb.d08a39f580c36bfp-3L, -0xa.efdc09325e0a10cp-68L},
{0xb.f1799b67a731083p-3L, -0xb.f517aa1a07a3d7bp-70L},
{0xc.12c4cca66709456p-3L, 0xf.88afab34a010f6bp-68L},
{0xc.346ccda24976407p-3L, 0x8.3b21584a2e0e90ap-69L},
{0xc.5672a115506daddp-3L, 0xf.8ab432593767cdep-69L},
{0xc.78d74c8abb9b15dp-3L, -0xf.b17471a24ff6207p-69L},
{0xc.9b9bd866e2f27a3p-3L, -0xf.e3c0dabf5dd2d04p-68L},
{0xc.bec14fef2727c5dp-3L, -0xb.6f8370ba1409231p-71L},
{0xc.e248c151f8480e4p-3L, -0xe.e53e3835069c895p-70L},
{0xd.06333daef2b2595p-3L, -0xa.4ae8e6a996cabf8p-69L},
{0xd.2a81d91f12ae45ap-3L, 0x9.12472be1ef20143p-70L},
{0xd.4f35aabcfedfa1fp-3L, 0xb.243bdff4c4c58b5p-68L},
{0xd.744fccad69d6af4p-3L, 0xe.69a2ee640b4ff78p-69L},
{0xd.99d15c278afd7b6p-3L, -0xb.c6109ae0f6a2a2p-74L},
{0xd.bfbb797daf23755p-3L, 0xf.610356a78a6a991p-69L},
{0xd.e60f4825e0e9124p-3L, -0x8.be174985ee65e9cp-69L},
{0xe.0ccdeec2a94e111p-3L, 0xc.b12a091ba667944p-72L},
{0xe.33f8972be8a5a51p-3L, 0x9.bfe90795980eecfp-71L},
{0xe.5b906e77c8348a8p-3L, 0xf.2f47a5276dd8765p-70L},
{0xe.8396a503c4bdc68p-3L, 0xf.22f21a158e18fbcp-68L},
{0xe.ac0c6e7dd24392fp-3L, -0xb.f4a29323e46ac15p-69L},
{0xe.d4f301ed9942b84p-3L, 0xc.01a5b6d4c97f624p-68L},
{0xe.fe4b99bdcdaf5cbp-3L, 0x8.cac39ed291b7226p-68L},
{0xf.281773c59ffb13ap-3L, -0xb.b3fab19b85c2da7p-70L},
{0xf.5257d152486cc2cp-3L, 0xf.73a18f5db301f87p-68L},
{0xf.7d0df730ad13bb9p-3L, -0xb.795b494f8248a8bp-74L},
{0xf.a83b2db722a033ap-3L, 0xf.84b762862baff99p-68L},
{0xf.d3e0c0cf486c175p-3L, -0xf.5818b4d9c3e23fap-68L},
};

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

struct LogEntry {
    long double reciprocal;  // at most 10 bits, near 1 / (1 + (j + 1/2) / 128)
    Pair minusLog;           // -ln reciprocal
};

// For j = 0 and 127 the reciprocal makes u = m r - 1 the argument's own distance from 1
// (r = 1 and, with the exponent raised by one, r = 1/2), so that ln x near 1 is u's series alone.
constexpr LogEntry Logarithms[128] = {
{0x8p-3L, {-0x0p+0L, 0x0p+0L}},
{0xf.dp-4L, {0xc.122451c45155105p-10L, -0x9.d3d901ecbffa988p-75L}},
{0xf.bp-4L, {0xa.195492cc06604e6p-9L, 0x9.431bfef9b695cb8p-74L}},
{0xf.94p-4L, {0xd.ae612c5b8c7308ep-9L, -0xe.a0802fcd35a01ap-75L}},
{0xf.74p-4L, {0x8.e72d315e1a9cc79p-8L, -0x9.c8199db0df89dc5p-74L}},
{0xf.58p-4L, {0xa.b8ae2601e777722p-8L, 0xe.e275fc953e3536p-78L}},
{0xf.3cp-4L, {0xc.8d839f7eb98a0ebp-8L, 0x8.9356a4f7e04dc46p-78L}},
{0xf.1cp-4L, {0xe.a976b202ec37a2dp-8L, 0xb.ac885322ffec62ap-73L}},
{0xfp-4L, {0x8.42cc5acf1d03445p-7L, 0xf.f66fd40cdcb04bfp-74L}},
{0xe.e4p-4L, {0x9.329b61ec61b4bacp-7L, 0x9.7c5ba2de04b4f5dp-75L}},
{0xe.c8p-4L, {0xa.242f01edefd6a37p-7L, 0x8.d26ab6f1b8f2dc5p-72L}},
{0xe.bp-4L, {0xa.f4ad26cbc8e5be7p-7L, 0xe.8b8b88a14ff0cdap-75L}},
{0xe.94p-4L, {0xb.e99b43e149e4462p-7L, -0xc.7cc7ce0eaffc5bbp-75L}},
{0xe.78p-4L, {0xc.e06196a692a41fbp-7L, 0xb.e3ccc15326765f7p-75L}},
{0xe.6p-4L, {0xd.b56446d6ad8dfp-7L, -0xa.fdda394b3e33916p-72L}},
{0xe.44p-4L, {0xe.afaab2c908711cep-7L, 0xc.18546951f503c9fp-72L}},
{0xe.2cp-4L, {0xf.87b866ecc9718fbp-7L, 0xc.272c1dca7116bcfp-72L}},
{0xe.14p-4L, {0x8.309a9aa6a58c119p-6L, -0xb.e5f88b58d25b2bfp-71L}},
{0xd.fcp-4L, {0x8.9e1302e1cc61404p-6L, 0x9.ac26bdd1e158906p-71L}},
{0xd.e4p-4L, {0x9.0c47ecc03931786p-6L, 0xa.f38fed97105b08ep-76L}},
{0xd.ccp-4L, {0x9.7b3be5de054acc1p-6L, -0xf.4f85f9549cb48adp-71L}},
{0xd.b4p-4L, {0x9.eaf18935e13fb3p-6L, -0xf.5ed2769d59d41bep-71L}},
{0xd.9cp-4L, {0xa.5b6b7f7f11522edp-6L, -0xa.9186ae5441f20bp-74L}},
{0xd.84p-4L, {0xa.ccac7f8ea978beap-6L, -0xb.b4e50295e215445p-71L}},
{0xd.6cp-4L, {0xb.3eb74ebc2bb85dfp-6L, 0xf.58f92d023cb02bfp-72L}},
{0xd.58p-4L, {0xb.9e5c83a7e8a655cp-6L, -0xd.0005a6780636f7bp-72L}},
{0xd.4p-4L, {0xc.11e0b2a8d1e0ddcp-6L, -0xc.b39c2f9e059edf8p-71L}},
{0xd.2cp-4L, {0xc.72c475d616df573p-6L, -0xa.69775ffc4998368p-71L}},
{0xd.18p-4L, {0xc.d43bc6f5d51c3e9p-6L, -0x8.09e381e05b9f178p-75L}},
{0xdp-4L, {0xd.49f69e456cf1b79p-6L, 0xb.ea77a5c80dccdcfp-71L}},
{0xc.ecp-4L, {0xd.acb8d109d66d43ap-6L, 0xe.aa477a0e2320b64p-74L}},
{0xc.d8p-4L, {0xe.1014558bfcda3e2p-6L, 0xd.51c29d2f848c3b2p-72L}},
{0xc.c4p-4L, {0xe.740b0abf8cc3ea9p-6L, -0x8.8265452f60b9648p-71L}},
{0xc.bp-4L, {0xe.d89ed86a44a01aap-6L, 0x8.ea4fcb65c418bd6p-73L}},
{0xc.9cp-4L, {0xf.3dd1af5bbf15089p-6L, -0x8.de4d922a71809f8p-73L}},
{0xc.88p-4L, {0xf.a3a589a6f9146d8p-6L, 0xe.2084a2554a69beap-72L}},
{0xc.74p-4L, {0x8.050e356ed239b1bp-5L, -0xb.ba30f42bb2216p-71L}},
{0xc.6p-4L, {0x8.389c3026ac3139bp-5L, 0xc.5bb53a44e1f43e8p-70L}},
{0xc.4cp-4L, {0x8.6c7dc09f58f7464p-5L, 0x8.753fa350ab37b48p-70L}},
{0xc.3cp-4L, {0x8.963be680389d94ap-5L, 0x8.a11f79744c58f89p-70L}},
{0xc.28p-4L, {0x8.cab69dcde17d2f7p-5L, 0xe.b46a850ae53c5a6p-71L}},
{0xc.14p-4L, {0x8.ff87f3e7a3d3ab7p-5L, -0xb.b003cfaebfac034p-70L}},
{0xc.04p-4L, {0x9.2a0824a72b63af6p-5L, -0xf.c422036b59717c8p-70L}},
{0xb.fp-4L, {0x9.5f783e6e49a9cfap-5L, 0x9.4a009e7de0c6626p-70L}},
{0xb.ep-4L, {0x9.8a78f0e9ae71d85p-5L, 0xb.37b0d1e11c1e0e5p-71L}},
{0xb.ccp-4L, {0x9.c08b942b2658e1bp-5L, 0xd.8bf1fa9b9319188p-70L}},
{0xb.bcp-4L, {0x9.ec0fdaca36dd384p-5L, -0xa.a74de8e4989a3c4p-71L}},
{0xb.acp-4L, {0xa.17cf9ffb1320c88p-5L, 0xf.7d33544523fec3ap-72L}},
{0xb.9cp-4L, {0xa.43cb874ac3b8371p-5L, -0xe.68c3682ce618802p-70L}},
{0xb.88p-4L, {0xa.7b1bf5dd4c07d4ep-5L, 0xd.33b6d1b6ebd34fdp-70L}},
{0xb.78p-4L, {0xa.a7a18dbdf0d44aap-5L, 0xc.0910951baeda115p-70L}},
{0xb.68p-4L, {0xa.d4656ddf6fd070dp-5L, -0xc.2bdfb3e0375a8bbp-70L}},
{0xb.58p-4L, {0xb.0168457848f5f49p-5L, -0x8.920c09b73f2e55cp-70L}},
{0xb.48p-4L, {0xb.2eaac6a67005514p-5L, -0xb.48e9090137ea94dp-73L}},
{0xb.38p-4L, {0xb.5c2da67fd1fe675p-5L, 0xd.3725034f7a70afdp-73L}},
{0xb.28p-4L, {0xb.89f19d2350bdcd9p-5L, 0xc.2fd28e3966fdebbp-71L}},
{0xb.18p-4L, {0xb.b7f765ca38ba5ddp-5L, -0xd.9eb4ea362515812p-72L}},
{0xb.0cp-4L, {0xb.daa76083bd237c1p-5L, 0xd.75c1f851900a3bp-70L}},
{0xa.fcp-4L, {0xc.092224c857b1706p-5L, -0xa.66509e8b125415ep-70L}},
{0xa.ecp-4L, {0xc.37e0ce828a473f9p-5L, 0xe.dbd999efed00425p-72L}},
{0xa.dcp-4L, {0xc.66e42532d05edd5p-5L, -0xa.56bcae0ac4698c9p-70L}},
{0xa.dp-4L, {0xc.8a5431adfb44ca5p-5L, 0xd.119cf834ebc6835p-70L}},
{0xa.cp-4L, {0xc.b9d1a189ab56e76p-5L, 0xb.5fa4c1f1c30199ep-71L}},
{0xa.bp-4L, {0xc.e995f50af69d862p-5L, -0x8.6860583cf294ab5p-72L}},
{0xa.a4p-4L, {0xd.0d9838fbafed359p-5L, 0xb.dd5b7574162f886p-71L}},
{0xa.94p-4L, {0xd.3dda9d5eae90172p-5L, 0x8.0cb7be043a0733ep-70L}},
{0xa.88p-4L, {0xd.623c6810283781dp-5L, 0xc.c8a54aef89317c3p-72L}},
{0xa.78p-4L, {0xd.92ff7db06597061p-5L, -0xe.22eda2905632119p-71L}},
{0xa.6cp-4L, {0xd.b7c2cf477b1cfcdp-5L, -0x8.7bbe199fa979992p-70L}},
{0xa.6p-4L, {0xd.dcb08dc0717d85cp-5L, -0xb.f59993787bd7bd4p-73L}},
{0xa.5p-4L, {0xe.0e30349fd1cec8p-5L, 0xf.fd1c300557449abp-70L}},
{0xa.44p-4L, {0xe.33827200b7fc1e9p-5L, 0xc.1e2fcd1ffdf1425p-70L}},
{0xa.38p-4L, {0xe.590069675b2173bp-5L, 0xd.165a8b9eebba8b5p-71L}},
{0xa.28p-4L, {0xe.8b426a4fa3573b3p-5L, 0xa.5827179528073d9p-72L}},
{0xa.1cp-4L, {0xe.b127fbddaea3652p-5L, 0xc.9611af765e56d21p-71L}},
{0xa.1p-4L, {0xe.d73aa4264b0ade9p-5L, 0x9.f239e9667c8532fp-70L}},
{0xa.04p-4L, {0xe.fd7acef460aea54p-5L, -0xd.3ba0c740d3e4e2ap-74L}},
{0x9.f8p-4L, {0xf.23e8e99733bf0cbp-5L, 0xe.555e2df7d2bbbbcp-70L}},
{0x9.ecp-4L, {0xf.4a8562e9b6e08f1p-5L, 0xb.e6155bfc19da015p-71L}},
{0x9.ep-4L, {0xf.7150ab5a09f27f4p-5L, 0xb.48e04a1a81d7d1fp-70L}},
{0x9.d4p-4L, {0xf.984b34f1267bfc6p-5L, -0xe.79c8d7e6d4bce38p-78L}},
{0x9.c8p-4L, {0xf.bf75735abb0e6p-5L, 0xd.655dcb09c8e71b1p-71L}},
{0x9.bcp-4L, {0xf.e6cfdbed36f7a82p-5L, 0xc.04b4523de9d6ccdp-72L}},
{0x9.bp-4L, {0x8.072d72d903d588cp-4L, -0xe.c5c9ec71e77fdecp-69L}},
{0x9.a4p-4L, {0x8.1b0b84b704a920dp-4L, -0xf.60041d3b9079963p-70L}},
{0x9.98p-4L, {0x8.2f0260d51603018p-4L, 0xc.5ca7c726ec00531p-69L}},
{0x9.8cp-4L, {0x8.4312455e279d5b4p-4L, -0xf.552c2bab88e472dp-69L}},
{0x9.8p-4L, {0x8.573b71682a7d21bp-4L, -0xe.f0303b1f2a3fa6dp-71L}},
{0x9.74p-4L, {0x8.6b7e24f8b749c17p-4L, -0x9.e14a27ed93bbf31p-71L}},
{0x9.6cp-4L, {0x8.790e40e8d6e159fp-4L, -0xe.c7675047f5cd3acp-70L}},
{0x9.6p-4L, {0x8.8d7c11e3ad53cdcp-4L, 0x8.8c4469c1edb78b2p-70L}},
{0x9.54p-4L, {0x8.a20419d6e888dbep-4L, -0xa.b9d03bb18c522e9p-71L}},
{0x9.48p-4L, {0x8.b6a69c608cfd3afp-4L, -0xb.dc6a277d39b7cbap-69L}},
{0x9.4p-4L, {0x8.c47720791e53314p-4L, -0x8.3aa5cd7d403b4b5p-69L}},
{0x9.34p-4L, {0x8.d9465db7649f453p-4L, -0x9.2112c5e908182e9p-71L}},
{0x9.28p-4L, {0x8.ee30cef034a20dbp-4L, -0xf.44c7c77e88d8dc8p-69L}},
{0x9.2p-4L, {0x8.fc31afe30b2c6dfp-4L, -0xc.9fe81d302d44b32p-69L}},
{0x9.14p-4L, {0x9.114a1725354e3eap-4L, 0xc.2376e5e52fe2fd2p-69L}},
{0x9.0cp-4L, {0x9.1f69df90e519addp-4L, -0xe.4253b1f341d2c6fp-70L}},
{0x9p-4L, {0x9.34b1089a6dc93c2p-4L, -0x8.2913127eaac7abap-70L}},
{0x8.f8p-4L, {0x9.42f0421651c1c4ep-4L, -0xf.32541bc7feb3337p-69L}},
{0x8.ecp-4L, {0x9.5866fdfbd681525p-4L, -0xf.e7a5a22ee996ea1p-69L}},
{0x8.e4p-4L, {0x9.66c635be38b7b66p-4L, 0x8.d89549873232bcfp-69L}},
{0x8.d8p-4L, {0x9.7c6d5b1b19bccdp-4L, -0x8.b8050dd7bc3479ap-70L}},
{0x8.dp-4L, {0x9.8aed221a03458b6p-4L, 0xe.97c4990b23d9ac2p-71L}},
{0x8.c4p-4L, {0x9.a0c58d42b116668p-4L, -0xc.b00284583248661p-70L}},
{0x8.bcp-4L, {0x9.af66785630e7e19p-4L, 0xd.d28719ee74339dbp-69L}},
{0x8.b4p-4L, {0x9.be14cf9e1b3515cp-4L, 0xe.5820fdc51594462p-69L}},
{0x8.a8p-4L, {0x9.d433b392b88897p-4L, 0xf.448ce4d6609995dp-72L}},
{0x8.ap-4L, {0x9.e304061b5fda919p-4L, 0xc.180f61edb7e06b5p-70L}},
{0x8.98p-4L, {0x9.f1e21c8c7bb62b3p-4L, -0xc.617cda3a336b092p-70L}},
{0x8.8cp-4L, {0xa.084945c7ca87bap-4L, 0xd.cb17d2efafb5c23p-70L}},
{0x8.84p-4L, {0xa.174a36f0405f81p-4L, 0xa.2c943b8feb2da1dp-70L}},
{0x8.7cp-4L, {0xa.2659471be1f6ecfp-4L, -0xf.abf494022d49c26p-74L}},
{0x8.74p-4L, {0xa.357690f88bfe345p-4L, 0xf.907e3a7cf341b7dp-69L}},
{0x8.68p-4L, {0xa.4c3d6706d5d83edp-4L, 0xa.e35979f607e2db6p-71L}},
{0x8.6p-4L, {0xa.5b7eb7cb860fb89p-4L, -0xa.12b3abe42723f1bp-69L}},
{0x8.58p-4L, {0xa.6acea1fed5d0f66p-4L, -0xd.6c7eb974a5178a4p-69L}},
{0x8.5p-4L, {0xa.7a2d41ad270c9d7p-4L, 0x9.26c47054ed108f4p-69L}},
{0x8.48p-4L, {0xa.899ab333fe2b9cap-4L, 0xc.9987aa590e8e8b5p-69L}},
{0x8.3cp-4L, {0xa.a0dae5cbcc048b3p-4L, 0xb.8e9ae57d4ee6837p-71L}},
{0x8.34p-4L, {0xa.b06de228a9e3499p-4L, -0xe.d70d4c025183c18p-69L}},
{0x8.2cp-4L, {0xa.c010163639a9787p-4L, -0x9.59621ef6964d5a1p-70L}},
{0x8.24p-4L, {0xa.cfc19fcea147ffap-4L, 0xd.5c5cb02e3dedab1p-69L}},
{0x8.1cp-4L, {0xa.df829d243487034p-4L, -0xb.8176488534cea94p-69L}},
{0x8.14p-4L, {0xa.ef532cc2d1a7e8dp-4L, -0xd.a1def7768f35be3p-70L}},
{0x8.0cp-4L, {0xa.ff336d9144c9071p-4L, 0xa.312d8ae36ade988p-69L}},
{0x8p-4L, {0.0L, 0.0L}},
};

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

// atan c for c = (16 + i) / 16 * 2^e, e = -6 .. 5, i = 0 .. 15: at index 16 (e + 6) + i.
constexpr Pair Arctangents[192] = {
{0xf.ffaaadddb94d5bcp-10L, -0xc.39d4dff5044fdbfp-77L}, {0x8.7fccd4d5306ba96p-9L, 0xf.d9ce93bec1eb7afp-75L},
{0x8.ffc342e1f31b185p-9L, 0x9.f766a089625a1f2p-74L}, {0x9.7fb8911c525c052p-9L, 0xa.f56cebe551e4a0cp-75L},
{0x9.ffacaf8c537fdbep-9L, -0xf.ab0db3ecb00b601p-74L}, {0xa.7f9f8e3adf7361p-9L, 0xc.3c0785e67fcde34p-76L},
{0xa.ff911d31ceadfe7p-9L, 0xf.5c39f6ea2da4d5bp-75L}, {0xb.7f814c7bf51f4fbp-9L, -0xc.1e00ccc44bfbcbep-77L},
{0xb.ff700c252e1ad7ap-9L, -0xc.4fe051aa56d7239p-75L}, {0xc.7f5d4c3a6841c97p-9L, -0x8.65c37c407cf266p-77L},
{0xc.ff48fcc9b16ace7p-9L, 0xd.af815120e976d8dp-75L}, {0xd.7f330de24287b2ap-9L, 0x9.1641299f0d96a62p-74L},
{0xd.ff1b6f948b88e1ep-9L, 0x8.271153dfe32bf33p-74L}, {0xe.7f0211f23f3e9fbp-9L, 0xd.855febf9e478c4ap-75L},
{0xe.fee6e50e5f37e36p-9L, -0xa.be411150a7c06dcp-76L}, {0xf.7ec9d8fd479ec29p-9L, -0x9.06fbb7e10fe4c66p-74L},
{0xf.feaaddd4bb12542p-9L, 0xe.f3aeedbb518c427p-74L}, {0x8.7f336d4dca76eeap-8L, -0x9.cefa9d62e9d4a54p-73L},
{0x8.ff0d2e17624bb11p-8L, -0xf.b70b81d9a5d7557p-74L}, {0x9.7ee271b9beee5c3p-8L, 0x8.6f1cbd17f0692d4p-73L},
{0x9.feb2f8b4e4ec8b9p-8L, 0xc.29c59186d397b0cp-75L}, {0xa.7e7e8396ffbcadbp-8L, 0xb.7d871a0efa0a9c3p-76L},
{0xa.fe44d2fd1d96a57p-8L, 0xd.cefd39fe62e2908p-73L}, {0xb.7e05a793eadd844p-8L, 0xc.d583f4e00490848p-73L},
{0xb.fdc0c2186d14fcfp-8L, 0x8.838435877d5bb1cp-74L}, {0xc.7d75e358bd5d35cp-8L, -0xb.8c337286927e1bap-75L},
{0xc.fd24cc34c26fa64p-8L, 0xa.41ebc2af072b74bp-73L}, {0xd.7ccd3d9eea17b4fp-8L, -0xa.4015521e49d24ap-73L},
{0xd.fc6ef89ce221cecp-8L, 0xe.5a6ac02c3aeb269p-78L}, {0xe.7c09be4850bbbc1p-8L, -0xa.629a43e704a2e99p-73L},
{0xe.fb9d4fcf8c40fb7p-8L, -0x8.dae2085e5a06012p-73L}, {0xf.7b296e76526df59p-8L, -0xb.116f8ea622e3c96p-73L},
{0xf.faaddb967ef4e37p-8L, -0xd.361b48fc747cabbp-74L}, {0x8.7ccf538ea9537b8p-7L, -0xd.3fdd86c49db989dp-74L},
{0x8.fc36df8416ac6f7p-7L, -0xb.b8ee65df024f01bp-72L}, {0x9.7b8c98c5254d014p-7L, -0xb.a21919ff8346abcp-77L},
{0x9.facf873e2aceb59p-7L, -0xc.c75e881ee326413p-72L}, {0xa.79feb3b9497d901p-7L, -0xe.593b36d0c4d0e42p-72L},
{0xa.f91927e96bd9315p-7L, 0xd.a4401318dfab39dp-74L}, {0xb.781dee75258676p-7L, 0xf.f1aed05e835fd95p-72L},
{0xb.f70c13017887461p-7L, -0xd.953030f660f9313p-72L}, {0xc.75e2a23c7d94173p-7L, 0xa.2032b4932ea1bd9p-73L},
{0xc.f4a0a9e7ee78b46p-7L, 0xc.b875a711f8151eap-72L}, {0xd.734538e3915c1cp-7L, 0xa.734885cedb96fefp-74L},
{0xd.f1cf5f3783e1befp-7L, 0xe.3ca681661cbb3ddp-72L}, {0xe.703e2e1e6519114p-7L, -0xe.337b4dceb2d73e7p-72L},
{0xe.ee90b80f5d3732ap-7L, -0x8.0194480d40a94cep-73L}, {0xf.6cc610c8021d7b1p-7L, 0xd.33d369c276a948fp-72L},
{0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305ddc422p-73L}, {0x8.7356e67a0440c52p-6L, -0xd.18ddcc6869c697bp-72L},
{0x8.f0fd7d821b93726p-6L, -0x8.5914dacf8bea0ccp-71L}, {0x9.6e5ed97dd0ff98fp-6L, 0xa.1c155854d14fcabp-72L},
{0x9.eb77746331362c3p-6L, 0x8.ec33a4a06c1fd0bp-71L}, {0xa.6843d4ed278ba3ep-6L, 0xc.8fc6b7c55e60fbcp-71L},
{0xa.e4c08f1f6134efbp-6L, -0x9.5658021e7a42cd8p-71L}, {0xb.60ea44c499ec6d7p-6L, -0xa.94ec07884d5b2fap-71L},
{0xb.dcbda5e72d81134p-6L, 0xf.6169f103938e90fp-71L}, {0xc.58377143ce145ddp-6L, -0xc.d30308c4f41a74bp-73L},
{0xc.d35474b643130e8p-6L, -0x9.fe184bcb722298bp-71L}, {0xd.4e118da0193ca1dp-6L, 0xb.be89cca8550eb0dp-73L},
{0xd.c86ba9493051023p-6L, -0x9.de5a3e34aad0fd8p-74L}, {0xe.425fc53a1736e6ap-6L, 0x8.45f2fa2bb36a90dp-71L},
{0xe.bbeaef902b9b38dp-6L, -0xd.cbab2e9a0850e31p-71L}, {0xf.350a474b7626b0dp-6L, -0xa.6efeb044d7e5f8dp-72L},
{0xf.adbafc96406eb15p-6L, 0xd.b8f3debef442fcbp-71L}, {0x8.4ee2cbec31b12c6p-5L, -0xd.c6379a3cd50b175p-71L},
{0x8.c5fad185f8bc131p-5L, -0xd.6e2dd3901df59ccp-71L}, {0x9.3c1b902bf7a2df1p-5L, 0xc.8b2480dfc288f49p-74L},
{0x9.b13b9b83f5e5e6ap-5L, -0xe.9512d9cb614336p-71L}, {0xa.25521b615784d45p-5L, 0x8.6f0ea931171b3c7p-70L},
{0xa.9856cca8e6a4edbp-5L, -0xc.c901108104c2e7ep-70L}, {0xb.0a420184e7f0cb2p-5L, -0x9.5c55c47bfebe07bp-70L},
{0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba460376fap-70L}, {0xb.eab025b1d9fbad4p-5L, -0xd.de8f536d97ddfb4p-70L},
{0xc.59269ca50d92b6ep-5L, -0xb.d1722dc15ebae44p-70L}, {0xc.c66aa2a6b58c33dp-5L, -0x9.b3b817ac49920f2p-71L},
{0xd.327761e611fe5b6p-5L, 0x8.4f92bd2003ce26dp-70L}, {0xd.9d488ed32e3635cp-5L, 0xc.3d8e5282018d175p-71L},
{0xe.06da64a764f7c68p-5L, -0xe.73849a619cd1ff1p-71L}, {0xe.6f29a19609a84bap-5L, 0xc.16ef9c394db8591p-70L},
{0xe.d63382b0dda7b45p-5L, 0xd.fc88bd978751a07p-70L}, {0xf.a06e85aa0a0be5cp-5L, 0xc.da478fabb91d984p-70L},
{0x8.32bf4a6d9867e2ap-4L, 0x9.6d41396c34a2b82p-69L}, {0x8.92aecdfde9547b5p-4L, 0x9.4478fc472b4afb9p-72L},
{0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb886e8fp-69L}, {0x9.4ac72c9847186f6p-4L, 0xc.6279c9fbc5197c8p-71L},
{0x9.a2f80e671bdda2p-4L, 0x8.44df1c4409fe77ap-69L}, {0x9.f89fdc4f4b7a1edp-4L, -0xe.96db3761f1fc40cp-73L},
{0xa.4bc7d1934f70924p-4L, 0xc.d43f9522bed64f7p-71L}, {0xa.9c7abdc4830f5c9p-4L, -0xd.d2af694830d9814p-69L},
{0xa.eac4c38b4d8c08p-4L, 0xa.392f179f290385p-71L}, {0xb.36b31c91f043691p-4L, 0xb.20282e888c5f274p-69L},
{0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6eef0bp-70L}, {0xb.c7b5deae98af281p-4L, -0xa.fbb3fe45fc135cp-70L},
{0xc.0ce85b8ac526641p-4L, -0xe.c453a7722da0bb6p-69L}, {0xc.4ffaffabf8fbd55p-4L, -0xe.69785de86c3fbbdp-69L},
{0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc8f8cbbp-70L}, {0xd.0d12f9641282f3ap-4L, 0xb.3c9eee7d04634c1p-69L},
{0xd.81a79c324e43c83p-4L, -0x8.d6936f833465fccp-71L}, {0xd.ef3876a1cff365dp-4L, 0x9.5391a7f421b3821p-69L},
{0xe.563e2bc237cf21bp-4L, 0xb.84eb4629acc53e6p-69L}, {0xe.b72be7a78564d14p-4L, -0xe.e515ab99b8ad4aep-69L},
{0xf.126ea2642ae8befp-4L, 0xb.184aaccf5eca2b9p-69L}, {0xf.686cbe4820e47b6p-4L, 0xe.b0e2512db7f4d34p-69L},
{0xf.b985e940fb4d9p-4L, 0xf.10f5e197793c283p-69L}, {0x8.0309971a6b0bb67p-3L, -0xf.0815e5c9b246684p-68L},
{0x8.273393bd00eb85cp-3L, 0x8.aa4b609f5b3249bp-68L}, {0x8.4967238c29e6127p-3L, -0xc.0c983bfe7c87d9dp-68L},
{0x8.69c7962dd04f486p-3L, -0xd.c231bfd6fd18477p-70L}, {0x8.8875803f9cfb5dbp-3L, -0xc.bfe17954010377ap-68L},
{0x8.a58eeafc867076fp-3L, 0xd.2a8f59c05e72dafp-68L}, {0x8.c12f83a0186c7cdp-3L, 0xb.703d43cb12bab35p-68L},
{0x8.db70c975df22363p-3L, 0xd.19aa220a39af321p-68L}, {0x9.0c3179fd6f1b291p-3L, 0xe.c51ad0e9022065dp-71L},
{0x9.3877aad29d124b3p-3L, 0xa.728503d824f174cp-69L}, {0x9.60d120eb36e1b05p-3L, 0xc.b562daa3a2312fdp-68L},
{0x9.85b6bcb526d42c5p-3L, -0xa.cd3f11399c1b3e2p-68L}, {0x9.a78fdd8cf584981p-3L, -0xa.192cc278ab655cp-69L},
{0x9.c6b5367099a96edp-3L, 0xe.205d5fc28e4d1a1p-69L}, {0x9.e3732859c023ad7p-3L, -0xe.26538c5c9832079p-69L},
{0x9.fe0bb5bd42affecp-3L, -0x8.3477a7e21069cadp-68L}, {0xa.16b8208fcf6092bp-3L, 0x8.db7f1089600550cp-71L},
{0xa.2daa41b9a8d00cfp-3L, 0x9.4e5ddb5987f29cap-69L}, {0xa.430da67df387faap-3L, 0xc.1616d36697a12e6p-68L},
{0xa.57087e32c4d258ap-3L, -0xf.a289fd553defbd8p-72L}, {0xa.69bc60cccd0678ep-3L, -0xa.f4c72a8390e2318p-70L},
{0xa.7b46f533930bb27p-3L, -0xc.18353ff7c8829d8p-68L}, {0xa.8bc27d0aa25cdb9p-3L, 0x8.e1bd41ff39f789dp-69L},
{0xa.9b464a8f4e7e4d2p-3L, 0xb.86b75660f3ecea4p-70L}, {0xa.b7b799d1f35371p-3L, 0x9.12290e13c49c59fp-68L},
{0xa.d1282908a7300c6p-3L, 0xb.4322778860de468p-70L}, {0xa.e809e20d6d5ebfp-3L, 0xa.ee865375743cec6p-68L},
{0xa.fcb98a92a42b6cfp-3L, -0xa.8d21da8e4d62b39p-70L}, {0xb.0f83635495c46b8p-3L, -0xf.aa179d634a2051ap-68L},
{0xb.20a6a204a63dc74p-3L, 0x9.f59a38c695f4e15p-70L}, {0xb.30581639b502f2ap-3L, -0xb.6afb332a0ed341fp-68L},
{0xb.3ec431de4cde4c9p-3L, 0x8.5a3c2e6c89cbef1p-71L}, {0xb.4c109d4ea82948dp-3L, -0xe.42146278cc9cbb6p-72L},
{0xb.585d74186037d06p-3L, -0xd.5c17fdb8587131ap-69L}, {0xb.63c63f6f58cab24p-3L, 0xe.6b5883ff86c3465p-68L},
{0xb.6e62bddab2fe5acp-3L, 0xd.e6ee1b5c659c97p-68L}, {0xb.784783a1aff5e6bp-3L, -0xf.4e2e1be02c61ecbp-68L},
{0xb.81867ca018cb71ap-3L, 0xf.3b4eef4fc3f3c09p-71L}, {0xb.8a2f56104451c05p-3L, -0x9.5e5ecca82d0a0fep-68L},
{0xb.924fd54cb510b52p-3L, -0xc.f862dfce618d83dp-68L}, {0xb.a126f4822a69d8bp-3L, 0xa.2e7d1e5a12d34acp-70L},
{0xb.ae5d695205eaa41p-3L, 0xf.22bcd71352e2c81p-68L}, {0xb.ba33f1b27b0048p-3L, 0x9.6ec32b2121a1562p-68L},
{0xb.c4de960b0029c17p-3L, 0xa.bf0cd4b6aae57a3p-68L}, {0xb.ce879fd68e49138p-3L, 0xe.4fb89f6fa1148dcp-68L},
{0xb.d751c60d65e8b1p-3L, 0xe.a45736f48cfaeadp-69L}, {0xb.df59cb62b4ccec2p-3L, 0xd.a58e07726a904a7p-69L},
{0xb.e6b7b6e2ceda2d4p-3L, -0xf.804a7b4c0eb1f5bp-68L}, {0xb.ed7fc2d3182c23ep-3L, -0xb.219abd8a7175526p-69L},
{0xb.f3c315500abdd4ep-3L, 0xd.82a6d3f5ce1e94cp-68L}, {0xb.f990507cfac389cp-3L, 0xd.bb20936501c8c4bp-68L},
{0xb.fef40438614fff8p-3L, -0x8.d760c989ab371b4p-72L}, {0xc.03f90894c3e3a2fp-3L, 0xe.474ec8c65d9f006p-70L},
{0xc.08a8c66f1cd3054p-3L, 0x8.ff407dd9180610ep-68L}, {0xc.0d0b721f8c85433p-3L, -0xc.1ccce0eb4f830fep-68L},
{0xc.11283b4562947c3p-3L, 0xe.6d25f4a06aac66ap-71L}, {0xc.18a8b119fab050ep-3L, -0x9.fffb17e7702dd93p-68L},
{0xc.1f5476da07b9357p-3L, 0x8.0e95bf70228e564p-68L}, {0xc.254cff128c35a93p-3L, -0xc.de798bd110ada45p-68L},
{0xc.2aad13c3cc0f898p-3L, -0xf.71ae89cecf22b96p-68L}, {0xc.2f8a6a1ec0df038p-3L, -0xf.11eb12a0a143f35p-71L},
{0xc.33f6c8c5589c0e5p-3L, 0xf.267e31c857423a5p-73L}, {0xc.3800e1ac9469c97p-3L, -0xe.a182b69ca10734dp-68L},
{0xc.3bb4f5c74ab585cp-3L, -0x8.80464514598fb9cp-69L}, {0xc.3f1d51943c56ccap-3L, -0xe.3c3bbc6ce9f5e7cp-70L},
{0xc.4242ad0ac592aa7p-3L, -0x8.c460ddb914cc857p-68L}, {0xc.452c764a4e8a361p-3L, -0xb.bc22f952820493fp-70L},
{0xc.47e10c5674edbfcp-3L, 0x8.3e9f87a5033200cp-68L}, {0xc.4a65edb5f6fdffp-3L, 0x9.5cd41947ff51b35p-73L},
{0xc.4cbfddc58ce02edp-3L, -0xb.430a23fd75569c4p-68L}, {0xc.4ef302d66dd943bp-3L, -0xb.15c3ab01090e90ap-68L},
{0xc.5102feaac39fdap-3L, -0x8.a3026a46d1c296ep-68L}, {0xc.54c5df983d53c4ep-3L, -0xa.bd3cb7379c79ddbp-70L},
{0xc.581dda626ce1eafp-3L, -0x8.0044823f7a0b62fp-71L}, {0xc.5b1bcba8bdda641p-3L, -0xe.ac9cedb37f7179ep-69L},
{0xc.5dcd31b8c7a27f4p-3L, 0xc.510bd91917b451bp-69L}, {0xc.603cf99a8693307p-3L, 0xf.674c6574d3bafddp-70L},
{0xc.62741444ba46208p-3L, -0xc.03784ac1fc2b9bcp-68L}, {0xc.6479e4f1c2b23e2p-3L, -0xe.78260822b4291a1p-68L},
{0xc.665493e7859e6afp-3L, -0xe.7e6c7f9a7669decp-68L}, {0xc.68094d66b68e166p-3L, 0xd.2bb1a124fd1d98ep-73L},
{0xc.699c7217c961dbfp-3L, -0xa.7708e59fcef9ff8p-68L}, {0xc.6b11bcb783bc3b7p-3L, -0xe.a2c9e2eec19d283p-68L},
{0xc.6c6c5fb298b75b4p-3L, -0xe.143b60890b7f4c5p-68L}, {0xc.6daf1ca24b2f3bcp-3L, -0xf.c2826b56badaa0dp-70L},
{0xc.6edc5717681ec09p-3L, 0x8.1bbb062307312cdp-69L}, {0xc.6ff623c2b9d0291p-3L, 0x9.7d8c4b0fe98a869p-68L},
};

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
