#pragma once

#include "common/SixByteReal.h"

#include <cstdint>

// The computations of the three numeric demonstrations, apart from their panels.

// ((n+1)/n)^n as a product of n equal factors: x := ((n+1)·x)/n, each step formed in
// extended precision and stored back as a 64-bit real. For n < 1 no step runs and x is 1.
double powerAsProduct(std::int64_t n);

// base^n in 32-bit signed arithmetic, each multiplication keeping the low 32 bits of the
// product (two's-complement wrap-around, no overflow check). For n < 1 the power is 1.
std::int32_t wrappedPower(std::int64_t base, std::int64_t n);

// ((n+1)/n)^n as the quotient (n+1)^n / n^n of the two wrapped powers, divided in extended
// precision. Throws Fault::divisionByZero() when n^n wraps to 0 (n = 16, 20, 24, 28 and
// every even n from 32 on).
long double powerAsQuotient(std::int64_t n);

// The partial sum 4/1 - 4/3 + 4/5 - ... + (-1)^n·4/(2n+1), accumulated in a SixByteReal:
// every term is formed and added in extended precision and the sum narrowed to 40 bits
// after each one. For n < 0 no term is added and the sum is 0.
// The terms up to n = SeriesTermLimit - 1 keep 2a+1 within 31 bits; a longer series
// throws Fault::input with SeriesTooLongMessage.
constexpr std::int64_t SeriesTermLimit = std::int64_t(1) << 30;
extern const char* const SeriesTooLongMessage;

SixByteReal seriesSumLeftToRight(std::int64_t n);
SixByteReal seriesSumRightToLeft(std::int64_t n);
