// Tab order, Alt+letter accelerators and accessible names, given to a whole window at once.
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/Keyboard.h"
#include "ui/Language.h"
#include "ui/SpinEdit.h"
#include "tests/support/ProgramRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <set>

namespace {

// Controls created in an order unlike the one they are seen in:
//   row 0:  [Kresli]   [Konec]     [ulož]
//   row 1:  "f(x) ="   EditFce                 (label left of the edit)
//   row 2:  "krok"     SpinEdit1   ColorIndicator
//   group "osy":  [x] Čistit (check box)   EditNoLabel
//   row 4:  "x ∈ ⟨"  EditX1  ";"  EditX2
//   row 5:  [f(x) =]  EditFormula
struct Panel : QWidget {
    Panel()
    {
        auto* grid = new QGridLayout(this);
        EditX2 = new QLineEdit;
        grid->addWidget(EditX2, 4, 3);
        EditX1 = new QLineEdit;
        grid->addWidget(EditX1, 4, 1);
        grid->addWidget(new QLabel(";"), 4, 2);
        grid->addWidget(new QLabel("x ∈ ⟨"), 4, 0);
        EditFormula = new QLineEdit;
        grid->addWidget(EditFormula, 5, 1, 1, 3);
        Formula = new QPushButton("f(x) =");
        grid->addWidget(Formula, 5, 0);
        EditNoLabel = new QLineEdit;
        EditNoLabel->setObjectName("EditNoLabel");
        auto* group = new QGroupBox("osy");
        auto* groupLayout = new QVBoxLayout(group);
        CheckBox1 = new QCheckBox("Čistit");
        CheckBox1->setObjectName("CheckBox1");
        groupLayout->addWidget(CheckBox1);
        groupLayout->addWidget(EditNoLabel);
        grid->addWidget(group, 3, 0, 1, 3);
        ColorIndicator = new ClickLabel;
        ColorIndicator->setObjectName("ColorIndicator");
        ColorIndicator->setMinimumSize(30, 20);
        QObject::connect(ColorIndicator, &ClickLabel::clicked, [this] { ++colourClicks; });
        grid->addWidget(ColorIndicator, 2, 2);
        SpinEdit1 = new SpinEdit(1, 10, 1, 5);
        SpinEdit1->setObjectName("SpinEdit1");
        grid->addWidget(SpinEdit1, 2, 1);
        grid->addWidget(new QLabel("krok"), 2, 0);
        EditFce = new QLineEdit;
        EditFce->setObjectName("EditFce");
        grid->addWidget(EditFce, 1, 1, 1, 2);
        grid->addWidget(new QLabel("f(x) ="), 1, 0);
        Save = new QPushButton("ulož");
        Save->setObjectName("Button1");
        grid->addWidget(Save, 0, 2);
        End = new QPushButton("Konec");
        End->setObjectName("Button2");
        grid->addWidget(End, 0, 1);
        Draw = new QPushButton("Kresli");
        Draw->setObjectName("Button3");
        grid->addWidget(Draw, 0, 0);
        for (QPushButton* b : {Save, End, Draw})
            QObject::connect(b, &QPushButton::clicked, [this, b] { clicked.push_back(b->objectName().toStdString()); });
        show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        makeKeyboardFriendly(*this);
    }
    QLineEdit* EditNoLabel;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditFormula;
    QPushButton* Formula;
    QCheckBox* CheckBox1;
    ClickLabel* ColorIndicator;
    SpinEdit* SpinEdit1;
    QLineEdit* EditFce;
    QPushButton* Save;
    QPushButton* End;
    QPushButton* Draw;
    int colourClicks = 0;
    std::vector<std::string> clicked;
};

}  // namespace

TEST(Keyboard, TabVisitsTheControlsRowByRowLeftToRight)
{
    Panel panel;
    const std::vector<QWidget*> expected{
        panel.Draw,      panel.End,         panel.Save,   panel.EditFce, panel.SpinEdit1, panel.ColorIndicator,
        panel.CheckBox1, panel.EditNoLabel, panel.EditX1, panel.EditX2,  panel.Formula,   panel.EditFormula};
    QWidget* w = expected.front();
    for (std::size_t i = 1; i < expected.size(); ++i) {
        w = w->nextInFocusChain();
        // A composite control's inner parts may sit in the chain behind it.
        while (w != expected[i] && ((w->focusPolicy() & Qt::TabFocus) == 0 || expected[i - 1]->isAncestorOf(w)))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, expected[i]) << "step " << i << ": " << w->objectName().toStdString();
    }
}

TEST(Keyboard, ButtonsGetUniqueAcceleratorsAndKeepTheirCaptions)
{
    Panel panel;
    EXPECT_EQ(panel.Draw->text(), "Kresli");
    EXPECT_EQ(panel.Save->text(), "ulož");
    EXPECT_EQ(acceleratorOf(*panel.Draw), QKeySequence(Qt::ALT | Qt::Key_K).toString(QKeySequence::NativeText));
    // "Konec" cannot have K again: its next letter.
    EXPECT_EQ(acceleratorOf(*panel.End), QKeySequence(Qt::ALT | Qt::Key_O).toString(QKeySequence::NativeText));
    EXPECT_EQ(acceleratorOf(*panel.Save), QKeySequence(Qt::ALT | Qt::Key_U).toString(QKeySequence::NativeText));
    // A diacritic is dropped: "Čistit" is C.
    EXPECT_EQ(acceleratorOf(*panel.CheckBox1), QKeySequence(Qt::ALT | Qt::Key_C).toString(QKeySequence::NativeText));
    EXPECT_TRUE(panel.Draw->toolTip().contains(acceleratorOf(*panel.Draw)));
    // Given twice (another window walk), nothing doubles.
    makeKeyboardFriendly(panel);
    EXPECT_EQ(acceleratorOf(*panel.End), QKeySequence(Qt::ALT | Qt::Key_O).toString(QKeySequence::NativeText));
    EXPECT_EQ(panel.Draw->toolTip(), acceleratorOf(*panel.Draw));
}

