// EvaluateExpression runs the machine code that compilation derives from the items; the
// reference is evaluateItems, which runs the items one by one. Over random formulas and
// random variable values both must give the same bits, the same error text and the same
// fault.
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <gtest/gtest.h>

#include <cmath>

#include <bit>
#include <limits>
#include <random>
#include <variant>

namespace {

// Random formula texts and variable values, all drawn from one seeded engine. Each draw moves the
// engine on, so adding, removing or reordering a pick changes every formula and value after it. A
// seed repeats its sequence only with the same compiler and standard library: the algorithms of
// the distributions are not fixed by the standard, nor is the order in which the operands of + are
// evaluated.
class FormulaGenerator {
public:
    explicit FormulaGenerator(std::uint64_t seed) : random_(seed) {}

    // Grows a text by recursion, one level deeper per nested call. Operands are joined as plain
    // text, so precedence and not the recursion decides the final structure: "X+Y" followed by
    // "*Z" reads as X+(Y*Z).
    std::string formula(int depth = 0)
    {
        std::string text;
        // Beyond depth 5 only cases 0 to 2 remain, a constant or a variable, so the recursion ends
        // at depth 6 at the latest.
        switch (pick(depth > 5 ? 3 : 12)) {
        case 0: return constant();
        case 1:
        case 2: return std::string(1, "KNRSTXYZ"[pick(8)]);
        case 3:
        case 4:
        case 5:
        case 6:
            text = formula(depth + 1);
            // Appended in separate statements, which fixes the order of the draws: left side,
            // operator, right side.
            text.push_back("+-*/^"[pick(5)]);
            text += operand(depth);
            return text;
        case 7:
            text = "(";
            text += formula(depth + 1);
            text.push_back(')');
            // A parenthesised left side stays whole before these operators: (X+Y)*Z multiplies the
            // sum, which the case above gives only if its left side happens to bring its own
            // parentheses.
            text.push_back("*/^"[pick(3)]);
            text += operand(depth);
            return text;
        case 8: return functionName() + "(" + formula(depth + 1) + ")";
        // The parentheses keep the minus from standing directly after another operator, as in
        // X*(-Y).
        case 9: return "(-" + formula(depth + 1) + ")";
        // Exponents 0 to 6. Without parentheses the power takes only the last factor: "X+Y"
        // becomes X+Y^3.
        case 10: return formula(depth + 1) + "^" + std::to_string(pick(7));  // whole powers
        default: return "(" + formula(depth + 1) + ")";
        }
    }

    // Mixes ordinary values with those that reach special cases: exact zeros, whole numbers from
    // -3 to 3 (bases and exponents), magnitudes scaled by 2^-100 to 2^99, and 1e-16 with either
    // sign, next to zero without being zero.
    double value()
    {
        switch (pick(6)) {
        case 0: return 0;
        case 1: return pick(7) - 3;
        case 2: return std::uniform_real_distribution<double>(-2, 2)(random_);
        case 3: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random_), pick(200) - 100);
        case 4: return 1e-16 * (pick(3) - 1);
        default: return std::uniform_real_distribution<double>(-100, 100)(random_);
        }
    }

private:
    // A whole number from 0 to n - 1; n must be at least 1, or the distribution's range is
    // invalid.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Takes the caller's depth and adds the level itself. Half of the operands stay bare, so
    // chains such as X-Y-Z or X^Y^Z also test how the compiler groups them.
    std::string operand(int depth) { return pick(2) ? formula(depth + 1) : "(" + formula(depth + 1) + ")"; }

    std::string constant()
    {
        // None is negative; minus signs come only from the operators and the negation in
        // formula().
        static const char* const constants[] = {
            "0",          "1",        "2",  "3",    "9", "0.5",  "0.1",  "1.5",
            "1000",       "0.000001", "PI", "0.25", "7", "2047", "4095", "0.0000000000000001",
            "123456.789", "4"};
        return constants[pick(std::size(constants))];
    }

    std::string functionName()
    {
        static const char* const names[] = {"SIN",  "COS", "EXP",    "LN",     "ARCTAN", "TAN",  "SQR",
                                            "SQRT", "ABS", "ARCSIN", "ARCCOS", "FA",     "TRUNC"};
        return names[pick(std::size(names))];
    }

    std::mt19937_64 random_;
};

using Outcome = std::variant<std::pair<std::uint64_t, std::string>, FaultKind>;

