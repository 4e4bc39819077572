/*
 * Draws into small bitmaps and compares the whole picture, or the list of pixels in one colour,
 * with what the primitive must set. A test picks a profile, which decides the form a primitive
 * takes, puts its image size in before the plane is built, and usually sets a window in which one
 * world unit is one pixel. World points can then be read as columns and rows. Pen, brush and
 * window are state of the plane, so the order of calls matters: a clear, for instance, decides how
 * a later circle is filled.
 */
#include "common/Fault.h"
#include "plane/Plane.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// A plane whose world coordinates are its pixel coordinates: x = column, y = -row.
Plane pixelPlane(PlaneProfile profile, int width, int height)
{
    // The profile is a copy, so the size given here does not reach the caller's. It has to be in
    // place before the constructor runs.
    profile.window.imageWidth = width;
    profile.window.imageHeight = height;
    return Plane(profile);
}

// World x runs from 0 to the width and y from minus the height to 0, top row at y = 0. In a 25 by
// 3 image, (10, -1) is therefore column 10, row 1.
void identityWindow(PlaneBase& plane) { plane.SetWindow(0, plane.Width(), -plane.Height(), 0); }

// The row is negated because world y grows upwards while rows count downwards.
WorldPoint at(double column, double row) { return {column, -row, 1}; }

// Counts the calls a plane makes to its view, so that a test can tell a repaint, a resize and a
// show apart without a window on the screen.
class CountingView : public PlaneView {
public:
    void show() override { ++shows; }
    void hide() override {}
    void repaint() override { ++repaints; }
    void imageResized() override { ++resizes; }
    void setImage2Visible(bool) override {}
    int shows = 0, repaints = 0, resizes = 0;
};

TEST(DrawSegment, SetsColumnsUpToButNotIncludingItsEnd)
{
    Plane plane = pixelPlane(PlaneProfile::curveplot(), 25, 3);
    identityWindow(plane);
    plane.DrawSegment(at(10, 1), at(20, 1), 0, 0, 0);
    // Ten pixels, columns 10 to 19 of row 1; the end column 20 stays white.
    std::vector<std::pair<int, int>> expected;
    for (int x = 10; x < 20; ++x)
        expected.emplace_back(x, 1);
    EXPECT_EQ(pixelsOfColor(plane.Image1(), Black), expected);
}

TEST(DrawSegment, EndsOnOnePixelDrawNothing)
{
    Plane plane = pixelPlane(PlaneProfile::curveplot(), 5, 5);
    // One pixel covers 10 world units. Column (0.1 + 25) / 10 = 2.51 rounds to 3 and row (25 -
    // 0.1) / 10 = 2.49 rounds to 2; 0.2 gives 2.52 and 2.48, the same pixel.
    plane.SetWindow(-25, 25, -25, 25);
    plane.DrawSegment({0.1, 0.1}, {0.2, 0.2}, 0, 0, 0);  // both (3, 2)
    EXPECT_TRUE(pixelsOfColor(plane.Image1(), Black).empty());
}

TEST(DrawSegment, HorizontalAndVerticalLinesAreSegments)
{
    Plane plane = pixelPlane(PlaneProfile::curveplot(), 5, 4);
    identityWindow(plane);
    // The row line stops before column 4. The column line starts at y = -3, row 3, and stops
    // before row 0, so the top right pixel stays white.
    plane.DrawHorizontalLine(0, 4, -1, 0, 0, 0);
    plane.DrawVerticalLine(-3, 0, 4, 255, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({".....", "####r", "....r", "....r"}));
}

