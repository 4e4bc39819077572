/*
 * Tests the program runner by starting a small helper program whose arguments tell it what to do:
 * write, report its surroundings, hang, or end in a given way. Each test composes such a list of
 * deeds, runs it and compares the outcome with what the deeds must produce. The timeout test also
 * uses a file lock to see whether a grandchild process survived.
 */
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/file.h>

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

const QString StandIn = QStringLiteral(RUN_STAND_IN);

// Words come in pairs, a deed and its value, so a deed that needs no value still takes a filler
// such as "-".
QStringList deeds(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* w : words)
        list << QString::fromUtf8(w);
    return list;
}

TEST(ProgramRun, RunsInTheFolderWithTheVariablesGiven)
{
    QTemporaryDir folder;
    ProgramSetup setup;
    setup.workingFolder = folder.path();
    setup.environment = {QStringLiteral("LC_ALL=cs_CZ.UTF-8"), QStringLiteral("SUITE_WORD=ěšč=x")};
    const ProgramOutcome outcome =
        runProgramWith(StandIn, deeds({"folder", "-", "env", "LC_ALL", "env", "SUITE_WORD", "env", "QT_QPA_PLATFORM"}),
                       setup);
    ASSERT_TRUE(outcome.started);
    // The child reports its folder with symbolic links resolved, so the expected path must be
    // canonical too. The second '=' belongs to the variable's value.
    EXPECT_EQ(outcome.out, QDir(folder.path()).canonicalPath().toStdString() + "\ncs_CZ.UTF-8\něšč=x\noffscreen\n");
}

TEST(ProgramRun, KeepsTheChannelsApartOrMergesThemInTheOrderWritten)
{
    const QStringList words = deeds({"out", "1", "err", "2", "out", "3", "exit", "4"});
    const ProgramOutcome apart = runProgramWith(StandIn, words, {});
    EXPECT_EQ(apart.out, "1\n3\n");
    EXPECT_EQ(apart.err, "2\n");
    EXPECT_EQ(apart.exitCode, 4);
    ProgramSetup merged;
    merged.output = ProgramSetup::Output::Merged;
    const ProgramOutcome together = runProgramWith(StandIn, words, merged);
    // The helper program flushes after each text, so the merged order is the order of the deeds.
    EXPECT_EQ(together.out, "1\n2\n3\n");
    EXPECT_EQ(together.err, "");
}

TEST(ProgramRun, TellsTheSignalThatEndedTheProgram)
{
    // Signals that no sanitizer turns into a report and an exit status of its own.
    const ProgramOutcome outcome = runProgramWith(StandIn, deeds({"signal", "15"}), {});
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.signal, SIGTERM);
    // The short form hides the signal number: 9 becomes -1.
    EXPECT_EQ(runProgram(StandIn, deeds({"signal", "9"})).exitCode, -1);
}

// A hanging program is killed with every process it started: the helper's lock is free
// again (a helper left alive would keep it, and this test would wait for ever).
TEST(ProgramRun, TimeoutKillsTheProgramAndItsHelpers)
{
    QTemporaryDir folder;
    const QString lockFile = folder.filePath(QStringLiteral("lock"));
    ProgramSetup setup;
    setup.timeoutMs = 2000;
    const ProgramOutcome outcome =
        runProgramWith(StandIn, QStringList{QStringLiteral("lock"), lockFile} << deeds({"out", "locked", "hang", "-"}),
                       setup);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.signal, 0);
    // "locked" is written after the helper has reported holding the lock, so this text proves that
    // the lock was taken before the kill.
    EXPECT_EQ(outcome.out, "locked\n");
    const int fd = open(lockFile.toLocal8Bit().constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // This call blocks while another process holds the lock, so its return shows that the helper
    // is gone.
    EXPECT_EQ(flock(fd, LOCK_EX), 0);
    close(fd);
    EXPECT_EQ(runProgram(StandIn, deeds({"hang", "-"}), 300).exitCode, -1);
}

TEST(ProgramRun, AProgramThatCannotStartSaysSo)
{
    const ProgramOutcome outcome = runProgramWith(QStringLiteral("/nonexistent/program"), {}, {});
    EXPECT_FALSE(outcome.started);
    EXPECT_NE(outcome.err.find("cannot start /nonexistent/program"), std::string::npos);
    EXPECT_EQ(runProgram(QStringLiteral("/nonexistent/program"), {}).exitCode, -1);
}

}  // namespace
