#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Whether the value stored in 64 bits stays finite, as checkedResult demands.
bool fitsDouble(long double value) { return !std::isnan(value) && !std::isinf(static_cast<double>(value)); }

// Whether every half-curve of n segments fits into `capacity` samples, whatever k: about
// n / 2 + 2 samples, the rounding deciding one either way.
bool halfCurvesFit(int n, int capacity) { return n != 0 && std::llabs(static_cast<long long>(n)) / 2 + 4 < capacity; }

// Whether drawing the member for k ends the drawing with a platform fault: k = 0 or n = 0
// divides, a step or start of x beyond the 64-bit range overflows, and a half-curve with
// more samples than Points1 holds is a range check. The samples are counted as
// sampleHalfCurve walks them.
bool memberFaults(double k, int n, int capacity)
{
    if (k == 0 || n == 0)
        return true;
    const long double step = std::fabs(8.0L / k / n);
    const long double start = -std::fabs(4.0L / k);
    if (!fitsDouble(step) || !fitsDouble(start))
        return true;
    const double hx = static_cast<double>(step);
    // x ends below 2 HX.
    if (halfCurvesFit(n, capacity) && hx <= DBL_MAX / 2)
        return false;
    double x = static_cast<double>(start);
    int samples = 0;
    do {
        if (samples >= capacity)
            return true;
        const long double next = (long double)x + hx;
        if (!fitsDouble(next))
            return true;
        x = static_cast<double>(next);
        ++samples;
    } while (!(x > hx));
    return false;
}

[[noreturn]] void refuseNeverEnding(double step)
{
    if (!(step > 0))
        Fault::input(Message{"familyplot", SUITE_TRANSLATE_NOOP("familyplot", "The step must be greater than 0."), {}});
    Fault::input(Message{"familyplot", SUITE_TRANSLATE_NOOP("familyplot", "The step is too small to change k."), {}});
}

[[noreturn]] void refuseTooMany()
{
    Fault::input(Message{
        "familyplot",
        SUITE_TRANSLATE_NOOP("familyplot",
                             "The step is too small: the family would have more than 2147483647 members."),
        {}});
}

// The member after the member k, as the drawing forms it (nextParameter, the test k <= c2,
// memberParameter); nothing when the walk ends there (past c2, an overflow, a member that
// faults) or stays (k no longer grows).
std::optional<double> followingMember(double k, double c2, double step, int n, int capacity)
{
    const std::optional<double> next = nextParameterValue(k, step);
    if (!next || !(*next <= c2) || !(*next > k))
        return std::nullopt;
    const double member = memberParameter(*next, step);
    if (memberFaults(member, n, capacity))
        return std::nullopt;
    return member;
}

// Where the walk from the member k (step > 0) is a translation: all values lie between
// `low` and `high`, within one binade of k's sign, on one side of the 1e-6 that
// memberParameter tests, and far from 0, where no member faults when halfCurvesFit.
// There both roundings of each sum (to 80 bits, then to 64) are on fixed grids, the finer
// dividing the coarser's unit u, so adding a multiple of 2u to k adds it to every later
// member too (ties go to even either way). Nothing where the walk is no translation.
struct Binade {
    long double low, high, unit;
};

std::optional<Binade> binadeOf(double k)
{
    int exponent = 0;
    std::frexp(k, &exponent);  // |k| in [2^(exponent - 1), 2^exponent)
    if (exponent < -1000)
        return std::nullopt;
    const long double bottom = std::ldexp(1.0L, exponent - 1), top = std::ldexp(1.0L, exponent);
    Binade b = k > 0 ? Binade{bottom, top, 0} : Binade{-top, -bottom, 0};
    b.unit = std::ldexp(1.0L, exponent - 53);
    if (b.low < 1e-6L && 1e-6L <= b.high)
        (k < 1e-6L ? b.high : b.low) = 1e-6L;
    else if (b.low < -1e-6L && -1e-6L <= b.high)
        (k <= -1e-6L ? b.high : b.low) = -1e-6L;
    return b;
}

