/*
 * Works out how far t moves between points of the curve: the interval is checked first, then come
 * the base step, the step for each point and the next t. Results are formed in long double and
 * pass through checkedResult on their way back to double. Input that gives no usable step ends in
 * a Fault.
 */
#include "programs/radiusplot/RadiusSteps.h"

#include "common/Fault.h"

#include <cmath>

void checkParameterInterval(double t1, double t2, int n)
{
    // Tested before t1 == t2, so that n = 0 reaches baseStep and raises its arithmetic fault
    // there.
    if (n == 0)
        return;
    if (t1 == t2)
        Fault::input(Message{
            "radiusplot", SUITE_TRANSLATE_NOOP("radiusplot", "Interval parametru t je prázdný: t1 = t2."), {}});
    if (n < 0 && t1 < t2)
        Fault::input(Message{
            "radiusplot", SUITE_TRANSLATE_NOOP("radiusplot", "Pro t1 < t2 musí být počet segmentů kladný."), {}});
}

double baseStep(double t1, double t2, int n, Parametrization parametrization)
{
    if (n == 0) {
        if ((long double)t2 - t1 == 0)
            Fault::invalidOperation();
        Fault::divisionByZero();
    }
    // For t from 0 to 10 and n = 500 the base is 0.02, or 0.005 by arc.
    const double base = checkedResult(((long double)t2 - t1) / n);
    // The quarter is exact in binary: no rounding of its own.
    return parametrization == Parametrization::ByArc ? base * 0.25 : base;
}

double plainStep(double baseStep) { return checkedResult(0.2L * baseStep); }

double parameterStep(Parametrization parametrization, double baseStep, double r)
{
    switch (parametrization) {
    case Parametrization::Plain: return plainStep(baseStep);
    case Parametrization::ByArc:
        if (r == 0)
            Fault::divisionByZero();
        return checkedResult(baseStep / std::fabs((long double)r));
    case Parametrization::ByArea: {
        const long double square = (long double)r * r;
        // Tests the divisor itself, so a square that underflows to 0 is caught as well.
        if (square == 0)
            Fault::divisionByZero();
        return checkedResult(baseStep / square);
    }
    }
    return plainStep(baseStep);
}

double advanceParameter(double t, double step)
{
    const double next = checkedResult((long double)t + step);
    // Compared as doubles: t = 1 with a step of 1e-17 gives 1 again and is refused.
    if (next == t)
        Fault::input(Message{
            "radiusplot", SUITE_TRANSLATE_NOOP("radiusplot", "Krok parametru t je příliš malý: t se nemění."), {}});
    return next;
}

bool parameterContinues(double t, double t2, double step) { return (long double)t <= (long double)t2 + step; }
