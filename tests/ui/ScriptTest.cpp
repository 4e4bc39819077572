/*
 * Checks script mode from the command line to its effect on a window. parseScript turns arguments
 * into an ordered list of actions or an error, runScript carries them out and returns exit code,
 * output and error text, and scriptHelp describes the controls. Tests that act on controls create
 * a TestPanel before calling runScript, because actions find their targets by object name among
 * the existing widgets. Results are read from the printed "name=value" lines and, where the order
 * of events matters, from the panel's log.
 */
#include "TestPanel.h"

#include "tests/support/ProgramRun.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

// Arguments as they would be typed, in test names and failure messages.
void PrintTo(const QStringList& arguments, std::ostream* out) { *out << arguments.join(' ').toStdString(); }

// --- Parsing -------------------------------------------------------------------------

class MalformedScript : public ::testing::TestWithParam<QStringList> {};

// An error must come with an empty action list, even where earlier arguments were well formed.
TEST_P(MalformedScript, IsRefusedBeforeAnythingRuns)
{
    const ScriptParse parse = parseScript(GetParam());
    EXPECT_FALSE(parse.error.isEmpty());
    EXPECT_TRUE(parse.actions.empty());
}

// Among the cases: "=x" has no control name, "#12345" has five digits instead of six, and "--click
// --key" shows that an option is not taken as a control's name. In "--click Count --set" the first
// action is correct but is dropped with the rest, so a script does not run halfway up to its
// mistake.
INSTANTIATE_TEST_SUITE_P(Arguments, MalformedScript,
                         ::testing::Values(QStringList{"--set"}, QStringList{"--set", "Edit1"},
                                           QStringList{"--set", "=x"}, QStringList{"--check", "CheckBox1"},
                                           QStringList{"--check", "CheckBox1=yes"}, QStringList{"--click"},
                                           QStringList{"--click", "--key"}, QStringList{"--print"},
                                           QStringList{"--dialog"}, QStringList{"--dialog", "#12345"},
                                           QStringList{"--dialog", "#GG0000"}, QStringList{"--save-plane"},
                                           QStringList{"--frobnicate"}, QStringList{"Edit1"},
                                           QStringList{"--click", "Count", "--set"}, QStringList{"--watch"},
                                           QStringList{"--watch", "--stay"}, QStringList{"--wait-for"}),
                         [](const auto& testCase) { return "case" + std::to_string(testCase.index); });

// Only the first equals sign separates name and text, so a formula may contain more: "EditFce=x=y"
// gives the name EditFce and the text "x=y". "Edit1=" is valid and gives an empty text, which is
// how a field is cleared. --no-wait, --key and --stay take no value, so the argument after them
// starts a new action.
TEST(ScriptParse, KeepsOrderAndSplitsAtTheFirstEquals)
{
    const ScriptParse parse =
        parseScript({"--no-wait", "--set", "EditFce=x=y", "--check", "CheckBox1=off", "--key", "--dialog", "#00ff80",
                     "--dialog", "cancel", "--save-plane", "a.png", "--set", "Edit1=", "--stay"});
    ASSERT_TRUE(parse.error.isEmpty()) << parse.error.toStdString();
    using K = ScriptAction::Kind;
    ASSERT_EQ(parse.actions.size(), 9u);
    EXPECT_EQ(parse.actions[0].kind, K::NoWait);
    EXPECT_EQ(parse.actions[1].name, "EditFce");
    EXPECT_EQ(parse.actions[1].text, "x=y");
    EXPECT_EQ(parse.actions[2].kind, K::Check);
    EXPECT_EQ(parse.actions[2].text, "off");
    EXPECT_EQ(parse.actions[3].kind, K::Key);
    EXPECT_EQ(parse.actions[4].text, "#00ff80");
    EXPECT_EQ(parse.actions[6].kind, K::SavePlane);
    EXPECT_EQ(parse.actions[7].text, "");
    EXPECT_EQ(parse.actions[8].kind, K::Stay);
}

// --- Actions on the panel ---------------------------------------------------------------

// A test that drives the real mouse reads the fields as they change and tells the program
// when to go on; meanwhile events are handled as in the event loop.
TEST(Script, WatchPrintsEachChangeWhileWaitForHandlesEvents)
{
    TestPanel panel;
    QTemporaryDir folder;
    const QString go = folder.filePath("go");
    // The file appears only if the timer fires while --wait-for is waiting. A wait that did not
    // handle events would hold the timer back and never see the file.
    QTimer::singleShot(100, [&] { QFile(go).open(QIODevice::WriteOnly); });
    const ScriptResult r = runScript({"--set", "Edit1=a", "--watch", "Edit1", "--set", "Edit1=b", "--wait-for", go,
                                      "--print", "Edit1", "--watch", "NoSuchControl"});
    // The status comes from the unknown control in the last --watch; the actions before it have
    // already run and printed.
    EXPECT_EQ(r.exitCode, 2);
    // The change is seen while the program waits, before --print runs.
    EXPECT_EQ(r.out, "Edit1=a\nEdit1=b\nEdit1=b\n");
}

