#pragma once

#include "common/Fault.h"

#include <cmath>
#include <cstdint>

// The sampling of a graph (x from a to b in steps of HX) and of a curve in t (T1 to T2 in
// steps of HT): segments join s, s + step, s + 2 step, ... and the walk goes on while the
// end of the last segment is at most `end`, so the last segment ends beyond it. Every
// sample is the 80-bit sum of the previous one and the step, stored as a 64-bit real.

// The next sample; a sum too large for 64 bits throws "Floating point overflow". (The sum of
// two finite values is never NaN.) Inline: the implicit grid takes one per grid point.
inline double nextSample(double sample, double step)
{
    const double next = static_cast<double>(static_cast<long double>(sample) + step);
    if (std::isinf(next))
        Fault::overflow();
    return next;
}

// More segments than this in one curve are refused before drawing: the walk would run for
// hours (a step lost in the rounding of a large start never advances at all), and the
// panel takes no clicks while a curve is drawn. A curve across the window has about 500.
inline constexpr std::int64_t MaximumSegments = 1'000'000;

// The number of segments the walk from `start` draws, counted with the same arithmetic,
// but at most limit + 1 (which means "more than limit").
std::int64_t countSegments(double start, double step, double end, std::int64_t limit = MaximumSegments);

// Whether the walk draws at most MaximumSegments segments.
bool samplingEnds(double start, double step, double end);
