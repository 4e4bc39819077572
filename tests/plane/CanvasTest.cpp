/*
 * Draws on small bitmaps and compares the pixels with an expected picture or list; in the pictures
 * '.' is white, '#' black, 'r' red and 'b' blue. Line rasterising is checked apart from the
 * canvas: referenceLine walks a line in the plain way, clipped cuts its list to a box, and
 * rasterised collects what forEachLinePixel delivers. These lists are in walking order, so
 * comparing them checks the order as well as the pixels. The canvas tests set pen, brush or font
 * first, because a drawing call uses the settings in force at that moment.
 */
#include "plane/Canvas.h"
#include "plane/LineRaster.h"
#include "tests/support/Pictures.h"
#include "tests/support/RecordingTextRenderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Pixels = std::vector<std::pair<int, int>>;

// The pen line as a decision-value walk from its start, last pixel dropped: the minor
// coordinate moves only when the decision value is positive.
Pixels referenceLine(PixelPoint a, PixelPoint b)
{
    // The differences are plain ints, so this walk only suits ends that lie close together; the
    // test with ends at INT_MIN and INT_MAX uses fixed expectations instead.
    const int dx = b.px - a.px, dy = b.py - a.py, adx = std::abs(dx), ady = std::abs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    Pixels pixels;
    int x = a.px, y = a.py;
    pixels.emplace_back(x, y);
    if (adx >= ady) {
        // From (0,0) to (3,1), d starts at 2 - 3 = -1 and goes to 1, -3, -1, so y moves on the
        // second step: (0,0), (1,0), (2,1), then the end (3,1). At d = 0 the minor coordinate
        // stays, which decides ties.
        int d = 2 * ady - adx;
        for (int i = 0; i < adx; ++i) {
            x += sx;
            if (d > 0) {
                y += sy;
                d += 2 * (ady - adx);
            } else {
                d += 2 * ady;
            }
            pixels.emplace_back(x, y);
        }
    } else {
        // The same walk with the axes swapped. Lines of exactly 45 degrees take the branch above.
        int d = 2 * adx - ady;
        for (int i = 0; i < ady; ++i) {
            y += sy;
            if (d > 0) {
                x += sx;
                d += 2 * (adx - ady);
            } else {
                d += 2 * adx;
            }
            pixels.emplace_back(x, y);
        }
    }
    // The loops also add the end point b, which a pen line leaves out. If a equals b, the list
    // holds just the start, so the result is empty.
    pixels.pop_back();
    return pixels;
}

Pixels rasterised(PixelPoint a, PixelPoint b, ClipBox clip)
{
    Pixels pixels;
    forEachLinePixel(a, b, clip, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

// The box includes all four of its sides. The order of the pixels is kept, so the result can be
// compared directly with a clipped walk.
Pixels clipped(const Pixels& pixels, ClipBox clip)
{
    Pixels inside;
    for (auto [x, y] : pixels)
        if (x >= clip.xmin && x <= clip.xmax && y >= clip.ymin && y <= clip.ymax)
            inside.emplace_back(x, y);
    return inside;
}

TEST(LineRaster, MatchesTheDecisionValueWalkInEveryOctant)
{
    const ClipBox everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    // The range includes (0,0), a line without length, for which both lists must be empty.
    for (int x = -7; x <= 7; ++x)
        for (int y = -7; y <= 7; ++y)
            ASSERT_EQ(rasterised({0, 0}, {x, y}, everything), referenceLine({0, 0}, {x, y})) << x << "," << y;
}

TEST(LineRaster, ClippingKeepsExactlyThePixelsInsideTheBox)
{
    // The fixed seed repeats the same lines on each run. The box is small against the range of
    // -300 to 300, so many lines miss it or start and end outside it.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-300, 300);
    const ClipBox box{-10, -4, 12, 9};
    for (int n = 0; n < 20000; ++n) {
        const PixelPoint a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)};
        ASSERT_EQ(rasterised(a, b, box), clipped(referenceLine(a, b), box))
            << a.px << "," << a.py << " " << b.px << "," << b.py;
    }
}

