#include "programs/familyplot/FamilyPlot.h"
#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr Color Green{0, 180, 0};
constexpr Color Blue{0, 0, 180};
constexpr Color AxisColour{255, 0, 0};
constexpr const char* DefaultFormula = "1/k*((x*x*k*k+abs(k*x)-6)/(x*x*k*k+abs(k*x)+2)-sqrt(16-x*x*k*k))";

// --- The walk of k --------------------------------------------------------------------------

TEST(FamilySteps, KCloseToZeroIsReplacedOnceByTheNextValue)
{
    EXPECT_EQ(memberParameter(0, 0.5), 0.5);
    EXPECT_EQ(memberParameter(-9e-7, 0.5), -9e-7 + 0.5);
    // The limit is the extended 1e-6, a little above the 64-bit 1e-6.
    EXPECT_EQ(memberParameter(1e-6, 0.5), 1e-6 + 0.5);
    EXPECT_EQ(memberParameter(1.1e-6, 0.5), 1.1e-6);
    EXPECT_EQ(memberParameter(-0.25, 0.5), -0.25);
}

struct WalkCheck {
    double c1, c2, step;
    int n;
    const char* message;
};

void PrintTo(const WalkCheck& w, std::ostream* os)
{
    *os << w.c1 << " .. " << w.c2 << " step " << w.step << " n " << w.n;
}

class WalkChecks : public testing::TestWithParam<WalkCheck> {};

constexpr const char* NeverPasses = "The step must be greater than 0.";
constexpr const char* NeverMoves = "The step is too small to change k.";
constexpr const char* TooMany = "The step is too small: the family would have more than 2147483647 members.";
constexpr double TwoTo53 = 9007199254740992.0;

