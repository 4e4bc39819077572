/*
 * Checks formula evaluation from text to number, down to the exact stored double. Most table tests
 * go through one helper that compiles and runs a text with X set to 2, while later tests compile
 * once into a program, or fill its items by hand, and run that program against chosen variables.
 * Failures come back in two ways, and the tests keep them apart: a bad form or argument leaves a
 * message in the error string, while range, overflow and conversion failures are thrown as a
 * Fault. The error string is both input and output, so what it holds before a run matters. The
 * last tests call the whole-number power and the factorial directly, because their rounding, signs
 * of zero and overflow limits show through in formula results.
 */
#include "plane/expression/Expression.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

struct Value {
    const char* text;
    double expected;
};

// Runs a text with X = 2 and the other variables at their defaults, which the row
// "x*y+k+n+r+s+t+z" shows to be 0. A Fault passes through to the caller, and the error string is
// handed on as it stands, so a test can preload it with an old message.
double evaluate(std::string_view text, std::string& error, FormulaLanguage language = FormulaLanguage::Standard)
{
    VariableBlock variables;
    variables.X = 2;
    return EvaluateText(text, error, variables, language);
}

class ValueTest : public ::testing::TestWithParam<Value> {};

TEST_P(ValueTest, EvaluatesExactly)
{
    std::string error = "Dělení nulou";  // a message of an earlier evaluation is emptied
    // The comparison has no tolerance, so a result that is off by one bit fails, except that 0 and
    // -0 count as equal.
    EXPECT_EQ(evaluate(GetParam().text, error), GetParam().expected) << GetParam().text;
    EXPECT_EQ(error, "");
}

// Several rows fix the grammar: powers group from the left, so 2^3^2 is (2^3)^2 = 64, and a
// leading minus binds more weakly than a power, so -2^2 is -(2^2) = -4. A comma works as a decimal
// point. The last row is not a round 1e14 because 0.1 is inexact and its 14 products are each
// rounded when stored, which the quotient then shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueTest,
    ::testing::Values(Value{"2+3*4", 14}, Value{"(2+3)*4", 20}, Value{"2^3^2", 64}, Value{"-2^2", -4},
                      Value{"2*(-3)", -6}, Value{"8/2/2", 2}, Value{"2-3-4", -5}, Value{"-2*3", -6}, Value{"-2+3", 1},
                      Value{"SQRT(0)", 0}, Value{"ARCSIN(1)", std::numbers::pi / 2},
                      Value{"ARCSIN(-1)", -std::numbers::pi / 2}, Value{"ARCCOS(-1)", std::numbers::pi},
                      Value{"ARCCOS(1)", 0}, Value{"FA(5)", 120}, Value{"FA(0)", 1}, Value{"FA(12)", 479001600},
                      Value{"(-2)^3", -8}, Value{"0^0", 1}, Value{"0^2", 0}, Value{"2^0.5", 1.4142135623730951},
                      Value{"X^2+1", 5}, Value{"x*y+k+n+r+s+t+z", 0}, Value{"SQR(3)", 9}, Value{"ABS(-2.5)", 2.5},
                      Value{"-(-(x))", 2}, Value{"2^(-1)", 0.5}, Value{"(-2)^(-2)", 0.25}, Value{"sin(0)+cos(0)", 1},
                      Value{"exp(0)", 1}, Value{"ln(1)", 0}, Value{"arctan(1)*4", std::numbers::pi},
                      Value{"0,5+0,25", 0.75}, Value{"1/(0.1^14)", 99999999999999.922}));

TEST(ArithmeticTest, EveryResultIsStoredAsADouble)
{
    // 0.1 + 0.2 in extended precision and then stored gives the same as in double here,
    // but 1/3 * 3 differs: (1/3 stored) * 3 in extended rounds to 1.
    std::string error;
    EXPECT_EQ(evaluate("0.1+0.2", error), 0.1 + 0.2);
    EXPECT_EQ(evaluate("1/3*3", error), 1.0);
    // 2^53 + 1 + 1: each sum stored as a double loses the 1 twice.
    EXPECT_EQ(evaluate("9007199254740992+1+1", error), 9007199254740992.0);
    // A double-rounding case: (1 + 2^-52) * (1 + 2^-53 + 2^-64 ...) is not needed here;
    // the bitwise comparison with the x87 lives in ArithmeticTest.
}

