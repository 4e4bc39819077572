#pragma once

#include "common/Message.h"
#include "ui/Language.h"

#include <QString>

#include <string_view>

class QWidget;
struct ScriptParse;

// The interface in the language of the run, through Qt's translation system. Every text is
// written once, where it is used, marked for lupdate: tr() and QT_TRANSLATE_NOOP in ui/ and
// programs/, SUITE_TRANSLATE_NOOP in common/ and plane/. The source texts are the original
// ones, so Original loads no translator and shows exactly them; cs and en load the suite's
// translations (translations/mathsuite_cs.ts, mathsuite_en.ts, built in).
//
// Contexts of the texts that come from no class: "Engine" (the formula engine's error
// texts), "Fault" (the platform's faults and the reasons a file operation failed),
// "Plane" (the plotting plane's messages), "PlaneProfile" (the plane windows' captions),
// "Title" (the captions that name a program under cs and en).

// The language of this run: --language when given; otherwise Original for a script (its
// output does not depend on what a user chose), the stored language for an interactive run.
InterfaceLanguage languageOfRun(const ScriptParse& script);

// Makes `language` the language of the run and installs its translators: the suite's own,
// and for Czech also Qt's (the colour and file dialogs, the boxes' buttons). Replaces the
// translators a previous call installed; Original installs none. Widgets made afterwards
// get their texts in this language.
void useInterfaceLanguage(InterfaceLanguage language);

// Under cs and en, gives the main window and the plane windows captions that name the
// program: "curveplot — Plane curves", "curveplot — picture". Under Original it does
// nothing. Safe to call twice.
void nameTheWindows(QWidget& mainWindow);

// A message in the language of the run: its pattern translated, then its arguments (each
// in the language of the run too) filled in.
QString translated(const Message& message);

// One of the engine's error texts ("Chybný výraz", "Dělení nulou", ...) in the language of
// the run; any other text as it is.
QString engineText(std::string_view original);
