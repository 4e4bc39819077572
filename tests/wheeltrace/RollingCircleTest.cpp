#include "programs/wheeltrace/RollingCircle.h"

#include "common/Fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr Color Green = RollingCircle::WheelColour;

struct Defaults {
    double R = 16, r = 4, p = 1.5, N = 1, speed = 2;
};

Course courseOf(const Defaults& d)
{
    Course course;
    course.BaseRadius = d.R;
    course.WheelRadius = d.r;
    course.PenFactor = d.p;
    course.N = d.N;
    course.ArcSpeed = SixByteReal(d.speed);
    return course;
}

// The plane as "Setting" leaves it: 600 x 600, window -30..30 both ways, so world (x, y)
// is pixel (300 + 10x, 300 - 10y).
class Wheel : public testing::Test {
protected:
    Plane plane{PlaneProfile::wheeltrace()};
    RollingCircle circle{plane};

    void SetUp() override
    {
        plane.SetPlaneSize(600, 600);
        plane.FillPlane(255, 255, 255);
        plane.SetWindow(-30, 30, -30, 30);
    }

    void setUpCourse(const Defaults& d = {}, bool inside = false, bool positive = true)
    {
        circle.Inside = inside;
        circle.Positive = positive;
        circle.takeCourse(courseOf(d));
        circle.drawStartFigure();
    }

    const Bitmap& picture() const { return plane.Image1(); }

    // The green run of row y that holds column x, as [first, last].
    std::pair<int, int> greenRun(int x, int y) const
    {
        int first = x, last = x;
        while (first > 0 && picture().pixel(first - 1, y) == Green)
            --first;
        while (last + 1 < picture().width() && picture().pixel(last + 1, y) == Green)
            ++last;
        return {first, last};
    }
};

void expectNear(const WorldPoint& actual, double x, double y, const char* what, int step)
{
    EXPECT_NEAR(actual.x, x, 1e-9) << what << " x after step " << step;
    EXPECT_NEAR(actual.y, y, 1e-9) << what << " y after step " << step;
}

