/*
 * Shows a whole number as editable text with two arrow buttons. The text of the line edit is the
 * only store of the value: it is parsed on each read and may be outside the range while the user
 * types. Setting a value, stepping and losing the focus write a number back within the range, and
 * each change of the text is passed on as changed(). The outer widget holds the focus and forwards
 * its events to the line edit.
 */
#include "ui/SpinEdit.h"

#include "ui/Guard.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <limits>

SpinEdit::SpinEdit(int minimum, int maximum, int increment, int value, QWidget* parent)
    : QWidget(parent), minimum_(minimum), maximum_(maximum), increment_(increment), fallback_(minimum),
      edit_(new QLineEdit(this)), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    // The field owns the focus and hands key and focus events to its line edit, as a
    // platform spin box does; so the focus-leave event reaches this widget.
    setFocusPolicy(Qt::StrongFocus);
    edit_->setFocusProxy(this);
    // Without this attribute Qt sends no input method events to this widget, and event() would
    // have none to hand on.
    setAttribute(Qt::WA_InputMethodEnabled);

    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        // A click on an arrow leaves the focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(16);
        // With the vertical size hint ignored, the two arrows share the height of the line edit
        // instead of making the field taller.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addLayout(arrows);

    // Set before the connection below, so the initial value emits no changed().
    edit_->setText(QString::number(clamped(value)));
    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

// Leaves the text alone: a number now out of range stays until the focus leaves or a value is set.
// The fall-back follows the minimum only until setFallback is called.
void SpinEdit::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    if (fallbackIsMinimum_)
        fallback_ = minimum;
}

void SpinEdit::setFallback(int value)
{
    fallback_ = value;
    fallbackIsMinimum_ = false;
}

// " +7 " gives 7; "-", "1.5" and "3000000000" give the fall-back.
int SpinEdit::wholeNumber(const QString& text, int fallback)
{
    // An optionally signed run of decimal digits that fits the 32-bit range, nothing else.
    const QString t = text.trimmed();
    int start = (t.startsWith(u'+') || t.startsWith(u'-')) ? 1 : 0;
    if (t.size() <= start)
        return fallback;
    for (int i = start; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return fallback;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // ok is false for a run of digits too long even for 64 bits; the comparisons catch what fits
    // there but not in an int.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(n);
}

int SpinEdit::value() const { return wholeNumber(edit_->text(), fallback_); }

int SpinEdit::clamped(int value) const
{
    // An empty range (maximum below minimum) keeps every value, as no range at all.
    if (maximum_ < minimum_)
        return value;
    // std::clamp is undefined when the lower bound exceeds the upper one; the check above rules
    // that out.
    return std::clamp(value, minimum_, maximum_);
}

void SpinEdit::setValue(int value) { edit_->setText(QString::number(clamped(value))); }

QString SpinEdit::text() const { return edit_->text(); }

void SpinEdit::setText(const QString& text) { edit_->setText(text); }

// With a range of 1 to 20, "007" becomes "7" and "50" becomes "20". The comparison spares an
// unchanged text from setText, which would move the cursor and clear the undo history.
void SpinEdit::leaveFocus()
{
    const QString canonical = QString::number(clamped(value()));
    if (edit_->text() != canonical)
        edit_->setText(canonical);
}

void SpinEdit::stepBy(int steps)
{
    // Starts from the number as typed and computes in 64 bits, so a step near the limits of int
    // cannot overflow. In a range of 1 to 20 with increment 5, a typed 18 steps up to 23 and is
    // set as 20.
    const long long next = static_cast<long long>(value()) + static_cast<long long>(steps) * increment_;
    const long long bounded =
        std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setValue(static_cast<int>(bounded));
}

void SpinEdit::focusInEvent(QFocusEvent* event)
{
    edit_->event(event);
    QWidget::focusInEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // The line edit handles the event first, while it still holds the text as typed; the range is
    // applied afterwards.
    edit_->event(event);
    if (Guard::isFocusLeave(event))
        leaveFocus();
    QWidget::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: stepBy(1); return;
    case Qt::Key_Down: stepBy(-1); return;
    // The line edit gets the same event object, so a key it ignores goes on to the parent widget.
    default: edit_->event(event);
    }
}

bool SpinEdit::event(QEvent* event)
{
    // Shortcut overrides and input methods belong to the line edit that shows the text.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::InputMethod ||
        event->type() == QEvent::KeyRelease) {
        return edit_->event(event);
    }
    return QWidget::event(event);
}
