#include "Evaluate.h"

#include "Arithmetic.h"
#include "Compile.h"
#include "Fused.h"
#include "Kernels.h"
#include "Translate.h"

namespace engine {

// The power rule for base ^ exponent.
double power(double base, double exponent)
{
    if (std::fabs(static_cast<long double>(base)) < Epsilon && exponent < 0)
        throw DomainFault{EvaluationText::BadPowerBase};
    std::int32_t n = 0;
    if (isWhole(exponent, n))
        return wholePower(base, n);
    if (base <= Epsilon)
        throw DomainFault{EvaluationText::BadPowerBase};
    return store(kernel::exp(exponent * kernel::ln(base)));
}

namespace {

// arctan(x / sqrt(1 - x*x)) for |x| < 1, in extended precision.
long double arcsinInside(long double x) { return kernel::atan(x / kernel::sqrt(1 - x * x)); }

double truncate(double argument)
{
    // Through a 32-bit integer: toward zero, then one less for a negative argument.
    const double truncated = std::trunc(argument);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0))
        Fault::invalidOperation();
    auto n = static_cast<std::int32_t>(truncated);
    if (argument < 0) {
        if (n == std::numeric_limits<std::int32_t>::min())
            Fault::integerOverflow();
        --n;
    }
    return n;
}

}  // namespace

double applyFunction(unsigned char code, double argument)
{
    const long double x = argument;
    switch (code) {
    case Code::Negation:
        return -argument;
    case Code::Sin:
        return store(kernel::sin(x));
    case Code::Cos:
        return store(kernel::cos(x));
    case Code::Exp:
        return store(kernel::exp(x));
    case Code::Ln:
        if (!(x > Epsilon))
            throw DomainFault{EvaluationText::BadLogarithm};
        return store(kernel::ln(x));
    case Code::Arctan:
        return store(kernel::atan(x));
    case Code::Tan: {
        const long double cosine = kernel::cos(x);
        if (std::fabs(cosine) <= Epsilon)
            throw DomainFault{EvaluationText::UndefinedTangent};
        return store(kernel::tan(x));  // sin x / cos x, rounded once
    }
    case Code::Sqr:
        return multiply(argument, argument);
    case Code::Sqrt:
        if (x < 0)
            throw DomainFault{EvaluationText::NegativeSquareRoot};
        return store(kernel::sqrt(x));
    case Code::Abs:
        return std::fabs(argument);
    case Code::Arcsin:
        if (std::fabs(x) < 1)
            return store(arcsinInside(x));
        if (x == 1 || x == -1)
            return store(x * (Pi / 2));
        throw DomainFault{EvaluationText::BadArcsin};
    case Code::Arccos:
        if (std::fabs(x) < 1)
            return store(Pi / 2 - arcsinInside(x));
        if (x == 1)
            return 0;
        if (x == -1)
            return store(Pi);
        throw DomainFault{EvaluationText::BadArccos};
    case Code::Fa: {
        std::int32_t n = 0;
        if (!(x >= 0) || !isWhole(argument, n))
            throw DomainFault{EvaluationText::BadFactorial};
        return Factorial(n);
    }
    case Code::Trunc:
        return truncate(argument);
    default:
        // Only a program written by hand holds an unknown code.
        throw DomainFault{EvaluationText::BadExpression};
    }
}

}  // namespace engine

