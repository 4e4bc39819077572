#pragma once

// Where the 80-bit values of the formula functions come from, for every evaluation path (the
// interpreter and the helpers that native code calls): the one place to change them. The
// engine's rules around them (the domains, the thresholds, the special arguments of ARCSIN
// and ARCCOS, each result stored as a double) stay in Evaluate.cpp.

#include "Kernels.h"

namespace engine::functionValues {

using kernel::atan;
using kernel::cos;
using kernel::exp;
using kernel::ln;
using kernel::sin;
using kernel::sqrt;
using kernel::tan;

// For |x| < 1 only, by the engine's formula arctan(x / sqrt(1 - x*x)).
inline long double asin(long double x) { return kernel::atan(x / kernel::sqrt(1 - x * x)); }

}  // namespace engine::functionValues
