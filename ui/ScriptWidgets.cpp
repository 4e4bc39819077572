/*
 * Drives any widget by name for the script through a table of function rows. A command finds its
 * widget with findControl, takes the first row whose matches function accepts it, and calls that
 * row's function for the job; a null entry means a refusal or, for clicks, a more general way. The
 * row functions cast with static_cast and no check of their own, so they are valid only for a
 * widget that their row has matched. Setters report success as an empty string, and setting a text
 * ends with a focus-out event so that the widget finishes its input.
 */
#include "ui/ScriptWidgets.h"

#include "ui/HelpPlaceholders.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <type_traits>

namespace {

// qobject_cast accepts subclasses too, so a row with this test also catches every class derived
// from T. That is why the order of the rows matters.
template <class T>
bool is(const QWidget* widget)
{
    return qobject_cast<const T*>(widget) != nullptr;
}

// Looks at the button's state as well as its type: a push button made checkable is driven as a
// check box, while one that is not checkable falls through to the plain button row.
template <class T>
bool isCheckable(const QWidget* widget)
{
    auto* button = qobject_cast<const T*>(widget);
    return button && button->isCheckable();
}

// The lookup covers inherited signals but needs this exact signature: a signal that exists only
// with an argument is not found.
bool hasClickedSignal(const QWidget* widget) { return widget->metaObject()->indexOfSignal("clicked()") >= 0; }

// Both events are delivered synchronously, so the widget has handled the press before the release
// is made, and the click is over on return.
void clickAtCentre(QWidget* widget)
{
    // QRectF keeps the half pixel: a widget 5 pixels wide is clicked at x = 2.5, where QRect would
    // round to 2.
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The buttons argument is the state after the event, so the release names the left button as
    // its cause but none as still held.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

QString wholeNumberFrom(int minimum, int maximum)
{
    return QStringLiteral("a whole number from %1 to %2").arg(minimum).arg(maximum);
}

// The widget is not needed, but the parameter must stay for the function to fit the accepts column
// of the table.
QString anyText(const QWidget*) { return QStringLiteral("any text"); }

QString quotedItems(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << u'"' + combo->itemText(i) + u'"';
    return items.join(QStringLiteral(", "));
}

// --- Edit fields -------------------------------------------------------------------------

// Multi-line text fields hold plain text, as typed.
template <class T>
constexpr bool holdsPlainText = std::is_base_of_v<QAbstractScrollArea, T>;

// A field whose text is set as it is (a spin edit's too: it is brought into its range when
// the focus leaves).
template <class T>
QString setText(QWidget* widget, const QString& text)
{
    // The branch must be chosen at compile time: QLineEdit has no setPlainText, so an ordinary if
    // would not compile for it.
    if constexpr (holdsPlainText<T>)
        static_cast<T*>(widget)->setPlainText(text);
    else
        static_cast<T*>(widget)->setText(text);
    return {};
}

// What a field holds or a button or label shows.
template <class T>
std::optional<QString> readText(const QWidget* widget)
{
    if constexpr (holdsPlainText<T>)
        return static_cast<const T*>(widget)->toPlainText();
    else
        return static_cast<const T*>(widget)->text();
}

QString spinAccepts(const QWidget* widget)
{
    auto* spin = static_cast<const SpinEdit*>(widget);
    return wholeNumberFrom(spin->minimum(), spin->maximum()) + " (brought into the range when the focus leaves)";
}

// An editable combo box takes any text as typed; a fixed one takes only the text of an item and is
// left unchanged when there is none.
QString setCombo(QWidget* widget, const QString& text)
{
    auto* combo = static_cast<QComboBox*>(widget);
    if (combo->isEditable()) {
        combo->setEditText(text);
        return {};
    }
    // findText by default compares the whole text and its case, so "smrk" does not find "Smrk". Of
    // equal items the first is chosen.
    const int index = combo->findText(text);
    if (index < 0)
        return "has no item " + text;
    combo->setCurrentIndex(index);
    return {};
}

QString comboAccepts(const QWidget* widget)
{
    auto* combo = static_cast<const QComboBox*>(widget);
    if (combo->isEditable())
        return combo->count() == 0 ? QStringLiteral("any text") : "any text, such as " + quotedItems(combo);
    return "one of " + quotedItems(combo);
}

std::optional<QString> readCombo(const QWidget* widget) { return static_cast<const QComboBox*>(widget)->currentText(); }

// Only a text that is no whole number is refused. A number outside the range counts as done, since
// QAbstractSlider::setValue limits it: 50 on a slider from 1 to 20 gives 20.
QString setSlider(QWidget* widget, const QString& text)
{
    bool whole = false;
    const int position = text.toInt(&whole);
    if (!whole)
        return "takes a whole number, not " + text;
    static_cast<QAbstractSlider*>(widget)->setValue(position);
    return {};
}

QString sliderAccepts(const QWidget* widget)
{
    auto* slider = static_cast<const QAbstractSlider*>(widget);
    return wholeNumberFrom(slider->minimum(), slider->maximum());
}

std::optional<QString> readSlider(const QWidget* widget)
{
    return QString::number(static_cast<const QAbstractSlider*>(widget)->value());
}

// --- Buttons, captions, windows ------------------------------------------------------------

void checkButton(QWidget* widget, bool on)
{
    auto* button = static_cast<QAbstractButton*>(widget);
    // Without this return a click would toggle a button that is already in the wanted state.
    if (button->isChecked() == on)
        return;
    if (on || !button->autoExclusive()) {
        button->click();   // its click handler runs, as when the user clicks it
    } else {
        // An exclusive radio button is never unchecked by a click.
        button->setAutoExclusive(false);
        // Qt ignores setChecked(false) on the checked button of an exclusive group, hence the flag
        // is off around this call. This path emits toggled() but not clicked(), so click handlers
        // do not run.
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

std::optional<QString> readState(const QWidget* widget)
{
    return QString(static_cast<const QAbstractButton*>(widget)->isChecked() ? "on" : "off");
}

void clickButton(QWidget* widget)
{
    static_cast<QAbstractButton*>(widget)->click();   // a disabled button ignores it
}

// As the button shows it: an underlined accelerator's "&" is no part of the text.
std::optional<QString> readCaption(const QWidget* widget)
{
    return HelpPlaceholders::withoutAccelerator(static_cast<const QAbstractButton*>(widget)->text());
}

std::optional<QString> readGroup(const QWidget* widget) { return static_cast<const QGroupBox*>(widget)->title(); }

// Any other widget: its "text" property when it has one, a window's caption.
std::optional<QString> readOther(const QWidget* widget)
{
    // A property that exists but holds an empty text is still the answer; the window's caption is
    // tried only when there is no such property.
    const QVariant property = widget->property("text");
    if (property.isValid())
        return property.toString();
    if (widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

// Kinds that are subclasses of others come first: a spin edit before an edit field, a
// radio button before the check box that any checkable button counts as.
constexpr ScriptWidget widgets[] = {
    {"spin edit", is<SpinEdit>, setText<SpinEdit>, spinAccepts, nullptr, nullptr, readText<SpinEdit>, nullptr},
    {"edit field", is<QLineEdit>, setText<QLineEdit>, anyText, nullptr, nullptr, readText<QLineEdit>, nullptr},
    {"label", is<QLabel>, nullptr, nullptr, nullptr, nullptr, readText<QLabel>, nullptr},
    {"combo box", is<QComboBox>, setCombo, comboAccepts, nullptr, nullptr, readCombo, nullptr},
    {"radio button", isCheckable<QRadioButton>, nullptr, nullptr, checkButton, clickButton, readState, nullptr},
    {"check box", isCheckable<QAbstractButton>, nullptr, nullptr, checkButton, clickButton, readState, nullptr},
    {"button", is<QAbstractButton>, nullptr, nullptr, nullptr, clickButton, readCaption, nullptr},
    {"track bar", is<QAbstractSlider>, setSlider, sliderAccepts, nullptr, nullptr, readSlider, nullptr},
    {"text field", is<QPlainTextEdit>, setText<QPlainTextEdit>, anyText, nullptr, nullptr, readText<QPlainTextEdit>,
     nullptr},
    {"text field", is<QTextEdit>, setText<QTextEdit>, anyText, nullptr, nullptr, readText<QTextEdit>, nullptr},
    {"group", is<QGroupBox>, nullptr, nullptr, nullptr, nullptr, readGroup, nullptr},
    {"plane window", is<PlaneWindow>, nullptr, nullptr, nullptr, nullptr, readOther, "--key, --save-plane"},
    {"window", [](const QWidget* widget) { return widget->isWindow(); }, nullptr, nullptr, nullptr, nullptr, readOther,
     nullptr},
    {"control", [](const QWidget*) { return true; }, nullptr, nullptr, nullptr, nullptr, readOther, nullptr},
};

}  // namespace

std::span<const ScriptWidget> scriptWidgets() { return widgets; }

// Goes through the rows in table order. The last row accepts any widget, so the loop finds a row
// by itself as long as that row stays last.
const ScriptWidget& scriptWidgetOf(const QWidget* widget)
{
    for (const ScriptWidget& row : widgets)
        if (row.matches(widget))
            return row;
    return widgets[std::size(widgets) - 1];
}

// Compares the names of all top-level widgets, hidden ones too, before searching inside any of
// them: a window wins over a child of the same name in another window. Null when nothing has the
// name.
QWidget* findControl(const QString& name)
{
    // Widgets without an object name have an empty one, so an empty name could pick some unnamed
    // window.
    if (name.isEmpty())
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->objectName() == name)
            return window;
    for (QWidget* window : windows)
        if (auto* child = window->findChild<QWidget*>(name))
            return child;
    return nullptr;
}

// A refused text returns before the focus-out event, so the control gets no further event after a
// failure.
QString setControlText(QWidget* control, const QString& text)
{
    const ScriptWidget& row = scriptWidgetOf(control);
    if (!row.set)
        return QStringLiteral("is not a field that takes text");
    const QString refused = row.set(control, text);
    if (!refused.isEmpty())
        return refused;
    // The keyboard focus itself does not move; the control is only told that it left. sendEvent
    // returns after the handler has run, so the next action sees the finished text: 50 set in a
    // spin edit from 1 to 20 reads 20.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &leave);
    return {};
}

QString setControlChecked(QWidget* control, bool on)
{
    const ScriptWidget& row = scriptWidgetOf(control);
    if (!row.check)
        return QStringLiteral("is not a check box or radio button");
    row.check(control, on);
    return {};
}

// Tries the most specific way first: the row's own click, then the widget's clicked() signal, then
// a mouse click at its centre.
void clickControl(QWidget* control)
{
    const ScriptWidget& row = scriptWidgetOf(control);
    if (row.click)
        row.click(control);
    else if (hasClickedSignal(control))
        QMetaObject::invokeMethod(control, "clicked", Qt::DirectConnection);
    else
        clickAtCentre(control);
}

std::optional<QString> controlText(const QWidget* control) { return scriptWidgetOf(control).read(control); }

// The address comparison picks out the catch-all row. A label or edit field without a clicked()
// signal therefore gives false here, although clickControl would still send it a mouse click.
bool takesClicks(const QWidget* control)
{
    const ScriptWidget& row = scriptWidgetOf(control);
    return row.click || hasClickedSignal(control) || &row == &widgets[std::size(widgets) - 1];
}