// Turns one evaluation into a value that == can compare: the bits and the error text, or the kind
// of the fault thrown. Bits are stricter than doubles: 0 and -0 differ, and a NaN equals a NaN of
// the same bits.
template <typename Evaluate>
Outcome outcome(Evaluate evaluate)
{
    std::string error;
    try {
        const double value = evaluate(error);
        // With an error text the returned number is replaced by 0, so two evaluators that fail
        // alike agree whatever number they return.
        return std::pair{error.empty() ? std::bit_cast<std::uint64_t>(value) : 0, error};
    } catch (const Fault& fault) {
        return fault.kind();
    }
}

// Runs both evaluators on the same program and variables, each with its own empty error text. The
// ASSERT leaves only this function, so a caller that wants to stop at the first difference has to
// ask HasFatalFailure().
template <typename Block>
void compare(const PostfixProgram& program, const Block& variables, const std::string& text)
{
    const Outcome native = outcome([&](std::string& error) { return EvaluateExpression(program, error, variables); });
    const Outcome items = outcome([&](std::string& error) { return evaluateItems(program, error, variables); });
    ASSERT_EQ(native, items) << text << " X=" << variables.X << " Y=" << variables.Y;
}

TEST(NativeCodeTest, GivesTheSameBitsErrorsAndFaultsAsTheItemByItemEvaluator)
{
    FormulaGenerator generator(2024);
    int nativePrograms = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = generator.formula();
        PostfixProgram program;
        std::string error;
        try {
            CompileExpression(text, error, program, FormulaLanguage::WithTrunc);
        } catch (const Fault&) {
            continue;  // too long for a program: nothing to evaluate
        }
        if (!error.empty())
            continue;
        // Adds 1 for each program that has machine code; the total is checked after the loop.
        nativePrograms += program.Native != nullptr;
        for (int sample = 0; sample < 8; ++sample) {
            // The comma operator evaluates from left to right, so the eight draws keep a fixed
            // order.
            VariableBlock variables;
            variables.K = generator.value(), variables.N = generator.value(), variables.R = generator.value();
            variables.S = generator.value(), variables.T = generator.value(), variables.X = generator.value();
            variables.Y = generator.value(), variables.Z = generator.value();
            compare(program, variables, text);
            VariableBlock32 narrow;
            // No generated value reaches 2^99, well below the float limit of about 2^128, so the
            // narrowing never makes an infinity; very small values may lose digits or become 0.
            narrow.K = float(variables.K), narrow.N = float(variables.N), narrow.R = float(variables.R);
            narrow.S = float(variables.S), narrow.T = float(variables.T), narrow.X = float(variables.X);
            narrow.Y = float(variables.Y), narrow.Z = float(variables.Z);
            compare(program, narrow, text);
            if (HasFatalFailure())
                return;
        }
    }
    // Where native code is built in, more than half of the 20000 formulas must have it; otherwise
    // the comparisons could pass with hardly any machine code run. Elsewhere the bound of -1
    // accepts a count of 0.
    EXPECT_GT(nativePrograms, nativeCodeIsBuiltIn() ? 10000 : -1);
}

// The code keeps the last argument and value of each sin, cos and arctan; a sequence of
// repeated, alternating and signed-zero arguments, through two copies of one program, must
// give the interpreter's bits every time.
TEST(NativeCodeTest, RepeatedArgumentsOfTheFunctionsGiveTheSameBits)
{
    PostfixProgram program;
    std::string error;
    CompileExpression("sin(x)*cos(y)+arctan(x)-sin(-x)+cos(y*2)", error, program, FormulaLanguage::Standard);
    ASSERT_EQ(error, "");
    // Copied before the first evaluation; the second round then runs the copy from the start of
    // the list, after the original has seen all of it.
    const PostfixProgram copy = program;
    // Neighbouring pairs repeat both arguments, change only one ({1, 2} to {1, 3} to {2, 3}), or
    // change only the sign of a zero, which == does not notice.
    const double arguments[][2] = {{0, 0}, {-0.0, -0.0}, {-0.0, 0},  {0, -0.0},  {1, 2},  {1, 2},     {1, 3},
                                   {2, 3}, {1e300, 3},   {1e300, 3}, {-1, -0.0}, {-1, 0}, {0.5, 0.5}, {0.5, 0.5}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& xy : arguments) {
            VariableBlock variables;
            variables.X = xy[0];
            variables.Y = xy[1];
            compare(round == 0 ? program : copy, variables, "repeated arguments");
            if (HasFatalFailure())
                return;
        }
    }
    // The signed zeros themselves: sin(-0) is -0.
    VariableBlock variables;
    // Tested with the sine alone, because in the sum above cos(y*2) adds 1 and hides the sign of a
    // zero. The order -0, 0, -0 matters: each argument equals the one before it under ==, so a
    // kept value found that way would come back with the wrong sign.
    variables.X = -0.0;
    PostfixProgram sine;
    CompileExpression("sin(x)", error, sine, FormulaLanguage::Standard);
    EXPECT_TRUE(std::signbit(EvaluateExpression(sine, error, variables)));
    variables.X = 0;
    EXPECT_FALSE(std::signbit(EvaluateExpression(sine, error, variables)));
    variables.X = -0.0;
    EXPECT_TRUE(std::signbit(EvaluateExpression(sine, error, variables)));
}

