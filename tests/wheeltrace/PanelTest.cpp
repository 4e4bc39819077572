#include "programs/wheeltrace/WheeltracePanel.h"

#include "plane/BmpFile.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <numbers>

#include <initializer_list>
#include <ostream>
#include <string>

namespace {

constexpr Color Green{0, 170, 0};

class WheeltracePanel : public testing::Test {
protected:
    TControl_Panel panel;

    const Bitmap& picture() { return panel.plane().Image1(); }
    ScriptResult script(std::initializer_list<const char*> list) { return runScript(args(list)); }
};

TEST_F(WheeltracePanel, StartsWithAWhite600By600PlaneAndItsCaptions)
{
    EXPECT_EQ(picture().width(), 600);
    EXPECT_EQ(picture().height(), 600);
    EXPECT_TRUE(allWhite(picture()));
    const ScriptResult result =
        script({"--print", "Control_Panel", "--print", "Draw2D", "--print", "StaticText3", "--print", "StaticText19",
                "--print", "TrackBar1", "--print", "EditV2", "--print", "Button2"});
    EXPECT_EQ(result.out,
              "Control_Panel=Control panel\nDraw2D=Rolling the Circle on the Circle\nStaticText3=Circle out\n"
              "StaticText19= +\nTrackBar1=1\nEditV2=2\nButton2=Setting\n");
    EXPECT_EQ(panel.Draw2D->pictureSize(), QSize(600, 600));
}

struct WindowCase {
    const char* field;
    const char* text;
    const char* y2;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.field << "=" << c.text; }

class TopOfTheWindow : public WheeltracePanel, public testing::WithParamInterface<WindowCase> {};

// The plane is square, so the window's height in world units equals its width.
TEST_P(TopOfTheWindow, LeavingAWindowFieldWritesY2WithTwoDecimals)
{
    const ScriptResult result = runScript(QStringList{
        "--set", QString::fromUtf8(GetParam().field) + "=" + GetParam().text, "--print", "EditY2"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, std::string("EditY2=") + GetParam().y2 + "\n");
}

INSTANTIATE_TEST_SUITE_P(Wheeltrace, TopOfTheWindow,
                         testing::Values(WindowCase{"EditX1", "-30", "30.00"}, WindowCase{"EditX2", "20", "20.00"},
                                         WindowCase{"EditY1", "-60.5", "-0.50"},
                                         WindowCase{"EditY1", "1e3", "1060.00"}),
                         [](const auto& testCase) {
                             return std::string(testCase.param.field) + std::to_string(testCase.index);
                         });

// Leaving a window field whose text is not a number reports nothing and leaves Y2;
// "Setting" reports it before it erases the plane, and so does "Start", which runs it.
TEST_F(WheeltracePanel, MalformedWindowFieldIsNotReportedOnLeavingButOnSetting)
{
    const char* const texts[][2] = {{"EditX1=abc", "'abc' is not a valid floating point value"},
                                    {"EditX2=", "'' is not a valid floating point value"},
                                    {"EditY1=-30,", "'-30,' is not a valid floating point value"}};
    for (const auto& [set, message] : texts) {
        const std::string before = script({"--print", "EditY2"}).out;
        ScriptResult result = script({"--set", set, "--print", "EditY2"});
        EXPECT_EQ(result.err, "") << set;
        EXPECT_EQ(result.out, before) << set;
        for (const char* button : {"Button2", "Start_Button"}) {
            result = script({"--no-wait", "--click", button});
            EXPECT_EQ(result.err, std::string("error: ") + message + "\n") << set << " " << button;
            EXPECT_TRUE(allWhite(picture())) << set << " " << button;
        }
        EXPECT_EQ(panel.stepCount(), 0);
        script({"--set", "EditX1=-30", "--set", "EditX2=30", "--set", "EditY1=-30"});
    }
}

TEST_F(WheeltracePanel, TogglesRestoreFlagAndCaptionWhenClickedTwice)
{
    const ScriptResult result = script({"--click", "StaticText3", "--print", "StaticText3", "--click", "StaticText3",
                                        "--print", "StaticText3", "--click", "StaticText19", "--print", "StaticText19",
                                        "--click", "StaticText19", "--print", "StaticText19"});
    EXPECT_EQ(result.out, "StaticText3=Circle in\nStaticText3=Circle out\nStaticText19= -\nStaticText19= +\n");
    EXPECT_FALSE(panel.circle().Inside);
    EXPECT_TRUE(panel.circle().Positive);
}

TEST_F(WheeltracePanel, SettingDrawsTheStartFigureAtTheDefaults)
{
    const ScriptResult result = script({"--click", "Button2"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(panel.circle().WheelCentre, (WorldPoint{20, 0, 1}));
    EXPECT_EQ(panel.circle().PrevTip, (WorldPoint{26, 0, 1}));
    // The arm from the pen tip (26, 0), column 560, to the point of contact, and the top of
    // the wheel; the fixed circle's leftmost pixel.
    for (auto [x, y] : {std::pair{561, 300}, {461, 301}, {500, 260}, {140, 300}})
        EXPECT_EQ(picture().pixel(x, y), Green) << x << "," << y;
    EXPECT_EQ(picture().pixel(562, 300), White);
}

TEST_F(WheeltracePanel, SettingInsideStartsAtTheInnerPosition)
{
    const ScriptResult result = script({"--click", "StaticText3", "--click", "Button2"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(panel.circle().WheelCentre, (WorldPoint{12, 0, 1}));
    EXPECT_EQ(panel.circle().WheelMark, (WorldPoint{8, 0, 1}));
    EXPECT_EQ(panel.circle().PrevTip, (WorldPoint{6, 0, 1}));
}

struct RefusedCase {
    const char* field;
    const char* text;
    const char* error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.field << "=" << c.text; }

class RefusedCourses : public WheeltracePanel, public testing::WithParamInterface<RefusedCase> {};

// A refused course leaves the picture and the circle of the last Setting as they were.
TEST_P(RefusedCourses, AreReportedBeforeAnythingIsDrawn)
{
    ASSERT_EQ(script({"--click", "Button2"}).err, "");
    const Bitmap before = picture();
    const ScriptResult result = runScript(QStringList{
        "--set", QString::fromUtf8(GetParam().field) + "=" + GetParam().text, "--click", "Button2"});
    EXPECT_EQ(result.err, std::string("error: ") + GetParam().error + "\n");
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(panel.circle().BaseRadius, 16);
    EXPECT_EQ(panel.circle().WheelRadius, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Wheeltrace, RefusedCourses,
    testing::Values(RefusedCase{"EditR0", "0", "R = 0: the fixed circle needs a radius other than 0."},
                    RefusedCase{"EditR1", "-0", "r = 0: the rolling circle needs a radius other than 0."},
                    RefusedCase{"EditV2", "0.0", "speed = 0: the circle would never move; enter a speed other than 0."},
                    RefusedCase{"EditV2", "1e-50",
                                "speed = 0: the circle would never move; enter a speed other than 0."},
                    RefusedCase{"EditV2", "1e300", "Floating point overflow"},
                    RefusedCase{"EditP", "1,5", "'1,5' is not a valid floating point value"},
                    RefusedCase{"EditN", "", "'' is not a valid floating point value"}),
    [](const auto& testCase) { return std::string(testCase.param.field) + std::to_string(testCase.index); });

TEST_F(WheeltracePanel, EmptyWindowFaultsWithThePlaneErased)
{
    ASSERT_EQ(script({"--click", "Button2"}).err, "");
    const ScriptResult result = script({"--set", "EditX2=-30", "--click", "Button2"});
    EXPECT_EQ(result.err, "error: Floating point division by zero\n");
    EXPECT_TRUE(allWhite(picture()));
}

// "Start" with no start figure yet runs "Setting" first, so it rolls the default circle.
TEST_F(WheeltracePanel, StartBeforeSettingRunsSettingFirst)
{
    const ScriptResult result = script({"--no-wait", "--click", "Start_Button"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(panel.stepCount(), 320);
    const Bitmap startedAlone = picture();
    // Setting erases everything, so a rolling after it draws the same picture.
    script({"--no-wait", "--click", "Button2", "--click", "Start_Button"});
    EXPECT_EQ(picture(), startedAlone);
}

TEST_F(WheeltracePanel, StartBeforeARefusedSettingDoesNotRoll)
{
    const ScriptResult result = script({"--no-wait", "--set", "EditR1=0", "--click", "Start_Button"});
    EXPECT_EQ(result.err, "error: r = 0: the rolling circle needs a radius other than 0.\n");
    EXPECT_EQ(panel.stepCount(), 0);
    EXPECT_TRUE(allWhite(picture()));
}

TEST_F(WheeltracePanel, DefaultRollingsMake320StepsAndEndOnTheStartFigure)
{
    for (const char* direction : {"+", "-"}) {
        const long long before = panel.stepCount();
        ScriptResult result = script({"--no-wait", "--click", "Button2", "--click", "Start_Button"});
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(panel.stepCount() - before, 320) << direction;
        EXPECT_EQ(picture().pixel(465, 280), (Color{255, 85, 75})) << direction;
        EXPECT_EQ(picture().pixel(480, 300), (Color{255, 85, 75})) << direction;
        script({"--click", "StaticText19"});
    }
}

// A second Start rolls on from where the first ended, over the picture it left.
TEST_F(WheeltracePanel, SecondStartRollsOnWithoutErasing)
{
    script({"--no-wait", "--set", "EditN=0.5", "--click", "Button2", "--click", "Start_Button"});
    EXPECT_EQ(panel.stepCount(), 160);
    EXPECT_NEAR(panel.circle().WheelCentre.x, -20, 1e-9);
    script({"--no-wait", "--click", "Start_Button"});
    EXPECT_EQ(panel.stepCount(), 320);
    EXPECT_NEAR(panel.circle().WheelCentre.x, 20, 1e-9);
    EXPECT_NEAR(panel.circle().WheelCentre.y, 0, 1e-9);
}

// The timer takes its interval from the track bar at each tick: 20 ms at "max" (1), 200 ms
// at "min" (10).
// "Start" during a rolling runs a second rolling inside it, sharing all its state: the
// inner one makes its whole turn, and the outer one then finds the arc rolled at its end
// and ends after the step it was waiting for, where the inner one left the circle.
TEST_F(WheeltracePanel, StartDuringARollingSharesItsStateAndEndsBoth)
{
    constexpr long long StepsBefore = 5;
    bool clicked = false;
    QObject::connect(&panel.timer(), &QTimer::timeout, &panel, [&] {
        if (!clicked && panel.stepCount() == StepsBefore) {
            clicked = true;
            qobject_cast<QPushButton*>(findControl("Start_Button"))->click();
        }
    });
    // Speed 20: a step is pi, 32 steps to a turn around R = 16.
    const ScriptResult result =
        script({"--no-wait", "--set", "EditV2=20", "--click", "Button2", "--click", "Start_Button"});
    EXPECT_EQ(result.err, "");
    ASSERT_TRUE(clicked);
    EXPECT_EQ(panel.stepCount(), StepsBefore + 32 + 1);
    const double theta = StepsBefore * std::numbers::pi / 16;
    EXPECT_NEAR(panel.circle().WheelCentre.x, 20 * std::cos(theta), 1e-9);
    EXPECT_NEAR(panel.circle().WheelCentre.y, 20 * std::sin(theta), 1e-9);
    EXPECT_GT(std::fabs(panel.circle().Travelled), 2 * std::numbers::pi * 16);
}

TEST_F(WheeltracePanel, TrackBarSetsTheTimerIntervalAtTheNextTick)
{
    EXPECT_EQ(panel.timer().interval(), 1000);
    script({"--no-wait", "--set", "EditN=0", "--click", "Start_Button"});
    EXPECT_EQ(panel.timer().interval(), 20);
    script({"--no-wait", "--set", "TrackBar1=10", "--click", "Start_Button"});
    EXPECT_EQ(panel.timer().interval(), 200);
    EXPECT_EQ(panel.stepCount(), 2);
}

TEST(WheeltraceProgram, ExitEndsTheProgramAtOnce)
{
    const ScriptResult result =
        runProgram(WHEELTRACE_PATH, args({"--print", "EditR0", "--click", "Button1", "--print", "EditR1"}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "EditR0=16\n");
}

TEST(WheeltraceProgram, ScriptSavesTheFinishedTrace)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("trace.bmp");
    const ScriptResult result =
        runProgram(WHEELTRACE_PATH, QStringList{"--no-wait", "--click", "Start_Button", "--save-plane", file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    Bitmap saved;
    readBmp(file.toStdString(), saved);
    ASSERT_EQ(saved.width(), 600);
    EXPECT_EQ(saved.pixel(465, 280), (Color{255, 85, 75}));
    // The trace's outermost point, (R + r + p r, 0) rotated by a quarter turn: (0, 26).
    EXPECT_EQ(saved.pixel(300, 40), (Color{0, 50, 50}));
}

// In a comma locale the top of the window is written with a comma, and read back so;
// the defaults, written with the point, work there too.
TEST(WheeltraceProgram, CommaLocaleWritesAndReadsTheWindowWithAComma)
{
    const ScriptResult result =
        runProgram(WHEELTRACE_PATH,
                   args({"--set", "EditX1=-30,5", "--print", "EditY2", "--set", "EditP=1,5", "--click", "Button2"}),
                   120000, {"LC_ALL=cs_CZ.UTF-8"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "EditY2=30,50\n");
    EXPECT_EQ(result.err, "");
    const ScriptResult defaults =
        runProgram(WHEELTRACE_PATH, args({"--click", "Button2"}), 120000, {"LC_ALL=cs_CZ.UTF-8"});
    EXPECT_EQ(defaults.exitCode, 0);
    EXPECT_EQ(defaults.err, "");
}

}  // namespace
