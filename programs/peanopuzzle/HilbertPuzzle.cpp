/*
 * Animates the growth of a Hilbert curve from 4 to 4096 points in five steps. Each step halves
 * curve A, moves four copies of it into consecutive quarters of B, traces B as one curve and
 * copies it back to A. The stages depend on their order, since each relies on the pen mode, the
 * picture and the buffers left by the one before. FrameCurve is the curve now on the screen and
 * NextCurve the one about to replace it.
 */
#include "programs/peanopuzzle/HilbertPuzzle.h"

#include "common/Fault.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr Color GridColour{255, 200, 255};
constexpr Color DarkRed{200, 0, 0};
constexpr Color TraceColour{0, 0, 255};
constexpr int SetUpPoints = 801;  // slots of A that get w = 1 at the start

// An extended intermediate stored in a 64-bit variable; NaN or overflow faults.
double stored(long double value) { return checkedResult(value); }

}  // namespace

HilbertPuzzle::HilbertPuzzle(Plane& plane, PuzzleHost& host) : plane_(plane), host_(host)
{
    // The work buffers get the size of Points1 once; later copies write into them without
    // resizing.
    const std::size_t size = plane.Points1.size();
    FrameCurve.resize(size);
    NextCurve.resize(size);
    PlacedCopy.resize(size);
}

void HilbertPuzzle::Peano()
{
    SetUp();
    for (int i = 0; i < Steps; ++i)
        Step(i);
}

void HilbertPuzzle::copyCurve(PointArray& to, const PointArray& from) const
{
    // The target must already hold n + 1 points, since nothing here enlarges it.
    std::copy_n(from.begin(), n + 1, to.begin());
}

void HilbertPuzzle::SetUp()
{
    Plane& plane = plane_;
    plane.X1 = -2;
    plane.X2 = 2.01;
    plane.Y1 = -2;
    // The height of the view follows the plane's proportions, so that squares stay square: on a
    // square plane Y2 = 4.01 - 2 = 2.01.
    plane.Y2 = stored((static_cast<long double>(plane.X2) - plane.X1) * plane.Height() / plane.Width() + plane.Y1);
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);

    n = 3;
    PointArray& a = A();
    a[0] = {-1, -1, 1};
    a[1] = {-1, 1, 1};
    a[2] = {1, 1, 1};
    a[3] = {1, -1, 1};
    for (std::size_t k = 0; k < std::min<std::size_t>(SetUpPoints, a.size()); ++k)
        a[k].w = 1;

    // A construction abandoned during a trace left the pen wide.
    plane.canvas().pen.width = 1;
    // The first picture is painted in copy mode; not-xor comes afterwards, when the shrinking
    // stage has to erase it by redrawing. Black over white then gives black, and black over black
    // gives white.
    setPenMode(PenMode::Copy);
    plane.DrawPolyline(a, n + 1, 0, 0, 0);
    GridStep = 2.0;
    DrawGrid(GridStep);
    host_.showPlane();

    setPenMode(PenMode::NotXor);
    host_.WaitForKey();
    TraceDelay = 500;
}

void HilbertPuzzle::Step(int i)
{
    // Shrinking and exactHalf leave A at half size, and the four moves fill quarters 0 to 3 of B:
    // lower left, upper left, upper right, lower right. Joining may run only when all four are
    // filled, because it raises n to cover the whole of B.
    Shrinking();
    exactHalf();
    turnedCopy(static_cast<double>(-Pi / 200), static_cast<double>(-Pi / 2), FirstFrame::NothingToErase);
    movePlacedCopy({-0.01, -0.01, 0}, {-1, -1, 0}, 0);
    moveCurve({-0.01, 0.01, 0}, {-1, 1, 0}, 1);
    moveCurve({0.01, 0.01, 0}, {1, 1, 0}, 2);
    turnedCopy(static_cast<double>(Pi / 200), static_cast<double>(Pi / 2), FirstFrame::LoadBackground);
    movePlacedCopy({0.01, -0.01, 0}, {1, -1, 0}, 3);
    Joining(i);
    Result();
}

