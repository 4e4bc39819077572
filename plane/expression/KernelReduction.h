#pragma once

// Argument reduction for the trigonometric functions: x = quadrant pi/2 + (hi + lo), with
// |hi + lo| <= pi/4 and a relative error far below the extended format's last place, for every
// argument the engine passes (a double; a wider one keeps about the same absolute error).
// - |x| < 0.78125: nothing to reduce.
// - up to 2^19: Cody and Waite, pi/2 in three parts, all in extended registers; the reduced
//   argument's relative error stays below 2^-68 even next to a multiple of pi/2.
// - every other double: Payne and Hanek, the double times a 192-bit window of the bits of 2/pi
//   in integers, then times pi/2 in 128 bits; relative error near 2^-126, so that the double
//   closest to a multiple of pi/2 of all (about 2^-61 from it) keeps its full accuracy.
// And for the sine table: x = k pi/64 + (hi + lo) for a double below 2^10, in doubles.

#include "KernelArithmetic.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace kernel::detail {

struct Reduced {
    long double hi, lo;  // x - quadrant * pi/2, |hi + lo| <= pi/4
    unsigned quadrant;   // modulo 4
};

// Payne and Hanek for a double of magnitude pi/4 or more (KernelReduction.cpp).
Reduced reduceDouble(double d);

// The largest double: the table of 2/pi covers the reduction of every double.
constexpr long double LargestReducible = DBL_MAX;

// Below pi/4 nothing is reduced (0.78125 < pi/4 keeps the test exact in any format).
constexpr long double NoReduction = 0.78125L;

// Up to here (k < 2^19) the quicker reduction below is exact enough.
constexpr long double ModerateLimit = 0x1p19L;

// pi/2 in three parts, the first two of 44 bits: k times each of them is exact for k < 2^20.
constexpr long double HalfPi1 = 0xc.90fdaa2217p-3L, HalfPi2 = -0xe.7b9676733bp-48L, HalfPi3 = 0xb.80dc1cd129024e1p-95L;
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

// x = k pi/64 + (hi + lo), |hi + lo| <= pi/128 (a little more next to an odd multiple of
// pi/128, where k may be one off the nearest whole number: the series still hold there).
struct ReducedByTable {
    double hi, lo;
    unsigned k;  // modulo 128 is what counts
};

// Below this a double is reduced by pi/64 in doubles (k < 2^15).
constexpr double TableReductionLimit = 0x1p10;

// Cody and Waite by pi/64 for a double below 2^10, in three parts, the first two of 38 bits:
// x - k p1 is exact (for k not 0, x is a multiple of 2^-58, k p1 of 2^-42, and their difference
// is below 2^-5), k p2 is exact and its subtraction kept as a pair; k p3 is rounded by at most
// 2^-120, and what the parts leave out of pi/64 is below 2^-137 k. So hi + lo is within
// 2^-119 of x - k pi/64: relative to a sine or cosine of at least 2^-40, below 2^-79.
inline ReducedByTable reduceByPiOver64(double x)
{
    using table::PiOver64;
    // Adding it rounds a number below 2^51 to a whole one, which the double's low bits hold.
    constexpr double RoundingShift = 0x1.8p52;
    const double shifted = x * table::SixtyFourOverPi + RoundingShift;
    const double k = shifted - RoundingShift;
    const double first = x - k * PiOver64[0];
    const double second = k * PiOver64[1];
    const double hi = first - second;
    return {hi, ((first - hi) - second) - k * PiOver64[2], unsigned(std::bit_cast<u64>(shifted))};
}

}  // namespace kernel::detail
