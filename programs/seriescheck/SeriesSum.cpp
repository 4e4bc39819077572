#include "programs/seriescheck/SeriesSum.h"

#include "common/NumberFormat.h"

SignRule SignRuleOf(std::string_view comboText)
{
    return comboText == "1" ? SignRule::AddEvery : SignRule::Alternate;
}

void SumToEventPass(Plane32& plane, const PostfixProgram& program, SignRule sign, Summation& sum)
{
    do
        TakeTerm(plane, program, sign, sum);
    while (!Settled(sum) && !IsEventPass(sum.p));
}

std::string FormatIndex(long double value) { return FormatFixed(value, 0, 0); }

std::string FormatSum(float value) { return FormatFixed(value, 10, 12); }
