/*
 * Checks how a series is summed term by term in 32-bit floats: signs, settling, event passes,
 * faults and the text of results. A small fixture compiles a term into a plane and sets the first
 * index; each pass then works on that plane and on one running sum, so a test's later checks build
 * on its earlier passes. Sums are mostly compared exactly, because the rounding of the 32-bit sum
 * decides when a series ends.
 */
#include "programs/seriescheck/SeriesSum.h"

#include "common/Fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// A plane with the term compiled and N at the first index, as Sečítej leaves it.
class Series {
public:
    Series(const char* term, float firstIndex, SignRule sign) : sign_(sign)
    {
        plane.CompileExpression(term, plane.ErrorText, plane.Program);
        EXPECT_EQ(plane.ErrorText, "") << term;
        plane.N = firstIndex;
    }

    void take(int passes)
    {
        for (int i = 0; i < passes; ++i)
            takeTerm(plane, plane.Program, sign_, sum);
    }

    // Passes until the sum settles, as the panel takes them between its event passes.
    void runToEnd()
    {
        // Each call may return at an event pass with the sum still moving, hence the loop. It ends
        // for a failed term too, but a term such as "1" with alternating signs would keep it
        // running for ever.
        do
            sumToEventPass(plane, plane.Program, sign_, sum);
        while (!Settled(sum));
    }

    Plane32 plane{PlaneProfile::seriescheck()};
    Summation sum;

private:
    SignRule sign_;
};

TEST(SeriesSum, OnlyTheExactTextOneAddsEveryTerm)
{
    EXPECT_EQ(signRuleOf("1"), SignRule::AddEvery);
    // The text is compared, not its value: "01", "+1" and "1.0" also equal one, yet they
    // alternate.
    for (const char* text : {"(-1)^n", "", " 1", "1 ", "01", "+1", "-1", "1.0", "I"})
        EXPECT_EQ(signRuleOf(text), SignRule::Alternate) << '"' << text << '"';
}

TEST(SeriesSum, AlternatingSignsFollowThePassNotTheIndex)
{
    Series series("n", 5, SignRule::Alternate);
    series.take(1);
    EXPECT_EQ(series.sum.S, 5.0f);  // n = 5 is odd, yet its term is added
    series.take(1);
    EXPECT_EQ(series.sum.S, -1.0f);  // 5 - 6
    EXPECT_EQ(series.sum.Prev, 5.0f);
    series.take(1);
    EXPECT_EQ(series.sum.S, 6.0f);  // -1 + 7
    EXPECT_EQ(series.plane.N, 8.0f);
    EXPECT_EQ(series.sum.p, 3);
}

TEST(SeriesSum, SignOneAddsEveryTerm)
{
    Series series("n", 5, SignRule::AddEvery);
    series.take(3);
    EXPECT_EQ(series.sum.S, 18.0f);  // 5 + 6 + 7
}

TEST(SeriesSum, GeometricDefaultSettlesNearTwentyInFewerThan300Terms)
{
    Series series("0.95^n", 0, SignRule::AddEvery);
    series.runToEnd();
    // From 16 to 32 neighbouring floats lie 2^-19 apart, so a term below 2^-20 no longer moves the
    // sum; 0.95^n gets there at n = 271.
    EXPECT_LT(series.sum.p, 300);
    EXPECT_NEAR(series.sum.S, 20.0, 1e-5);
    EXPECT_EQ(series.plane.N, float(series.sum.p));
}

// The harmonic-like series diverges, but its 32-bit sum stops at 32, where half a unit
// in the last place exceeds the terms.
TEST(SeriesSum, DivergentSeriesSettlesAtThirtyTwoInThirtyTwoBits)
{
    Series series("4/(2*n+1)", 0, SignRule::AddEvery);
    series.runToEnd();
    EXPECT_EQ(series.sum.S, 32.0f);
    // The last index is 1268802, whose term is about 1.58e-6. Just below 32 that still rounds up
    // to a full step of 2^-19, but from 32 on the step is 2^-18 and half of it, 1.91e-6, exceeds
    // the term.
    EXPECT_EQ(series.sum.p, 1268803);
    EXPECT_FALSE(series.sum.Failed);
}

