/*
 * Rolls one circle along another and draws the curve its pen traces. A course is screened by
 * courseRefusal, stored by takeCourse and placed by drawStartFigure; a Rolling then alternates
 * showPosition and moveOn until Finished holds, and drawEndFigure completes the picture. Position
 * and last pen tip live in RollingCircle, so a new Rolling carries on from where the circle
 * stands. The animation rests on the not-xor pen: a figure drawn twice in one place restores the
 * pixels beneath it.
 */
#include "programs/wheeltrace/RollingCircle.h"

#include "common/Fault.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Pen widths: the figures of the circle are two pixels wide, the trace one.
constexpr int FigureWidth = 2;
constexpr int TraceWidth = 1;

}  // namespace

// The first failing check is the one reported, in the order R, r, speed. Negative values pass, and
// N is not checked here.
std::optional<Message> courseRefusal(const Course& course)
{
    if (course.BaseRadius == 0)
        return Message{"wheeltrace",
                       SUITE_TRANSLATE_NOOP("wheeltrace", "R = 0: the fixed circle needs a radius other than 0."),
                       {}};
    if (course.WheelRadius == 0)
        return Message{"wheeltrace",
                       SUITE_TRANSLATE_NOOP("wheeltrace", "r = 0: the rolling circle needs a radius other than 0."),
                       {}};
    if (course.ArcSpeed.value() == 0)
        return Message{
            "wheeltrace",
            SUITE_TRANSLATE_NOOP("wheeltrace", "speed = 0: the circle would never move; enter a speed other than 0."),
            {}};
    return std::nullopt;
}

// The position stays that of the previous course until placeAtStart runs, so a start figure has to
// follow before rolling.
void RollingCircle::takeCourse(const Course& course)
{
    BaseRadius = course.BaseRadius;
    WheelRadius = course.WheelRadius;
    PenFactor = course.PenFactor;
    ArcSpeed = course.ArcSpeed;
    plane_.N = course.N;
}

WorldPoint RollingCircle::penTip(const WorldPoint& centre, const WorldPoint& mark) const
{
    const double x =
        checkedResult(centre.x + static_cast<long double>(PenFactor) * (static_cast<long double>(mark.x) - centre.x));
    const double y =
        checkedResult(centre.y + static_cast<long double>(PenFactor) * (static_cast<long double>(mark.y) - centre.y));
    return {x, y, 1};
}

// With R = 16, r = 4 and p = 1.5 the outer wheel has its centre at x = 20, its mark at 24 and its
// pen tip at 26; inside, they are at 12, 8 and 6.
void RollingCircle::placeAtStart()
{
    const long double R = BaseRadius, r = WheelRadius;
    if (Inside) {
        WheelCentre = {checkedResult(R - r), 0, 1};
        WheelMark = {checkedResult(R - 2 * r), 0, 1};
    } else {
        WheelCentre = {checkedResult(R + r), 0, 1};
        WheelMark = {checkedResult(R + 2 * r), 0, 1};
    }
    PrevTip = penTip(WheelCentre, WheelMark);
}

void RollingCircle::drawStartFigure()
{
    Canvas& canvas = plane_.canvas();
    canvas.pen.mode = PenMode::Copy;
    plane_.Red = 170, plane_.Green = 0, plane_.Blue = 0;
    BaseCentre = {0, 0, 1};
    canvas.pen.width = FigureWidth;
    plane_.DrawCircle(BaseCentre, BaseRadius, 170, 0, 0);
    // Has to come before DrawWheel: it moves PrevTip to the new pen tip, without which a line
    // would run from the end of the old trace.
    placeAtStart();
    plane_.Red = WheelColour.R, plane_.Green = WheelColour.G, plane_.Blue = WheelColour.B;
    plane_.DrawCircle(BaseCentre, BaseRadius, WheelColour.R, WheelColour.G, WheelColour.B);
    // The trace segment is empty here: the trace starts at this pen tip.
    DrawWheel(WheelCentre, WheelMark, WheelColour);
    canvas.pen.mode = PenMode::NotXor;
}