// The expected values are formed in long double and rounded once, by the outer cast. Rounding the
// square root, sine or logarithm to double on the way could change the last bit.
TEST(ArithmeticTest, IntermediatesOfFunctionsAreExtended)
{
    std::string error;
    // The literal is a double, so x widens the double nearest to 0.7, not the closer long double
    // value that 0.7L would give.
    const long double x = 0.7;
    EXPECT_EQ(evaluate("arcsin(0.7)", error), static_cast<double>(std::atan(x / std::sqrt(1 - x * x))));
    EXPECT_EQ(evaluate("tan(0.7)", error), static_cast<double>(std::sin(x) / std::cos(x)));
    EXPECT_EQ(evaluate("3^0.7", error), static_cast<double>(std::exp(0.7L * std::log(3.0L))));
}

// Pairs a text with the message its evaluation leaves in the error string, without any exception.
struct DomainError {
    const char* text;
    const char* error;
};

class DomainErrorTest : public ::testing::TestWithParam<DomainError> {};

TEST_P(DomainErrorTest, ReportsItsText)
{
    std::string error;
    // The returned number is ignored. The error string starts empty, so the message compared below
    // must come from this call.
    evaluate(GetParam().text, error);
    EXPECT_EQ(error, GetParam().error) << GetParam().text;
}

// Divisors very close to 0 count as 0: 1/(0.1^16) is refused, although 1/(0.1^14) in the table
// above has a value. TAN(PI/2) needs similar tolerance, since the cosine of the rounded angle is
// tiny but not 0. "Chybny vyraz" and "Chybne cislo", without accents, come from compilation, while
// the accented "Chybný výraz" comes from running the program. In the last row both terms would
// fail, and the first one evaluated supplies the message.
INSTANTIATE_TEST_SUITE_P(
    Table, DomainErrorTest,
    ::testing::Values(DomainError{"1/0", "Dělení nulou"}, DomainError{"1/(0.1^16)", "Dělení nulou"},
                      DomainError{"LN(0)", "Nepřípustný argument logaritmu"},
                      DomainError{"LN(-1)", "Nepřípustný argument logaritmu"},
                      DomainError{"SQRT(-1)", "Záporný argument odmocniny"},
                      DomainError{"ARCSIN(1.0000001)", "Nepřípustný argument arcsin"},
                      DomainError{"ARCCOS(-1.0000001)", "Nepřípustný argument arccos"},
                      DomainError{"TAN(PI/2)", "Nedefinovaný tangens"},
                      DomainError{"FA(2.5)", "Nepřípustný argument faktoriálu"},
                      DomainError{"FA(-1)", "Nepřípustný argument faktoriálu"},
                      DomainError{"(-8)^(1/3)", "Nepřípustný základ reálné mocniny"},
                      DomainError{"0^(-1)", "Nepřípustný základ reálné mocniny"},
                      DomainError{"0^0.5", "Nepřípustný základ reálné mocniny"},
                      DomainError{"(-2)^0.5", "Nepřípustný základ reálné mocniny"}, DomainError{"2(3)", "Chybný výraz"},
                      DomainError{"SIN(X)SIN(X)", "Chybný výraz"}, DomainError{")(", "Chybny vyraz"},
                      DomainError{"1..5", "Chybne cislo"}, DomainError{"()", "Chybny vyraz"},
                      DomainError{"", "Chybny vyraz"}, DomainError{"1/(x-2)+sqrt(-1)", "Dělení nulou"}));

// Describes a failure that ends evaluation with a thrown Fault, by its kind and its exact text.
struct PlatformFault {
    const char* text;
    FaultKind kind;
    const char* message;
};

class PlatformFaultTest : public ::testing::TestWithParam<PlatformFault> {};

TEST_P(PlatformFaultTest, IsThrownAsFault)
{
    std::string error;
    try {
        // The language with TRUNC is needed for the TRUNC rows. Under the standard one they would
        // end in a compilation message instead of a fault.
        evaluate(GetParam().text, error, FormulaLanguage::WithTrunc);
        FAIL() << "no fault for " << GetParam().text;
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), GetParam().kind) << GetParam().text;
        EXPECT_STREQ(fault.what(), GetParam().message);
    }
}

