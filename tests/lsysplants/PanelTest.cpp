/*
 * Drives the plant panel by control name and judges it by the pixels of its plane, by what it
 * prints or reports, and by the seed its random generator is left with. Within the test process a
 * panel must exist before runScript, which finds the controls by name; the program tests start the
 * built executable instead and compare the bitmaps it saves. blackPixels turns a picture into a
 * set that can be compared with pixel runs worked out by hand. Pictures add up until Button3 is
 * clicked, and the generator goes on from drawing to drawing, so the order of clicks in a script
 * matters.
 */
#include "programs/lsysplants/LsysplantsPanel.h"

#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;  // column, row
using PixelSet = std::set<Pixel>;

// A set makes the comparison independent of the drawing order and of how often a pixel was
// painted; other colours are passed over, which is what onlyBlackAndWhite is for.
PixelSet blackPixels(const Bitmap& bitmap)
{
    PixelSet pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == Black)
                pixels.insert({x, y});
    return pixels;
}

bool onlyBlackAndWhite(const Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != Black && bitmap.pixel(x, y) != White)
                return false;
    return true;
}

// The pixels of a vertical or horizontal run, both ends included.
PixelSet run(Pixel from, Pixel to)
{
    PixelSet pixels;
    // Taking the smaller and the larger coordinate lets the ends come in either order; ends that
    // differ in both coordinates would give a filled rectangle.
    for (int x = std::min(from.first, to.first); x <= std::max(from.first, to.first); ++x)
        for (int y = std::min(from.second, to.second); y <= std::max(from.second, to.second); ++y)
            pixels.insert({x, y});
    return pixels;
}

