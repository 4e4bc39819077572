#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"

#include <cmath>

void CheckParameterStep(double step)
{
    if (!(step > 0))
        Fault::input("The step must be greater than 0.");
}

void CheckSegmentCount(int n)
{
    if (n == 0)
        Fault::input("The number of segments must not be 0.");
}

double MemberParameter(double k, double step)
{
    if (std::fabs((long double)k) < 1e-6L)
        return checkedResult((long double)k + step);
    return k;
}

double NextParameter(double k, double step)
{
    const double next = checkedResult((long double)k + step);
    if (next == k)
        Fault::input("The step is too small to change k.");
    return next;
}

double HalfCurveStep(double k, int n)
{
    if (k == 0 || n == 0)
        Fault::divisionByZero();
    return checkedResult(std::fabs(8.0L / k / n));
}

double HalfCurveStart(double k)
{
    if (k == 0)
        Fault::divisionByZero();
    return checkedResult(-std::fabs(4.0L / k));
}

double NextAbscissa(double x, double step) { return checkedResult((long double)x + step); }
