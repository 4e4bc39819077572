/*
 * Works the control panel the way a user would: scripted text goes into its fields, a scripted
 * click starts a drawing, and the checks read the error output, the pixels of the plane and the
 * FirstDraw flag. The script calls take no panel argument, so a panel has to exist before a script
 * runs. Field texts, picture and flag live in that panel and carry over from one script to the
 * next, which the tests with two drawings rely on. The locale test instead starts the built
 * program as a separate process for each run.
 */
#include "programs/familyplot/FamilyplotPanel.h"

#include "tests/support/Pictures.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "ui/ScriptMode.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <string>

namespace {

constexpr Color Green{0, 180, 0};
constexpr Color Blue{0, 0, 180};
constexpr Color AxisColour{255, 0, 0};

class FamilyplotPanel : public testing::Test {
protected:
    // Google Test builds a new fixture for each test, so each one starts with the default field
    // texts, a white plane and FirstDraw set.
    TControl_Panel panel;

    // Returns a reference into the live plane: a test that compares two drawings must copy the
    // bitmap before the second click.
    const Bitmap& picture() { return panel.plane().Image1(); }
    ScriptResult script(std::initializer_list<const char*> list) { return runScript(args(list)); }
};

TEST_F(FamilyplotPanel, CaptionsAndDefaultsAreThePanelsOwn)
{
    EXPECT_EQ(panel.windowTitle(), "y=f(x) control panel");
    EXPECT_EQ(panel.Draw2D->windowTitle(), "Function y=f(x)");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(findControl("Button1"))->text(), "Draw");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(findControl("Button2"))->text(), "Exit");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(findControl("CheckBox1"))->text(), "Show Coor. Axes");
    const std::pair<const char*, const char*> texts[] = {
        {"EditFunction", "1/k*((x*x*k*k+abs(k*x)-6)/(x*x*k*k+abs(k*x)+2)-sqrt(16-x*x*k*k))"},
        {"EditC1", "0.5"},
        {"EditC2", "4"},
        {"EditStep", "0.1"},
        {"EditX1", "-10"},
        {"EditX2", "10"},
        {"EditY1", "-15"},
        {"EditY2", "10"},
        {"EditSeg", "500"}};
    for (auto [name, text] : texts)
        EXPECT_EQ(qobject_cast<QLineEdit*>(findControl(name))->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(picture().width(), 500);
    EXPECT_EQ(picture().height(), 500);
    // All 250000 pixels are white, so building the panel draws nothing by itself.
    EXPECT_EQ(countOf(picture(), White), 500 * 500);
    EXPECT_TRUE(panel.FirstDraw);
}

