#pragma once

#include <cstdint>

// The scale arithmetic of DrawAxisX and DrawAxisY (the drawing is in Axes.cpp, as plane
// members). Kept apart so that the tick rule can be checked without pixels.

// The tick spacing m, about the largest power of ten that fits at least three times into
// the axis, and its exponent k. m starts at 1e30 and is multiplied by the extended 0.1
// and stored as a 64-bit real until (end - start) / m is at least 3, so it stays a little
// above the power of ten (1.0000000000000004 for k = 0).
struct AxisSpacing {
    double m = 0;
    int k = 0;
};
// end <= start: m shrinks to zero and the division fails: "Invalid floating point
// operation" for equal ends, "Floating point division by zero" for reversed ends.
AxisSpacing axisSpacing(double start, double end);

// The tick index is a 32-bit integer, and so are i + 1 and i - 1 in the tests below: one
// beyond its range throws "Integer overflow", as the processor's checked arithmetic would.

// The first tick index: from 1 upward the least i with (i + 1) * m > start when start is
// at least 0, else the first of -1, -2, ... with (i - 1) * m < start. Products in 80 bits.
std::int32_t firstTick(double start, double m);

// i + 1, the index of the next tick.
std::int32_t nextTick(std::int32_t i);

// After i was increased: whether tick i is drawn too, i.e. (i + 1) * m is at most end
// (so the last tick lies at least one spacing before the end).
bool tickContinues(std::int32_t i, double m, double end);
