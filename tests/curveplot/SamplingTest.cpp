#include "Sampling.h"

#include "common/Fault.h"

#include <gtest/gtest.h>

namespace {

// The steps the commands use: one 500th of the window's width or of the interval of t.
double fiveHundredth(double from, double to)
{
    return static_cast<double>((static_cast<long double>(to) - from) * 0.002L);
}

struct SamplingCase {
    const char* name;
    double start, step, end;
    std::int64_t segments;
};

class SegmentCount : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(SegmentCount, MatchesTheWalkThatEndsBeyondTheEnd)
{
    const SamplingCase& c = GetParam();
    EXPECT_EQ(countSegments(c.start, c.step, c.end), c.segments);
}

const double defaultStep = fiveHundredth(-9, 9);  // 0.036 in the default window

INSTANTIATE_TEST_SUITE_P(
    Walks, SegmentCount,
    ::testing::Values(
        // The default graph: x from -8 to the first sample beyond 8, about 8.02.
        SamplingCase{"DefaultGraph", -8, defaultStep, 8, 445},
        // b < a still draws the first segment.
        SamplingCase{"EndBeforeStart", 5, defaultStep, 0, 1}, SamplingCase{"EndEqualsStart", 2, defaultStep, 2, 1},
        // Rounding of the repeated sums puts the 500th sample of t just above 2*pi.
        SamplingCase{"DefaultParametric", 0, fiveHundredth(0, 6.283185307179586), 6.283185307179586, 500},
        SamplingCase{"ReversedInterval", 1, fiveHundredth(1, 0), 0, 1},
        // A zero step, or one lost in the rounding of a large start, never advances.
        SamplingCase{"ZeroStep", 0, 0, 1, MaximumSegments + 1},
        SamplingCase{"StepLostInRounding", 1e20, defaultStep, 2e20, MaximumSegments + 1},
        SamplingCase{"FarEnd", -8, defaultStep, 1e9, MaximumSegments + 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Sampling, BoundedWalksAreAcceptedAndEndlessOnesRefused)
{
    EXPECT_TRUE(samplingEnds(-8, defaultStep, 8));
    EXPECT_TRUE(samplingEnds(-8, defaultStep, 8 + (MaximumSegments - 1000) * defaultStep));
    EXPECT_FALSE(samplingEnds(0, 0, 0));
    EXPECT_FALSE(samplingEnds(-1, -defaultStep, 0));
}

TEST(Sampling, SampleTooLargeForDoubleIsAnOverflowFault)
{
    try {
        nextSample(1.7e308, 1e308);
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}

}  // namespace
