#include "programs/numeric/FixedPointSum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The sums of an alternating series added from its small end alternate between two sizes,
// a term of one sign making a large sum and the next a small one, each size changing its
// binade only now and then. So the sum is kept as a whole number of steps of its binade,
// the binade after the next term being the one of the sum before (a guess that every step
// proves). Over terms whose binades lie at most MostBinadesApart apart:
// - into the finer binade (step u) or the same: the sum before lies on that grid, and the
//   new sum is its steps (times 2^delta) plus q / u rounded to a whole number;
// - into the coarser one (step 2^delta u): the sum before lies on the finer grid, the
//   exact sum S u + q, rounded to 64 bits on a grid still finer than u, is rounded to a
//   multiple of 2^delta u; where q / u is not within a hair of a whole number that sum is
//   no tie, and the new sum is (S + floor(q / u) + 2^(delta-1)) >> delta.
// Both whole numbers come from q / u 2^GuardBits, one division and one conversion off the
// chain of the sum. Near a half (or a whole number), or when a sum leaves its binade or
// comes within one step of its ends (within which it is proved to lie in the binade, so
// that the 64-bit rounding was on the grid assumed), the exact step takes over.
constexpr int MostBinadesApart = 8;
constexpr int GuardBits = 21 - MostBinadesApart;  // q / u 2^GuardBits < 2^(41 + delta + GuardBits) <= 2^62
constexpr std::int64_t Half = std::int64_t(1) << (GuardBits - 1);
constexpr std::int64_t GuardMask = (std::int64_t(1) << GuardBits) - 1;

constexpr std::uint64_t LowestSteps = (std::uint64_t(1) << 39) + 1;
constexpr std::uint64_t StepsSpan = (std::uint64_t(1) << 40) - 2 - LowestSteps;

// The x87's conversion to a whole number, to nearest in its default mode: inline, where the
// library's llrintl is a call.
inline std::int64_t nearestInteger(long double x)
{
#if defined(__x86_64__) || defined(__i386__)
    std::int64_t n;
    asm("fistpll %0" : "=m"(n) : "t"(x) : "st");
    return n;
#else
    return std::llrint(x);
#endif
}

long double term(std::int64_t a)
{
    const long double q = 4.0L / static_cast<long double>(2 * a + 1);
    return (a % 2 == 0) ? q : -q;
}

// The lowest term whose q stays below 2^(e+2), e the coarser binade: 4 / (2a + 1) < 2^(e+2).
std::int64_t lowestTermBelow(int e)
{
    if (e >= 0)
        return 0;
    if (-e - 1 >= 62)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(1) << (-e - 1);
}

struct Sums {
    long double sum = 0;       // always a SixByteReal's value
    long double previous = 0;  // the sum before it
};

// Adds terms a, a - 1, ... in whole steps while every guess holds; returns the first term
// not added, with the two last sums.
std::int64_t addInSteps(std::int64_t a, Sums& sums)
{
    const int current = sixbyte::binadeOf(sums.sum), next = sixbyte::binadeOf(sums.previous);
    const int fine = std::min(current, next), coarse = std::max(current, next);
    const int delta = coarse - fine;
    if (delta > MostBinadesApart)
        return a;
    const std::int64_t last = lowestTermBelow(coarse);
    const long double scaledFour = std::ldexp(4.0L, GuardBits + 39 - fine);  // q / u 2^GuardBits, u of the fine binade
    const std::int64_t halfCoarseStep = delta > 0 ? std::int64_t(1) << (delta - 1) : 0;
    std::int64_t steps = static_cast<std::int64_t>(std::ldexp(sums.sum, 39 - current));  // exact
    std::int64_t before = static_cast<std::int64_t>(std::ldexp(sums.previous, 39 - next));
    bool coarsening = current < next;  // the next sum goes into the coarser binade
    // The signed term's numerator and its denominator, both exact, carried from term to term.
    long double four = (a % 2 == 0) ? scaledFour : -scaledFour;
    long double denominator = static_cast<long double>(2 * a + 1);
    for (; a >= last; --a, four = -four, denominator -= 2) {
        const std::int64_t guarded = nearestInteger(four / denominator);
        std::int64_t sum;
        if (coarsening) {
            const std::int64_t fraction = guarded & GuardMask;
            if (fraction <= 1 || fraction == GuardMask)
                break;  // q / u within a hair of a whole number: maybe a tie
            sum = (steps + (guarded >> GuardBits) + halfCoarseStep) >> delta;
        } else {
            const std::int64_t rounded = guarded + Half;
            if ((rounded & GuardMask) == 0)
                break;  // q / u within a hair of a half: maybe a tie
            // From the coarse binade (or the same one): its steps are 2^delta fine ones.
            sum = steps * (std::int64_t(1) << delta) + (rounded >> GuardBits);
        }
        const std::uint64_t magnitude = sum < 0 ? 0 - static_cast<std::uint64_t>(sum) : static_cast<std::uint64_t>(sum);
        if (magnitude - LowestSteps > StepsSpan)
            break;
        before = steps;
        steps = sum;
        if (delta > 0)
            coarsening = !coarsening;
    }
    // A sum about to go into the coarse binade lies in the fine one.
    const bool inCoarse = delta > 0 && !coarsening;
    const int currentBinade = delta == 0 ? fine : inCoarse ? coarse : fine;
    const int previousBinade = delta == 0 ? fine : inCoarse ? fine : coarse;
    sums.sum = std::ldexp(static_cast<long double>(steps), currentBinade - 39);
    sums.previous = std::ldexp(static_cast<long double>(before), previousBinade - 39);
    return a;
}

}  // namespace

SixByteReal seriesSumFromTheEnd(std::int64_t n)
{
    Sums sums;
    std::int64_t a = n;
    while (a >= 0) {
        int exactSteps = 1;
        if (sums.sum != 0 && sums.previous != 0) {
            const std::int64_t stopped = addInSteps(a, sums);
            // Not one term in steps: the sums lie too far apart (as near the series' end) or
            // at a tie; a run of exact steps costs less than asking again at every term.
            exactSteps = stopped == a ? 16 : 1;
            a = stopped;
        }
        for (; exactSteps > 0 && a >= 0; --exactSteps, --a) {
            const long double next = SixByteReal(sums.sum + term(a)).value();
            sums.previous = sums.sum;
            sums.sum = next;
        }
    }
    return SixByteReal(sums.sum);
}