// DrawPixelLine's own walk, both ends included, the ends ordered left to right.
std::vector<std::pair<int, int>> referencePixelLine(PixelPoint a, PixelPoint b)
{
    // Ties are settled along the direction of the walk, so a line walked from its other end could
    // set other pixels. Ends in one column are left as given.
    if (b.px < a.px)
        std::swap(a, b);
    const int dx = b.px - a.px, dy = b.py - a.py, ady = std::abs(dy), sy = dy < 0 ? -1 : 1;
    // The first pixel is entered before any step, so two equal ends still give one pixel.
    std::vector<std::pair<int, int>> pixels{{a.px, a.py}};
    int x = a.px, y = a.py;
    if (dx == 0) {
        while (y != b.py)
            pixels.emplace_back(x, y += sy);
    } else if (ady <= dx) {
        // One column a step, and a row only when d is positive. From (0, 0) to (4, 2) d starts at
        // 2 * 2 - 4 = 0 and then goes 4, 0, 4, 0, which gives rows 0, 0, 1, 1, 2. A d of exactly 0
        // stays in the row.
        for (int d = 2 * ady - dx; x != b.px;) {
            ++x;
            if (d > 0) {
                y += sy;
                d += 2 * (ady - dx);
            } else {
                d += 2 * ady;
            }
            pixels.emplace_back(x, y);
        }
    } else {
        // The steep case swaps the axes: one row a step, and a column only when d is positive.
        // From (0, 0) to (2, 4) the columns are 0, 0, 1, 1, 2.
        for (int d = 2 * dx - ady; y != b.py;) {
            y += sy;
            if (d > 0) {
                ++x;
                d += 2 * (dx - ady);
            } else {
                d += 2 * dx;
            }
            pixels.emplace_back(x, y);
        }
    }
    // The lists are compared element by element, and pixelsOfColor goes by row and then by column.
    // A walk upwards would otherwise come out in the opposite order.
    std::sort(pixels.begin(), pixels.end(),
              [](auto p, auto q) { return std::pair(p.second, p.first) < std::pair(q.second, q.first); });
    return pixels;
}

TEST(DrawPixelLine, FollowsTheDecisionValueInEveryOctant)
{
    // Each of the 225 pixels is an end once, the centre itself included, which covers all slopes
    // and directions from (7, 7). A new plane for each line keeps earlier lines out of the
    // comparison.
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y) {
            Plane plane = pixelPlane(PlaneProfile::familyplot(), 15, 15);
            plane.DrawPixelLine({7, 7}, {x, y}, 0, 0, 0);
            ASSERT_EQ(pixelsOfColor(plane.Image1(), Black), referencePixelLine({7, 7}, {x, y})) << x << "," << y;
        }
}

TEST(DrawPixelLine, ListedCases)
{
    Plane plane = pixelPlane(PlaneProfile::familyplot(), 10, 10);
    plane.DrawPixelLine({5, 9}, {5, 2}, 0, 0, 0);
    // Rows 2 to 9 with both ends make 8 pixels. The first in the list is the top one, although the
    // line was drawn upwards.
    EXPECT_EQ(pixelsOfColor(plane.Image1(), Black).size(), 8u);
    EXPECT_EQ(pixelsOfColor(plane.Image1(), Black).front(), (std::pair{5, 2}));

    // The white fill removes the previous line, since the check below looks at all black pixels.
    plane.FillPlane(255, 255, 255);
    plane.DrawPixelLine({7, 7}, {7, 7}, 0, 0, 0);
    EXPECT_EQ(pixelsOfColor(plane.Image1(), Black), (std::vector<std::pair<int, int>>{{7, 7}}));

    plane.FillPlane(255, 255, 255);
    plane.DrawPixelLine({0, 0}, {4, 2}, 0, 0, 0);  // the decision value starts at 0: row 0 first
    EXPECT_EQ(pictureOf(plane.Image1(), 0, 0, 5, 3), picture({"##...", "..##.", "....#"}));

    plane.FillPlane(255, 255, 255);
    // Column 10 is just outside a 10 pixel wide image. The line is dropped whole, even though
    // columns 3 to 9 would be visible.
    plane.DrawPixelLine({3, 3}, {10, 3}, 0, 0, 0);  // one end at column W
    plane.DrawPixelLine({-1, 3}, {3, 3}, 0, 0, 0);
    plane.DrawPixelLine({3, 3}, {3, 10}, 0, 0, 0);
    EXPECT_TRUE(pixelsOfColor(plane.Image1(), Black).empty());
}

TEST(FillTriangle, LevelOneSierpinskiLeavesTheMiddleWhite)
{
    Plane plane = pixelPlane(PlaneProfile::trifractal(), 9, 5);
    identityWindow(plane);
    // The three triangles share corners, and their edges belong to them. Of the triangle left
    // between them, only the pixel in column 4, row 3 stays white.
    plane.FillTriangle(at(0, 4), at(4, 4), at(2, 2), 0, 0, 0);
    plane.FillTriangle(at(4, 4), at(8, 4), at(6, 2), 0, 0, 0);
    plane.FillTriangle(at(2, 2), at(6, 2), at(4, 0), 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"....#....", "...###...", "..#####..", ".###.###.", "#########"}));
}

