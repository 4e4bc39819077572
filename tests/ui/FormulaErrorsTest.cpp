// The boxes about formulas: the main text is the engine's own, the informative text marks
// where the formula stops being one or names the sample, and the field then has the cursor
// at that place.
#include "plane/expression/Evaluate.h"
#include "ui/FormulaErrors.h"
#include "ui/Guard.h"
#include "ui/Translation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct ShownBox {
    QString text;
    QString informative;   // as the reader sees it: the rich text's plain words
};

// A window with two fields whose focus starts in the other one, so that a test can tell whether
// showing a box moved the focus to the formula's field.
class FormulaField : public ::testing::Test {
protected:
    // Adding the fields to the window's layout makes the window their parent, which deletes them
    // with it; the fixture needs no destructor.
    void SetUp() override
    {
        window.setLayout(new QVBoxLayout);
        window.layout()->addWidget(other);
        window.layout()->addWidget(field);
        window.show();
        other->setFocus();
    }

    // Shows the box that `show` makes, answers it, and tells what it showed.
    ShownBox shownBy(const std::function<void()>& show)
    {
        ShownBox result;
        // The timer has to be set before show() is called, because a modal box blocks there in its
        // own event loop. The callback runs inside that loop, reads the box and accepts it, which
        // lets show() return. If no message box is active, both texts stay empty.
        QTimer::singleShot(0, [&result] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            result.text = box->text();
            // Going through a text document drops the markup and turns a line break into \n, which
            // is what the expected texts contain.
            QTextDocument document;
            document.setHtml(box->informativeText());
            result.informative = document.toPlainText();
            box->accept();
        });
        show();
        return result;
    }

    QWidget window;
    QLineEdit* other = new QLineEdit(QStringLiteral("1"));
    QLineEdit* field = new QLineEdit;
};

TEST_F(FormulaField, MalformedFormulaBoxKeepsItsTextMarksThePlaceAndPutsTheCursorThere)
{
    field->setText(QStringLiteral("2x+1"));
    // In "2x+1" the 2 is a complete number and x follows without an operator, so the mark and the
    // cursor both go to position 1, between them.
    const ShownBox box =
        shownBy([&] { showFormulaError(EvaluationText::BadExpression, field, FormulaLanguage::Standard, &window); });
    EXPECT_EQ(box.text, QStringLiteral("Chybný výraz"));
    EXPECT_EQ(box.informative, QStringLiteral("Chyba je na vyznačeném místě:\n2\u25B8x+1"));
    EXPECT_EQ(window.focusWidget(), field);
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_FALSE(field->hasSelectedText());
}

TEST_F(FormulaField, DomainErrorBoxNamesTheSampleAndLeavesTheFocus)
{
    field->setText(QStringLiteral("ln(x)"));
    // The formula is well formed and fails only at the sample x = -0.1, so there is no place to
    // put the cursor and the focus stays in the other field.
    const ShownBox box = shownBy([&] {
        showFormulaError(EvaluationText::BadLogarithm, field, FormulaLanguage::Standard, &window, sampleAtX(-0.1));
    });
    EXPECT_EQ(box.text, QStringLiteral("Nepřípustný argument logaritmu"));
    EXPECT_EQ(box.informative, QStringLiteral("v bodě x = -0.1"));
    EXPECT_EQ(window.focusWidget(), other);
}

// "1/" compiles; its evaluation finds an operand missing, a fault that the guard reports.
TEST_F(FormulaField, FaultOfAMalformedFormulaMarksThePlaceInTheGeneralBox)
{
    field->setText(QStringLiteral("1/"));
    const ShownBox box = shownBy([&] {
        // The guard has to be the outer call: the fault leaves the evaluation through
        // withFormulaOf, which knows the field and its language, before the guard shows it.
        Guard::run([&] {
            withFormulaOf(field, FormulaLanguage::Standard, [&] {
                std::string error;
                return EvaluateText(field->text().toStdString(), error, VariableBlock{}, FormulaLanguage::Standard);
            });
        });
    });
    EXPECT_EQ(box.text, QStringLiteral("Range check error"));
    EXPECT_EQ(box.informative, QStringLiteral("Chyba je na vyznačeném místě:\n1/\u25B8"));
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(window.focusWidget(), field);
}

