#include "programs/levelsets/LevelCommands.h"

#include "common/Fault.h"
#include "tests/support/FaultText.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct NumberCase {
    const char* text;
    double value;
};

class WindowNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(WindowNumberTest, ReadsPlainDecimalsWithThePoint)
{
    EXPECT_EQ(readWindowNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, WindowNumberTest,
                         testing::Values(NumberCase{"-1", -1.0}, NumberCase{"3.5", 3.5}, NumberCase{"-0.5", -0.5},
                                         NumberCase{"+2", 2.0}, NumberCase{"1E2", 100.0}, NumberCase{".25", 0.25},
                                         NumberCase{"-0", 0.0}, NumberCase{"1e-50", 0.0}));

TEST(WindowNumber, KeepsOnlyFortySignificantBitsOnItsWay)
{
    // 0.1 has no short binary form: the six-byte real keeps 40 bits of it, not 53.
    const double read = readWindowNumber("0.1");
    EXPECT_NE(read, 0.1);
    EXPECT_LT(std::fabs(read - 0.1), 0.1 * std::ldexp(1.0, -40));
}

TEST(WindowNumber, RefusesTextsThatAreNotPlainDecimals)
{
    for (const std::string text : {"", "abc", "1,5", "2*pi", " 1", "1e", "--1", "0x10", "inf"})
        EXPECT_EQ(faultText([&] { readWindowNumber(text); }), "'" + text + "' is not a valid floating point value");
}

TEST(WindowNumber, BeyondTheSixByteRangeIsAnOverflow)
{
    // The largest six-byte real is just below 2^127 (about 1.7e38).
    EXPECT_EQ(faultText([] { readWindowNumber("1.8e38"); }), "Floating point overflow");
    EXPECT_NO_THROW(readWindowNumber("1.6e38"));
}

TEST(ReadWindow, ChangesNothingWhenOneFieldIsMalformed)
{
    Plane plane(PlaneProfile::levelsets());
    plane.X1 = 7;
    plane.Y2 = 8;
    EXPECT_THROW(readWindow(plane, {"-1", "3", "-0.5", "3,5"}), Fault);
    EXPECT_EQ(plane.X1, 7);
    EXPECT_EQ(plane.Y2, 8);
    readWindow(plane, {"-1", "3", "-0.5", "3.5"});
    EXPECT_EQ(plane.X1, -1);
    EXPECT_EQ(plane.X2, 3);
    EXPECT_EQ(plane.Y1, -0.5);
    EXPECT_EQ(plane.Y2, 3.5);
}

// A small two-layer plane with the world window set as a drawing sets it.
class SmallPlane : public testing::Test {
protected:
    void prepare(int width, int height, const WindowTexts& window, const std::string& formula)
    {
        plane.SetPlaneSize(PlaneImage::Image1, width, height);
        plane.SetPlaneSize(PlaneImage::Image2, width, height);
        readWindow(plane, window);
        setPixelSteps(plane);
        std::string error;
        plane.CompileExpression(formula, error, program);
        ASSERT_EQ(error, "");
        plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    }

    std::vector<std::string> classes(const BandGrid& grid)
    {
        std::vector<std::string> rows;
        for (int r = 0; r < grid.height(); ++r) {
            std::string row;
            for (int c = 0; c < grid.width(); ++c)
                row += grid.at(c, r) == PositiveClass ? '#' : grid.at(c, r) == NegativeClass ? '.' : '?';
            rows.push_back(row);
        }
        return rows;
    }

