// The built launcher, and one real start of a built program through the real starter.
#include "Launcher.h"
#include "OwnSettings.h"
#include "support/ScriptArgs.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class LauncherProgram : public OwnSettings {
protected:
    // The launcher in the C locale ("original" then speaks English) with a settings folder
    // of the test's own.
    ScriptResult run(const QStringList& arguments)
    {
        return runProgram(MATHSUITE_EXECUTABLE, arguments, 60000,
                          {"LC_ALL=C", "LANG=C", "LANGUAGE=", "XDG_CONFIG_HOME=" + config_.path()});
    }

private:
    QTemporaryDir config_;
};

}  // namespace

TEST_F(LauncherProgram, ShowsTheProgramsAndKeepsTheLanguageForTheNextStart)
{
    const ScriptResult first = run(args({"--print", "Open_curveplot", "--print", "Launcher", "--set",
                                         "LanguageBox=Čeština", "--print", "Open_curveplot", "--print", "Launcher"}));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "Open_curveplot=curveplot — Curve Plotter\n"
                         "Launcher=mathsuite — Mathematics\n"
                         "Open_curveplot=curveplot — Křivky a grafy\n"
                         "Launcher=mathsuite — Matematika\n");
    const ScriptResult second = run(args({"--print", "LanguageBox", "--print", "Open_termsum"}));
    EXPECT_EQ(second.out, "LanguageBox=Čeština\nOpen_termsum=termsum — Částečný součet řady\n");
}

// --language is the launcher's own language for this run; its caption names it once.
TEST_F(LauncherProgram, HonoursTheLanguageOfItsRun)
{
    const ScriptResult english = run(args({"--language", "en", "--print", "Launcher", "--print", "Heading"}));
    ASSERT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(english.out, "Launcher=mathsuite — Mathematics\nHeading=Mathematics\n");
    const ScriptResult czech = run(args({"--language", "cs", "--print", "Launcher", "--print", "Open_curveplot"}));
    ASSERT_EQ(czech.exitCode, 0) << czech.err;
    EXPECT_EQ(czech.out, "Launcher=mathsuite — Matematika\nOpen_curveplot=curveplot — Křivky a grafy\n");
}

TEST_F(LauncherProgram, AnUnknownControlIsAScriptError)
{
    EXPECT_EQ(run(args({"--click", "Open_notaprogram"})).exitCode, 2);
}

class RealStart : public OwnSettings {};

TEST_F(RealStart, TheStartedProcessIsTheBuiltProgram)
{
    // The launcher's real starter, from the build's bin folder. The program is left running
    // (offscreen, no script) and ended here by its process id. It inherits a settings
    // folder of the test's own.
    QTemporaryDir config;
    ScopedEnvironment configHome("XDG_CONFIG_HOME");
    configHome.set(config.path().toStdString());
    std::vector<qint64> started;
    Launcher launcher(builtInLauncherTable(), QCoreApplication::applicationDirPath(),
                      [&started](const QString& executable, const QStringList& arguments) {
                          const StartResult result = startDetached(executable, arguments);
                          if (result.started)
                              started.push_back(result.processId);
                          return result;
                      });
    launcher.show();
    const ScriptResult r = runScript(args({"--click", "Open_mulcalc"}));
    ASSERT_EQ(r.err, "");
    ASSERT_EQ(started.size(), 1u);
    const QString executable =
        QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath("mulcalc")).canonicalFilePath();
    const QString processFile = QStringLiteral("/proc/%1/exe").arg(started[0]);
    EXPECT_EQ(QFileInfo(processFile).canonicalFilePath(), executable);
    QThread::msleep(300);
    EXPECT_TRUE(QFileInfo::exists(processFile)) << "mulcalc ended at once";
    ::kill(pid_t(started[0]), SIGTERM);
}
