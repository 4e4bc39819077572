/*
 * Launches one executable detached and reports the outcome in a StartResult, reading the error
 * text only after a failed start.
 */
#include "ProgramStarter.h"

#include <QProcess>

StartResult startDetached(const QString& executable, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    StartResult result;
    result.started = process.startDetached(&result.processId);
    if (!result.started)
        result.error = process.errorString();
    return result;
}
