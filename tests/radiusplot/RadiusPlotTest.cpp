#include "programs/radiusplot/RadiusPlot.h"
#include "programs/radiusplot/RadiusSteps.h"

#include "common/Fault.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr Color Blue200{0, 0, 200};
constexpr Color Complement{255, 255, 55};
constexpr Color AxisColour{200, 0, 0};

// --- The steps of t ---------------------------------------------------------------------

struct IntervalCase {
    double t1, t2;
    int n;
    const char* refusal;
};

class IntervalChecks : public testing::TestWithParam<IntervalCase> {};

constexpr const char* Empty = "Interval parametru t je prázdný: t1 = t2.";
constexpr const char* Away = "Pro t1 < t2 musí být počet segmentů kladný.";

// Only what would keep t from ever passing t2 is refused.
TEST_P(IntervalChecks, RefuseOnlyIntervalsThatTNeverPasses)
{
    const IntervalCase c = GetParam();
    EXPECT_EQ(faultText([&] { checkParameterInterval(c.t1, c.t2, c.n); }), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntervalChecks,
                         testing::Values(IntervalCase{-3, 3, 500, "no fault"}, IntervalCase{3, -3, 500, "no fault"},
                                         IntervalCase{3, -3, -500, "no fault"}, IntervalCase{-3, 3, 0, "no fault"},
                                         IntervalCase{1, 1, 0, "no fault"}, IntervalCase{1, 1, 500, Empty},
                                         IntervalCase{1, 1, -500, Empty}, IntervalCase{-3, 3, -500, Away}));

TEST(RadiusSteps, ZeroSegmentsDivideAsThePlatformDoes)
{
    EXPECT_EQ(faultText([] { baseStep(-3, 3, 0, Parametrization::Plain); }), "Floating point division by zero");
    EXPECT_EQ(faultText([] { baseStep(1, 1, 0, Parametrization::Plain); }), "Invalid floating point operation");
    EXPECT_EQ(baseStep(3, -3, 6, Parametrization::Plain), -1.0);
}

TEST(RadiusSteps, ArcTakesAQuarterOfTheBaseStep)
{
    EXPECT_EQ(baseStep(0, 8, 4, Parametrization::Plain), 2.0);
    EXPECT_EQ(baseStep(0, 8, 4, Parametrization::ByArea), 2.0);
    EXPECT_EQ(baseStep(0, 8, 4, Parametrization::ByArc), 0.5);
}

// A positive r by arc must advance toward t2 exactly as a negative one does.
TEST(RadiusSteps, ArcStepAdvancesForEitherSignOfR)
{
    EXPECT_EQ(parameterStep(Parametrization::ByArc, 0.5, -2), 0.25);
    EXPECT_EQ(parameterStep(Parametrization::ByArc, 0.5, 2), 0.25);
    EXPECT_EQ(parameterStep(Parametrization::ByArea, 0.5, -2), 0.125);
    EXPECT_EQ(parameterStep(Parametrization::Plain, 0.5, -2), plainStep(0.5));
}

TEST(RadiusSteps, ZeroRadiusByArcOrAreaIsDivisionByZero)
{
    EXPECT_EQ(faultText([] { parameterStep(Parametrization::ByArc, 0.5, 0); }), "Floating point division by zero");
    EXPECT_EQ(faultText([] { parameterStep(Parametrization::ByArea, 0.5, 0); }), "Floating point division by zero");
    EXPECT_EQ(faultText([] { parameterStep(Parametrization::Plain, 0.5, 0); }), "no fault");
}

TEST(RadiusSteps, StepTooSmallToMoveTIsRefused)
{
    EXPECT_EQ(faultText([] { advanceParameter(std::numbers::pi, 1e-20); }),
              "Krok parametru t je příliš malý: t se nemění.");
    EXPECT_EQ(advanceParameter(1, 0.5), 1.5);
}

// --- Drawings on a plane without a window -------------------------------------------------

class RadiusDrawing : public testing::Test {
protected:
    RadiusDrawing() : plane(PlaneProfile::radiusplot())
    {
        plane.SetPlaneSize(700, 700);
        plane.ClearPlane(255, 255, 255);
        plane.X1 = -2;
        plane.X2 = 6;
        plane.Y1 = -4;
        plane.Y2 = 4;
        plane.W1 = -std::numbers::pi;
        plane.W2 = std::numbers::pi;
        setColour(Blue200);
    }

    void setColour(Color c)
    {
        plane.Red = c.R;
        plane.Green = c.G;
        plane.Blue = c.B;
    }
    Color colour() const { return {plane.Red, plane.Green, plane.Blue}; }
    const Bitmap& picture() const { return plane.Image1(); }
    // The pixel of a world point.
    Color at(double x, double y) const { return picture().pixel(plane.WorldToPixelX(x), plane.WorldToPixelY(y)); }
    // Whether the colour is among the 3 x 3 pixels around a world point.
    bool near(double x, double y, Color c) const
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (picture().pixel(plane.WorldToPixelX(x) + dx, plane.WorldToPixelY(y) + dy) == c)
                    return true;
        return false;
    }

    RadiusOutcome draw(const char* formula, RadiusOptions options = {}) { return radiusPlot(plane, formula, options); }

    Plane plane;
};

