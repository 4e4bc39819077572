#pragma once

#include "ui/ScriptMode.h"

#include <QApplication>

#include <memory>

// The application object every program's main uses:
//
//   int main(int argc, char** argv)
//   {
//       SuiteApplication app(argc, argv);   // Qt takes its options, then the script options
//       ControlPanel panel;                  // creates the plane window (Setting)
//       return app.run(panel);               // shows the panel, runs the script or the event loop
//   }
//
// Closing the panel ends the program, as does endProgram() (an "Exit" button).
class SuiteApplication {
public:
    SuiteApplication(int& argc, char** argv);
    ~SuiteApplication();

    // Shows the panel (the main window). Without script options: runs the event loop until
    // the panel closes. With them: carries them out and returns their exit status, or runs
    // the event loop afterwards under --stay. A malformed option returns 2 at once.
    int run(QWidget& panel);

    const ScriptParse& script() const { return script_; }

    // Ends the program at once, from anywhere (also from inside a running command).
    [[noreturn]] static void endProgram(int exitCode = 0);

private:
    std::unique_ptr<QApplication> app_;
    ScriptParse script_;
};

// Puts the C library's number conversions back to the "C" locale after a QApplication was
// made (SuiteApplication does it; a test main that makes its own QApplication calls it).
void keepNumbersInTheCLocale();
