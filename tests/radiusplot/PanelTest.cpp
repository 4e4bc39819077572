/*
 * Runs the radiusplot panel through script mode and checks what a user would see: texts, picture,
 * colours and messages. The fixture builds a new panel for each test, so a test starts from the
 * default fields and the start-up picture. A script's steps act on that panel in the order they
 * are listed, and its messages come back as text in the result. Pixels are then counted by colour,
 * which works because curve, axes, areas and frame are drawn in different colours.
 */
#include "programs/radiusplot/RadiusplotPanel.h"

#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <string>

namespace {

constexpr Color Blue200{0, 0, 200};
// Each channel of Blue200 taken from 255: 255, 255 and 255 - 200 = 55.
constexpr Color Complement{255, 255, 55};
constexpr Color AxisColour{200, 0, 0};
constexpr Color Red{255, 0, 0};

class RadiusplotPanel : public testing::Test {
protected:
    TControl_Panel panel;

    const Bitmap& picture() { return panel.plane().Image1(); }
    // The colour the plane would draw with next. It can differ from the indicator once areas have
    // been drawn.
    Color colour() { return {panel.plane().Red, panel.plane().Green, panel.plane().Blue}; }
    // Pauses take no time: the pictures are the same.
    ScriptResult script(std::initializer_list<const char*> list)
    {
        return runScript(QStringList{"--no-wait"} + args(list));
    }
    Color indicator()
    {
        // The indicator is judged by its picture: one pixel at (40, 12) stands for the whole
        // swatch.
        const QImage image = findControl("ColorIndicator")->property("pixmap").value<QPixmap>().toImage();
        const QColor c = image.pixelColor(40, 12);
        return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
};

TEST_F(RadiusplotPanel, CaptionsAndDefaultsAreThePanelsOwn)
{
    EXPECT_EQ(panel.windowTitle(), "Control_Panel");
    EXPECT_EQ(panel.Draw2D->windowTitle(), "Radius Plot");
    // The texts are compared exactly, the trailing blank of RadioButton1 included. They hold Czech
    // letters, so they are converted from UTF-8 before the comparison.
    const std::pair<const char*, const char*> captions[] = {{"Button1", "Kresli"},
                                                            {"Button3", "Vymaž"},
                                                            {"Button2", "Konec"},
                                                            {"Button4", "Barva"},
                                                            {"RadioButton1", "prostá parametrizace "},
                                                            {"RadioButton2", "parametrizace obloukem"},
                                                            {"RadioButton3", "parametrizace plochou"},
                                                            {"CheckBox1", "zobraz osy"},
                                                            {"CheckBox2", "zobraz plochy"}};
    for (auto [name, caption] : captions)
        EXPECT_EQ(qobject_cast<QAbstractButton*>(findControl(name))->text(), QString::fromUtf8(caption)) << name;
    const std::pair<const char*, const char*> texts[] = {{"EditEq", "-1/(1+0.8*cos(t))"},
                                                         {"EditX1", "-2"},
                                                         {"EditX2", "6"},
                                                         {"EditY1", "-4"},
                                                         {"EditY2", "4"},
                                                         {"EditFi1", "-pi"},
                                                         {"EditFi2", "pi"},
                                                         {"EditSeg", "500"}};
    for (auto [name, text] : texts)
        EXPECT_EQ(qobject_cast<QLineEdit*>(findControl(name))->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(picture().width(), 700);
    EXPECT_EQ(picture().height(), 700);
    EXPECT_EQ(colour(), Blue200);
    EXPECT_EQ(indicator(), Blue200);
}

// The framed clear at start-up outlines in the dialog's colour, still black then.
TEST_F(RadiusplotPanel, StartUpFrameIsBlackAndLeavesTheLastColumnAndRow)
{
    // Both ends and the middle of each side. In the 700 by 700 picture the frame spans 0 to 698,
    // and column and row 699 lie outside it.
    for (int i : {0, 350, 698}) {
        EXPECT_EQ(picture().pixel(0, i), Black) << i;
        EXPECT_EQ(picture().pixel(698, i), Black) << i;
        EXPECT_EQ(picture().pixel(i, 0), Black) << i;
        EXPECT_EQ(picture().pixel(i, 698), Black) << i;
        EXPECT_EQ(picture().pixel(699, i), White) << i;
        EXPECT_EQ(picture().pixel(i, 699), White) << i;
    }
    EXPECT_EQ(picture().pixel(1, 1), White);
    EXPECT_EQ(picture().pixel(697, 697), White);
}

TEST_F(RadiusplotPanel, ClearWithRedChosenLeavesARedFrameAndKeepsTheColour)
{
    const ScriptResult result =
        script({"--click", "Button1", "--dialog", "#FF0000", "--click", "Button4", "--click", "Button3"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    for (int i : {0, 100, 698}) {
        EXPECT_EQ(picture().pixel(0, i), Red) << i;
        EXPECT_EQ(picture().pixel(i, 0), Red) << i;
        EXPECT_EQ(picture().pixel(698, i), Red) << i;
        EXPECT_EQ(picture().pixel(i, 698), Red) << i;
    }
    // The x axis reached the last column at row 350; that pixel keeps its colour.
    EXPECT_EQ(picture().pixel(699, 350), AxisColour);
    // No pixel of the blue curve may survive, inside the frame or in the column and row outside
    // it.
    EXPECT_EQ(countOf(picture(), Blue200), 0);
    // The outline of a 699 by 699 square: four sides of 699 less the four corners counted twice, 4
    // * 698 = 2792. It also shows that nothing was drawn in red apart from the frame.
    EXPECT_EQ(countOf(picture(), Red), 4 * 698);
    EXPECT_EQ(colour(), Red);
    EXPECT_EQ(indicator(), Red);
}

TEST_F(RadiusplotPanel, CancelledColourDialogKeepsTheColour)
{
    const ScriptResult result = script({"--dialog", "cancel", "--click", "Button4"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(colour(), Blue200);
    EXPECT_EQ(indicator(), Blue200);
}

TEST_F(RadiusplotPanel, DefaultDrawingIsTheEllipseInBlue)
{
    const ScriptResult result = script({"--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The default formula is a conic of eccentricity 0.8, hence an ellipse. Its radius at t = -pi
    // is -1 / 0.2 = -5, the point x = 5, and at t = 0 it is -1 / 1.8, x about -0.56, so the curve
    // fits the default window. The bounds are loose on purpose: they tell a drawn curve and axes
    // from missing ones without fixing each pixel.
    EXPECT_GT(countOf(picture(), Blue200), 1000);
    EXPECT_GT(countOf(picture(), AxisColour), 700);
    EXPECT_EQ(colour(), Blue200);
}

TEST_F(RadiusplotPanel, AreasByAreaAlternateAndTheNextDrawingStartsInTheColourLeft)
{
    const ScriptResult result = script({"--check", "RadioButton3=on", "--check", "CheckBox2=on", "--click", "Button1",
                                        "--print", "RadioButton1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Choosing RadioButton3 switches RadioButton1 off, as the two belong to one group.
    EXPECT_EQ(result.out, "RadioButton1=off\n");
    EXPECT_GT(countOf(picture(), Blue200), 20000);
    EXPECT_GT(countOf(picture(), Complement), 20000);
    // Areas alternate between the colour and its complement, and the plane keeps the one used
    // last. Either is accepted here, as it depends on the number of areas drawn.
    const Color left = colour();
    EXPECT_TRUE(left == Blue200 || left == Complement);
    EXPECT_EQ(indicator(), Blue200);  // the indicator shows the colour chosen last
}

// One field, the faulty text put into it and the message expected after "error: ". The other
// fields keep their defaults.
struct Refusal {
    const char* field;
    const char* text;
    const char* error;
};

// Adds the parameter to the panel fixture. WithParamInterface is used because TestWithParam would
// bring in testing::Test a second time.
class RadiusplotRefusals : public RadiusplotPanel, public testing::WithParamInterface<Refusal> {};

// Every field takes any text; a text that cannot be used is reported and nothing of the
// curve is drawn.
TEST_P(RadiusplotRefusals, FaultyFieldIsReportedAndNoCurveDrawn)
{
    const Refusal r = GetParam();
    // A named string, because script takes plain character pointers and the text must live until
    // the call returns.
    const std::string set = std::string(r.field) + "=" + r.text;
    const ScriptResult result = script({"--set", set.c_str(), "--click", "Button1"});
    // A message from the panel is not a failure of the script, so the exit code stays 0.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, std::string("error: ") + r.error + "\n");
    // Frame and axes have other colours, so a single blue pixel would mean that part of the curve
    // was drawn.
    EXPECT_EQ(countOf(picture(), Blue200), 0);
}

// Some faults show only against the defaults: EditFi1 = pi meets t2 = pi and leaves an empty
// interval, and EditX2 = -2 meets x1 = -2 and leaves a window of no width. A count of 0.9 is cut
// to 0 and so gives the same message as 0.
INSTANTIATE_TEST_SUITE_P(Cases, RadiusplotRefusals,
                         testing::Values(Refusal{"EditEq", "-1/(1+0.8*cos(t)", "Chybny vyraz"},
                                         Refusal{"EditEq", "sqrt(t)", "Záporný argument odmocniny"},
                                         Refusal{"EditFi1", "1/0", "Dělení nulou"},
                                         Refusal{"EditFi2", "2*(pi", "Chybny vyraz"},
                                         Refusal{"EditFi2", "pi+", "Range check error"},
                                         Refusal{"EditFi1", "pi", "Interval parametru t je prázdný: t1 = t2."},
                                         Refusal{"EditX1", "-2,5x", "'-2,5x' is not a valid floating point value"},
                                         Refusal{"EditY2", "", "'' is not a valid floating point value"},
                                         Refusal{"EditSeg", "0", "Floating point division by zero"},
                                         Refusal{"EditSeg", "0.9", "Floating point division by zero"},
                                         Refusal{"EditSeg", "-500", "Pro t1 < t2 musí být počet segmentů kladný."},
                                         Refusal{"EditSeg", "1e20", "Invalid floating point operation"},
                                         Refusal{"EditX2", "-2", "Floating point division by zero"}));

// Under --details the box tells where: the sample t of a domain error (the first is t1 = -pi),
// the place in an interval field where its formula goes wrong, which then has the cursor.
TEST_F(RadiusplotPanel, BoxesTellTheSampleAndThePlaceInTheField)
{
    ScriptResult result = runScript({"--details", "--set", "EditEq=sqrt(t)", "--click", "Button1"});
    EXPECT_EQ(result.err, "error: Záporný argument odmocniny\ndetail: pro t = -3.141592653589793\n");
    // The panel keeps its fields between runs, so the formula from the first run is replaced by a
    // harmless one. Only the interval field is then at fault.
    result = runScript({"--details", "--set", "EditEq=1", "--set", "EditFi2=pi+", "--click", "Button1"});
    EXPECT_EQ(result.err, "error: Range check error\ndetail: Chyba je na vyznačeném místě: pi+▸\n");
    auto* field = qobject_cast<QLineEdit*>(findControl("EditFi2"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(panel.focusWidget(), field);
    // Behind the three characters of "pi+", where the detail text puts its mark.
    EXPECT_EQ(field->cursorPosition(), 3);
}

// t from pi down to -pi: the first point already lies past t2, so one segment is drawn and
// the drawing ends without a message.
TEST_F(RadiusplotPanel, ReversedIntervalDrawsOneSegment)
{
    const ScriptResult result = script({"--set", "EditFi1=pi", "--set", "EditFi2=-pi", "--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Both bounds matter: no blue pixel would mean that nothing was drawn, ten or more that the
    // drawing went on past the first segment.
    const int blue = countOf(picture(), Blue200);
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, 10);
}

TEST_F(RadiusplotPanel, SegmentCountIsCutTowardZero)
{
    // 2.9 segments draw as 2: t advances by 2 pi / 10 a step.
    const ScriptResult result = script({"--set", "EditSeg=2.9", "--click", "Button1"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // HW holds the step in t. Two segments take ten steps over the interval of 2 pi; rounding 2.9
    // up to 3 would give another step.
    EXPECT_DOUBLE_EQ(panel.plane().HW, 2 * 3.141592653589793 / 10);
}

}  // namespace