TEST_F(RadiusDrawing, DefaultEllipseGoesOnceAroundInAbout2502Segments)
{
    const RadiusOutcome outcome = draw("-1/(1+0.8*cos(t))");
    EXPECT_FALSE(outcome.error);
    // Exact sums would make 5n + 2 = 2502; the rounded sums of t pass t2 + HW one step
    // earlier.
    EXPECT_EQ(outcome.steps, 2501);
    EXPECT_EQ(outcome.sectors, 0);
    EXPECT_GT(plane.T, std::numbers::pi);
    EXPECT_LT(plane.T, std::numbers::pi + 2 * plane.HW);
    EXPECT_EQ(colour(), Blue200);
    // The ends of the major axis: r(0) = -1/1.8 lies left of the focus, r(pi) = -5 right;
    // the ends of the minor axis at x = 2.22 (the centre), y = +-1/0.6.
    EXPECT_TRUE(near(-1 / 1.8, 0, Blue200));
    EXPECT_TRUE(near(5, 0, Blue200));
    EXPECT_TRUE(near(1 / 0.36 - 5 / 9.0, 1 / 0.6, Blue200));
    EXPECT_TRUE(near(1 / 0.36 - 5 / 9.0, -1 / 0.6, Blue200));
    EXPECT_FALSE(near(2, 0, Blue200));
    EXPECT_GT(countOf(picture(), AxisColour), 0);
}

// The drawing goes on while t <= t2 + HW, equality included. By arc with r = -1 on
// 0 .. 1 and n = 2 the step is 1 / 2 / 4 = 0.125, exact: t = 1.125 = t2 + HW still draws
// the step to 1.25, which ends the drawing.
TEST_F(RadiusDrawing, StepLandingExactlyOnT2PlusHWStillDrawsTheNextOne)
{
    plane.W1 = 0;
    plane.W2 = 1;
    RadiusOptions options;
    options.parametrization = Parametrization::ByArc;
    options.n = 2;
    EXPECT_EQ(draw("-1", options).steps, 10);
    EXPECT_EQ(plane.T, 1.25);
    EXPECT_TRUE(parameterContinues(1.125, 1, 0.125));
    EXPECT_FALSE(parameterContinues(std::nextafter(1.125, 2.0), 1, 0.125));
}

TEST_F(RadiusDrawing, NegativeConstantByArcIsTheUnitCircleOppositeItsAngle)
{
    RadiusOptions options;
    options.parametrization = Parametrization::ByArc;
    const RadiusOutcome outcome = draw("-1", options);
    EXPECT_FALSE(outcome.error);
    // t advances by 2 pi / 2000 a step.
    EXPECT_EQ(outcome.steps, 2002);
    for (double angle : {0.0, 0.5, 1.5, 2.5, 4.0}) {
        EXPECT_EQ(at(std::cos(angle), std::sin(angle)), Blue200) << angle;
        EXPECT_EQ(at(-std::cos(angle), -std::sin(angle)), Blue200) << angle;
    }
}

TEST_F(RadiusDrawing, PositiveConstantByArcEndsLikeTheNegativeOne)
{
    RadiusOptions options;
    options.parametrization = Parametrization::ByArc;
    const RadiusOutcome outcome = draw("1", options);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.steps, 2002);
    EXPECT_EQ(at(1, 0), Blue200);
    EXPECT_EQ(at(0, 1), Blue200);
}

TEST_F(RadiusDrawing, AreaSectorsAlternateTheColourAndItsComplement)
{
    RadiusOptions options;
    options.parametrization = Parametrization::ByArea;
    options.showAreas = true;
    const RadiusOutcome outcome = draw("-1/(1+0.8*cos(t))", options);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.sectors, outcome.steps / 50);
    EXPECT_GE(outcome.sectors, 2);
    // The colour is not restored: the next drawing starts in the complement after an
    // odd number of sectors.
    EXPECT_EQ(colour(), outcome.sectors % 2 ? Complement : Blue200);
    // Equal areas: both colours cover a comparable part of the ellipse.
    const int blue = countOf(picture(), Blue200);
    const int yellow = countOf(picture(), Complement);
    EXPECT_GT(blue, 20000);
    EXPECT_GT(yellow, 20000);
    EXPECT_LT(std::abs(blue - yellow), (blue + yellow) / 5);
}

