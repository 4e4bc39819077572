/*
 * Checks that the spin field lets any text stand while it is edited and reads its value from that
 * text. The range is enforced only later, when the focus leaves, an arrow steps or the program
 * sets a value. Most tests send focus and key events straight to the widget and need no window on
 * screen. One test repeats typing and leaving in a shown window with real focus, which also proves
 * where typed keys arrive.
 */
#include "ui/SpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

struct TypedCase {
    const char* text;
    int value;       // what the program reads while the text stands
    const char* afterLeave;   // the text once the focus has left
};

// termsum's field: 10..1000, step 10, fall-back the minimum.
class SpinEditTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SpinEditTyped, ValueAsTypedAndClampedOnlyWhenTheFocusLeaves)
{
    SpinEdit spin(10, 1000, 10, 50);
    const TypedCase c = GetParam();
    spin.setText(c.text);
    EXPECT_EQ(spin.value(), c.value);
    EXPECT_EQ(spin.text(), c.text);
    // Tab is one of the reasons that count as leaving; the event is handed over directly, so the
    // field need not hold the focus.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&spin, &leave);
    EXPECT_EQ(spin.text(), c.afterLeave);
}

// A number outside the range is still read as typed: 2000 gives 2000 and becomes 1000 only on
// leaving. A text that is no whole number gives the fall-back 10, and so does 99999999999, which
// does not fit an int; it is therefore not clamped to 1000.
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditTyped,
                         ::testing::Values(TypedCase{"5", 5, "10"}, TypedCase{"2000", 2000, "1000"},
                                           TypedCase{"", 10, "10"}, TypedCase{"abc", 10, "10"},
                                           TypedCase{"-3", -3, "10"}, TypedCase{"+70", 70, "70"},
                                           TypedCase{"070", 70, "70"}, TypedCase{" 20 ", 20, "20"},
                                           TypedCase{"1e3", 10, "10"}, TypedCase{"3.5", 10, "10"},
                                           TypedCase{"-", 10, "10"}, TypedCase{"99999999999", 10, "10"},
                                           TypedCase{"1000", 1000, "1000"}));

}  // namespace

TEST(SpinEdit, ChangeEventOnEveryTextChange)
{
    SpinEdit spin(10, 1000, 10, 50);
    int changes = 0;
    QObject::connect(&spin, &SpinEdit::changed, [&] { ++changes; });
    spin.setText("");
    spin.setText("5");
    spin.setText("50");
    EXPECT_EQ(changes, 3);
}

TEST(SpinEdit, OwnFallBackForATextThatIsNotANumber)
{
    // The start value 6 differs from the fall-back 0, so the check would notice a field that kept
    // its last good number.
    SpinEdit spin(0, 10, 1, 6);
    spin.setFallback(0);
    spin.setText("x");
    EXPECT_EQ(spin.value(), 0);
    SpinEdit halfcircles(50, 5000, 50, 50);
    halfcircles.setText("n");
    EXPECT_EQ(halfcircles.value(), 50);
}

TEST(SpinEdit, ArrowsStepFromTheTypedValueWithinTheRange)
{
    SpinEdit spin(10, 1000, 10, 1000);
    // The two buttons are told apart only by their order among the children: up first, down
    // second.
    auto* up = spin.findChildren<QToolButton*>().at(0);
    auto* down = spin.findChildren<QToolButton*>().at(1);
    up->click();
    EXPECT_EQ(spin.text(), "1000");
    spin.setText("5");
    up->click();
    EXPECT_EQ(spin.text(), "15");
    // 15 - 10 = 5 is held at the minimum 10, and the second click stays there.
    down->click();
    down->click();
    EXPECT_EQ(spin.text(), "10");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&spin, &key);
    EXPECT_EQ(spin.text(), "20");
}

TEST(SpinEdit, SetValueKeepsTheRange)
{
    SpinEdit spin(1, 100000, 1, 9);
    spin.setValue(0);
    EXPECT_EQ(spin.text(), "1");
    spin.setValue(200000);
    EXPECT_EQ(spin.text(), "100000");
    SpinEdit initial(1, 100, 1, 500);
    EXPECT_EQ(initial.text(), "100");
}

TEST(SpinEdit, TypingGoesIntoTheField)
{
    SpinEdit spin(0, 15, 1, 0);
    // Without this the starting 0 would still stand beside the typed 7.
    spin.lineEdit()->clear();
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QCoreApplication::sendEvent(&spin, &seven);
    EXPECT_EQ(spin.text(), "7");
    EXPECT_EQ(spin.value(), 7);
}

TEST(SpinEdit, RealFocusChangeClampsAndTypedKeysReachTheField)
{
    QWidget window;
    auto* spin = new SpinEdit(10, 1000, 10, 50, &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // Qt reports a focus widget only inside the active window, so the assertion below depends on
    // this call.
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), spin);
    // The first digit then replaces the 50 instead of joining it.
    spin->lineEdit()->selectAll();
    for (const char* digit : {"2", "0", "0", "0"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier, digit);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &key);
    }
    EXPECT_EQ(spin->text(), "2000");
    EXPECT_EQ(spin->value(), 2000);
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(spin->text(), "1000");
}

TEST(SpinEdit, OpeningAPopupOrAnotherWindowIsNoLeave)
{
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        SpinEdit spin(10, 1000, 10, 50);
        spin.setText("5");
        QFocusEvent away(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&spin, &away);
        EXPECT_EQ(spin.text(), "5") << reason;
    }
}