TEST(FillTriangle, IsDrawnWholeOrNotAtAll)
{
    Plane plane = pixelPlane(PlaneProfile::trifractal(), 8, 8);
    identityWindow(plane);
    plane.FillTriangle(at(1, 1), at(6, 1), at(8, 6), 0, 0, 0);   // column 8 = W: one pixel outside
    plane.FillTriangle(at(1, -1), at(6, 1), at(5, 6), 0, 0, 0);  // row -1
    plane.FillTriangle(at(1e8, 1), at(-1e8, 1), at(3, 6), 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), pictureOf(Bitmap(8, 8)));
    plane.FillTriangle(at(0, 0), at(7, 0), at(7, 7), 0, 0, 0);
    // Edges count as inside, so the rows hold 8, 7, ... 1 pixels, 36 in all.
    EXPECT_EQ(pixelsOfColor(plane.Image1(), Black).size(), 36u);
}

TEST(FillTriangle, TriangleInsideOnePixelSetsThatPixel)
{
    Plane plane = pixelPlane(PlaneProfile::trifractal(), 3, 3);
    identityWindow(plane);
    // All three corners round to column 1, row 1, even the row 0.9. A triangle without any area in
    // pixels must still leave a mark.
    plane.FillTriangle(at(1.1, 1.2), at(1.3, 1.2), at(1.2, 0.9), 255, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"...", ".r.", "..."}));
}

TEST(FillTriangle, CollinearPointsGiveAFilledLine)
{
    Plane plane = pixelPlane(PlaneProfile::trifractal(), 6, 4);
    identityWindow(plane);
    // The second point lies on the line between the other two, so the edges coincide and only that
    // line is left.
    plane.FillTriangle(at(0, 0), at(2, 1), at(4, 2), 255, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"rr....", "..rr..", "....r.", "......"}));
}

TEST(FillTriangle, AMarkerColouredPixelInTheBoxCountsAsAnEdge)
{
    Plane plane = pixelPlane(PlaneProfile::trifractal(), 7, 3);
    identityWindow(plane);
    // Edges are found in the image by this colour. The slanted edge crosses row 1 well left of
    // column 6, but the fill runs on to the pixel put here and turns it black too.
    plane.PutPixel(6, 1, 254, 254, 254);
    plane.FillTriangle(at(0, 0), at(6, 2), at(0, 2), 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"##.....", "#######", "#######"}));
}

TEST(DrawPolyline, OnePointDrawsNothingVisible)
{
    for (const PlaneProfile& profile : {PlaneProfile::halfcircles(), PlaneProfile::familyplot()}) {
        Plane plane = pixelPlane(profile, 6, 6);
        identityWindow(plane);
        plane.Points1[0] = at(2, 2);
        // A single point forms no pair to join. This differs from DrawPixelLine, which sets one
        // pixel when its ends are equal; counts of 0 and below draw nothing either.
        plane.DrawPolyline(plane.Points1, 1, 0, 0, 0);
        plane.DrawPolyline(plane.Points1, 0, 0, 0, 0);
        plane.DrawPolyline(plane.Points1, -3, 0, 0, 0);
        EXPECT_TRUE(pixelsOfColor(plane.Image1(), Black).empty());
    }
}

TEST(DrawPolyline, PenFormJoinsThePointsWithCanvasLines)
{
    Plane plane = pixelPlane(PlaneProfile::halfcircles(), 6, 4);
    identityWindow(plane);
    plane.Points1[0] = at(0, 0);
    plane.Points1[1] = at(4, 0);
    plane.Points1[2] = at(4, 3);
    plane.DrawPolyline(plane.Points1, 3, 0, 0, 0);
    // Each segment leaves out its end. The corner (4, 0) is set as the start of the second
    // segment, while the last point (4, 3) stays white.
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"#####.", "....#.", "....#.", "......"}));
}

TEST(DrawPolyline, RowFormSkipsEveryPairWithAnEndOutside)
{
    Plane plane = pixelPlane(PlaneProfile::familyplot(), 6, 4);
    identityWindow(plane);
    plane.Points1[0] = at(0, 0);
    plane.Points1[1] = at(4, 0);
    plane.Points1[2] = at(9, 3);  // outside: both pairs with it are skipped
    plane.Points1[3] = at(4, 3);
    plane.Points1[4] = at(0, 3);
    // Of the four pairs only 0-1 and 3-4 are drawn. In this form both ends are set, so column 4 is
    // black in rows 0 and 3.
    plane.DrawPolyline(plane.Points1, 5, 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"#####.", "......", "......", "#####."}));
}