TEST(Keyboard, AltLetterClicksItsButtonOnly)
{
    Panel panel;
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QTest::keyClick(&panel, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(&panel, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(panel.clicked, (std::vector<std::string>{"Button2", "Button1"}));
    EXPECT_TRUE(panel.Save->hasFocus());
    panel.Draw->setEnabled(false);
    QTest::keyClick(&panel, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(panel.clicked.size(), 2u);
    QTest::keyClick(&panel, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(panel.CheckBox1->isChecked());
}

// Czech and English underline the accelerator in the caption; Qt then shows the letter,
// and the script and the printed texts still read the caption without the mark.
TEST(Keyboard, CzechAndEnglishUnderlineTheLetterOriginalKeepsTheCaption)
{
    for (InterfaceLanguage language : {InterfaceLanguage::Czech, InterfaceLanguage::English}) {
        setInterfaceLanguage(language);
        {
            Panel panel;
            EXPECT_EQ(panel.Draw->text(), "&Kresli");
            EXPECT_EQ(panel.End->text(), "K&onec");
            EXPECT_EQ(panel.Save->text(), "&ulož");
            EXPECT_EQ(panel.CheckBox1->text(), "&Čistit");
            EXPECT_EQ(panel.Formula->text(), "&f(x) =");
            const ScriptResult printed = runScript({"--print", "Button2", "--print-texts"});
            EXPECT_NE(printed.out.find("Button2=Konec\n"), std::string::npos) << printed.out;
            EXPECT_EQ(printed.out.find('&'), std::string::npos) << printed.out;
            // One shortcut per letter: Alt+O still reaches "Konec" alone, focus first.
            QApplication::setActiveWindow(&panel);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
            panel.EditFce->setFocus();
            QTest::keyClick(&panel, Qt::Key_O, Qt::AltModifier);
            EXPECT_EQ(panel.clicked, (std::vector<std::string>{"Button2"}));
            EXPECT_TRUE(panel.End->hasFocus());
        }
    }
    setInterfaceLanguage(InterfaceLanguage::Original);
    Panel panel;
    EXPECT_EQ(panel.Draw->text(), "Kresli");
    EXPECT_EQ(panel.End->text(), "Konec");
}

TEST(Keyboard, ClickLabelWithAHandlerTakesTheFocusAndSpace)
{
    Panel panel;
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    EXPECT_TRUE(panel.ColorIndicator->focusPolicy() & Qt::TabFocus);
    panel.ColorIndicator->setFocus();
    QTest::keyClick(panel.ColorIndicator, Qt::Key_Space);
    QTest::keyClick(panel.ColorIndicator, Qt::Key_Return);
    EXPECT_EQ(panel.colourClicks, 2);
    ClickLabel plain("text");
    EXPECT_FALSE(plain.hasClickHandler());
}

TEST(Keyboard, EveryControlHasAnAccessibleName)
{
    Panel panel;
    EXPECT_EQ(panel.Draw->accessibleName(), "Kresli");
    EXPECT_EQ(panel.CheckBox1->accessibleName(), "Čistit");
    EXPECT_EQ(panel.EditFce->accessibleName(), "f(x) =");
    EXPECT_EQ(panel.SpinEdit1->accessibleName(), "krok");
    EXPECT_EQ(panel.SpinEdit1->lineEdit()->accessibleName(), "krok");
    EXPECT_EQ(panel.EditNoLabel->accessibleName(), "osy");   // only its group's title
    EXPECT_EQ(panel.EditX1->accessibleName(), "x ∈ ⟨");
    EXPECT_EQ(panel.EditX2->accessibleName(), "x ∈ ⟨ ;");   // not the bare ";"
    EXPECT_EQ(panel.EditFormula->accessibleName(), "f(x) =");   // the button in front of it
    EXPECT_EQ(panel.ColorIndicator->accessibleName(), "krok");  // the nearest caption on its row
}

// A field whose label is declared its buddy is named by that label wherever it stands, and
// keeps a name it was given.
TEST(Keyboard, ABuddyLabelNamesItsFieldWhereverItStands)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* field = new QLineEdit;
    auto* named = new QLineEdit;
    named->setAccessibleName(QStringLiteral("Quotient"));
    grid->addWidget(field, 0, 0);
    grid->addWidget(named, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("nearby")), 1, 0);
    grid->addWidget(makeLabelFor(field, QStringLiteral("Number of segments:")), 0, 2);
    window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    makeKeyboardFriendly(window);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Number of segments"));
    EXPECT_EQ(named->accessibleName(), QStringLiteral("Quotient"));
}
