// The three forms driven offscreen by control name, as a teacher's script would.
#include "common/NumberFormat.h"
#include "programs/numeric/FormulaPicture.h"
#include "programs/numeric/MulcalcPanel.h"
#include "programs/numeric/NumericDemos.h"
#include "programs/numeric/SumorderPanel.h"
#include "programs/numeric/TermsumPanel.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestName.h"
#include "ui/ScriptMode.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <memory>
#include <string>

namespace {

// Each fixture owns one shown form, and a test drives it by control name through script lines,
// direct field edits or key events. What a script prints, reports and exits with is then compared
// with exact texts, and the last tests look at the drawn pixels. Calls within one test act on the
// same form, so a result left by one script is still there for the next. The default locale is
// shared by the whole process: SetUp sets the point, some tests switch to Czech, and TearDown puts
// the point back.
ScriptResult script(const QStringList& arguments) { return runScript(arguments); }

// Works for any case type with a field n. The refusal cases need a naming function of their own,
// because their n holds a whole "EditN=..." argument.
const auto byN = [](const auto& testCase) { return testNameOf(testCase.param.n); };

std::string text(const char* name)
{
    // A control that is missing or is not a line edit gives a marker text with its name, so the
    // comparison fails readably instead of reading through a null pointer.
    auto* edit = qobject_cast<QLineEdit*>(findControl(QString::fromLatin1(name)));
    return edit ? edit->text().toStdString() : std::string("<no field ") + name + ">";
}

// One form shown for the test's duration, in a chosen locale (the point by default).
template <typename Form>
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<Form>();
        form->show();
        // Handles the events that showing the form has queued, before a test touches its controls.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The form is destroyed before the locale changes back, and no form is left open for the
        // next test.
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    std::unique_ptr<Form> form;
};

// --- mulcalc ---------------------------------------------------------------------------

using Mulcalc = FormTest<mulcalc::TForm1>;

TEST_F(Mulcalc, StartsWithTheDesignedFields)
{
    EXPECT_EQ(form->windowTitle().toStdString(), "Součin");
    // Each print gives one "name=text" line in the order asked; for a button the text is its
    // caption.
    EXPECT_EQ(script({"--print", "SpinEdit1", "--print", "Edit1", "--print", "EditPodil", "--print", "Button1",
                      "--print", "Button2", "--print", "Button3"})
                  .out,
              "SpinEdit1=9\nEdit1=0\nEditPodil=0\nButton1=Počítej\nButton2=Konec\nButton3=Počítej\n");
    EXPECT_EQ(findControl("Image1")->size(), QSize(391, 80));
}

struct MulcalcCase {
    const char* n;
    const char* product;
    const char* quotient;
};

void PrintTo(const MulcalcCase& c, std::ostream* out) { *out << c.n; }

// The parameter comes through WithParamInterface because the fixture is a testing::Test already;
// TestWithParam would bring in a second one.
class MulcalcResults : public Mulcalc, public testing::WithParamInterface<MulcalcCase> {};