void RollingCircle::DrawWheel(const WorldPoint& centre, const WorldPoint& mark, Color colour)
{
    // The mark turned by 90, 180 and 270 degrees about the centre.
    const Matrix3 quarter = RotationAboutPoint(centre, std::numbers::pi / 2);
    // For centre (20, 0) and mark (24, 0), A2 is (16, 0); with the pen tip at 26 the arm is 10
    // long.
    const WorldPoint A1 = TransformPoint(mark, quarter);
    const WorldPoint A2 = TransformPoint(A1, quarter);
    const WorldPoint A3 = TransformPoint(A2, quarter);
    const WorldPoint Q = penTip(centre, mark);

    Canvas& canvas = plane_.canvas();
    canvas.pen.width = FigureWidth;
    plane_.DrawCircle(centre, WheelRadius, colour.R, colour.G, colour.B);
    plane_.DrawSegment(Q, A2, colour.R, colour.G, colour.B);  // the pen arm through the centre
    plane_.DrawSegment(A1, A3, colour.R, colour.G, colour.B);

    canvas.pen.width = TraceWidth;
    CurTip = Q;
    plane_.DrawSegment(PrevTip, CurTip, TraceColour.R, TraceColour.G, TraceColour.B);
    PrevTip = CurTip;
}

Matrix3 RollingCircle::stepTransform(double step) const
{
    return RollingMatrix(BaseCentre, WheelCentre, BaseRadius, WheelRadius, step,
                         Inside ? RollSide::Inside : RollSide::Outside);
}

Rolling::Rolling(RollingCircle& circle)
    : Step(circle.Step), Travelled(circle.Travelled), circle_(circle), plane_(circle.plane())
{
    plane_.canvas().pen.mode = PenMode::NotXor;
    plane_.Show();
    plane_.Red = RollingCircle::OrbitColour.R;
    plane_.Green = RollingCircle::OrbitColour.G;
    plane_.Blue = RollingCircle::OrbitColour.B;
    // ArcSpeed * 2 * pi * 0.025, formed left to right in extended precision.
    const long double step = circle.ArcSpeed.value() * 2 * Pi * 0.025L;
    // Positive is read here and its sign kept in Step, so a change of direction waits for the next
    // rolling.
    Step = checkedResult(circle.Positive ? step : -step);
    Travelled = 0;
}

void Rolling::showPosition()
{
    circle_.DrawWheel(circle_.WheelCentre, circle_.WheelMark, RollingCircle::WheelColour);
    // Inside is read at every step: a toggle during the rolling changes how it turns.
    plane_.M = circle_.stepTransform(Step);
    // Kept apart from the current position, which moveOn still needs to erase the figure.
    circle_.NextCentre = TransformPoint(circle_.WheelCentre, plane_.M);
    circle_.NextMark = TransformPoint(circle_.WheelMark, plane_.M);
}

void Rolling::moveOn()
{
    // The same figure once more in the not-xor mode erases it; its trace segment is empty.
    circle_.DrawWheel(circle_.WheelCentre, circle_.WheelMark, RollingCircle::WheelColour);
    plane_.canvas().pen.width = 1;
    plane_.DrawCircle(circle_.BaseCentre, circle_.BaseRadius, plane_.Red, plane_.Green, plane_.Blue);
    circle_.WheelCentre = circle_.NextCentre;
    circle_.WheelMark = circle_.NextMark;
    Travelled = checkedResult(static_cast<long double>(Travelled) + Step);
}

// With R = 16, N = 1 and speed 2 a step is about 0.314 and the full turn 100.531, or 320 steps.
// The goal of 100.4996 lies between steps 319 and 320, so rounding in the sum cannot add a step.
// If R * N is zero or negative, the first step already ends the rolling.
bool Rolling::Finished() const
{
    // Formed in extended precision, where finite radii and turns cannot overflow.
    const long double goal = 2 * Pi * circle_.BaseRadius * plane_.N - 0.1L * std::fabs(static_cast<long double>(Step));
    return std::fabs(static_cast<long double>(Travelled)) > goal;
}

// The last moveOn changed the position without drawing it, so this call also adds the final trace
// segment.
void Rolling::drawEndFigure() { circle_.DrawWheel(circle_.WheelCentre, circle_.WheelMark, RollingCircle::EndColour); }