TEST(DrawPolyline, CountBeyondTheArrayIsCut)
{
    Plane plane = pixelPlane(PlaneProfile::halfcircles(), 6, 4);
    identityWindow(plane);
    plane.DrawPolyline(plane.Points1, 65535, 0, 0, 0);  // every point at the origin
    EXPECT_TRUE(pixelsOfColor(plane.Image1(), Black).empty());
}

TEST(DrawCircle, PaintsTheDiscWithTheBrushOfTheLastClear)
{
    Plane plane = pixelPlane(PlaneProfile::wheeltrace(), 21, 21);
    plane.SetWindow(-10, 11, -10, 11);  // column 10 and row 11 hold the origin
    // The clear must come before the circle. It leaves the brush white, and the disc is filled
    // with that brush; the colour passed to DrawCircle goes to the outline only.
    plane.ClearPlane(255, 255, 255);
    plane.DrawHorizontalLine(-10, 10, 0, 0, 0, 255);
    plane.DrawCircle({0, 0, 1}, 5, 255, 0, 0);  // the box [5, 15) x [6, 16)
    const Bitmap& image = plane.Image1();
    EXPECT_EQ(image.pixel(10, 11), White) << "the inside covers the line";
    EXPECT_EQ(image.pixel(2, 11), (Color{0, 0, 255})) << "outside the circle the line stays";
    // The box leaves out its right and bottom borders, so the outline's outermost pixels are
    // columns 5 and 14 and rows 6 and 15. At column 15 the blue line shows again.
    EXPECT_EQ(image.pixel(5, 11), (Color{255, 0, 0}));
    EXPECT_EQ(image.pixel(14, 11), (Color{255, 0, 0}));
    EXPECT_EQ(image.pixel(15, 11), (Color{0, 0, 255}));
    EXPECT_EQ(image.pixel(10, 6), (Color{255, 0, 0}));
    EXPECT_EQ(image.pixel(10, 15), (Color{255, 0, 0}));
}

TEST(ClearPlane, CoversEveryPixelAndLeavesPenAndBrushInItsColour)
{
    Plane plane = pixelPlane(PlaneProfile::curveplot(), 5, 4);
    plane.ClearPlane(255, 0, 0);
    EXPECT_EQ(pixelsOfColor(plane.Image1(), {255, 0, 0}).size(), 20u);
    EXPECT_EQ(plane.canvas().pen.color, (Color{255, 0, 0}));
    EXPECT_EQ(plane.canvas().brush.color, (Color{255, 0, 0}));
}

TEST(ClearPlane, RadiusplotFramesInTheDialogColourAndKeepsTheLastColumnAndRow)
{
    Plane plane = pixelPlane(PlaneProfile::radiusplot(), 6, 5);
    // Blue underneath shows what the clear leaves alone. In a 6 by 5 image the frame runs over
    // columns 0 to 4 and rows 0 to 3; its outline takes FrameColor and its inside the colour
    // passed to ClearPlane.
    plane.FillPlane(0, 0, 255);
    plane.FrameColor = {255, 0, 0};
    plane.ClearPlane(255, 255, 255);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"rrrrrb", "r...rb", "r...rb", "rrrrrb", "bbbbbb"}));
}

TEST(FillPlane, RepaintsOnlyInCurveplotAndZeroset)
{
    for (auto [profile, repaints] :
         {std::pair{PlaneProfile::curveplot(), 1}, std::pair{PlaneProfile::zeroset(), 1},
          std::pair{PlaneProfile::familyplot(), 0}, std::pair{PlaneProfile::levelsets(), 0}}) {
        Plane plane(profile);
        CountingView view;
        plane.setView(&view);
        plane.FillPlane(1, 2, 3);
        EXPECT_EQ(view.repaints, repaints);
        EXPECT_EQ(pixelsOfColor(plane.Image1(), {1, 2, 3}).size(), std::size_t(plane.Width()) * plane.Height());
    }
}

