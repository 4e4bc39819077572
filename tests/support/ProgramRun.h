#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Running a program's script for a test: in process against the panels the test made, or
// the built program out of process, with the same script options a teacher would use.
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

// How a built program is started.
struct ProgramSetup {
    // Added or replaced variables ("LC_ALL=cs_CZ.UTF-8"); QT_QPA_PLATFORM is offscreen.
    QStringList environment = {};
    // Empty: the test's own working folder.
    QString workingFolder = {};
    // Then the program and every process it started are killed.
    int timeoutMs = 120000;
    // Merged: stderr goes into `out` too, in the order written (a sanitizer's report
    // stays beside the line that caused it).
    enum class Output { Separate, Merged } output = Output::Separate;
    // Above 0: no file the program writes may grow past this many bytes (as on a full
    // disk), and a write beyond fails with EFBIG instead of ending the program (SIGXFSZ
    // ignored).
    long long fileSizeLimit = 0;
};

struct ProgramOutcome {
    bool started = false;
    bool timedOut = false;
    int exitCode = 0;   // when it ended by itself
    int signal = 0;     // the signal that ended it, when not killed for the timeout
    std::string out;
    std::string err;    // also the reason when it could not start
    double seconds = 0; // for reports only
};

// Out of process: starts a built program with "-platform offscreen" and the arguments,
// stdin empty, in a process group of its own, and waits for it.
ProgramOutcome runProgramWith(const QString& executable, const QStringList& arguments, const ProgramSetup& setup);

// The same, told as a script's result: the exit status is -1 when the program did not end
// by itself (not started, killed after `timeoutMs`, or a crash). `environment` adds or
// replaces variables ("LC_ALL=cs_CZ.UTF-8").
ScriptResult runProgram(const QString& executable, const QStringList& arguments, int timeoutMs = 120000,
                        const QStringList& environment = {});
