#pragma once

#include <string>

class QWidget;

// The two boxes a program shows. In script mode neither opens: each prints one line
// "error: TEXT" on stderr and counts as answered with OK.

// A modal box with the error icon and one OK button, for the engine's texts
// ("Chybny vyraz", "Dělení nulou", ...) and a program's own messages.
void showErrorBox(const std::string& text, QWidget* parent = nullptr);

// The application's general error box for a fault that abandoned a command (the texts of
// Fault, e.g. "Floating point division by zero"). Guard::run calls it; programs rarely do.
void showFaultBox(const std::string& text);
