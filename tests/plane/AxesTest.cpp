#include "common/Fault.h"
#include "plane/Axes.h"
#include "plane/Plane.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"
#include "tests/support/RecordingTextRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> range(int from, int to)
{
    std::vector<std::string> labels;
    for (int i = from; i <= to; ++i)
        labels.push_back(std::to_string(i));
    return labels;
}

struct AxisCase {
    double start, end;
    int k;
    std::vector<std::string> labels;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << std::setprecision(17) << c.start << " .. " << c.end; }

class AxisScale : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisScale, TicksAndExponentFollowTheSpacingRule)
{
    const AxisCase c = GetParam();
    EXPECT_EQ(axisSpacing(c.start, c.end).k, c.k);

    Plane plane(PlaneProfile::halfcircles());
    RecordingTextRenderer recorder;
    plane.setTextRenderer(&recorder);
    plane.SetWindow(c.start, c.end, c.start, c.end);
    plane.DrawAxisX(c.start, c.end, (c.start + c.end) / 2, 200, 0, 0);
    std::vector<std::string> expected = c.labels;
    expected.push_back("*10");
    expected.push_back(std::to_string(c.k));
    EXPECT_EQ(textsOf(recorder), expected);

    recorder.texts.clear();
    plane.DrawAxisY(c.start, c.end, (c.start + c.end) / 2, 200, 0, 0);
    expected.insert(expected.end() - 2, "    ");
    EXPECT_EQ(textsOf(recorder), expected);
}

// A start at 0 or above gets the least i with (i + 1) * m above it, so an axis from 1e6 has
// its first tick one spacing before its start; far from 0 the index is found without
// walking up from 1. Both axes, horizontal and vertical, follow the rule.
INSTANTIATE_TEST_SUITE_P(ListedRanges, AxisScale,
                         testing::Values(AxisCase{-9, 9, 0, range(-8, 7)}, AxisCase{0, 10, 0, range(1, 8)},
                                         AxisCase{-5, 25, 0, range(-4, 23)}, AxisCase{0, 100, 1, range(1, 8)},
                                         AxisCase{-1, 1, -1, range(-9, 8)}, AxisCase{0, 1, -1, range(1, 8)},
                                         AxisCase{0.002, 0.047, -2, range(1, 3)}, AxisCase{-2, 2, 0, range(-1, 0)},
                                         AxisCase{1e6, 1e6 + 10, 0, range(999999, 1000008)},
                                         // Ends exactly on the tick 0: the last tick is -1.
                                         AxisCase{-10, 0, 0, range(-9, -1)},
                                         // Exactly three spacings, 3 (1 + 2^-51): the spacing stays 1.
                                         AxisCase{0, 0x1.8000000000003p+1, 0, range(1, 2)}));

TEST(AxisSpacing, StaysALittleAboveThePowerOfTen)
{
    EXPECT_EQ(axisSpacing(0, 100).m, 10.000000000000004);
    EXPECT_EQ(axisSpacing(-9, 9).m, 1.0000000000000004);
    EXPECT_EQ(axisSpacing(-1, 1).m, 0.10000000000000005);
}

TEST(AxisSpacing, EqualEndsAreInvalidAndReversedEndsDivideByZero)
{
    EXPECT_EQ(faultKindOf([] { axisSpacing(3, 3); }), FaultKind::InvalidOperation);
    EXPECT_EQ(faultKindOf([] { axisSpacing(3, 2); }), FaultKind::DivisionByZero);
}

TEST(AxisSpacing, TickIndexBeyond32BitsIsIntegerOverflowNotAHang)
{
    EXPECT_EQ(faultKindOf([] { firstTick(1e15, axisSpacing(1e15, 1e15 + 10).m); }), FaultKind::IntegerOverflow);
}

struct IndexEdge {
    double start, end;
    int first, last;  // the labels drawn; first > last: none
    bool overflows;  // the walk ends in "Integer overflow"
};

void PrintTo(const IndexEdge& c, std::ostream* os)
{
    *os << std::to_string(c.start) << " .. " << std::to_string(c.end);
}

class TickIndexEdges : public testing::TestWithParam<IndexEdge> {};