TEST(FillPlane, TwoLayerPlaneFillsTheImageItIsGiven)
{
    Plane plane(PlaneProfile::levelsets());
    plane.FillPlane(PlaneImage::Image2, 0, 0, 0);
    EXPECT_EQ(plane.Image1().pixel(3, 3), White);
    EXPECT_EQ(plane.Image2().pixel(3, 3), Black);
    CountingView view;
    plane.setView(&view);
    // Resizing one layer leaves the other at its 500 pixels, and the view is told once of the new
    // size and once to show itself.
    plane.SetPlaneSize(PlaneImage::Image2, 700, 700);
    EXPECT_EQ(plane.Image2().width(), 700);
    EXPECT_EQ(plane.Image1().width(), 500);
    EXPECT_EQ(view.resizes, 1);
    EXPECT_EQ(view.shows, 1);
}

TEST(PutPixel, RowFormWritesImage1AndIgnoresPixelsOutside)
{
    Plane plane = pixelPlane(PlaneProfile::levelsets(), 3, 2);
    plane.PutPixel(PixelPoint{2, 1}, 0, 0, 0);
    // Column 3 is the first one outside a 3 pixel wide image. A pixel index built without a check
    // on the column could land in a neighbouring row instead of failing.
    plane.PutPixel(PixelPoint{3, 1}, 0, 0, 0);
    plane.PutPixel(PixelPoint{-1, 0}, 0, 0, 0);
    plane.PutPixel(PixelPoint{0, INT_MIN}, 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({"...", "..#"}));
}

// Every primitive with coordinates far outside the image, up to the edge of the 32-bit
// pixel range: nothing outside the bitmap may be touched (the sanitizer build checks
// memory), and the pictures stay what the visible parts make them.
TEST(Extremes, PrimitivesStayInsideTheBitmapWhateverTheCoordinates)
{
    Plane plane = pixelPlane(PlaneProfile::wheeltrace(), 40, 30);
    identityWindow(plane);
    // Still below INT_MAX, 2147483647, so the coordinates themselves convert. The distance from
    // -far to far, 4.2e9, no longer fits in 32 bits.
    const double far = 2.1e9;
    const WorldPoint corners[] = {at(-far, -far), at(far, -far), at(far, far), at(-far, far), at(20, 15), at(-far, 15)};
    for (int width = 1; width <= 4; ++width) {
        plane.canvas().pen.width = width;
        // Every ordered pair is taken, a point with itself included, so lines run both ways
        // through, past and along the image.
        for (const WorldPoint& a : corners)
            for (const WorldPoint& b : corners) {
                plane.DrawSegment(a, b, 0, 0, 0);
                plane.FillTriangle(a, b, at(3, 3), 0, 0, 0);
            }
        plane.DrawCircle(at(20, 15), 2e9, 255, 0, 0);
        plane.DrawCircle(at(-far, far), 1e7, 255, 0, 0);
        plane.canvas().rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        plane.canvas().ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    }
    plane.PutPixel(INT_MAX, INT_MIN, 0, 0, 0);
    // The ends have to be rejected before their difference is formed: INT_MAX - INT_MIN overflows
    // an int.
    plane.DrawPixelLine({INT_MIN, 0}, {INT_MAX, 0}, 0, 0, 0);
    plane.canvas().floodFill(INT_MIN, 3, Black);
    // 3e9 is beyond the 32-bit pixel range, so the conversion reports a fault instead of drawing.
    EXPECT_THROW(plane.DrawSegment(at(0, 0), at(3e9, 0), 0, 0, 0), Fault);
}

TEST(Extremes, HorizontalLineAcrossTheWholeRangeFillsItsRow)
{
    Plane plane = pixelPlane(PlaneProfile::curveplot(), 9, 3);
    identityWindow(plane);
    plane.DrawHorizontalLine(-2.1e9, 2.1e9, -1, 0, 0, 0);
    EXPECT_EQ(pictureOf(plane.Image1()), picture({".........", "#########", "........."}));
}

TEST(Extremes, HugeCircleAroundTheImageDrawsNoOutlineInside)
{
    Plane plane = pixelPlane(PlaneProfile::wheeltrace(), 9, 3);
    identityWindow(plane);
    // No clear runs in this test, so the brush that fills the disc is set directly.
    plane.canvas().brush.color = {0, 0, 255};
    plane.DrawCircle(at(4, 1), 1e8, 255, 0, 0);
    // All 9 * 3 = 27 pixels lie inside the disc; its outline passes 1e8 pixels away.
    EXPECT_EQ(pixelsOfColor(plane.Image1(), {0, 0, 255}).size(), 27u);
}

}  // namespace