TEST(LineRaster, LinesBetweenTheEndsOfThe32BitRangeVisitOnlyTheBox)
{
    // The ends are 2^32 - 1 apart, which no int can hold, and a walk over all those pixels would
    // take far too long. The rasteriser has to find the part inside the box by calculation.
    const ClipBox box{0, 0, 9, 9};
    Pixels diagonal;
    for (int i = 0; i < 10; ++i)
        diagonal.emplace_back(i, i);
    EXPECT_EQ(rasterised({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, box), diagonal);
    EXPECT_EQ(rasterised({INT_MAX, 3}, {INT_MIN, 3}, box).size(), 10u);
    EXPECT_TRUE(rasterised({INT_MIN, INT_MAX}, {INT_MAX, INT_MIN + 1}, box).size() <= 10u);
}

TEST(CanvasLine, OmitsItsLastPixel)
{
    Bitmap bitmap(30, 8);
    Canvas canvas(bitmap);
    canvas.moveTo(10, 5);
    canvas.lineTo(20, 5);
    Pixels expected;
    for (int x = 10; x < 20; ++x)
        expected.emplace_back(x, 5);
    EXPECT_EQ(pixelsOfColor(bitmap, Black), expected);
    // The pen stands on the end point although that pixel is not painted, so a following lineTo
    // begins there and paints the joint once.
    EXPECT_EQ(canvas.penPosition(), (PixelPoint{20, 5}));
}

TEST(CanvasLine, WhoseEndsFallOnOnePixelSetsNothing)
{
    Bitmap bitmap(5, 5);
    Canvas canvas(bitmap);
    canvas.moveTo(2, 2);
    canvas.lineTo(2, 2);
    EXPECT_TRUE(pixelsOfColor(bitmap, Black).empty());
}

TEST(CanvasLine, WidePenIsASquareAlongTheLine)
{
    // The line covers columns 2 to 6, as 7 is dropped. A square of 3 around each pixel widens this
    // to columns 1 to 7 and rows 2 to 4.
    Bitmap bitmap(10, 6);
    Canvas canvas(bitmap);
    canvas.pen.width = 3;
    canvas.moveTo(2, 3);
    canvas.lineTo(7, 3);
    EXPECT_EQ(pictureOf(bitmap),
              picture({"..........", "..........", ".#######..", ".#######..", ".#######..", ".........."}));
}

TEST(CanvasLine, WidthTwoReachesRightAndDown)
{
    // An even width has no middle pixel: each of (1,1), (2,2) and (3,3) also covers its right,
    // lower and lower right neighbour.
    Bitmap bitmap(6, 5);
    Canvas canvas(bitmap);
    canvas.pen.width = 2;
    canvas.moveTo(1, 1);
    canvas.lineTo(4, 4);
    EXPECT_EQ(pictureOf(bitmap), picture({"......", ".##...", ".###..", "..###.", "...##."}));
}

Bitmap noise(int width, int height, unsigned seed)
{
    Bitmap bitmap(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, Color::fromValue(static_cast<std::uint32_t>(random())));
    return bitmap;
}

// Leaves the pen mode to the caller. Since each round sets its colours and moves the pen before
// drawing, a second call repeats exactly the same pixels, wherever the first left the pen. Several
// lines leave the bitmap, one of them towards the ends of the int range.
void drawEverything(Canvas& canvas)
{
    for (int width = 1; width <= 4; ++width) {
        canvas.pen.width = width;
        canvas.pen.color = Color{10, 200, 77};
        canvas.moveTo(-5, 3);
        canvas.lineTo(40, 20);
        canvas.lineTo(3, 31);
        canvas.lineTo(3, -4);
        canvas.lineTo(INT_MAX, INT_MIN);
        canvas.brush.color = Color{200, 1, 2};
        canvas.rectangle(2, 2, 20 + width, 9);
        canvas.ellipse(-3, 4, 25, 17 + width);
    }
}

TEST(CanvasMode, NotXorTwiceRestoresEveryPixel)
{
    const Bitmap original = noise(33, 27, 1);
    Bitmap bitmap = original;
    Canvas canvas(bitmap);
    // NotXor stores the inverse of pixel xor pen. With pixel 10 and pen 200 the first pass gives
    // 61 and the second gives 10 again. Overlapping shapes cancel too, because the order of such
    // steps does not matter.
    canvas.pen.mode = PenMode::NotXor;
    drawEverything(canvas);
    // Without this check, a canvas that draws nothing would pass.
    EXPECT_NE(bitmap, original);
    drawEverything(canvas);
    EXPECT_EQ(bitmap, original);
}

TEST(CanvasMode, NotXorWithWhiteLeavesPixelsAndWithBlackInvertsThem)
{
    Bitmap bitmap(3, 1);
    bitmap.setPixel(0, 0, {10, 20, 30});
    Canvas canvas(bitmap);
    canvas.pen.mode = PenMode::NotXor;
    canvas.pen.color = White;
    canvas.moveTo(0, 0);
    canvas.lineTo(3, 0);
    EXPECT_EQ(bitmap.pixel(0, 0), (Color{10, 20, 30}));
    canvas.pen.color = Black;
    canvas.moveTo(0, 0);
    canvas.lineTo(1, 0);
    // Per channel, xor with black changes nothing and the inversion gives 255 - 10 = 245. With
    // white, xor already inverts, and the second inversion restores the value.
    EXPECT_EQ(bitmap.pixel(0, 0), (Color{245, 235, 225}));
}

TEST(CanvasRectangle, ExcludesItsRightAndBottomEdge)
{
    Bitmap bitmap(7, 6);
    Canvas canvas(bitmap);
    canvas.brush.color = {255, 0, 0};
    // The corners are put in order first, then columns 1 to 4 and rows 1 to 3 are drawn; column 5
    // and row 4 stay free.
    canvas.rectangle(5, 4, 1, 1);  // corners in any order
    EXPECT_EQ(pictureOf(bitmap), picture({".......", ".####..", ".#rr#..", ".####..", ".......", "......."}));
}

TEST(CanvasRectangle, ClearBrushKeepsTheInside)
{
    Bitmap bitmap(5, 5, {0, 0, 255});
    Canvas canvas(bitmap);
    canvas.brush.style = BrushStyle::Clear;
    canvas.rectangle(0, 0, 5, 5);
    EXPECT_EQ(pictureOf(bitmap), picture({"#####", "#bbb#", "#bbb#", "#bbb#", "#####"}));
}

TEST(CanvasEllipse, OutlineWithThePenAndInsideWithTheBrush)
{
    Bitmap bitmap(11, 9, {0, 0, 255});
    Canvas canvas(bitmap);
    canvas.brush.color = {255, 0, 0};
    canvas.ellipse(1, 1, 10, 8);
    EXPECT_EQ(pictureOf(bitmap), picture({"bbbbbbbbbbb", "bbb#####bbb", "bb#rrrrr#bb", "b#rrrrrrr#b", "b#rrrrrrr#b",
                                          "b#rrrrrrr#b", "bb#rrrrr#bb", "bbb#####bbb", "bbbbbbbbbbb"}));
}

TEST(CanvasEllipse, IsSymmetricAndStaysInItsBox)
{
    Bitmap bitmap(40, 30, {0, 0, 255});
    Canvas canvas(bitmap);
    canvas.pen.width = 2;
    canvas.ellipse(3, 2, 37, 27);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const Color c = bitmap.pixel(x, y);
            // The right and bottom sides are excluded, so the last column is 36 and the last row
            // 26. Those are the numbers mirrored below: column 3 pairs with 36, row 2 with 26.
            const bool inBox = x >= 3 && x < 37 && y >= 2 && y < 27;
            if (!inBox) {
                ASSERT_EQ(c, (Color{0, 0, 255})) << x << "," << y;
                continue;
            }
            ASSERT_EQ(c, bitmap.pixel(3 + 36 - x, y)) << x << "," << y;
            ASSERT_EQ(c, bitmap.pixel(x, 2 + 26 - y)) << x << "," << y;
        }
}

