// The launcher's window offscreen: its tiles in both languages, the language it stores, and
// what it starts (a recorder in place of the real start).
#include "Launcher.h"
#include "OwnSettings.h"
#include "ProgramTile.h"
#include "TableText.h"
#include "support/ScriptArgs.h"
#include "ui/Keyboard.h"
#include "tests/support/ProgramRun.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the launcher handed to its starter in one call; the tests compare it with the path and
// arguments they expect.
struct StartRecord {
    QString executable;
    QStringList arguments;
};

// A folder with an executable file for every program of the table (never run: the recorder
// stands in for the start).
class ProgramFolder {
public:
    // The names come from the same table the launcher is given, so each tile finds its file.
    // Presence alone is not enough: the launcher reports a file that cannot be run as missing,
    // hence the execute permission set at the end.
    ProgramFolder()
    {
        for (const ProgramEntry& program : builtInLauncherTable().programs()) {
            QFile file(dir_.filePath(program.name));
            file.open(QIODevice::WriteOnly);
            file.write("#!/bin/sh\n");
            file.close();
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    // Deletes the folder and its files when the fixture goes, so a ProgramFolder must outlive the
    // launchers that use its path.
    QTemporaryDir dir_;
};

// googletest builds a new fixture object for each test, so every test starts with no recorded
// starts and a fresh program folder. The base class clears the stored settings before each test.
class LauncherTest : public OwnSettings {
protected:
    // Stands in for the real starter: it notes the call and reports success with a made-up process
    // id and no error text. The lambda holds this, so a launcher that has it must not outlive the
    // fixture.
    ProgramStarter recorder()
    {
        return [this](const QString& executable, const QStringList& arguments) {
            starts.push_back({executable, arguments});
            return StartResult{true, 4242, {}};
        };
    }

    // The name is the object name of a QLabel that must exist in the launcher, since findChild
    // gives null for an unknown one.
    QString label(const Launcher& launcher, const char* name) { return launcher.findChild<QLabel*>(name)->text(); }

    std::vector<StartRecord> starts;
    ProgramFolder programs;
};

// Goes through the script runner instead of calling the tile, so the result also carries the exit
// code and the error text the launcher reports. A launcher has to be alive and hold a control of
// this name.
ScriptResult click(const QString& control) { return runScript({"--click", control}); }

}  // namespace

TEST_F(LauncherTest, ShowsEveryProgramWithIconTitleAndPurposeInBothLanguages)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    const auto table = builtInLauncherTable().programs();
    // Stops the test on a mismatch, because the loop below reads tiles and table rows by the same
    // index.
    ASSERT_EQ(launcher.tiles().size(), table.size());
    for (InterfaceLanguage language : {InterfaceLanguage::Czech, InterfaceLanguage::English}) {
        launcher.chooseLanguage(language);
        // The table holds the English texts as UTF-8; the Czech ones are looked up from them, so
        // both expectations start from the same row.
        const bool czech = language == InterfaceLanguage::Czech;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ProgramTile* tile = launcher.tiles()[i];
            SCOPED_TRACE(table[i].name.toStdString());
            EXPECT_EQ(tile->objectName(), "Open_" + table[i].name);
            EXPECT_EQ(tile->title(), czech ? czechTableText(table[i].title) : QString::fromUtf8(table[i].title));
            EXPECT_EQ(tile->purpose(), czech ? czechTableText(table[i].purpose) : QString::fromUtf8(table[i].purpose));
            // For curveplot in Czech this gives "curveplot — Křivky a grafy": the name stays and
            // only the title changes with the language.
            EXPECT_EQ(tile->text(), table[i].name + " — " + tile->title());
            // The tool tip is the bare purpose here because makeKeyboardFriendly has not run; with
            // an accelerator it gets a suffix.
            EXPECT_EQ(tile->toolTip(), tile->purpose());
        }
    }
}

TEST_F(LauncherTest, EveryIconIsAPicture)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    for (const ProgramTile* tile : launcher.tiles()) {
        const QImage icon = tile->iconImage(48);
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                // The comparison adds 1 for each fully opaque pixel. The count has to pass 48 * 48
                // / 2 = 1152, so a mostly transparent image fails.
                opaque += qAlpha(icon.pixel(x, y)) == 255;
                colours.insert(icon.pixel(x, y));
            }
        // The frame of every icon is opaque; the drawing inside it has colours of its own.
        EXPECT_GT(opaque, 48 * 48 / 2) << tile->programName().toStdString();
        // QRgb includes alpha, so a transparent pixel counts as one of the four values. An empty
        // image or a plain filled square stays below that.
        EXPECT_GE(colours.size(), 4) << tile->programName().toStdString();
    }
}

