// The world window of the curve plotter under the mouse: the wheel, drags, Home and
// Backspace, through the script's --wheel and --drag (the mouse's own handlers).
#include "CurveplotPanel.h"

#include "plane/ShortDecimal.h"
#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Tests that drive a panel with script arguments and judge it by the texts of its four window
// fields. GoogleTest builds a new fixture for each test, so every test here starts with its own
// panel, while successive runs within a test build on the window the last one left. The helpers
// turn the field texts into numbers and world points into pixels, so zooms can be checked in both
// units. The last test leaves the fixture out and compares pictures saved by two program runs.
class CurveZoom : public ::testing::Test {
protected:
    void SetUp() override { panel.show(); }

    // ASSERT_EQ needs a void function and leaves only this one: after a failed script the calling
    // test is marked failed but still runs on.
    void run(const QStringList& arguments)
    {
        const ScriptResult result = runScript(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    // The order x1, x2, y1, y2 is the one worldWindow() relies on when it fills its result by
    // index.
    QStringList window() const
    {
        return {panel.EditX1->text(), panel.EditX2->text(), panel.EditY1->text(), panel.EditY2->text()};
    }

    // The plane's own evaluator reads the text. A text it rejects fails the test without ending
    // it, and the value is returned all the same.
    double value(const QString& text) const
    {
        std::string error;
        const double v = panel.plane->EvaluateText(text.toStdString(), error);
        EXPECT_TRUE(error.empty()) << text.toStdString();
        return v;
    }

    // Built from the field texts, so the checks include whatever rounding the texts went through.
    WorldWindow worldWindow() const
    {
        const QStringList w = window();
        return {value(w[0]), value(w[1]), value(w[2]), value(w[3])};
    }

    // The column and row at which SetWindow puts a world point.
    int column(const WorldWindow& w, double x) const
    {
        // In a window from -9 to 9 on a plane 656 pixels wide, x = 0 gives 9 * 656 / 18 = 328.
        return static_cast<int>(std::lrint((x - w.x1) * panel.plane->Width() / w.width()));
    }
    // Rows count downwards from y2, so the difference is taken the other way round than in
    // column().
    int row(const WorldWindow& w, double y) const
    {
        return static_cast<int>(std::lrint((w.y2 - y) * panel.plane->Height() / w.height()));
    }

    // The picture window's action of the key: what the key and the context menu run.
    void pressKey(int key)
    {
        for (QAction* action : panel.Draw2D->actions())
            if (action->shortcut() == QKeySequence(key)) {
                action->trigger();
                return;
            }
        // Reached only when no action has the shortcut; otherwise a missing key would pass as a
        // key that does nothing.
        ADD_FAILURE() << "no action for the key " << key;
    }

    TControl_Panel panel;
};

TEST_F(CurveZoom, TheWheelKeepsTheWorldPointUnderThePointer)
{
    run({"--click", "ButtonF"});
    struct Case {
        int x, y, notches;
    };
    // Each case starts from the window the previous one left. Positive notches zoom in and
    // negative ones out: one notch takes a width of 18 to 14.4, and -2 notches divide the width by
    // 0.64.
    for (const Case c : {Case{400, 200, 1}, Case{10, 640, 3}, Case{328, 326, -2}, Case{655, 0, 1}}) {
        const WorldWindow before = worldWindow();
        // The world point under the pointer must be computed before the wheel turns; afterwards it
        // has to land on the same pixel, give or take one.
        const double x = before.x1 + c.x * before.width() / panel.plane->Width();
        const double y = before.y2 - c.y * before.height() / panel.plane->Height();
        run({"--wheel", QString("%1,%2,%3").arg(c.x).arg(c.y).arg(c.notches)});
        const WorldWindow after = worldWindow();
        EXPECT_NEAR(after.width(), before.width() * std::pow(0.8, c.notches), before.width() * 0.01);
        EXPECT_NEAR(column(after, x), c.x, 1) << c.x;
        EXPECT_NEAR(row(after, y), c.y, 1) << c.y;
    }
}

TEST_F(CurveZoom, FieldTextsAreShortAndReadBackExactly)
{
    run({"--click", "ButtonF", "--wheel", "123,456,1", "--wheel", "600,30,4", "--drag", "50,60,500,400"});
    for (const QString& text : window()) {
        EXPECT_LE(text.size(), 9) << text.toStdString();
        // Reading a text and writing its value in the shortest form must give the same text, so no
        // digit is lost or superfluous.
        EXPECT_EQ(shortestDecimal(value(text), '.'), text.toStdString());
    }
}

TEST_F(CurveZoom, ALeftDragZoomsToItsRectangleAndARightDragPans)
{
    run({"--click", "ButtonF"});
    const WorldWindow start = worldWindow();
    // The drag runs from the upper right to the lower left, so the corners have to be put in
    // order. On a plane of 656 by 652 pixels they lie at the quarters, and -9 .. 9 becomes about
    // -4.5 .. 4.5 on both axes.
    run({"--drag", "492,163,164,489"});
    const WorldWindow zoomed = worldWindow();
    const double pixel = start.width() / panel.plane->Width();
    EXPECT_NEAR(zoomed.x1, start.x1 + 164 * pixel, pixel);
    EXPECT_NEAR(zoomed.x2, start.x1 + 492 * pixel, pixel);
    const double pixelY = start.height() / panel.plane->Height();
    EXPECT_NEAR(zoomed.y1, start.y2 - 489 * pixelY, pixelY);
    EXPECT_NEAR(zoomed.y2, start.y2 - 163 * pixelY, pixelY);

    // The picture follows the pointer 100 pixels right and 50 down.
    run({"--drag", "300,300,400,350,right"});
    const WorldWindow panned = worldWindow();
    // The window moves against the pointer in x: with a width of 9 on 656 pixels, 100 pixels are
    // about 1.37, taken from both x1 and x2. Rows grow downwards, so dragging down adds to y1 and
    // y2.
    const double dx = 100 * zoomed.width() / panel.plane->Width();
    const double dy = 50 * zoomed.height() / panel.plane->Height();
    EXPECT_NEAR(panned.x1, zoomed.x1 - dx, zoomed.width() / 1000);
    EXPECT_NEAR(panned.x2, zoomed.x2 - dx, zoomed.width() / 1000);
    EXPECT_NEAR(panned.y1, zoomed.y1 + dy, zoomed.height() / 1000);
    EXPECT_NEAR(panned.y2, zoomed.y2 + dy, zoomed.height() / 1000);
}

TEST_F(CurveZoom, ADragOfNoSizeOrAWheelOverNothingDrawnChangesNothing)
{
    // No command has drawn anything yet, so neither the wheel nor the drag has a picture to
    // replay.
    run({"--wheel", "300,300,1", "--drag", "10,10,300,300"});
    EXPECT_EQ(window(), QStringList({"-9", "9", "-9", "9"}));
    // With a picture drawn, these are the degenerate gestures: rectangles one pixel wide and one
    // pixel high, a pan that ends where it began and a wheel turn of no notches.
    run({"--click", "ButtonF", "--drag", "100,100,101,300", "--drag", "100,100,300,101", "--drag", "5,5,5,5,right",
         "--wheel", "300,300,0"});
    EXPECT_EQ(window(), QStringList({"-9", "9", "-9", "9"}));
}

TEST_F(CurveZoom, HomeReturnsToTheFirstWindowAndBackspaceStepsBack)
{
    run({"--click", "ButtonF", "--wheel", "300,300,1"});
    const QStringList first = window();
    run({"--wheel", "100,500,2"});
    const QStringList second = window();
    run({"--drag", "10,10,200,200"});
    // The first Backspace undoes the drag, the second the wheel turn before it.
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(window(), second);
    pressKey(Qt::Key_Backspace);
    EXPECT_EQ(window(), first);
    // Two more zooms on top of the first one, so Home has to pass several windows at once and
    // leave none to step back to.
    run({"--wheel", "600,600,-1", "--wheel", "50,50,3"});
    pressKey(Qt::Key_Home);
    EXPECT_EQ(window(), QStringList({"-9", "9", "-9", "9"}));
    EXPECT_EQ(panel.zoom->windowsBack(), 0u);
    // A redrawn home window is the picture of the first command.
    const Bitmap home = panel.plane->Image1();
    run({"--click", "Button3", "--click", "ButtonF"});
    EXPECT_TRUE(home == panel.plane->Image1());
}

TEST_F(CurveZoom, ZoomingBeyondShortExactTextsKeepsTheLastWindow)
{
    run({"--click", "ButtonF"});
    QStringList last;
    // Forty notches shrink the window to about 0.00013 of its width. The loop ends once a turn
    // leaves the texts unchanged; if all 12 rounds still changed them, the comparison below fails.
    for (int i = 0; i < 12 && last != window(); ++i) {
        last = window();
        run({"--wheel", "321,123,40"});
    }
    EXPECT_EQ(window(), last);
    // Unchecked, 800 notches outwards would widen the window about 1e77 times; wherever the zoom
    // stops, the limits must stay ordered and finite.
    for (int i = 0; i < 20; ++i)
        run({"--wheel", "321,123,-40"});
    const WorldWindow huge = worldWindow();
    EXPECT_LT(huge.x1, huge.x2);
    EXPECT_TRUE(std::isfinite(huge.x1) && std::isfinite(huge.y2));
}

TEST_F(CurveZoom, AWindowTheProgramRefusesGetsItsMessageAndThePreviousWindowStays)
{
    run({"--click", "ButtonF", "--wheel", "300,300,1"});
    const QStringList before = window();
    QPushButton refuse;
    refuse.setObjectName("RefuseZoom");
    refuse.show();
    // The script clicks this button by its object name, which brings zoomTo a window with x1 = 2
    // above x2 = 1 in the middle of a script run.
    QObject::connect(&refuse, &QPushButton::clicked, [this] { panel.zoom->zoomTo({2, 1, -9, 9}); });
    const ScriptResult result = runScript({"--click", "RefuseZoom"});
    EXPECT_EQ(result.err, "error: Nepřípustné rozměry výstupního okna: musí platit x1 < x2 a y1 < y2.\n");
    EXPECT_EQ(window(), before);
}

// A formula that does not compile says so once: the zooms replay its command (it had set
// its window and drawn the axes) without opening the box again.
TEST_F(CurveZoom, AReplayDoesNotRepeatTheBoxesOfTheRunItReplays)
{
    const ScriptResult result = runScript({"--click", "ButtonF", "--set", "EditFce=2x+1", "--click", "ButtonF",
                                           "--wheel", "300,300,1", "--drag", "100,100,400,400"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(QString::fromStdString(result.err).count(QStringLiteral("error:")), 1) << result.err;
    // Without this check, zooms that did nothing would also leave just one error.
    EXPECT_NE(window(), QStringList({"-9", "9", "-9", "9"}));
}

TEST_F(CurveZoom, AZoomDuringAMotionStopsItAndDrawsItWholeInTheNewWindow)
{
    int frames = 0;
    bool zoomed = false;
    QObject::connect(&panel, &TControl_Panel::frameShown, [&] { ++frames; });
    panel.pauseBetweenFrames = [&](int) {
        // The flag limits the hook to one wheel turn, even if it is called again while the count
        // is still 2.
        if (frames == 2 && !zoomed) {
            zoomed = true;
            panel.Draw2D->turnWheel({300, 300}, 1);
        }
    };
    run({"--set", "EditPause=10", "--set", "EditK2=6", "--check", "CheckBox1=on", "--set", "EditFce=k*sin(x)",
         "--click", "ButtonF"});
    // The wheel turn ends the motion after its second frame, but the fields keep the old window
    // until events are processed.
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(window(), QStringList({"-9", "9", "-9", "9"}));
    // The zoom follows once the motion has ended: k = 1 .. 6 and the last curve once more.
    QCoreApplication::processEvents();
    EXPECT_NE(window(), QStringList({"-9", "9", "-9", "9"}));
    EXPECT_EQ(frames, 2 + 7);
}

TEST_F(CurveZoom, AMotionTheUserStoppedIsRedrawnAsFarAsItGot)
{
    int frames = 0;
    QObject::connect(&panel, &TControl_Panel::frameShown, [&] {
        if (++frames == 3)
            panel.Button5->click();
    });
    run({"--set", "EditK2=6", "--check", "CheckBox1=on", "--set", "EditFce=k*sin(x)", "--click", "ButtonF"});
    EXPECT_EQ(frames, 3);
    run({"--wheel", "300,300,1"});
    // The replay shows three frames again, not the six that k = 1 .. 6 would give.
    EXPECT_EQ(frames, 6);
}

// The replayed picture is the one that the new window's texts and the same commands give
// by hand in a fresh run, to the byte.
TEST(CurveZoomReplay, IsThePictureOfTheSameFieldsTypedByHand)
{
    QTemporaryDir folder;
    const QString zoomed = folder.filePath("zoomed.bmp"), typed = folder.filePath("typed.bmp");
    const QStringList commands{"--click", "ButtonF",         "--dialog", "#10A020", "--click", "Button4",
                               "--check", "RadioButton2=on", "--click",  "ButtonR", "--set",   "EditImpl=x*x+y*y-20",
                               "--click", "Button0"};
    const ScriptResult first =
        runProgram(CURVEPLOT_PATH,
                   commands + QStringList{"--wheel", "400,200,2", "--drag", "80,90,500,420", "--drag",
                                          "300,300,340,280,right", "--print", "EditX1", "--print", "EditX2", "--print",
                                          "EditY1", "--print", "EditY2", "--save-plane", zoomed});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    QStringList typedWindow;
    // Each printed line has the form name=value, which --set takes as it is; four lines give the
    // eight arguments checked below.
    for (const QString& line : QString::fromStdString(first.out).split('\n', Qt::SkipEmptyParts))
        typedWindow << "--set" << line;
    ASSERT_EQ(typedWindow.size(), 8);
    // The window is typed before the commands, so each of them draws straight into it, without any
    // zoom.
    const ScriptResult second = runProgram(CURVEPLOT_PATH, typedWindow + commands + QStringList{"--save-plane", typed});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    QFile a(zoomed), b(typed);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray zoomedBytes = a.readAll();
    // 656 * 652 pixels of 3 bytes plus 54 bytes of headers; the size shows that a whole picture
    // was saved before the two are compared.
    EXPECT_EQ(zoomedBytes.size(), 1283190);
    EXPECT_TRUE(zoomedBytes == b.readAll());
    // Had the zooms left the window alone, both pictures would agree without testing a replay.
    EXPECT_NE(typedWindow[1], "EditX1=-9");
}

}  // namespace