TEST_F(FamilyplotPanel, FirstDrawingIsGreenWithAxesThenBlueWithoutThem)
{
    ScriptResult result = script({"--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(panel.FirstDraw);
    const int axes = countOf(picture(), AxisColour);
    // Two full lines across a 500 by 500 picture share one pixel and give 500 + 500 - 1 = 999. The
    // limit is lower because the curves are drawn after the axes and may cover some of their
    // pixels.
    EXPECT_GT(axes, 900);
    EXPECT_GT(countOf(picture(), Green), 3000);
    EXPECT_EQ(countOf(picture(), Blue), 0);
    EXPECT_EQ(panel.Draw2D->palette().color(QPalette::Window), QColor(255, 0, 0));

    // The same values again: the same figures over the first ones, in blue, no axes.
    const Bitmap first = picture();
    result = script({"--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(countOf(picture(), Green), 0);
    // The second drawing adds no red but may paint over it, so the count can only stay or fall.
    EXPECT_LE(countOf(picture(), AxisColour), axes);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (first.pixel(x, y) == Green) {
                ASSERT_EQ(picture().pixel(x, y), Blue) << x << "," << y;
            }
}

TEST_F(FamilyplotPanel, TwoThousandSegmentsEndWithARangeCheckAndKeepTheFirstDrawingGreen)
{
    // 2000 segments need about 2000 / 2 + 2 = 1002 samples for a half-curve, and only 801 fit. The
    // fault is reported as text while the exit code stays 0, so the error output has to be checked
    // as well.
    ScriptResult result = script({"--set", "EditSeg=2000", "--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "error: Range check error\n");
    EXPECT_TRUE(panel.FirstDraw);
    EXPECT_EQ(countOf(picture(), Green), 0);
    // EditSeg still holds 2000 from the script before and must be set back. Green curves now show
    // that the failed drawing did not use up the first one.
    result = script({"--set", "EditSeg=500", "--check", "CheckBox1=off", "--click", "Button1"});
    EXPECT_EQ(result.err, "");
    EXPECT_GT(countOf(picture(), Green), 3000);
}

// k = 1e20 is drawn; k + 0.1 is k again, which lies above c2 = 0, so the drawing ends as
// any other: the next one is blue. A step of 0 or below draws the one member k = c1 when
// c1 lies above c2.
TEST(FamilyplotOneMember, WalksThatEndAfterOneMemberEndTheFirstDrawing)
{
    // c1, c2, step, and a window around the member's figure (-4/|k| .. 4/|k|).
    const char* const cases[][5] = {{"EditC1=1e20", "EditC2=0", "EditStep=0.1", "EditX1=-1e-19", "EditX2=1e-19"},
                                    {"EditC1=4", "EditC2=0.5", "EditStep=-0.1", "EditX1=-2", "EditX2=2"},
                                    {"EditC1=4", "EditC2=0.5", "EditStep=0", "EditX1=-2", "EditX2=2"}};
    for (const auto& fields : cases) {
        // A new panel for each case gives FirstDraw set again and default texts in the fields the
        // case leaves alone.
        TControl_Panel panel;
        // For k = 1e20 the figure reaches only from -4e-20 to 4e-20, hence the window of 1e-19 to
        // each side; for k = 4 it reaches from -1 to 1.
        ScriptResult result = runScript(args({"--set", fields[0], "--set", fields[1], "--set", fields[2], "--set",
                                              fields[3], "--set", fields[4], "--click", "Button1"}));
        EXPECT_EQ(result.err, "") << fields[0] << " " << fields[2];
        EXPECT_FALSE(panel.FirstDraw) << fields[0] << " " << fields[2];
        EXPECT_GT(countOf(panel.plane().Image1(), Green), 0) << fields[0] << " " << fields[2];
        // All five fields changed by the case are put back, so this is the default family, and its
        // blue colour confirms that the single member counted as a complete first drawing.
        result = runScript(args({"--set", "EditC1=0.5", "--set", "EditC2=4", "--set", "EditStep=0.1", "--set",
                                 "EditX1=-10", "--set", "EditX2=10", "--click", "Button1"}));
        EXPECT_EQ(result.err, "");
        EXPECT_GT(countOf(panel.plane().Image1(), Blue), 3000) << fields[0] << " " << fields[2];
    }
}

// The error is the bare message; the test adds the "error: " prefix and the line end.
struct Refusal {
    const char* field;
    const char* text;
    const char* error;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class FamilyplotRefusals : public FamilyplotPanel, public testing::WithParamInterface<Refusal> {};

// Every field takes any text; a text that cannot be used is reported and no member drawn.
TEST_P(FamilyplotRefusals, FaultyFieldIsReportedAndNothingDrawn)
{
    const Refusal r = GetParam();
    // The string needs a name of its own because the script receives a pointer into it, which must
    // stay valid during the call.
    const std::string set = std::string(r.field) + "=" + r.text;
    const ScriptResult result = script({"--set", set.c_str(), "--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, std::string("error: ") + r.error + "\n");
    // Only green is counted: a fault such as the one for 0 segments comes after the axes, so red
    // pixels may already be there.
    EXPECT_EQ(countOf(picture(), Green), 0);
    EXPECT_TRUE(panel.FirstDraw);
}

// Each case changes one field and leaves the rest at their defaults. A step of 0 is refused here
// because c1 = 0.5 lies below c2 = 4; 0.5 segments fail just as 0 does; and EditX2 = -10 equals
// the default EditX1, which leaves a window of width 0.
INSTANTIATE_TEST_SUITE_P(Cases, FamilyplotRefusals,
                         testing::Values(Refusal{"EditFunction", "1/k*(x", "Chybny vyraz"},
                                         Refusal{"EditStep", "0", "The step must be greater than 0."},
                                         Refusal{"EditStep", "-0.1", "The step must be greater than 0."},
                                         Refusal{"EditSeg", "0", "Floating point division by zero"},
                                         Refusal{"EditSeg", "0.5", "Floating point division by zero"},
                                         Refusal{"EditC1", "x", "'x' is not a valid floating point value"},
                                         Refusal{"EditY1", "1 0", "'1 0' is not a valid floating point value"},
                                         Refusal{"EditX2", "-10", "Floating point division by zero"}));

// The decimal separator follows the user's locale; the defaults' points work in every locale.
TEST(FamilyplotProgram, NumberFieldsUseTheLocalesSeparatorAndThePoint)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("comma.bmp");
    ScopedEnvironment locale("LC_ALL");
    // Set before the program starts, since a child process takes over the environment as it is at
    // that moment.
    locale.set("cs_CZ.UTF-8");
    const ScriptResult comma =
        runProgram(FAMILYPLOT_EXECUTABLE, QStringList{"--set", "EditC1=0,5", "--set", "EditStep=0,5", "--click",
                                                      "Button1", "--save-plane", file});
    // Still under the Czech locale, this run reads the default texts 0.5 and 0.1 with their
    // points.
    const ScriptResult defaults = runProgram(FAMILYPLOT_EXECUTABLE, QStringList{"--click", "Button1"});
    locale.set("C");
    const ScriptResult point =
        runProgram(FAMILYPLOT_EXECUTABLE, QStringList{"--set", "EditStep=0,5", "--click", "Button1"});
    EXPECT_EQ(comma.exitCode, 0) << comma.err;
    // Searches for the error prefix instead of asking for empty output, so unrelated messages on
    // the error stream do not fail the test.
    EXPECT_EQ(comma.err.find("error:"), std::string::npos) << comma.err;
    EXPECT_EQ(defaults.exitCode, 0) << defaults.err;
    EXPECT_EQ(defaults.err.find("error:"), std::string::npos) << defaults.err;
    EXPECT_NE(point.err.find("error: '0,5' is not a valid floating point value"), std::string::npos) << point.err;
}

}  // namespace

// The status line ends naming the last member's k as typed: 0.1 + 0.1 + 0.1 reads 0.3.
TEST_F(FamilyplotPanel, StatusLineNamesTheKOfTheLastMember)
{
    // The members are 0.1, 0.2 and 0.30000000000000004; the next sum, about 0.4, passes c2. With
    // c2 = 0.3 the third member would already lie above the limit and the walk would end at 0.2.
    const ScriptResult result =
        script({"--set", "EditC1=0.1", "--set", "EditC2=0.35", "--set", "EditStep=0.1", "--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The separator is taken from the current locale, so the expected text fits whichever locale
    // the tests run in.
    EXPECT_EQ(panel.Draw2D->parameterText(), QStringLiteral("k = 0") + QLocale().decimalPoint() + "3");
}
