#pragma once

#include <QStringList>

// Every text the user can see or hear in the program's shown windows, one line each, in a
// stable order: window captions, captions of buttons, labels and groups, the text of edit
// fields, items of combo boxes, the text of a text view (the help), tool tips and accessible names. A line reads
// "WINDOW/CONTROL.PROPERTY=TEXT", CONTROL being the objectName (the class name for an
// unnamed control) and a line break in TEXT written as "\n". The script's --print-texts
// prints them; tests compare them between languages.
QStringList visibleTexts();