TEST(NativeCodeTest, CoversTheBenchmarkFormulasAndTheirEdges)
{
    // Some of these fail for certain values or for all, such as 1/0. Even so they must compile
    // without an error text; the failure belongs to the evaluation.
    const char* const texts[] = {"x^3+y^3-9*x*y", "(x/2+y/3)^4-x^2*y", "4/(2*n+1)", "x/0.5",    "x/(2^(-60))", "2*x*0",
                                 "x^(-2)",        "x^2147483647",      "1/0",       "fa(13)+x", "x*9/x",       "-x^2"};
    // Includes both zeros, the smallest subnormal and the largest finite double. Every pair is
    // tried, and N takes the value of X.
    const double values[] = {0, -0.0, 1, -1, 0.5, 3, 1e-300, 1e300, -7.25, 1e-16, 4.9e-324, 1.7976931348623157e308};
    for (const char* text : texts) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        ASSERT_EQ(error, "") << text;
        EXPECT_EQ(program.Native != nullptr, nativeCodeIsBuiltIn()) << text;
        for (double x : values)
            for (double y : values) {
                VariableBlock variables;
                variables.X = x, variables.Y = y, variables.N = x;
                compare(program, variables, text);
            }
    }
}

// The pointer must be null on every platform. Only that is checked; the error text is ignored and
// nothing is evaluated.
TEST(NativeCodeTest, IsLeftOutForProgramsThatAreNoSingleFormula)
{
    for (const char* text : {"2(3)", "X+", "-", "SIN()", "SIN(X)SIN(X)"}) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        EXPECT_EQ(program.Native, nullptr) << text;
    }
}

}  // namespace

