#include "Evaluate.h"

#include "Arithmetic.h"
#include "Compile.h"
#include "FunctionValues.h"
#include "Native.h"
#include "Translate.h"
#include "Variables.h"

#include <array>
#include <cstring>

namespace engine {

// The power rule for base ^ exponent.
double power(double base, double exponent, DomainError& error)
{
    if (std::fabs(static_cast<long double>(base)) < Epsilon && exponent < 0) {
        error = DomainError::BadPowerBase;
        return 0;
    }
    std::int32_t n = 0;
    if (isWhole(exponent, n))
        return wholePower(base, n, error);
    if (base <= Epsilon) {
        error = DomainError::BadPowerBase;
        return 0;
    }
    return store(functionValues::exp(exponent * functionValues::ln(static_cast<long double>(base))));
}

namespace {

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

double failWith(DomainError& error, DomainError what)
{
    error = what;
    return 0;
}

}  // namespace

double applyFunction(unsigned char code, double argument, DomainError& error)
{
    namespace f = functionValues;
    const long double x = argument;
    switch (code) {
    case Code::Negation: return -argument;
    case Code::Sin: return store(f::sin(x));
    case Code::Cos: return store(f::cos(x));
    case Code::Exp: return store(f::exp(x));
    case Code::Ln:
        if (!(x > Epsilon))
            return failWith(error, DomainError::BadLogarithm);
        return store(f::ln(x));
    case Code::Arctan: return store(f::atan(x));
    case Code::Tan: {
        const long double cosine = f::cos(x);
        if (std::fabs(cosine) <= Epsilon)
            return failWith(error, DomainError::UndefinedTangent);
        return store(f::tan(x));  // sin x / cos x, rounded once
    }
    case Code::Sqr: return multiply(argument, argument);
    case Code::Sqrt:
        if (x < 0)
            return failWith(error, DomainError::NegativeSquareRoot);
        return store(f::sqrt(x));
    case Code::Abs: return std::fabs(argument);
    case Code::Arcsin:
        if (std::fabs(x) < 1)
            return store(f::asin(x));
        if (x == 1 || x == -1)
            return store(x * (Pi / 2));
        return failWith(error, DomainError::BadArcsin);
    case Code::Arccos:
        if (std::fabs(x) < 1)
            return store(Pi / 2 - f::asin(x));
        if (x == 1)
            return 0;
        if (x == -1)
            return store(Pi);
        return failWith(error, DomainError::BadArccos);
    case Code::Fa: {
        std::int32_t n = 0;
        if (!(x >= 0) || !isWhole(argument, n))
            return failWith(error, DomainError::BadFactorial);
        return Factorial(n);
    }
    case Code::Trunc: return truncate(argument);
    default:
        // Only a program written by hand holds an unknown code.
        return failWith(error, DomainError::BadExpression);
    }
}

}  // namespace engine

