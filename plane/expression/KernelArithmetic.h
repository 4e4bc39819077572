#pragma once

// The exact steps the elementary functions are built from: sums and products of extended
// numbers with their rounding errors recovered, and the short polynomials. Inline: each is a
// few instructions that the callers' chains of operations interleave.

#include "KernelTables.h"

#include <bit>
#include <cstdint>

namespace kernel::detail {

using u64 = std::uint64_t;
using u128 = unsigned __int128;
using table::Pair;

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

inline long double sum(const Pair& p) { return p.hi + p.lo; }

// The pair with the same sum whose first part is that sum rounded, for |hi| >= |lo|.
inline Pair normalised(const Pair& p)
{
    const long double s = p.hi + p.lo;
    return {s, p.lo - (s - p.hi)};
}

// A polynomial of degree 7 in Estrin's order: shorter chains of dependent operations than
// Horner's, at the same accuracy for these quickly falling terms.
inline long double polynomial8(long double z, const table::Polynomial8& c)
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

}  // namespace kernel::detail