TEST(CanvasFloodFill, FillsTheFourConnectedRegionUpToTheBorder)
{
    Bitmap bitmap(7, 5);
    Canvas canvas(bitmap);
    canvas.pen.color = {255, 0, 0};
    canvas.moveTo(3, 0);
    // Row 5 lies below the bitmap and is dropped as the line's last pixel, so the wall still
    // closes all rows 0 to 4 and the left side stays white.
    canvas.lineTo(3, 5);  // a wall
    bitmap.setPixel(5, 2, Black);  // not the border colour: filled over
    canvas.brush.color = {0, 0, 255};
    canvas.floodFill(5, 1, {255, 0, 0});
    EXPECT_EQ(pictureOf(bitmap), picture({"...rbbb", "...rbbb", "...rbbb", "...rbbb", "...rbbb"}));
}

TEST(CanvasFloodFill, DoesNotLeakThroughADiagonalGap)
{
    Bitmap bitmap(4, 4);
    // The two black pixels touch only at a corner. A fill that also stepped diagonally would reach
    // (1,1) and flood the rest.
    bitmap.setPixel(1, 0, Black);
    bitmap.setPixel(0, 1, Black);
    Canvas canvas(bitmap);
    canvas.brush.color = {255, 0, 0};
    canvas.floodFill(0, 0, Black);
    EXPECT_EQ(pictureOf(bitmap), picture({"r#..", "#...", "....", "...."}));
}