// The kind depends on the step that fails. FA(13) is 6227020800, past 2147483647, an integer
// overflow, while FA(3000000000) already fails in converting its argument to 32 bits.
// TRUNC(-2147483648.5) cuts to -2147483648, which fits, and overflows only when one is subtracted.
// 0.1^(-310) forms a subnormal whose reciprocal is too large, but 0.5^(-2000) has underflowed to 0
// before the reciprocal, so it is a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformFaultTest,
    ::testing::Values(PlatformFault{"X+", FaultKind::RangeCheck, "Range check error"},
                      PlatformFault{"-", FaultKind::RangeCheck, "Range check error"},
                      PlatformFault{"SIN()", FaultKind::RangeCheck, "Range check error"},
                      PlatformFault{"2*", FaultKind::RangeCheck, "Range check error"},
                      PlatformFault{"FA(13)", FaultKind::IntegerOverflow, "Integer overflow"},
                      PlatformFault{"EXP(1000)", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"10^400", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"2^2147483647", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"10^300*10^300", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"100000000000000000000^20", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"2^3000000000", FaultKind::InvalidOperation, "Invalid floating point operation"},
                      PlatformFault{"FA(3000000000)", FaultKind::InvalidOperation, "Invalid floating point operation"},
                      PlatformFault{"TRUNC(3000000000)", FaultKind::InvalidOperation,
                                    "Invalid floating point operation"},
                      PlatformFault{"TRUNC(-2147483648.5)", FaultKind::IntegerOverflow, "Integer overflow"},
                      PlatformFault{"0.1^(-310)", FaultKind::Overflow, "Floating point overflow"},
                      PlatformFault{"0.5^(-2000)", FaultKind::DivisionByZero, "Floating point division by zero"}));

// The base is 1 so that the power itself cannot overflow. What is left to fail is the conversion
// of the exponent to a 32-bit whole number.
TEST(PlatformFaultTest, TheWholeNumberTestRoundsHalvesToEven)
{
    std::string error;
    // 2147483647.5 rounds to 2147483648, beyond the 32-bit range; -2147483648.5 to -2147483648.
    EXPECT_THROW(evaluate("1^2147483647.5", error), Fault);
    EXPECT_NO_THROW(evaluate("1^(-2147483648.5)", error));
    EXPECT_EQ(error, "");
}

// Below zero one is subtracted after the cut, even from a whole number: -2.5 cuts to -2 and gives
// -3, and -2 also gives -3. This is therefore not the floor, which would leave -2 alone.
TEST(TruncTest, CutsTowardZeroThenOneLessBelowZero)
{
    std::string error;
    EXPECT_EQ(evaluate("TRUNC(2.7)", error, FormulaLanguage::WithTrunc), 2);
    EXPECT_EQ(evaluate("TRUNC(-2)", error, FormulaLanguage::WithTrunc), -3);
    EXPECT_EQ(evaluate("TRUNC(-2.5)", error, FormulaLanguage::WithTrunc), -3);
    EXPECT_EQ(evaluate("TRUNC(0)", error, FormulaLanguage::WithTrunc), 0);
    EXPECT_EQ(evaluate("TRUNC(-0.1)", error, FormulaLanguage::WithTrunc), -1);
    EXPECT_EQ(error, "");
    // In the standard language TRUNC is no known name, so compilation fails and the value returned
    // is 0.
    EXPECT_EQ(evaluate("TRUNC(2.7)", error, FormulaLanguage::Standard), 0);
    EXPECT_EQ(error, "Chybny vyraz");
}

TEST(EvaluateExpressionTest, ReturnsAtOnceOnACompilationError)
{
    PostfixProgram program;
    std::string error;
    // The text is well formed and fails only when run. If evaluation did not stop at the
    // compilation message, it would replace it with the one for division by zero.
    CompileExpression("1/0", error, program, FormulaLanguage::Standard);
    for (const char* compilationError : {"Chybny vyraz", "Chybne cislo"}) {
        error = compilationError;
        EXPECT_EQ(EvaluateExpression(program, error, VariableBlock{}), 0);
        EXPECT_EQ(error, compilationError);
    }
    error = "Dělení nulou";
    CompileExpression("x+1", error, program, FormulaLanguage::Standard);
    // The message is set again so that evaluation meets it whatever compilation did to the string.
    // Only compilation messages stop a run; an old evaluation message is cleared, and x + 1 with x
    // = 0 gives 1.
    error = "Dělení nulou";
    EXPECT_EQ(EvaluateExpression(program, error, VariableBlock{}), 1);
    EXPECT_EQ(error, "");
}

