// The two programs driven through their panels by control name, as a teacher's script
// would, and judged by the pixels their planes show.
#include "plane/BmpFile.h"
#include "programs/levelsets/LevelsetsPanel.h"
#include "programs/levelsets/ZerosetPanel.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "ui/ScriptMode.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool isLevelColor(Color c) { return c == ZeroLineColor || c == LevelColor; }

// The columns of one row that a level coloured.
std::vector<int> levelColumns(const Bitmap& picture, int row)
{
    std::vector<int> columns;
    for (int c = 0; c < picture.width(); ++c)
        if (isLevelColor(picture.pixel(c, row)))
            columns.push_back(c);
    return columns;
}

int countLevelPixels(const Bitmap& picture)
{
    int count = 0;
    for (int r = 0; r < picture.height(); ++r)
        count += static_cast<int>(levelColumns(picture, r).size());
    return count;
}

// Clicks a button of the panel from inside a running command: the click waits in the
// event queue until the drawing lets events in.
void clickDuringNextCommand(const char* button)
{
    QTimer::singleShot(0, [button] { static_cast<QPushButton*>(findControl(QString::fromLatin1(button)))->click(); });
}

template <typename Panel>
class ProgramTest : public testing::Test {
protected:
    ScriptResult run(const QStringList& arguments)
    {
        ScriptResult result = runScript(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }
    const Bitmap& shown() const { return panel.planeWindow()->shownBitmap(); }
    Plane& plane() { return panel.plane(); }

    Panel panel;
};

using Levelsets = ProgramTest<levelsets::TControl_Panel>;
using Zeroset = ProgramTest<zeroset::TControl_Panel>;

// --- levelsets ------------------------------------------------------------------------

TEST_F(Levelsets, StartsWithBothImagesWhiteAndImage2Shown)
{
    EXPECT_EQ(panel.planeWindow()->windowTitle(), "f(x,y)=0");
    EXPECT_EQ(plane().Width(), 500);
    EXPECT_EQ(plane().Height(), 500);
    EXPECT_EQ(plane().Image2().width(), 500);
    EXPECT_EQ(&shown(), &plane().Image2());
    EXPECT_TRUE(allWhite(plane().Image1()));
    EXPECT_TRUE(allWhite(plane().Image2()));
    const ScriptResult r = run({"--print", "EditEq", "--print", "EditMaxLevels", "--print", "EditX1", "--print",
                                "EditX2", "--print", "EditY1", "--print", "EditY2"});
    EXPECT_EQ(r.out, "EditEq=(x/2+y/3)^4-x^2*y\nEditMaxLevels=40\nEditX1=-1\nEditX2=3\nEditY1=-0.5\nEditY2=3.5\n");
}

TEST_F(Levelsets, ConstantFormulaShowsTheAxesOnly)
{
    const ScriptResult r = run({"--set", "EditEq=1", "--click", "Button1"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(&shown(), &plane().Image1());
    EXPECT_EQ(countLevelPixels(shown()), 0);
    // The second pass's scales lie over the first pass's axes.
    EXPECT_EQ(shown().pixel(125, 100), (Color{255, 50, 50}));
    EXPECT_EQ(shown().pixel(300, 438), (Color{255, 50, 50}));
    for (int row = 0; row < 500; ++row)
        for (int c = 0; c < 500; ++c) {
            const Color p = shown().pixel(c, row);
            ASSERT_TRUE(p.G == p.B && p.R >= p.G) << "pixel " << c << "," << row << " is not of the axes";
        }
}

TEST_F(Levelsets, FormulaXGivesAVerticalLineEveryQuarterWithTheZeroLineDarkGreen)
{
    const ScriptResult r = run({"--set", "EditEq=x", "--click", "Button1"});
    EXPECT_EQ(r.err, "");
    // Lines lie on the odd band's side of each border x = j/4 (column 125 + 31.25 j),
    // so they come alternately 30 and 32 pixels apart. Column 0 (x = -1, band -5) borders
    // band -4 but is never marked.
    const std::vector<int> expected = {32, 62, 94, 124, 157, 187, 219, 249, 282, 312, 344, 374, 407, 437, 469};
    for (int row = 0; row < 500; ++row) {
        if (row < 2 || row == 499) {
            EXPECT_TRUE(levelColumns(shown(), row).empty()) << "row " << row;
            continue;
        }
        ASSERT_EQ(levelColumns(shown(), row), expected) << "row " << row;
    }
    // Colours away from the labels, whose smoothed pixels the zero test could take for
    // the zero line.
    for (int row = 30; row < 430; ++row)
        for (const int c : expected)
            ASSERT_EQ(shown().pixel(c, row), c == 124 ? ZeroLineColor : LevelColor) << c << "," << row;
    // The zero line runs over the x axis, which lies at row 438 (437.5 rounded to even).
    EXPECT_EQ(shown().pixel(124, 438), ZeroLineColor);
    EXPECT_EQ(shown().pixel(123, 438), (Color{255, 50, 50}));
}

TEST_F(Levelsets, ImageTwoKeepsTheZeroLevelOfTheFirstPass)
{
    run({"--set", "EditEq=x", "--click", "Button1"});
    EXPECT_EQ(levelColumns(plane().Image2(), 250), std::vector<int>{124});
    EXPECT_EQ(plane().Image2().pixel(125, 250), AxisColor);
}

TEST_F(Levelsets, LevelsFieldDoesNotChangeThePicture)
{
    run({"--click", "Button1"});
    const Bitmap withDefault = shown();
    EXPECT_GT(countLevelPixels(withDefault), 10000);
    for (const char* levels : {"EditMaxLevels=3", "EditMaxLevels=abc", "EditMaxLevels="}) {
        run({"--set", levels, "--click", "Button1"});
        EXPECT_TRUE(shown() == withDefault) << levels;
    }
}

TEST_F(Levelsets, FrameRowsAndColumnsAreNeverColouredByALevel)
{
    // Levels every few pixels in both directions.
    run({"--set", "EditEq=40*x*y+30*x", "--click", "Button1"});
    EXPECT_GT(countLevelPixels(shown()), 50000);
    for (int i = 0; i < 500; ++i)
        for (const int edge : {0, 1, 499}) {
            ASSERT_FALSE(isLevelColor(shown().pixel(i, edge))) << "row " << edge;
            ASSERT_FALSE(isLevelColor(shown().pixel(edge, i))) << "column " << edge;
        }
}

TEST_F(Levelsets, HugeValuesReportAnInvalidBandIndex)
{
    run({"--click", "Button1"});
    const ScriptResult r = run({"--set", "EditEq=x*1000000000", "--click", "Button1"});
    EXPECT_EQ(r.err, "error: Invalid floating point operation\n");
    // Both images had been made white; the drawing ended before anything was drawn.
    EXPECT_EQ(&shown(), &plane().Image2());
    EXPECT_TRUE(allWhite(plane().Image1()));
    EXPECT_TRUE(allWhite(plane().Image2()));
}

TEST_F(Levelsets, FormulaThatDoesNotCompileIsReportedAndNothingIsDrawn)
{
    for (const auto& [formula, report] :
         {std::pair{"EditEq=(x", "error: Chybny vyraz\n"}, std::pair{"EditEq=1..5*x", "error: Chybne cislo\n"}}) {
        run({"--click", "Button1"});
        const ScriptResult r = run({"--set", formula, "--click", "Button1"});
        EXPECT_EQ(r.err, report);
        EXPECT_TRUE(allWhite(shown())) << formula;
    }
}

TEST_F(Levelsets, MalformedWindowFieldIsReportedBeforeAnythingChanges)
{
    run({"--click", "Button1"});
    const Bitmap before = shown();
    for (const char* field : {"EditX1=abc", "EditY2=3,5", "EditX2="}) {
        const ScriptResult r = run({"--set", field, "--click", "Button1", "--set", "EditX1=-1", "--set", "EditY2=3.5",
                                    "--set", "EditX2=3"});
        const std::string text = std::string(field).substr(std::string(field).find('=') + 1);
        EXPECT_EQ(r.err, "error: '" + text + "' is not a valid floating point value\n");
        EXPECT_TRUE(shown() == before) << field;
    }
}

TEST_F(Levelsets, EmptyWindowIsADivisionByZero)
{
    const ScriptResult r = run({"--set", "EditX2=-1", "--click", "Button1"});
    EXPECT_EQ(r.err, "error: Floating point division by zero\n");
    EXPECT_TRUE(allWhite(shown()));
}

TEST_F(Levelsets, StopEndsARunningDrawing)
{
    clickDuringNextCommand("Button3");
    static_cast<QPushButton*>(findControl("Button1"))->click();
    EXPECT_TRUE(panel.stopRequested());
    EXPECT_TRUE(allWhite(shown()));
    // One row was sampled before the click got in.
    EXPECT_EQ(plane().Y, 3.5 - 0.008);
    // The next drawing runs to its end again.
    run({"--set", "EditEq=x", "--click", "Button1"});
    EXPECT_EQ(levelColumns(shown(), 250).size(), 15u);
}

TEST_F(Levelsets, DrawClickedDuringADrawingDoesNotStartInsideIt)
{
    run({"--set", "EditEq=x", "--click", "Button1"});
    const Bitmap alone = shown();
    clickDuringNextCommand("Button1");
    static_cast<QPushButton*>(findControl("Button1"))->click();
    EXPECT_TRUE(shown() == alone);
}

// --- zeroset --------------------------------------------------------------------------

TEST_F(Zeroset, StartsWhiteWithItsOwnDefaults)
{
    EXPECT_EQ(panel.planeWindow()->windowTitle(), "2D - Curves");
    EXPECT_EQ(plane().Width(), 700);
    EXPECT_EQ(plane().Image2().height(), 700);
    EXPECT_TRUE(allWhite(shown()));
    EXPECT_FALSE(findControl("EditMaxLevels")->isVisibleTo(&panel));
    const ScriptResult r =
        run({"--print", "EditEq", "--print", "EditX1", "--print", "EditX2", "--print", "EditY1", "--print", "EditY2"});
    EXPECT_EQ(r.out, "EditEq=y-tan(x)\nEditX1=-5\nEditX2=5\nEditY1=-5\nEditY2=5\n");
}

TEST_F(Zeroset, DefaultFormulaMarksThePolesOfTheTangent)
{
    run({"--click", "Button1"});
    EXPECT_EQ(&shown(), &plane().Image2());
    EXPECT_TRUE(plane().Image2() == plane().Image1());
    // x = -3pi/2, -pi/2, pi/2, 3pi/2 lie just right of columns 20, 240, 459, 679; f < 0
    // on their left, where tan grows without bound.
    for (const int column : {20, 240, 459, 679})
        for (int row = 2; row <= 698; ++row)
            ASSERT_EQ(shown().pixel(column, row), ZeroLineColor) << column << "," << row;
}

TEST_F(Zeroset, DrawingsCollectUntilClear)
{
    run({"--set", "EditEq=x*x+y*y-4", "--click", "Button1"});
    const Bitmap circle = shown();
    run({"--click", "Button4"});
    EXPECT_TRUE(allWhite(plane().Image1()));
    EXPECT_TRUE(allWhite(plane().Image2()));

    run({"--set", "EditEq=y-tan(x)", "--click", "Button1"});
    const Bitmap tangent = shown();
    run({"--set", "EditEq=x*x+y*y-4", "--click", "Button1"});
    // Everything of the circle is there, and the tangent's marks away from the axes and
    // their labels too.
    int tangentMarks = 0;
    for (int r = 0; r < 700; ++r)
        for (int c = 0; c < 700; ++c) {
            if (circle.pixel(c, r) == ZeroLineColor) {
                ASSERT_EQ(shown().pixel(c, r), ZeroLineColor) << c << "," << r;
            }
            const bool nearAxes = std::abs(c - 350) < 40 || std::abs(r - 350) < 40 || r < 30 || c > 640;
            if (tangent.pixel(c, r) == ZeroLineColor && !nearAxes) {
                ASSERT_EQ(shown().pixel(c, r), ZeroLineColor) << c << "," << r;
                ++tangentMarks;
            }
        }
    EXPECT_GT(tangentMarks, 2000);
    EXPECT_TRUE(plane().Image2() == plane().Image1());

    // After "Clear" the next drawing brings its axes again; a constant adds nothing else.
    run({"--click", "Button4", "--set", "EditEq=1", "--click", "Button1"});
    EXPECT_EQ(countLevelPixels(shown()), 0);
    EXPECT_EQ(shown().pixel(350, 100), AxisColor);
    EXPECT_EQ(shown().pixel(100, 350), AxisColor);
}

TEST_F(Zeroset, FailedSamplesDrawNoEdgeAtTheDomainsBorder)
{
    // sqrt is undefined for x < 0: only the line x = 1 appears, in column 420, which the
    // repeated addition of HX reaches a little below 1.
    run({"--set", "EditEq=sqrt(x)-1", "--click", "Button1"});
    for (int row = 2; row <= 698; ++row) {
        ASSERT_EQ(levelColumns(shown(), row), std::vector<int>{420}) << "row " << row;
    }
}

TEST_F(Zeroset, DrawingThatEndsEarlyLeavesTheShownPictureAsItWas)
{
    run({"--click", "Button1"});
    const Bitmap before = plane().Image2();
    ScriptResult r = run({"--set", "EditEq=x*1000000000", "--click", "Button1"});
    EXPECT_EQ(r.err, "error: Invalid floating point operation\n");
    EXPECT_TRUE(plane().Image2() == before);
    r = run({"--set", "EditEq=(x", "--click", "Button1"});
    EXPECT_EQ(r.err, "error: Chybny vyraz\n");
    EXPECT_TRUE(plane().Image2() == before);

    run({"--set", "EditEq=x*x+y*y-4"});
    clickDuringNextCommand("Button3");
    static_cast<QPushButton*>(findControl("Button1"))->click();
    EXPECT_TRUE(plane().Image2() == before);
}

TEST(LevelsetsProgram, ExitEndsTheProgramAtOnce)
{
    const ScriptResult r = runProgram(LEVELSETS_PATH, {"--click", "Button2", "--print", "EditEq"}, 60000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
}

// The picture the built program saves after the script, and what it reported, on a number
// of threads set through SUITE_THREADS.
std::pair<Bitmap, ScriptResult> savedOnThreads(const char* program, QStringList script, int threads)
{
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString file = folder.filePath("plane.bmp");
    script << "--save-plane" << file;
    const ScriptResult r = runProgram(program, script, 60000, {QStringLiteral("SUITE_THREADS=%1").arg(threads)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Bitmap saved;
    readBmp(file.toStdString(), saved);
    return {saved, r};
}

struct ThreadsCase {
    QStringList script;
    const char* report;  // what the script's drawings reported
};

void expectSameOnOneThreadAndOnFour(const char* program, const ThreadsCase& c)
{
    const auto [one, oneReport] = savedOnThreads(program, c.script, 1);
    const auto [four, fourReport] = savedOnThreads(program, c.script, 4);
    EXPECT_TRUE(one == four) << c.script.join(' ').toStdString();
    EXPECT_EQ(oneReport.err, c.report) << c.script.join(' ').toStdString();
    EXPECT_EQ(fourReport.err, c.report) << c.script.join(' ').toStdString();
}

// Pictures and reports on one thread and on four, bit for bit: the default drawings, and
// drawings that end with a fault where an earlier row faults too, so that the first in scan
// order must win over the one that a thread of a later band met first.
TEST(LevelsetsProgram, DrawsTheSameOnOneThreadAndOnFour)
{
    const ThreadsCase cases[] = {
        {{"--click", "Button1"}, ""},
        // The band index faults near the top at x about 1, the engine overflows in every row below y = 0.5.
        {{"--set", "EditEq=exp(-800*(y-0.5)/abs(y-0.5))+exp(50*(y-3)-100*(x-1)^2)", "--click", "Button1"},
         "error: Invalid floating point operation\n"},
        {{"--set", "EditEq=exp(-800*(y-0.5)/abs(y-0.5))+x*y", "--click", "Button1"},
         "error: Floating point overflow\n"},
    };
    for (const ThreadsCase& c : cases)
        expectSameOnOneThreadAndOnFour(LEVELSETS_PATH, c);
}

// The band index faults in the rows near the top (y about 4.5) at x about 1, the engine
// overflows in every row below y = -3.5; without the bump at the top only the overflow is left.
TEST(ZerosetProgram, DrawsTheSameOnOneThreadAndOnFour)
{
    const char* const overflowBelow = "exp(-800*(y+3.5)/abs(y+3.5))";
    const ThreadsCase cases[] = {
        {{"--click", "Button1"}, ""},
        {{"--click", "Button1", "--set", QStringLiteral("EditEq=%1+exp(25*(y-3.5)-100*(x-1)^2)").arg(overflowBelow),
          "--click", "Button1", "--set", "EditEq=x*x+y*y-4", "--click", "Button1"},
         "error: Invalid floating point operation\n"},
        {{"--click", "Button1", "--set", QStringLiteral("EditEq=%1+x*y").arg(overflowBelow), "--click", "Button1"},
         "error: Floating point overflow\n"},
    };
    for (const ThreadsCase& c : cases)
        expectSameOnOneThreadAndOnFour(ZEROSET_PATH, c);
}

TEST(ZerosetProgram, SavesWhatItShows)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("zeroset-circle.bmp");
    const ScriptResult r =
        runProgram(ZEROSET_PATH,
                   {"--set", "EditEq=x*x+y*y-4", "--click", "Button1", "--save-plane", file, "--click", "Button2"},
                   60000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    zeroset::TControl_Panel panel;
    runScript({"--set", "EditEq=x*x+y*y-4", "--click", "Button1"});
    Bitmap saved;
    readBmp(file.toStdString(), saved);
    EXPECT_TRUE(saved == panel.plane().Image2());
}

}  // namespace