// Only a walk that would never end (or run for hours) is refused; one that ends, normally
// or in a platform fault of its member, is left to the drawing.
TEST_P(WalkChecks, RefuseOnlyWalksThatNeverEnd)
{
    const WalkCheck w = GetParam();
    EXPECT_EQ(faultText([&] { checkParameterWalk(w.c1, w.c2, w.step, w.n, 801); }), w.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkChecks,
    testing::Values(WalkCheck{0.5, 4, 0.1, 500, "no fault"},     // the defaults
                    WalkCheck{-1, 1, 0.5, 500, "no fault"},      // 0 is replaced by 0.5
                    WalkCheck{1e20, 0, 0.1, 500, "no fault"},    // one member, k + step = k above c2
                    WalkCheck{2, 1, -0.5, 500, "no fault"},      // c1 above c2: one member
                    WalkCheck{2, 1, 0, 500, "no fault"}, WalkCheck{0.5, 4, 0, 500, NeverPasses},
                    WalkCheck{0.5, 4, -0.1, 500, NeverPasses},
                    WalkCheck{1e-7, 0, -1, 500, NeverPasses},    // replaced by -0.9999999, then down for ever
                    WalkCheck{1e20, 1e20, 0.1, 500, NeverMoves},
                    WalkCheck{TwoTo53 - 4, TwoTo53 + 8, 1, 500, NeverMoves},  // stalls at 2^53
                    WalkCheck{-1e20, 0, 0.1, 500, NeverMoves},   // -1e20 + 0.1 = -1e20
                    WalkCheck{1e16, 2e16, 1, 500, NeverMoves},   // 1e16 + 1 rounds back to 1e16
                    WalkCheck{0, 1e10, 1, 500, TooMany},
                    // Exactly 2147483647 members, and one more, counted across the binades
                    // on both sides of 0, with 0 itself replaced by the next value.
                    WalkCheck{1, 2147483647, 1, 500, "no fault"}, WalkCheck{1, 2147483648, 1, 500, TooMany},
                    WalkCheck{-1073741823.5, 1073741822.5, 1, 500, "no fault"},
                    WalkCheck{-1073741823.5, 1073741823.5, 1, 500, TooMany},
                    WalkCheck{-1073741824, 1073741823, 1, 500, "no fault"},  // k = 0 becomes 1
                    WalkCheck{-1073741824, 1073741824, 1, 500, TooMany},
                    WalkCheck{1, 1e17, 1, 500, TooMany},         // would stall at 2^53, much later
                    // The first member ends the drawing with a fault: that walk does end.
                    WalkCheck{0, 4, 0, 500, "no fault"},         // k = 0 divides by zero
                    WalkCheck{0.5, 4, 0, 0, "no fault"},         // n = 0 divides by zero
                    WalkCheck{0.5, 4, 0, 2000, "no fault"},      // range check
                    WalkCheck{0.5, 4, 0, 1600, "no fault"},      // 802 samples, one more than fit
                    WalkCheck{0.5, 4, 0, 1598, NeverPasses},     // 801 samples fit
                    WalkCheck{1e308, 1.7e308, 1e308, 500, "no fault"}));  // k + step overflows

namespace reference {

// The drawing's walk of k one member at a time, from the rules alone: each sum formed in
// 80 bits and stored in 64, a k closer to 0 than 1e-6 replaced once by k + step, and
// k = 0 the only member that faults (n = 500).
ParameterWalk walk(double c1, double c2, double step, long long most)
{
    const auto sum = [&](double k) { return static_cast<double>(static_cast<long double>(k) + step); };
    const auto member = [&](double k) { return std::fabs(static_cast<long double>(k)) < 1e-6L ? sum(k) : k; };
    double k = member(c1);
    for (long long members = 1;; ++members) {
        if (k == 0)
            return {ParameterWalk::End::Ends, members};
        const double next = sum(k);
        if (!(next <= c2))
            return {ParameterWalk::End::Ends, members};
        if (!(next > k))
            return next == k && member(next) == 0 ? ParameterWalk{ParameterWalk::End::Ends, members + 1}
                                                  : ParameterWalk{ParameterWalk::End::NeverEnds, members};
        if (members == most)
            return {ParameterWalk::End::MoreThanMost, members + 1};
        k = member(next);
    }
}

}  // namespace reference

// The counted walk against the walk member by member, where the rounding of k + step
// matters most: steps of a few units in the last place (ties included, which go to even),
// walks across powers of 2 and across 0, and the limit of members met exactly.
TEST(FamilySteps, CountedWalkMatchesTheWalkMemberByMember)
{
    std::mt19937_64 random(24);
    const double fractions[] = {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 0.5000001, 0.4999999, 1000.5, 4096.75};
    int compared = 0;
    for (int i = 0; i < 3000; ++i) {
        const int exponent = static_cast<int>(random() % 80) - 40;
        const double magnitude = std::ldexp(1.0 + static_cast<double>(random() % 1000) / 1000, exponent);
        const double unit = std::ldexp(1.0, std::ilogb(magnitude) - 52);
        double step = unit * fractions[random() % std::size(fractions)];
        // Some walks cross 0: a step near the start's own size.
        if (random() % 8 == 0)
            step = magnitude / static_cast<double>(1 + random() % 5000);
        const double c1 = random() % 2 ? magnitude : -magnitude;
        // Close below a power of 2, so that the walk changes binade.
        const double start =
            random() % 4 == 0 ? std::nextafter(std::ldexp(c1 > 0 ? 1.0 : -1.0, exponent), 0.0) - 40 * step : c1;
        const double c2 =
            static_cast<double>(static_cast<long double>(start) + step * static_cast<double>(random() % 30000));
        const ParameterWalk expected = reference::walk(start, c2, step, 1'000'000'000);
        if (expected.end != ParameterWalk::End::Ends)
            continue;
        ++compared;
        const ParameterWalk counted = walkParameter(start, c2, step, 500, 801, 1'000'000'000);
        ASSERT_EQ(counted.end, ParameterWalk::End::Ends) << start << " .. " << c2 << " step " << step;
        ASSERT_EQ(counted.members, expected.members) << start << " .. " << c2 << " step " << step;
        // The limit met exactly, and one member more than it allows.
        EXPECT_EQ(walkParameter(start, c2, step, 500, 801, expected.members).end, ParameterWalk::End::Ends);
        if (expected.members > 1) {
            EXPECT_EQ(walkParameter(start, c2, step, 500, 801, expected.members - 1).end,
                      ParameterWalk::End::MoreThanMost)
                << start << " .. " << c2 << " step " << step;
        }
    }
    EXPECT_GT(compared, 1500);
}

TEST(FamilySteps, NextParameterIsTheExtendedSumAndOverflowsAsThePlatformDoes)
{
    EXPECT_EQ(nextParameter(0.5, 0.1), 0.6);
    EXPECT_EQ(nextParameter(1e20, 0.1), 1e20);
    EXPECT_FALSE(nextParameterValue(1e308, 1e308));
    EXPECT_EQ(faultText([] { nextParameter(1e308, 1e308); }), "Floating point overflow");
}

TEST(FamilySteps, HalfCurveSpansMinus4OverKInStepsOf8OverKN)
{
    EXPECT_EQ(halfCurveStart(0.5), -8.0);
    EXPECT_EQ(halfCurveStart(-2), -2.0);
    EXPECT_EQ(halfCurveStep(-2, 4), 1.0);
    EXPECT_EQ(halfCurveStep(2, -4), 1.0);
}

// --- Drawings on a plane without a window -----------------------------------------------

class FamilyDrawing : public testing::Test {
protected:
    FamilyDrawing() : plane(PlaneProfile::familyplot())
    {
        plane.SetPlaneSize(500, 500);
        plane.FillPlane(255, 255, 255);
        plane.X1 = -10;
        plane.X2 = 10;
        plane.Y1 = -15;
        plane.Y2 = 10;
        plane.K1 = 0.5;
        plane.K2 = 4;
    }

    const Bitmap& picture() const { return plane.Image1(); }
    Color at(double x, double y) const { return picture().pixel(plane.WorldToPixelX(x), plane.WorldToPixelY(y)); }

    FamilyOutcome draw(const char* formula, FamilyOptions options = {}) { return familyPlot(plane, formula, options); }

    Plane plane;
};

TEST_F(FamilyDrawing, DefaultsDraw35MembersUpTo3Point9)
{
    const FamilyOutcome outcome = draw(DefaultFormula);
    EXPECT_FALSE(outcome.error);
    ASSERT_EQ(outcome.members.size(), 35u);
    EXPECT_EQ(outcome.members.front(), 0.5);
    // The repeated additions of 0.1 end slightly above 3.9, then slightly above 4.
    EXPECT_GT(outcome.members.back(), 3.9);
    EXPECT_LT(outcome.members.back(), 3.9 + 1e-9);
    EXPECT_GT(plane.K, 4.0);
    EXPECT_GT(countOf(picture(), Green), 0);
    EXPECT_EQ(countOf(picture(), Blue), 0);
    EXPECT_GT(countOf(picture(), AxisColour), 0);
}

// The half-curve's loop done again on the x87, from its description and sharing no code
// with the program: HX := |8 / K / n| and X := -|4 / K| formed in extended precision, then
// X := X + HX stored as a double until X > HX. The volatile stores make each rounding to
// 64 bits really happen.
namespace reference {

double stored(long double value)
{
    volatile double narrowed = static_cast<double>(value);
    return narrowed;
}

double halfCurveStep(double k, int n)
{
    volatile long double eight = 8;
    return stored(std::fabs(eight / k / n));
}

double halfCurveStart(double k)
{
    volatile long double four = 4;
    return stored(-std::fabs(four / k));
}

int halfCurveSamples(double k, int n)
{
    const double step = halfCurveStep(k, n);
    double x = halfCurveStart(k);
    int samples = 0;
    do {
        ++samples;
        x = stored(static_cast<long double>(x) + step);
    } while (!(x > step));
    return samples;
}

}  // namespace reference

// 8 / k is kept in extended precision before the division by n: other orders (8 / (k n),
// or 8 / k stored first) give other last bits for some k.
TEST(FamilySteps, StepAndStartAreTheExtendedQuotientsInTheirOrder)
{
    double k = 0.5;
    for (int member = 0; member < 35; ++member) {
        for (const int n : {500, 7, 1597, -3}) {
            EXPECT_EQ(halfCurveStep(k, n), reference::halfCurveStep(k, n)) << "k = " << k << ", n = " << n;
            EXPECT_EQ(halfCurveStep(-k, n), reference::halfCurveStep(k, n)) << "k = " << -k << ", n = " << n;
        }
        EXPECT_EQ(halfCurveStart(k), reference::halfCurveStart(k)) << "k = " << k;
        k = reference::stored(static_cast<long double>(k) + 0.1);
    }
    // One of the rare pairs where 8 / (k n), rounded once, ends one bit lower.
    EXPECT_EQ(reference::halfCurveStep(0.533, 157), 0x1.879512d460dafp-4);
    EXPECT_EQ(halfCurveStep(0.533, 157), 0x1.879512d460dafp-4);
}

// With exact arithmetic every half-curve of n = 500 would have 252 samples; the rounding of
// the repeated additions ends some one sample earlier. Which ones is pinned per member.
TEST_F(FamilyDrawing, HalfCurvesAtN500HaveTheSamplesOfTheExtendedWalk)
{
    // k = 0.5, 0.6, ..., 3.9 of the defaults, as the reference walk counts them.
    const std::vector<int> expected = {251, 252, 251, 252, 251, 251, 251, 252, 251, 251, 251, 252,
                                       251, 251, 252, 251, 251, 251, 251, 252, 252, 251, 252, 251,
                                       252, 251, 252, 252, 251, 251, 251, 251, 252, 252, 251};
    std::string error;
    plane.CompileExpression(DefaultFormula, error, plane.Program);
    ASSERT_EQ(error, "");
    const FamilyOutcome outcome = draw(DefaultFormula);
    ASSERT_EQ(outcome.members.size(), expected.size());
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const double k = outcome.members[m];
        EXPECT_EQ(reference::halfCurveSamples(k, 500), expected[m]) << "k = " << k;
        plane.K = k;
        std::vector<bool> defined;
        const int count = sampleHalfCurve(plane, 500, defined);
        EXPECT_EQ(count, expected[m]) << "k = " << k;
        // The last sample lies within one step right of the y axis.
        EXPECT_GT(plane.Points1[count - 1].x, -plane.HX / 2) << k;
        EXPECT_LE(plane.Points1[count - 1].x, plane.HX) << k;
    }
}

// Where every sum is exact the walk has floor(n / 2) + 2 samples: its last sample lands
// exactly on x = HX, which is not yet beyond HX.
TEST_F(FamilyDrawing, ExactWalkEndsOneSampleAfterTheAxis)
{
    std::string error;
    plane.CompileExpression("x", error, plane.Program);
    ASSERT_EQ(error, "");
    for (const auto& [k, n, samples] : {std::tuple{1.0, 8, 6}, std::tuple{-2.0, 4, 4}, std::tuple{0.5, 16, 10}}) {
        plane.K = k;
        std::vector<bool> defined;
        EXPECT_EQ(sampleHalfCurve(plane, n, defined), samples) << "k = " << k << ", n = " << n;
        EXPECT_EQ(reference::halfCurveSamples(k, n), samples) << "k = " << k << ", n = " << n;
        EXPECT_EQ(plane.Points1[samples - 1].x, plane.HX) << "k = " << k << ", n = " << n;
    }
}

struct Walk {
    double c1, c2, step;
    std::vector<double> members;
};

class Walks : public testing::TestWithParam<Walk> {};

TEST_P(Walks, ZeroIsReplacedByTheNextValueAndTheWalkGoesOnFromThere)
{
    const Walk w = GetParam();
    Plane plane(PlaneProfile::familyplot());
    plane.SetPlaneSize(50, 50);
    plane.X1 = plane.Y1 = -10;
    plane.X2 = plane.Y2 = 10;
    plane.K1 = w.c1;
    plane.K2 = w.c2;
    FamilyOptions options;
    options.ParamStep = w.step;
    options.n = 10;
    EXPECT_EQ(familyPlot(plane, "x", options).members, w.members);
}

INSTANTIATE_TEST_SUITE_P(Cases, Walks,
                         testing::Values(Walk{0, 1, 0.5, {0.5, 1}}, Walk{-1, 1, 0.5, {-1, -0.5, 0.5, 1}},
                                         Walk{2, 1, 0.5, {2}},     // c1 above c2: one member
                                         Walk{2, 1, -0.5, {2}},    // whatever the step
                                         Walk{2, 1, 0, {2}}, Walk{1e20, 0, 0.1, {1e20}}));  // k + step = k, above c2

// An odd formula still shows a symmetric figure: the right half mirrors the left one.
TEST_F(FamilyDrawing, RightHalfIsTheMirrorOfTheLeftHalf)
{
    plane.K1 = plane.K2 = 1;
    const FamilyOutcome outcome = draw("x");
    ASSERT_EQ(outcome.members.size(), 1u);
    EXPECT_EQ(at(-3, -3), Green);
    EXPECT_EQ(at(3, -3), Green);
    EXPECT_EQ(at(3, 3), White);
    EXPECT_EQ(at(-5, -5), White);  // outside -4/|k| .. 4/|k|
}

TEST_F(FamilyDrawing, LaterDrawingsAreBlueWithoutAxes)
{
    FamilyOptions options;
    options.FirstDraw = false;
    draw(DefaultFormula, options);
    EXPECT_EQ(countOf(picture(), Green), 0);
    EXPECT_GT(countOf(picture(), Blue), 0);
    EXPECT_EQ(countOf(picture(), AxisColour), 0);
}

TEST_F(FamilyDrawing, AxesOnlyWhenAsked)
{
    FamilyOptions options;
    options.drawAxes = false;
    draw(DefaultFormula, options);
    EXPECT_EQ(countOf(picture(), AxisColour), 0);
    EXPECT_GT(countOf(picture(), Green), 0);
}

TEST_F(FamilyDrawing, HalfCurveLongerThanPoints1IsARangeCheckError)
{
    FamilyOptions options;
    options.n = 2000;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, options); }), "Range check error");
    EXPECT_EQ(countOf(picture(), Green), 0);
    EXPECT_GT(countOf(picture(), AxisColour), 0);  // what was drawn stays
}

