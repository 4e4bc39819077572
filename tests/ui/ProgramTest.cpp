// The test panel as a program: what a teacher's script sees on stdout, stderr and in the
// exit status.
#include "tests/support/ProgramRun.h"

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
