#pragma once

#include "ui/Language.h"

#include <QString>

#include <string>

class QWidget;
struct ScriptParse;

// The interface in the language of the run, through Qt's translation system. The programs
// keep their own texts (Czech and English as each panel has them); under cs and en those
// texts are looked up, by their exact wording, in the suite's translations
// (translations/mathsuite_cs.ts, mathsuite_en.ts, built into the programs) as they are
// shown. Under Original no translator is loaded, so every text stays exactly as it is.

// The language of this run: --language when given; otherwise Original for a script (its
// output does not depend on what a user chose), the stored language for an interactive run.
InterfaceLanguage languageOfRun(const ScriptParse& script);

// Makes `language` the language of the run and installs its translators: the suite's own,
// and for Czech also Qt's (the colour and file dialogs, the boxes' buttons). Replaces the
// translators a previous call installed; Original installs none.
void useInterfaceLanguage(InterfaceLanguage language);

// Translates the texts of every top-level window as it is now (captions, labels, group
// titles, tool tips, accessible names, items of fixed combo boxes; never what a field
// holds) and, under cs and en, gives the main window and the plane windows captions that
// name the program: "curveplot — Plane curves", "curveplot — picture". Under Original it
// does nothing. Safe to call twice.
void translateWindows(QWidget& mainWindow);

// A text a panel sets while it runs (a verdict, a caption that changes): the text in the
// language of the run, the text itself under Original. The text must be in the catalogue
// (ui/TextCatalogue.cpp, context "Panel").
QString uiText(const char* text);

// A message box's text in the language of the run (the engine's, the faults' and the
// programs' messages, also those with a number or a name in them); unchanged under Original.
std::string messageText(const std::string& text);