TEST_F(FamilyDrawing, UndefinedSamplesLeaveAGap)
{
    plane.K1 = plane.K2 = 1;
    draw("sqrt(x+2)");
    EXPECT_EQ(at(-1, 1), Green);
    EXPECT_EQ(at(1, 1), Green);
    // Nothing where x + 2 < 0, not even at a meaningless height.
    for (int px = plane.WorldToPixelX(-4); px < plane.WorldToPixelX(-2.1); ++px)
        for (int py = 0; py < 500; ++py)
            if (py != plane.WorldToPixelY(0)) {
                ASSERT_NE(picture().pixel(px, py), Green) << px << "," << py;
            }
}

TEST_F(FamilyDrawing, FormulaThatDoesNotCompileIsReported)
{
    const FamilyOutcome outcome = draw("1/k*(x");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, "Chybny vyraz");
    EXPECT_TRUE(outcome.members.empty());
    EXPECT_EQ(countOf(picture(), Green), 0);
}

TEST_F(FamilyDrawing, RefusedWalkDrawsNothing)
{
    const Bitmap before = picture();
    FamilyOptions backwards;
    backwards.ParamStep = -0.1;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, backwards); }), "The step must be greater than 0.");
    FamilyOptions still;
    still.ParamStep = 0;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, still); }), "The step must be greater than 0.");
    EXPECT_EQ(picture(), before);
}

// n = 0 is no endless walk: the first member divides by zero, after the axes.
TEST_F(FamilyDrawing, ZeroSegmentsDivideByZeroAfterTheAxes)
{
    FamilyOptions zeroSegments;
    zeroSegments.n = 0;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, zeroSegments); }), "Floating point division by zero");
    EXPECT_GT(countOf(picture(), AxisColour), 0);
    EXPECT_EQ(countOf(picture(), Green), 0);
}

}  // namespace
