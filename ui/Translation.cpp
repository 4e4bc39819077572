#include "ui/Translation.h"

#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"
#include "ui/TextCatalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

std::vector<std::unique_ptr<QTranslator>> installed;

bool load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

QString panelText(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("Panel", text.toUtf8().constData());
}

// Replaces the text only when the translation differs: setting a text can have effects
// (a layout request, a signal) that an unchanged text should not have.
template <typename Getter, typename Setter>
void translateProperty(Getter get, Setter set)
{
    const QString original = get();
    const QString translated = panelText(original);
    if (translated != original)
        set(translated);
}

void translateControl(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        translateProperty([&] { return button->text(); }, [&](const QString& t) { button->setText(t); });
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        translateProperty([&] { return label->text(); }, [&](const QString& t) { label->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        translateProperty([&] { return group->title(); }, [&](const QString& t) { group->setTitle(t); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        translateProperty([&] { return edit->placeholderText(); },
                          [&](const QString& t) { edit->setPlaceholderText(t); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable()) {
        // An editable combo box holds what the user may type (formulas): data, not captions.
        for (int i = 0; i < combo->count(); ++i)
            translateProperty([&] { return combo->itemText(i); }, [&](const QString& t) { combo->setItemText(i, t); });
    }
    translateProperty([&] { return widget->toolTip(); }, [&](const QString& t) { widget->setToolTip(t); });
    translateProperty([&] { return widget->statusTip(); }, [&](const QString& t) { widget->setStatusTip(t); });
    translateProperty([&] { return widget->accessibleName(); }, [&](const QString& t) { widget->setAccessibleName(t); });
    translateProperty([&] { return widget->accessibleDescription(); },
                      [&](const QString& t) { widget->setAccessibleDescription(t); });
    if (widget->isWindow())
        translateProperty([&] { return widget->windowTitle(); }, [&](const QString& t) { widget->setWindowTitle(t); });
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

QString namedTitle(const QString& program, const QString& what)
{
    return program + QStringLiteral(" — ") + what;
}

void nameTheProgram(QWidget& mainWindow, const QString& own)
{
    const QString program = QApplication::applicationName();
    QString what = panelText(own);
    for (const ProgramTitle& known : programTitles)
        if (program == QLatin1String(known.program))
            what = QCoreApplication::translate("Title", known.title);
    mainWindow.setWindowTitle(namedTitle(program, what));
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PlaneWindow*>(window))
            window->setWindowTitle(namedTitle(program, QCoreApplication::translate("Title", pictureTitle)));
}

// Puts the parts into the translated pattern in one pass, so that a part holding "%1"
// stays as it is.
QString fillIn(const QString& pattern, const QStringList& parts)
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : marker.globalMatch(pattern)) {
        const qsizetype index = m.captured(1).toInt() - 1;
        result += pattern.mid(done, m.capturedStart() - done);
        result += index < parts.size() ? parts[index] : m.captured();
        done = m.capturedEnd();
    }
    return result + pattern.mid(done);
}

// The pattern as a regular expression: its fixed text literally, each %N any text.
QRegularExpression patternExpression(const QString& pattern)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QStringList pieces = pattern.split(marker);
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    return QRegularExpression(QStringLiteral("\\A") + pieces.join(QStringLiteral("(.*)")) + QStringLiteral("\\z"),
                              QRegularExpression::DotMatchesEverythingOption);
}

QString translateText(const char* context, std::span<const char* const> patterns, const QString& text)
{
    const QString exact = QCoreApplication::translate(context, text.toUtf8().constData());
    if (exact != text)
        return exact;
    for (const char* pattern : patterns) {
        const QString source = QString::fromUtf8(pattern);
        const QRegularExpressionMatch match = patternExpression(source).match(text);
        if (!match.hasMatch())
            continue;
        // The parts that vary are names and numbers, or (in a message) the reason why.
        QStringList parts;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            parts << (context == std::string_view("Message")
                          ? translateText("Reason", TextCatalogue::reasonPatterns(), match.captured(i))
                          : match.captured(i));
        return fillIn(QCoreApplication::translate(context, pattern), parts);
    }
    return text;
}

}  // namespace

InterfaceLanguage languageOfRun(const ScriptParse& script)
{
    if (script.language)
        return *script.language;
    if (!script.actions.empty() || !script.error.isEmpty())
        return InterfaceLanguage::Original;
    return storedLanguage();
}

void useInterfaceLanguage(InterfaceLanguage language)
{
    for (const std::unique_ptr<QTranslator>& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    setInterfaceLanguage(language);
    switch (language) {
    case InterfaceLanguage::Original:
        return;
    case InterfaceLanguage::Czech:
        load(QStringLiteral("mathsuite_cs"), QStringLiteral(":/i18n"));
        load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    case InterfaceLanguage::English:
        load(QStringLiteral("mathsuite_en"), QStringLiteral(":/i18n"));
        return;
    }
}

void translateWindows(QWidget& mainWindow)
{
    if (interfaceLanguage() == InterfaceLanguage::Original)
        return;
    const QString own = ownTitle(mainWindow);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        translateControl(window);
        for (QWidget* control : window->findChildren<QWidget*>())
            translateControl(control);
    }
    nameTheProgram(mainWindow, own);
}

QString uiText(const char* text)
{
    return QCoreApplication::translate("Panel", text);
}

std::string messageText(const std::string& text)
{
    if (interfaceLanguage() == InterfaceLanguage::Original)
        return text;
    return translateText("Message", TextCatalogue::messagePatterns(), QString::fromStdString(text)).toStdString();
}
