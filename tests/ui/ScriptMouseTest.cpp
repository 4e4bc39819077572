// The mouse on the picture: --wheel and --drag, and the real wheel and drags over the
// plane window, which a program that explores its window hears in picture pixels.
#include "TestPanel.h"

#include "tests/support/ProgramRun.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ScriptAction::Kind;

// Each parameter is one argument list that breaks the form of --wheel or --drag.
class MalformedMouse : public ::testing::TestWithParam<QStringList> {};

// Both halves matter: an error text is set and the action list is empty, so a caller has nothing
// half-parsed to run.
TEST_P(MalformedMouse, IsRefusedBeforeAnythingRuns)
{
    const ScriptParse parse = parseScript(GetParam());
    EXPECT_FALSE(parse.error.isEmpty());
    EXPECT_TRUE(parse.actions.empty());
}

// The lists cover a missing value, too few or too many numbers, a letter, a blank after a comma, a
// fraction, an unknown button word, a fifth number where the button belongs, and 99999999999,
// which does not fit a 32-bit int. The last argument names the instances case0 to case12 by
// position, so a list inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Arguments, MalformedMouse,
                         ::testing::Values(QStringList{"--wheel"}, QStringList{"--wheel", "1,2"},
                                           QStringList{"--wheel", "1,2,3,4"}, QStringList{"--wheel", "a,2,3"},
                                           QStringList{"--wheel", "1, 2,3"}, QStringList{"--wheel", "1.5,2,3"},
                                           QStringList{"--drag"}, QStringList{"--drag", "1,2,3"},
                                           QStringList{"--drag", "1,2,3,4,up"}, QStringList{"--drag", "1,2,3,4,5"},
                                           QStringList{"--drag", "left"}, QStringList{"--drag", "1,2,3,x,left"},
                                           QStringList{"--wheel", "99999999999,1,1"}),
                         [](const auto& testCase) { return "case" + std::to_string(testCase.index); });

// A drag parses to five numbers: the start, the end and the button, 0 for left and 1 for right.
// The button may be left out: "1,2,300,400" becomes {1, 2, 300, 400, 0}, the same as with ",left".
// Negative coordinates and notches are accepted.
TEST(MouseParse, ReadsPixelsNotchesAndTheButton)
{
    const ScriptParse parse = parseScript({"--wheel", "10,-20,-3", "--drag", "1,2,300,400", "--drag", "5,6,7,8,right",
                                           "--drag", "5,6,7,8,left"});
    ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    ASSERT_EQ(parse.actions.size(), 4u);
    EXPECT_EQ(parse.actions[0].kind, Kind::Wheel);
    EXPECT_EQ(parse.actions[0].numbers, (std::vector<int>{10, -20, -3}));
    EXPECT_EQ(parse.actions[1].kind, Kind::Drag);
    EXPECT_EQ(parse.actions[1].numbers, (std::vector<int>{1, 2, 300, 400, 0}));
    EXPECT_EQ(parse.actions[2].numbers, (std::vector<int>{5, 6, 7, 8, 1}));
    EXPECT_EQ(parse.actions[3].numbers, (std::vector<int>{5, 6, 7, 8, 0}));
}

// Both options are well formed, but no panel is created here, so there is no plane window to
// receive them.
TEST(MouseScript, WithoutAPlaneWindowGivesStatusTwo)
{
    EXPECT_EQ(runScript({"--wheel", "1,1,1"}).exitCode, 2);
    EXPECT_EQ(runScript({"--drag", "1,1,9,9"}).exitCode, 2);
}

// What the plane window reports while exploring.
struct Reports {
    // The picture pixel under the pointer and the signed count of notches.
    std::vector<std::pair<QPoint, int>> wheels;
    // Start pixel, end pixel, and whether the drag means Zoom or Pan.
    std::vector<std::tuple<QPoint, QPoint, PictureDrag>> drags;
};

