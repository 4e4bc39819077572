// The curve plotter's panel driven offscreen by control name, as a teacher's script would.
#include "CurveplotPanel.h"

#include "plane/BmpFile.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "ui/ClickLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The plane's drawing colour at start, as the first start-up test checks. Axes and grid use the
// two colours below, so as long as no script picks another colour, counting this one counts curve
// pixels.
constexpr Color DarkBlue{0, 0, 200};
constexpr Color AxisRed{255, 0, 0};
constexpr Color GridGrey{200, 200, 200};

// The default window -9..9 on the 656 x 652 surface: px(x) = 328 + 36.44 x and
// py(y) = 326 - 36.22 y, rounded.
constexpr int ColumnOfX0 = 328;
// y = 0 lies in the middle of the 652 rows. One unit is 652 / 18 = 36.22 rows, so y = 1, 2 and 3
// fall at 289.78, 253.56 and 217.33, which round to the three constants below.
constexpr int RowOfY0 = 326;
constexpr int RowOfY1 = 290;
constexpr int RowOfY2 = 254;
constexpr int RowOfY3 = 217;

// Holds a live panel in the test process and drives it with scripts, then reads the plane's pixels
// straight from memory. The frame counter and the onFrame hook let a test look at, or interfere
// with, a command while it is still running.
class CurvePlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.show();
        // The count goes up before the hook runs, so inside onFrame the value of frames is the
        // number of the frame just shown, starting at 1. The check for an empty hook is needed
        // because calling an empty std::function throws.
        QObject::connect(&panel, &TControl_Panel::frameShown, [this] {
            ++frames;
            if (onFrame)
                onFrame();
        });
    }

    // An error box does not change the exit code: tests that expect a message in err still pass
    // through here. EXPECT is used and not ASSERT, because ASSERT returns without a value and so
    // cannot stand in a function that returns a result.
    ScriptResult run(const QStringList& arguments)
    {
        ScriptResult result = runScript(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result;
    }

    // Clicks "stop" from inside the running command's event processing, as a user would.
    void pressStopAtNextEvents()
    {
        // A timer of 0 ms does not fire here but when events are next processed. Called from
        // onFrame, it therefore lets the current frame finish and presses the button before the
        // next one starts.
        QTimer::singleShot(0, &panel, [this] { panel.Button5->click(); });
    }

    // This is a reference to the plane's own bitmap, so it changes with the next drawing. A test
    // that compares pictures over time has to copy it, as runMotion does.
    const Bitmap& picture() const { return panel.plane->Image1(); }

    int count(Color c) const { return countOf(picture(), c); }

    // Both corners belong to the rectangle. For example, 325 to 331 covers seven columns.
    int countIn(Color c, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += picture().pixel(x, y) == c;
        return n;
    }

    // The columns come in rising order, so the result can be compared directly with range(from,
    // to). That comparison proves both the ends of a horizontal line and that it has no gaps.
    std::vector<int> columnsInRow(int row, Color c) const
    {
        std::vector<int> columns;
        for (int x = 0; x < picture().width(); ++x)
            if (picture().pixel(x, row) == c)
                columns.push_back(x);
        return columns;
    }

    // The lookup goes by Qt object name, and the name must be that of a QLineEdit on the panel,
    // since findChild returns null for an unknown one and the result is used at once.
    QString findChildText(const char* name) const
    {
        return panel.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    }

    bool rowHas(int row, Color c) const { return !columnsInRow(row, c).empty(); }

    // The smallest box holding every pixel of the colour: left, top, right, bottom.
    std::array<int, 4> boxOf(Color c) const
    {
        // The box starts inside out, so the first matching pixel sets all four sides. If the
        // colour is absent it stays that way, with left 656 and right -1, which fails the
        // comparisons made on it.
        std::array<int, 4> box{picture().width(), picture().height(), -1, -1};
        for (int y = 0; y < picture().height(); ++y)
            for (int x = 0; x < picture().width(); ++x)
                if (picture().pixel(x, y) == c)
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
        return box;
    }

    // Both ends are included: range(510, 511) has two values. With from above to the result is
    // empty.
    std::vector<int> range(int from, int to) const
    {
        std::vector<int> values;
        for (int v = from; v <= to; ++v)
            values.push_back(v);
        return values;
    }

    // Each test gets a new panel with the default fields. Within one test, fields, picture and
    // colour carry over from one run to the next, which several tests rely on.
    TControl_Panel panel;
    // Counts over the whole test and is not reset by run, so a test that counts a second command
    // sets it back to 0 itself.
    int frames = 0;
    // Runs inside the command, right after a frame is shown. Whatever it does, such as queuing a
    // click, takes effect while the command is still on the stack.
    std::function<void()> onFrame;
};

// --- Start-up ----------------------------------------------------------------------------

TEST_F(CurvePlot, StartsWithWhitePlaneOfDesignSizeAndDarkBlueIndicator)
{
    EXPECT_EQ(picture().width(), 656);
    EXPECT_EQ(picture().height(), 652);
    EXPECT_EQ(count(White), 656 * 652);
    EXPECT_EQ((Color{panel.plane->Red, panel.plane->Green, panel.plane->Blue}), DarkBlue);
    const QImage indicator = panel.ColorIndicator->pixmap().toImage();
    EXPECT_EQ(indicator.size(), QSize(65, 25));
    EXPECT_EQ(indicator.pixelColor(0, 0), QColor(0, 0, 200));
    // With a size of 65 x 25 this is the corner opposite (0, 0).
    EXPECT_EQ(indicator.pixelColor(64, 24), QColor(0, 0, 200));
}

TEST_F(CurvePlot, PanelShowsItsCaptionsAndDefaults)
{
    const ScriptResult r =
        run({"--print", "ButtonF",  "--print", "EditFce",   "--print", "EditDefX1",   "--print", "Button3",
             "--print", "ButtonX",  "--print", "ButtonY",   "--print", "Editt2",      "--print", "Edit_Polar",
             "--print", "EditImpl", "--print", "CheckBox1", "--print", "RadioButton1"});
    // Buttons print their captions, fields their raw text and check boxes or radio buttons on or
    // off. Formulas are not evaluated here: EditDefX1 prints as -2^3, not as -8. The space after
    // "x =" is part of the caption.
    EXPECT_EQ(r.out, "ButtonF=f(x) =\nEditFce=2^x\nEditDefX1=-2^3\nButton3=vymaž\nButtonX=x = \nButtonY=y =\n"
                     "Editt2=2*pi\nEdit_Polar=8*sin(3*t)\nEditImpl=x^3+y^3-9*x*y\nCheckBox1=off\nRadioButton1=on\n");
}

