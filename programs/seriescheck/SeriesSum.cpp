#include "programs/seriescheck/SeriesSum.h"

#include "common/NumberFormat.h"

SignRule SignRuleOf(std::string_view comboText)
{
    return comboText == "1" ? SignRule::AddEvery : SignRule::Alternate;
}

void SumToEventPass(Plane32& plane, const PostfixProgram& program, SignRule sign, Summation& sum)
{
    // The next pass p = 1001, 2001, ... computed once, not tested pass by pass.
    const std::int64_t eventPass = sum.p < 1001 ? 1001 : (sum.p - 1) / 1000 * 1000 + 1001;
    do
        TakeTerm(plane, program, sign, sum);
    while (!Settled(sum) && sum.p != eventPass);
}

std::string FormatIndex(long double value) { return FormatFixed(value, 0, 0); }

std::string FormatSum(float value) { return FormatFixed(value, 10, 12); }
