#include "Evaluate.h"

#include "Compile.h"
#include "Translate.h"
#include "common/Fault.h"

#include <cmath>
#include <limits>
#include <numbers>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

namespace {

// The extended number nearest to 10^-15: the engine's threshold for "zero".
constexpr long double Epsilon = 1e-15L;
constexpr long double Pi = std::numbers::pi_v<long double>;

// Every result is stored as a double; an infinity or NaN there is the platform's fault.
inline double store(long double value) { return checkedResult(value); }

// Rounds to the nearest 32-bit integer, halves to even; a value beyond that range is an
// invalid operation, as the processor's conversion would report it.
std::int32_t roundToInt32(long double x)
{
    const long double rounded = std::nearbyint(x);
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L))
        Fault::invalidOperation();
    return static_cast<std::int32_t>(rounded);
}

bool isWhole(long double x, std::int32_t& n)
{
    n = roundToInt32(x);
    return n == x;
}

// A domain fault: the text goes to the error argument and the run stops.
struct DomainFault {
    std::string_view text;
};

double power(double base, double exponent)
{
    const long double a = base, b = exponent;
    if (std::fabs(a) < Epsilon && b < 0)
        throw DomainFault{EvaluationText::BadPowerBase};
    std::int32_t n = 0;
    if (isWhole(b, n))
        return IntegerPower(n, base);
    if (a <= Epsilon)
        throw DomainFault{EvaluationText::BadPowerBase};
    return store(std::exp(b * std::log(a)));
}

// arctan(x / sqrt(1 - x*x)) for |x| < 1, in extended precision.
long double arcsinInside(long double x) { return std::atan(x / std::sqrt(1 - x * x)); }

double applyFunction(unsigned char code, double argument)
{
    const long double x = argument;
    switch (code) {
    case Code::Negation:
        return -argument;
    case Code::Sin:
        return store(std::sin(x));
    case Code::Cos:
        return store(std::cos(x));
    case Code::Exp:
        return store(std::exp(x));
    case Code::Ln:
        if (!(x > Epsilon))
            throw DomainFault{EvaluationText::BadLogarithm};
        return store(std::log(x));
    case Code::Arctan:
        return store(std::atan(x));
    case Code::Tan: {
        const long double cosine = std::cos(x);
        if (std::fabs(cosine) <= Epsilon)
            throw DomainFault{EvaluationText::UndefinedTangent};
        return store(std::sin(x) / cosine);
    }
    case Code::Sqr:
        return store(x * x);
    case Code::Sqrt:
        if (x < 0)
            throw DomainFault{EvaluationText::NegativeSquareRoot};
        return store(std::sqrt(x));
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
        if (!(x >= 0) || !isWhole(x, n))
            throw DomainFault{EvaluationText::BadFactorial};
        return Factorial(n);
    }
    case Code::Trunc: {
        // Through a 32-bit integer: toward zero, then one less for a negative argument.
        const long double truncated = std::trunc(x);
        if (!(truncated >= -2147483648.0L && truncated <= 2147483647.0L))
            Fault::invalidOperation();
        std::int32_t n = static_cast<std::int32_t>(truncated);
        if (x < 0) {
            if (n == std::numeric_limits<std::int32_t>::min())
                Fault::integerOverflow();
            --n;
        }
        return n;
    }
    default:
        throw DomainFault{EvaluationText::BadExpression};
    }
}

double applyOperator(unsigned char code, double left, double right)
{
    const long double a = left, b = right;
    switch (code) {
    case '+':
        return store(a + b);
    case '-':
        return store(a - b);
    case '*':
        return store(a * b);
    case '/':
        if (std::fabs(b) < Epsilon)
            throw DomainFault{EvaluationText::DivisionByZero};
        return store(a / b);
    default:  // '^'
        return power(left, right);
    }
}

double variable(unsigned char code, const VariableBlock& v)
{
    switch (code) {
    case 'K': return v.K;
    case 'N': return v.N;
    case 'R': return v.R;
    case 'S': return v.S;
    case 'T': return v.T;
    case 'X': return v.X;
    case 'Y': return v.Y;
    default: return v.Z;
    }
}

double variable(unsigned char code, const VariableBlock32& v)
{
    switch (code) {
    case 'K': return v.K;
    case 'N': return v.N;
    case 'R': return v.R;
    case 'S': return v.S;
    case 'T': return v.T;
    case 'X': return v.X;
    case 'Y': return v.Y;
    default: return v.Z;
    }
}

bool isBinaryOperator(unsigned char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// The plain evaluator: one item after the other on a value stack of 256 doubles.
template <typename Block>
double runItems(const PostfixProgram& program, std::string& error, const Block& variables)
{
    std::array<double, 256> stack;
    std::size_t depth = 0;
    for (const PostfixItem& item : program.Items) {
        const unsigned char code = item.Code;
        if (code == Code::End) {
            // Nothing at all on the stack only comes from a program written by hand.
            if (depth != 1)
                error = EvaluationText::BadExpression;
            return depth == 0 ? 0 : stack[depth - 1];
        }
        if (code == Code::Number || Code::isVariable(code)) {
            if (depth == stack.size())
                Fault::rangeCheck();
            stack[depth++] = code == Code::Number ? item.Value : variable(code, variables);
        } else if (isBinaryOperator(code)) {
            if (depth < 2)
                Fault::rangeCheck();
            stack[depth - 2] = applyOperator(code, stack[depth - 2], stack[depth - 1]);
            --depth;
        } else {
            if (depth < 1)
                Fault::rangeCheck();
            stack[depth - 1] = applyFunction(code, stack[depth - 1]);
        }
    }
    // No end mark within the 256 items.
    Fault::rangeCheck();
}

template <typename Block>
double evaluate(const PostfixProgram& program, std::string& error, const Block& variables)
{
    if (error == BadExpressionText || error == BadNumberText)
        return 0;
    error.clear();
    try {
        return runItems(program, error, variables);
    } catch (const DomainFault& fault) {
        error = fault.text;
        return 0;
    }
}

}  // namespace

double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    return evaluate(program, error, variables);
}

double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock32& variables)
{
    return evaluate(program, error, variables);
}

double EvaluateText(std::string_view text, std::string& error, const VariableBlock& variables, FormulaLanguage language)
{
    PostfixProgram program;
    CompileExpression(text, error, program, language);
    return EvaluateExpression(program, error, variables);
}

double IntegerPower(std::int32_t n, double x)
{
    double result = 1;
    const std::int64_t count = n < 0 ? -std::int64_t(n) : n;
    for (std::int64_t i = 0; i < count; ++i)
        result = store(static_cast<long double>(result) * x);
    if (n < 0) {
        if (result == 0)
            Fault::divisionByZero();
        result = store(1 / static_cast<long double>(result));
    }
    return result;
}

std::int32_t Factorial(std::int32_t n)
{
    if (n <= 1)
        return 1;
    std::int32_t result = 0;
    if (__builtin_mul_overflow(n, Factorial(n - 1), &result))
        Fault::integerOverflow();
    return result;
}
