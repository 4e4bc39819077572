#pragma once

// How t advances from one point of the curve r(t) to the next. Qt-free, so that the
// arithmetic can be tested on its own.

enum class Parametrization {
    Plain,   // "prostá parametrizace ": equal steps of t
    ByArc,   // "parametrizace obloukem": steps of about equal arc length
    ByArea,  // "parametrizace plochou": steps that sweep equal areas from the origin
};

// Refuses (Fault::input, in the panel's Czech), before anything is drawn, what would keep
// t from ever passing t2: t1 = t2, where the step is 0, and a negative n with t1 < t2,
// where t walks away from t2. Nothing else: with t1 > t2 the first point already lies
// past t2, so the drawing ends after one segment whatever n is, and n = 0 is the base
// step's division by zero.
void checkParameterInterval(double t1, double t2, int n);

// The base step (t2 - t1) / n, a quarter of it by arc. n = 0 divides by zero (0 / 0 is
// an invalid operation), as the platform's division would.
double baseStep(double t1, double t2, int n, Parametrization parametrization);

// The plain step, 0.2 x base step, with which every drawing starts.
double plainStep(double baseStep);

// HW for the step from a point of radius r. By arc it is base step / |r|: a curve with
// r > 0 must advance toward t2 as one with r < 0 does, instead of walking away for ever.
// r = 0 by arc or by area is the platform's division by zero.
double parameterStep(Parametrization parametrization, double baseStep, double r);

// t + HW, formed in 80 bits. Refuses a step too small to change t (a huge r by arc or
// by area), which would otherwise repeat the same point for ever.
double advanceParameter(double t, double step);

// The loop's condition: the drawing goes on while t <= t2 + HW.
bool parameterContinues(double t, double t2, double step);
