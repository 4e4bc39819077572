// Where curveplot's formulas go wrong, as a script with --details reads the boxes: the
// engine's text as ever, then the marked formula or the sample; the field keeps the cursor
// at the marked place.
#include "CurveplotPanel.h"

#include "tests/support/ProgramRun.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const std::string Marked = "detail: Chyba je na vyznačeném místě: ";

struct FormulaErrorCase {
    const char* name;
    QStringList script;
    std::string err;
    const char* field;   // with the cursor at `cursor` afterwards; null for a domain error
    int cursor;
};

class FormulaError : public ::testing::TestWithParam<FormulaErrorCase> {};

TEST_P(FormulaError, BoxTellsWhereAndTheCursorGoesThere)
{
    TControl_Panel panel;
    panel.show();
    const FormulaErrorCase& c = GetParam();
    const ScriptResult r = runScript(QStringList{"--details"} + c.script);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, c.err);
    if (c.field) {
        auto* field = panel.findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(panel.focusWidget(), field);
        EXPECT_EQ(field->cursorPosition(), c.cursor);
    }
}

const FormulaErrorCase Cases[] = {
    {"MissingOperator",
     {"--set", "EditFce=2x+1", "--click", "ButtonF"},
     "error: Chybný výraz\n" + Marked + "2▸x+1\n",
     "EditFce",
     1},
    {"MissingOperandIsARangeCheck",
     {"--set", "EditFce=1/", "--click", "ButtonF"},
     "error: Range check error\n" + Marked + "1/▸\n",
     "EditFce",
     2},
    {"NumberField",
     {"--set", "EditX2=9,,5", "--click", "ButtonF"},
     "error: Chybne cislo\n" + Marked + "9,▸,5\n",
     "EditX2",
     2},
    {"ParenthesisLeftOpen",
     {"--set", "EditImpl=sin(", "--click", "Button0"},
     "error: Chybny vyraz\n" + Marked + "sin(▸\n",
     "EditImpl",
     4},
    {"ParametricY",
     {"--set", "EditY=cos(t) 2", "--click", "ButtonX"},
     "error: Chybny vyraz\n" + Marked + "cos(t)▸ 2\n",
     "EditY",
     6},
    // The graph starts at x = -2^3; the implicit grid's first column is x = X1, walked from
    // y = Y1 up; the parametric curve starts at t = t1.
    {"DomainErrorOfTheGraph",
     {"--set", "EditFce=ln(x)", "--click", "ButtonF"},
     "error: Nepřípustný argument logaritmu\ndetail: v bodě x = -8\n",
     nullptr,
     0},
    {"DomainErrorOfTheImplicitGrid",
     {"--set", "EditImpl=1/x", "--set", "EditX1=0", "--click", "Button0"},
     "error: Dělení nulou\ndetail: v bodě x = 0, y = -9\n",
     nullptr,
     0},
    {"DomainErrorOfTheParametricCurve",
     {"--set", "Editt1=0.5", "--set", "EditX=sqrt(-t)", "--click", "ButtonX"},
     "error: Záporný argument odmocniny\ndetail: pro t = 0.5\n",
     nullptr,
     0},
};

INSTANTIATE_TEST_SUITE_P(Table, FormulaError, ::testing::ValuesIn(Cases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
