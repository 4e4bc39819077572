#pragma once

// How t advances from one point of the curve r(t) to the next. Qt-free, so that the
// arithmetic can be tested on its own.

enum class Parametrization {
    Plain,   // "prostá parametrizace ": equal steps of t
    ByArc,   // "parametrizace obloukem": steps of about equal arc length
    ByArea,  // "parametrizace plochou": steps that sweep equal areas from the origin
};

// The base step (t2 - t1) / n, a quarter of it by arc. Refuses (Fault::input, in the
// panel's Czech) an n that is not positive and an interval that is empty or reversed:
// with those the step never carries t past t2 and the drawing would not end.
double BaseStep(double t1, double t2, int n, Parametrization parametrization);

// The plain step, 0.2 x base step, with which every drawing starts.
double PlainStep(double baseStep);

// HW for the step from a point of radius r. By arc it is base step / |r|: a curve with
// r > 0 must advance toward t2 as one with r < 0 does, instead of walking away for ever.
// r = 0 by arc or by area is the platform's division by zero.
double ParameterStep(Parametrization parametrization, double baseStep, double r);

// t + HW, formed in 80 bits. Refuses a step too small to change t (a huge r by arc or
// by area), which would otherwise repeat the same point for ever.
double AdvanceParameter(double t, double step);

// The loop's condition: the drawing goes on while t <= t2 + HW.
bool ParameterContinues(double t, double t2, double step);