// The tick index and its neighbours i + 1, i - 1 are 32-bit integers: near 2^31 the ticks
// before the overflow are drawn, then the axis ends in "Integer overflow"; an axis whose
// walk stays within the range is drawn whole with its exponent.
TEST_P(TickIndexEdges, TicksUpToTheOverflowAreDrawn)
{
    const IndexEdge c = GetParam();
    std::vector<std::string> labels = c.first <= c.last ? range(c.first, c.last) : std::vector<std::string>{};
    for (const bool vertical : {false, true}) {
        Plane plane(PlaneProfile::curveplot());
        plane.SetPlaneSize(500, 500);
        RecordingTextRenderer recorder;
        plane.setTextRenderer(&recorder);
        plane.X1 = plane.Y1 = c.start - 1;
        plane.X2 = plane.Y2 = c.end + 1;
        plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
        const std::string fault = faultText([&] {
            if (vertical)
                plane.DrawAxisY(c.start, c.end, c.start, 255, 0, 0);
            else
                plane.DrawAxisX(c.start, c.end, c.start, 255, 0, 0);
        });
        std::vector<std::string> expected = labels;
        if (!c.overflows) {
            if (vertical)
                expected.push_back("    ");
            expected.push_back("*10");
            expected.push_back("0");
        }
        EXPECT_EQ(fault, c.overflows ? "Integer overflow" : "no fault") << vertical;
        EXPECT_EQ(textsOf(recorder), expected) << vertical;
    }
}

// The first two are curveplot's scales on the edge (5 % inside) of the x windows
// 2^31 - 20 .. 2^31 + 1 and 2^31 - 21 .. 2^31; m is 1.0000000000000004 in all.
INSTANTIATE_TEST_SUITE_P(NearTwoToThe31, TickIndexEdges,
                         testing::Values(IndexEdge{2147483629.05, 2147483647.95, 2147483629, 2147483646, true},
                                         IndexEdge{2147483628.05, 2147483646.95, 2147483628, 2147483645, false},
                                         // The first tick would be 2^31 - 1, whose i + 1 overflows while it is sought.
                                         IndexEdge{2147483647.5, 2147483660, 1, 0, true},
                                         IndexEdge{-2147483647.5, -2147483630, -2147483647, -2147483631, false},
                                         // The first tick would be -2^31, whose i - 1 overflows while it is sought.
                                         IndexEdge{-2147483648.5, -2147483630, 1, 0, true}));

TEST(AxisSpacing, AxisLongerThanThirtyTimesTenToTheThirtyStillGetsFewTicks)
{
    // The spacing would otherwise stop at 1e30 and a 1e37-long axis get ten million
    // labelled ticks.
    for (const double end : {1e37, 1e40, 1e300}) {
        Plane plane(PlaneProfile::curveplot());
        plane.SetPlaneSize(500, 500);
        RecordingTextRenderer recorder;
        plane.setTextRenderer(&recorder);
        plane.SetWindow(-end, end, -1, 1);
        plane.DrawAxisX(-end, end, 0, 255, 0, 0);
        EXPECT_LE(recorder.texts.size(), 32u) << end;
        EXPECT_EQ(recorder.texts.back().text, std::to_string(static_cast<int>(std::floor(std::log10(end)) - 1))) << end;
    }
    EXPECT_EQ(axisSpacing(0, 2.9e31).k, 30);
}

TEST(AxisX, LabelsAndExponentSitWhereTheScaleSaysAndTheArrowVersionWhitensTheBrush)
{
    Plane plane(PlaneProfile::curveplot());
    plane.SetPlaneSize(500, 500);
    RecordingTextRenderer recorder;
    plane.setTextRenderer(&recorder);
    plane.SetWindow(-10, 10, -10, 10);
    plane.canvas().brush.color = {1, 2, 3};
    plane.DrawAxisX(-9, 9, 0, 255, 0, 0);
    ASSERT_EQ(recorder.texts.front().text, "-8");
    EXPECT_EQ(recorder.texts.front().x, plane.WorldToPixelX(-8 * 1.0000000000000004) + 3);
    EXPECT_EQ(recorder.texts.front().y, 250 + 5);
    EXPECT_EQ(recorder.texts.front().style.background, (Color{1, 2, 3}));
    const RecordedText& times10 = recorder.texts[recorder.texts.size() - 2];
    const RecordedText& k = recorder.texts.back();
    EXPECT_EQ(times10.x, plane.WorldToPixelX(9) - 45);
    EXPECT_EQ(times10.y, 255);
    EXPECT_EQ(k.x, plane.WorldToPixelX(9) - 25);
    EXPECT_EQ(k.y, 251);
    EXPECT_EQ(k.style.background, White);
    EXPECT_EQ(k.style.color, (Color{255, 0, 0}));
    EXPECT_EQ(plane.canvas().pen.width, 1);
    EXPECT_EQ(plane.canvas().brush.color, White);
}

