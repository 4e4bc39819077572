#include "ui/ScriptHelp.h"

#include "ui/ScriptOptions.h"
#include "ui/ScriptWidgets.h"

#include <QApplication>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace {

// Qt names the parts it makes inside a control "qt_..."; the script cannot use them.
bool isControlName(const QString& name) { return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_")); }

// The panel and its named widgets, then the other named windows (by name, as
// topLevelWidgets has no fixed order) and theirs; a name already listed is left out.
QWidgetList namedControls(const QWidget& panel)
{
    QWidgetList windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &panel && isControlName(window->objectName()))
            windows << window;
    std::sort(windows.begin(), windows.end(),
              [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
    windows.prepend(const_cast<QWidget*>(&panel));
    QWidgetList controls;
    QSet<QString> listed;
    auto add = [&](QWidget* widget) {
        const QString name = widget->objectName();
        if (isControlName(name) && !listed.contains(name)) {
            listed.insert(name);
            controls << widget;
        }
    };
    for (QWidget* window : windows) {
        add(window);
        for (QWidget* child : window->findChildren<QWidget*>())
            add(child);
    }
    return controls;
}

// The control's text as --help quotes it to tell the controls apart: on one line, short.
QString shownText(const std::optional<QString>& text)
{
    constexpr qsizetype longest = 40;
    if (!text || text->isEmpty())
        return {};
    QString shown = *text;
    shown.replace(u'\n', QStringLiteral("\\n"));
    if (shown.size() > longest)
        shown = shown.left(longest - 3) + "...";
    return " \"" + shown + u'"';
}

// What the control is and takes: 'edit field "2^x": --set any text; --print'.
QString controlUse(const QWidget* control)
{
    const ScriptWidget& row = scriptWidgetOf(control);
    QStringList uses;
    if (row.set)
        uses << "--set " + row.accepts(control);
    if (row.check)
        uses << QStringLiteral("--check on|off");
    if (takesClicks(control))
        uses << QStringLiteral("--click");
    if (row.alsoTakes)
        uses << QString::fromLatin1(row.alsoTakes);
    const std::optional<QString> text = row.read(control);
    if (text)
        uses << QStringLiteral("--print");
    // A check box is told by its caption, not its state.
    const std::optional<QString> shown = row.check ? control->property("text").toString() : text;
    return QString::fromLatin1(row.kind) + shownText(shown) + ": " + uses.join(QStringLiteral("; "));
}

QStringList optionLines()
{
    QStringList lines;
    for (const ScriptOption& option : scriptOptions()) {
        QString call = QString::fromLatin1(option.name);
        if (option.operand)
            call += u' ' + QString::fromLatin1(option.operand);
        lines << "  " + call.leftJustified(22) + ' ' + QString::fromLatin1(option.summary);
    }
    return lines;
}

QStringList controlLines(const QWidget& panel)
{
    const QWidgetList controls = namedControls(panel);
    qsizetype width = 0;
    for (const QWidget* control : controls)
        width = std::max(width, control->objectName().size());
    QStringList lines;
    for (const QWidget* control : controls)
        lines << "  " + control->objectName().leftJustified(width + 1) + ' ' + controlUse(control);
    return lines;
}

}  // namespace

QStringList scriptHelp(const QString& program, const QWidget& panel)
{
    QStringList lines{
        "Usage: " + program + " [-platform offscreen] [OPTION]...",
        "",
        "With script options the program carries them out in order once its windows exist and",
        "ends after the last: status 0 when they ran, 2 for a malformed option or a control it",
        "does not have, 1 when a picture cannot be written. A message box prints \"error: TEXT\"",
        "on stderr and counts as answered with OK. Without them the program starts as usual.",
        "",
        "Options:",
    };
    lines << optionLines();
    lines << ""
          << "Controls (NAME in the options above):";
    lines << controlLines(panel);
    return lines;
}