// N stops growing at 2^24, the term stops shrinking, and the sum settles one pass later.
TEST(SeriesSum, LeibnizSeriesEndsWhenNStopsGrowing)
{
    Series series("4/(2*n+1)", 0, SignRule::Alternate);
    series.runToEnd();
    // Indexes 0 to 2^24 make 2^24 + 1 passes; adding 1 to 2^24 gives a number that no float holds,
    // so N stays.
    EXPECT_EQ(series.sum.p, 16'777'217);
    EXPECT_EQ(series.plane.N, 16'777'216.0f);
    EXPECT_NEAR(series.sum.S, std::numbers::pi, 1e-5);
    EXPECT_NE(series.sum.S, float(std::numbers::pi));
    EXPECT_EQ(formatSum(series.sum.S), "3.1415967941");
}

TEST(SeriesSum, EventPassesAreTheThousandthPassesAfterTheFirst)
{
    const struct {
        std::int64_t p;
        bool event;
    } cases[] = {{0, false},    {1, false},   {1000, false},      {1001, true},       {1002, false},
                 {2000, false}, {2001, true}, {16'777'001, true}, {16'777'217, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isEventPass(c.p), c.event) << c.p;
}

TEST(SeriesSum, RunsToTheNextEventPassWhenTheSumDoesNotSettle)
{
    Series series("1", 0, SignRule::Alternate);  // 1, 0, 1, 0, ...
    sumToEventPass(series.plane, series.plane.Program, SignRule::Alternate, series.sum);
    EXPECT_EQ(series.sum.p, 1001);
    // The second call starts on event pass 1001 and must still move on, by 1000 passes.
    sumToEventPass(series.plane, series.plane.Program, SignRule::Alternate, series.sum);
    EXPECT_EQ(series.sum.p, 2001);
    EXPECT_EQ(series.sum.S, 1.0f);
}

TEST(SeriesSum, FailingTermEndsTheSummationWhereItFailed)
{
    Series series("1/(n-3)", 0, SignRule::AddEvery);
    series.runToEnd();
    EXPECT_TRUE(series.sum.Failed);
    EXPECT_EQ(series.plane.ErrorText, "Dělení nulou");
    // The failed pass is counted, although it changes neither N nor the sum.
    EXPECT_EQ(series.sum.p, 4);
    EXPECT_EQ(series.plane.N, 3.0f);  // the index of the failed term
    EXPECT_EQ(series.sum.S, -1.0f / 3 + -1.0f / 2 + -1.0f);
}

TEST(SeriesSum, SumBeyondThirtyTwoBitsIsAnOverflow)
{
    Series series("3*10^38", 0, SignRule::AddEvery);
    series.take(1);
    EXPECT_EQ(series.sum.S, 3e38f);
    try {
        // 6e38 exceeds the largest float, about 3.4e38. This fault reaches the caller as an
        // exception, whereas the division by zero above is recorded in the sum and the plane.
        series.take(1);
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

TEST(SeriesSum, TermBeyondThirtyTwoBitsIsAnOverflow)
{
    Series series("10^39", 0, SignRule::AddEvery);
    EXPECT_THROW(series.take(1), Fault);
}

TEST(SeriesSum, IndexIsAWholeNumberWithoutPadding)
{
    const struct {
        long double value;
        const char* text;
    } cases[] = {{272, "272"}, {0, "0"}, {-5, "-5"}, {16'777'216, "16777216"}, {1e10L, "10000000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatIndex(c.value), c.text);
}

TEST(SeriesSum, SumHasTenDecimalsInAtLeastTwelveCharacters)
{
    const struct {
        float value;
        // One digit, the point and ten decimals already make twelve characters. Negative zero must
        // lose its sign.
        const char* text;
    } cases[] = {
        {0.5f, "0.5000000000"},  // exactly twelve: no blank
        {20.0f, "20.0000000000"},         {0.0f, "0.0000000000"},           {-0.0f, "0.0000000000"},
        {-1.0f, "-1.0000000000"},         {0.95f, "0.9499999881"},  // the 32-bit value, not the decimal one
        {19.999994278f, "19.9999942780"}, {123456.5f, "123456.5000000000"}, {1e-11f, "0.0000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSum(c.value), c.text) << c.value;
}

}  // namespace
