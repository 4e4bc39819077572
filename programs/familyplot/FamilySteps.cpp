#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

// Whether the value stored in 64 bits stays finite, as checkedResult demands.
bool fitsDouble(long double value) { return !std::isnan(value) && !std::isinf(static_cast<double>(value)); }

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
    // About n / 2 + 2 samples, the rounding deciding one either way; x ends below 2 HX.
    const long long expected = std::llabs(static_cast<long long>(n)) / 2 + 2;
    if (expected + 2 < capacity && hx <= DBL_MAX / 2)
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
    Fault::input(Message{"familyplot", SUITE_TRANSLATE_NOOP("familyplot", "The step is too small: the family would have more than 2147483647 members."), {}});
}

}  // namespace

// The walk is the drawing's own, member by member, without drawing: memberParameter, the
// member, nextParameter, the test k <= c2. Only a walk that could run long is estimated
// first, so that a refusal does not itself take long.
void checkParameterWalk(double c1, double c2, double step, int n, int capacity)
{
    double k = memberParameter(c1, step);
    if (memberFaults(k, n, capacity))
        return;
    if (step > 0 && ((long double)c2 - k) / step > MostMembers)
        refuseTooMany();
    for (long long members = 1;; ++members) {
        if (members > 1) {
            k = memberParameter(k, step);
            if (memberFaults(k, n, capacity))
                return;
        }
        const std::optional<double> next = nextParameterValue(k, step);
        if (!next || !(*next <= c2))
            return;
        // From here k never grows again, yet it is within range: the walk repeats for
        // ever, unless the member it repeats faults.
        if (!(step > 0) || *next == k) {
            if (*next != k || !memberFaults(memberParameter(*next, step), n, capacity))
                refuseNeverEnding(step);
            return;
        }
        if (members == MostMembers)
            refuseTooMany();
        k = *next;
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
