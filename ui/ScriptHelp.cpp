#include "ui/ScriptHelp.h"

#include "ui/ScriptOptions.h"
#include "ui/ScriptWidgets.h"

#include <QApplication>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace {

// Qt names the parts it makes inside a control "qt_..."; the script cannot use them.
bool isControlName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

// The panel and its named widgets, then the other named windows (by name, as
// topLevelWidgets has no fixed order) and theirs: the order findControl looks in.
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
        "Without script options " + program + " starts as usual. With them it carries the options out in order",
        "once its windows exist and ends after the last: status 0 when they ran, 2 for a malformed",
        "option or a control it does not have, 1 when a picture cannot be written. A message box",
        "prints \"error: TEXT\" on stderr and counts as answered with OK.",
        "",
        "Options:",
    };
    lines << optionLines();
    lines << "" << "Controls (NAME in the options above):";
    lines << controlLines(panel);
    return lines;
}
