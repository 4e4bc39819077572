#include "programs/trifractal/TrifractalPanel.h"

#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <initializer_list>
#include <vector>

namespace {

using Triangle = std::array<WorldPoint, 3>;

// The picture that the listed triangles make when each is filled on its own in a fresh
// plane of the drawing's size and window.
Bitmap pictureOf(const std::vector<Triangle>& triangles)
{
    Plane plane(PlaneProfile::trifractal());
    plane.SetPlaneSize(700, 700);
    plane.ClearPlane(255, 255, 255);
    plane.SetWindow(-34, 714, -34, 714);
    for (const Triangle& t : triangles)
        plane.FillTriangle(t[0], t[1], t[2], 0, 0, 0);
    return plane.Image1();
}

class TrifractalPanel : public testing::Test {
protected:
    TControlPanel panel;

    const Bitmap& picture() { return panel.plane().Image1(); }
    SpinEdit* spinEdit() { return panel.findChild<SpinEdit*>(QStringLiteral("SpinEdit1")); }

    ScriptResult drawLevel(const char* level)
    {
        return runScript(args({"--set"}) << QStringLiteral("SpinEdit1=") + QString::fromUtf8(level)
                                         << QStringLiteral("--click") << QStringLiteral("Button1"));
    }
};

TEST_F(TrifractalPanel, CaptionsKeepTheTrailingBlankOfThePanel)
{
    const ScriptResult result = runScript(args({"--print", "ControlPanel", "--print", "Draw2D"}));
    EXPECT_EQ(result.out, "ControlPanel=Control Panel \nDraw2D=Sierpinski Triangle\n");
}

TEST_F(TrifractalPanel, PlaneHasItsDesignSizeUntilTheFirstDrawing)
{
    EXPECT_EQ(picture().width(), 698);
    EXPECT_EQ(picture().height(), 698);
    drawLevel("0");
    EXPECT_EQ(picture().width(), 700);
    EXPECT_EQ(picture().height(), 700);
}

TEST_F(TrifractalPanel, LevelZeroIsTheWholeTriangle)
{
    EXPECT_EQ(drawLevel("0").err, "");
    EXPECT_EQ(picture(), pictureOf({{{{0, 0}, {680, 0}, {340, 680}}}}));
    // Corners (0, 0), (680, 0), (340, 680) are pixels (32, 668), (668, 668), (350, 32).
    for (int x = 32; x <= 668; ++x)
        EXPECT_EQ(picture().pixel(x, 668), Black) << x;
    EXPECT_EQ(picture().pixel(31, 668), White);
    EXPECT_EQ(picture().pixel(669, 668), White);
    EXPECT_EQ(picture().pixel(350, 32), Black);
    EXPECT_EQ(picture().pixel(349, 32), White);
    EXPECT_EQ(picture().pixel(351, 32), White);
    EXPECT_EQ(picture().pixel(350, 31), White);
    EXPECT_EQ(picture().pixel(350, 669), White);
}

TEST_F(TrifractalPanel, LevelOneIsThreeCornerTrianglesAndLeavesTheMiddleWhite)
{
    EXPECT_EQ(drawLevel("1").err, "");
    const Bitmap expected = pictureOf({{{{0, 0}, {340, 0}, {170, 340}}},
                                       {{{340, 0}, {680, 0}, {510, 340}}},
                                       {{{170, 340}, {510, 340}, {340, 680}}}});
    EXPECT_EQ(picture(), expected);
    // The middle triangle (340,0)-(510,340)-(170,340) spans rows 350 to 668: its centre
    // (340, 226.7) is pixel (350, 456); just below its top edge and above its lowest
    // corner it is white too.
    EXPECT_EQ(picture().pixel(350, 456), White);
    EXPECT_EQ(picture().pixel(350, 352), White);
    EXPECT_EQ(picture().pixel(350, 349), Black);
    EXPECT_EQ(picture().pixel(350, 660), White);
    EXPECT_LT(countOf(picture(), Black), countOf(pictureOf({{{{0, 0}, {680, 0}, {340, 680}}}}), Black));
}

TEST_F(TrifractalPanel, EachDrawingStartsOnAClearedPlane)
{
    drawLevel("0");
    drawLevel("1");
    EXPECT_EQ(picture().pixel(350, 456), White);
}

TEST_F(TrifractalPanel, EveryLevelLeavesMoreWhiteThanTheOneBefore)
{
    int previous = 700 * 700;
    for (const char* level : {"0", "1", "2", "3", "4", "5"}) {
        drawLevel(level);
        const int black = countOf(picture(), Black);
        EXPECT_GT(black, 0) << level;
        EXPECT_LT(black, previous) << level;
        previous = black;
    }
}

struct TypedLevel {
    const char* typed;
    const char* shown;  // the text after the focus left
};

void PrintTo(const TypedLevel& level, std::ostream* os) { *os << '"' << level.typed << '"'; }

class TypedLevels : public TrifractalPanel, public testing::WithParamInterface<TypedLevel> {};

TEST_P(TypedLevels, AreBroughtIntoRangeWhenTheFocusLeaves)
{
    const ScriptResult result =
        runScript(args({"--set"}) << QStringLiteral("SpinEdit1=") + QString::fromUtf8(GetParam().typed)
                                  << QStringLiteral("--print") << QStringLiteral("SpinEdit1"));
    EXPECT_EQ(result.out, std::string("SpinEdit1=") + GetParam().shown + "\n");
}

INSTANTIATE_TEST_SUITE_P(Trifractal, TypedLevels,
                         testing::Values(TypedLevel{"20", "15"}, TypedLevel{"15", "15"}, TypedLevel{"abc", "0"},
                                         TypedLevel{"-1", "0"}, TypedLevel{"3", "3"}, TypedLevel{"", "0"}));

TEST_F(TrifractalPanel, ANonNumberDrawsLevelZero)
{
    EXPECT_EQ(drawLevel("abc").err, "");
    EXPECT_EQ(picture(), pictureOf({{{{0, 0}, {680, 0}, {340, 680}}}}));
}

// A text still being typed is read before the focus leaves (a click that takes no focus);
// outside the range it must not become a level of 3^255 triangles (an 8-bit level).
TEST_F(TrifractalPanel, ALevelReadBeforeTheFocusLeavesIsKeptInRange)
{
    const struct {
        const char* typed;
        int level;
    } cases[] = {{"99", 15}, {"256", 15}, {"271", 15}, {"-3", 0}, {"7", 7}, {"x", 0}};
    for (const auto& c : cases) {
        spinEdit()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(panel.readLevel(), c.level) << c.typed;
    }
}

// The panel forms the midpoints in 64-bit arithmetic: down to level 15 every corner is a
// multiple of 85 / 2^13, so they are the same as with extended intermediates. Counts the
// corners and midpoints for which that does not hold.
bool isMultipleOfTheFinestStep(double coordinate)
{
    const double units = coordinate * 8192;  // exact: a power of two
    return units == std::floor(units) && std::fmod(units, 85) == 0;
}

long inexactMidpoints(const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3, int level)
{
    long faults = 0;
    for (const WorldPoint& p : {p1, p2, p3})
        faults += !isMultipleOfTheFinestStep(p.x) + !isMultipleOfTheFinestStep(p.y);
    if (level == 0)
        return faults;
    const auto mid = [&faults](const WorldPoint& a, const WorldPoint& b) {
        const WorldPoint m{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0};
        faults += m.x != static_cast<double>((static_cast<long double>(a.x) + b.x) * 0.5L);
        faults += m.y != static_cast<double>((static_cast<long double>(a.y) + b.y) * 0.5L);
        return m;
    };
    const WorldPoint m12 = mid(p1, p2), m23 = mid(p2, p3), m13 = mid(p1, p3);
    return faults + inexactMidpoints(p1, m12, m13, level - 1) + inexactMidpoints(m12, p2, m23, level - 1) +
           inexactMidpoints(m13, m23, p3, level - 1);
}

TEST(TrifractalArithmetic, MidpointsDownToLevel15AreExactIn64Bits)
{
    EXPECT_EQ(inexactMidpoints({0, 0, 0}, {680, 0, 0}, {340, 680, 0}, TControlPanel::MaximalLevel), 0);
}

TEST(TrifractalProgram, ExitEndsTheProgramAtOnce)
{
    const ScriptResult result =
        runProgram(QStringLiteral(TRIFRACTAL_EXECUTABLE), args({"--click", "Button2", "--print", "SpinEdit1"}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
}

}  // namespace

// The status line names the level drawn, beside a picture the status line leaves alone.
TEST_F(TrifractalPanel, StatusLineNamesTheLevel)
{
    EXPECT_EQ(drawLevel("2").err, "");
    EXPECT_EQ(panel.Draw2D->parameterText(), "level 2");
}