TEST(EvaluateExpressionTest, OneFailingSampleDoesNotSpoilTheNext)
{
    PostfixProgram program;
    std::string error;
    CompileExpression("1/x", error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    // X is still 0 here. The same error string is then reused without clearing, as when a curve is
    // sampled point by point.
    EvaluateExpression(program, error, variables);
    EXPECT_EQ(error, "Dělení nulou");
    variables.X = 4;
    EXPECT_EQ(EvaluateExpression(program, error, variables), 0.25);
    EXPECT_EQ(error, "");
}

TEST(EvaluateExpressionTest, ReadsEveryVariableFromItsOwnField)
{
    PostfixProgram program;
    std::string error;
    // The nesting gives each variable its own decimal digit: k counts ones, n tens, and so on up
    // to z with ten millions. With the values 1 to 8 the result reads 87654321, and a swapped pair
    // of fields would show as swapped digits.
    CompileExpression("k+10*(n+10*(r+10*(s+10*(t+10*(x+10*(y+10*z))))))", error, program, FormulaLanguage::Standard);
    VariableBlock variables;
    variables.K = 1, variables.N = 2, variables.R = 3, variables.S = 4, variables.T = 5, variables.X = 6,
    variables.Y = 7, variables.Z = 8;
    variables.HX = variables.K1 = variables.W = 99;  // not formula variables
    EXPECT_EQ(EvaluateExpression(program, error, variables), 87654321);
    VariableBlock32 narrow;
    narrow.K = 1, narrow.N = 2, narrow.R = 3, narrow.S = 4, narrow.T = 5, narrow.X = 6, narrow.Y = 7, narrow.Z = 8;
    EXPECT_EQ(EvaluateExpression(program, error, narrow), 87654321);
}

TEST(EvaluateExpressionTest, WidensThirtyTwoBitVariables)
{
    PostfixProgram program;
    std::string error;
    CompileExpression("x", error, program, FormulaLanguage::Standard);
    VariableBlock32 narrow;
    narrow.X = 0.1f;
    // The expected value goes through float as well, because 0.1f widened to double is about
    // 0.1000000015, not the double 0.1.
    EXPECT_EQ(EvaluateExpression(program, error, narrow), static_cast<double>(0.1f));
}

TEST(EvaluateExpressionTest, LeavesTheProgramUnchanged)
{
    PostfixProgram program;
    std::string error;
    CompileExpression("x^2+sin(y)", error, program, FormulaLanguage::Standard);
    // The copy is taken before the run, and the byte comparison also covers the items after the
    // end mark, so a program can be evaluated again for the next sample.
    const PostfixProgram copy = program;
    VariableBlock variables;
    variables.X = 3;
    EvaluateExpression(program, error, variables);
    EXPECT_EQ(std::memcmp(&copy, &program, sizeof program), 0);
}

TEST(EvaluateExpressionTest, AProgramWrittenByHandRunsItemByItem)
{
    PostfixProgram program;  // all end marks
    std::string error;
    // With an end mark first, nothing is left on the stack as a result. That is reported as a
    // message, not thrown.
    EXPECT_NO_THROW(EvaluateExpression(program, error, VariableBlock{}));
    EXPECT_EQ(error, "Chybný výraz");
    program.Items[0] = {Code::Number, 2};
    program.Items[1] = {Code::Number, 3};
    // The operand order matters: the item pushed first is the base, so 2, 3, ^ gives 8, where the
    // reverse would give 9.
    program.Items[2] = {'^', 0};
    EXPECT_EQ(EvaluateExpression(program, error, VariableBlock{}), 8);
    EXPECT_EQ(error, "");
    program.Items[3] = {0x41, 0};  // an unknown code
    EvaluateExpression(program, error, VariableBlock{});
    EXPECT_EQ(error, "Chybný výraz");
    for (PostfixItem& item : program.Items)
        item = {Code::Number, 1};  // no end mark at all
    // Each item pushes a number and nothing ends the run, so it has to stop with a Fault instead
    // of reading past the items.
    EXPECT_THROW(EvaluateExpression(program, error, VariableBlock{}), Fault);
}

// The exponent comes before the base, in the argument order of IntegerPower.
struct Power {
    std::int32_t n;
    double x;
    double expected;
};

class IntegerPowerTest : public ::testing::TestWithParam<Power> {};

TEST_P(IntegerPowerTest, MultipliesStoringEachProduct)
{
    // Equality treats -0.0 and 0.0 as the same, so the rows ending in zero check the magnitude
    // here, and the next test checks the sign with signbit.
    EXPECT_EQ(IntegerPower(GetParam().n, GetParam().x), GetParam().expected);
}

// For the bases -1 and -0.5 the parity of the exponent must survive an early end: 2147483647 is
// odd and keeps the minus, 2147483646 is even and drops it. The smallest 32-bit exponent is
// written as a difference because its magnitude does not fit a 32-bit int; for the same reason it
// cannot simply be negated.
INSTANTIATE_TEST_SUITE_P(Table, IntegerPowerTest,
                         ::testing::Values(Power{0, 5, 1}, Power{3, -2, -8}, Power{-2, 2, 0.25},
                                           // Long runs end early once the magnitude stops changing.
                                           Power{2147483647, 1, 1}, Power{2147483647, -1, -1}, Power{2147483646, -1, 1},
                                           Power{-2147483647 - 1, -1, 1}, Power{2147483647, 0.5, 0},
                                           Power{2147483647, -0.5, -0.0}, Power{2147483646, -0.5, 0.0},
                                           Power{2147483647, 0.0, 0.0}));

TEST(IntegerPowerTest, KeepsTheSignOfZeroLikeTheFullLoop)
{
    EXPECT_TRUE(std::signbit(IntegerPower(2147483647, -0.5)));
    EXPECT_FALSE(std::signbit(IntegerPower(2147483646, -0.5)));
    // Against the plain loop where it is short enough to run.
    for (double x : {-0.9, -0.999, 0.999, 1.001, -1.0001, 0.5, -3.0}) {
        for (int n : {0, 1, 2, 7, 64, 65, 1000, 5001}) {
            double expected = 1;
            bool overflow = false;
            // The loop stops at the first infinite product. For -3.0 and 1000 that happens well
            // before the end, and the engine must then throw instead of returning infinity.
            for (int i = 0; i < n && !overflow; ++i) {
                expected = static_cast<double>(static_cast<long double>(expected) * x);
                overflow = std::isinf(expected);
            }
            if (overflow)
                EXPECT_THROW(IntegerPower(n, x), Fault) << x << "^" << n;
            else
                EXPECT_EQ(std::bit_cast<std::uint64_t>(IntegerPower(n, x)), std::bit_cast<std::uint64_t>(expected))
                    << x << "^" << n;
        }
    }
}

TEST(IntegerPowerTest, HugeExponentsAreFormedInOneStep)
{
    // 2^20 products are still looped; one more and the power is e^(n ln x). Both stay close to
    // the true value, which the loop's rounding would also only approach.
    const double looped = IntegerPower(1048576, 1.000001);
    const double oneStep = IntegerPower(1048577, 1.000001);
    const long double x = 1.000001;  // the double nearest to it
    // The tolerance allows for rounding in every product: 2^20 steps of about 1.1e-16 relative
    // error add up to at most about 1.2e-10, or 3.3e-10 at a value near 2.85. The one-step power
    // is rounded far less often, so its limit is 1e-15, about two units in the last place.
    EXPECT_NEAR(looped, static_cast<double>(std::exp(1048576 * std::log(x))), 1e-9);
    EXPECT_NEAR(oneStep, static_cast<double>(std::exp(1048577 * std::log(x))), 1e-15);
    // A logarithm cannot carry the sign of a negative base, so the one-step power has to take it
    // from the parity of the exponent. 2000000001 is odd, hence -1 here and a negative zero below.
    EXPECT_EQ(IntegerPower(2000000001, -1.0), -1);
    EXPECT_TRUE(std::signbit(IntegerPower(2000000001, -0.5)));
    EXPECT_THROW(IntegerPower(-2000000000, 0.5), Fault);  // 1 / 0
    EXPECT_THROW(IntegerPower(2000000000, 1.001), Fault);  // overflow
}

TEST(IntegerPowerTest, ZeroToANegativePowerIsADivisionByZero)
{
    try {
        // The single product 1 * 0 is 0, and the negative exponent then asks for 1 / 0.
        IntegerPower(-1, 0);
        FAIL();
    } catch (const Fault& fault) {
        EXPECT_EQ(fault.kind(), FaultKind::DivisionByZero);
    }
    EXPECT_THROW(IntegerPower(-2000, 0.5), Fault);  // 0.5^2000 underflows to 0 first
}

TEST(FactorialTest, FitsThirtyTwoBitsUpToTwelve)
{
    // The function itself gives 1 for a negative argument, the value of an empty product. In a
    // formula FA(-1) is refused with a message instead.
    EXPECT_EQ(Factorial(-5), 1);
    EXPECT_EQ(Factorial(1), 1);
    EXPECT_EQ(Factorial(12), 479001600);
    // 13! is 6227020800, beyond the largest signed 32-bit value, 2147483647, while 12! still fits.
    EXPECT_THROW(Factorial(13), Fault);
    EXPECT_THROW(Factorial(2147483647), Fault);
}

}  // namespace
