// Cases that sit exactly on a boundary of a rule: one step either way changes the picture.
#include "common/Fault.h"
#include "plane/Axes.h"
#include "plane/Canvas.h"
#include "plane/Plane.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"
#include "tests/support/RecordingTextRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Color Grey{200, 200, 200};

// An axis from -10 to 0 ends exactly on the tick 0: (i + 1) m <= x2 still holds for
// i = -1, so -1 is the last tick, and the extra grid line stands at 0, on the end.
TEST(AxisEndingOnATick, LastTickIsOneSpacingBeforeTheEndAndTheGridLineIsOnIt)
{
    Plane plane(PlaneProfile::curveplot());
    plane.SetPlaneSize(120, 100);
    plane.X1 = -11, plane.X2 = 1, plane.Y1 = -5, plane.Y2 = 5;
    plane.SetWindow(-11, 1, -5, 5);  // 10 pixels per unit, x = 0 at column 110
    RecordingTextRenderer recorder;
    plane.setTextRenderer(&recorder);
    plane.DrawAxisX(-10, 0, 0, 255, 0, 0);
    EXPECT_EQ(textsOf(recorder),
              (std::vector<std::string>{"-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "*10", "0"}));
    const Bitmap& image = plane.Image1();
    EXPECT_EQ(image.pixel(plane.WorldToPixelX(-1.0000000000000004), 90), Grey) << "the last tick's grid line";
    EXPECT_EQ(image.pixel(plane.WorldToPixelX(0), 90), Grey) << "the grid line one spacing after the last tick";
    EXPECT_EQ(image.pixel(plane.WorldToPixelX(0), 47), Grey) << "no tick at 0, only the grid line";
    EXPECT_EQ(image.pixel(plane.WorldToPixelX(-1.0000000000000004), 47), (Color{255, 0, 0}));
}

// The spacing loop shrinks m while the length over m is below 3: a length of exactly 3 m
// keeps m, and the tick 2, whose next multiple 3 m is exactly the end, is still drawn.
TEST(AxisExactlyThreeSpacingsLong, KeepsTheSpacingAndDrawsTheTickOneSpacingBeforeTheEnd)
{
    const double m = 1.0000000000000004;  // 1 + 2^-51
    const double end = 3 * m;            // exact: 3 + 3 * 2^-51 is a double
    ASSERT_EQ(static_cast<long double>(end) / m, 3.0L);
    EXPECT_EQ(axisSpacing(0, end).m, m);
    EXPECT_EQ(axisSpacing(0, end).k, 0);
    EXPECT_EQ(axisSpacing(0, 3).k, -1) << "a hair shorter: the next smaller spacing";

    Plane plane(PlaneProfile::halfcircles());
    RecordingTextRenderer recorder;
    plane.setTextRenderer(&recorder);
    plane.SetWindow(0, end, 0, end);
    plane.DrawAxisX(0, end, 1, 200, 0, 0);
    EXPECT_EQ(textsOf(recorder), (std::vector<std::string>{"1", "2", "*10", "0"}));
}

// A fill that enters a row through a one-pixel gap in its middle: the scan must seed
// every separate run of a neighbouring row, not only the run at the left end.
TEST(FloodFillThroughAGap, ReachesTheRowsBehindAGapInTheMiddleOfAWall)
{
    Bitmap bitmap(7, 5);
    for (int x = 0; x < 7; ++x)
        if (x != 4)
            bitmap.setPixel(x, 2, Black);
    bitmap.setPixel(1, 4, Black);  // splits the bottom row's run
    Canvas canvas(bitmap);
    canvas.brush.color = {255, 0, 0};
    canvas.floodFill(0, 0, Black);
    EXPECT_EQ(pictureOf(bitmap), picture({"rrrrrrr", "rrrrrrr", "####r##", "rrrrrrr", "r#rrrrr"}));
}

// The plane's side may be exactly the largest size; one pixel more is refused before
// anything changes.
TEST(PlaneSideLimit, TheLargestSideIsAcceptedAndOneMoreIsRefused)
{
    Plane plane(PlaneProfile::trifractal());
    plane.SetPlaneSize(16384, 1);
    EXPECT_EQ(plane.Image1().width(), 16384);
    plane.SetPlaneSize(1, 16384);
    EXPECT_EQ(plane.Image1().height(), 16384);
    for (const auto& [width, height] : {std::pair{16385, 1}, std::pair{1, 16385}}) {
        EXPECT_EQ(faultText([&] { plane.SetPlaneSize(width, height); }),
                  "The plane cannot be larger than 16384 pixels on a side.")
            << width << "x" << height;
        EXPECT_EQ(plane.Image1().width(), 1);
        EXPECT_EQ(plane.Image1().height(), 16384);
    }
}

}  // namespace
