/*
 * Chooses the language of a run, installs the Qt translators for it and turns messages and window
 * captions into that language. The order of calls matters: languageOfRun picks the language,
 * useInterfaceLanguage records it and loads the translators, and after that nameTheWindows and the
 * two text functions give translated results. The translators in use are shared state, kept in one
 * list that each change of language empties and refills.
 */
#include "ui/Translation.h"

#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string>
#include <vector>

namespace {

// Owns the translators: installTranslator takes no ownership, so each one has to stay alive here
// while Qt uses it.
std::vector<std::unique_ptr<QTranslator>> installed;

// Returns false and installs nothing when the file cannot be loaded; its texts then appear as
// written in the source.
bool load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

struct ProgramTitle {
    const char* program;
    const char* title;
};

// What each program is, for the captions of the translated interface.
const ProgramTitle programTitles[] = {
    {"curveplot", QT_TRANSLATE_NOOP("Title", "Plane curves")},
    {"radiusplot", QT_TRANSLATE_NOOP("Title", "Curve r(t) in three parametrizations")},
    {"familyplot", QT_TRANSLATE_NOOP("Title", "Family of graphs y=f(x)")},
    {"levelsets", QT_TRANSLATE_NOOP("Title", "Level curves f(x,y)=C")},
    {"zeroset", QT_TRANSLATE_NOOP("Title", "Zero-level curve f(x,y)=0")},
    {"wheeltrace", QT_TRANSLATE_NOOP("Title", "Rolling circle")},
    {"lsysplants", QT_TRANSLATE_NOOP("Title", "L-system plants")},
    {"trifractal", QT_TRANSLATE_NOOP("Title", "Sierpinski triangle")},
    {"peanopuzzle", QT_TRANSLATE_NOOP("Title", "Hilbert's curve as a puzzle")},
    {"halfcircles", QT_TRANSLATE_NOOP("Title", "Chain of semicircles")},
    {"seriescheck", QT_TRANSLATE_NOOP("Title", "Does this series converge?")},
    {"mulcalc", QT_TRANSLATE_NOOP("Title", "Product against quotient of powers")},
    {"sumorder", QT_TRANSLATE_NOOP("Title", "Summation order")},
    {"termsum", QT_TRANSLATE_NOOP("Title", "Sum of a series")},
};

const char* const pictureTitle = QT_TRANSLATE_NOOP("Title", "picture");

// The main window's own caption as the program gave it (kept, so that a second pass does
// not name the program twice).
QString ownTitle(QWidget& window)
{
    const char* const property = "suiteOwnTitle";
    if (!window.property(property).isValid())
        window.setProperty(property, window.windowTitle());
    return window.property(property).toString();
}

// With an empty `what` this gives the bare prefix "curveplot — ", by which nameTheWindows
// recognises a caption that names the program already.
QString namedTitle(const QString& program, const QString& what) { return program + QStringLiteral(" — ") + what; }

}  // namespace

InterfaceLanguage languageOfRun(const ScriptParse& script)
{
    if (script.language)
        return *script.language;
    // A malformed option counts as a script too, so its error text does not depend on the stored
    // language.
    if (!script.actions.empty() || !script.error.isEmpty())
        return InterfaceLanguage::Original;
    return storedLanguage();
}

void useInterfaceLanguage(InterfaceLanguage language)
{
    for (const std::unique_ptr<QTranslator>& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    // Set before the loading, because installTranslator sends a LanguageChange event whose
    // handlers may ask for the language.
    setInterfaceLanguage(language);
    switch (language) {
    case InterfaceLanguage::Original: return;
    case InterfaceLanguage::Czech:
        load(QStringLiteral("mathsuite_cs"), QStringLiteral(":/i18n"));
        load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    case InterfaceLanguage::English: load(QStringLiteral("mathsuite_en"), QStringLiteral(":/i18n")); return;
    }
}

// Only windows that exist at the call are named, so the plane windows have to be made first.
void nameTheWindows(QWidget& mainWindow)
{
    if (interfaceLanguage() == InterfaceLanguage::Original)
        return;
    const QString program = QApplication::applicationName();
    // A program not in the table keeps its first caption after the prefix; "termsum" is listed and
    // becomes "termsum — Sum of a series".
    QString what = ownTitle(mainWindow);
    for (const ProgramTitle& known : programTitles)
        if (program == QLatin1String(known.program))
            what = QCoreApplication::translate("Title", known.title);
    // A window that names the program itself (the launcher) keeps its caption.
    if (!what.startsWith(namedTitle(program, {})))
        mainWindow.setWindowTitle(namedTitle(program, what));
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PlaneWindow*>(window))
            window->setWindowTitle(namedTitle(program, QCoreApplication::translate("Title", pictureTitle)));
}

QString translated(const Message& message)
{
    // No context marks text that is not to be translated, such as a file name. It also ends the
    // recursion over the arguments.
    if (!message.context)
        return QString::fromStdString(message.pattern);
    std::vector<std::string> parts;
    for (const Message& argument : message.arguments)
        parts.push_back(translated(argument).toStdString());
    const QString pattern = QCoreApplication::translate(message.context, message.pattern.c_str());
    return QString::fromStdString(fillIn(pattern.toStdString(), parts));
}

QString engineText(std::string_view original)
{
    // The copy supplies the closing null character that translate() needs and a string_view may
    // lack.
    const std::string text(original);
    return QCoreApplication::translate("Engine", text.c_str());
}