TEST_P(MulcalcResults, BothButtonsFillTheirFields)
{
    const MulcalcCase& c = GetParam();
    // Arguments run in order, so both clicks use the n just set. Button3 fills Edit1 with the
    // product, Button1 fills EditPodil with the quotient.
    const ScriptResult r = script({"--set", QString("SpinEdit1=") + c.n, "--click", "Button3", "--click", "Button1",
                                   "--print", "Edit1", "--print", "EditPodil"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string("Edit1=") + c.product + "\nEditPodil=" + c.quotient + "\n");
}

// For n = 9 both integer powers fit in 32 bits: 1000000000 / 387420489 = 2.581174792. For n = 10
// they wrap to 167620825 and 1410065408, which gives 0.118874503, while the product stays right.
INSTANTIATE_TEST_SUITE_P(Edges, MulcalcResults,
                         testing::Values(MulcalcCase{"1", "2.000000000", "2.000000000"},
                                         MulcalcCase{"9", "2.581174792", "2.581174792"},
                                         MulcalcCase{"10", "2.593742460", "0.118874503"},
                                         // not a whole number: n = 1
                                         MulcalcCase{"abc", "2.000000000", "2.000000000"}),
                         byN);

TEST_F(Mulcalc, DivisionByZeroIsReportedAndLeavesTheQuotientAsItWas)
{
    // A good quotient goes in first, so that a field left alone can be told from one reset to its
    // starting 0.
    script({"--set", "SpinEdit1=10", "--click", "Button1"});
    // The low 32 bits of n^n are zero for each of these: 16^16 is 2^64, and 20^20 is 2^40 times an
    // odd number.
    for (const char* n : {"16", "20", "28", "32", "100000"}) {
        const ScriptResult r =
            script({"--set", QString("SpinEdit1=") + n, "--click", "Button1", "--print", "EditPodil"});
        EXPECT_EQ(r.err, "error: Floating point division by zero\n") << "n = " << n;
        EXPECT_EQ(r.out, "EditPodil=0.118874503\n") << "n = " << n;
    }
}

// The product multiplies and divides in floating point step by step, so no wrapped integer power
// can become a zero divisor.
TEST_F(Mulcalc, ProductStillWorksWhereTheQuotientFails)
{
    EXPECT_EQ(script({"--set", "SpinEdit1=16", "--click", "Button3", "--print", "Edit1"}).out, "Edit1=2.637928497\n");
    EXPECT_EQ(script({"--set", "SpinEdit1=100000", "--click", "Button3", "--print", "Edit1"}).out,
              "Edit1=2.718268237\n");
}

TEST_F(Mulcalc, ResultsKeepThePointInACommaLocale)
{
    // Unlike the sums of the other two forms, these results do not follow the locale.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(script({"--click", "Button3", "--print", "Edit1"}).out, "Edit1=2.581174792\n");
}

// --- sumorder --------------------------------------------------------------------------

using Sumorder = FormTest<sumorder::TForm1>;

TEST_F(Sumorder, StartsWithTheDesignedFields)
{
    EXPECT_EQ(form->windowTitle().toStdString(), "Součet");
    // The text of Label2 ends in a space, which the expected line keeps.
    EXPECT_EQ(script({"--print", "Label1", "--print", "SpinEdit1", "--print", "Label2", "--print", "EditZleva",
                      "--print", "Label3", "--print", "EditZprava", "--print", "Button1", "--print", "Button2"})
                  .out,
              "Label1=Počet členů\nSpinEdit1=50\nLabel2=zleva doprava \nEditZleva=0\nLabel3=zprava doleva\n"
              "EditZprava=0\nButton1=Počítej\nButton2=Konec\n");
    EXPECT_EQ(findControl("Image1")->size(), QSize(346, 61));
}

struct SumorderCase {
    const char* n;
    const char* left;
    const char* right;
};

void PrintTo(const SumorderCase& c, std::ostream* out) { *out << c.n; }

class SumorderResults : public Sumorder, public testing::WithParamInterface<SumorderCase> {};

TEST_P(SumorderResults, ShowsBothOrdersWithTheLocaleSeparator)
{
    const SumorderCase& c = GetParam();
    // The form is already built here, so the comma shows that the separator is taken when the sums
    // are written.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    // The button as well: setting the text that stands already is no change.
    const ScriptResult r = script({"--set", QString("SpinEdit1=") + c.n, "--click", "Button1", "--print", "EditZleva",
                                   "--print", "EditZprava"});
    EXPECT_EQ(r.out, std::string("EditZleva=") + c.left + "\nEditZprava=" + c.right + "\n");
}

INSTANTIATE_TEST_SUITE_P(Edges, SumorderResults,
                         testing::Values(SumorderCase{"10", "3,23231580940774", "3,23231580940774"},
                                         SumorderCase{"50", "3,16119861298648", "3,16119861298648"},
                                         SumorderCase{"100", "3,15149340106655", "3,15149340107382"},
                                         SumorderCase{"1000", "3,14259165428302", "3,14259165434123"}),
                         byN);

TEST_F(Sumorder, PointLocaleShowsThePoint)
{
    // No click is needed: 100 differs from the 50 in the field, and the change itself computes.
    EXPECT_EQ(script({"--set", "SpinEdit1=100", "--print", "EditZprava"}).out, "EditZprava=3.15149340107382\n");
}

TEST_F(Sumorder, ButtonComputesTheDefault)
{
    // The fields start at 0 although 50 is already in the spin edit; without a change of text, the
    // button has to start the sum.
    EXPECT_EQ(script({"--click", "Button1", "--print", "EditZleva"}).out, "EditZleva=3.16119861298648\n");
}

TEST_F(Sumorder, EveryKeystrokeComputesWithTheValueAsTyped)
{
    auto* spin = qobject_cast<SpinEdit*>(findControl("SpinEdit1"));
    ASSERT_NE(spin, nullptr);
    // Computed by the same series function, so this checks which n the form uses, not the digits.
    // One text serves both fields, as the two orders print alike for so short a series.
    const std::string five = formatGeneral(seriesSumLeftToRight(5).value(), '.');
    const std::string ten = "3.23231580940774";

    spin->setText("");  // emptied: counts as the minimum
    EXPECT_EQ(text("EditZleva"), ten);
    spin->setText("5");  // below the range, yet used at once
    EXPECT_EQ(text("EditZleva"), five);
    EXPECT_EQ(text("EditZprava"), five);
    EXPECT_EQ(spin->text().toStdString(), "5");

    spin->leaveFocus();  // only now the text comes back into the range
    EXPECT_EQ(spin->text().toStdString(), "10");
    EXPECT_EQ(text("EditZleva"), ten);
}

TEST_F(Sumorder, ArrowKeysStepAndRecompute)
{
    auto* spin = qobject_cast<SpinEdit*>(findControl("SpinEdit1"));
    ASSERT_NE(spin, nullptr);
    // One press of the up key leads from 90 to 100, a step of 10. sendEvent returns after the key
    // is handled, so the fields can be read at once.
    spin->setText("90");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &up);
    EXPECT_EQ(spin->text().toStdString(), "100");
    EXPECT_EQ(text("EditZleva"), "3.15149340106655");
    EXPECT_EQ(text("EditZprava"), "3.15149340107382");
}

