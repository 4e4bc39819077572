#pragma once

// The arithmetic of one evaluation step, shared by the interpreter, the folding of constants
// in native code and the helpers that native code calls, so that all give the same bits and
// the same faults. Internal to the engine, but for curveplot's cell test, whose products are
// stored the same way.

#include "Evaluate.h"
#include "PostfixProgram.h"
#include "common/Fault.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");

namespace engine {

// The extended number nearest to 10^-15: the engine's threshold for "zero".
inline constexpr long double Epsilon = 1e-15L;
inline constexpr long double Pi = std::numbers::pi_v<long double>;

// A domain error of an evaluation: the run stops and the error argument gets its text.
// Travels as a value (functions set it and return 0), never as an exception: a plot may meet
// one at every other sample.
enum class DomainError : unsigned char {
    None,
    BadExpression,
    DivisionByZero,
    BadPowerBase,
    BadLogarithm,
    UndefinedTangent,
    NegativeSquareRoot,
    BadArcsin,
    BadArccos,
    BadFactorial,
};

constexpr std::string_view textOf(DomainError error)
{
    switch (error) {
    case DomainError::None: return {};
    case DomainError::BadExpression: return EvaluationText::BadExpression;
    case DomainError::DivisionByZero: return EvaluationText::DivisionByZero;
    case DomainError::BadPowerBase: return EvaluationText::BadPowerBase;
    case DomainError::BadLogarithm: return EvaluationText::BadLogarithm;
    case DomainError::UndefinedTangent: return EvaluationText::UndefinedTangent;
    case DomainError::NegativeSquareRoot: return EvaluationText::NegativeSquareRoot;
    case DomainError::BadArcsin: return EvaluationText::BadArcsin;
    case DomainError::BadArccos: return EvaluationText::BadArccos;
    case DomainError::BadFactorial: return EvaluationText::BadFactorial;
    }
    return {};
}

// Every result is stored as a double; an infinity or NaN there is the platform's fault.
inline double store(long double value)
{
    const double stored = static_cast<double>(value);
    if (!(std::fabs(stored) <= DBL_MAX)) [[unlikely]]
        checkedResult(value);
    return stored;
}

// Rounds to the nearest 32-bit integer, halves to even; a value beyond that range is an
// invalid operation, as the processor's conversion reports it.
inline std::int32_t roundToInt32(double x)
{
    const double rounded = std::rint(x);  // the default rounding mode: to nearest, ties to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) [[unlikely]]
        Fault::invalidOperation();
    return static_cast<std::int32_t>(rounded);
}

inline bool isWhole(double x, std::int32_t& n)
{
    n = roundToInt32(x);
    return n == x;
}

// The four operations. Their result is defined as the extended result (64-bit significand,
// to nearest even) stored as a double (to nearest even again). That second rounding differs
// from rounding the exact result once only when the extended result lies exactly half-way
// between two doubles; it can get there only from within half an extended unit of that
// point. So the double operation of the SSE unit, rounding once, is the answer except
// near a half-way point, which the checks below recognise from the exact error of the
// operation, conservatively; there, and at the edges of the double range, the extended
// arithmetic itself is used. Moving values between the SSE and the x87 registers costs more
// than the operation itself, which is why this is worth doing.
namespace exact {

constexpr std::uint64_t ExponentMask = 0x7FF0000000000000;
constexpr std::uint64_t FractionMask = 0x000FFFFFFFFFFFFF;
constexpr std::uint64_t HiddenBit = 0x0010000000000000;
// Results whose exponent field is at or below this (magnitude under 2^-962) are close enough
// to the subnormal range, where the store rounds to fewer bits, to go to the x87.
constexpr std::uint64_t LowestSafeExponent = std::uint64_t(60) << 52;

inline std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }

[[gnu::noinline]] inline double addExtended(double a, double b) { return store(static_cast<long double>(a) + b); }
[[gnu::noinline]] inline double multiplyExtended(double a, double b) { return store(static_cast<long double>(a) * b); }
[[gnu::noinline]] inline double divideExtended(double a, double b) { return store(static_cast<long double>(a) / b); }

// The tests are combined without branches: which way they go depends on the data, and a
// mispredicted branch costs more than all of them together.

inline double add(double a, double b)
{
    // s + e is a + b exactly (Knuth's two-sum).
    const double s = a + b;
    const double bRounded = s - a;
    const double aRounded = s - bRounded;
    const double e = (a - aRounded) + (b - bRounded);
    const std::uint64_t exponent = bits(s) & ExponentMask;
    const double magnitude = std::fabs(e);
    const double halfUnit = std::bit_cast<double>(exponent - (std::uint64_t(53) << 52));
    // An exact sum (e = 0; sums of subnormals always are) is safe; so is e exactly half a
    // unit, which both ways round to even. Below a power of two the half-way points are
    // closer: those go to the x87 too.
    const bool edge = (exponent <= LowestSafeExponent) | ((bits(s) & FractionMask) == 0);
    const bool nearHalfWay = (magnitude >= halfUnit * (1 - 0x1p-10)) & (magnitude != halfUnit);
    const bool slow = (exponent == ExponentMask) | ((e != 0) & (edge | nearHalfWay));
    if (slow) [[unlikely]]
        return addExtended(a, b);
    return s;
}

inline double multiply(double a, double b)
{
    const double p = a * b;
    const std::uint64_t ea = bits(a) & ExponentMask, eb = bits(b) & ExponentMask, ep = bits(p) & ExponentMask;
    // The exact product of the significands has 105 or 106 bits; shifted to 106, its low 53
    // bits are what the double drops, and the half-way point is 2^52 in them. A first
    // rounding to 64 bits moves them by at most 2^42.
    const auto product =
        static_cast<unsigned __int128>((bits(a) & FractionMask) | HiddenBit) * ((bits(b) & FractionMask) | HiddenBit);
    const auto shortOfTop = static_cast<unsigned>(1 - (product >> 105));
    const std::uint64_t dropped = (static_cast<std::uint64_t>(product) << shortOfTop) & ((std::uint64_t(1) << 53) - 1);
    constexpr std::uint64_t halfWay = std::uint64_t(1) << 52, margin = std::uint64_t(1) << 43;
    const bool nearHalfWay = (dropped - halfWay + margin <= 2 * margin) & (dropped != halfWay);
    const bool edge = (ea == 0) | (eb == 0) | (ep <= LowestSafeExponent) | (ep == ExponentMask);
    const bool slow = (a != 0) & (b != 0) & (edge | nearHalfWay);  // a product with 0 is exact
    if (slow) [[unlikely]]
        return multiplyExtended(a, b);
    return p;
}

// Whether the significand of x has at most 11 significant bits: its product with any double
// then fits the 64 bits of the extended significand.
inline bool isShort(double x)
{
    const std::uint64_t exponent = bits(x) & ExponentMask;
    if (exponent == 0 || exponent == ExponentMask)
        return false;
    const std::uint64_t significand = (bits(x) & FractionMask) | HiddenBit;
    return 53 - std::countr_zero(significand) <= 11;
}

// a * b where b isShort: the extended product is exact, so only the store rounds it, once.
inline double multiplyShort(double a, double b)
{
    const double p = a * b;
    const std::uint64_t ep = bits(p) & ExponentMask;
    const bool slow = (ep == ExponentMask) | ((ep <= LowestSafeExponent) & (a != 0));
    if (slow) [[unlikely]]
        return multiplyExtended(a, b);
    return p;
}

inline double divide(double a, double b)
{
    const double q = a / b;
    const std::uint64_t ea = bits(a) & ExponentMask, eb = bits(b) & ExponentMask, eq = bits(q) & ExponentMask;
    // Away from the edges a, b and q are normal: a = ma 2^A, b = mb 2^B, q = mq 2^C with
    // whole significands ma, mb, mq in [2^52, 2^53). The remainder in units of 2^(B+C-1),
    //     R = 2 (a - q b) / 2^(B+C) = 2 (ma 2^d - mq mb),   d = A - B - C,
    // is a whole number: d is 52 or 53 (one less where a/b rounded up to a power of two).
    // q is a/b rounded once, so |a/b - q| <= 2^C / 2 and |R| <= mb < 2^53. The shift and the
    // products below wrap modulo 2^64, but a number that small is still exact there, read as
    // two's complement.
    // In units of q's last place, a/b = mq + R / (2 mb). The extended significand has 11 bits
    // more than q, so its rounding moves a/b by at most 2^-12 units, and it lands on the
    // half-way point mq + sign(R) / 2 (a multiple of 2^-11, even there, so ties go to it)
    // exactly when their distance (mb - |R|) / (2 mb) is at most 2^-12:
    //     2^11 (mb - |R|) <= mb,
    // exact as well, since (mb - |R|) 2^11 < 2^64. The store rounds that half-way point to its
    // even neighbour, which is not q only when mq is odd: about 1 quotient in 4096 goes to
    // the x87. Where a/b rounded up to a power of two, |a/b - q| <= 2^C / 4 and |R| <= mb / 2,
    // so the test fails, rightly: the half-way point below q, 2^C / 4 away, goes to q (even).
    // No comparison meets a tie: a quotient that is a finite binary fraction has at most 53
    // significant bits (a's odd part divided by b's), so it is q itself and R = 0.
    const std::uint64_t ma = (bits(a) & FractionMask) | HiddenBit, mb = (bits(b) & FractionMask) | HiddenBit;
    const std::uint64_t mq = (bits(q) & FractionMask) | HiddenBit;
    // d + 1 from the exponent fields (biased by 1075 for whole significands); the mask only
    // keeps the shift defined at the edges, where R means nothing.
    const auto shift = static_cast<unsigned>(((ea >> 52) - (eb >> 52) - (eq >> 52) + 1076) & 63);
    const std::uint64_t r = (ma << shift) - 2 * mq * mb;
    const std::uint64_t magnitude = (r >> 63) != 0 ? std::uint64_t(0) - r : r;
    const bool nearHalfWay = (((mb - magnitude) << 11) <= mb) & ((mq & 1) != 0);
    // A subnormal operand has another significand; a result near or in the subnormal range
    // is stored to fewer bits; an infinite or NaN one is a fault.
    const bool edge = (ea == 0) | (eb == 0) | (eq <= LowestSafeExponent) | (eq == ExponentMask);
    const bool slow = (a != 0) & (edge | nearHalfWay);  // 0 / b is exact (b is never 0 here)
    if (slow) [[unlikely]]
        return divideExtended(a, b);
    return q;
}

}  // namespace exact