    Plane plane{PlaneProfile::levelsets()};
    PostfixProgram program;
};

TEST_F(SmallPlane, SamplesColumnsFromTheLeftAndRowsFromTheTop)
{
    // 8 x 4 pixels over x 0..8, y 0..4: column c samples x = c, row r samples y = 4 - r.
    prepare(8, 4, {"0", "8", "0", "4"}, "x-y-1");
    BandGrid grid(8, 4);
    ASSERT_TRUE(ClassifyGrid(plane, program, BandRule::Zero, grid));
    const std::vector<std::string> expected = {
        ".....###",
        "....####",
        "...#####",
        "..######",
    };
    EXPECT_EQ(classes(grid), expected);
    EXPECT_EQ(plane.HX, 1);
    EXPECT_EQ(plane.HY, 1);
}

TEST_F(SmallPlane, BandRuleAlternatesEveryQuarter)
{
    // x = c / 8: bands 0 0 1 1 2 2 3 3 (+0.25 is band 1).
    prepare(8, 1, {"0", "1", "0", "1"}, "x");
    BandGrid grid(8, 1);
    ASSERT_TRUE(ClassifyGrid(plane, program, BandRule::Band, grid));
    EXPECT_EQ(classes(grid), std::vector<std::string>{"##..##.."});
}

TEST_F(SmallPlane, NegativeQuarterGoesToTheBandBelow)
{
    // x = -1 + c / 8: -1 is band -5, -0.75 band -4, -0.25 band -2 (even), -0.125 band -1.
    prepare(8, 1, {"-1", "0", "0", "1"}, "x");
    BandGrid grid(8, 1);
    ASSERT_TRUE(ClassifyGrid(plane, program, BandRule::Band, grid));
    EXPECT_EQ(classes(grid), std::vector<std::string>{".##..##."});
}

TEST_F(SmallPlane, FailedSamplesBelongToNoBand)
{
    // sqrt is undefined left of x = 0.
    prepare(6, 1, {"-3", "3", "0", "1"}, "sqrt(x)+ln(x+2)");
    BandGrid grid(6, 1);
    ASSERT_TRUE(ClassifyGrid(plane, program, BandRule::Zero, grid));
    EXPECT_EQ(classes(grid), std::vector<std::string>{"???###"});
}

TEST_F(SmallPlane, HugeValueEndsTheClassificationWithInvalidOperation)
{
    prepare(6, 2, {"0", "6", "0", "2"}, "x*1000000000");
    BandGrid grid(6, 2);
    EXPECT_EQ(faultText([&] { ClassifyGrid(plane, program, BandRule::Zero, grid); }),
              "Invalid floating point operation");
}

TEST_F(SmallPlane, RowCheckEndsTheClassificationAfterTheRow)
{
    prepare(4, 4, {"0", "4", "0", "4"}, "1");
    BandGrid grid(4, 4);
    int rows = 0;
    EXPECT_FALSE(ClassifyGrid(plane, program, BandRule::Zero, grid, [&] { return ++rows < 2; }));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(plane.Y, 2);  // two rows sampled, from y = 4 down
}

// The classification written out plainly, as one thread walks it: the reference for the
// walk in bands. It shares nothing with ClassifyGrid but the engine and the band index.
struct Classification {
    std::vector<std::uint8_t> cells;  // row by row, the cells sampled before the walk ended
    std::string fault;
    double x = 0, y = 0;
    bool operator==(const Classification&) const = default;
};

Classification referenceClassification(Plane& plane, const PostfixProgram& program, BandRule rule, int W, int H,
                                       int rowsBeforeStop)
{
    Classification result;
    std::string error;
    try {
        plane.Y = plane.Y2;
        for (int r = 0; r < H; ++r) {
            plane.X = plane.X1;
            for (int c = 0; c < W; ++c) {
                const double v = plane.EvaluateExpression(program, error);
                result.cells.push_back(error.empty() ? classOf(bandIndex(v), rule) : NoBandClass);
                plane.X = static_cast<double>(static_cast<long double>(plane.X) + plane.HX);
            }
            plane.Y = static_cast<double>(static_cast<long double>(plane.Y) - plane.HY);
            if (r + 1 == rowsBeforeStop)
                break;
        }
    } catch (const Fault& fault) {
        result.fault = fault.text();
    }
    result.x = plane.X;
    result.y = plane.Y;
    return result;
}

Classification bandsClassification(Plane& plane, const PostfixProgram& program, BandRule rule, int W, int H,
                                   int rowsBeforeStop, int threads)
{
    Classification result;
    BandGrid grid(W, H);
    int rows = 0;
    const RowCheck afterRow = [&] { return ++rows != rowsBeforeStop; };
    try {
        const bool complete = ClassifyGrid(plane, program, rule, grid, afterRow, threads);
        EXPECT_EQ(complete, rows != rowsBeforeStop);
    } catch (const Fault& fault) {
        result.fault = fault.text();
    }
    // The cells of the rows sampled before the walk ended; a faulting row's are not defined.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < W; ++c)
            result.cells.push_back(grid.at(c, r));
    result.x = plane.X;
    result.y = plane.Y;
    return result;
}

struct ClassificationCase {
    const char* formula;
    WindowTexts window;
    int rowsBeforeStop;  // 0: no stop
    const char* fault = "";
};

// On 1 and on 4 threads, with the formula taken apart for the grid or not: the cells, the
// fault (the first in scan order: a fault later in the grid and one in an earlier band),
// and X and Y are those of the plain walk.
TEST_F(SmallPlane, ClassificationInBandsIsThePlainWalkOnAnyNumberOfThreads)
{
    const ClassificationCase cases[] = {
        {"(x/2+y/3)^4-x^2*y", {"-1", "3", "-0.5", "3.5"}, 0},
        {"sin(x)*cos(y)-0.2", {"-5", "5", "-5", "5"}, 0},
        {"y-tan(x)", {"-5", "5", "-5", "5"}, 0},
        {"sqrt(x)+ln(y)-1", {"-1", "3", "-0.5", "3.5"}, 0},  // samples without a value in parts and rest
        {"1/(x-1)+y", {"0", "4", "0", "4"}, 0},
        {"(x/2+y/3)^4-x^2*y", {"-1", "3", "-0.5", "3.5"}, 17},
        // Two faults of the band index, at (9, 30) and (50, 3): the later row's in an earlier band.
        {"1/((x-9)^2+(y-30)^2+0.000000001)+1/((x-50)^2+(y-3)^2+0.000000001)",
         {"0", "64", "0", "64"},
         0,
         "Invalid floating point operation"},
        // A fault of the engine in row 34 (y = 30) and of the band index in row 61 (y = 3).
        {"exp(800/((x-9)^2+(y-30)^2+1)^9)+1/((x-50)^2+(y-3)^2+0.000000001)",
         {"0", "64", "0", "64"},
         0,
         "Floating point overflow"},
        {"exp(800/((x-9)^2+(y-30)^2+1)^9)+1/((x-50)^2+(y-3)^2+0.000000001)", {"0", "64", "0", "64"}, 20},
        {"1", {"0", "64", "0", "64"}, 64},
    };
    for (const ClassificationCase& c : cases) {
        for (const BandRule rule : {BandRule::Zero, BandRule::Band}) {
            prepare(64, 64, c.window, c.formula);
            const Classification expected = referenceClassification(plane, program, rule, 64, 64, c.rowsBeforeStop);
            EXPECT_EQ(expected.fault, c.fault) << c.formula;
            for (const int threads : {1, 4}) {
                prepare(64, 64, c.window, c.formula);
                Classification actual = bandsClassification(plane, program, rule, 64, 64, c.rowsBeforeStop, threads);
                if (!expected.fault.empty())
                    actual.cells.resize(std::min(actual.cells.size(), expected.cells.size() / 64 * 64));
                Classification comparable = expected;
                comparable.cells.resize(comparable.cells.size() / 64 * 64);
                EXPECT_EQ(actual, comparable)
                    << c.formula << " on " << threads << " threads, stop after " << c.rowsBeforeStop << ", fault '"
                    << actual.fault << "' / '" << expected.fault << "'";
            }
        }
    }
}

TEST_F(SmallPlane, MarkLevelsKeepsTheZeroLineByTheGreenComponentAlone)
{
    prepare(6, 5, {"0", "6", "0", "5"}, "1");
    BandGrid grid(6, 5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            grid.set(c, r, c >= 4 ? PositiveClass : NegativeClass);
    // Column 3 is on the border; its pixels in Image2 decide the colour.
    plane.Image2().setPixel(3, 2, {0, 70, 0});
    plane.Image2().setPixel(3, 3, {200, 70, 13});
    plane.Image2().setPixel(3, 1, {0, 71, 0});
    markLevels(plane, grid);
    EXPECT_EQ(plane.Image1().pixel(3, 2), ZeroLineColor);
    EXPECT_EQ(plane.Image1().pixel(3, 3), ZeroLineColor);
    EXPECT_EQ(plane.Image1().pixel(3, 1), White);  // row 1 is never marked
    EXPECT_EQ(plane.Image1().pixel(2, 2), White);
    plane.Image2().setPixel(3, 3, {0, 69, 0});
    markLevels(plane, grid);
    EXPECT_EQ(plane.Image1().pixel(3, 3), LevelColor);
}

// The marks of both passes on 1 and on 4 threads against the rule written out plainly: a
// pixel of rows and columns 2 .. size-2 is marked when its cell is 0 and one of its eight
// neighbours 255; markLevels colours it by Image2's green component alone.
TEST_F(SmallPlane, MarksInBandsAreThoseOfThePlainRuleOnAnyNumberOfThreads)
{
    constexpr int W = 37, H = 29;
    prepare(W, H, {"0", "37", "0", "29"}, "1");
    BandGrid grid(W, H);
    Bitmap zeroLevel = plane.Image2();
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const std::uint8_t classes[] = {NegativeClass, PositiveClass, NoBandClass, NegativeClass};
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            grid.set(c, r, classes[next() % 4]);
            zeroLevel.setPixel(c, r,
                               {static_cast<std::uint8_t>(next()),
                                next() % 3 == 0 ? std::uint8_t{70} : std::uint8_t{71}, 0});
        }
    const auto marked = [&](int c, int r) {
        if (r < 2 || r > H - 2 || c < 2 || c > W - 2 || grid.at(c, r) != NegativeClass)
            return false;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if ((dr != 0 || dc != 0) && grid.at(c + dc, r + dr) == PositiveClass)
                    return true;
        return false;
    };
    Bitmap background = plane.Image1();
    background.setPixel(5, 5, {1, 2, 3});
    for (const int threads : {1, 4}) {
        for (const bool levels : {false, true}) {
            plane.Image1() = background;
            plane.Image2() = zeroLevel;
            if (levels)
                markLevels(plane, grid, threads);
            else
                MarkEdges(plane, grid, AxisColor, threads);
            Bitmap expected = background;
            for (int r = 0; r < H; ++r)
                for (int c = 0; c < W; ++c)
                    if (marked(c, r))
                        expected.setPixel(c, r,
                                          !levels                         ? AxisColor
                                          : zeroLevel.pixel(c, r).G == 70 ? ZeroLineColor
                                                                          : LevelColor);
            EXPECT_EQ(plane.Image1(), expected) << threads << " threads, " << (levels ? "all levels" : "zero level");
        }
    }
}

TEST_F(SmallPlane, CopyLayerCopiesEveryPixelOfImage1)
{
    prepare(5, 3, {"0", "5", "0", "3"}, "1");
    plane.Image1().setPixel(0, 0, {1, 2, 3});
    plane.Image1().setPixel(4, 2, {250, 0, 7});
    plane.Image2().setPixel(2, 1, {9, 9, 9});
    CopyLayer(plane);
    EXPECT_EQ(plane.Image2(), plane.Image1());
}

// The zero level sets its marks and copies Image1 into Image2 in one walk: the pictures of
// MarkEdges followed by CopyLayer, on any number of threads.
TEST_F(SmallPlane, ZeroLevelIsTheMarksThenTheCopyOnAnyNumberOfThreads)
{
    constexpr int W = 37, H = 29;
    prepare(W, H, {"-10", "10", "-8", "8"}, "x^2/30+y^2/20-1");
    const auto start = [&] {
        plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
        plane.FillPlane(PlaneImage::Image2, 9, 9, 9);  // so that a row not copied shows
    };
    start();
    BandGrid reference(W, H);
    ASSERT_TRUE(ClassifyGrid(plane, program, BandRule::Zero, reference, {}, 1));
    drawAxesAndScales(plane, AxisColor);
    MarkEdges(plane, reference, ZeroLineColor, 1);
    CopyLayer(plane, 1);
    const Bitmap expected = plane.Image1();
    ASSERT_EQ(plane.Image2(), expected);

    ScopedEnvironment suiteThreads("SUITE_THREADS");
    for (const char* threads : {"1", "4"}) {
        suiteThreads.set(threads);
        start();
        BandGrid grid(W, H);
        ASSERT_TRUE(drawZeroLevel(plane, program, grid));
        EXPECT_EQ(plane.Image1(), expected) << threads << " threads";
        EXPECT_EQ(plane.Image2(), expected) << threads << " threads";
    }
}

}  // namespace
