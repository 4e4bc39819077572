#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Helpers for program tests: drive the real panels offscreen by control name, with the
// same script options a teacher would use.
struct ScriptResult {
    int exitCode = 0;
    std::string out;   // what --print wrote
    std::string err;   // the "error: TEXT" lines (and a message when the exit status is 2)
};

// In process: carries out the script options against the windows that exist now (the
// test makes the panel under a QApplication it owns, e.g. with QT_QPA_PLATFORM=offscreen),
// exactly as the program's main would after run(). The windows stay for the test to
// inspect (the plane's pixels, the fields). Never click an "Exit" button this way: it ends
// the process; use runProgram for that.
ScriptResult runScript(const QStringList& arguments);

// Out of process: starts a built program with "-platform offscreen" and the arguments,
// waits for it (killing it after `timeoutMs`, exit status -1 then) and collects its output.
// `environment` adds or replaces variables ("LC_ALL=cs_CZ.UTF-8").
ScriptResult runProgram(const QString& executable, const QStringList& arguments, int timeoutMs = 120000,
                        const QStringList& environment = {});