TEST_F(LauncherTest, OwnTextsSwitchAtOnceWithTheLanguage)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    launcher.chooseLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(launcher.windowTitle(), "mathsuite — Matematika");
    EXPECT_EQ(label(launcher, "Heading"), "Matematika");
    EXPECT_EQ(label(launcher, "LanguageLabel"), "Jazyk programů:");
    EXPECT_EQ(label(launcher, "Group_curveplot"), "Křivky");
    // Item 0 is the choice that keeps the original texts. Its caption is translated too, so it
    // must be renewed in the box when the language changes.
    EXPECT_EQ(launcher.findChild<QComboBox*>("LanguageBox")->itemText(0), "Původní texty");

    launcher.chooseLanguage(InterfaceLanguage::English);
    EXPECT_EQ(launcher.windowTitle(), "mathsuite — Mathematics");
    EXPECT_EQ(label(launcher, "Heading"), "Mathematics");
    EXPECT_EQ(label(launcher, "Group_curveplot"), "Curves");
    EXPECT_EQ(launcher.findChild<QComboBox*>("LanguageBox")->itemText(0), "Original texts");

    // Original texts: the launcher, which has no texts of its own in the programs, speaks
    // the desktop's language.
    launcher.chooseLanguage(InterfaceLanguage::Original);
    // The expected title depends on the machine running the test, so it is worked out from the
    // desktop's language instead of being fixed.
    EXPECT_EQ(launcher.windowTitle(), twoLanguageCode() == "cs" ? "mathsuite — Matematika" : "mathsuite — Mathematics");
}

TEST_F(LauncherTest, TheTranslatorGoesWithTheLauncher)
{
    {
        // The inner block ends the launcher's life before the last check, which is the point of
        // the test.
        Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
        launcher.chooseLanguage(InterfaceLanguage::Czech);
        EXPECT_EQ(QCoreApplication::translate("Launcher", "Mathematics"), "Matematika");
    }
    // With no translator that knows the text, translate returns the source text itself, so English
    // here shows that the Czech translator was removed.
    EXPECT_EQ(QCoreApplication::translate("Launcher", "Mathematics"), "Mathematics");
}

TEST_F(LauncherTest, ChoosingALanguageStoresItForThePrograms)
{
    {
        Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
        launcher.show();
        // The fixture has cleared the settings, so the box stands on its first item, whose caption
        // follows the desktop's language.
        const char* original =
            twoLanguageCode() == "cs" ? "LanguageBox=Původní texty\n" : "LanguageBox=Original texts\n";
        EXPECT_EQ(runScript(args({"--print", "LanguageBox"})).out, original);
        for (const auto& [item, stored] :
             {std::pair{"Čeština", InterfaceLanguage::Czech}, std::pair{"English", InterfaceLanguage::English}}) {
            const ScriptResult r = runScript({"--set", QStringLiteral("LanguageBox=") + QString::fromUtf8(item)});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(storedLanguage(), stored) << item;
        }
        // The loop ended on English, so finding Czech afterwards proves that a direct call stores
        // the choice just as the box does.
        launcher.chooseLanguage(InterfaceLanguage::Czech);
        EXPECT_EQ(storedLanguage(), InterfaceLanguage::Czech);
    }
    // Kept in the test's own settings folder, where a launcher started later finds it.
    const QString file = QSettings(QStringLiteral("mathsuite"), QStringLiteral("mathsuite")).fileName();
    EXPECT_TRUE(file.startsWith(settingsFolder())) << file.toStdString();
    // The first launcher is gone by now, and this one is told no language: it has to take Czech
    // from the settings.
    Launcher later(builtInLauncherTable(), programs.path(), recorder());
    EXPECT_EQ(later.findChild<QComboBox*>("LanguageBox")->currentText(), "Čeština");
    EXPECT_EQ(later.windowTitle(), "mathsuite — Matematika");
    EXPECT_EQ(interfaceLanguage(), InterfaceLanguage::Czech);
}

// The size is kept beside the language, for the programs started later and the launcher's
// next start.
TEST_F(LauncherTest, ChoosingASizeStoresItForThePrograms)
{
    {
        Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
        launcher.show();
        // With nothing stored the size reads as Normal, so both sizes set below are real changes.
        EXPECT_EQ(storedPresentation(), PresentationSize::Normal);
        // The order matters: 150 % comes last and is what the later launcher must show.
        for (const auto& [item, stored] :
             {std::pair{"200 %", PresentationSize::Largest}, std::pair{"150 %", PresentationSize::Larger}}) {
            const ScriptResult r = runScript({"--set", QStringLiteral("PresentationBox=") + QString::fromUtf8(item)});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(storedPresentation(), stored) << item;
        }
    }
    Launcher later(builtInLauncherTable(), programs.path(), recorder());
    EXPECT_EQ(later.findChild<QComboBox*>("PresentationBox")->currentText(), "150 %");
}

