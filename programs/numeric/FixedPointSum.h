#pragma once

#include "common/SixByteReal.h"

#include <cstdint>

// The partial sum 4/1 - 4/3 + 4/5 - ... + (-1)^n 4/(2n+1) added from its last term to its
// first, each term 4/(2a+1) formed in extended precision, each sum formed in extended
// precision and narrowed to a SixByteReal: bit for bit the sums of SixByteSum, in about the
// time of a plain extended loop.
//
// Where the sums keep their binades (two of them, taken in turn: an alternating series added
// from its small end makes a large sum and a small one by turns), each sum is a whole number
// of steps of its binade, kept as an integer. The rounding of each addition, to 64 bits and
// then to the step, depends on the term alone (and on which binade the sum goes into), so it
// is formed off the chain of dependent operations from one division and one conversion to an
// integer; the chain is an integer addition and a shift. Near a tie, when a sum changes its
// binade, and for the first terms, the exact step takes over (FixedPointSum.cpp says why each
// whole-number step is the narrowing's). For n < 0 the sum is 0; n must be below
// SeriesTermLimit (2a + 1 fits 31 bits).
SixByteReal seriesSumFromTheEnd(std::int64_t n);
