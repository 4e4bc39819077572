// The built programs: the locale comes from the environment, and "Konec" ends the program.
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace {

// Runs a program with LC_ALL set for it alone.
ScriptResult runInLocale(const char* executable, const char* locale, const QStringList& arguments)
{
    // LC_ALL outranks LANG and the other LC_ variables, so the outcome does not depend on the
    // locale of whoever runs the tests.
    return runProgram(QString::fromUtf8(executable), arguments, 60000, {QStringLiteral("LC_ALL=") + locale});
}

TEST(Programs, SumorderTakesTheSeparatorFromTheEnvironment)
{
    // Setting 1000 in place of the default already computes both sums, so no click is given.
    const QStringList arguments{"--set", "SpinEdit1=1000", "--print", "EditZleva", "--print", "EditZprava"};
    EXPECT_EQ(runInLocale(SUMORDER_EXECUTABLE, "cs_CZ.UTF-8", arguments).out,
              "EditZleva=3,14259165428302\nEditZprava=3,14259165434123\n");
    EXPECT_EQ(runInLocale(SUMORDER_EXECUTABLE, "C", arguments).out,
              "EditZleva=3.14259165428302\nEditZprava=3.14259165434123\n");
}

TEST(Programs, TermsumTakesTheSeparatorFromTheEnvironment)
{
    // EditN does not compute on a change here; the sum comes from Button1.
    const QStringList arguments{"--set", "EditN=1", "--click", "Button1", "--print", "EditZprava"};
    EXPECT_EQ(runInLocale(TERMSUM_EXECUTABLE, "cs_CZ.UTF-8", arguments).out, "EditZprava=2,66666666666788\n");
}

TEST(Programs, KonecEndsEachProgramAtOnce)
{
    for (const char* program : {MULCALC_EXECUTABLE, SUMORDER_EXECUTABLE, TERMSUM_EXECUTABLE}) {
        // The second print must leave no line: the click on Button2 ends the program before the
        // remaining arguments run.
        const ScriptResult r =
            runInLocale(program, "C", {"--print", "Button2", "--click", "Button2", "--print", "Button2"});
        EXPECT_EQ(r.exitCode, 0) << program;
        EXPECT_EQ(r.out, "Button2=Konec\n") << program;
    }
}

TEST(Programs, MulcalcDivisionByZeroInTheGeneralErrorBox)
{
    // 24^24 is 2^72 times an odd number, so its low 32 bits are zero. The error goes to the error
    // output, the script carries on to the print, and the exit code stays 0.
    const ScriptResult r =
        runInLocale(MULCALC_EXECUTABLE, "C", {"--set", "SpinEdit1=24", "--click", "Button1", "--print", "EditPodil"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "error: Floating point division by zero\n");
    EXPECT_EQ(r.out, "EditPodil=0\n");
}

}  // namespace