// A folder where the settings file should be, or a file where its folder should be: the
// choice holds for this run, and the launcher says that it was not kept (in the language
// chosen).
TEST_F(LauncherTest, ALanguageThatCannotBeStoredIsReported)
{
    const QString file = languageSettingsFile();
    const QString folder = QFileInfo(file).path();
    // Each blocker is a lambda returning void, as the ASSERT macros need. A failed ASSERT leaves
    // only the lambda, not the test around it.
    const std::function<void()> blockers[] = {
        [&] {
            // A folder cannot be made where a file of that name stands, so the file goes first.
            // mkpath also creates the parent folders.
            QFile::remove(file);
            ASSERT_TRUE(QDir().mkpath(file));
        },
        [&] {
            // Also succeeds when the folder does not exist, as can be the case after the clean-up
            // of the round before. The file created below then takes the folder's name.
            ASSERT_TRUE(QDir(folder).removeRecursively());
            QFile inTheWay(folder);
            ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
        },
    };
    for (const auto& block : blockers) {
        block();
        Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
        launcher.show();
        // The message shows the path with the platform's separators, so the expected text needs
        // the same form.
        const std::string shown = QDir::toNativeSeparators(file).toStdString();
        // The script still ends with exit code 0: the control was set, and the failed storing
        // shows only in the error text.
        ScriptResult r = runScript({"--set", QStringLiteral("LanguageBox=English")});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err,
                  "error: The language could not be stored: the settings file " + shown + " cannot be written.\n");
        EXPECT_EQ(interfaceLanguage(), InterfaceLanguage::English);
        r = runScript({"--set", QStringLiteral("LanguageBox=Čeština")});
        EXPECT_EQ(r.err, "error: Jazyk se nepodařilo uložit: do souboru nastavení " + shown + " nelze zapisovat.\n");
        EXPECT_EQ(launcher.windowTitle(), "mathsuite — Matematika");
        // Clears either blocker: the first call removes a plain file in the folder's place, the
        // second a real folder with everything in it, including one named like the settings file.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        // Comes after the clean-up. The next round then begins with neither of the two languages
        // it is going to choose.
        launcher.chooseLanguage(InterfaceLanguage::Original);
    }
    // Once the way is clear the choice is kept again, without a word.
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    const ScriptResult r = runScript({"--set", QStringLiteral("LanguageBox=English")});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(storedLanguage(), InterfaceLanguage::English);
}

TEST_F(LauncherTest, AClickStartsTheProgramsOwnBinaryWithoutArguments)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    for (const ProgramEntry& program : builtInLauncherTable().programs()) {
        // Emptied for each program, so that the count of one below belongs to this click alone.
        starts.clear();
        const ScriptResult r = click("Open_" + program.name);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        ASSERT_EQ(starts.size(), 1u) << program.name.toStdString();
        EXPECT_EQ(starts[0].executable, programs.filePath(program.name));
        EXPECT_TRUE(starts[0].arguments.isEmpty());
    }
    // The status line names the program started last, and the loop ends with termsum, the last one
    // in the table.
    EXPECT_EQ(label(launcher, "StatusLine"), "termsum started.");
}

TEST_F(LauncherTest, ADoubleClickStartsTheProgramOnce)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    // The desktop's double-click time decides; set here so that a slow machine cannot stretch
    // two clicks apart.
    const int interval = QApplication::doubleClickInterval();
    // A minute is far longer than the clicks below take. The value holds for the whole
    // application, so the old one is kept and put back at the end.
    QApplication::setDoubleClickInterval(60000);
    click("Open_curveplot");
    click("Open_curveplot");
    // The second click falls within the interval and is dropped, so the count stays at 1.
    EXPECT_EQ(starts.size(), 1u);
    click("Open_mulcalc");
    // Another program is not held back by the interval: the count goes from 1 to 2 although hardly
    // any time has passed.
    EXPECT_EQ(starts.size(), 2u);
    // Later than a double click, the same program starts again (a second window is wanted).
    QApplication::setDoubleClickInterval(0);
    click("Open_mulcalc");
    EXPECT_EQ(starts.size(), 3u);
    QApplication::setDoubleClickInterval(interval);
}