// The curve and the grid shrink together by 0.99 per frame until the running product of
// the factors falls below one half (69 frames).
void HilbertPuzzle::Shrinking()
{
    copyCurve(FrameCurve, A());
    double g = GridStep;
    double scale = 1.0;
    const Matrix3 M = Plane::ScalingMatrix(0.99);
    do {
        for (int k = 0; k <= n; ++k)
            NextCurve[k] = Plane::TransformPoint(FrameCurve[k], M);
        // The first pair of draws erases the old curve and grid, the second pair shows the new
        // ones. The old g must therefore be drawn before it is reduced.
        drawCurve(FrameCurve);
        DrawGrid(g);
        g = stored(static_cast<long double>(g) * 0.99L);
        DrawGrid(g);
        drawCurve(NextCurve);
        host_.showPlane();
        std::swap(FrameCurve, NextCurve);
        host_.Pause(FrameMilliseconds);
        scale = stored(static_cast<long double>(scale) * 0.99L);
    } while (!(scale < 0.5));
    // The last grid drawn stays for exactHalf to erase.
    shrunkGrid_ = g;
}

void HilbertPuzzle::exactHalf()
{
    const Matrix3 M = Plane::ScalingMatrix(0.5);
    for (int k = 0; k <= n; ++k)
        PlacedCopy[k] = Plane::TransformPoint(A()[k], M);
    // After 69 factors the scale is about 0.4998, not 0.5, so the last frame is erased and
    // replaced by a curve computed from A in one exact halving. This keeps rounding from the
    // frames out of the later steps.
    drawCurve(FrameCurve);
    DrawGrid(shrunkGrid_);
    GridStep = stored(static_cast<long double>(GridStep) * 0.5L);
    drawCurve(PlacedCopy);
    DrawGrid(GridStep);
    // A takes the half size before the wait; all four copies are made from it.
    copyCurve(A(), PlacedCopy);
    host_.WaitForKey();
    drawCurve(PlacedCopy);  // the half-size curve goes, the new grid stays
}

void HilbertPuzzle::turnedCopy(double frameAngle, double placedAngle, FirstFrame first)
{
    copyCurve(FrameCurve, A());
    const Matrix3 M = Plane::RotationMatrix(frameAngle);
    for (int frame = 0; frame < MovingFrames; ++frame) {
        // Each frame reverses the order of the points again, so after 100 frames the order is back
        // to that of A. The placed copy is reversed just once, whatever the number of frames.
        for (int k = 0; k <= n; ++k)
            NextCurve[n - k] = Plane::TransformPoint(FrameCurve[k], M);
        Frame(frame == 0 ? first : FirstFrame::Erase);
    }
    const Matrix3 placed = Plane::RotationMatrix(placedAngle);
    // The reversal makes neighbouring quarters meet. With positive angles counterclockwise,
    // quarter 0 of the first step ends at (-1.5, -0.5), and quarter 1 starts one grid step above
    // it at (-1.5, 0.5).
    for (int k = 0; k <= n; ++k)
        PlacedCopy[n - k] = Plane::TransformPoint(A()[k], placed);
    // The exactly turned copy replaces the last frame on the screen and in FrameCurve, from where
    // movePlacedCopy goes on.
    drawCurve(FrameCurve);
    drawCurve(PlacedCopy);
    copyCurve(FrameCurve, PlacedCopy);
}

void HilbertPuzzle::movePlacedCopy(const WorldPoint& frameStep, const WorldPoint& placement, int quarter)
{
    // Must follow turnedCopy, whose curve is on the screen, in FrameCurve and in PlacedCopy. The
    // 100 frames of 0.01 add up to the placement of 1, but B is computed from PlacedCopy in one
    // move, free of the frames' rounding.
    const Matrix3 M = Plane::TranslationMatrix(frameStep);
    for (int frame = 0; frame < MovingFrames; ++frame) {
        for (int k = 0; k <= n; ++k)
            NextCurve[k] = Plane::TransformPoint(FrameCurve[k], M);
        Frame(FirstFrame::Erase);
    }
    const Matrix3 placed = Plane::TranslationMatrix(placement);
    const int offset = quarter * (n + 1);
    for (int k = 0; k <= n; ++k)
        B()[offset + k] = Plane::TransformPoint(PlacedCopy[k], placed);
    placeQuarter(quarter);
}

void HilbertPuzzle::moveCurve(const WorldPoint& frameStep, const WorldPoint& placement, int quarter)
{
    copyCurve(FrameCurve, A());
    setPenMode(PenMode::NotXor);
    const Matrix3 M = Plane::TranslationMatrix(frameStep);
    for (int frame = 0; frame < MovingFrames; ++frame) {
        for (int k = 0; k <= n; ++k)
            NextCurve[k] = Plane::TransformPoint(FrameCurve[k], M);
        // A is not on the screen yet, so the first frame has nothing to erase and starts from the
        // saved picture of the quarters placed so far.
        Frame(frame == 0 ? FirstFrame::LoadBackground : FirstFrame::Erase);
    }
    const Matrix3 placed = Plane::TranslationMatrix(placement);
    const int offset = quarter * (n + 1);
    for (int k = 0; k <= n; ++k)
        B()[offset + k] = Plane::TransformPoint(A()[k], placed);
    placeQuarter(quarter);
}

