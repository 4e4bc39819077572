#include "programs/halfcircles/HalfcirclesPanel.h"

#include "plane/BmpFile.h"
#include "plane/PlaneView.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr Color Red{255, 0, 0};

// Window -5..5 on 698 pixels: x = 0 is column 349, one unit 69.8 pixels.
// The top of the first semicircle (0, 4.8) is pixel (349, 14); the bottom of the second
// (-0.48, -4.32) is pixel (315, 651).
void expectDefaultChain(const Bitmap& picture)
{
    ASSERT_EQ(picture.width(), 698);
    ASSERT_EQ(picture.height(), 698);
    EXPECT_EQ(picture.pixel(349, 14), Red);
    EXPECT_EQ(picture.pixel(349, 13), (Color{200, 0, 0}));  // the y axis above the circle
    EXPECT_EQ(picture.pixel(315, 651), Red);
    EXPECT_EQ(picture.pixel(315, 652), White);
}

class HalfcirclesPanel : public testing::Test {
protected:
    TForm1 panel;

    const Bitmap& picture() { return panel.plane().Image1(); }
};

TEST_F(HalfcirclesPanel, CaptionsAndDefaults)
{
    const ScriptResult result =
        runScript(args({"--print", "Form1", "--print", "Draw2D", "--print", "Edit1", "--print", "SpinEdit1"}));
    EXPECT_EQ(result.out, "Form1=Půlkružnice\nDraw2D=2D Graphic Plane\nEdit1=0,9\nSpinEdit1=50\n");
    EXPECT_EQ(picture().width(), 698);
}

TEST_F(HalfcirclesPanel, DefaultChainWithThePointSeparator)
{
    const ScriptResult result = runScript(args({"--no-wait", "--set", "Edit1=0.9", "--click", "Button1"}));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(panel.semicirclesDrawn(), 51);
    expectDefaultChain(picture());
    // After the last of the 51 links the centre has moved next to the limit -0.2526.
    EXPECT_NEAR(panel.Cx, -0.2526, 0.05);
}

// The default "0,9" is written with the comma, which is therefore a number in this point
// locale too; a text that is a number with neither separator is still refused.
TEST_F(HalfcirclesPanel, DefaultCommaDrawsInThePointLocaleToo)
{
    ScriptResult result = runScript(args({"--no-wait", "--click", "Button1"}));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(panel.semicirclesDrawn(), 51);
    expectDefaultChain(picture());

    result = runScript(args({"--no-wait", "--set", "Edit1=0,9,", "--click", "Button1"}));
    EXPECT_EQ(result.err, "error: '0,9,' is not a valid floating point value\n");
}

struct FaultyRatio {
    const char* q;
    const char* message;
};

void PrintTo(const FaultyRatio& ratio, std::ostream* os) { *os << '"' << ratio.q << '"'; }

class FaultyRatios : public HalfcirclesPanel, public testing::WithParamInterface<FaultyRatio> {};

TEST_P(FaultyRatios, EndTheDrawingWithTheirMessage)
{
    const ScriptResult result =
        runScript(args({"--no-wait", "--set"}) << QStringLiteral("Edit1=") + QString::fromUtf8(GetParam().q)
                                               << QStringLiteral("--click") << QStringLiteral("Button1"));
    EXPECT_EQ(result.err, std::string("error: ") + GetParam().message + "\n");
    EXPECT_FALSE(panel.drawing());
}

INSTANTIATE_TEST_SUITE_P(Halfcircles, FaultyRatios,
                         testing::Values(FaultyRatio{"", "'' is not a valid floating point value"},
                                         FaultyRatio{"abc", "'abc' is not a valid floating point value"},
                                         FaultyRatio{"nan", "'nan' is not a valid floating point value"},
                                         FaultyRatio{"1e999", "'1e999' is not a valid floating point value"},
                    // The second radius is 4.8e308.
                                         FaultyRatio{"1e308", "Floating point overflow"},
                                         // The second semicircle lies 4.8e300 units away: no pixel column.
                                         FaultyRatio{"1e300", "Invalid floating point operation"}));

TEST_F(HalfcirclesPanel, RatioOneRedrawsOneCircle)
{
    runScript(args({"--no-wait", "--set", "Edit1=1", "--set", "SpinEdit1=100", "--click", "Button1"}));
    EXPECT_EQ(panel.semicirclesDrawn(), 101);
    EXPECT_EQ(picture().pixel(349, 14), Red);  // top, (0, 4.8)
    EXPECT_EQ(picture().pixel(349, 684), Red);  // bottom, (0, -4.8)
}

TEST_F(HalfcirclesPanel, NegativeAndZeroRatiosDrawWithoutFault)
{
    for (const char* q : {"Edit1=-0.9", "Edit1=0"}) {
        const ScriptResult result = runScript(args({"--no-wait", "--set", q, "--click", "Button1"}));
        EXPECT_EQ(result.err, "") << q;
        EXPECT_EQ(panel.semicirclesDrawn(), 51) << q;
    }
}

