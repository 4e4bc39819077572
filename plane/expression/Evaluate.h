#pragma once

#include "common/Message.h"

#include "Native.h"
#include "PostfixProgram.h"
#include "common/Fault.h"
#include "plane/VariableBlock.h"

#include <cstdint>
#include <string>
#include <string_view>

// The evaluation error texts.
namespace EvaluationText {
inline constexpr std::string_view BadExpression = SUITE_TRANSLATE_NOOP("Engine", "Chybný výraz");
inline constexpr std::string_view DivisionByZero = SUITE_TRANSLATE_NOOP("Engine", "Dělení nulou");
inline constexpr std::string_view BadPowerBase = SUITE_TRANSLATE_NOOP("Engine", "Nepřípustný základ reálné mocniny");
inline constexpr std::string_view BadLogarithm = SUITE_TRANSLATE_NOOP("Engine", "Nepřípustný argument logaritmu");
inline constexpr std::string_view UndefinedTangent = SUITE_TRANSLATE_NOOP("Engine", "Nedefinovaný tangens");
inline constexpr std::string_view NegativeSquareRoot = SUITE_TRANSLATE_NOOP("Engine", "Záporný argument odmocniny");
inline constexpr std::string_view BadArcsin = SUITE_TRANSLATE_NOOP("Engine", "Nepřípustný argument arcsin");
inline constexpr std::string_view BadArccos = SUITE_TRANSLATE_NOOP("Engine", "Nepřípustný argument arccos");
inline constexpr std::string_view BadFactorial = SUITE_TRANSLATE_NOOP("Engine", "Nepřípustný argument faktoriálu");
}  // namespace EvaluationText

// Runs a program on a value stack, reading the variables K N R S T X Y Z from the block.
// If error holds "Chybny vyraz" or "Chybne cislo" it returns 0 at once, error unchanged.
// Otherwise error is emptied, and set to the domain fault's text when one happens; the
// result means something only when error is empty afterwards. Each result is formed in
// extended precision and stored as a double. A compiled program runs as machine code where
// there is some (Native.h), otherwise item by item. Allocates nothing, except where a domain
// error's text does not fit the error string's capacity; domain errors travel as values,
// so a failing sample costs about what a succeeding one does.
// Throws Fault: Range check error when an item finds too few operands; Floating point
// overflow, Invalid floating point operation, Floating point division by zero and Integer
// overflow where the arithmetic meets them.
inline double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock& variables);
double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock32& variables);

// The reference evaluator: the items one after the other, ignoring the machine code that
// EvaluateExpression prefers. Same results, same errors, same faults; slower.
double evaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock& variables);
double evaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock32& variables);

// Compiles into a program of its own, then evaluates it with the same error argument.
double EvaluateText(std::string_view text, std::string& error, const VariableBlock& variables,
                    FormulaLanguage language);

// x to the power n by |n| multiplications, each product stored as a double; 1 / that for
// negative n (a product that became 0 is a division by zero). For |n| above 2^20 the loop
// would take seconds, so the power is then e^(|n| ln |x|) formed in one step (see the code).
double IntegerPower(std::int32_t n, double x);

// n! in 32-bit arithmetic: 1 for n <= 1; throws Fault (Integer overflow) from 13 on.
std::int32_t Factorial(std::int32_t n);

namespace engine {
// EvaluateExpression apart from its straight path, out of line.
double evaluateAfterError(const PostfixProgram& program, std::string& error, const VariableBlock& variables);
double evaluateFully(const PostfixProgram& program, std::string& error, const VariableBlock& variables);
double afterNativeCode(std::uint32_t status, const PostfixProgram& program, std::string& error,
                       const VariableBlock& variables);
}  // namespace engine

inline double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    // The straight path of a plot, inline in the caller's loop: machine code.
    if (const NativeCode* native = program.Native.get()) [[likely]] {
        if (!error.empty()) [[unlikely]]
            return engine::evaluateAfterError(program, error, variables);
        double result;
        const std::uint32_t status = native->run(variables, result);
        if (status == nativeStatus::Done) [[likely]]
            return result;
        return engine::afterNativeCode(status, program, error, variables);
    }
    return engine::evaluateFully(program, error, variables);
}