// --- Refusals -----------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    Defaults course;
    const char* refusal;  // null: accepted
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, ZeroRadiiAndSpeedsAreRefusedBeforeAnyDrawing)
{
    const auto refusal = courseRefusal(courseOf(GetParam().course));
    if (GetParam().refusal == nullptr)
        EXPECT_FALSE(refusal.has_value()) << refusal->text();
    else
        EXPECT_EQ(refusal ? refusal->text() : "accepted", GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, Refusals,
    testing::Values(
        RefusalCase{"Defaults", {}, nullptr},
        RefusalCase{"BaseRadiusZero", {.R = 0}, "R = 0: the fixed circle needs a radius other than 0."},
        RefusalCase{"WheelRadiusZero", {.r = 0}, "r = 0: the rolling circle needs a radius other than 0."},
        RefusalCase{"SpeedZero", {.speed = 0}, "speed = 0: the circle would never move; enter a speed other than 0."},
                    // Too small for a six-byte real: it narrows to 0 and would never move either.
        RefusalCase{"SpeedBelowSixByteRange",
                    {.speed = 1e-45},
                    "speed = 0: the circle would never move; enter a speed other than 0."},
        RefusalCase{"NegativeSpeedRollsBackwards", {.speed = -2}, nullptr},
        RefusalCase{"NegativeRadius", {.R = -16}, nullptr}, RefusalCase{"ZeroPenAndTurns", {.p = 0, .N = 0}, nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Start positions ------------------------------------------------------------------------

struct StartCase {
    const char* name;
    bool inside;
    double p;
    WorldPoint centre, mark, tip;
    std::pair<int, int> armRun;  // the green run of row 300 through the pen tip
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartPositions : public Wheel, public testing::WithParamInterface<StartCase> {};

TEST_P(StartPositions, CentreMarkPenTipAndArm)
{
    const StartCase& c = GetParam();
    setUpCourse({.p = c.p}, c.inside);
    EXPECT_EQ(circle.WheelCentre, c.centre);
    EXPECT_EQ(circle.WheelMark, c.mark);
    EXPECT_EQ(circle.PrevTip, c.tip);
    EXPECT_EQ(circle.CurTip, c.tip);
    // The arm is two pixels wide (rows 300 and 301), from the pen tip to the point of
    // contact (16, 0), column 460; it joins the outlines of both circles there.
    const int tipColumn = static_cast<int>(300 + 10 * c.tip.x);
    EXPECT_EQ(greenRun(tipColumn, 300), c.armRun);
    EXPECT_EQ(greenRun(tipColumn, 301), c.armRun);
    EXPECT_EQ(plane.canvas().pen.mode, PenMode::NotXor);
    EXPECT_EQ(plane.canvas().pen.width, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, StartPositions,
    testing::Values(
        // Outside: the fixed circle's outline ends at column 459, the wheel's starts at 460.
        StartCase{"OutsidePenBeyondTheRim", false, 1.5, {20, 0, 1}, {24, 0, 1}, {26, 0, 1}, {458, 561}},
        StartCase{"OutsidePenOnTheMark", false, 1, {20, 0, 1}, {24, 0, 1}, {24, 0, 1}, {458, 541}},
        // p = 0: the arm is only the radius from the centre to the point of contact; the
        // vertical diameter (columns 500, 501) ends the run.
        StartCase{"OutsidePenAtTheCentre", false, 0, {20, 0, 1}, {24, 0, 1}, {20, 0, 1}, {458, 501}},
        StartCase{"InsidePenBeyondTheRim", true, 1.5, {12, 0, 1}, {8, 0, 1}, {6, 0, 1}, {360, 460}},
        StartCase{"InsidePenOnTheMark", true, 1, {12, 0, 1}, {8, 0, 1}, {8, 0, 1}, {380, 460}},
        StartCase{"InsidePenAtTheCentre", true, 0, {12, 0, 1}, {8, 0, 1}, {12, 0, 1}, {420, 460}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Wheel, StartFigureIsGreenOnWhiteWithWhiteInsides)
{
    setUpCourse();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            colours.insert(picture().pixel(x, y).value());
    EXPECT_EQ(colours, (std::set<std::uint32_t>{White.value(), Green.value()}));
    // The red first drawing of the fixed circle lies under the green one; the discs are
    // white inside.
    EXPECT_EQ(picture().pixel(141, 300), Green);
    EXPECT_EQ(picture().pixel(300, 300), White);
    EXPECT_EQ(picture().pixel(480, 280), White);
}

// --- Drawing and erasing --------------------------------------------------------------------

TEST_F(Wheel, DrawingTheWheelTwiceInNotXorRestoresThePicture)
{
    setUpCourse();
    const Bitmap before = picture();
    // Somewhere across the fixed circle's outline, where figures overlap.
    const WorldPoint centre{3, 15, 1}, mark{3, 19, 1};
    circle.PrevTip = circle.penTip(centre, mark);
    circle.DrawWheel(centre, mark, Green);
    EXPECT_NE(picture(), before);
    circle.DrawWheel(centre, mark, Green);
    EXPECT_EQ(picture(), before);
}

TEST_F(Wheel, FirstPositionOfARollingCancelsTheStartFigure)
{
    setUpCourse();
    Rolling rolling(circle);
    rolling.showPosition();
    // The wheel's outline, its diameters and its arm vanish during the first tick, but
    // where two of them cross (drawn twice in the not-xor mode).
    for (auto [x, y] : {std::pair{465, 280}, {500, 330}, {480, 300}, {530, 300}, {555, 300}})
        EXPECT_EQ(picture().pixel(x, y), White) << x << "," << y;
    rolling.moveOn();
    // The fixed circle, drawn once more one pixel wide over its green outline.
    EXPECT_EQ(picture().pixel(140, 300), (Color{255, 85, 55}));
    EXPECT_EQ(picture().pixel(141, 300), Green);
    EXPECT_EQ(picture().pixel(500, 261), Green);  // the outline across the vertical diameter
}

// A full rolling leaves the start figure, the trace and the end figure; erasing the end
// figure leaves only trace pixels changed: (0, 50, 50) on white, (255, 103, 205) on green.
// Where the trace crosses itself, a pixel drawn twice is back as it was.
TEST_F(Wheel, RollingErasesEverythingButItsTrace)
{
    setUpCourse();
    const Bitmap start = picture();
    Rolling rolling(circle);
    int steps = 0;
    do {
        rolling.showPosition();
        rolling.moveOn();
        ++steps;
    } while (!rolling.Finished());
    rolling.drawEndFigure();
    ASSERT_EQ(steps % 2, 0) << "the fixed circle must be drawn an even number of times";
    circle.DrawWheel(circle.WheelCentre, circle.WheelMark, RollingCircle::EndColour);

    const std::set<std::uint32_t> traceColours{Color{0, 50, 50}.value(), Color{255, 103, 205}.value()};
    std::set<std::uint32_t> changedTo;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            if (picture().pixel(x, y) != start.pixel(x, y))
                changedTo.insert(picture().pixel(x, y).value());
    EXPECT_EQ(changedTo, traceColours);
}

TEST_F(Wheel, EndFigureFallsOnTheStartFigure)
{
    setUpCourse();
    Rolling rolling(circle);
    do {
        rolling.showPosition();
        rolling.moveOn();
    } while (!rolling.Finished());
    rolling.drawEndFigure();
    // NOT((0, 170, 0) XOR (0, 0, 180)): the outline, both diameters and the arm.
    for (auto [x, y] : {std::pair{465, 280}, {500, 330}, {480, 300}, {530, 300}, {462, 290}})
        EXPECT_EQ(picture().pixel(x, y), (Color{255, 85, 75})) << x << "," << y;
    EXPECT_EQ(picture().pixel(141, 300), Green);
}

// --- The course in closed form -----------------------------------------------------------

struct RollCase {
    const char* name;
    bool inside;
    bool positive;
    Defaults course;
    int steps;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class Rollings : public Wheel, public testing::WithParamInterface<RollCase> {};

// After k steps, theta = k * Step / R; outside the centre is (R + r) e^(i theta) and the mark
// the centre plus r e^(i theta (R + r) / r); inside the centre is (R - r) e^(i theta) and
// the mark the centre minus r e^(-i theta (R - r) / r). The pen traces the epitrochoid or
// the hypotrochoid through the same angles.
TEST_P(Rollings, FollowTheClosedFormsAndCountTheirSteps)
{
    const RollCase& c = GetParam();
    setUpCourse(c.course, c.inside, c.positive);
    const double R = c.course.R, r = c.course.r, p = c.course.p;
    Rolling rolling(circle);
    const double step = (c.positive ? 1 : -1) * c.course.speed * Pi / 20;
    EXPECT_NEAR(rolling.Step, step, 1e-15);
    int k = 0;
    do {
        rolling.showPosition();
        rolling.moveOn();
        ++k;
        const double theta = k * step / R;
        const double orbit = c.inside ? R - r : R + r;
        const double phi = c.inside ? -theta * (R - r) / r : theta * (R + r) / r;
        const double sign = c.inside ? -1 : 1;
        const double cx = orbit * std::cos(theta), cy = orbit * std::sin(theta);
        expectNear(circle.WheelCentre, cx, cy, "centre", k);
        expectNear(circle.WheelMark, cx + sign * r * std::cos(phi), cy + sign * r * std::sin(phi), "mark", k);
        // The trace has reached the pen tip of the position before this step.
        const double previous = (k - 1) * step / R;
        const double previousPhi = c.inside ? -previous * (R - r) / r : previous * (R + r) / r;
        expectNear(circle.PrevTip, orbit * std::cos(previous) + sign * p * r * std::cos(previousPhi),
                   orbit * std::sin(previous) + sign * p * r * std::sin(previousPhi), "trace end", k);
        ASSERT_LE(k, c.steps) << "the rolling should have ended";
    } while (!rolling.Finished());
    EXPECT_EQ(k, c.steps);
    EXPECT_NEAR(std::fabs(rolling.Travelled), c.steps * std::fabs(step), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, Rollings,
    testing::Values(RollCase{"DefaultsCounterClockwise", false, true, {}, 320},
                    RollCase{"DefaultsClockwise", false, false, {}, 320},
                    RollCase{"InsideCounterClockwise", true, true, {}, 320},
                    RollCase{"InsideClockwise", true, false, {}, 320},
                    // 2 pi R N = 2 pi * 10 * 1.5 = 30 pi with steps of 3 pi / 20: 200 steps.
                    RollCase{"OtherRadiiAndTurns", false, true, {.R = 10, .r = 3, .p = 1, .N = 1.5, .speed = 3}, 200},
                    // N = 0: one step is made, then the end figure.
                    RollCase{"NoTurnsMakesOneStep", false, true, {.N = 0}, 1},
                    // A step longer than the whole course.
                    RollCase{"OneStepCoversAllTurns", false, true, {.R = 1, .speed = 100}, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Wheel, DefaultRollingEndsWhereItBegan)
{
    for (const bool positive : {true, false}) {
        SetUp();
        setUpCourse({}, false, positive);
        const WorldPoint centre = circle.WheelCentre, mark = circle.WheelMark;
        Rolling rolling(circle);
        do {
            rolling.showPosition();
            rolling.moveOn();
        } while (!rolling.Finished());
        expectNear(circle.WheelCentre, centre.x, centre.y, positive ? "centre, +" : "centre, -", 320);
        expectNear(circle.WheelMark, mark.x, mark.y, positive ? "mark, +" : "mark, -", 320);
        EXPECT_EQ(circle.WheelCentre.w, 1);
    }
}

TEST_F(Wheel, ClockwiseRollingGoesBelowTheAxisFirst)
{
    setUpCourse({}, false, false);
    Rolling rolling(circle);
    rolling.showPosition();
    rolling.moveOn();
    EXPECT_LT(circle.WheelCentre.y, 0);
}

// Inside is read at every step: turning it over in the middle changes how the circle
// turns, while its centre stays on the orbit it started on.
TEST_F(Wheel, InsideToggledDuringARollingKeepsTheOrbit)
{
    setUpCourse();
    Rolling rolling(circle);
    rolling.showPosition();
    rolling.moveOn();
    circle.Inside = true;
    for (int i = 0; i < 10; ++i) {
        rolling.showPosition();
        rolling.moveOn();
    }
    EXPECT_NEAR(std::hypot(circle.WheelCentre.x, circle.WheelCentre.y), 20, 1e-9);
    // The mark keeps its distance r from the centre.
    EXPECT_NEAR(std::hypot(circle.WheelMark.x - circle.WheelCentre.x, circle.WheelMark.y - circle.WheelCentre.y), 4,
                1e-9);
}

TEST_F(Wheel, ZeroRadiusFaultsAtTheFirstStepAfterShowingIt)
{
    // As the step transform would, were such a course not refused on the panel.
    setUpCourse();
    circle.WheelRadius = 0;
    Rolling rolling(circle);
    try {
        rolling.showPosition();
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
    }
}

}  // namespace