namespace {

// The same comparison with an error text left in the argument by an earlier sample, as in a
// plot where every other sample fails: both paths must end with the same text.
void compareAfterError(const PostfixProgram& program, const VariableBlock& variables, const std::string& text,
                       const std::string& previous)
{
    // Sets the earlier text inside each run, since outcome() starts with an empty one. If an
    // evaluator leaves the text standing, outcome() drops the number, so such a case compares
    // texts only; the plain compare() covers the bits.
    const auto withPrevious = [&](auto evaluate) {
        return outcome([&](std::string& error) {
            error = previous;
            return evaluate(error);
        });
    };
    const Outcome native =
        withPrevious([&](std::string& error) { return EvaluateExpression(program, error, variables); });
    const Outcome items = withPrevious([&](std::string& error) { return evaluateItems(program, error, variables); });
    ASSERT_EQ(native, items) << text << " after \"" << previous << "\" X=" << variables.X;
}

// One row of the table: a formula compiled once and evaluated for each listed X.
struct Differential {
    const char* text;
    std::vector<double> xs;  // the values of X; Y is 0.75, the others as below
};

constexpr double Infinity = std::numeric_limits<double>::infinity();
// NaN == NaN is false, so rows with it rely on outcome() comparing bits.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Every operator, function, domain error and fault, in the orders in which they can meet.
const Differential differentialTable[] = {
    // The operators, and the whole powers that are inline products or calls.
    {"x+y", {0, -0.75, 1e308, -1e308, 4.9e-324}},
    {"x-y", {0.75, -1e308, 1e-320}},
    {"x*y", {3, 1e308, 2.2250738585072014e-308, -0.0}},
    {"x/y", {1, 1e308, 1e-310}},
    {"y/x", {0, 1e-15, 1e-16, -1e-16, 1.0000000000000001e-15, 1e-300, 1e300}},
    {"x/2+x/0.25+x/3+x/1024", {1, -7, 1e308, 1e-310}},
    {"x^y", {0, -2, 2, 1e-16, 1e300}},
    {"x^0+x^1+x^2+x^3+x^4", {0, -1.5, 3, 1e100, 1e300}},
    {"x^5", {0, 1.0000001, -2, 1e70}},
    {"x^(-1)", {0, 1e-16, -1e-15, 2, 1e-200}},
    {"x^(-3)", {1e-120, 4, -0.5}},
    {"x^0.5", {0, 4, -4, 1e-16, 2}},
    {"x^2147483648", {1, 0.5}},
    {"(x*x)^0", {1, 1e200}},
    {"(-8)^(1/3)+x", {1}},
    {"0^(-1)+x", {1}},
    // The functions.
    {"-x", {0, 1, -1e308}},
    {"abs(x)+abs(-x)", {-3, -0.0, 1e308}},
    {"sqr(x)", {3, 1e200, -1e-200}},
    {"sqrt(x)", {4, 0, -0.0, -1, 1e-320, 1e308}},
    {"sin(x)*cos(x)", {0, 1, -1e10, 1e300}},
    {"tan(x)", {0, 1, 1.5707963267948966, -1.5707963267948966}},
    {"exp(x)", {0, 1, 700, 709.8, 1000, -1000}},
    {"ln(x)", {1, 0, 1e-15, 1.0000000000000001e-15, -1, 1e308}},
    {"arctan(x)", {0, 1, -1e300}},
    {"arcsin(x)+arccos(x)", {0, 0.5, 1, -1, 1.0000001, -2}},
    {"fa(x)", {0, 1, 5, 12, 13, 2.5, -1, 1e10}},
    {"trunc(x)", {0, 2.7, -2, -2.5, 2147483647, -2147483648, 1e10, -1e10}},
    {"fa(13)+x", {1}},
    {"sqrt(-1)+x", {1}},
    // Two faults in one formula: the first one counts.
    {"x*x+sqrt(y-1)", {1, 1e300}},
    {"sqrt(y-1)+x*x", {1, 1e300}},
    {"x*x/(y-0.75)", {1, 1e300}},
    {"(y-0.75)/(x*x)+1", {1, 1e300}},
    {"1/(x*x)", {1, 1e300}},
    {"x*x+fa(13+y-0.75)", {1, 1e300}},
    {"fa(13+y-0.75)+x*x", {1, 1e300}},
    {"x*x+ln(y-1)", {1, 1e300}},
    {"sin(x*x)", {1, 1e300}},
    {"(x*x)^y", {1, 1e300}},
    {"(x*x*0)^(-1)", {1, 1e300}},
    {"x*x-x*x", {1, 1e300}},
    {"(x*x)/(x*x)", {1, 1e300}},
    {"x^(-2)", {1e-200, 1e-100}},
    {"10^x", {300, 400}},
    // Infinite and NaN variables: the interpreter decides.
    {"x", {Infinity, NaN, -Infinity}},
    {"x+1", {Infinity, NaN}},
    {"x*0+0*x", {Infinity, NaN}},
    {"-x+abs(x)", {Infinity, NaN}},
    {"1/x", {Infinity, NaN}},
    {"sqrt(x)", {-Infinity, NaN}},
    // Variables, constants and folding.
    {"k+n+r+s+t+x+y+z", {1, -1e308}},
    {"pi*x+2*3-0.1*3+sin(1)", {0, 1}},
    {"(2+3)^2/(4-4)+x", {1}},
    {"x*9/x", {3, 1e-320, 0}},
};

TEST(NativeCodeTest, GivesTheInterpretersOutcomeForEveryOperationAndFault)
{
    for (const Differential& row : differentialTable) {
        PostfixProgram program;
        std::string error;
        CompileExpression(row.text, error, program, FormulaLanguage::WithTrunc);
        // Holds for rows that can never succeed too, such as sqrt(-1)+x: compilation must leave
        // their failure to the evaluation, and still produce native code.
        ASSERT_EQ(error, "") << row.text;
        EXPECT_EQ(program.Native != nullptr, nativeCodeIsBuiltIn()) << row.text;
        for (const double x : row.xs) {
            VariableBlock variables;
            // The table depends on Y = 0.75, which is exact in binary: y-0.75 is exactly 0,
            // 13+y-0.75 exactly 13, and y-1 is -0.25, a negative argument for sqrt and ln.
            // Changing it would take the failures out of many rows.
            variables.X = x, variables.Y = 0.75, variables.K = 2, variables.N = -3;
            variables.R = 0.5, variables.S = 1e-16, variables.T = 7, variables.Z = -0.0;
            compare(program, variables, row.text);
            // One of these is the very text a negative root reports, so an old message can equal
            // the new one.
            for (const char* previous : {"Dělení nulou", "Záporný argument odmocniny", "Chybny vyraz", "Chybne cislo"})
                compareAfterError(program, variables, row.text, previous);
            if (HasFatalFailure())
                return;
        }
    }
}

// Nesting as deep as a program allows, and the longest program.
TEST(NativeCodeTest, RunsTheDeepestAndTheLongestPrograms)
{
    std::string nested = "x";
    // Each round adds y and a minus: 1 + 2 * 120 = 241. All the y wait on the stack until the
    // innermost x is reached.
    for (int i = 0; i < 120; ++i)
        nested = "(y-" + nested + ")";  // 241 items
    std::string mixed = "x";
    // Each round adds four items, x, 1.5, * and +: 1 + 4 * 63 = 253.
    for (int i = 0; i < 63; ++i)
        mixed = "x+(" + mixed + ")*1.5";  // 253 items, 64 values on the stack
    std::string rightHeavy = "x";
    for (int i = 0; i < 127; ++i)
        rightHeavy = "y/(" + rightHeavy + ")";  // 255 items, 128 values on the stack
    // The opposite of the nested texts: sums group from the left, so the length is at its greatest
    // while at most two values wait on the stack.
    std::string longest = "x";
    for (int i = 0; i < 127; ++i)
        longest += "+y";  // 255 items
    for (const std::string& text : {nested, mixed, rightHeavy, longest}) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        ASSERT_EQ(error, "") << text;
        EXPECT_EQ(program.Native != nullptr, nativeCodeIsBuiltIn()) << text;
        // 0 makes the innermost y/(x) of rightHeavy a division by zero, met with the stack at its
        // fullest.
        for (const double x : {0.0, 1.5, -3.0, 1e300}) {
            VariableBlock variables;
            variables.X = x, variables.Y = 0.75;
            compare(program, variables, text);
        }
    }
    // One item more does not fit a program at all.
    PostfixProgram program;
    std::string error;
    // The extra "+y" adds a variable and an operator, 257 items in all. The excess is reported by
    // a thrown Fault, not through the error text.
    EXPECT_THROW(CompileExpression(longest + "+y", error, program, FormulaLanguage::Standard), Fault);
}