inline double add(double a, double b) { return exact::add(a, b); }
inline double subtract(double a, double b) { return exact::add(a, -b); }
inline double multiply(double a, double b) { return exact::multiply(a, b); }

// The largest double below the threshold: for a double x, |x| < Epsilon exactly when
// |x| <= belowEpsilon (the double nearest to 10^-15 lies above the extended one).
inline constexpr double belowEpsilon = 0x1.203af9ee75615p-50;

inline double divide(double a, double b, DomainError& error)
{
    if (std::fabs(b) <= belowEpsilon) [[unlikely]] {
        error = DomainError::DivisionByZero;
        return 0;
    }
    return exact::divide(a, b);
}

// base ^ n for a whole exponent n: the power rule's first two steps.
inline double wholePower(double base, std::int32_t n, DomainError& error)
{
    if (n < 0 && std::fabs(base) < Epsilon) [[unlikely]] {
        error = DomainError::BadPowerBase;
        return 0;
    }
    switch (n) {  // the first product 1 * base is exact
    case 0: return 1;
    case 1: return base;
    case 2: return multiply(base, base);
    case 3: return multiply(multiply(base, base), base);
    case 4: return multiply(multiply(multiply(base, base), base), base);
    default: return IntegerPower(n, base);
    }
}

// On a domain error these set `error` and return 0; platform faults are thrown as Fault.
double power(double base, double exponent, DomainError& error);
double applyFunction(unsigned char code, double argument, DomainError& error);

inline double applyOperator(unsigned char code, double left, double right, DomainError& error)
{
    switch (code) {
    case '+': return add(left, right);
    case '-': return subtract(left, right);
    case '*': return multiply(left, right);
    case '/': return divide(left, right, error);
    default: return power(left, right, error);
    }
}

}  // namespace engine
