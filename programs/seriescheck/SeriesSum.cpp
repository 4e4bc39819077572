/*
 * Reads the sign rule, sums terms in batches that end when the sum settles or an event pass is
 * reached, and formats the index and sum for display.
 */
#include "programs/seriescheck/SeriesSum.h"

#include "common/NumberFormat.h"

SignRule signRuleOf(std::string_view comboText) { return comboText == "1" ? SignRule::AddEvery : SignRule::Alternate; }

void sumToEventPass(Plane32& plane, const PostfixProgram& program, SignRule sign, Summation& sum)
{
    // The next pass p = 1001, 2001, ... computed once, not tested pass by pass.
    const std::int64_t eventPass = sum.p < 1001 ? 1001 : (sum.p - 1) / 1000 * 1000 + 1001;
    // Starting at p = 1001 the target is 2001, so each batch takes at least one term.
    do
        takeTerm(plane, program, sign, sum);
    while (!Settled(sum) && sum.p != eventPass);
}

std::string formatIndex(long double value) { return formatFixed(value, 0, 0); }

std::string formatSum(float value) { return formatFixed(value, 10, 12); }