// Sends Qt events to the plane window's viewport and records what the window signals in reply.
// Exploring is not switched on here; a test that expects reports calls setExploring(true) first.
class PictureMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.show();
        // At actual size one picture pixel is one viewport pixel, which at() relies on; at another
        // zoom its positions would hit other pixels.
        window().showActualSize();
        QObject::connect(&window(), &PlaneWindow::wheelTurned,
                         [this](QPoint pixel, int notches) { reports.wheels.emplace_back(pixel, notches); });
        QObject::connect(&window(), &PlaneWindow::pictureDragged, [this](QPoint from, QPoint to, PictureDrag kind) {
            reports.drags.emplace_back(from, to, kind);
        });
    }

    PlaneWindow& window() { return *panel.Draw2D; }
    QWidget* viewport() { return window().findChild<QScrollArea*>()->viewport(); }

    // Where the picture's pixel (x, y) is in the viewport at 100 %: the image lies at (1, 1).
    QPointF at(int x, int y) { return QPointF(x + 1.5, y + 1.5); }

    // Qt counts wheel angles in eighths of a degree, and 120 is one notch of an ordinary wheel.
    // sendEvent returns after the handlers have run, so a test can read the reports straight away.
    void wheel(QPointF position, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(position, viewport()->mapToGlobal(position), {}, {0, angle}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &event);
    }

    void mouse(QEvent::Type type, QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt's convention for mouse events: a release no longer lists its button among those held,
        // and a move has no causing button but still lists the held one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, position, viewport()->mapToGlobal(position),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }

    // One move straight to the end point is enough; press and release alone would leave out the
    // event that a real drag has between them.
    void dragWith(Qt::MouseButton button, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
    {
        mouse(QEvent::MouseButtonPress, from, button, modifiers);
        mouse(QEvent::MouseMove, to, button, modifiers);
        mouse(QEvent::MouseButtonRelease, to, button, modifiers);
    }

    TestPanel panel;
    Reports reports;
};

TEST_F(PictureMouse, NothingIsReportedUnlessTheProgramExplores)
{
    wheel(at(100, 100), 120);
    dragWith(Qt::LeftButton, at(10, 10), at(200, 200));
    EXPECT_TRUE(reports.wheels.empty());
    EXPECT_TRUE(reports.drags.empty());
}

// Angles become notches: 120 gives 1 and -240 gives -2. Two turns of 60 are half notches that add
// up to one report, so four plain turns make three reports.
TEST_F(PictureMouse, TheWheelIsReportedInWholeNotchesAtThePictureAndCtrlKeepsScalingTheDisplay)
{
    window().setExploring(true);
    wheel(at(100, 200), 120);
    wheel(at(5, 6), -240);
    wheel(at(5, 6), 60);
    wheel(at(5, 6), 60);
    // Read just before the Ctrl turn, so that a larger zoom afterwards can come from that turn
    // alone. The turn must not show up as a fourth report.
    const double zoom = window().zoom();
    wheel(at(5, 6), 120, Qt::ControlModifier);
    ASSERT_EQ(reports.wheels.size(), 3u);
    EXPECT_EQ(reports.wheels[0], std::pair(QPoint(100, 200), 1));
    EXPECT_EQ(reports.wheels[1], std::pair(QPoint(5, 6), -2));
    EXPECT_EQ(reports.wheels[2], std::pair(QPoint(5, 6), 1));
    EXPECT_GT(window().zoom(), zoom);
}

TEST_F(PictureMouse, DragsZoomWithTheLeftButtonAndPanWithTheOthersOrShift)
{
    window().setExploring(true);
    dragWith(Qt::LeftButton, at(10, 20), at(300, 400));
    dragWith(Qt::RightButton, at(300, 300), at(250, 320));
    dragWith(Qt::MiddleButton, at(300, 300), at(250, 320));
    dragWith(Qt::LeftButton, at(300, 300), at(250, 320), Qt::ShiftModifier);
    // A press and release in place is a click, not a drag.
    dragWith(Qt::LeftButton, at(40, 40), at(40, 40));
    // Five drags were sent and four are reported, since the last one ended where it began.
    ASSERT_EQ(reports.drags.size(), 4u);
    EXPECT_EQ(reports.drags[0], std::tuple(QPoint(10, 20), QPoint(300, 400), PictureDrag::Zoom));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(reports.drags[static_cast<std::size_t>(i)],
                  std::tuple(QPoint(300, 300), QPoint(250, 320), PictureDrag::Pan));
}

// The script names picture pixels directly, without the offset that at() adds, and the reports
// carry the same numbers. The drag without a button zooms like a left drag, the one with "right"
// pans.
TEST_F(PictureMouse, TheScriptGoesThroughTheSameHandlers)
{
    window().setExploring(true);
    ASSERT_EQ(runScript({"--wheel", "7,8,-2", "--drag", "1,2,30,40", "--drag", "5,6,7,8,right"}).exitCode, 0);
    ASSERT_EQ(reports.wheels.size(), 1u);
    EXPECT_EQ(reports.wheels[0], std::pair(QPoint(7, 8), -2));
    ASSERT_EQ(reports.drags.size(), 2u);
    EXPECT_EQ(reports.drags[0], std::tuple(QPoint(1, 2), QPoint(30, 40), PictureDrag::Zoom));
    EXPECT_EQ(reports.drags[1], std::tuple(QPoint(5, 6), QPoint(7, 8), PictureDrag::Pan));
}

}  // namespace