// A fault of a formula's values has no place to mark; nor has a fault outside withFormulaOf.
TEST_F(FormulaField, OtherFaultsKeepTheGeneralBoxAsItWas)
{
    field->setText(QStringLiteral("exp(1000)"));
    // e^1000 is about 10^434, beyond the largest double of about 1.8 * 10^308, so this formula
    // overflows although it is well formed.
    const auto evaluate = [&] {
        std::string error;
        return EvaluateText(field->text().toStdString(), error, VariableBlock{}, FormulaLanguage::Standard);
    };
    ShownBox box = shownBy([&] { Guard::run([&] { withFormulaOf(field, FormulaLanguage::Standard, evaluate); }); });
    EXPECT_EQ(box.text, QStringLiteral("Floating point overflow"));
    EXPECT_EQ(box.informative, QString());
    // The field now holds a malformed formula, but the fault is raised without naming the field,
    // so the box must not mark anything in it.
    field->setText(QStringLiteral("1/"));
    box = shownBy([&] { Guard::run(Fault::rangeCheck); });
    EXPECT_EQ(box.informative, QString());
    EXPECT_EQ(window.focusWidget(), other);
}

// The position counts the field's UTF-16 units, as its cursor does; plain is the marked formula
// without the sentence before it.
struct Marking {
    QString formula;
    int position;
    QString plain;
};

TEST(FormulaMarking, PositionsInTheFieldsCharactersAndThePlainLine)
{
    // The mark goes before the first character that cannot continue the formula, or at the end if
    // an operand is still missing there: "x+*2" gives 2, "1/" gives 2 and an empty formula gives
    // 0.
    const Marking cases[] = {
        {QStringLiteral("2x+1"), 1, QStringLiteral("2\u25B8x+1")},
        {QStringLiteral("1/"), 2, QStringLiteral("1/\u25B8")},
        {QStringLiteral("x+*2"), 2, QStringLiteral("x+\u25B8*2")},
        {QString(), 0, QStringLiteral("\u25B8")},
        // Czech letters and a character of two UTF-16 units: the engine's bytes become the
        // field's positions.
        {QStringLiteral("2+ž*x"), 2, QStringLiteral("2+\u25B8ž*x")},
        {QStringLiteral("x*\U0001D465"), 2, QStringLiteral("x*\u25B8\U0001D465")},
    };
    for (const Marking& c : cases) {
        EXPECT_EQ(formulaFaultPosition(c.formula, FormulaLanguage::Standard), c.position) << c.formula.toStdString();
        // The plain text stays on one line, with a blank after the colon where the box has a line
        // break.
        EXPECT_EQ(markedFormula(c.formula, c.position).plainText, "Chyba je na vyznačeném místě: " + c.plain);
    }
    // A well-formed formula gives no position at all, which differs from 0, the answer for an
    // empty one.
    EXPECT_EQ(formulaFaultPosition(QStringLiteral("2^x"), FormulaLanguage::Standard), std::nullopt);
}

TEST(FormulaMarking, RichTextKeepsSpacesAndEscapesTheFormula)
{
    QTextDocument document;
    // Unescaped, the < could be read as markup, and HTML would fold the two blanks after it into
    // one. Position 2 is passed in directly, so the formula need not be a faulty one.
    document.setHtml(markedFormula(QStringLiteral("x <  y"), 2).richText);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Chyba je na vyznačeném místě:\nx \u25B8<  y"));
}

TEST(FormulaMarking, TextsInEnglish)
{
    // The language is shared by the whole process, so the texts are collected first and the
    // original language is restored before anything is compared.
    useInterfaceLanguage(InterfaceLanguage::English);
    const QString marked = markedFormula(QStringLiteral("1/"), 2).plainText;
    const QString sample = sampleDetail(sampleAtXY(0, -9)).plainText;
    const QString t = sampleDetail(sampleAtT(0.25)).plainText;
    useInterfaceLanguage(InterfaceLanguage::Original);
    EXPECT_EQ(marked, QStringLiteral("The formula goes wrong at the mark: 1/\u25B8"));
    EXPECT_EQ(sample, QStringLiteral("at x = 0, y = -9"));
    EXPECT_EQ(t, QStringLiteral("at t = 0.25"));
}

}  // namespace
