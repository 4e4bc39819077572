#pragma once

#include <QString>

#include <optional>
#include <span>

class QWidget;

// How the script mode drives each type of widget: one row per type says how --set types
// into it, whether --check sets it, how --click clicks it, what --print prints and what
// --help says it takes. The first row that matches a widget drives it; the last matches any.
struct ScriptWidget {
    const char* kind;   // as --help names it: "edit field", "check box", ...
    bool (*matches)(const QWidget* widget);
    // --set: types the text; empty when done, else why not (said after the control's name).
    // Null when the widget takes no text.
    QString (*set)(QWidget* widget, const QString& text);
    // What --set takes, for --help ("any text", "a whole number from 1 to 20", ...).
    QString (*accepts)(const QWidget* widget);
    // --check: sets the state, clicking when it changes. Null when the widget has no state.
    void (*check)(QWidget* widget, bool on);
    // --click: null when a click is a click at the widget's centre (or its clicked() signal).
    void (*click)(QWidget* widget);
    // --print: the text, or nothing when the widget has none.
    std::optional<QString> (*read)(const QWidget* widget);
    const char* alsoTakes;   // options that act on the widget without naming it, for --help
};

std::span<const ScriptWidget> scriptWidgets();
const ScriptWidget& scriptWidgetOf(const QWidget* widget);

// Finds the control NAME among all top-level widgets (the widget itself or a descendant).
QWidget* findControl(const QString& name);

// The script's commands on a control, each done by the control's row. A QString result is
// empty when done, else why not, said after the control's name ("has no item Smrk").
QString setControlText(QWidget* control, const QString& text);   // then the focus leaves it
QString setControlChecked(QWidget* control, bool on);
void clickControl(QWidget* control);
std::optional<QString> controlText(const QWidget* control);

// Whether --click means something for the control (--help lists it): a button, a widget
// with a clicked() signal, or a plain widget that answers the mouse (an image).
bool takesClicks(const QWidget* control);
