#pragma once

// Where the 80-bit values of the formula functions come from, for every evaluation path (the
// interpreter and the helpers that native code calls): the one place to change them. The
// engine's rules around them (the domains, the thresholds, the special arguments of ARCSIN
// and ARCCOS, TAN as SIN / COS, each result stored as a double) stay in Evaluate.cpp.

#include <cmath>

namespace engine {

// The C library's extended-precision routines.
namespace libraryFunctions {
inline long double sin(long double x) { return std::sin(x); }
inline long double cos(long double x) { return std::cos(x); }
inline long double atan(long double x) { return std::atan(x); }
inline long double exp(long double x) { return std::exp(x); }
inline long double ln(long double x) { return std::log(x); }
inline long double sqrt(long double x) { return std::sqrt(x); }
// For |x| < 1 only, by the engine's formula arctan(x / sqrt(1 - x*x)).
inline long double asin(long double x) { return std::atan(x / std::sqrt(1 - x * x)); }
}  // namespace libraryFunctions

namespace functionValues = libraryFunctions;

}  // namespace engine