TEST_F(CurvePlot, SavingRightAfterStartUpWritesTheWhiteBmpOf1283190Bytes)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("white");  // no extension is added
    run({"--dialog", name, "--click", "Button1"});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size is the 54 bytes of BMP headers plus 652 rows of 1968 bytes: 54 + 1283136 = 1283190.
    ASSERT_EQ(bytes.size(), 1283190);
    EXPECT_EQ(bytes.left(2), "BM");
    // Rows of 1968 bytes from the bottom up, 656 * 3 = 1968 needs no padding: all white.
    EXPECT_EQ(bytes.mid(54).count(char(0xFF)), 652 * 1968);
}

TEST_F(CurvePlot, SavingUnderPngNameWritesPngAndCancelWritesNothing)
{
    QTemporaryDir folder;
    // The dialog answers are used up in order: the first click of Button1 gets the PNG name, the
    // second gets the cancel. One file in the folder at the end shows that the cancelled save
    // wrote nothing.
    run({"--click", "ButtonF", "--dialog", folder.filePath("graph.png"), "--click", "Button1", "--dialog", "cancel",
         "--click", "Button1"});
    QImage saved(folder.filePath("graph.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(656, 652));
    // This pixel is on the y axis well above the curve, which crosses that column at row 290, so
    // red here shows that the real picture was saved and that the colour channels kept their
    // order.
    EXPECT_EQ(saved.pixelColor(ColumnOfX0, 100), QColor(255, 0, 0));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(CurvePlot, SaveIntoMissingFolderReportsAndWritesNothing)
{
    QTemporaryDir folder;
    // run also expects exit code 0 here: a failed save through the dialog is reported as an error
    // but does not end the script with a failure.
    const ScriptResult r = run({"--dialog", folder.filePath("missing/x.bmp"), "--click", "Button1"});
    EXPECT_NE(r.err.find("error: "), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing/x.bmp")));
}

// --- Graph of a function -----------------------------------------------------------------

TEST_F(CurvePlot, DefaultGraphIsDarkBlueOverRedAxesAndGreyGrid)
{
    const ScriptResult r = run({"--click", "ButtonF"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(frames, 1);
    // The step is a 500th of the window's width, 18 / 500, and does not depend on the interval
    // from a to b, which is 16 wide here.
    EXPECT_EQ(panel.plane->HX, 0.036);
    // 445 segments: the last one ends at the first sample beyond 8.
    EXPECT_GT(panel.plane->X, 8.0);
    // After 444 steps x is -8 + 15.984 = 7.984, still within 8, so one more step is made and ends
    // at 8.02. The tolerance allows for the rounding of 445 additions.
    EXPECT_NEAR(panel.plane->X, 8.02, 1e-9);
    // The curve passes (0, 1); the axes run through the origin over the grid.
    EXPECT_GT(countIn(DarkBlue, ColumnOfX0 - 1, RowOfY1 - 1, ColumnOfX0 + 1, RowOfY1 + 1), 0);
    // Column 500 is x = 4.72, to the right of the point where the curve leaves the window, so
    // nothing covers the axis there.
    EXPECT_EQ(picture().pixel(500, RowOfY0), AxisRed);
    EXPECT_EQ(picture().pixel(ColumnOfX0, 600), AxisRed);
    EXPECT_EQ(picture().pixel(364, 600), GridGrey);  // x = 1
    EXPECT_EQ(picture().pixel(50, 362), GridGrey);   // y = -1
    EXPECT_EQ(picture().pixel(50, 600), White);
    // 2^x leaves the window at the top near x = 3.17 and is never drawn below y = 0.
    EXPECT_EQ(countIn(DarkBlue, 0, RowOfY0 + 1, 655, 651), 0);
    // The curve reaches y = 9 at x = 3.17, which is column 443 or 444. Column 450 leaves a few
    // pixels of margin.
    EXPECT_EQ(countIn(DarkBlue, 450, 0, 655, 651), 0);
}

TEST_F(CurvePlot, GraphReachesOneStepBeyondB)
{
    // y = 1 from -8 (column 36) to about 8.02 (column 620, whose pixel a line omits).
    run({"--set", "EditFce=1", "--click", "ButtonF"});
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
    // The whole picture holds as many curve pixels as the row, 584, so none lies anywhere else.
    EXPECT_EQ(count(DarkBlue), 619 - 36 + 1);
}

TEST_F(CurvePlot, GraphWithBBelowADrawsExactlyOneSegment)
{
    // From x = 5 (column 510) to 5.036 (column 512, omitted).
    run({"--set", "EditFce=1", "--set", "EditDefX1=5", "--set", "EditDefX2=0", "--click", "ButtonF"});
    // The end of the interval is tested after a segment is drawn, so even a start beyond b gives
    // one segment.
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(510, 511));
    EXPECT_EQ(count(DarkBlue), 2);
}

TEST_F(CurvePlot, NumberFieldsHoldingFormulasActAsTheirNumbers)
{
    // The power binds tighter than the sign: -3^2 is -9. Read as (-3)^2 it would be 9, equal to
    // the right edge 18/2, and the window would be refused.
    run({"--set", "EditFce=1", "--set", "EditX1=-3^2", "--set", "EditX2=18/2", "--set", "EditDefX1=-2*4", "--set",
         "EditDefX2=sqrt(64)", "--click", "ButtonF"});
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
}

TEST_F(CurvePlot, K1AboveK2DrawsOneFrameForK1)
{
    run({"--set", "EditFce=k", "--set", "Editk1=3", "--set", "EditK2=1", "--click", "ButtonF"});
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(rowHas(RowOfY3, DarkBlue));
    EXPECT_FALSE(rowHas(RowOfY1, DarkBlue));
}

TEST_F(CurvePlot, SystemWithoutMotionKeepsEveryCurve)
{
    // By default k starts at 1 and goes up by 1, so setting the end to 3 gives the values 1, 2 and
    // 3, and with the formula k one horizontal line for each.
    run({"--set", "EditFce=k", "--set", "EditK2=3", "--click", "ButtonF"});
    EXPECT_EQ(frames, 3);
    for (int row : {RowOfY1, RowOfY2, RowOfY3})
        EXPECT_TRUE(rowHas(row, DarkBlue)) << row;
}

TEST_F(CurvePlot, MotionEndsShowingTheLastCurveOnly)
{
    run({"--set", "EditFce=k", "--set", "EditK2=3", "--check", "CheckBox1=on", "--click", "ButtonF"});
    EXPECT_EQ(frames, 4);  // three frames and the last curve drawn again after the erase
    EXPECT_TRUE(rowHas(RowOfY3, DarkBlue));
    EXPECT_FALSE(rowHas(RowOfY2, DarkBlue));
    EXPECT_FALSE(rowHas(RowOfY1, DarkBlue));
    // The axes are drawn again after the erase, not just the curve.
    EXPECT_EQ(picture().pixel(100, RowOfY0), AxisRed);
}

TEST_F(CurvePlot, MotionWithOneValueDrawsTheCurveTwice)
{
    // With the default k the loop has a single value, so there is one frame from the loop and one
    // from the closing redraw.
    run({"--set", "EditFce=1", "--check", "CheckBox1=on", "--click", "ButtonF"});
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
}

TEST_F(CurvePlot, EveryMotionFrameShowsItsOwnCurveOnly)
{
    std::vector<int> curveRows;
    // Collects the values of k whose line is visible in the frame, so a frame with a leftover
    // curve would add two entries. The row is computed as for the constants above: 36.22 * 3 =
    // 108.67 rounds to 109, and 326 - 109 = 217.
    onFrame = [&] {
        for (int k = 1; k <= 3; ++k)
            if (rowHas(RowOfY0 - static_cast<int>(std::lrint(652.0 / 18 * k)), DarkBlue))
                curveRows.push_back(k);
    };
    run({"--set", "EditFce=k", "--set", "EditK2=3", "--check", "CheckBox1=on", "--click", "ButtonF"});
    // One entry for each of the four frames, the last 3 coming from the redraw at the end of a
    // motion.
    EXPECT_EQ(curveRows, (std::vector<int>{1, 2, 3, 3}));
}

TEST_F(CurvePlot, DomainErrorAtTheFirstSampleShowsOneBoxAfterTheAxes)
{
    const ScriptResult r = run({"--set", "EditFce=ln(x)", "--click", "ButtonF"});
    EXPECT_EQ(r.err, "error: Nepřípustný argument logaritmu\n");
    // A frame is reported only once its curve is finished. The axes were already drawn, which is
    // why the next check still finds them.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(picture().pixel(100, RowOfY0), AxisRed);
    EXPECT_EQ(count(DarkBlue), 0);
}

TEST_F(CurvePlot, DomainErrorInsideTheIntervalKeepsTheCurveDrawnSoFar)
{
    // sqrt(-x) is defined up to x = 0 only.
    const ScriptResult r = run({"--set", "EditFce=sqrt(-x)", "--click", "ButtonF"});
    EXPECT_EQ(r.err, "error: Záporný argument odmocniny\n");
    EXPECT_GT(countIn(DarkBlue, 0, 0, ColumnOfX0, 651), 0);
    // The samples run from -8 in steps of 0.036. The 222nd step gives x = -0.008, still defined,
    // and the next one 0.028, which fails, so the last segment ends at column 328. Two columns of
    // margin are left.
    EXPECT_EQ(countIn(DarkBlue, ColumnOfX0 + 2, 0, 655, 651), 0);
}

TEST_F(CurvePlot, RejectedNumberFieldEndsTheCommandBeforeAnyDrawing)
{
    const ScriptResult r = run({"--set", "EditX2=9,,5", "--click", "ButtonF"});
    EXPECT_EQ(r.err, "error: Chybne cislo\n");
    // The number fields are read before the axes are drawn, so the plane stays fully white, unlike
    // after a domain error in the formula.
    EXPECT_EQ(count(White), 656 * 652);
}

TEST_F(CurvePlot, TruncBelongsToTheLanguage)
{
    // TRUNC(2.7) = 2 and TRUNC(-0.5) = -1.
    run({"--set", "EditFce=trunc(2.7)+trunc(-0.5)", "--click", "ButtonF"});
    // The sum is 2 + (-1) = 1. Rounding towards zero would turn -0.5 into 0 and put the line at y
    // = 2.
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
}

TEST_F(CurvePlot, ScalesOnTheEdgeAndNoAxesModes)
{
    // y = -9 falls on row 326 + 326 = 652, one below the last row 651, so the curve covers none of
    // the pixels checked here.
    run({"--check", "RadioButton2=on", "--set", "EditFce=0-9", "--click", "ButtonF"});
    // The x scale at y = -9 + 0.9 (row 619), the y scale at x = -8.1 (column 33).
    EXPECT_EQ(picture().pixel(300, 619), AxisRed);
    EXPECT_EQ(picture().pixel(33, 300), AxisRed);
    // With the scales on the edge, the line y = 0 is an ordinary grid line.
    EXPECT_EQ(picture().pixel(100, RowOfY0), GridGrey);
    // The picture is erased first, since a command without motion draws over what is there and the
    // red of the first graph would still be counted.
    run({"--click", "Button3", "--check", "RadioButton3=on", "--click", "ButtonF"});
    EXPECT_EQ(count(AxisRed), 0);
    EXPECT_EQ(count(GridGrey), 0);
}

// The scale on the edge of x from 2^31 - 20 to 2^31 + 1 runs from 2^31 - 18.95 to
// 2^31 - 0.05: its last tick 2^31 - 2 is drawn, and the next index's i + 1 overflows 32 bits.
TEST_F(CurvePlot, ScaleOnTheEdgeNearTwoToThe31EndsInIntegerOverflow)
{
    ScriptResult r =
        run({"--check", "RadioButton2=on", "--set", "EditX1=2^31-20", "--set", "EditX2=2^31+1", "--click", "ButtonF"});
    EXPECT_EQ(r.err, "error: Integer overflow\n");
    // One unit lower the walk stays within 32 bits, and the graph is drawn over the scales.
    r = run({"--set", "EditX1=2^31-21", "--set", "EditX2=2^31", "--set", "EditDefX1=2^31-10", "--set",
             "EditDefX2=2^31-5", "--set", "EditFce=0", "--click", "ButtonF"});
    // The scale keeps the margin of 1.05 at each end, so it now stops at 2^31 - 1.05, before the
    // index 2^31 - 1 whose successor does not fit. RadioButton2 is still on from the first run.
    EXPECT_EQ(r.err, "");
    EXPECT_GT(count(AxisRed), 0);
}

TEST_F(CurvePlot, ClearLeavesWhitePlaneAndKeepsTheFields)
{
    run({"--click", "ButtonF", "--click", "Button3"});
    EXPECT_EQ(count(White), 656 * 652);
    EXPECT_EQ(panel.EditFce->text(), "2^x");
}

// --- Refused input that would never end ----------------------------------------------------

struct RefusalCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters and digits.
    const char* name;
    QStringList settings;
    const char* command;
    // The text without the "error: " in front and the line end, which the test adds.
    std::string message;
};

// CurvePlot already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class Refusal : public CurvePlot, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ShowsItsMessageAndDrawsNoCurve)
{
    QStringList arguments = GetParam().settings;
    arguments << "--click" << GetParam().command;
    const ScriptResult r = run(arguments);
    EXPECT_EQ(r.err, "error: " + GetParam().message + "\n");
    // Only the curve's colour is counted, so the test does not fix whether a refusal comes before
    // or after the axes.
    EXPECT_EQ(count(DarkBlue), 0);
    EXPECT_EQ(frames, 0);
}

const std::string badWindow = "Nepřípustné rozměry výstupního okna: musí platit x1 < x2 a y1 < y2.";
const std::string emptyT = "Nepřípustný interval parametru t: t1 = t2.";
const std::string tooMany = "Křivka by měla víc než 1000000 úseků: zvolte kratší interval.";

// The cases start from the defaults: window -9..9, t from 0 in the parametric form and up to pi in
// the polar one. Near 10^20 neighbouring doubles are 16384 apart, so adding 0.036 changes nothing
// and x would never reach the end. Near 10^17 they are 16 apart, and the step of t is 100 / 500 =
// 0.2. The far end 10^9 would take about 28 thousand million steps of 0.036.
INSTANTIATE_TEST_SUITE_P(
    EndlessInput, Refusal,
    ::testing::Values(
        RefusalCase{"ReversedWindowInGraph", {"--set", "EditX2=-10"}, "ButtonF", badWindow},
        RefusalCase{"EmptyWindowInGraph", {"--set", "EditX2=-9"}, "ButtonF", badWindow},
        RefusalCase{"FlatWindowInParam", {"--set", "EditY1=9"}, "ButtonX", badWindow},
        RefusalCase{"ReversedWindowInPolar", {"--set", "EditY2=-10"}, "ButtonR", badWindow},
        RefusalCase{"ReversedWindowInImplicit", {"--set", "EditX1=10"}, "Button0", badWindow},
        RefusalCase{"EqualEndsOfTInParam", {"--set", "Editt2=0"}, "ButtonY", emptyT},
        RefusalCase{"EqualEndsOfTInPolar", {"--set", "Editt1_Pol=pi"}, "ButtonR", emptyT},
        RefusalCase{"StepLostInRounding", {"--set", "EditDefX1=10^20", "--set", "EditDefX2=10^21"}, "ButtonF", tooMany},
        RefusalCase{"FarEndOfGraph", {"--set", "EditDefX2=10^9"}, "ButtonF", tooMany},
        RefusalCase{
            "StepOfTLostInRounding", {"--set", "Editt1=10^17", "--set", "Editt2=10^17+100"}, "ButtonX", tooMany}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Parametric and polar curves -----------------------------------------------------------

TEST_F(CurvePlot, DefaultParametricCurveSpans16By10AroundTheOrigin)
{
    const ScriptResult r = run({"--click", "ButtonX"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(frames, 1);
    // The box is enough to check size and position, since curve pixels are the only dark blue
    // ones.
    const auto [left, top, right, bottom] = boxOf(DarkBlue);
    EXPECT_NEAR(left, 36, 1);     // x = -8
    EXPECT_NEAR(right, 620, 1);   // x = 8
    EXPECT_NEAR(top, 145, 1);     // y = 5
    EXPECT_NEAR(bottom, 507, 1);  // y = -5
}

TEST_F(CurvePlot, ParametricWithReversedTDrawsOneSegment)
{
    // From t = 1 (x = 8, column 620) to t = 0.998 (x = 7.984, column 619, omitted).
    run({"--set", "EditX=8*t", "--set", "EditY=1", "--set", "Editt1=1", "--set", "Editt2=0", "--click", "ButtonX"});
    // The step of t is (0 - 1) / 500 = -0.002. After the first segment t = 0.998 is already above
    // t2 = 0, so the run ends, just as a graph does with b below a.
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), std::vector<int>{620});
    EXPECT_EQ(count(DarkBlue), 1);
}

TEST_F(CurvePlot, ParametricFormulasWithoutTDrawNothingVisible)
{
    // Each segment starts and ends at the same point, and since a line omits its last pixel,
    // nothing is set. The frame still counts as shown.
    run({"--set", "EditX=3", "--set", "EditY=4", "--click", "ButtonY"});
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(count(DarkBlue), 0);
}

TEST_F(CurvePlot, DefaultPolarRoseHasThreePetalsOfLength8)
{
    // The default t runs only to pi, which is enough because negative radii are drawn on the
    // opposite side: at t = 90 degrees r = 8 * sin(270) = -8, which is the petal pointing down.
    const ScriptResult r = run({"--click", "ButtonR"});
    EXPECT_EQ(r.err, "");
    // The petal at 270 degrees ends at (0, -8), row 616; the others at 30 and 150 degrees.
    EXPECT_GT(countIn(DarkBlue, ColumnOfX0 - 1, 614, ColumnOfX0 + 1, 617), 0);
    const auto [left, top, right, bottom] = boxOf(DarkBlue);
    EXPECT_NEAR(left, 71, 1);    // x = -7.04 near 26 degrees
    EXPECT_NEAR(right, 585, 1);
    EXPECT_NEAR(bottom, 616, 1);
    EXPECT_LT(top, 175);         // the upper petals reach above y = 4
    // Rows 150 and 175 stand for y = 4.86 and 4.17. The upper petals peak near y = 4.45, about row
    // 165.
    EXPECT_GT(top, 150);
}

TEST_F(CurvePlot, PolarConstantIsACircleAroundTheOrigin)
{
    // A radius of -5 gives the same circle as 5, only started on the opposite side. The end of t
    // has to be set, since the default range up to pi would give half of it.
    run({"--set", "Edit_Polar=-5", "--set", "Editt2_pol=2*pi", "--click", "ButtonR"});
    const auto [left, top, right, bottom] = boxOf(DarkBlue);
    EXPECT_NEAR(left, 146, 1);   // x = -5
    EXPECT_NEAR(right, 510, 1);  // x = 5
    EXPECT_NEAR(top, 145, 1);
    EXPECT_NEAR(bottom, 507, 1);
}

// --- Implicit curve -------------------------------------------------------------------------

TEST_F(CurvePlot, DefaultImplicitCurveIsTheFoliumOfDescartes)
{
    // The tip solves the default equation: 4.5^3 + 4.5^3 = 182.25 = 9 * 4.5 * 4.5. It falls at
    // column 492 and row 163, the centre of the first box below.
    const ScriptResult r = run({"--click", "Button0"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(frames, 1);
    // The tip of the loop (4.5, 4.5), and the branch at x = -9 near y = 6.14.
    EXPECT_GT(countIn(DarkBlue, 490, 161, 494, 165), 0);
    EXPECT_GT(countIn(DarkBlue, 0, 101, 2, 106), 0);
    // Nothing far from the curve: around (6, 6) and (-6, -6).
    EXPECT_EQ(countIn(DarkBlue, 530, 90, 560, 120), 0);
    EXPECT_EQ(countIn(DarkBlue, 95, 530, 125, 560), 0);
    // Column W - 1 and row 0 are never set.
    for (int y = 0; y < 652; ++y)
        EXPECT_NE(picture().pixel(655, y), DarkBlue);
    // A sign change is looked for between a point, its right neighbour and the one above it, and
    // the pixel set is the lower left one. The last column has no right neighbour and the top row
    // nothing above it.
    EXPECT_FALSE(rowHas(0, DarkBlue));
}

TEST_F(CurvePlot, HyperbolaBranchesAreDrawnButNotTheJumpAtZero)
{
    // One column is 18 / 656 = 0.027 wide, so beside x = 0 the term 1/x is at least 36 in size and
    // y - 1/x at least 27. Values across the jump multiply to less than -700, and a product of
    // -100 or below is not drawn.
    const ScriptResult r = run({"--set", "EditImpl=y-1/x", "--click", "Button0"});
    EXPECT_EQ(r.err, "");
    EXPECT_GT(countIn(DarkBlue, 363, 289, 365, 291), 0);  // (1, 1)
    EXPECT_GT(countIn(DarkBlue, 291, 361, 293, 363), 0);  // (-1, -1)
    // Columns for |x| < 0.07, where the branches lie above and below the window.
    EXPECT_EQ(countIn(DarkBlue, 325, 0, 331, 651), 0);
}

TEST_F(CurvePlot, ImplicitWithoutZeroDrawsOnlyTheAxes)
{
    // The left side is at least 1 everywhere, so no product of neighbours is negative. The frame
    // is still shown, with its axes.
    run({"--set", "EditImpl=x^2+y^2+1", "--click", "Button0"});
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(count(DarkBlue), 0);
    EXPECT_GT(count(AxisRed), 0);
}

TEST_F(CurvePlot, ImplicitColumnOfExactZerosSetsNoPixel)
{
    // With x1 = 0 the first column holds exact zeros and the others positive values. Their
    // products are 0 or more, and only a negative one sets a pixel.
    const ScriptResult r = run({"--set", "EditImpl=x", "--set", "EditX1=0", "--click", "Button0"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(count(DarkBlue), 0);
}

TEST_F(CurvePlot, ImplicitDivisionByZeroInTheFirstColumnDrawsNothing)
{
    const ScriptResult r = run({"--set", "EditImpl=1/x", "--set", "EditX1=0", "--click", "Button0"});
    EXPECT_EQ(r.err, "error: Dělení nulou\n");
    // The error comes at the first point of the grid. No frame is reported, because cells are
    // drawn only from a grid filled without error.
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(count(DarkBlue), 0);
}

TEST_F(CurvePlot, ImplicitRejectedFormulaEndsAfterTheAxes)
{
    const ScriptResult r = run({"--set", "EditImpl=x^3+", "--click", "Button0"});
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(frames, 0);
    // The axes are drawn before the formula is compiled, so a syntax error leaves them on the
    // plane.
    EXPECT_GT(count(AxisRed), 0);
}

TEST_F(CurvePlot, ImplicitMotionStartsWithAxesWhateverTheModeAndThenShowsNone)
{
    std::vector<int> redPerFrame;
    // Counting inside the hook is necessary, since the next frame of a motion erases the picture.
    onFrame = [&] { redPerFrame.push_back(count(AxisRed)); };
    run({"--check", "RadioButton3=on", "--check", "CheckBox1=on", "--set", "EditImpl=x^2+y^2-k*4", "--set", "EditK2=2",
         "--click", "Button0"});
    // Two values of k and the closing redraw make three frames. ASSERT is needed because the lines
    // below index the vector.
    ASSERT_EQ(redPerFrame.size(), 3u);
    EXPECT_GT(redPerFrame[0], 0);
    EXPECT_EQ(redPerFrame[1], 0);
    EXPECT_EQ(redPerFrame[2], 0);
}

TEST_F(CurvePlot, ImplicitMotionOver20ValuesShowsEveryFrame)
{
    std::vector<int> drawnPerFrame;
    onFrame = [&] { drawnPerFrame.push_back(count(DarkBlue)); };
    run({"--check", "CheckBox1=on", "--set", "EditImpl=x^2+y^2-k*3", "--set", "EditK2=20", "--click", "Button0"});
    // Twenty frames from the loop and one redraw. The radius is sqrt(3k), at most 7.75 for k = 20,
    // so every circle fits in the window. The last comparison below leaves out frame 20, which
    // repeats the circle of frame 19.
    ASSERT_EQ(drawnPerFrame.size(), 21u);
    for (std::size_t f = 0; f < drawnPerFrame.size(); ++f)
        EXPECT_GT(drawnPerFrame[f], 0) << "frame " << f;
    // Each circle is larger than the one before.
    for (std::size_t f = 1; f < 20; ++f)
        EXPECT_GT(drawnPerFrame[f], drawnPerFrame[f - 1]) << "frame " << f;
}

TEST_F(CurvePlot, ImplicitMotionStopsAfterTheFrameInWhichStopWasPressed)
{
    onFrame = [&] {
        if (frames == 5)
            pressStopAtNextEvents();
    };
    run({"--check", "CheckBox1=on", "--set", "EditImpl=x^2+y^2-k*3", "--set", "EditK2=20", "--click", "Button0"});
    EXPECT_EQ(frames, 5);
    // k has not moved on, so the stop is noticed after frame 5 and before the step to 6. There is
    // no closing redraw either, or the count would be 6.
    EXPECT_EQ(panel.plane->K, 5);
    EXPECT_GT(count(DarkBlue), 0);  // the frame stays visible
}

// --- Stop, colour and nested commands ------------------------------------------------------

TEST_F(CurvePlot, ZeroStepRunsUntilStop)
{
    // With a step of 0 the value of k never passes its end, so nothing but the button ends this
    // run. If stop were ignored, the test would hang and not fail.
    onFrame = [&] {
        if (frames == 30)
            pressStopAtNextEvents();
    };
    run({"--set", "EditFce=1", "--set", "Edithk=0", "--check", "CheckBox1=on", "--click", "ButtonF"});
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
}

TEST_F(CurvePlot, StopWhileIdleDoesNotShortenTheNextCommand)
{
    // Shows that a command forgets an earlier stop when it starts: all three values of k are still
    // drawn.
    run({"--click", "Button5", "--set", "EditFce=k", "--set", "EditK2=3", "--click", "ButtonF"});
    EXPECT_EQ(frames, 3);
}

TEST_F(CurvePlot, StopDuringOneFrameRunHasNoVisibleEffect)
{
    // The click is queued before the command starts, so it arrives while the command handles its
    // events or afterwards. Either way the single frame is complete.
    pressStopAtNextEvents();
    run({"--set", "EditFce=1", "--click", "ButtonF"});
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(columnsInRow(RowOfY1, DarkBlue), range(36, 619));
    // The counter is cleared so that the second command is counted alone. Its two frames show that
    // the stop did not carry over.
    frames = 0;
    run({"--set", "EditFce=k", "--set", "EditK2=2", "--click", "ButtonF"});
    EXPECT_EQ(frames, 2);
}

TEST_F(CurvePlot, CurvesKeepTheColourOfTheirTimeAndIndicatorShowsTheLast)
{
    // Without axes, whose grid lines would cover the first curve when the second command draws them.
    const ScriptResult r =
        run({"--check", "RadioButton3=on", "--dialog", "#00A000", "--click", "Button4",        "--set", "EditFce=1",
             "--click", "ButtonF",         "--dialog", "#A000A0", "--click", "ColorIndicator", "--set", "EditFce=2",
             "--click", "ButtonF",         "--dialog", "cancel",  "--click", "Button4"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(columnsInRow(RowOfY1, Color{0, 160, 0}), range(36, 619));
    EXPECT_EQ(columnsInRow(RowOfY2, Color{160, 0, 160}), range(36, 619));
    // Button4 and the indicator open the same choice of colour. The cancelled dialog at the end
    // leaves the second colour in place.
    EXPECT_EQ((Color{panel.plane->Red, panel.plane->Green, panel.plane->Blue}), (Color{160, 0, 160}));
    EXPECT_EQ(panel.ColorIndicator->pixmap().toImage().pixelColor(30, 12), QColor(160, 0, 160));
}

TEST_F(CurvePlot, CommandStartedBetweenFramesRunsInsideTheFirst)
{
    // The click on Button3 is delivered while the outer command handles events after its first
    // frame. It erases the line for k = 1, then the outer command goes on with 2 and 3 on the
    // plane it finds.
    onFrame = [&] {
        if (frames == 1)
            QTimer::singleShot(0, &panel, [this] { panel.Button3->click(); });
    };
    run({"--set", "EditFce=k", "--set", "EditK2=3", "--click", "ButtonF"});
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(rowHas(RowOfY1, DarkBlue));  // erased by the nested "vymaž"
    EXPECT_TRUE(rowHas(RowOfY2, DarkBlue));
    EXPECT_TRUE(rowHas(RowOfY3, DarkBlue));
}

// --- The program itself ---------------------------------------------------------------------

// --- The extra pause between frames -------------------------------------------------------

// The frames of a motion over k = 1..5 and the pauses asked for between them.
struct PacedRun {
    // Copies taken at the moment each frame was shown, since the plane itself is drawn over.
    std::vector<Bitmap> frames;
    // In milliseconds, in the order requested. With no pause set, the list stays empty.
    std::vector<int> pauses;
};

class FramePause : public CurvePlot {
protected:
    PacedRun runMotion(const QStringList& pauseSettings)
    {
        PacedRun paced;
        // Replaces the waiting itself: the length is noted and the run goes on at once, so the
        // test takes no longer with a pause of 200 than without one.
        panel.pauseBetweenFrames = [&paced](int milliseconds) { paced.pauses.push_back(milliseconds); };
        onFrame = [&] { paced.frames.push_back(picture()); };
        QStringList script = pauseSettings;
        script << "--set"
               << "EditFce=k*sin(x)"
               << "--set"
               << "EditK2=5"
               << "--check"
               << "CheckBox1=on"
               << "--click"
               << "ButtonF";
        run(script);
        // The hook writes into the local paced, so it has to be removed before this function
        // returns, or a frame of a later command would write to an object that is gone.
        onFrame = nullptr;
        return paced;
    }
};

TEST_F(FramePause, NoneByDefaultAndTheSameFramesWithOne)
{
    const PacedRun plain = runMotion({});
    EXPECT_TRUE(plain.pauses.empty());
    ASSERT_EQ(plain.frames.size(), 6u);  // five values of k and the last curve again
    // Brings the plane back to white, so that both motions start from the same picture and their
    // frames can be compared.
    runScript({"--click", "Button3"});
    const PacedRun paced = runMotion({"--set", "EditPause=200"});
    // Between the five frames of the loop, not after the last one.
    EXPECT_EQ(paced.pauses, std::vector<int>(4, 200));
    EXPECT_TRUE(paced.frames == plain.frames);
}

TEST_F(FramePause, TextsThatAreNoPauseOrTooLong)
{
    // Zero, a negative number, an empty text or one that is no number mean no pause, and a value
    // that is too long is cut down to MaxFramePause. Five values of k leave four gaps, hence four
    // equal entries.
    const struct {
        const char* text;
        std::vector<int> pauses;
    } cases[] = {
        {"0", {}}, {"abc", {}}, {"", {}}, {"-300", {}}, {"99999", std::vector<int>(4, TControl_Panel::MaxFramePause)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runMotion({"--set", QString("EditPause=") + c.text}).pauses, c.pauses) << c.text;
    }
}

TEST_F(FramePause, StopDuringAPauseEndsTheRunWithTheFrameShown)
{
    int pauses = 0;
    panel.pauseBetweenFrames = [&](int) {
        // The button is pressed directly, because this already runs inside the command. The second
        // pause follows the second frame, so k is still 2 when the run ends. CheckBox1 is off
        // here, so pauses are made without motion too.
        if (++pauses == 2)
            panel.Button5->click();
    };
    run({"--set", "EditPause=100", "--set", "EditFce=k", "--set", "EditK2=5", "--click", "ButtonF"});
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(panel.plane->K, 2);
}

// The pause is a control of the script like the design's own, taken by the real pump.
TEST(CurvePlotProgram, ScriptSetsThePause)
{
    // Runs the program in its own process, where no hook of the test takes the place of the pause.
    const ScriptResult r =
        runProgram(CURVEPLOT_PATH, {"--no-wait", "--set", "EditPause=5000", "--set", "EditK2=3", "--check",
                                    "CheckBox1=on", "--click", "ButtonF", "--print", "EditPause"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "EditPause=5000\n");
}

TEST(CurvePlotProgram, EndButtonEndsTheProgramAtOnce)
{
    const ScriptResult r = runProgram(CURVEPLOT_PATH, {"--click", "Button2", "--print", "EditFce"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");  // nothing after "konec" runs
}

TEST(CurvePlotProgram, ScriptSavesTheDefaultGraph)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("graph.bmp");
    const ScriptResult r = runProgram(CURVEPLOT_PATH, {"--click", "ButtonF", "--save-plane", name});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Bitmap saved;
    readBmp(name.toStdString(), saved);
    // The same axis and grid pixels as in the test of the default graph, now read back from the
    // file.
    EXPECT_EQ(saved.pixel(500, RowOfY0), AxisRed);
    EXPECT_EQ(saved.pixel(364, 600), GridGrey);
}

// The implicit curve's grid on one thread and on four (SUITE_THREADS), bit for bit: the same
// picture and the same report, also where one failure lies in the middle of an early column
// (x near -5, upper half) and another fills every column from x = 3 on.
TEST(CurvePlotProgram, ImplicitCurveIsTheSameOnOneThreadAndOnFour)
{
    // Each quotient is the sign of its numerator: the first is 1 within 1 of x = -5.013, the
    // second is 1 above y = 0.1. The sum is 2 where both hold, otherwise 0 or -2. The uneven
    // offsets keep the zero denominators between grid points: y = 0.1, for example, lies 329.6
    // steps above the bottom edge.
    const char* const earlyZone = "(1-abs(x+5.013))/abs(1-abs(x+5.013))+(y-0.1)/abs(y-0.1)";  // 2 there
    struct ImplicitCase {
        QString formula;
        const char* report;
    };
    // In the third case exp(400 * 2) overflows in the early zone, while ln(3-x) fails from x = 3
    // on. In the fourth, sqrt(1.5 - 2) fails early and exp(800) overflows to the right of x = 3.
    // The expected report is that of the early zone, which the scan by columns meets first,
    // although another thread may reach the later failure sooner.
    const ImplicitCase cases[] = {
        {"x^3+y^3-9*x*y", ""},
        {"sin(x)*cos(y)-0.2+k/100", ""},
        {QStringLiteral("exp(400*(%1))+ln(3-x)").arg(earlyZone), "error: Floating point overflow\n"},
        {QStringLiteral("sqrt(1.5-(%1))+exp(-800*(3-x)/abs(3-x))").arg(earlyZone),
         "error: Záporný argument odmocniny\n"},
    };
    for (const ImplicitCase& c : cases) {
        Bitmap pictures[2];
        for (const int threads : {1, 4}) {
            QTemporaryDir folder;
            const QString name = folder.filePath("implicit.bmp");
            const ScriptResult r = runProgram(CURVEPLOT_PATH,
                                              {"--set", "EditImpl=" + c.formula, "--set", "EditK2=3", "--click",
                                               "Button0", "--save-plane", name},
                                              120000, {QStringLiteral("SUITE_THREADS=%1").arg(threads)});
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, c.report) << c.formula.toStdString() << " on " << threads << " threads";
            // The picture is saved and compared in the failing cases too, so what a failed command
            // leaves on the plane must not depend on the threads.
            readBmp(name.toStdString(), pictures[threads == 1 ? 0 : 1]);
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << c.formula.toStdString();
    }
}

// A save that fails half-way (a file-size limit stands for a full disk or a quota) keeps
// the old picture whole and leaves no temporary file, whatever the format; --save-plane
// then ends the script with status 1 and the reason, the save dialog's "ulož" shows the
// reason in the error box.
TEST(CurvePlotProgram, FailedSaveKeepsTheOldPictureAndSaysWhy)
{
    QTemporaryDir folder;
    ProgramSetup setup;
    setup.workingFolder = folder.path();
    // Far below the 1283190 bytes of the BMP, so writing starts and then breaks off.
    setup.fileSizeLimit = 4096;
    // Also false when the file is missing, so a save that removed the old picture before failing
    // is caught as well.
    const auto oldPictureKept = [&](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) && file.readAll() == "old picture";
    };
    const QStringList names{"good.png", "good.bmp", "good.pdf"};
    for (const QString& name : names) {
        QFile old(folder.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    for (const QString& name : names) {
        const ProgramOutcome saved =
            runProgramWith(CURVEPLOT_PATH, {"--no-wait", "--click", "ButtonF", "--save-plane", name}, setup);
        EXPECT_EQ(saved.exitCode, 1) << saved.err;
        // "File too large" is the system's own text for a write past the size limit, so this
        // checks that the real cause reaches the user.
        EXPECT_NE(saved.err.find("cannot write " + name.toStdString() + ": File too large"), std::string::npos)
            << saved.err;
        EXPECT_TRUE(oldPictureKept(name)) << name.toStdString();

        const ProgramOutcome dialog =
            runProgramWith(CURVEPLOT_PATH, {"--no-wait", "--click", "ButtonF", "--dialog", name, "--click", "Button1"},
                           setup);
        // Here err is compared whole: the dialog's way reports the failure once and says nothing
        // more.
        EXPECT_EQ(dialog.err, "error: Cannot write the picture \"" + name.toStdString() + "\": File too large\n");
        EXPECT_TRUE(oldPictureKept(name)) << name.toStdString();
    }
    // Hidden files are listed too, so that a temporary file whose name starts with a dot would
    // show up. The list is sorted by name, hence the order differs from names.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({"good.bmp", "good.pdf", "good.png"}));
}

// A FIFO in the file's place stays a FIFO: the save is refused before anything is written.
TEST(CurvePlotProgram, SaveOverAFifoIsRefused)
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.bmp");
    // Opening a FIFO for writing normally blocks until someone reads it, and nobody does here, so
    // a program that did not check the file type first could hang.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const ScriptResult r = runProgram(CURVEPLOT_PATH, {"--save-plane", fifo});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot write " + fifo.toStdString() + ": it is not a regular file"), std::string::npos)
        << r.err;
    // A save that replaced the FIFO by renaming a finished picture over it would leave a regular
    // file here.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// --- Any text in any field ------------------------------------------------------------------

struct FieldUse {
    const char* field;
    std::vector<const char*> commands;  // the commands that read it
};

// The parameter is a plain pointer, so the text it points to has to outlive the tests. Literals
// do, and so does the constant longFormula.
class AnyText : public CurvePlot, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnyText, InEveryFieldEndsInABoxOrADrawingNeverACrash)
{
    // The four commands that draw. The range and step of k and the window are read by each of
    // them, so those fields are tried with all four.
    const std::vector<const char*> all{"ButtonF", "ButtonX", "ButtonR", "Button0"};
    const std::vector<FieldUse> uses{{"EditFce", {"ButtonF"}},
                                     {"EditDefX1", {"ButtonF"}},
                                     {"EditDefX2", {"ButtonF"}},
                                     {"EditX", {"ButtonX"}},
                                     {"EditY", {"ButtonX"}},
                                     {"Editt1", {"ButtonX"}},
                                     {"Editt2", {"ButtonX"}},
                                     {"Edit_Polar", {"ButtonR"}},
                                     {"Editt1_Pol", {"ButtonR"}},
                                     {"Editt2_pol", {"ButtonR"}},
                                     {"EditImpl", {"Button0"}},
                                     {"EditIx1", {"Button0"}},
                                     {"EditIx2", {"Button0"}},
                                     {"EditIy1", {"Button0"}},
                                     {"EditIy2", {"Button0"}},
                                     {"Editk1", all},
                                     {"EditK2", all},
                                     {"Edithk", all},
                                     {"EditX1", all},
                                     {"EditX2", all},
                                     {"EditY1", all},
                                     {"EditY2", all}};
    // A run that would go on frame after frame (a zero or negative step of k) is stopped
    // after its first frame.
    onFrame = [&] { pressStopAtNextEvents(); };
    for (const FieldUse& use : uses) {
        // The field's own text is put back after its commands, so that one unsuitable text at a
        // time is tried and the other fields hold their defaults.
        const QString before = findChildText(use.field);
        for (const char* command : use.commands) {
            const ScriptResult r =
                runScript({"--set", QString(use.field) + "=" + QString::fromUtf8(GetParam()), "--click", command});
            // Only the exit code is checked, because the same text may be refused in one field and
            // drawn in another: "-1" is a valid formula, but as x2 it moves the edge of the
            // window.
            EXPECT_EQ(r.exitCode, 0) << use.field << " " << command << ": " << r.err;
        }
        runScript({"--set", QString(use.field) + "=" + before});
    }
}

// A formula longer than a compiled program can hold.
const std::string longFormula = [] {
    // Ends as a sum of 201 terms, 401 characters long.
    std::string text = "x";
    for (int i = 0; i < 200; ++i)
        text += "+x";
    return text;
}();

// Besides broken syntax the texts go to the limits of numbers: 10^400 is beyond the largest
// double, about 1.8 * 10^308, 10^300 fits but its square does not, and 10^10 does not fit in 32
// bits.
INSTANTIATE_TEST_SUITE_P(Texts, AnyText,
                         ::testing::Values("", " ", "abc", "é", "1/0", "10^400", "fa(13)", "ln(0)", "((((", ")(",
                                           "1..5", "trunc(10^10)", "-1", "0", "10^300", "()", longFormula.c_str()));

}  // namespace

// The status line names the k of the frame on screen, as typed (0.1 + 0.1 + 0.1 reads
// 0.3), in the locale's separator; "vymaž" clears it with the picture.
TEST_F(CurvePlot, StatusLineShowsTheKOfEveryFrame)
{
    std::vector<QString> shown;
    onFrame = [&] { shown.push_back(panel.Draw2D->parameterText()); };
    // The end is 0.35 and not 0.3, because in doubles 0.1 + 0.1 + 0.1 comes out slightly above 0.3
    // and the third value would otherwise depend on rounding.
    run({"--set", "EditFce=k", "--set", "Editk1=0.1", "--set", "EditK2=0.35", "--set", "Edithk=0.1", "--check",
         "CheckBox1=on", "--click", "ButtonF"});
    // The expected texts are built with the separator of the locale in use, so the test passes
    // with a decimal comma as well as with a point.
    const QString point = QLocale().decimalPoint();
    const auto k = [&](const char* tenths) { return QStringLiteral("k = 0") + point + QString::fromLatin1(tenths); };
    // The second 0.3 belongs to the closing redraw of the motion, which shows its k again.
    EXPECT_EQ(shown, (std::vector<QString>{k("1"), k("2"), k("3"), k("3")}));
    run({"--click", "Button3"});
    EXPECT_EQ(panel.Draw2D->parameterText(), "");
}
