/*
 * Drives the series-summing panel through scripted field settings and button clicks, and checks
 * its texts, its picture and the saved "obr.bmp". A fixture test hands its settings to sum(),
 * which finishes with the click that starts the summation; afterwards the helpers read the panel's
 * state. A test that must act in the middle of a summation registers an action with onProgress
 * before calling sum(). Several sums in one test share the panel, so a later one starts from the
 * fields the earlier one left. The last two tests run the built program as a process of its own.
 */
#include "programs/seriescheck/SeriescheckPanel.h"

#include "plane/BmpFile.h"
#include "tests/support/Pictures.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/PlaneWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests tell the parts of the graph apart by colour alone: blue arrows, the green limit line
// and red axes.
constexpr Color Blue{0, 0, 200};
constexpr Color Green{0, 200, 0};
constexpr Color AxisRed{200, 0, 0};

// Searching a whole column lets a test look for an arrow by its x without knowing its height.
bool columnHas(const Bitmap& bitmap, int column, Color color)
{
    for (int y = 0; y < bitmap.height(); ++y)
        if (bitmap.pixel(column, y) == color)
            return true;
    return false;
}

bool pictureHas(const Bitmap& bitmap, Color color)
{
    for (int x = 0; x < bitmap.width(); ++x)
        if (columnHas(bitmap, x, color))
            return true;
    return false;
}

// The panel in a temporary current folder, where "obr.bmp" lands.
class SeriescheckPanel : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Remembered before the switch, because TearDown goes back to it.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        panel.show();
    }

    // Runs before the members are destroyed, so the temporary folder is no longer the current one
    // when it is removed.
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // Sets the fields, then clicks Sečítej; pauses take no time.
    ScriptResult sum(std::initializer_list<const char*> settings)
    {
        QStringList script = args({"--no-wait"});
        for (const char* setting : settings) {
            const QString s = QString::fromUtf8(setting);
            // The check box needs another script option than the text fields, so the setting's
            // prefix picks it. The settings keep their order and the click is appended last, after
            // all of them.
            script << (s.startsWith(QStringLiteral("CheckBox1=")) ? QStringLiteral("--check") : QStringLiteral("--set"))
                   << s;
        }
        return runScript(script << QStringLiteral("--click") << QStringLiteral("Button2"));
    }

    std::string text(const char* name) const
    {
        // Line edits are tried first, then labels. The name must belong to one of the two, as the
        // label's pointer is used unchecked.
        if (auto* edit = panel.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text().toStdString();
        return panel.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
    }

    double sumShown() const { return std::stod(text("EditS")); }

    bool fileWritten() const { return QFile::exists(folder.filePath(QStringLiteral("obr.bmp"))); }

    QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Runs `action` whenever the panel shows its progress while a summation runs: at a
    // thousandth pass, right before the loop handles the pending events, and once more
    // when the loop has ended. No clock decides when the test acts.
    void onProgress(std::function<void()> action)
    {
        // textChanged fires only when the text really differs, so an index shown twice in a row
        // runs the action once. The connection lasts as long as the panel and also serves later
        // sums of the same test.
        QObject::connect(panel.findChild<QLineEdit*>(QStringLiteral("EditK")), &QLineEdit::textChanged, &panel,
                         [this, action = std::move(action)] {
                             // EditK may change outside a summation too; such changes are ignored.
                             if (panel.summing())
                                 action();
                         });
    }

    // Clicks Stop at the first progress a summation shows.
    void stopWhileSumming()
    {
        onProgress([this] { button("Button1")->click(); });
    }

    const Bitmap& picture() { return panel.plane().Image1(); }
    // Uses the plane's mapping as it stands at the call, so ask after the sum whose picture is
    // examined.
    PixelPoint pixelOf(double x, double y) { return {panel.plane().WorldToPixelX(x), panel.plane().WorldToPixelY(y)}; }
    Color colorAt(double x, double y)
    {
        const PixelPoint p = pixelOf(x, y);
        return picture().pixel(p.px, p.py);
    }

    // Declared before the panel and therefore destroyed after it: the folder outlives the panel
    // that writes into it.
    QTemporaryDir folder;
    QString previousFolder;
    TForm1 panel;
};

TEST_F(SeriescheckPanel, PlaneIsVisibleFromTheStartAtItsDesignSize)
{
    EXPECT_TRUE(panel.Draw2D->isVisible());
    EXPECT_EQ(picture().width(), 1322);
    EXPECT_EQ(picture().height(), 998);
    EXPECT_EQ(text("EditN1"), "0");
}

