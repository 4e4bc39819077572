/*
 * Checks how formula text becomes a list of postfix items: operator order, number conversion,
 * error texts, size limits and the reading of single tokens. The tables hold a formula with its
 * expected outcome; compile() translates the text and items() writes the program back as a string
 * to compare. Failure has two forms that the tests keep apart: a malformed formula sets the error
 * text, while a formula too deep or too long throws a Fault. Success clears an earlier error text,
 * and a refused formula leaves the caller's program as it was.
 */
#include "plane/expression/Expression.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <string_view>

namespace {

// Starts from a fresh program each time, so after an error text the result is an empty program,
// not an earlier one. A Fault passes through to the test.
PostfixProgram compile(std::string_view text, std::string& error, FormulaLanguage language = FormulaLanguage::Standard)
{
    PostfixProgram program;
    CompileExpression(text, error, program, language);
    return program;
}

// The items up to the end mark, as text: numbers as "$<value>", codes as themselves.
std::string items(const PostfixProgram& program)
{
    std::string text;
    // Only items before the end mark belong to the program; whatever lies behind it is ignored.
    for (const PostfixItem& item : program.Items) {
        if (item.Code == Code::End)
            break;
        if (!text.empty())
            text += ' ';
        if (item.Code == Code::Number) {
            char number[32];
            // %g keeps six significant digits, so pi shows as 3.14159. The tables therefore check
            // the order of items, and exact values need tests of their own.
            std::snprintf(number, sizeof number, "%g", item.Value);
            text += number;
        } else if (item.Code == Code::Negation) {
            // Negation has a code of its own, so "neg" cannot be mistaken for the binary "-" in
            // the expected strings.
            text += "neg";
        } else if (Code::isFunction(item.Code)) {
            text += "f" + std::to_string(item.Code);
        } else {
            // Operators and variables use their character as code. A lowercase x in a formula
            // comes out as X.
            text += static_cast<char>(item.Code);
        }
    }
    return text;
}

struct Postfix {
    const char* text;
    const char* expected;
};

class PrecedenceTest : public ::testing::TestWithParam<Postfix> {};

TEST_P(PrecedenceTest, CompilesToThePostfixOfTheOperatorTable)
{
    // The old text must be gone after a successful compilation.
    std::string error = "stale";
    const PostfixProgram program = compile(GetParam().text, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(items(program), GetParam().expected);
}

// Powers group from the left, so 2^3^2 is (2^3)^2 = 64 and not 512. A leading minus is applied
// after ^, * and / but before +: -2^2 is -4, while -2+3 is 1.
INSTANTIATE_TEST_SUITE_P(Table, PrecedenceTest,
                         ::testing::Values(Postfix{"2+3*4", "2 3 4 * +"}, Postfix{"(2+3)*4", "2 3 + 4 *"},
                                           Postfix{"2^3^2", "2 3 ^ 2 ^"}, Postfix{"-2^2", "2 2 ^ neg"},
                                           Postfix{"-2*3", "2 3 * neg"}, Postfix{"-2+3", "2 neg 3 +"},
                                           Postfix{"8/2/2", "8 2 / 2 /"}, Postfix{"2-3-4", "2 3 - 4 -"},
                                           Postfix{"sin(x)^2", "X f200 2 ^"}, Postfix{"2*sin(x)", "2 X f200 *"},
                                           Postfix{"x^2*y", "X 2 ^ Y *"}, Postfix{"2*pi", "2 3.14159 *"},
                                           Postfix{"(-x)^2", "X neg 2 ^"}, Postfix{"sqrt(sqr(x))", "X f206 f207"}));

TEST(CompileTest, PiIsTheNearestDouble)
{
    std::string error;
    const PostfixProgram program = compile("pi", error);
    EXPECT_EQ(program.Items[0].Code, Code::Number);
    // Compared exactly, as the shortened text from items() would hide an error in the later
    // digits.
    EXPECT_EQ(program.Items[0].Value, std::numbers::pi);
}

TEST(CompileTest, NumbersAreTheNearestDouble)
{
    std::string error;
    EXPECT_EQ(compile("0.1", error).Items[0].Value, 0.1);
    EXPECT_EQ(compile("0,3", error).Items[0].Value, 0.3);
    EXPECT_EQ(compile("123456789012345678901234567890", error).Items[0].Value, 123456789012345678901234567890.0);
    // The value is 1e-401, far below the smallest double of about 4.9e-324, so it becomes zero
    // without a message.
    EXPECT_EQ(compile("0." + std::string(400, '0') + "1", error).Items[0].Value, 0.0);  // underflow is silent
    EXPECT_EQ(error, "");
}

struct Rejection {
    const char* text;
    const char* error;
};

class CompileErrorTest : public ::testing::TestWithParam<Rejection> {};

TEST_P(CompileErrorTest, LeavesTheProgramAsItWas)
{
    std::string error;
    // A valid formula goes in first; the rejected one is then compiled into the same program,
    // which must still read "X 1 +".
    PostfixProgram program = compile("X+1", error);
    CompileExpression(GetParam().text, error, program, FormulaLanguage::Standard);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(items(program), "X 1 +");
}

// In ")(" and "x)+(1" the parentheses match in number but not in order, so counting them would not
// be enough. A minus right after an operator is refused as well; the precedence table shows the
// accepted form, with the negation in parentheses.
INSTANTIATE_TEST_SUITE_P(
    Table, CompileErrorTest,
    ::testing::Values(Rejection{"1..5", "Chybne cislo"}, Rejection{"1.2.3", "Chybne cislo"},
                      Rejection{")(", "Chybny vyraz"}, Rejection{"x)+(1", "Chybny vyraz"},
                      Rejection{"2*-3", "Chybny vyraz"}, Rejection{"", "Chybny vyraz"},
                      // beyond the double range: not a number, not an infinity
                      Rejection{"1"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                                "000000000000000000000000000000000000000000000000000000000000000000000000000000",
                                "Chybne cislo"}));

TEST(CompileTest, AFormulaOfParenthesesAloneIsRejectedWithoutFault)
{
    // None of these has an operand. They must end in the ordinary error text, not in a Fault.
    for (const char* text : {"()", "(())", "+", "()()"}) {
        std::string error;
        EXPECT_NO_THROW(compile(text, error)) << text;
        EXPECT_EQ(error, "Chybny vyraz") << text;
    }
}

TEST(CompileTest, TheOperatorStackHolds255Entries)
{
    std::string error;
    // Each open parenthesis holds one stack entry until it is closed, so 255 of them just fit.
    // They add no items, the program being the single number 1, so the item limit plays no part
    // here.
    const std::string fits = std::string(255, '(') + "1" + std::string(255, ')');
    EXPECT_NO_THROW(compile(fits, error));
    EXPECT_EQ(error, "");
    const std::string deeper = std::string(256, '(') + "1" + std::string(256, ')');
    try {
        compile(deeper, error);
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        // The kind of fault tells this limit from the one on items, which reports RangeCheck.
        EXPECT_EQ(fault.kind(), FaultKind::IntegerOverflow);
        EXPECT_STREQ(fault.what(), "Integer overflow");
    }
}

TEST(CompileTest, AProgramHoldsAtMost255Items)
{
    // "1+1+...": n ones give 2n - 1 items.
    std::string text = "1";
    // 127 additions of two items each on top of the first 1 make 255. They fill positions 0 to 254
    // and leave position 255 for the end mark.
    for (int i = 1; i < 128; ++i)
        text += "+1";  // 255 items
    std::string error;
    const PostfixProgram program = compile(text, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(program.Items[254].Code, '+');
    EXPECT_EQ(program.Items[255].Code, Code::End);
    text += "-X";  // 257 items
    try {
        compile(text, error);
        FAIL() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::RangeCheck);
        EXPECT_STREQ(fault.what(), "Range check error");
    }
    text = "sqr(1)";  // 2 items
    for (int i = 0; i < 127; ++i)
        text += "+1";  // 2 items each: exactly 256, no room for the end mark
    try {
        compile(text, error);
        FAIL() << "256 items were accepted";
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::RangeCheck);
    }
}

// Formulas of exactly 255 and 256 items, built from different items (numbers, variables,
// operators, functions, negation), each with a shallow operator stack.
struct ItemCountCase {
    std::string text;
    int items;
};

// Returns head followed by `times` copies of tail: repeated("x", "+1", 2) is "x+1+1".
std::string repeated(std::string_view head, std::string_view tail, int times)
{
    std::string text(head);
    for (int i = 0; i < times; ++i)
        text += tail;
    return text;
}

// Adding "+1" always adds two items, so from a single number the count stays odd. Reaching exactly
// 256 takes a function or a negation, which adds just one. The repeated operators group from the
// left, so each can leave the stack when the next arrives and the depth limit is not met first.
const ItemCountCase ItemCountCases[] = {
    {repeated("1", "+1", 127), 255},  // 1 + 2 per "+1"
    {repeated("sqr(sqr(x))", "*x", 126), 255},  // 3 + 2 per "*x"
    {repeated("-sqr(x)", "/2", 126), 255},  // 2, 126 pairs, negation last
    {repeated("sqr(1)", "+1", 127), 256},  // 2 + 2 per "+1"
    {repeated("x", "-sin(y)", 85), 256},  // 1 + 3 per "-sin(y)"
    {repeated("-x", "^y", 127), 256},  // x, 127 pairs, negation last
};

TEST(CompileTest, ExactlyTheFormulasOfAtMost255ItemsCompile)
{
    for (const ItemCountCase& c : ItemCountCases) {
        std::string error = "Dělení nulou";
        PostfixProgram program;
        // A marker value that shows later whether a refused formula wrote anything into the
        // program.
        program.Items[0] = {Code::Number, 42};
        if (c.items <= 255) {
            CompileExpression(c.text, error, program, FormulaLanguage::Standard);
            EXPECT_EQ(error, "") << c.text;
            // The two checks fix the length exactly: the last expected position is in use and the
            // one after it holds the end mark.
            EXPECT_NE(program.Items[c.items - 1].Code, Code::End) << c.text;
            EXPECT_EQ(program.Items[c.items].Code, Code::End) << c.text;
            continue;
        }
        try {
            CompileExpression(c.text, error, program, FormulaLanguage::Standard);
            // ADD_FAILURE records the failure and goes on, so the remaining formulas are still
            // tried; FAIL would leave the test.
            ADD_FAILURE() << c.items << " items were accepted: " << c.text;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.kind(), FaultKind::RangeCheck) << c.text;
            EXPECT_STREQ(fault.what(), "Range check error");
        }
        // Nothing of the refused formula reaches the program argument.
        EXPECT_EQ(program.Items[0].Code, Code::Number) << c.text;
        EXPECT_EQ(program.Items[0].Value, 42) << c.text;
        EXPECT_EQ(program.Items[1].Code, Code::End) << c.text;
    }
}

TEST(ReadTokenTest, ReadsNumbersWholeAndOtherCharactersOneByOne)
{
    Token token;
    // Positions count from 1, so both 0 and a position past the end return false.
    EXPECT_FALSE(ReadToken("X", 2, token));
    EXPECT_FALSE(ReadToken("X", 0, token));
    ASSERT_TRUE(ReadToken("12.5*X", 1, token));
    EXPECT_EQ(token.Kind, Code::Number);
    EXPECT_EQ(token.Value, 12.5);
    EXPECT_EQ(token.Length, 4u);
    // The number started at 1 and was 4 characters long, so the next token starts at 5.
    ASSERT_TRUE(ReadToken("12.5*X", 5, token));
    EXPECT_EQ(token.Kind, '*');
    ASSERT_TRUE(ReadToken("1..5", 1, token));
    // The whole malformed run "1..5" is one token of 4 characters, not a number followed by
    // leftovers.
    EXPECT_EQ(token.Kind, Code::BadNumber);
    EXPECT_EQ(token.Length, 4u);
}

}  // namespace