void HilbertPuzzle::placeQuarter(int quarter)
{
    // The quarter's points must already be in B. With n = 3, quarter 2 takes slots 8 to 11.
    PointArray points(static_cast<std::size_t>(n + 1));
    std::copy_n(B().begin() + quarter * (n + 1), n + 1, points.begin());
    setPenMode(PenMode::Copy);
    plane_.DrawPolyline(points, n + 1, DarkRed.R, DarkRed.G, DarkRed.B);
    host_.showPlane();
    // Saved after the red quarter is drawn, so that the next stage's background includes it.
    plane_.saveImage(BackgroundFile);
    host_.WaitForKey();
}

// The four quarters become one curve: its segments are traced one by one, the three that
// lead from one quarter to the next among them.
void HilbertPuzzle::Joining(int i)
{
    // From here n counts the joined curve: 3 becomes 4 * 4 - 1 = 15. The quarter offsets used n +
    // 1 of the old size, so this cannot move ahead of them.
    n = 4 * (n + 1) - 1;
    setPenMode(PenMode::Copy);
    plane_.canvas().pen.width = 2;
    const int delay = static_cast<int>(std::trunc(TraceDelay));
    for (int k = 0; k < n; ++k) {
        plane_.DrawSegment(B()[k], B()[k + 1], TraceColour.R, TraceColour.G, TraceColour.B);
        host_.showPlane();
        // The last step traces 4095 segments without pauses.
        if (i < Steps - 1)
            host_.Pause(delay);
    }
    // Each step has about four times as many segments, so a quarter of the delay keeps the trace
    // near the same length: 15 * 500 ms = 7.5 s, then 63 * 125 ms = 7.9 s.
    TraceDelay = stored(static_cast<long double>(TraceDelay) * 0.25L);
}

void HilbertPuzzle::Result()
{
    plane_.ClearPlane(255, 255, 255);
    plane_.canvas().pen.width = 1;
    setPenMode(PenMode::Copy);
    plane_.DrawPolyline(B(), n + 1, 0, 0, 0);
    DrawGrid(GridStep);
    host_.showPlane();
    host_.WaitForKey();
    // The whole array is copied, and the next step shrinks this curve.
    A() = B();
    host_.showPlane();
    // Shrinking erases by redrawing and counts on finding this mode set.
    setPenMode(PenMode::NotXor);
}

void HilbertPuzzle::DrawGrid(double d)
{
    // Steps down from 0 so that one line passes through the origin, and stops beyond -4: d = 2
    // gives s = -6 and lines from -6 to 6. The spacing must be positive for the loop to end. Equal
    // d repeats the same sums, so a second drawing in not-xor mode hits the same lines and erases
    // them.
    double s = 0;
    do
        s = stored(static_cast<long double>(s) - d);
    while (!(s < -4));
    const double e = -s;
    for (double c = s; c <= e; c = stored(static_cast<long double>(c) + d))
        plane_.DrawSegment({c, -4, 0}, {c, 4, 0}, GridColour.R, GridColour.G, GridColour.B);
    for (double c = s; c <= e; c = stored(static_cast<long double>(c) + d))
        plane_.DrawSegment({-4, c, 0}, {4, c, 0}, GridColour.R, GridColour.G, GridColour.B);
}

void HilbertPuzzle::drawCurve(const PointArray& curve) { plane_.DrawPolyline(curve, n + 1, 0, 0, 0); }

void HilbertPuzzle::Frame(FirstFrame start)
{
    if (start == FirstFrame::Erase)
        drawCurve(FrameCurve);
    if (start == FirstFrame::LoadBackground) {
        plane_.loadImage(BackgroundFile);
        // The pen mode was left at copy by placeQuarter and must be not-xor before the first
        // moving curve is drawn.
        setPenMode(PenMode::NotXor);
    }
    drawCurve(NextCurve);
    host_.showPlane();
    host_.Pause(FrameMilliseconds);
    // What was just drawn becomes the curve to erase next time; the old buffer is free to be
    // overwritten.
    std::swap(FrameCurve, NextCurve);
}