TEST(CanvasFloodFill, BrushInTheRegionsOwnColourEnds)
{
    Bitmap bitmap(50, 40);
    Canvas canvas(bitmap);
    // Filled pixels look the same as unfilled ones here, so a fill that recognises its finished
    // pixels only by a changed colour would never end.
    canvas.brush.color = White;
    canvas.floodFill(10, 10, Black);
    EXPECT_EQ(pixelsOfColor(bitmap, White).size(), 2000u);
    // Start points just outside the left and right side must simply return.
    canvas.floodFill(-1, 10, Black);
    canvas.floodFill(50, 10, Black);
}

TEST(CanvasText, GoesThroughTheRendererOnTheBrush)
{
    Bitmap bitmap(10, 10);
    Canvas canvas(bitmap);
    canvas.textOut(1, 1, "skipped without a renderer");
    RecordingTextRenderer recorder;
    canvas.setTextRenderer(&recorder);
    canvas.font.height = 10;
    canvas.font.color = {255, 0, 0};
    canvas.brush.color = {1, 2, 3};
    canvas.textOut(4, 5, "*10");
    // A clear brush passes no background at all, while a solid one passes its colour.
    canvas.brush.style = BrushStyle::Clear;
    canvas.textOut(6, 7, "-1");
    ASSERT_EQ(recorder.texts.size(), 2u);
    EXPECT_EQ(recorder.texts[0].text, "*10");
    EXPECT_EQ(recorder.texts[0].x, 4);
    EXPECT_EQ(recorder.texts[0].style.fontHeight, 10);
    EXPECT_EQ(recorder.texts[0].style.color, (Color{255, 0, 0}));
    EXPECT_EQ(recorder.texts[0].style.background, (Color{1, 2, 3}));
    EXPECT_FALSE(recorder.texts[1].style.background.has_value());
}

TEST(CanvasPixel, OutsideIsIgnored)
{
    Bitmap bitmap(2, 2);
    Canvas canvas(bitmap);
    canvas.setPixel(-1, 0, Black);
    canvas.setPixel(2, 1, Black);
    canvas.setPixel(1, 1, Black);
    EXPECT_EQ(pictureOf(bitmap), picture({"..", ".#"}));
    EXPECT_EQ(canvas.pixel(5, 5), White);
}

}  // namespace