// The whole text arrives as one change, not one for each character, and the leave event follows it
// as when a user moves on to another field.
TEST(Script, SetRunsTheChangeEventThenTheFocusLeave)
{
    TestPanel panel;
    panel.show();
    const ScriptResult r = runScript({"--set", "Edit1=sin(x)", "--print", "Edit1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Edit1=sin(x)\n");
    EXPECT_EQ(panel.log, (Log{"Edit1 change sin(x)", "Edit1 leave sin(x)"}));
}

// The range starts at 10, so 5 is raised to 10 on leaving. Text that is not a number, "abc", still
// causes change events, but the value they report stays 10.
TEST(Script, SetOnASpinEditClampsWhenTheFocusLeaves)
{
    TestPanel panel;
    const ScriptResult r =
        runScript({"--set", "SpinEdit1=5", "--print", "SpinEdit1", "--set", "SpinEdit1=abc", "--print", "SpinEdit1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "SpinEdit1=10\nSpinEdit1=10\n");
    // The program computes with 5 as typed, then with the clamped 10.
    EXPECT_EQ(panel.log,
              (Log{"SpinEdit1 change 5", "SpinEdit1 change 10", "SpinEdit1 change 10", "SpinEdit1 change 10"}));
}

// ComboBox1 accepts free text, while ComboBox2 takes one of its listed items. Only ComboBox1
// writes to the log here, so the printed values are what shows that the other two were set.
TEST(Script, SetOnComboBoxesAndATrackBar)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--set", "ComboBox1=F[+F]F", "--set", "ComboBox2=Koch", "--set", "TrackBar1=7",
                                      "--print", "ComboBox1", "--print", "ComboBox2", "--print", "TrackBar1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "ComboBox1=F[+F]F\nComboBox2=Koch\nTrackBar1=7\n");
    EXPECT_EQ(panel.log, (Log{"ComboBox1 change F[+F]F", "ComboBox1 leave"}));
}

// The box starts unchecked, so "off" does nothing, the first "on" clicks and the second does
// nothing: three checks, one click in the log.
TEST(Script, CheckClicksOnlyWhenTheStateChanges)
{
    TestPanel panel;
    const ScriptResult r =
        runScript({"--check", "CheckBox1=off", "--check", "CheckBox1=on", "--check", "CheckBox1=on", "--check",
                   "RadioButton2=on", "--print", "CheckBox1", "--print", "RadioButton1", "--print", "RadioButton2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "CheckBox1=on\nRadioButton1=off\nRadioButton2=on\n");
    EXPECT_EQ(panel.log, (Log{"CheckBox1 click", "RadioButton2 click"}));
}

// The answer has to stand before the click, because the dialog opens while the click is being
// handled. #FF8000 is read as red 255, green 128, blue 0.
TEST(Script, ClickReachesALabelImage)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--dialog", "#FF8000", "--click", "ColorIndicator", "--print", "Stage"});
    EXPECT_EQ(r.out, "Stage=colour 255 128 0\n");
}

// Button4 asks for a colour and Button1 for a file name. The four clicks take "cancel", the name
// and #000102 in turn; the last finds no answer left and counts as cancelled. The name also shows
// that a blank and an accented letter come through unchanged.
TEST(Script, DialogAnswersAreTakenInOrder)
{
    TestPanel panel;
    const ScriptResult r =
        runScript({"--dialog", "cancel", "--dialog", "obr ázek", "--dialog", "#000102", "--click", "Button4",
                   "--print",  "Stage",  "--click",  "Button1",  "--print",  "Stage",   "--click", "Button4",
                   "--print",  "Stage",  "--click",  "Button1",  "--print",  "Stage"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Stage=colour cancelled\nStage=save obr ázek\nStage=colour 0 1 2\nStage=save cancelled\n");
}

TEST(Script, AColourDialogGivenAFileNameIsCancelled)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--dialog", "picture.bmp", "--click", "Button4", "--print", "Stage"});
    EXPECT_EQ(r.out, "Stage=colour cancelled\n");
}

// Names are looked up when their action's turn comes: the first click on Count has happened, the
// misspelt name stops the run, and the third click is not made, which leaves clicks at 1.
TEST(Script, UnknownControlStopsWithStatusTwo)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--click", "Count", "--click", "Buton1", "--click", "Count"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_NE(r.err.find("Buton1"), std::string::npos);
}

// Unlike MalformedScript, these arguments have the right form; what fails is applying them to the
// panel's controls.
class ImpossibleAction : public ::testing::TestWithParam<QStringList> {};

TEST_P(ImpossibleAction, GivesStatusTwo)
{
    TestPanel panel;
    EXPECT_EQ(runScript(GetParam()).exitCode, 2);
}

// "Smrk" is not among ComboBox2's items, "fast" is no number for a track bar, Count has neither a
// value to set nor a state to check, Edit1 has no state either, and Nothing names no control.
INSTANTIATE_TEST_SUITE_P(Actions, ImpossibleAction,
                         ::testing::Values(QStringList{"--set", "ComboBox2=Smrk"}, QStringList{"--set", "Count=1"},
                                           QStringList{"--set", "TrackBar1=fast"}, QStringList{"--check", "Edit1=on"},
                                           QStringList{"--check", "Count=on"}, QStringList{"--print", "Nothing"}),
                         [](const auto& testCase) { return "case" + std::to_string(testCase.index); });

// No panel is created, so there is no plane window whose picture or key could be used.
TEST(Script, PlaneOptionsWithoutAPlaneWindowGiveStatusTwo)
{
    EXPECT_EQ(runScript({"--save-plane", "never-written.bmp"}).exitCode, 2);
    EXPECT_EQ(runScript({"--key"}).exitCode, 2);
}

// What --print shows depends on the control: the content of an edit field, the caption of Count,
// the title of the plane window.
TEST(Script, PrintsTextsWithTheirDiacritics)
{
    TestPanel panel;
    panel.Draw2D->setWindowTitle("Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration");
    const ScriptResult r =
        runScript({"--set", "Edit1=Dělení", "--print", "Edit1", "--print", "Count", "--print", "Draw2D"});
    EXPECT_EQ(r.out, "Edit1=Dělení\nCount=Count\nDraw2D=Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration\n");
}

// current() is static, so a session left behind would still be visible to whatever runs next in
// the same process.
TEST(Script, NoSessionAfterTheRun)
{
    TestPanel panel;
    runScript({"--click", "Count"});
    EXPECT_EQ(ScriptSession::current(), nullptr);
}

namespace {

// An image control that reacts to the mouse itself, without a click signal.
class MouseImage : public QWidget {
public:
    int releases = 0;

protected:
    // Counts releases alone, so one complete click, press and release, adds exactly one.
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

}  // namespace

// The widget stands alone, without a panel, and has no click signal to trigger, so the script has
// to send it mouse events. It is given a size and shown first, as for a real click.
TEST(Script, ClickWithoutAClickSignalIsAMouseClick)
{
    MouseImage image;
    image.setObjectName("Image1");
    image.resize(20, 10);
    image.show();
    EXPECT_EQ(runScript({"--click", "Image1"}).exitCode, 0);
    EXPECT_EQ(image.releases, 1);
}

// --- Help -------------------------------------------------------------------------------

TEST(ScriptHelp, NamesEveryControlWithWhatItTakes)
{
    TestPanel panel;
    const QStringList help = scriptHelp("test", panel);
    QStringList names{panel.objectName(), "Draw2D"};
    // Children whose names start with "qt_" are parts that Qt builds into its own widgets, and
    // nameless ones cannot be addressed by a script. findChildren does not return the panel
    // itself, so its name is put in beforehand.
    for (const QWidget* control : panel.findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_"))
            names << control->objectName();
    // Two blanks, the name, then the kind of control in lower case. Exactly one match means that
    // no control is left out or listed twice.
    for (const QString& name : names)
        EXPECT_EQ(help.filter(QRegularExpression("^  " + name + " +[a-z ]+[ :]")).size(), 1) << name.toStdString();
    // The blank after the name keeps a longer name with the same beginning from matching. If
    // nothing matches, the result is empty and the expectations below fail.
    const auto line = [&](const char* name) {
        return help.filter(QRegularExpression(QString("^  %1 ").arg(name))).join("");
    };
    // The quoted text is the current value, and the range is the one to which a typed number is
    // clamped.
    EXPECT_TRUE(line("SpinEdit1")
                    .endsWith("spin edit \"50\": --set a whole number from 10 to 1000 (brought into the range when the "
                              "focus leaves); --print"));
    EXPECT_TRUE(line("ComboBox2").endsWith("combo box \"Strom\": --set one of \"Strom\", \"Keř\", \"Koch\"; --print"))
        << line("ComboBox2").toStdString();
    EXPECT_TRUE(line("CheckBox1").endsWith("check box \"check\": --check on|off; --click; --print"));
    EXPECT_TRUE(line("ColorIndicator").endsWith("label: --click; --print"));
    // The title between the quotes is left open, so the line is checked in two pieces around it.
    EXPECT_TRUE(line("Draw2D").contains("plane window \""));
    EXPECT_TRUE(line("Draw2D").endsWith("\": --key, --save-plane; --print"));
}
