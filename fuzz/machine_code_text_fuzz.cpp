// The machine code against the interpreter on any text the fuzzer writes: the same value to the
// bit, the same error text, the same fault. Any difference aborts, which the fuzzer reports.
#include "FuzzInput.h"
#include "common/Fault.h"
#include "plane/expression/Expression.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// What one evaluation left behind. The error text is written straight into it, so text set before
// a fault was thrown survives and is compared too, while value then stays 0.
struct Outcome {
    double value = 0;
    std::string error;
    std::optional<FaultKind> fault;
};

template <typename Evaluate>
Outcome run(Evaluate evaluate, const PostfixProgram& program, const VariableBlock& variables)
{
    Outcome outcome;
    try {
        outcome.value = evaluate(program, outcome.error, variables);
    } catch (const Fault& fault) {
        outcome.fault = fault.kind();
    }
    return outcome;
}

// Compares bytes because == would accept 0.0 for -0.0 and would reject a NaN that both sides
// produced identically.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto language = input.byte() & 1 ? FormulaLanguage::WithTrunc : FormulaLanguage::Standard;
    VariableBlock variables;
    // The top bit decides whether the five variables come from the input or keep fixed values, in
    // which case no input is spent on them before the expression text.
    if (input.byte() & 0x80) {
        variables.X = input.real();
        variables.Y = input.real();
        variables.T = input.real();
        variables.K = input.real();
        variables.N = input.real();
    } else {
        variables.X = 1.5;
        variables.Y = -2.25;
        variables.T = 0.5;
        variables.K = 3;
        variables.N = 7;
    }

    std::string error;
    PostfixProgram program{};
    try {
        CompileExpression(input.rest(), error, program, language);
    } catch (const Fault&) {
        return 0;
    }
    if (!error.empty())
        return 0;

    const auto native = [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return EvaluateExpression(p, e, v);
    };
    const auto plain = [](const PostfixProgram& p, std::string& e, const VariableBlock& v) {
        return evaluateItems(p, e, v);
    };
    const Outcome a = run(native, program, variables);
    const Outcome b = run(plain, program, variables);
    // Two empty faults compare equal, and an empty one differs from every kind, so a fault on one
    // side alone aborts.
    if (a.fault != b.fault || a.error != b.error)
        std::abort();
    // Looking at a alone is enough: the test above has established that b has the same fault and
    // error.
    if (!a.fault && a.error.empty() && !sameBits(a.value, b.value))
        std::abort();
    return 0;
}
