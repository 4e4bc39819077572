/*
 * Runs script options inside the test's own process, returning exit status and both output streams
 * as text.
 */
#include "tests/support/ProgramRun.h"

#include "ui/ScriptMode.h"

#include <QApplication>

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
    // Events already queued, such as a panel's showing, are handled before the first action.
    QApplication::processEvents();
    std::ostringstream out;
    std::ostringstream err;
    {
        // Destroyed at the block's end, before out and err are read.
        ScriptSession session(parse.actions, out, err);
        result.exitCode = session.run();
    }
    result.out = out.str();
    result.err = err.str();
    return result;
}