namespace {

using engine::DomainError;

// The interpreter: one item after the other on a value stack of 256 doubles. A domain error
// stops it with 0.
template <typename Real>
double runItems(const PostfixProgram& program, DomainError& error, const VariableBlockOf<Real>& variables)
{
    std::array<double, 256> stack;
    std::size_t depth = 0;
    for (const PostfixItem& item : program.Items) {
        const unsigned char code = item.Code;
        if (code == Code::End) {
            // More than one value left: the formula had two side by side ("2(3)"). Nothing at
            // all only comes from a program written by hand.
            if (depth != 1)
                error = DomainError::BadExpression;
            return depth == 0 ? 0 : stack[depth - 1];
        }
        if (code == Code::Number || Code::isVariable(code)) {
            if (depth == stack.size())
                Fault::rangeCheck();
            stack[depth++] = code == Code::Number ? item.Value : variables.*fieldOf<Real>(code);
            continue;
        }
        if (Code::isOperator(code)) {
            if (depth < 2)
                Fault::rangeCheck();
            stack[depth - 2] = engine::applyOperator(code, stack[depth - 2], stack[depth - 1], error);
            --depth;
        } else {
            if (depth < 1)
                Fault::rangeCheck();
            stack[depth - 1] = engine::applyFunction(code, stack[depth - 1], error);
        }
        if (error != DomainError::None) [[unlikely]]
            return 0;
    }
    Fault::rangeCheck();  // no end mark within the 256 items
}

[[noreturn]] void throwFault(FaultKind kind)
{
    switch (kind) {
    case FaultKind::InvalidOperation: Fault::invalidOperation();
    case FaultKind::DivisionByZero: Fault::divisionByZero();
    case FaultKind::Overflow: Fault::overflow();
    case FaultKind::RangeCheck: Fault::rangeCheck();
    default: Fault::integerOverflow();
    }
}

const VariableBlock& widened(const VariableBlock& variables, VariableBlock&) { return variables; }

// The native code reads the double block; seriescheck's 32-bit values are widened (exactly).
const VariableBlock& widened(const VariableBlock32& variables, VariableBlock& wide)
{
    wide.K = variables.K, wide.N = variables.N, wide.R = variables.R, wide.S = variables.S;
    wide.T = variables.T, wide.X = variables.X, wide.Y = variables.Y, wide.Z = variables.Z;
    return wide;
}

template <typename Real>
[[gnu::noinline]] double interpret(const PostfixProgram& program, std::string& error,
                                   const VariableBlockOf<Real>& variables)
{
    DomainError domain = DomainError::None;
    const double value = runItems(program, domain, variables);
    if (domain != DomainError::None) [[unlikely]]
        error.assign(engine::textOf(domain));
    return value;
}

// What the interpreter would have done where the native code stopped.
template <typename Real>
[[gnu::noinline]] double afterNative(std::uint32_t status, const PostfixProgram& program, std::string& error,
                                     const VariableBlockOf<Real>& variables)
{
    if (status == nativeStatus::Interpret)
        return interpret(program, error, variables);
    if (status >= nativeStatus::FirstFault)
        throwFault(static_cast<FaultKind>(status - nativeStatus::FirstFault));
    error.assign(engine::textOf(static_cast<DomainError>(status)));
    return 0;
}

bool isCompilationError(const std::string& error) { return error == BadExpressionText || error == BadNumberText; }

std::uint64_t word(const char* bytes)
{
    std::uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    return w;
}

// Whether error holds text already, as it does along a run of failing samples. Word by word
// and inline: the library's memcmp, called through the PLT, cost a quarter of such a sample.
bool holds(const std::string& error, std::string_view text)
{
    const std::size_t n = text.size();
    if (error.size() != n)
        return false;
    if (n < sizeof(std::uint64_t))
        return error == text;
    const char* a = error.data();
    const char* b = text.data();
    for (std::size_t i = 0; i + sizeof(std::uint64_t) < n; i += sizeof(std::uint64_t))
        if (word(a + i) != word(b + i))
            return false;
    return word(a + n - sizeof(std::uint64_t)) == word(b + n - sizeof(std::uint64_t));
}

// The texts by status, looked up without the switch's indirect jump.
constexpr auto DomainTexts = [] {
    std::array<std::string_view, nativeStatus::FirstFault> texts{};
    for (std::size_t i = 0; i <= static_cast<std::size_t>(DomainError::BadFactorial); ++i)
        texts[i] = engine::textOf(static_cast<DomainError>(i));
    return texts;
}();

enum class Path { Fastest, ItemByItem };

template <typename Real>
double evaluate(const PostfixProgram& program, std::string& error, const VariableBlockOf<Real>& variables, Path path)
{
    if (!error.empty()) [[unlikely]] {
        if (isCompilationError(error))
            return 0;
        error.clear();
    }
    const NativeCode* native = program.Native.get();
    if (path == Path::Fastest && native) [[likely]] {
        VariableBlock wide;
        double result;
        const std::uint32_t status = native->run(widened(variables, wide), result);
        if (status == nativeStatus::Done) [[likely]]
            return result;
        return afterNative(status, program, error, variables);
    }
    return interpret(program, error, variables);
}

}  // namespace