PixelSet operator+(PixelSet a, const PixelSet& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Each test gets a new panel, so its plane is white and its generator at the start seed when the
// first drawing begins.
class LsysplantsPanel : public testing::Test {
protected:
    TForm1 panel;

    const Bitmap& picture() { return panel.plane().Image1(); }

    ScriptResult script(std::initializer_list<const char*> list) { return runScript(args(list)); }

    // An unrotated drawing of `axiom` at n = 0 in the window -2..2 x -2..2: the origin is
    // pixel (450, 450) and one world unit is 225 pixels.
    ScriptResult drawAxiom(const char* axiom, const char* angle = "90")
    {
        // n = 0 keeps the axiom unsubstituted and amplitude 0 keeps the segments where the
        // geometry puts them. Nothing is cleared, so a second call draws over the first.
        return runScript(args({"--set", "EditX1=-2", "--set", "EditX2=2", "--set", "EditY1=-2", "--set", "EditY2=2",
                               "--set", "SpinEdit1=0", "--set", "EditRandom=0", "--set"})
                         << QStringLiteral("EditAngle=") + QString::fromUtf8(angle) << QStringLiteral("--set")
                         << QStringLiteral("EditAxiom=") + QString::fromUtf8(axiom) << QStringLiteral("--click")
                         << QStringLiteral("Button1"));
    }
};

TEST_F(LsysplantsPanel, StartsWithAWhite900By900Plane)
{
    EXPECT_EQ(picture().width(), 900);
    EXPECT_EQ(picture().height(), 900);
    EXPECT_TRUE(blackPixels(picture()).empty());
}

TEST_F(LsysplantsPanel, SierpinskiPresetWithoutSubstitutionIsOneVerticalUnitSegment)
{
    const ScriptResult result = script({"--check", "RadioButton1=on", "--click", "Button1", "--print", "SpinEdit1"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "SpinEdit1=0\n");
    // Window -0.8..1 x -0.2..1.6: x = 0 is column 400, y = 0 row 800, y = 1 row 300; the
    // line leaves out its last pixel.
    EXPECT_EQ(blackPixels(picture()), run({400, 301}, {400, 800}));
    EXPECT_TRUE(onlyBlackAndWhite(picture()));
}

struct AxiomPicture {
    const char* name;
    const char* axiom;
    PixelSet expected;
};

void PrintTo(const AxiomPicture& picture, std::ostream* os) { *os << picture.axiom; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// beside the one of the fixture.
class AxiomPictures : public LsysplantsPanel, public testing::WithParamInterface<AxiomPicture> {};

TEST_P(AxiomPictures, DrawExactlyTheseSegments)
{
    const ScriptResult result = drawAxiom(GetParam().axiom);
    EXPECT_EQ(result.err, "");
    // Each line leaves out its end pixel. For F+F the first covers rows 450 to 226 of column 450,
    // and the second starts at (450, 225), fills the gap and stops at column 226.
    EXPECT_EQ(blackPixels(picture()), GetParam().expected);
}

// Origin (450, 450); (0, 1) is (450, 225); (-1, 1) is (225, 225); (0, 2) is (450, 0).
INSTANTIATE_TEST_SUITE_P(
    Turtle, AxiomPictures,
    testing::Values(AxiomPicture{"PlusTurnsLeft", "F+F", run({450, 226}, {450, 450}) + run({226, 225}, {450, 225})},
                    AxiomPicture{"MinusTurnsRight", "F-F", run({450, 226}, {450, 450}) + run({450, 225}, {674, 225})},
                    AxiomPicture{"BracketsRestorePositionAndHeading", "F(+F)F",
                                 run({450, 1}, {450, 450}) + run({226, 225}, {450, 225})},
                    AxiomPicture{"LowerCaseFMovesWithoutALine", "fF", run({450, 1}, {450, 225})},
                    AxiomPicture{"SquareBracketsAndBlanksAreIgnored", "F[+] F",
                                 run({450, 226}, {450, 450}) + run({226, 225}, {450, 225})},
                    AxiomPicture{"UnmatchedClosingBracketChangesNothing", ")F)", run({450, 226}, {450, 450})},
                    AxiomPicture{"OnlyTheAxiomAtNZero", "G", run({450, 226}, {450, 450})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LsysplantsPanel, DrawWithoutClearDrawsOverThePreviousPicture)
{
    drawAxiom("F+F");
    drawAxiom("F-F");
    // The upright stroke is common to both drawings; the left and right arms show that the second
    // did not erase the first.
    EXPECT_EQ(blackPixels(picture()),
              run({450, 226}, {450, 450}) + run({226, 225}, {450, 225}) + run({450, 225}, {674, 225}));
    script({"--click", "Button3"});
    EXPECT_TRUE(blackPixels(picture()).empty());
}

TEST_F(LsysplantsPanel, PresetsFillTheFieldsAndKeepRandomAndSometimesTheSpinEdit)
{
    // The options run in order, so each print shows the fields as the preset checked before it
    // left them: RadioButton4 keeps the 4 and the 0.3 set by hand, while RadioButton2 replaces the
    // 4 in SpinEdit1 with 6.
    const ScriptResult result =
        script({"--set",   "EditRandom=0.3", "--set",   "SpinEdit1=4",     "--check", "RadioButton4=on",
                "--print", "EditRuleF",      "--print", "EditAngle",       "--print", "SpinEdit1",
                "--print", "EditRandom",     "--check", "RadioButton2=on", "--print", "EditLength",
                "--print", "SpinEdit1",      "--print", "EditY2"});
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "EditRuleF=G-((F)+F)+G(+GF)-F\nEditAngle=22,5\nSpinEdit1=4\nEditRandom=0.3\n"
                          "EditLength=2/3\nSpinEdit1=6\nEditY2=1.9\n");
    EXPECT_TRUE(blackPixels(picture()).empty());  // a preset draws nothing
}

TEST_F(LsysplantsPanel, SecondDrawingWithAmplitudeDiffersFromTheFirst)
{
    script({"--check", "RadioButton2=on", "--set", "SpinEdit1=3", "--set", "EditRandom=0.02", "--click", "Button1"});
    const PixelSet first = blackPixels(picture());
    // Button3 whitens the plane but does not restart the generator, so the same fields give other
    // disturbances.
    script({"--click", "Button3", "--click", "Button1"});
    // With an empty first picture the comparison below would prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_NE(blackPixels(picture()), first);
}

TEST_F(LsysplantsPanel, RejectedFormulaFieldsAreNotReported)
{
    const ScriptResult result = script({"--set", "SpinEdit1=1", "--set", "EditRandom=1/0", "--click", "Button1"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.find("Dělení nulou"), std::string::npos) << result.err;
}

TEST_F(LsysplantsPanel, AngleThatIsNoNumberEndsTheDrawingWithTheFieldText)
{
    // The second character is the letter O, not a zero.
    const ScriptResult result = script({"--set", "EditAngle=2O", "--click", "Button1"});
    EXPECT_EQ(result.err, "error: '2O' is not a valid floating point value\n");
    EXPECT_TRUE(blackPixels(picture()).empty());
}

TEST_F(LsysplantsPanel, StringTooLongForMemoryIsRefusedWithAMessage)
{
    const ScriptResult result =
        script({"--set", "EditRuleF=FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "--set", "SpinEdit1=10", "--click", "Button1"});
    // The F count is multiplied by the rule's length in each of the ten substitutions. Just the
    // start of the message is compared, because the text goes on after it.
    EXPECT_THAT(result.err, testing::HasSubstr("error: The substituted string would be longer than"));
    EXPECT_TRUE(blackPixels(picture()).empty());
}

TEST_F(LsysplantsPanel, StopEndsARunningDrawingAndKeepsWhatIsDrawn)
{
    // Plant 3 at n = 10 has 2,619,904 steps; the Stop click waits in the queue and arrives
    // with the first events the drawing lets through.
    script({"--check", "RadioButton4=on", "--set", "EditAngle=22.5", "--set", "SpinEdit1=10"});
    QTimer::singleShot(0, &panel, [this] { panel.findChild<QPushButton*>("Button2")->click(); });
    // Called directly, the handler returns when the walk has ended; the click queued above runs
    // inside it.
    panel.Button1Click();
    EXPECT_TRUE(panel.StopRequested);
    EXPECT_FALSE(panel.drawing());
    EXPECT_FALSE(blackPixels(picture()).empty());

    // A full walk takes six values a step, 6 * 2619904 = 15719424 from seed 0, which is less than
    // the generator's period of 2^32. A seed that is neither this one nor 0 therefore shows that
    // the walk began and did not finish.
    RandomGenerator full;
    for (long i = 0; i < 6L * 2619904; ++i)
        full.next();
    EXPECT_NE(panel.random().seed(), full.seed());
    EXPECT_NE(panel.random().seed(), 0u);
    // Drawing again after a Stop starts afresh.
    script({"--set", "SpinEdit1=0", "--click", "Button1"});
    EXPECT_FALSE(panel.StopRequested);
}

TEST_F(LsysplantsPanel, DrawDuringADrawingIsIgnoredAndDoesNotUndoStop)
{
    script({"--check", "RadioButton4=on", "--set", "EditAngle=22.5", "--set", "SpinEdit1=10"});
    // Both flags start at the value that fails the test, so it also fails if the queued function
    // never runs.
    bool wasDrawing = false;
    bool drawWasEnabled = true;
    QTimer::singleShot(0, &panel, [&] {
        wasDrawing = panel.drawing();
        drawWasEnabled = panel.findChild<QPushButton*>("Button1")->isEnabled();
        panel.findChild<QPushButton*>("Button2")->click();
        // A click() on the disabled button does nothing, so the second start has to go through the
        // handler itself.
        panel.Button1Click();  // would clear the Stop and start a second walk inside the first
    });
    panel.Button1Click();
    EXPECT_TRUE(wasDrawing);
    EXPECT_FALSE(drawWasEnabled);
    EXPECT_TRUE(panel.StopRequested);
    EXPECT_TRUE(panel.findChild<QPushButton*>("Button1")->isEnabled());
    RandomGenerator full;
    for (long i = 0; i < 6L * 2619904; ++i)
        full.next();
    EXPECT_NE(panel.random().seed(), full.seed());
}

// The program as a user starts it, in a locale of its own.
ScriptResult runLsysplants(const char* locale, const QStringList& arguments)
{
    // LC_ALL takes precedence over the other locale variables, so the caller's environment does
    // not decide the separator.
    return runProgram(QStringLiteral(LSYSPLANTS_EXECUTABLE), arguments, 120000,
                      {QStringLiteral("LC_ALL=") + QString::fromLatin1(locale)});
}

// Plant 3 writes its angle with the comma, so the comma is a number in every locale and
// draws the same picture; the point is one only where it is the locale's separator.
TEST(LsysplantsProgram, CommaAngleOfPlant3IsANumberInEveryLocale)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QImage> pictures;
    for (const char* locale : {"C", "cs_CZ.UTF-8"}) {
        const QString file = dir.filePath(QString::fromLatin1(locale) + QStringLiteral(".bmp"));
        const ScriptResult result = runLsysplants(
            locale, args({"--check", "RadioButton4=on", "--set", "SpinEdit1=2", "--click", "Button1", "--save-plane"})
                        << file);
        EXPECT_EQ(result.exitCode, 0) << locale;
        EXPECT_EQ(result.err, "") << locale;
        pictures.push_back(QImage(file));
    }
    // Two null images compare equal, so a picture that was not loaded has to be caught first.
    ASSERT_FALSE(pictures[0].isNull());
    EXPECT_EQ(pictures[0], pictures[1]);

    // The angle is set after the preset, which would otherwise put 22,5 back into the field.
    const QStringList pointAngle =
        args({"--check", "RadioButton4=on", "--set", "EditAngle=22.5", "--set", "SpinEdit1=0", "--click", "Button1"});
    EXPECT_EQ(runLsysplants("C", pointAngle).err, "");
    EXPECT_EQ(runLsysplants("cs_CZ.UTF-8", pointAngle).err, "error: '22.5' is not a valid floating point value\n");
}

TEST(LsysplantsProgram, FirstDrawingAfterStartUpIsTheSameInEveryRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QList<QImage> pictures;
    for (const char* name : {"first.bmp", "second.bmp"}) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        // Each run is a process of its own whose generator begins at the start seed, so the
        // disturbance of 0.03 comes out the same.
        const ScriptResult result =
            runLsysplants("C", args({"--check", "RadioButton3=on", "--set", "SpinEdit1=4", "--set", "EditRandom=0.03",
                                     "--click", "Button1", "--save-plane"})
                                   << file);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        pictures << QImage(file);
    }
    ASSERT_FALSE(pictures[0].isNull());
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], QImage(pictures[0].size(), pictures[0].format()));
}

}  // namespace

// Grow draws levels 0 to n over the picture as it was, pausing between them with the
// status line naming each; its last level is bit for bit the picture Draw gives, and it
// leaves the random generator where Draw does (a disturbed plant over an earlier one).
TEST(LsysplantsGrowth, LastLevelIsExactlyThePictureOfDraw)
{
    const QStringList plant =
        args({"--check", "RadioButton2=on", "--set", "SpinEdit1=4", "--set", "EditRandom=0.01", "--click", "Button1"});
    Bitmap grown;
    std::uint32_t seedAfterGrowing = 0;
    std::vector<int> pauses;
    std::vector<QString> levels;
    {
        // This panel must be gone before the next one is made, because runScript finds controls by
        // name without being told which panel.
        TForm1 panel;
        // Takes the place of the waiting, so the test runs without delay and records the status
        // text at each pause.
        panel.pauseBetweenSteps = [&](int milliseconds) {
            pauses.push_back(milliseconds);
            levels.push_back(panel.Draw2D->parameterText());
        };
        ASSERT_EQ(runScript(plant + args({"--set", "EditPause=300", "--click", "ButtonGrow"})).err, "");
        grown = panel.plane().Image1();
        seedAfterGrowing = panel.random().seed();
        EXPECT_EQ(panel.Draw2D->parameterText(), "level 4");
        ASSERT_EQ(runScript({"--click", "Button3"}).err, "");
        EXPECT_EQ(panel.Draw2D->parameterText(), "");
    }
    // Four pauses for five levels: none follows level 4.
    EXPECT_EQ(pauses, (std::vector<int>{300, 300, 300, 300}));
    EXPECT_EQ(levels, (std::vector<QString>{"level 0", "level 1", "level 2", "level 3"}));

    // Draw, slowed down after every segment, draws the same picture.
    TForm1 panel;
    pauses.clear();
    panel.pauseBetweenSteps = [&](int milliseconds) { pauses.push_back(milliseconds); };
    ASSERT_EQ(runScript(plant + args({"--set", "EditPause=20", "--click", "Button1"})).err, "");
    EXPECT_TRUE(panel.plane().Image1() == grown);
    // Levels 0 to 3 walk with disturbance too, so the seeds agree only if the values they took do
    // not count in the end.
    EXPECT_EQ(panel.random().seed(), seedAfterGrowing);
    // all_of is true for an empty range, so the list must be known to hold something.
    ASSERT_FALSE(pauses.empty());
    EXPECT_TRUE(std::all_of(pauses.begin(), pauses.end(), [](int ms) { return ms == 20; }));
}

// Every level is drawn at the step length of the last one, so the young plant grows from
// the same root inside the picture instead of running off its top.
TEST(LsysplantsGrowth, EveryLevelStaysInsideThePlantsLastPicture)
{
    TForm1 panel;
    std::vector<PixelSet> levels;
    // Pauses fall between levels, so this collects levels 0 to 2, and level 3 is read after the
    // script.
    panel.pauseBetweenSteps = [&](int) { levels.push_back(blackPixels(panel.plane().Image1())); };
    ASSERT_EQ(runScript(args({"--check", "RadioButton2=on", "--set", "SpinEdit1=3", "--set", "EditRandom=0", "--set",
                              "EditPause=1", "--click", "ButtonGrow"}))
                  .err,
              "");
    const PixelSet last = blackPixels(panel.plane().Image1());
    ASSERT_EQ(levels.size(), 3u);
    // Rows count downwards, so the smallest row is the plant's top and the largest its bottom.
    const auto [top, bottom] =
        std::minmax_element(last.begin(), last.end(), [](Pixel a, Pixel b) { return a.second < b.second; });
    for (const PixelSet& level : levels) {
        // An empty level would pass the loop below without a single check.
        ASSERT_FALSE(level.empty());
        for (const Pixel& p : level) {
            EXPECT_GE(p.second, top->second);
            EXPECT_LE(p.second, bottom->second);
        }
    }
}