// Jumps the walk over the members that follow k in its binade, counted, not walked: the
// increments of k depend only on k's last bit there, so from the second member after k
// on every other member is the one two before plus the same period. Keeps a margin of a
// few units and the last members to the step-by-step walk. Returns the members jumped.
long long jumpWithinBinade(double& k, double c2, double step, int n, int capacity)
{
    const std::optional<Binade> binade = binadeOf(k);
    if (!binade || !(step > 0) || !halfCurvesFit(n, capacity))
        return 0;
    // Every sum formed from a member (k + step, and memberParameter's second step) must
    // stay inside the binade.
    const long double limit = std::min<long double>(c2, binade->high - 2.0L * step - 4 * binade->unit);
    double members[4] = {k};
    for (int i = 1; i < 4; ++i) {
        const std::optional<double> member = followingMember(members[i - 1], c2, step, n, capacity);
        if (!member || !(*member <= limit))
            return 0;
        members[i] = *member;
    }
    // Exact: multiples of u within the binade; two members apart k has the same last bit.
    const double period = members[3] - members[1];
    if (std::fmod((long double)period, 2 * binade->unit) != 0)
        return 0;
    const long double pairs = std::floor((limit - members[2]) / period) - 1;
    if (!(pairs > 0))
        return 0;
    const auto jumped = static_cast<long long>(pairs);
    k = members[2] + static_cast<double>(jumped) * period;  // exact: a multiple of u inside the binade
    return 2 + 2 * jumped;
}

}  // namespace

// The walk is the drawing's own, member by member, without drawing: memberParameter, the
// member, nextParameter, the test k <= c2; only where k grows by the same period over a
// whole binade are the members counted instead of walked, so that deciding takes no time.
ParameterWalk walkParameter(double c1, double c2, double step, int n, int capacity, long long most)
{
    double k = memberParameter(c1, step);
    for (long long members = 1;;) {
        if (memberFaults(k, n, capacity))
            return {ParameterWalk::End::Ends, members};
        const std::optional<double> next = nextParameterValue(k, step);
        if (!next || !(*next <= c2))
            return {ParameterWalk::End::Ends, members};
        // From here k never grows again, yet it is within range: the walk repeats for
        // ever, unless the member it repeats faults.
        if (!(step > 0) || *next == k) {
            if (*next == k && memberFaults(memberParameter(*next, step), n, capacity))
                return {ParameterWalk::End::Ends, members + 1};
            return {ParameterWalk::End::NeverEnds, members};
        }
        if (members == most)
            return {ParameterWalk::End::MoreThanMost, members + 1};
        k = memberParameter(*next, step);
        ++members;
        if (!memberFaults(k, n, capacity))
            members += jumpWithinBinade(k, c2, step, n, capacity);
        if (members > most)
            return {ParameterWalk::End::MoreThanMost, members};
    }
}

void checkParameterWalk(double c1, double c2, double step, int n, int capacity)
{
    switch (walkParameter(c1, c2, step, n, capacity, MostMembers).end) {
    case ParameterWalk::End::Ends: return;
    case ParameterWalk::End::NeverEnds: refuseNeverEnding(step);
    case ParameterWalk::End::MoreThanMost: refuseTooMany();
    }
}

double memberParameter(double k, double step)
{
    if (std::fabs((long double)k) < 1e-6L)
        return checkedResult((long double)k + step);
    return k;
}

std::optional<double> nextParameterValue(double k, double step)
{
    const long double next = (long double)k + step;
    if (!fitsDouble(next))
        return std::nullopt;
    return static_cast<double>(next);
}

double nextParameter(double k, double step) { return checkedResult((long double)k + step); }

double halfCurveStep(double k, int n)
{
    if (k == 0 || n == 0)
        Fault::divisionByZero();
    return checkedResult(std::fabs(8.0L / k / n));
}

double halfCurveStart(double k)
{
    if (k == 0)
        Fault::divisionByZero();
    return checkedResult(-std::fabs(4.0L / k));
}

double nextAbscissa(double x, double step) { return checkedResult((long double)x + step); }
