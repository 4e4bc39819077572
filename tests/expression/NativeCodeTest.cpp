// EvaluateExpression runs the machine code that compilation derives from the items; the
// reference is EvaluateItems, which runs the items one by one. Over random formulas and
// random variable values both must give the same bits, the same error text and the same
// fault.
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <variant>

namespace {

class FormulaGenerator {
public:
    explicit FormulaGenerator(std::uint64_t seed) : random_(seed) {}

    std::string formula(int depth = 0)
    {
        std::string text;
        switch (pick(depth > 5 ? 3 : 12)) {
        case 0: return constant();
        case 1:
        case 2: return std::string(1, "KNRSTXYZ"[pick(8)]);
        case 3:
        case 4:
        case 5:
        case 6:
            text = formula(depth + 1);
            text.push_back("+-*/^"[pick(5)]);
            text += operand(depth);
            return text;
        case 7:
            text = "(";
            text += formula(depth + 1);
            text.push_back(')');
            text.push_back("*/^"[pick(3)]);
            text += operand(depth);
            return text;
        case 8: return functionName() + "(" + formula(depth + 1) + ")";
        case 9: return "(-" + formula(depth + 1) + ")";
        case 10: return formula(depth + 1) + "^" + std::to_string(pick(7));  // whole powers
        default: return "(" + formula(depth + 1) + ")";
        }
    }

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
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string operand(int depth) { return pick(2) ? formula(depth + 1) : "(" + formula(depth + 1) + ")"; }

    std::string constant()
    {
        static const char* const constants[] = {"0", "1", "2", "3", "9", "0.5", "0.1", "1.5", "1000", "0.000001", "PI",
                                                "0.25", "7", "2047", "4095", "0.0000000000000001", "123456.789", "4"};
        return constants[pick(std::size(constants))];
    }

    std::string functionName()
    {
        static const char* const names[] = {"SIN", "COS", "EXP", "LN", "ARCTAN", "TAN", "SQR", "SQRT", "ABS", "ARCSIN", "ARCCOS", "FA", "TRUNC"};
        return names[pick(std::size(names))];
    }

    std::mt19937_64 random_;
};

using Outcome = std::variant<std::pair<std::uint64_t, std::string>, FaultKind>;

template <typename Evaluate>
Outcome outcome(Evaluate evaluate)
{
    std::string error;
    try {
        const double value = evaluate(error);
        return std::pair{error.empty() ? std::bit_cast<std::uint64_t>(value) : 0, error};
    } catch (const Fault& fault) {
        return fault.kind();
    }
}

template <typename Block>
void compare(const PostfixProgram& program, const Block& variables, const std::string& text)
{
    const Outcome native = outcome([&](std::string& error) { return EvaluateExpression(program, error, variables); });
    const Outcome items = outcome([&](std::string& error) { return EvaluateItems(program, error, variables); });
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
        nativePrograms += program.Native != nullptr;
        for (int sample = 0; sample < 8; ++sample) {
            VariableBlock variables;
            variables.K = generator.value(), variables.N = generator.value(), variables.R = generator.value();
            variables.S = generator.value(), variables.T = generator.value(), variables.X = generator.value();
            variables.Y = generator.value(), variables.Z = generator.value();
            compare(program, variables, text);
            VariableBlock32 narrow;
            narrow.K = float(variables.K), narrow.N = float(variables.N), narrow.R = float(variables.R);
            narrow.S = float(variables.S), narrow.T = float(variables.T), narrow.X = float(variables.X);
            narrow.Y = float(variables.Y), narrow.Z = float(variables.Z);
            compare(program, narrow, text);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(nativePrograms, NativeCodeIsBuiltIn() ? 10000 : -1);
}

TEST(NativeCodeTest, CoversTheBenchmarkFormulasAndTheirEdges)
{
    const char* const texts[] = {"x^3+y^3-9*x*y", "(x/2+y/3)^4-x^2*y", "4/(2*n+1)", "x/0.5", "x/(2^(-60))",
                                 "2*x*0", "x^(-2)", "x^2147483647", "1/0", "fa(13)+x", "x*9/x", "-x^2"};
    const double values[] = {0, -0.0, 1, -1, 0.5, 3, 1e-300, 1e300, -7.25, 1e-16, 4.9e-324, 1.7976931348623157e308};
    for (const char* text : texts) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        ASSERT_EQ(error, "") << text;
        EXPECT_EQ(program.Native != nullptr, NativeCodeIsBuiltIn()) << text;
        for (double x : values)
            for (double y : values) {
                VariableBlock variables;
                variables.X = x, variables.Y = y, variables.N = x;
                compare(program, variables, text);
            }
    }
}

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
