#include "ui/EnterKey.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

const char* const enterButtonProperty = "enterButton";

bool isEnter(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

// As a mouse click on the button: the field loses the focus first, then the button is
// clicked. A field that has no real focus (an inactive window, a script) is told that the
// focus left it, as the script's --set does.
void clickFromField(QWidget* field, QAbstractButton* button)
{
    QWidget* focused = field->focusProxy() ? field->focusProxy() : field;
    const bool hadFocus = focused->hasFocus();
    if (hadFocus && button->focusPolicy() != Qt::NoFocus) {
        button->setFocus(Qt::MouseFocusReason);
    } else {
        QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(field, &leave);
    }
    const QPointer<QWidget> stays(field);
    const QPointer<QAbstractButton> clicked(button);
    button->click();
    // Back in the field for the next text, unless the command moved the focus elsewhere.
    if (hadFocus && stays && clicked && clicked->hasFocus() && stays->isVisible() && stays->isEnabled())
        stays->setFocus(Qt::OtherFocusReason);
}

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* field, QObject* parent) : QObject(parent), field_(field) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return false;
        return field_ && pressEnter(field_);
    }

private:
    QPointer<QWidget> field_;
};

}  // namespace

void enterClicks(QAbstractButton* button, std::initializer_list<QWidget*> fields)
{
    for (QWidget* field : fields) {
        field->setProperty(enterButtonProperty, QVariant::fromValue<QObject*>(button));
        auto* filter = new EnterFilter(field, field);
        field->installEventFilter(filter);
        // A composite field (a spin edit) takes its keys in its line.
        for (QLineEdit* line : field->findChildren<QLineEdit*>())
            line->installEventFilter(filter);
    }
}

QAbstractButton* enterButtonOf(const QWidget* field)
{
    return qobject_cast<QAbstractButton*>(field->property(enterButtonProperty).value<QObject*>());
}

bool pressEnter(QWidget* field)
{
    QAbstractButton* button = enterButtonOf(field);
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    clickFromField(field, button);
    return true;
}
