/*
 * Lists the texts of the shown windows as lines for scripts and tests. visibleTexts collects and
 * sorts the windows, then passes each window and its visible controls to addControl, which picks
 * the properties by widget type and hands them to add, where the lines are formed.
 */
#include "ui/VisibleTexts.h"

#include "ui/HelpPlaceholders.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

void add(QStringList& lines, const QString& where, const char* property, const QString& text)
{
    // An empty text gives no line, so a missing line can also mean an empty property.
    if (text.isEmpty())
        return;
    QString shown = text;
    // Keeps one text on one line: a label of two lines becomes "first\nsecond" with a visible
    // backslash and n.
    shown.replace(u'\n', QStringLiteral("\\n"));
    lines << where + u'.' + QString::fromLatin1(property) + u'=' + shown;
}

void addControl(QStringList& lines, const QString& where, const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(lines, where, "text", HelpPlaceholders::withoutAccelerator(button->text()));
    else if (auto* label = qobject_cast<const QLabel*>(widget))
        add(lines, where, "text", label->text());
    else if (auto* group = qobject_cast<const QGroupBox*>(widget))
        add(lines, where, "title", group->title());
    else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        add(lines, where, "text", edit->text());
        add(lines, where, "placeholderText", edit->placeholderText());
    } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            add(lines, where, "item", combo->itemText(i));
    } else if (auto* document = qobject_cast<const QTextEdit*>(widget)) {
        // The help window's page, so that a script can check what it says.
        add(lines, where, "plainText", document->toPlainText());
    }
    // These three apply to every widget, also to types that no branch above handles.
    add(lines, where, "toolTip", widget->toolTip());
    add(lines, where, "accessibleName", widget->accessibleName());
    add(lines, where, "accessibleDescription", widget->accessibleDescription());
}

}  // namespace

QStringList visibleTexts()
{
    QWidgetList windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows << window;
    // Top-level widgets come in no fixed order; their names and captions give one.
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        // Sorts by name first, then by caption; windows equal in both keep the order Qt gave them.
        return std::pair(nameOf(a), a->windowTitle()) < std::pair(nameOf(b), b->windowTitle());
    });
    QStringList lines;
    for (const QWidget* window : windows) {
        const QString windowName = nameOf(window);
        add(lines, windowName, "windowTitle", window->windowTitle());
        addControl(lines, windowName, window);
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            // findChildren goes through all levels and also finds dialogs owned by this window.
            // Those are top-level widgets with their own turn in the outer loop, so isWindow()
            // keeps them from being listed twice.
            if (control->isVisibleTo(window) && !control->isWindow())
                addControl(lines, windowName + u'/' + nameOf(control), control);
        }
    }
    return lines;
}
