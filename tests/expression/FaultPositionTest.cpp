// Where a text stops being a formula: positions written by hand, and the promise that every
// text the engine rejects as malformed gets one.
#include "plane/expression/Expression.h"
#include "plane/expression/FaultPosition.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::optional<std::size_t> Formula = std::nullopt;

struct Case {
    std::string text;
    std::optional<std::size_t> position;
};

class FaultPositionTest : public ::testing::TestWithParam<Case> {};

TEST_P(FaultPositionTest, IsWhereTheTextStopsBeingAFormula)
{
    EXPECT_EQ(formulaFaultPosition(GetParam().text, FormulaLanguage::Standard), GetParam().position) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FaultPositionTest,
    ::testing::Values(
        // No operator between two operands; an operand missing at the end or before an operator.
        Case{"2x+1", 1}, Case{"2(3)", 1}, Case{"SIN(X)SIN(X)", 6}, Case{"1/", 2}, Case{"X+", 2}, Case{"-", 1},
        Case{"+", 1}, Case{"x+*2", 2}, Case{"2*-3", 2}, Case{"2^-1", 2}, Case{"()", 1}, Case{"SIN()", 4},
        // Parentheses.
        Case{"sin(", 4}, Case{"((x)", 4}, Case{"x)", 1}, Case{")(", 0}, Case{"(x))+1", 3},
        // Names: unknown ones at their first letter, a function without "(" after its name.
        Case{"xy", 0}, Case{"sinx", 0}, Case{"PIX", 0}, Case{"E", 0}, Case{"1+e", 2}, Case{"sin x", 3}, Case{"sin", 3},
        Case{"trunc(x)", 0}, Case{"2*d", 2},
        // Numbers: where the number stops being one, or at its start when it is too large.
        Case{"1..5", 2}, Case{"1,2,3", 3}, Case{".5", 0}, Case{"5.", 2}, Case{"5.+1", 2},
        Case{"2*" + std::string(400, '9'), 2},
        // Empty text, spaces, letters with diacritics (UTF-8), characters beyond one UTF-16 unit.
        Case{"", 0}, Case{" x", 0}, Case{"x^2 ", 3}, Case{"2+\xC5\xBE", 2}, Case{"\xC4\x9B+1", 0},
        Case{"x*\xF0\x9D\x91\xA5", 2},
        // The compiler's bounds: the 256th item, the 256th entry of its stack.
        Case{[] {
                 std::string s = "x";
                 for (int i = 0; i < 127; ++i)
                     s += "+x";
                 return s;
             }(),
             Formula},
        Case{[] {
                 std::string s = "x";
                 for (int i = 0; i < 128; ++i)
                     s += "+x";
                 return s;
             }(),
             255},
        Case{std::string(255, '(') + "x" + std::string(255, ')'), Formula},
        Case{std::string(256, '(') + "x" + std::string(256, ')'), 255}, Case{std::string(100000, '('), 255},
        // Formulas.
        Case{"2^x", Formula}, Case{"-x^2", Formula}, Case{"(+x)", Formula}, Case{"sin(x)^2", Formula},
        Case{"0,5", Formula}, Case{"2*pi", Formula}, Case{"fa(5)", Formula}, Case{"-(-(x))", Formula},
        Case{"x^3+y^3-9*x*y", Formula}, Case{"(x/2+y/3)^4-x^2*y", Formula}, Case{"arccos(-1)/sqrt(2)", Formula}));

TEST(FaultPositionLanguageTest, TruncOnlyInCurveplotsLanguage)
{
    EXPECT_EQ(formulaFaultPosition("trunc(x)", FormulaLanguage::WithTrunc), Formula);
    EXPECT_EQ(formulaFaultPosition("trunc x", FormulaLanguage::WithTrunc), 5u);
    EXPECT_EQ(formulaFaultPosition("u", FormulaLanguage::WithTrunc), 0u);
}

// What the engine itself says: a text is malformed when compilation or evaluation rejects
// its form, not its values.
bool engineRejectsForm(const std::string& text)
{
    std::string error;
    VariableBlock variables;
    variables.X = 0.75;
    variables.Y = -1.25;
    try {
        EvaluateText(text, error, variables, FormulaLanguage::Standard);
    } catch (const Fault& fault) {
        return fault.kind() == FaultKind::RangeCheck || fault.kind() == FaultKind::IntegerOverflow;
    }
    return error == "Chybny vyraz" || error == "Chybne cislo" || error == "Chybný výraz";
}

// Random texts of formula pieces: every one the engine rejects gets a position within the
// text. (Not the other way round: the engine's operator stack lets some malformed texts
// through, "X()" or "-2X+" for 2-X.)
TEST(FaultPositionAgreementTest, EveryTextTheEngineRejectsHasAPosition)
{
    const std::vector<std::string> pieces = {"x", "y", "2", "0,5", "1.",  ".",  "+", "-", "*",
                                             "/", "^", "(", ")",   "sin", "pi", "e", " ", "10"};
    std::mt19937_64 random(7);
    int rejected = 0;
    for (int i = 0; i < 30000; ++i) {
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 7)(random); n > 0; --n)
            text += pieces[random() % pieces.size()];
        const std::optional<std::size_t> position = formulaFaultPosition(text, FormulaLanguage::Standard);
        if (engineRejectsForm(text)) {
            ++rejected;
            ASSERT_TRUE(position.has_value()) << text;
            EXPECT_LE(*position, text.size()) << text;
        }
    }
    EXPECT_GT(rejected, 1000);
}

}  // namespace
