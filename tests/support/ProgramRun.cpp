/*
 * Runs a built program as a child process without a display and reports how it ended, what it
 * wrote and how long it took. The environment, channels and child set-up are fixed before the
 * start; output is collected after the program has ended or been killed. A shorter form reduces
 * the same outcome to one exit status and the two texts.
 */
#include "tests/support/ProgramRun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/resource.h>

#include <csignal>
#include <unistd.h>

namespace {

QProcessEnvironment environmentFor(const ProgramSetup& setup)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Applied after the default above, so an entry can replace it. The split is at the first '=',
    // so "A=b=c" sets A to "b=c"; an entry without '=' or without a name is skipped.
    for (const QString& assignment : setup.environment) {
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals > 0)
            variables.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return variables;
}

// A program that hangs may have started helpers of its own: the whole group goes.
void killTheGroup(QProcess& process)
{
    const auto pid = static_cast<pid_t>(process.processId());
    // Without a running process the id is 0, and kill(0) would hit the caller's own group.
    if (pid > 0)
        ::kill(-pid, SIGKILL);
    process.kill();
    process.waitForFinished(-1);
}

}  // namespace

ProgramOutcome runProgramWith(const QString& executable, const QStringList& arguments, const ProgramSetup& setup)
{
    ProgramOutcome outcome;
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setProcessEnvironment(environmentFor(setup));
    if (!setup.workingFolder.isEmpty())
        process.setWorkingDirectory(setup.workingFolder);
    if (setup.output == ProgramSetup::Output::Merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: setpgid, sigaction and setrlimit are
    // async-signal-safe; an ignored signal stays ignored across exec.
    const long long limit = setup.fileSizeLimit;
    // The child becomes leader of a group numbered by its own pid, which is what killTheGroup
    // relies on to reach helpers through -pid.
    process.setChildProcessModifier([limit] {
        ::setpgid(0, 0);
        if (limit > 0) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignore, nullptr);
            const rlimit fileSize{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        }
    });
    process.start(executable, QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + arguments);
    // The timeout applies to the start and to the run separately, so a call can last longer than
    // one timeout.
    if (!process.waitForStarted(setup.timeoutMs)) {
        outcome.err = "cannot start " + executable.toStdString() + ": " + process.errorString().toStdString() + "\n";
        return outcome;
    }
    outcome.started = true;
    if (!process.waitForFinished(setup.timeoutMs)) {
        // The signal and exit code stay 0 here, so a caller must look at timedOut first.
        outcome.timedOut = true;
        killTheGroup(process);
    } else if (process.exitStatus() == QProcess::CrashExit) {
        // Qt keeps the number of the terminating signal where the exit status would be.
        outcome.signal = process.exitCode();
    } else {
        outcome.exitCode = process.exitCode();
    }
    outcome.out = process.readAllStandardOutput().toStdString();
    if (setup.output == ProgramSetup::Output::Separate)
        outcome.err = process.readAllStandardError().toStdString();
    outcome.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return outcome;
}

ScriptResult runProgram(const QString& executable, const QStringList& arguments, int timeoutMs,
                        const QStringList& environment)
{
    const ProgramOutcome outcome = runProgramWith(executable, arguments, {environment, {}, timeoutMs});
    // A timeout or a crash leaves exitCode at 0, which would look like success without this test.
    const bool endedByItself = outcome.started && !outcome.timedOut && outcome.signal == 0;
    return {endedByItself ? outcome.exitCode : -1, outcome.out, outcome.err};
}