TEST_F(HalfcirclesPanel, CountIsKeptInItsRangeWhenTheFocusLeaves)
{
    const ScriptResult result =
        runScript(args({"--set", "SpinEdit1=7", "--print", "SpinEdit1", "--set", "SpinEdit1=6000", "--print",
                        "SpinEdit1", "--set", "SpinEdit1=x", "--print", "SpinEdit1"}));
    EXPECT_EQ(result.out, "SpinEdit1=50\nSpinEdit1=5000\nSpinEdit1=50\n");
}

// Stands between the plane and its window and gives the test a turn after every repaint:
// the test acts at an exact semicircle of a running chain, not at a moment in time.
class RepaintWatch : public PlaneView {
public:
    RepaintWatch(Plane& plane, std::function<void()> afterRepaint)
        : plane_(plane), window_(*plane.view()), afterRepaint_(std::move(afterRepaint))
    {
        plane_.setView(this);
    }
    ~RepaintWatch() override { plane_.setView(&window_); }
    RepaintWatch(const RepaintWatch&) = delete;
    RepaintWatch& operator=(const RepaintWatch&) = delete;

    void show() override { window_.show(); }
    void hide() override { window_.hide(); }
    void repaint() override
    {
        window_.repaint();
        afterRepaint_();
    }
    void imageResized() override { window_.imageResized(); }
    void setImage2Visible(bool visible) override { window_.setImage2Visible(visible); }

private:
    Plane& plane_;
    PlaneView& window_;
    std::function<void()> afterRepaint_;
};

// A long chain hands control to the interface in every pause: a second Start meanwhile
// does not restart it, a close stops it at that pause. Both are posted when a chosen
// semicircle is shown, so the pause right after it handles them; under --no-wait that
// pause takes no time but still handles them.
TEST_F(HalfcirclesPanel, LongChainCanBeClosedAndIgnoresStart)
{
    panel.show();
    auto* start = panel.findChild<QPushButton*>(QStringLiteral("Button1"));
    int drawnAtSecondStart = -1;
    std::vector<int> counts;  // the count of drawn semicircles at each change
    RepaintWatch watch(panel.plane(), [&] {
        const int drawn = panel.semicirclesDrawn();
        if (drawn == 0 || (!counts.empty() && counts.back() == drawn))
            return;
        counts.push_back(drawn);
        if (drawn == 3)
            QMetaObject::invokeMethod(
                start,
                [&] {
                    drawnAtSecondStart = panel.semicirclesDrawn();
                    start->click();
                },
                Qt::QueuedConnection);
        if (drawn == 6)
            QMetaObject::invokeMethod(
                &panel, [&] { panel.close(); }, Qt::QueuedConnection);
    });
    const ScriptResult result =
        runScript(args({"--no-wait", "--set", "Edit1=0.9", "--set", "SpinEdit1=5000", "--click", "Button1"}));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(drawnAtSecondStart, 3);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6}));  // one chain, never restarted
    EXPECT_EQ(panel.semicirclesDrawn(), 6);
    EXPECT_FALSE(panel.drawing());
    expectDefaultChain(picture());
}

// In a comma locale the default's comma is the locale's separator; the point is refused.
TEST(HalfcirclesProgram, DefaultsDrawInACommaLocaleAndRejectThePoint)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chain.bmp"));
    const QStringList comma{QStringLiteral("LC_ALL=cs_CZ.UTF-8")};
    ScriptResult result = runProgram(QStringLiteral(HALFCIRCLES_EXECUTABLE),
                                     args({"--no-wait", "--click", "Button1", "--save-plane"}) << file, 60000, comma);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    Bitmap picture;
    readBmp(file.toStdString(), picture);
    expectDefaultChain(picture);

    result = runProgram(QStringLiteral(HALFCIRCLES_EXECUTABLE),
                        args({"--no-wait", "--set", "Edit1=0.9", "--click", "Button1"}), 60000, comma);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "error: '0.9' is not a valid floating point value\n");
}

}  // namespace

// The extra pause comes on top of the designed 50 ms after every semicircle, and changes
// nothing in the picture; the status line meanwhile names the semicircle just drawn.
TEST_F(HalfcirclesPanel, ExtraPauseAndStatusLineFollowEverySemicircle)
{
    std::vector<int> pauses;
    std::vector<QString> shown;
    panel.pauseBetweenSemicircles = [&](int milliseconds) {
        pauses.push_back(milliseconds);
        shown.push_back(panel.Draw2D->parameterText());
    };
    ASSERT_EQ(runScript(args({"--click", "Button1"})).err, "");
    const Bitmap designed = picture();
    EXPECT_EQ(pauses, std::vector<int>(51, 50));
    ASSERT_EQ(shown.size(), 51u);
    EXPECT_EQ(shown.front(), "půlkružnice 1 z 51");
    EXPECT_EQ(shown[16], "půlkružnice 17 z 51");
    EXPECT_EQ(shown.back(), "půlkružnice 51 z 51");

    pauses.clear();
    ASSERT_EQ(runScript(args({"--set", "EditPause=120", "--click", "Button1"})).err, "");
    EXPECT_EQ(pauses, std::vector<int>(51, 170));
    EXPECT_TRUE(picture() == designed);
}
