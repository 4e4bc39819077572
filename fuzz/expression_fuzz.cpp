// The engine end to end: any text, either language, any variable values. Translation,
// compilation and evaluation must answer with a value, an error text or a Fault, and the
// place where a malformed text stops being a formula must be found.
#include "FuzzInput.h"
#include "common/Fault.h"
#include "plane/expression/Expression.h"
#include "plane/expression/FaultPosition.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const auto language = input.byte() & 1 ? FormulaLanguage::WithTrunc : FormulaLanguage::Standard;
    VariableBlock variables;
    const std::uint8_t chosen = input.byte();
    // Variable values only where the first byte asks for them, so that plain texts
    // (the seed formulas) still reach the parser whole.
    if (chosen & 0x80) {
        variables.X = input.real();
        variables.Y = input.real();
        variables.T = input.real();
        variables.K = input.real();
        variables.N = input.real();
    }
    const std::string_view text = input.rest();

    (void)TranslateExpression(text, language);
    std::string error;
    PostfixProgram program{};
    try {
        CompileExpression(text, error, program, language);
        (void)EvaluateExpression(program, error, variables);
    } catch (const Fault&) {
    }
    // Every text the engine rejects for its form has a place where it stops being a formula.
    bool malformed = false;
    try {
        std::string textError;
        (void)EvaluateText(text, textError, variables, language);
        malformed =
            textError == BadExpressionText || textError == BadNumberText || textError == EvaluationText::BadExpression;
    } catch (const Fault& fault) {
        malformed = fault.kind() == FaultKind::RangeCheck;
    }
    const std::optional<std::size_t> position = formulaFaultPosition(text, language);
    if (malformed && (!position || *position > text.size()))
        std::abort();
    return 0;
}