// A run after a sample that failed, as a domain error does at every other sample of some
// plots: the text is replaced only when the new outcome differs, so that a run of failing
// samples costs no more than succeeding ones.
double engine::evaluateAfterError(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    if (isCompilationError(error))
        return 0;
    double result;
    const std::uint32_t status = program.Native->run(variables, result);
    if (status == nativeStatus::Done) {
        error.clear();
        return result;
    }
    if (status < nativeStatus::FirstFault) {
        const std::string_view text = DomainTexts[status];
        if (!holds(error, text))
            error.assign(text);
        return 0;
    }
    error.clear();
    return afterNative(status, program, error, variables);
}

double engine::evaluateFully(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    return evaluate(program, error, variables, Path::Fastest);
}

double engine::afterNativeCode(std::uint32_t status, const PostfixProgram& program, std::string& error,
                               const VariableBlock& variables)
{
    return afterNative(status, program, error, variables);
}

double EvaluateExpression(const PostfixProgram& program, std::string& error, const VariableBlock32& variables)
{
    return evaluate(program, error, variables, Path::Fastest);
}

double evaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock& variables)
{
    return evaluate(program, error, variables, Path::ItemByItem);
}

double evaluateItems(const PostfixProgram& program, std::string& error, const VariableBlock32& variables)
{
    return evaluate(program, error, variables, Path::ItemByItem);
}

double EvaluateText(std::string_view text, std::string& error, const VariableBlock& variables, FormulaLanguage language)
{
    PostfixProgram program;
    compileItems(text, error, program, language);
    return evaluateItems(program, error, variables);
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

// Where the loop's products come to rest for 0 < |x| < 1. They shrink, and once they are
// subnormal, k units of 2^-1074, the next is k |x| rounded (to 64 bits, then to a whole
// unit): a map that is monotone and never above k. So from any k they come down to the
// largest k' <= k that the map keeps, and stay there. The map keeps k when k (1 - |x|) is
// below 1/2 (or at it, after the 64-bit rounding, for an even k): so the rest is 0 for
// |x| <= 1/2 (0.4), 5 units for 0.9, about 1 / (2 (1 - |x|)) units as |x| nears 1, which
// lies far below the 2^51 units or more at which the products enter the subnormals.
double lowestProduct(double magnitude)
{
    // The scan starts above every k kept, where k (1 - |x|) exceeds 1/2 by more than the
    // 64-bit rounding can move it. Only a power that underflows within 2^31 products asks,
    // so 1 - |x| > 2^-22 and the scan takes a few steps.
    const double slack = 1 - magnitude;  // exact for |x| >= 1/2; beyond 1/2 the scan starts at 3
    double k = std::fmin(std::floor(0.5 / slack) + 3, 0x1p52 - 1);
    for (;; k -= 1) {
        const double product = k * 0x1p-1074;
        if (engine::multiply(product, magnitude) == product)
            return product;
    }
}

// |x|^count for a count beyond LongestLoop, sign by parity: e^(count ln |x|) in extended
// precision, stored as a double. It ends where the loop ends: an overflow is the fault, and
// a power that underflows is where the products come to rest (lowestProduct), not 0. In
// between it is close to the loop's value, not equal: the loop's rounding drifts by up to
// count 2^-53 relatively (so within that of the overflow threshold either may fault
// alone), and while the loop's products are still on their way down through the
// subnormals, whole units each, they may lie some units from this value.
double powerInOneStep(std::int64_t count, double x)
{
    if (x == 0)
        return 0;
    const double magnitude = std::fabs(x);
    const long double estimate =
        engine::functionValues::exp(static_cast<long double>(count) *
                                    engine::functionValues::ln(static_cast<long double>(magnitude)));
    double result = engine::store(estimate);
    if (magnitude < 1 && result < DBL_MIN)
        result = std::fmax(result, lowestProduct(magnitude));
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
