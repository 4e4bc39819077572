/*
 * Checks how a plane turns world coordinates into pixels, what its images hold at the start and
 * after a change of size, and how its formulas are evaluated. SetWindow derives scale and offset
 * from the window and the image size, and WorldToPixelX and WorldToPixelY then use them, so the
 * mapping tests call it first. Most of them set the image size through sized to get round scales
 * such as 10 pixels per unit. Failures of the mapping are expected as faults of a certain kind,
 * while an invalid formula is reported in ErrorText.
 */
#include "common/Fault.h"
#include "plane/Plane.h"
#include "tests/support/FaultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Changes its own copy of the profile, which must happen before a plane is built from it.
PlaneProfile sized(PlaneProfile profile, int width, int height)
{
    profile.window.imageWidth = width;
    profile.window.imageHeight = height;
    return profile;
}

TEST(Mapping, SetWindowGivesScaleAndOffsetOfTheImage)
{
    Plane plane(sized(PlaneProfile::curveplot(), 500, 500));
    plane.SetWindow(-25, 25, -25, 25);
    // 500 pixels over 50 units give 10 per unit, and the offset 25 * 10 = 250 is the column of x =
    // 0.
    EXPECT_EQ(plane.ScaleX, 10);
    EXPECT_EQ(plane.OffsetX, 250);
    EXPECT_EQ(plane.ScaleY, 10);
    EXPECT_EQ(plane.OffsetY, 250);
    EXPECT_EQ(plane.X1, 0) << "SetWindow must not store the window";
}

// The expected column for a plane that rounds to nearest and for one that truncates.
struct MappingCase {
    double x;
    int nearest;
    int truncated;
};

class MappingOfX : public testing::TestWithParam<MappingCase> {};

// The column is 10 x + 250 before rounding. 0.25 gives 252.5 and 0.75 gives 257.5; halves go to
// the even neighbours 252 and 258, while truncating gives 252 and 257. These values are exact in
// binary, so they are true ties.
TEST_P(MappingOfX, RoundsHalvesToEvenOrTruncatesInPeanopuzzle)
{
    const MappingCase c = GetParam();
    Plane rounding(sized(PlaneProfile::curveplot(), 500, 500));
    Plane truncating(sized(PlaneProfile::peanopuzzle(), 500, 500));
    rounding.SetWindow(-25, 25, -25, 25);
    truncating.SetWindow(-25, 25, -25, 25);
    EXPECT_EQ(rounding.WorldToPixelX(c.x), c.nearest);
    EXPECT_EQ(truncating.WorldToPixelX(c.x), c.truncated);
}

INSTANTIATE_TEST_SUITE_P(Window500, MappingOfX,
                         testing::Values(MappingCase{0.25, 252, 252}, MappingCase{0.75, 258, 257},
                                         MappingCase{-25, 0, 0}, MappingCase{25, 500, 500},
                                         MappingCase{-0.25, 248, 247}, MappingCase{-0.75, 242, 242}));

TEST(Mapping, NegativeHalvesGoToEvenOrTowardZero)
{
    // 400 pixels over 100 units give 4 per unit and an offset of 200. Only results below zero tell
    // truncating from rounding down: -1.5 becomes -1, not -2.
    Plane rounding(sized(PlaneProfile::curveplot(), 400, 400));
    Plane truncating(sized(PlaneProfile::peanopuzzle(), 400, 400));
    rounding.SetWindow(-50, 50, -50, 50);
    truncating.SetWindow(-50, 50, -50, 50);
    EXPECT_EQ(rounding.WorldToPixelX(-50.375), -2);  // -1.5
    EXPECT_EQ(truncating.WorldToPixelX(-50.375), -1);
    EXPECT_EQ(rounding.WorldToPixelX(-50.625), -2);  // -2.5
    EXPECT_EQ(truncating.WorldToPixelX(-50.625), -2);
}

// Rows count downwards, so y enters with a minus: 250 - 10 y. For 0.25 this is 247.5, which goes
// to the even 248.
TEST(Mapping, TopOfTheWindowIsRowZeroAndBottomIsOnePastTheLastRow)
{
    Plane plane(sized(PlaneProfile::curveplot(), 500, 500));
    plane.SetWindow(-25, 25, -25, 25);
    EXPECT_EQ(plane.WorldToPixelY(25), 0);
    EXPECT_EQ(plane.WorldToPixelY(-25), 500);
    EXPECT_EQ(plane.WorldToPixelY(0.25), 248);
}

TEST(Mapping, EmptyWindowIsDivisionByZero)
{
    Plane plane(PlaneProfile::curveplot());
    // Each direction is made empty on its own, so both divisions are covered.
    EXPECT_EQ(faultKindOf([&] { plane.SetWindow(1, 1, -1, 1); }), FaultKind::DivisionByZero);
    EXPECT_EQ(faultKindOf([&] { plane.SetWindow(-1, 1, 2, 2); }), FaultKind::DivisionByZero);
}

TEST(Mapping, FailedSetWindowKeepsTheOldMapping)
{
    Plane plane(sized(PlaneProfile::curveplot(), 500, 500));
    plane.SetWindow(-25, 25, -25, 25);
    // Only the y range is empty. If the x scale were stored before y is checked, it would now be
    // 500 / 2 = 250.
    EXPECT_THROW(plane.SetWindow(-1, 1, 2, 2), Fault);
    EXPECT_EQ(plane.ScaleX, 10);
    EXPECT_EQ(plane.OffsetX, 250);
}

