#pragma once

#include <optional>

// How k runs over the family and how x runs over one half-curve. Qt-free, so that the
// arithmetic can be tested on its own.

// The most members a family may have: more would keep the program drawing for hours.
constexpr long long MostMembers = 2147483647;

// How the drawing's walk of k from c1 by `step` up to c2 ends, found without drawing and
// without walking the members one at a time: after `members` members (one whose drawing
// faults included), with more than `most` members (`members` is then some count above
// `most`), or never (k stops growing while it is at most c2).
struct ParameterWalk {
    enum class End { Ends, MoreThanMost, NeverEnds } end;
    long long members;
};
ParameterWalk walkParameter(double c1, double c2, double step, int n, int capacity, long long most);

// Refuses (Fault::input), before anything is drawn, a walk of k from c1 by `step` that
// would never pass c2: a step of 0 or below while k is still at most c2 after a member, a
// step too small to change k while k is at most c2, or more than MostMembers members.
// Every other walk is left to the drawing, also one that ends in a platform fault (k = 0
// divides by zero, a half-curve of n segments longer than `capacity` samples is a range
// check, k + step beyond the 64-bit range an overflow): such a walk does end.
void checkParameterWalk(double c1, double c2, double step, int n, int capacity);

// A k closer to 0 than 1e-6 is replaced, once, by k + step; any other k is kept.
double memberParameter(double k, double step);

// k + step, formed in 80 bits and stored in 64; nothing when it overflows.
std::optional<double> nextParameterValue(double k, double step);
// The same; its overflow is the platform's fault.
double nextParameter(double k, double step);

// The step of x, |8 / k / n|, and the first x, -|4 / k|. k = 0 or n = 0 divides by zero.
double halfCurveStep(double k, int n);
double halfCurveStart(double k);

// x + HX, formed in 80 bits.
double nextAbscissa(double x, double step);