TEST_F(SeriescheckPanel, DefaultsConvergeNearTwentyAndSaveTheGraph)
{
    const ScriptResult r = sum({});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(text("LabelKonv"), "Řada konverguje");
    EXPECT_EQ(text("EditK"), "272");  // fewer than 300 terms
    EXPECT_NEAR(sumShown(), 20.0, 1e-5);
    // The exact text pins the 32-bit rounding: floats between 16 and 32 are 2^-19 apart, about
    // 1.9e-6, and this value lies three such steps below 20.
    EXPECT_EQ(text("EditS"), "19.9999942780");
    ASSERT_TRUE(fileWritten());
    Bitmap saved;
    readBmp(folder.filePath(QStringLiteral("obr.bmp")).toStdString(), saved);
    EXPECT_TRUE(saved == picture());
    EXPECT_TRUE(pictureHas(picture(), Blue));
}

// A FIFO in the place of "obr.bmp" is not replaced by the picture: the save is refused.
TEST_F(SeriescheckPanel, FifoInPlaceOfTheGraphFileIsRefusedAndStays)
{
    ASSERT_EQ(::mkfifo("obr.bmp", 0600), 0);
    const ScriptResult r = sum({});
    EXPECT_EQ(r.err, "error: Cannot write the picture \"obr.bmp\": it is not a regular file\n");
    struct stat status {};
    // lstat looks at the entry without opening it; opening a FIFO could block.
    ASSERT_EQ(::lstat("obr.bmp", &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    // A count of one shows that the refused save left no other file behind. QDir lists a FIFO only
    // with the System filter.
    EXPECT_EQ(
        QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System).size(), 1);
}

// The true series grows without bound, but 32-bit floats just above 32 are 2^-18 apart, about
// 3.8e-6. A term below half of that, 1.9e-6, leaves 32 unchanged; near n = 1268803 the term is
// 4/2537607, about 1.6e-6, so the sum stands still and counts as convergent.
TEST_F(SeriescheckPanel, DivergentTermConvergesToThirtyTwoInThirtyTwoBits)
{
    const ScriptResult r = sum({"ComboBox2=4/(2*n+1)", "CheckBox1=off"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(text("LabelKonv"), "Řada konverguje");
    EXPECT_EQ(text("EditS"), "32.0000000000");
    EXPECT_EQ(text("EditK"), "1268803");
    EXPECT_FALSE(fileWritten());
}

// A 32-bit float index cannot pass 2^24 = 16777216, because adding 1 rounds back to the same
// value. The indices 0 to 16777216 make 16777217 terms.
TEST_F(SeriescheckPanel, LeibnizSeriesEndsWhenNStopsGrowing)
{
    const ScriptResult r = sum({"ComboBox1=(-1)^n", "ComboBox2=4/(2*n+1)", "CheckBox1=off"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(panel.summation().p, 16'777'217);
    EXPECT_EQ(text("EditK"), "16777216");
    EXPECT_EQ(text("EditS"), "3.1415967941");  // near pi, not pi
    EXPECT_EQ(text("LabelKonv"), "Řada konverguje");
}

// The alternating series near pi drawn: red axes, a blue arrow for each of the first 100
// passes at x = n + 1 with its barbs against the step, and the green limit line from 0 to 100.
TEST_F(SeriescheckPanel, LeibnizGraphShowsHundredArrowsAndTheLimit)
{
    const ScriptResult r = sum({"ComboBox1=(-1)^n", "ComboBox2=4/(2*n+1)"});
    ASSERT_EQ(r.err, "");
    // The horizontal axis is expected at y = 3 + 0.016 = 3.016 and the vertical one at x = 0.
    EXPECT_EQ(colorAt(33.5, 3 + 0.04 * 0.4), AxisRed);
    EXPECT_EQ(colorAt(0, 3.3), AxisRed);
    EXPECT_TRUE(columnHas(picture(), pixelOf(2, 0).px, Blue));
    EXPECT_TRUE(columnHas(picture(), pixelOf(100, 0).px, Blue));
    // Index 99 draws the hundredth and last arrow at x = 100, so the column at 101 must hold no
    // blue.
    EXPECT_FALSE(columnHas(picture(), pixelOf(101, 0).px, Blue));

    // The 99th pass adds: its barbs hang below its tip.
    Plane32 plane(PlaneProfile::seriescheck());
    plane.CompileExpression("4/(2*n+1)", plane.ErrorText, plane.Program);
    // A separate summation replays the first 99 terms, n = 0 to 98, to learn where the arrow at x
    // = 99 has its tip.
    Summation s;
    for (int pass = 0; pass < 99; ++pass)
        takeTerm(plane, plane.Program, SignRule::Alternate, s);
    // The last term, +4/197, raises the sum. The side on which the barbs hang depends on this
    // direction, so the probes below would mean nothing without it.
    ASSERT_GT(s.S, s.Prev);
    // One hundredth of the height 0.4 is 0.004. The probes lie 0.4 left of the arrow and 0.0032
    // below and above its tip; blue may appear only below.
    const double d = 0.01 * (3.4f - 3.0f);
    EXPECT_EQ(colorAt(98.6, s.S - 0.8 * d), Blue);
    EXPECT_NE(colorAt(98.6, s.S + 0.8 * d), Blue);

    const float limit = panel.summation().S;
    EXPECT_EQ(colorAt(50, limit), Green);
    EXPECT_EQ(colorAt(99.5, limit), Green);
    // The line starts at x = 0, so left of the vertical axis the same height is not green.
    EXPECT_NE(colorAt(-2, limit), Green);
    EXPECT_TRUE(fileWritten());
}

// While it runs, the panel shows the index reached at the thousandth passes: N - 1 after
// pass 1001, 2001, ... (from n = 0 a multiple of 1000).
TEST_F(SeriescheckPanel, ProgressShowsTheIndexOfAThousandthPass)
{
    std::vector<std::string> seen;
    onProgress([&] { seen.push_back(text("EditK")); });
    ASSERT_EQ(sum({"ComboBox1=(-1)^n", "ComboBox2=4/(2*n+1)", "CheckBox1=off"}).err, "");
    // 16,777,217 terms show their progress more than once before the end, which shows N.
    ASSERT_GE(seen.size(), 2U);
    EXPECT_EQ(seen.back(), "16777216");
    // The final index is taken off first: 16777216 is no multiple of 1000 and would fail the loop.
    seen.pop_back();
    for (const std::string& index : seen) {
        EXPECT_EQ(std::stol(index) % 1000, 0) << index;
        EXPECT_GT(std::stol(index), 0) << index;
    }
}

TEST_F(SeriescheckPanel, StopDeclaresDivergenceAndSavesNothing)
{
    // Must be set up before sum(), which does not return until the summation has ended.
    stopWhileSumming();
    const ScriptResult r = sum({"ComboBox1=(-1)^n", "ComboBox2=1"});  // 1, 0, 1, 0, ... forever
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(text("LabelKonv"), "Řada diverguje");
    // A stopped sum has no limit, so the green line must be missing.
    EXPECT_FALSE(pictureHas(picture(), Green));
    EXPECT_FALSE(fileWritten());
    EXPECT_FALSE(panel.summing());
}

TEST_F(SeriescheckPanel, AlternatingSignStartsWithPlusWhateverTheFirstIndex)
{
    // 0.5^5 - 0.5^6 + 0.5^7 - ... = 1/48 (the sign following n would give -1/48).
    const ScriptResult r = sum({"EditN1=5", "ComboBox1=(-1)^n", "ComboBox2=0.5^n", "CheckBox1=off"});
    EXPECT_EQ(r.err, "");
    // The first term is 1/32 and the ratio -1/2, which gives (1/32) / 1.5 = 1/48.
    EXPECT_NEAR(sumShown(), 1.0 / 48, 1e-7);
    EXPECT_EQ(text("EditS"), "0.0208333321");  // twelve characters: no blank
}

TEST_F(SeriescheckPanel, FirstIndexMustBeAWholeNumber)
{
    // A fraction, letters, nothing, a leading blank, one more than the largest 32-bit signed
    // integer, and an exponent: all are refused before the first term, so the fields and the
    // picture stay empty.
    for (const char* index : {"1.5", "abc", "", " 5", "2147483648", "1e3"}) {
        const std::string setting = std::string("EditN1=") + index;
        const ScriptResult r = sum({setting.c_str()});
        EXPECT_EQ(r.err, "error: '" + std::string(index) + "' is not a valid integer value\n") << index;
        EXPECT_EQ(text("EditK"), "") << index;
        EXPECT_EQ(text("LabelKonv"), "") << index;
        EXPECT_FALSE(panel.summing());
    }
    EXPECT_TRUE(allWhite(picture()));
}

TEST_F(SeriescheckPanel, RefusedTermIsReportedBeforeSumming)
{
    // A successful sum first fills the verdict and the index. The refused one must then clear the
    // verdict but keep the index. With the box off nothing was drawn, so a white picture below
    // also speaks for the second sum.
    ASSERT_EQ(sum({"ComboBox2=0.5^n", "CheckBox1=off"}).err, "");
    ASSERT_EQ(text("LabelKonv"), "Řada konverguje");
    const std::string reached = text("EditK");
    const ScriptResult r = sum({"ComboBox2=sin(", "CheckBox1=on"});
    EXPECT_EQ(r.err, "error: Chybny vyraz\n");
    EXPECT_EQ(text("LabelKonv"), "");
    EXPECT_EQ(text("EditK"), reached);
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_FALSE(fileWritten());
}

TEST_F(SeriescheckPanel, FailingTermIsReportedWhereItFailed)
{
    const ScriptResult r = sum({"ComboBox2=1/(n-3)", "CheckBox1=off"});
    EXPECT_EQ(r.err, "error: Dělení nulou\n");
    EXPECT_EQ(text("EditK"), "3");
    // The terms for n = 0, 1 and 2 are -1/3, -1/2 and -1; the division by zero comes at n = 3, and
    // the partial sum stays on show.
    EXPECT_EQ(text("EditS"), "-1.8333333731");
    EXPECT_EQ(text("LabelKonv"), "");
}

TEST_F(SeriescheckPanel, FaultEndsTheSummationAndTheNextOneRuns)
{
    EXPECT_EQ(sum({"ComboBox2=2*", "CheckBox1=off"}).err, "error: Range check error\n");
    // 10^39 exceeds the largest 32-bit float, about 3.4e38.
    EXPECT_EQ(sum({"ComboBox2=10^39"}).err, "error: Floating point overflow\n");
    // A fault must end the summing state as well, since a click on Sečítej during a summation is
    // ignored.
    EXPECT_FALSE(panel.summing());
    EXPECT_EQ(sum({"ComboBox2=0.5^n", "CheckBox1=off"}).err, "");
    EXPECT_EQ(text("LabelKonv"), "Řada konverguje");
}

TEST_F(SeriescheckPanel, UncheckedBoxHidesThePlaneAndDrawsNothing)
{
    const ScriptResult r = sum({"CheckBox1=off"});
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(panel.Draw2D->isVisible());
    EXPECT_TRUE(allWhite(picture()));
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(text("LabelKonv"), "Řada konverguje");
}

// Sečítej and then Stop are clicked while the endless sum 1 - 1 + 1 - ... hands over the
// events at a thousandth pass: the second Sečítej returns at once, Stop ends the first.
TEST_F(SeriescheckPanel, SecondSumDuringASummationIsIgnored)
{
    bool posted = false;
    int attempts = 0;
    bool returnedAtOnce = false;
    onProgress([&] {
        // Later progress returns here, so the two clicks are posted once.
        if (std::exchange(posted, true))
            return;
        // Queued calls run when the summation handles its events, not inside the text change. They
        // run in the order posted, so the second Sečítej comes before Stop.
        QMetaObject::invokeMethod(
            button("Button2"),
            [&] {
                ++attempts;
                button("Button2")->click();
                // A nested summation would only have returned after a Stop.
                returnedAtOnce = panel.summing() && !panel.StopRequested;
            },
            Qt::QueuedConnection);
        QMetaObject::invokeMethod(button("Button1"), &QPushButton::click, Qt::QueuedConnection);
    });
    const ScriptResult r = sum({"ComboBox1=(-1)^n", "ComboBox2=1", "CheckBox1=off"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(returnedAtOnce);
    EXPECT_EQ(text("LabelKonv"), "Řada diverguje");
    EXPECT_FALSE(panel.summing());
}

TEST(SeriescheckProgram, SumIsWrittenWithAPointInACommaLocale)
{
    // Czech writes a decimal comma, yet the output must match the default sum shown in the panel
    // test, point included.
    const ScriptResult r = runProgram(QStringLiteral(SERIESCHECK_EXECUTABLE),
                                      args({"--no-wait", "--check", "CheckBox1=off", "--click", "Button2", "--print",
                                            "EditS", "--print", "EditK"}),
                                      60000, {QStringLiteral("LC_ALL=cs_CZ.UTF-8")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "EditS=19.9999942780\nEditK=272\n");
}

TEST(SeriescheckProgram, KonecEndsTheProgram)
{
    const ScriptResult r = runProgram(QStringLiteral(SERIESCHECK_EXECUTABLE),
                                      args({"--print", "Draw2D", "--click", "Button3", "--print", "EditK"}), 60000);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Draw2D=2D Graphic Plane\n");  // nothing printed after Konec
}

}  // namespace
