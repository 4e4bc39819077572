// The window of levelsets and zeroset under the mouse: texts that read back exactly
// through the six-byte real, the replayed picture against the same fields typed by hand,
// and a zoom that comes during a drawing.
#include "common/FieldReaders.h"
#include "programs/levelsets/LevelCommands.h"
#include "programs/levelsets/LevelsetsPanel.h"
#include "programs/levelsets/ZerosetPanel.h"
#include "tests/support/ZoomReplay.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

std::optional<double> readWindow(const std::string& text) { return readWindowNumber(text); }

TEST(ZerosetZoom, TheReplayIsThePictureOfTheSameFieldsTypedByHand)
{
    // Two formulas are drawn before the mouse is used because zeroset collects its drawings until
    // Button4, so a replay that repeated just the last one would lose the tangent.
    expectZoomedIsTyped<zeroset::TControl_Panel>(
        {"--click", "Button1", "--set", "EditEq=x*x+y*y-4", "--click", "Button1"},
        {"--wheel", "500,200,2", "--drag", "100,120,600,500", "--drag", "300,300,250,380,right"}, readWindow, '.');
}

TEST(LevelsetsZoom, TheReplayIsThePictureOfTheSameFieldsTypedByHand)
{
    // One drawing is enough here: Button1 of levelsets makes both images white first, so there is
    // no earlier picture to collect.
    expectZoomedIsTyped<levelsets::TControl_Panel>({"--click", "Button1"},
                                                   {"--wheel", "250,100,3", "--drag", "40,60,400,300"}, readWindow,
                                                   '.');
}

TEST(ZerosetZoom, ClearStartsThePictureAgainAndHomeRedrawsTheFirstWindow)
{
    zeroset::TControl_Panel panel;
    panel.show();
    // Button4 wipes the default tangent, so before holds x-y alone; the picture compared at the
    // end would differ if home() still replayed the tangent.
    runOrFail({"--click", "Button1", "--click", "Button4", "--set", "EditEq=x-y", "--click", "Button1"});
    const Bitmap before = panel.planeWindow()->shownBitmap();
    runOrFail({"--wheel", "350,350,1", "--wheel", "10,10,-2"});
    EXPECT_NE(zoomWindowTexts(), QStringList({"-5", "5", "-5", "5"}));
    runOrFail({"--click", "Button4"});
    EXPECT_EQ(panel.zoom->windowsBack(), 0u);
    // Clear has left no window to go back to, so typing -5 to 5 and drawing makes that the first
    // window, to which home() returns after the one wheel turn.
    runOrFail({"--set", "EditX1=-5", "--set", "EditX2=5", "--set", "EditY1=-5", "--set", "EditY2=5", "--click",
               "Button1", "--wheel", "100,100,1"});
    panel.zoom->home();
    EXPECT_EQ(zoomWindowTexts(), QStringList({"-5", "5", "-5", "5"}));
    EXPECT_TRUE(before == panel.planeWindow()->shownBitmap());
}

TEST(LevelsetsZoom, AZoomDuringADrawingStopsItAndDrawsTheNewWindowWhole)
{
    levelsets::TControl_Panel panel;
    panel.show();
    runOrFail({"--click", "Button1"});
    const Bitmap defaults = panel.planeWindow()->shownBitmap();
    // The wheel turns while the drawing lets events in after one of its rows.
    bool stopped = false, turned = false;
    // With interval 0 the timer fires whenever the drawing lets events in; commandRunning() holds
    // the turn back until a command runs, and turned keeps it to a single turn.
    QTimer wheel;
    QObject::connect(&wheel, &QTimer::timeout, [&] {
        if (turned || !panel.zoom->commandRunning())
            return;
        turned = true;
        panel.planeWindow()->turnWheel({250, 250}, 1);
        stopped = panel.stopRequested();
    });
    wheel.start(0);
    runOrFail({"--click", "Button1"});
    wheel.stop();
    EXPECT_TRUE(turned && stopped);
    QCoreApplication::processEvents();
    const QStringList zoomed = zoomWindowTexts();
    EXPECT_NE(zoomed, QStringList({"-1", "3", "-0.5", "3.5"}));
    const Bitmap replayed = panel.planeWindow()->shownBitmap();
    EXPECT_FALSE(replayed == defaults);
    // Typing the zoomed texts and drawing undisturbed gives the whole picture; a replay that
    // stopped part way would differ from it.
    runOrFail(typingWindow(zoomed) + QStringList{"--click", "Button1"});
    EXPECT_TRUE(replayed == panel.planeWindow()->shownBitmap());
}

}  // namespace