TEST(AxisX, PlainVersionHasNoArrowAndKeepsTheBrush)
{
    Plane plane(PlaneProfile::familyplot());
    RecordingTextRenderer recorder;
    plane.setTextRenderer(&recorder);
    plane.SetWindow(-10, 10, -10, 10);
    plane.canvas().brush.color = {1, 2, 3};
    plane.DrawAxisX(-9, 9, 0, 0, 0, 0);
    const RecordedText& times10 = recorder.texts[recorder.texts.size() - 2];
    EXPECT_EQ(times10.x, plane.WorldToPixelX(9) - 40);
    EXPECT_EQ(recorder.texts.back().x, plane.WorldToPixelX(9) - 20);
    EXPECT_EQ(recorder.texts.back().style.background, (Color{1, 2, 3}));
    // The axis line ends one pixel before x = 9; an arrowhead would reach back 15 pixels
    // above and below the axis.
    const int end = plane.WorldToPixelX(9);
    EXPECT_EQ(plane.Image1().pixel(end - 10, 248), White);
    EXPECT_EQ(plane.Image1().pixel(end - 10, 252), White);
}

TEST(AxisX, TicksAreSixPixelsBecauseTheLineOmitsItsLastPixel)
{
    Plane plane(PlaneProfile::familyplot());
    plane.SetWindow(-10, 10, -10, 10);  // 25 pixels per unit, the origin at (250, 250)
    plane.DrawAxisX(-9, 9, 0, 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1(), 274, 245, 3, 10),
              picture({"...", "...", ".#.", ".#.", ".#.", "###", ".#.", ".#.", "...", "..."}));
}

TEST(AxisX, CurveplotDrawsGreyGridAcrossTheStoredWindowAndOneBeyondTheLastTick)
{
    Plane plane(PlaneProfile::curveplot());
    plane.SetPlaneSize(100, 100);
    plane.X1 = -5, plane.X2 = 5, plane.Y1 = -5, plane.Y2 = 5;
    plane.SetWindow(-5, 5, -5, 5);
    plane.DrawAxisX(-2, 2, 0, 255, 0, 0);  // ticks -1 and 0, grid also at 1
    const Bitmap& image = plane.Image1();
    for (const int x : {40, 50, 60}) {
        EXPECT_EQ(image.pixel(x, 99), (Color{200, 200, 200})) << x;
        EXPECT_EQ(image.pixel(x, 1), (Color{200, 200, 200})) << x;
        EXPECT_EQ(image.pixel(x, 0), White) << "the line from Y1 up to Y2 omits its last pixel";
    }
    EXPECT_EQ(image.pixel(70, 99), White);
    EXPECT_EQ(image.pixel(50, 50), (Color{255, 0, 0})) << "the tick is drawn over the grid";
}

TEST(AxisY, CurveplotGridRunsAlongRows)
{
    Plane plane(PlaneProfile::curveplot());
    plane.SetPlaneSize(100, 100);
    plane.X1 = -5, plane.X2 = 5, plane.Y1 = -5, plane.Y2 = 5;
    plane.SetWindow(-5, 5, -5, 5);
    plane.DrawAxisY(-2, 2, 0, 255, 0, 0);
    for (const int y : {40, 50, 60})
        EXPECT_EQ(plane.Image1().pixel(0, y), (Color{200, 200, 200})) << y;
    EXPECT_EQ(plane.Image1().pixel(0, 30), White);
}

}  // namespace