TEST_F(RadiusDrawing, PlainSectorsAreFilledToo)
{
    RadiusOptions options;
    options.showAreas = true;
    const RadiusOutcome outcome = draw("-1/(1+0.8*cos(t))", options);
    EXPECT_EQ(outcome.sectors, 50);
    EXPECT_EQ(colour(), Blue200);  // an even number of sectors
    EXPECT_GT(countOf(picture(), Complement), 10000);
}

TEST_F(RadiusDrawing, FormulaThatDoesNotCompileDrawsAxesButNoPoint)
{
    const RadiusOutcome outcome = draw("-1/(1+0.8*cos(t)");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, "Chybny vyraz");
    EXPECT_EQ(outcome.steps, 0);
    EXPECT_EQ(countOf(picture(), Blue200), 0);
    EXPECT_GT(countOf(picture(), AxisColour), 0);
}

TEST_F(RadiusDrawing, UndefinedSampleEndsTheDrawingWithTheEngineText)
{
    // sqrt(t) is undefined from the start, t = -pi.
    const RadiusOutcome outcome = draw("sqrt(t)");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(*outcome.error, "Záporný argument odmocniny");
    // Defined at first, undefined once t passes 0: the curve stops there.
    plane.W1 = 0.5;
    const RadiusOutcome later = draw("sqrt(1-t)");
    ASSERT_TRUE(later.error);
    EXPECT_EQ(*later.error, "Záporný argument odmocniny");
    EXPECT_GT(later.steps, 0);
    EXPECT_LE(plane.T, 1.0 + 0.01);
}

TEST_F(RadiusDrawing, ZeroRadiusByAreaIsDivisionByZero)
{
    RadiusOptions options;
    options.parametrization = Parametrization::ByArea;
    EXPECT_EQ(faultText([&] { draw("0", options); }), "Floating point division by zero");
}

TEST_F(RadiusDrawing, RefusedIntervalDrawsNothing)
{
    const Bitmap before = picture();
    RadiusOptions options;
    options.n = -500;
    EXPECT_EQ(faultText([&] { draw("-1", options); }), Away);
    plane.W2 = plane.W1;
    EXPECT_EQ(faultText([&] { draw("-1"); }), Empty);
    EXPECT_EQ(picture(), before);
}

// n = 0 divides by zero where the base step is formed: after the axes and the first point.
TEST_F(RadiusDrawing, ZeroSegmentsDivideByZeroAfterTheAxes)
{
    RadiusOptions options;
    options.n = 0;
    EXPECT_EQ(faultText([&] { draw("-1", options); }), "Floating point division by zero");
    EXPECT_GT(countOf(picture(), AxisColour), 0);
    EXPECT_EQ(countOf(picture(), Blue200), 0);
}

// With t1 > t2 the first point already lies past t2: one segment, for every n and every
// parametrization, from t1 a step back toward t2.
TEST_F(RadiusDrawing, ReversedIntervalDrawsOneSegment)
{
    std::swap(plane.W1, plane.W2);
    for (const Parametrization p : {Parametrization::Plain, Parametrization::ByArc, Parametrization::ByArea})
        for (const int n : {500, -500, 1}) {
            RadiusOptions options;
            options.parametrization = p;
            options.n = n;
            const RadiusOutcome outcome = draw("-1", options);
            EXPECT_FALSE(outcome.error);
            EXPECT_EQ(outcome.steps, 1) << static_cast<int>(p) << " " << n;
        }
}

// A huge radius by area makes a step that cannot move t: refused instead of a hang.
TEST_F(RadiusDrawing, RadiusTooLargeForAnAreaStepIsRefused)
{
    plane.X1 = plane.Y1 = -1e9;
    plane.X2 = plane.Y2 = 1e9;
    RadiusOptions options;
    options.parametrization = Parametrization::ByArea;
    EXPECT_EQ(faultText([&] { draw("100000000", options); }), "Krok parametru t je příliš malý: t se nemění.");
}

TEST_F(RadiusDrawing, ReversedWindowEndsFailLikeThePlatform)
{
    plane.X2 = plane.X1;
    EXPECT_EQ(faultText([&] { draw("-1"); }), "Floating point division by zero");
}

}  // namespace