namespace {

bool isBinaryOperator(unsigned char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// The plain evaluator: one item after the other on a value stack of 256 doubles.
template <typename Real>
double runItems(const PostfixProgram& program, std::string& error, const VariableBlockOf<Real>& variables)
{
    std::array<double, 256> stack;
    std::size_t depth = 0;
    for (const PostfixItem& item : program.Items) {
        const unsigned char code = item.Code;
        if (code == Code::End) {
            // More than one value left: the formula had two side by side ("2(3)"). Nothing at
            // all only comes from a program written by hand.
            if (depth != 1)
                error = EvaluationText::BadExpression;
            return depth == 0 ? 0 : stack[depth - 1];
        }
        if (code == Code::Number || Code::isVariable(code)) {
            if (depth == stack.size())
                Fault::rangeCheck();
            stack[depth++] = code == Code::Number ? item.Value : engine::variable(variables, engine::variableIndex(code));
        } else if (isBinaryOperator(code)) {
            if (depth < 2)
                Fault::rangeCheck();
            stack[depth - 2] = engine::applyOperator(code, stack[depth - 2], stack[depth - 1]);
            --depth;
        } else {
            if (depth < 1)
                Fault::rangeCheck();
            stack[depth - 1] = engine::applyFunction(code, stack[depth - 1]);
        }
    }
    Fault::rangeCheck();  // no end mark within the 256 items
}

enum class Path { Fastest, ItemByItem };

template <typename Real>
double evaluate(const PostfixProgram& program, std::string& error, const VariableBlockOf<Real>& variables, Path path)
{
    if (error == BadExpressionText || error == BadNumberText)
        return 0;
    error.clear();
    try {
        if (path == Path::Fastest && program.FusedSize != 0)
            return RunFused(program, variables);
        return runItems(program, error, variables);
    } catch (const engine::DomainFault& fault) {
        error = fault.text;
        return 0;
    }
}

}  // namespace

double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    return evaluate(program, error, variables, Path::Fastest);
}

double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock32& variables)
{
    return evaluate(program, error, variables, Path::Fastest);
}

double EvaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    return evaluate(program, error, variables, Path::ItemByItem);
}

double EvaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock32& variables)
{
    return evaluate(program, error, variables, Path::ItemByItem);
}

double EvaluateText(std::string_view text, std::string& error, const VariableBlock& variables, FormulaLanguage language)
{
    PostfixProgram program;
    CompileItems(text, error, program, language);
    return EvaluateItems(program, error, variables);
}

std::int32_t Factorial(std::int32_t n)
{
    // n * (n-1)! unrolled from the inside, so that no n can exhaust the call stack; the first
    // product that leaves 32 bits (13!) is the overflow, as in the recursive form.
    std::int32_t result = 1;
    for (std::int32_t i = 2; i <= n; ++i)
        if (__builtin_mul_overflow(i, result, &result))
            Fault::integerOverflow();
    return result;
}

namespace {

// Beyond this many multiplications (some milliseconds) the loop could take up to ten seconds
// for one power (x near 1, n near 2^31), which freezes a plot for hours: the power is then
// formed in one step instead. Up to it the loop runs as defined, bit for bit.
constexpr std::int64_t LongestLoop = std::int64_t(1) << 20;

// |x|^count for a count beyond LongestLoop, sign by parity: e^(count ln |x|) in extended
// precision, stored as a double (overflow is the fault, underflow gives 0 as the loop does).
double powerInOneStep(std::int64_t count, double x)
{
    if (x == 0)
        return 0;
    const long double magnitude = kernel::exp(static_cast<long double>(count) * kernel::ln(std::fabs(static_cast<long double>(x))));
    const double result = engine::store(magnitude);
    return (std::signbit(x) && count % 2 == 1) ? -result : result;
}

}  // namespace

double IntegerPower(std::int32_t n, double x)
{
    const std::int64_t count = n < 0 ? -std::int64_t(n) : n;
    double result = 1;
    if (count > LongestLoop) {
        result = powerInOneStep(count, x);
    } else {
        // Where the products must overflow we fault at once: every stored product loses at
        // most a factor (1 - 2^-52) to rounding, so |result| >= (|x| (1 - 2^-52))^count, and
        // beyond 2^1030 that is past any double.
        const long double magnitude = std::fabs(static_cast<long double>(x));
        if (magnitude > 1 && count > 64) {
            const long double growth = std::log2(magnitude) + std::log2(1 - 0x1p-52L);
            if (growth > 0 && growth * count > 1030)
                Fault::overflow();
        }
        for (std::int64_t i = 0; i < count; ++i) {
            const double next = engine::multiply(result, x);
            if (std::fabs(next) == std::fabs(result)) {
                // The magnitude of the next product depends on this magnitude alone, so it
                // stays the same to the end; a negative x keeps flipping the sign.
                const std::int64_t remaining = count - i - 1;
                result = (std::signbit(x) && remaining % 2 == 1) ? -next : next;
                break;
            }
            result = next;
        }
    }
    if (n < 0) {
        if (result == 0)
            Fault::divisionByZero();
        result = engine::store(1 / static_cast<long double>(result));
    }
    return result;
}
