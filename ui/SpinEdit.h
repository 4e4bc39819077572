#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

// A whole-number field with up and down arrows, with the semantics the programs rely on:
// - value() is the text as typed, read as a whole number (optional sign, decimal digits),
//   even outside the range; a text that is not a whole number counts as the fall-back
//   (the minimum unless the program sets another);
// - when the focus leaves, the text is brought back into the range (a text that is not a
//   whole number becomes the fall-back);
// - changed() is emitted on every change of the text or the value;
// - the arrows and the Up/Down keys step by the increment and keep the range.
// Any text can be typed. objectName is the control name (e.g. "SpinEdit1").
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    SpinEdit(int minimum, int maximum, int increment, int value, QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    int increment() const { return increment_; }
    void setIncrement(int increment) { increment_ = increment; }
    int fallback() const { return fallback_; }
    void setFallback(int value);

    int value() const;
    // The text becomes `value` brought into the range.
    void setValue(int value);
    QString text() const;
    // The text as typed; nothing is clamped until the focus leaves.
    void setText(const QString& text);

    // What happens when the focus leaves: the text is brought into the range. The script
    // mode's --set calls it through the focus-out event, as the keyboard does.
    void leaveFocus();

    QLineEdit* lineEdit() const { return edit_; }

    // The whole number a text stands for, or `fallback` when it is not one.
    static int wholeNumber(const QString& text, int fallback);

signals:
    void changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void stepBy(int steps);
    int clamped(int value) const;

    int minimum_;
    int maximum_;
    int increment_;
    int fallback_;
    bool fallbackIsMinimum_ = true;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};