TEST(NativeCodeTest, EvaluatesThe32BitVariablesOfSeriescheck)
{
    PostfixProgram program;
    std::string error;
    CompileExpression("1/n^2+x*y", error, program, FormulaLanguage::Standard);
    // The square of 1e-20 is 1e-40, subnormal as a float but normal as a double, so squaring in
    // single precision would change the bits. 0 and infinity reach the division as well.
    for (const float n : {1.0f, 3.0f, 0.0f, 1e-20f, std::numeric_limits<float>::infinity()}) {
        VariableBlock32 variables;
        variables.N = n, variables.X = 0.1f, variables.Y = 3e38f;
        compare(program, variables, "1/n^2+x*y");
    }
}

}  // namespace

namespace {

// The first fault wins, written out (not taken from the interpreter): X = 10^300, so X*X
// overflows; Y = 0.75.
TEST(NativeCodeTest, ReportsTheFirstOfTwoFaults)
{
    // The error cases carry 0 as their bits because outcome() puts 0 there whenever a text is set.
    // With Y = 0.75 the arguments y-1 are -0.25 and y-0.75 is 0, so in x*x/(y-0.75) the overflow
    // comes before the division by zero, while in sqrt(y-1)+x*x the root fails first.
    const std::pair<const char*, Outcome> cases[] = {
        {"x*x+sqrt(y-1)", FaultKind::Overflow},
        {"sqrt(y-1)+x*x", std::pair<std::uint64_t, std::string>{0, "Záporný argument odmocniny"}},
        {"x*x/(y-0.75)", FaultKind::Overflow},
        {"(y-0.75)/(x*x)+1", FaultKind::Overflow},
        {"(x*x)^0", FaultKind::Overflow},
        {"x*x+fa(13+y-0.75)", FaultKind::Overflow},
        {"fa(13+y-0.75)+x*x", FaultKind::IntegerOverflow},
        {"ln(y-1)*x*x", std::pair<std::uint64_t, std::string>{0, "Nepřípustný argument logaritmu"}},
        {"trunc(x)", FaultKind::InvalidOperation},
        {"(1/x)^(-2)", std::pair<std::uint64_t, std::string>{0, "Nepřípustný základ reálné mocniny"}},
    };
    for (const auto& [text, expected] : cases) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::WithTrunc);
        VariableBlock variables;
        variables.X = 1e300, variables.Y = 0.75;
        // Only EvaluateExpression runs here, against expectations written by hand, so a mistake it
        // shared with evaluateItems would show here though compare() cannot see it.
        EXPECT_EQ(outcome([&](std::string& e) { return EvaluateExpression(program, e, variables); }), expected) << text;
    }
}

}  // namespace
