/*
 * Runs a test script in two ways that both end in a ScriptResult. runScript parses the options and
 * hands them to a ScriptSession in this process, which writes into string streams; runProgram
 * starts a child process and reads its output and error text after it has ended.
 */
#include "ui/ProgramRun.h"

#include "ui/ScriptMode.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <sstream>

ScriptResult runScript(const QStringList& arguments)
{
    ScriptResult result;
    const ScriptParse parse = parseScript(arguments);
    if (!parse.error.isEmpty()) {
        result.exitCode = 2;
        result.err = "script: " + parse.error.toStdString() + "\n";
        return result;
    }
    QApplication::processEvents();
    std::ostringstream out;
    std::ostringstream err;
    {
        ScriptSession session(parse.actions, out, err);
        result.exitCode = session.run();
    }
    result.out = out.str();
    result.err = err.str();
    return result;
}

ScriptResult runProgram(const QString& executable, const QStringList& arguments, int timeoutMs,
                        const QStringList& environment)
{
    ScriptResult result;
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& assignment : environment) {
        const qsizetype equals = assignment.indexOf(u'=');
        // Only the first '=' splits, so "A=b=c" gives A the value "b=c"; entries without a name or
        // without '=' are skipped.
        if (equals > 0)
            variables.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    process.setProcessEnvironment(variables);
    process.start(executable, QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + arguments);
    // The limit counts separately for starting and for finishing.
    if (!process.waitForStarted(timeoutMs)) {
        result.exitCode = -1;
        result.err = "cannot start " + executable.toStdString() + "\n";
        return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // kill() does not wait, so the process is waited for before its output is read.
        process.kill();
        process.waitForFinished();
        result.exitCode = -1;
    } else {
        // A crashed child reports -1 too.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}