TEST_F(Sumorder, NegativeTypedValueShowsZeroInBothFields)
{
    auto* spin = qobject_cast<SpinEdit*>(findControl("SpinEdit1"));
    ASSERT_NE(spin, nullptr);
    // The typed -4 is used as it stands, not raised to the minimum of 10, and a series without
    // terms sums to 0.
    spin->setText("-4");
    EXPECT_EQ(text("EditZleva"), "0");
    EXPECT_EQ(text("EditZprava"), "0");
}

// --- termsum ---------------------------------------------------------------------------

using Termsum = FormTest<termsum::TForm1>;

TEST_F(Termsum, StartsWithTheDesignedFields)
{
    EXPECT_EQ(form->windowTitle().toStdString(), "Součet");
    EXPECT_EQ(script({"--print", "Label1", "--print", "EditN", "--print", "Label2", "--print", "EditZprava", "--print",
                      "Button1", "--print", "Button2"})
                  .out,
              "Label1=Počet členů\nEditN=100\nLabel2=s=\nEditZprava=0\nButton1=Počítej\nButton2=Konec\n");
    EXPECT_EQ(findControl("Image1")->size(), QSize(346, 61));
}

struct TermsumCase {
    const char* n;
    const char* sum;
};

void PrintTo(const TermsumCase& c, std::ostream* out) { *out << c.n; }

class TermsumResults : public Termsum, public testing::WithParamInterface<TermsumCase> {};

TEST_P(TermsumResults, SumsFromTheLastTermToTheFirst)
{
    // The last digits show the order of summing: 100 terms from the end give ...107382, from the
    // start ...106655.
    const TermsumCase& c = GetParam();
    const ScriptResult r = script({"--set", QString("EditN=") + c.n, "--click", "Button1", "--print", "EditZprava"});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, std::string("EditZprava=") + c.sum + "\n");
}

