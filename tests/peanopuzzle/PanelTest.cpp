#include "programs/peanopuzzle/PeanopuzzlePanel.h"

#include "plane/BmpFile.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptArgs.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/Translation.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>

namespace {

void pressKey(QWidget* widget, Qt::Key key = Qt::Key_A)
{
    const QString text = key == Qt::Key_A ? QStringLiteral("a") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// A top-level button that a script can click while the construction waits for a key:
// it runs a piece of the test at that moment.
class Probe {
public:
    Probe(const char* name, std::function<void()> action) : button_(std::make_unique<QPushButton>())
    {
        button_->setObjectName(QString::fromLatin1(name));
        QObject::connect(button_.get(), &QPushButton::clicked, std::move(action));
    }

private:
    std::unique_ptr<QPushButton> button_;
};

// The program writes its background file in the current folder.
class PeanoPanel : public testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    std::unique_ptr<TControlPanel> panel;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        panel = std::make_unique<TControlPanel>();
        panel->show();
    }
    void TearDown() override
    {
        panel.reset();
        QDir::setCurrent(previous);
    }

    Plane& plane() { return panel->plane(); }
    bool backgroundWritten() const { return QFile::exists(folder.filePath(QStringLiteral("podklad.bmp"))); }
};

TEST_F(PeanoPanel, CaptionsAndTheWhite512Plane)
{
    const ScriptResult result = runScript(args({"--print", "ControlPanel", "--print", "Draw2D"}));
    EXPECT_EQ(result.out, "ControlPanel=Control Panel\nDraw2D=Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration\n");
    EXPECT_EQ(plane().Width(), 512);
    EXPECT_EQ(plane().Height(), 512);
    EXPECT_EQ(plane().Image1(), Bitmap(512, 512, White));
}

TEST_F(PeanoPanel, WithoutWaitingTheWholeConstructionRunsThrough)
{
    const ScriptResult result = runScript(args({"--no-wait", "--click", "Button1"}));
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(panel->constructing());
    EXPECT_TRUE(backgroundWritten());
    // The last curve: 4096 points 1/16 apart, ending in the lower right cell.
    EXPECT_DOUBLE_EQ(plane().Points1[0].x, -2 + 0.03125);
    EXPECT_NEAR(plane().Points1[4095].x, 2 - 0.03125, 1e-9);
    EXPECT_NEAR(plane().Points1[4095].y, -2 + 0.03125, 1e-9);
    EXPECT_EQ(plane().Image1().pixel(3, 508), Black);  // its first point (-1.97, -1.97)
}

// The real wait (no script): a key that the panel or one of its buttons gets ends it, as
// one that the plane window gets does; meanwhile the plane window's status line says that
// a key is awaited. The rest of the construction then runs without waiting.
TEST_F(PeanoPanel, KeyWaitEndsByAKeyInThePanelOrInThePlaneWindow)
{
    setInterfaceLanguage(InterfaceLanguage::English);
    std::ostringstream out, err;
    std::unique_ptr<ScriptSession> noWait;
    int wait = 0;
    QString hintInFirstWait, hintInSecondWait;
    bool waitingAfterButtonKey = true, waitingAfterPlaneKey = true, waitingAfterF1 = false, helpOpened = false;
    HelpWindow::installHelpKey();
    // Polls: the timer also fires during the animation's pauses, which are no waits.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!plane().KeyAwaited || noWait)
            return;
        if (wait++ == 0) {
            hintInFirstWait = panel->Draw2D->pointerText();
            pressKey(panel.get(), Qt::Key_F1);  // the help, not an answer
            helpOpened = HelpWindow::current() != nullptr;
            waitingAfterF1 = plane().KeyAwaited;
            delete HelpWindow::current();
            pressKey(panel->findChild<QPushButton*>(QStringLiteral("Button1")));
            waitingAfterButtonKey = plane().KeyAwaited;
            return;
        }
        hintInSecondWait = panel->Draw2D->pointerText();
        pressKey(panel->Draw2D.get());
        waitingAfterPlaneKey = plane().KeyAwaited;
        noWait =
            std::make_unique<ScriptSession>(std::vector<ScriptAction>{{ScriptAction::Kind::NoWait, {}, {}}}, out, err);
        noWait->run();
    });
    poll.start(5);
    panel->Peano();
    poll.stop();
    noWait.reset();
    setInterfaceLanguage(InterfaceLanguage::Original);
    EXPECT_EQ(hintInFirstWait, QString::fromUtf8("Press any key…"));
    EXPECT_EQ(hintInSecondWait, QString::fromUtf8("Press any key…"));
    EXPECT_TRUE(helpOpened);
    EXPECT_TRUE(waitingAfterF1);
    EXPECT_FALSE(waitingAfterButtonKey);
    EXPECT_FALSE(waitingAfterPlaneKey);
    EXPECT_EQ(panel->Draw2D->pointerText(), "");  // the hint goes with the last wait
    EXPECT_FALSE(panel->constructing());
    EXPECT_DOUBLE_EQ(plane().Points1[0].x, -2 + 0.03125);  // it went on to the end
}

TEST_F(PeanoPanel, TheHintSpeaksTheInterfaceLanguage)
{
    useInterfaceLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(TControlPanel::waitingHint(), QString::fromUtf8("Stiskněte klávesu…"));
    useInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_EQ(TControlPanel::waitingHint(), QString::fromUtf8("Press any key…"));
    useInterfaceLanguage(InterfaceLanguage::Original);
}

TEST_F(PeanoPanel, DrawIsIgnoredWhileAConstructionWaits)
{
    bool constructingMeanwhile = false, stillWaiting = false, pictureKept = false;
    Probe probe("Probe", [&] {
        const Bitmap before = plane().Image1();
        panel->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        constructingMeanwhile = panel->constructing();
        stillWaiting = plane().KeyAwaited;
        pictureKept = plane().Image1() == before;
    });
    const ScriptResult result = runScript(args({"--no-wait", "--click", "Button1", "--click", "Probe", "--key"}));
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(constructingMeanwhile);
    EXPECT_TRUE(stillWaiting);
    EXPECT_TRUE(pictureKept);
    EXPECT_FALSE(panel->constructing());
}

TEST_F(PeanoPanel, ABackgroundFileThatIsNotOursEndsTheConstructionWithAMessage)
{
    Bitmap shown;
    Probe spoil("Spoil", [&] {
        QFile file(folder.filePath(QStringLiteral("podklad.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("BM0123456789");
        shown = plane().Image1();
    });
    // Waits: the set-up, the exact half, then the first quarter placed and saved.
    const ScriptResult result =
        runScript(args({"--no-wait", "--click", "Button1", "--key", "--key", "--click", "Spoil", "--key"}));
    EXPECT_EQ(result.err.rfind("error: Cannot read the picture \"podklad.bmp\"", 0), 0u) << result.err;
    EXPECT_FALSE(panel->constructing());
    EXPECT_EQ(plane().Image1(), shown);
    // A new construction starts afresh and writes a good file again.
    EXPECT_EQ(runScript(args({"--no-wait", "--click", "Button1"})).err, "");
}

TEST(PeanoProgram, ExitDuringAWaitEndsTheProgram)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const ScriptResult result =
        runProgram(QStringLiteral(PEANOPUZZLE_EXECUTABLE),
                   args({"--click", "Button1", "--click", "Button2", "--key", "--print", "ControlPanel"}), 30000);
    QDir::setCurrent(previous);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("podklad.bmp"))));
}

}  // namespace
