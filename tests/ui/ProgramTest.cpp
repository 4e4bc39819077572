// The test panel as a program: what a teacher's script sees on stdout, stderr and in the
// exit status.
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ScriptResult run(const QStringList& arguments, const QStringList& environment = {})
{
    return runProgram(UI_TEST_PROGRAM, arguments, 60000, environment);
}

}  // namespace

TEST(Program, PrintsNothingButWhatItWasAskedFor)
{
    const ScriptResult r = run({"--set", "Edit1=x^2", "--click", "ThrowDivisionByZero", "--print", "Edit1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Edit1=x^2\n");
    EXPECT_EQ(r.err, "error: Floating point division by zero\n");
}

TEST(Program, MalformedOptionGivesStatusTwoBeforeAnyAction)
{
    const ScriptResult r = run({"--print", "Edit1", "--check", "CheckBox1=maybe"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
}

TEST(Program, UnknownControlGivesStatusTwo)
{
    const ScriptResult r = run({"--print", "Edit1", "--click", "Nowhere", "--print", "Edit1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "Edit1=2^x\n");
}

TEST(Program, NoWaitMakesLongPausesTakeNoTime)
{
    // Without --no-wait this pause would last 100 s and the run would be killed.
    const ScriptResult r = run({"--no-wait", "--click", "Pause", "--click", "Roll", "--print", "CountLabel"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "CountLabel=0\n");
}

TEST(Program, FieldsFollowTheLocaleButTheCLibraryWritesPoints)
{
    const ScriptResult comma = run({"--click", "ShowNumbers", "--print", "Numbers"}, {"LC_ALL=cs_CZ.UTF-8"});
    EXPECT_EQ(comma.out, "Numbers=, 1.5\n");
    const ScriptResult point = run({"--click", "ShowNumbers", "--print", "Numbers"}, {"LC_ALL=C"});
    EXPECT_EQ(point.out, "Numbers=. 1.5\n");
}

TEST(Program, KeyWaitsAnsweredByScriptKeys)
{
    const ScriptResult r = run({"--click", "waitForKeys", "--print", "Stage", "--key", "--print", "Stage", "--key",
                                "--key", "--print", "Stage"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Stage=stage 1\nStage=stage 2\nStage=done\n");
}

// The presentation size: asked for on the command line or in the environment, else the one
// the launcher stored; a script runs at the designed size unless asked. The scale reaches
// every widget, the programs a run starts do not inherit it.
TEST(Program, StartsInThePresentationSizeAskedForOrStored)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QStringList environment = {"UI_TEST_SHOW_SIZE=1", "XDG_CONFIG_HOME=" + config.path(),
                                     "SUITE_PRESENTATION=", "QT_SCALE_FACTOR="};
    const auto shown = [&](const QStringList& arguments, const QStringList& more = {}) {
        const ScriptResult r = run(arguments, environment + more);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return QString::fromStdString(r.out).trimmed();
    };
    const QString designed = shown({});
    ASSERT_TRUE(designed.startsWith("ratio=1 font=") && designed.endsWith(" picture=1 inherited="))
        << designed.toStdString();
    const double font = designed.section(' ', 1, 1).section('=', 1).toDouble();
    ASSERT_GT(font, 0);
    // At 150 % the picture keeps one device pixel per picture pixel; at 200 % two.
    const QString larger = QStringLiteral("ratio=1.5 font=%1 picture=1 inherited=").arg(font);
    const QString doubled = QStringLiteral("ratio=2 font=%1 picture=2 inherited=").arg(font);

    QSettings stored(QDir(config.path()).filePath("mathsuite/mathsuite.conf"), QSettings::IniFormat);
    stored.setValue("interface/presentation", "200");
    stored.sync();
    struct Case {
        QStringList arguments;
        QStringList environment;
        QString expected;
    };
    const Case cases[] = {
        {{}, {}, doubled},
        {{"--language", "en"}, {}, doubled},
        {{"--print", "Edit1"}, {}, designed},
        {{"--presentation", "150"}, {}, larger},
        {{"--presentation", "100"}, {}, designed},
        {{"--print", "Edit1", "--presentation", "200"}, {}, doubled},
        {{}, {"SUITE_PRESENTATION=150"}, larger},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.arguments, c.environment), c.expected) << c.arguments.join(' ').toStdString();

    const ScriptResult malformed = run({"--presentation", "175", "--print", "Edit1"});
    EXPECT_EQ(malformed.exitCode, 2);
    EXPECT_EQ(malformed.out, "");
}
