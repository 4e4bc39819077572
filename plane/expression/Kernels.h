#pragma once

// The elementary functions of the engine, formed in the 80-bit extended format (64-bit
// significand) by our own code instead of the C library's long double functions, which cost
// 100-200 ns each. Each result lies within one unit in the last place of the extended format
// of the exact value, so that stored as a double it is
// the double nearest to the exact value except when that lies within an extended unit of a
// half-way point between two doubles.
//
// The arguments are doubles widened to long double: that is what the engine passes, and the
// exact argument reductions rely on it (53 significant bits). A wider argument still gets a
// result of about the same absolute accuracy. The domain rules stay with the caller: each
// function is called only inside its domain (ln above 0, asin and acos within -1..1).

namespace kernel {

long double sin(long double x);
long double cos(long double x);
// The same values for a double, passed in a register as the engine has it (a long double goes
// through memory): the engine's calls take these.
long double sin(double x);
long double cos(double x);
// The same values rounded to a double, as the engine stores them, in a register: the machine
// code calls these, which skip the extended value where the double is already certain.
double storedSin(double x) noexcept;
double storedCos(double x) noexcept;
// sin and cos by the reduction by pi/2 and polynomials of degree 17 and 18: the kernels' first
// values, which sin and cos give next to a point half-way between two doubles (so that the
// stored double never changed) and for every argument but a double below 2^10; tan is built
// the same way.
namespace reference {
long double sin(long double x);
long double cos(long double x);
}  // namespace reference
// sin x / cos x, formed from the unrounded sine and cosine (so not always the quotient of
// the two rounded values above).
long double tan(long double x);
// sin x and cos x: the same values as sin and cos.
void sinCos(long double x, long double& sine, long double& cosine);
long double atan(long double x);
long double asin(long double x);
long double acos(long double x);
// Beyond the extended range the result is an infinity (above) or 0 (below).
long double exp(long double x);
long double ln(long double x);
// The processor's square root, rounded once (inline: a call would cost more than fsqrt).
inline long double sqrt(long double x) { return __builtin_sqrtl(x); }

}  // namespace kernel
