#include "programs/familyplot/FamilyPlot.h"
#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Color Green{0, 180, 0};
constexpr Color Blue{0, 0, 180};
constexpr Color AxisColour{255, 0, 0};
constexpr const char* DefaultFormula = "1/k*((x*x*k*k+abs(k*x)-6)/(x*x*k*k+abs(k*x)+2)-sqrt(16-x*x*k*k))";

// --- The walk of k --------------------------------------------------------------------------

TEST(FamilySteps, KCloseToZeroIsReplacedOnceByTheNextValue)
{
    EXPECT_EQ(MemberParameter(0, 0.5), 0.5);
    EXPECT_EQ(MemberParameter(-9e-7, 0.5), -9e-7 + 0.5);
    // The limit is the extended 1e-6, a little above the 64-bit 1e-6.
    EXPECT_EQ(MemberParameter(1e-6, 0.5), 1e-6 + 0.5);
    EXPECT_EQ(MemberParameter(1.1e-6, 0.5), 1.1e-6);
    EXPECT_EQ(MemberParameter(-0.25, 0.5), -0.25);
}

struct RefusedStep {
    double step;
    const char* message;
};

class RefusedSteps : public testing::TestWithParam<RefusedStep> {};

// A step that never lets k pass c2 would draw for ever.
TEST_P(RefusedSteps, StepThatNeverPassesC2IsRefused)
{
    EXPECT_EQ(faultText([&] { CheckParameterStep(GetParam().step); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedSteps,
                         testing::Values(RefusedStep{0, "The step must be greater than 0."},
                                         RefusedStep{-0.1, "The step must be greater than 0."},
                                         RefusedStep{0.1, "no fault"}));

TEST(FamilySteps, StepTooSmallToMoveKIsRefused)
{
    EXPECT_EQ(faultText([] { NextParameter(0.5, 1e-20); }), "The step is too small to change k.");
    EXPECT_EQ(faultText([] { CheckSegmentCount(0); }), "The number of segments must not be 0.");
    EXPECT_EQ(faultText([] { CheckSegmentCount(-500); }), "no fault");
}

TEST(FamilySteps, HalfCurveSpansMinus4OverKInStepsOf8OverKN)
{
    EXPECT_EQ(HalfCurveStart(0.5), -8.0);
    EXPECT_EQ(HalfCurveStart(-2), -2.0);
    EXPECT_EQ(HalfCurveStep(-2, 4), 1.0);
    EXPECT_EQ(HalfCurveStep(2, -4), 1.0);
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

    FamilyOutcome draw(const char* formula, FamilyOptions options = {}) { return FamilyPlot(plane, formula, options); }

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

TEST_F(FamilyDrawing, HalfCurvesHave251Or252SamplesAtN500)
{
    std::string error;
    plane.CompileExpression(DefaultFormula, error, plane.Program);
    ASSERT_EQ(error, "");
    const FamilyOutcome outcome = draw(DefaultFormula);
    for (double k : outcome.members) {
        plane.K = k;
        std::vector<bool> defined;
        const int count = SampleHalfCurve(plane, 500, defined);
        EXPECT_TRUE(count == 251 || count == 252) << "k = " << k << ": " << count;
        // The last sample lies within one step right of the y axis.
        EXPECT_GT(plane.Points1[count - 1].x, -plane.HX / 2) << k;
        EXPECT_LE(plane.Points1[count - 1].x, plane.HX) << k;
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
    EXPECT_EQ(FamilyPlot(plane, "x", options).members, w.members);
}

INSTANTIATE_TEST_SUITE_P(Cases, Walks,
                         testing::Values(Walk{0, 1, 0.5, {0.5, 1}},
                                         Walk{-1, 1, 0.5, {-1, -0.5, 0.5, 1}},
                                         Walk{2, 1, 0.5, {2}}));  // c1 above c2: one member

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

TEST_F(FamilyDrawing, RefusedInputDrawsNothing)
{
    const Bitmap before = picture();
    FamilyOptions zeroSegments;
    zeroSegments.n = 0;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, zeroSegments); }), "The number of segments must not be 0.");
    FamilyOptions backwards;
    backwards.ParamStep = -0.1;
    EXPECT_EQ(faultText([&] { draw(DefaultFormula, backwards); }), "The step must be greater than 0.");
    EXPECT_EQ(picture(), before);
}

}  // namespace