TEST(Mapping, ScaleBeyondTheDoubleRangeIsOverflow)
{
    Plane plane(sized(PlaneProfile::curveplot(), 500, 500));
    // The width is tiny but not zero, so this is no division by zero: 500 / 1e-320 is about 5e322,
    // beyond the largest double of about 1.8e308.
    EXPECT_EQ(faultKindOf([&] { plane.SetWindow(0, 1e-320, 0, 1); }), FaultKind::Overflow);
}

TEST(Mapping, PixelValueOutsideThe32BitRangeIsInvalidOperation)
{
    Plane plane(sized(PlaneProfile::curveplot(), 500, 500));
    plane.SetWindow(-25, 25, -25, 25);
    // 10 x - (-250) ... the last whole values that fit, and the first that do not.
    EXPECT_EQ(plane.WorldToPixelX(214748339.7), 2147483647);
    EXPECT_EQ(faultKindOf([&] { plane.WorldToPixelX(214748339.8); }), FaultKind::InvalidOperation);
    EXPECT_EQ(plane.WorldToPixelX(-214748389.8), -2147483648);
    EXPECT_EQ(faultKindOf([&] { plane.WorldToPixelX(-214748390); }), FaultKind::InvalidOperation);
    EXPECT_EQ(faultKindOf([&] { plane.WorldToPixelY(1e300); }), FaultKind::InvalidOperation);
    EXPECT_EQ(faultKindOf([&] { plane.WorldToPixelY(std::numeric_limits<double>::quiet_NaN()); }),
              FaultKind::InvalidOperation);
}

TEST(Mapping, PlaneStartsAtTheDesignedImageSizeInWhite)
{
    Plane plane(PlaneProfile::curveplot());
    EXPECT_EQ(plane.Width(), 656);
    EXPECT_EQ(plane.Height(), 652);
    EXPECT_EQ(plane.Image1().pixel(655, 651), White);
    EXPECT_EQ(plane.Points1.size(), 801u);
    EXPECT_EQ(Plane(PlaneProfile::peanopuzzle()).Points2.size(), 20001u);
    // The second image has no width in this profile, so code that uses it depends on the profile.
    EXPECT_EQ(plane.Image2().width(), 0);
    EXPECT_EQ(Plane(PlaneProfile::levelsets()).Image2().width(), 500);
}

TEST(Mapping, SetPlaneSizeKeepsWhatStillFits)
{
    Plane plane(sized(PlaneProfile::trifractal(), 4, 3));
    plane.PutPixel(1, 1, 0, 0, 0);
    plane.PutPixel(3, 2, 0, 0, 0);
    // Cuts off column 3 and row 2, and with them the second black pixel. The later growth keeps
    // (1,1) and adds white.
    plane.SetPlaneSize(3, 2);
    EXPECT_EQ(plane.Width(), 3);
    EXPECT_EQ(plane.Image1().pixel(1, 1), Black);
    plane.SetPlaneSize(5, 5);
    EXPECT_EQ(plane.Image1().pixel(1, 1), Black);
    EXPECT_EQ(plane.Image1().pixel(4, 4), White);
}

TEST(Engine, TruncIsCurveplotsOnly)
{
    Plane curveplot(PlaneProfile::curveplot());
    Plane radiusplot(PlaneProfile::radiusplot());
    EXPECT_EQ(curveplot.EvaluateText("TRUNC(2.7)", curveplot.ErrorText), 2);
    EXPECT_EQ(curveplot.ErrorText, "");
    // The unknown name does not throw; the caller has to look at the error text.
    radiusplot.EvaluateText("TRUNC(2.7)", radiusplot.ErrorText);
    EXPECT_EQ(radiusplot.ErrorText, "Chybny vyraz");
}

TEST(Engine, FormulaReadsThePlanesOwnVariables)
{
    Plane plane(PlaneProfile::familyplot());
    // Compiled before the variables are set, so the program must read them when it is evaluated: 3
    // * 2 + 1 = 7.
    plane.CompileExpression("x*k+n", plane.ErrorText, plane.Program);
    ASSERT_EQ(plane.ErrorText, "");
    plane.X = 3;
    plane.K = 2;
    plane.N = 1;
    EXPECT_EQ(plane.EvaluateExpression(plane.Program, plane.ErrorText), 7);
}

TEST(Engine, SeriescheckPlaneHolds32BitValuesAndResults)
{
    Plane32 plane(PlaneProfile::seriescheck());
    static_assert(std::is_same_v<decltype(plane.S), float>);
    static_assert(std::is_same_v<decltype(plane.X1), float>);
    plane.CompileExpression("4/(2*n+1)", plane.ErrorText, plane.Program);
    plane.N = 1;
    const float term = plane.EvaluateExpression(plane.Program, plane.ErrorText);
    EXPECT_EQ(term, 4.0f / 3.0f);
    plane.CompileExpression("10^n", plane.ErrorText, plane.Program);
    // 10^39 fits a double but exceeds the largest float of about 3.4e38, so the overflow shows
    // that the result is held to 32 bits.
    plane.N = 39;
    EXPECT_EQ(faultKindOf([&] { plane.EvaluateExpression(plane.Program, plane.ErrorText); }), FaultKind::Overflow);
}

}  // namespace
