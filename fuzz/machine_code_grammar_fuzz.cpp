// The machine code against the interpreter on formulas built from the fuzzer's bytes: every
// byte picks a step of a small grammar (operators, functions, variables, constants that sit
// on the edges of the domains and of the double range), then come the variable values. The
// same value to the bit, the same error text, the same fault, for the 64-bit and the 32-bit
// variables and after an earlier error; any difference aborts, which the fuzzer reports.
#include "FuzzInput.h"
#include "common/Fault.h"
#include "plane/expression/Expression.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Writes a formula by recursion, one byte for each call of formula(). An exhausted input yields 0,
// which picks the leaf "x", so the recursion ends when the bytes run out. The input is held by
// reference and must outlive the builder; the bytes left over remain for the caller.
class FormulaBuilder {
public:
    explicit FormulaBuilder(FuzzInput& input) : input_(input) {}

    std::string formula(int depth = 0)
    {
        const std::uint8_t choice = input_.byte();
        // Bounds the length of the text and the depth of the recursion, whatever the bytes say.
        if (depth > 12)
            return leaf(choice);
        // The low three bits pick the rule and the others its details: byte 27 gives rule 3 and 27
        // / 8 = 3, a division of two subformulas.
        switch (choice % 8) {
        case 0:
        case 1: return leaf(choice / 8);
        case 2:
        case 3: return "(" + formula(depth + 1) + ")" + "+-*/^"[choice / 8 % 5] + "(" + formula(depth + 1) + ")";
        // Whole exponents from -3 to 5: byte 12 gives 12 / 8 = 1 and so -2.
        case 4: return "(" + formula(depth + 1) + ")^" + std::to_string(int(choice / 8 % 9) - 3);
        case 5: return function(choice / 8) + "(" + formula(depth + 1) + ")";
        case 6: return "(-" + formula(depth + 1) + ")";
        // Bit 3 picks the operator and the upper four bits the leaf, so only the first 16 leaves
        // can occur here.
        default: return "(" + formula(depth + 1) + ")" + "*/"[choice / 8 % 2] + leaf(choice / 16);
        }
    }

private:
    static std::string leaf(std::uint8_t choice)
    {
        // The order matters to a saved input: moving an entry changes the formula its bytes stand
        // for.
        static const char* const leaves[] = {"x",
                                             "y",
                                             "t",
                                             "k",
                                             "n",
                                             "x",
                                             "y",
                                             "0",
                                             "1",
                                             "2",
                                             "0.5",
                                             "3",
                                             "pi",
                                             "0.000000000000001",
                                             "0.0000000000000001",
                                             "1000",
                                             "9",
                                             "13",
                                             "12"};
        return leaves[choice % std::size(leaves)];
    }

    static std::string function(std::uint8_t choice)
    {
        static const char* const names[] = {"sin",  "cos", "exp",    "ln",     "arctan", "tan",  "sqr",
                                            "sqrt", "abs", "arcsin", "arccos", "fa",     "trunc"};
        return names[choice % std::size(names)];
    }

    FuzzInput& input_;
};

struct Outcome {
    double value = 0;
    std::string error;
    std::optional<FaultKind> fault;

    bool operator==(const Outcome& other) const
    {
        // A value counts only when there is neither a fault nor an error text. The bytes are
        // compared because == would take 0 and -0 as equal and a NaN as different from itself.
        const bool sameValue = fault || !error.empty() || std::memcmp(&value, &other.value, sizeof value) == 0;
        return fault == other.fault && error == other.error && sameValue;
    }
};

// The evaluator starts with the earlier error text in place and may change it. After a fault the
// value stays 0 and the text is whatever had been left by then.
template <typename Evaluate>
Outcome run(Evaluate evaluate, const std::string& previous)
{
    Outcome outcome;
    outcome.error = previous;
    try {
        outcome.value = evaluate(outcome.error);
    } catch (const Fault& fault) {
        outcome.fault = fault.kind();
    }
    return outcome;
}

template <typename Block>
void compare(const PostfixProgram& program, const Block& variables, const std::string& previous)
{
    // Each evaluator gets its own copy of the earlier text, so the first cannot influence the
    // second.
    const Outcome native = run([&](std::string& e) { return EvaluateExpression(program, e, variables); }, previous);
    const Outcome items = run([&](std::string& e) { return evaluateItems(program, e, variables); }, previous);
    if (!(native == items))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // The builder shares this input, so the variable values below are read from the bytes after
    // the formula's.
    const std::string text = FormulaBuilder(input).formula();
    PostfixProgram program;
    std::string error;
    try {
        CompileExpression(text, error, program, FormulaLanguage::WithTrunc);
    } catch (const Fault&) {
        return 0;  // too long for a program
    }
    if (!error.empty())
        return 0;
    VariableBlock variables;
    // The commas fix the order of the reads; a value with fewer than eight bytes left is 0.
    variables.X = input.real(), variables.Y = input.real(), variables.T = input.real();
    variables.K = input.real(), variables.N = input.real();
    compare(program, variables, "");
    // While this text stays in place the values are not compared, only the texts and the faults.
    compare(program, variables, "Dělení nulou");
    VariableBlock32 narrow;
    narrow.X = float(variables.X), narrow.Y = float(variables.Y), narrow.T = float(variables.T);
    narrow.K = float(variables.K), narrow.N = float(variables.N);
    compare(program, narrow, "");
    return 0;
}