TEST_F(LauncherTest, KeysOpenTheFocusedProgramAndMoveInTheGrid)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    // sendEvent delivers the key to the given widget at once, whichever has the focus, so the
    // checks can follow directly without an event loop.
    const auto press = [](QWidget* target, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &down);
    };
    ProgramTile* curveplot = launcher.tile("curveplot");
    curveplot->setFocus();
    press(curveplot, Qt::Key_Down);
    // focusWidget gives the child of this window that last took the focus, which does not need the
    // window to be active on the desktop.
    EXPECT_EQ(launcher.focusWidget(), launcher.tile("radiusplot"));
    press(launcher.tile("radiusplot"), Qt::Key_Right);
    EXPECT_EQ(launcher.focusWidget(), launcher.tile("trifractal"));
    press(launcher.tile("trifractal"), Qt::Key_Left);
    // The first Left went back from trifractal to radiusplot. This one finds no group further
    // left, and the focus must stay where it is.
    press(launcher.tile("radiusplot"), Qt::Key_Left);
    EXPECT_EQ(launcher.focusWidget(), launcher.tile("radiusplot"));
    // From the sixth row of the first group to the last tile of the shorter second one.
    launcher.tile("wheeltrace")->setFocus();
    press(launcher.tile("wheeltrace"), Qt::Key_Right);
    EXPECT_EQ(launcher.focusWidget(), launcher.tile("halfcircles"));

    press(launcher.tile("halfcircles"), Qt::Key_Return);
    // Return and the keypad's Enter are different key codes in Qt, so both are tried. Each goes to
    // a tile of its own, and the two records show which key opened what.
    press(launcher.tile("levelsets"), Qt::Key_Enter);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].executable, programs.filePath("halfcircles"));
    EXPECT_EQ(starts[1].executable, programs.filePath("levelsets"));
}

TEST_F(LauncherTest, TheAcceleratorStaysInTheToolTipAcrossLanguages)
{
    Launcher launcher(builtInLauncherTable(), programs.path(), recorder());
    launcher.show();
    makeKeyboardFriendly(launcher);
    // Chosen after the accelerators were given out, because a language change sets the tool tip
    // anew and must put the accelerator back.
    launcher.chooseLanguage(InterfaceLanguage::Czech);
    ProgramTile* tile = launcher.tile("zeroset");
    const QString accelerator = acceleratorOf(*tile);
    // An empty accelerator would make the expected tool tip below end in empty brackets and say
    // nothing.
    ASSERT_FALSE(accelerator.isEmpty());
    EXPECT_EQ(tile->toolTip(), tile->purpose() + " (" + accelerator + ")");
    EXPECT_EQ(tile->accessibleName(), "zeroset — Nulová vrstevnice");
}

TEST_F(LauncherTest, AMissingProgramIsReportedNotStarted)
{
    // Nothing there; a file that cannot be run; a folder in the way.
    QTemporaryDir empty;
    QTemporaryDir plainFile;
    // Opening for writing creates the file, without permission to execute it. It has the right
    // name but cannot be started.
    QFile(plainFile.filePath("curveplot")).open(QIODevice::WriteOnly);
    QTemporaryDir folder;
    // A folder usually carries the execute permission as well, so a check of that permission alone
    // would accept it; the launcher must also see that it is no file.
    QDir(folder.path()).mkdir("curveplot");
    for (const QTemporaryDir* dir : {&empty, &plainFile, &folder}) {
        Launcher launcher(builtInLauncherTable(), dir->path(), recorder());
        launcher.show();
        launcher.chooseLanguage(InterfaceLanguage::English);
        const ScriptResult r = click("Open_curveplot");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "error: The program curveplot is missing: there is no " +
                             QDir(dir->path()).filePath("curveplot").toStdString() +
                             ". Build or install it beside the launcher.\n");
        // The launcher checks the file before it calls the starter, so the recorder must have seen
        // nothing.
        EXPECT_TRUE(starts.empty());
        EXPECT_EQ(label(launcher, "StatusLine"), "");
    }
    Launcher launcher(builtInLauncherTable(), empty.path(), recorder());
    launcher.show();
    launcher.chooseLanguage(InterfaceLanguage::Czech);
    EXPECT_EQ(click("Open_mulcalc").err, "error: Program mulcalc chybí: soubor " +
                                             QDir(empty.path()).filePath("mulcalc").toStdString() +
                                             " neexistuje. Sestavte nebo nainstalujte jej vedle spouštěče.\n");
}

TEST_F(LauncherTest, AStartThatFailsSaysWhy)
{
    // The files exist and can be run here, so the launcher does reach the starter. The third value
    // of its result is the reason, which ends the message below.
    Launcher launcher(builtInLauncherTable(), programs.path(), [](const QString&, const QStringList&) {
        return StartResult{false, 0, QStringLiteral("Permission denied")};
    });
    launcher.show();
    launcher.chooseLanguage(InterfaceLanguage::English);
    EXPECT_EQ(click("Open_seriescheck").err,
              "error: The program seriescheck could not be started: Permission denied\n");
    // A failed start leaves the status line empty; only a successful one is announced there.
    EXPECT_EQ(label(launcher, "StatusLine"), "");
}
