/*
 * Pins the code string that TranslateExpression makes from a formula's text. Accepted texts are
 * compared byte for byte in both formula languages, and rejected ones must give the text "Chybny
 * vyraz" as the returned string itself, not an exception. The last tests cover trunc, the one
 * function here whose acceptance depends on the language.
 */
#include "plane/expression/Translate.h"

#include <gtest/gtest.h>

namespace {

// Puts the one-byte code in front of plain text; joined calls build nested formulas, so exp(ln(k))
// is the Exp byte, "(", the Ln byte, "(K))".
std::string code(unsigned char byte, std::string_view rest = "")
{
    return std::string(1, static_cast<char>(byte)) + std::string(rest);
}

struct Translation {
    const char* text;
    std::string expected;
};

class AcceptedTextTest : public ::testing::TestWithParam<Translation> {};

// No text in the table uses trunc, so both languages must agree on each.
TEST_P(AcceptedTextTest, GivesItsCodeString)
{
    EXPECT_EQ(TranslateExpression(GetParam().text, FormulaLanguage::Standard), GetParam().expected);
    EXPECT_EQ(TranslateExpression(GetParam().text, FormulaLanguage::WithTrunc), GetParam().expected);
}

// A sign at the start or after "(" is unary: minus becomes the Negation byte, plus vanishes, so
// "+" alone gives an empty string. Acceptance doesn't mean the formula is well formed: ")(", "X+"
// and "2(3)" pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, AcceptedTextTest,
    ::testing::Values(
        Translation{"sin(x)", code(Code::Sin, "(X)")}, Translation{"SIN(X)", code(Code::Sin, "(X)")},
        Translation{"2*pi", "2*P"}, Translation{"0,5", "0.5"}, Translation{"-X^2", code(Code::Negation, "X^2")},
        Translation{"+X", "X"}, Translation{"(-2)", "(" + code(Code::Negation, "2)")}, Translation{"2-3", "2-3"},
        Translation{"S+N", "S+N"}, Translation{"SQRT(X)", code(Code::Sqrt, "(X)")},
        Translation{"SQR(X)", code(Code::Sqr, "(X)")}, Translation{"ARCCOS(X)", code(Code::Arccos, "(X)")},
        Translation{"ARCSIN(X)", code(Code::Arcsin, "(X)")}, Translation{"ARCTAN(X)", code(Code::Arctan, "(X)")},
        Translation{"ABS(X)", code(Code::Abs, "(X)")}, Translation{"FA(5)", code(Code::Fa, "(5)")},
        Translation{"exp(ln(k))", code(Code::Exp, "(") + code(Code::Ln, "(K))")},
        Translation{"cos(t)+tan(r)", code(Code::Cos, "(T)+") + code(Code::Tan, "(R)")}, Translation{"(+x)", "(X)"},
        Translation{"1..5", "1..5"}, Translation{")(", ")("}, Translation{"X+", "X+"}, Translation{"2(3)", "2(3)"},
        Translation{"()", "()"}, Translation{"+", ""}, Translation{"z*y", "Z*Y"}, Translation{"PI(2)", "P(2)"}));

class RejectedTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectedTextTest, GivesChybnyVyraz)
{
    EXPECT_EQ(TranslateExpression(GetParam(), FormulaLanguage::Standard), "Chybny vyraz");
}

// A sign may not follow an operator, a decimal point needs a neighbour on both sides, a function
// name needs its "(" at once, and blanks are refused even at the end. Parentheses must match in
// number: "((X)" fails, though ")(" is accepted above.
INSTANTIATE_TEST_SUITE_P(Table, RejectedTextTest,
                         ::testing::Values("2*-3", "2^-1", ".5", "5.", "1E5", "XY", "E", "P", "A", "SIN X", "SINX",
                                           "PIX", "sin", "((X)", "X)", "D", "TRUNC(X)", "U", "", " ", "X ", "1;2",
                                           "x\xC3\xA9", "SIN(X", "2**3", "2+)", "(.5)", "5.+1", "G", "W", "SQRTX",
                                           "ABS X", "B", "Q(1)", "O", "I", "LN", "X,", ",5", "xy(2)", "SIN (X)",
                                           "\t1"));

TEST(TruncLanguageTest, AcceptsTruncOnlyWhereTheLanguageHasIt)
{
    EXPECT_EQ(TranslateExpression("trunc(x)", FormulaLanguage::WithTrunc), code(Code::Trunc, "(X)"));
    EXPECT_EQ(TranslateExpression("TRUNC(2.7)", FormulaLanguage::Standard), "Chybny vyraz");
}

// WithTrunc must not let U through as a variable or in another word, and TRUNC without its
// parenthesis still fails.
TEST(TruncLanguageTest, TheLetterUOnlyInsideTrunc)
{
    EXPECT_EQ(TranslateExpression("U", FormulaLanguage::WithTrunc), "Chybny vyraz");
    EXPECT_EQ(TranslateExpression("TU", FormulaLanguage::WithTrunc), "Chybny vyraz");
    EXPECT_EQ(TranslateExpression("TRUNCX", FormulaLanguage::WithTrunc), "Chybny vyraz");
    EXPECT_EQ(TranslateExpression("SUN(X)", FormulaLanguage::WithTrunc), "Chybny vyraz");
}

}  // namespace
