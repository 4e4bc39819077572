#pragma once

// How k runs over the family and how x runs over one half-curve. Qt-free, so that the
// arithmetic can be tested on its own.

// Refuses (Fault::input) a step that never lets k pass c2: k runs upward only, so a step
// of 0 or below would repeat or walk away for ever.
void CheckParameterStep(double step);

// Refuses n = 0: the step of x would divide by zero.
void CheckSegmentCount(int n);

// A k closer to 0 than 1e-6 is replaced, once, by k + step; any other k is kept.
double MemberParameter(double k, double step);

// k + step, formed in 80 bits. Refuses a step too small to change k.
double NextParameter(double k, double step);

// The step of x, |8 / k / n|, and the first x, -|4 / k|.
double HalfCurveStep(double k, int n);
double HalfCurveStart(double k);

// x + HX, formed in 80 bits.
double NextAbscissa(double x, double step);