// The edges are one term (n = 0), none (n = -1), the lowest 32-bit integer, and a leading plus
// sign, which is accepted.
INSTANTIATE_TEST_SUITE_P(Edges, TermsumResults,
                         testing::Values(TermsumCase{"100", "3.15149340107382"}, TermsumCase{"0", "4"},
                                         TermsumCase{"1", "2.66666666666788"}, TermsumCase{"-1", "0"},
                                         TermsumCase{"-2147483648", "0"}, TermsumCase{"+10", "3.23231580940774"}),
                         byN);

TEST_F(Termsum, CommaLocaleShowsTheComma)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(script({"--click", "Button1", "--print", "EditZprava"}).out, "EditZprava=3,15149340107382\n");
}

struct RefusedCase {
    const char* n;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.n; }

class TermsumRefuses : public Termsum, public testing::WithParamInterface<RefusedCase> {};

TEST_P(TermsumRefuses, ReportsAndKeepsTheSum)
{
    const RefusedCase& c = GetParam();
    // Sums the default 100 first, so there is a known result for the refused input to leave in
    // place.
    script({"--click", "Button1"});
    const ScriptResult r = script({"--set", QString::fromUtf8(c.n), "--click", "Button1", "--print", "EditZprava"});
    EXPECT_EQ(r.err, "error: " + c.message + "\n");
    EXPECT_EQ(r.out, "EditZprava=3.15149340107382\n");
}

// 2147483648 is one past the 32-bit range and fails as a number. 1073741824 is read well, but its
// last denominator, 2 * 2^30 + 1, no longer fits in 31 bits. The test name drops the six
// characters of "EditN=".
INSTANTIATE_TEST_SUITE_P(Texts, TermsumRefuses,
                         testing::Values(RefusedCase{"EditN=abc", "'abc' is not a valid integer value"},
                                         RefusedCase{"EditN=", "'' is not a valid integer value"},
                                         RefusedCase{"EditN=1.5", "'1.5' is not a valid integer value"},
                                         RefusedCase{"EditN=2147483648", "'2147483648' is not a valid integer value"},
                                         RefusedCase{"EditN=1073741824", SeriesTooLongMessage},
                                         RefusedCase{"EditN=2147483647", SeriesTooLongMessage}),
                         [](const auto& testCase) { return testNameOf(std::string(testCase.param.n).substr(6)); });

// --- the formula pictures --------------------------------------------------------------

// Ink inside the picture and none on its outermost two pixels: the formula was drawn, and
// drawn whole, in a readable size.
void expectWholeFormula(const char* name, int minimumPixelSize)
{
    // Null for a missing control and for one of another class. The assertion leaves only this
    // helper, which is enough because its callers do nothing afterwards.
    auto* picture = dynamic_cast<FormulaPicture*>(findControl(name));
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->pixelSize(), minimumPixelSize);
    const QImage image = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels in the darker half of the grey scale count as ink; the background and
            // the pale edges of smoothed strokes do not.
            if (qGray(image.pixel(x, y)) > 128)
                continue;
            ++ink;
            // In a picture 391 by 80 the border is columns 0, 1, 389 and 390 and rows 0, 1, 78 and
            // 79.
            const bool onBorder = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            EXPECT_FALSE(onBorder) << "ink at " << x << "," << y;
            // Stops at the first ink on the border, so a cut formula gives one message rather than
            // one for every pixel.
            if (onBorder)
                return;
        }
    }
    // A blank picture passes the border check, so a minimum of ink is asked for too.
    EXPECT_GT(ink, 400);
}

TEST_F(Mulcalc, EquationIsDrawnWholeInLargeType) { expectWholeFormula("Image1", 24); }

TEST_F(Sumorder, SeriesIsDrawnWhole) { expectWholeFormula("Image1", 14); }

TEST_F(Termsum, SeriesIsDrawnWhole) { expectWholeFormula("Image1", 14); }

}  // namespace
