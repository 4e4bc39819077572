#pragma once

#include "plane/Plane.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the panel hands to a drawing besides the plane's fields X1..Y2, K1 and K2.
struct FamilyOptions {
    double ParamStep = 0.1;
    int n = 500;              // segments across -4/|k| .. 4/|k|
    bool drawAxes = true;     // "Show Coor. Axes" on the first drawing
    bool FirstDraw = true;    // green members; later drawings are blue
    // Told the k of each member just before its repaint (the panel's status line).
    std::function<void(double k)> memberShown = {};
};

// What one drawing did: the k of every member drawn, and the compiler's message that
// ended it before the first member.
struct FamilyOutcome {
    std::vector<double> members;
    std::optional<std::string> error;
};

// Explicit_Curve without the panel: sets the window from X1..Y2, draws the axes when
// asked, then for k from K1 in steps of ParamStep while k <= K2 the half-curve sampled
// from x = -|4/k| to just past 0 and its mirror image, repainting after each member.
// Samples where the formula is undefined leave a gap. A walk of k that would never end
// is refused before anything is drawn (checkParameterWalk); that refusal and the
// platform's faults (a half-curve longer than Points1: "Range check error") throw Fault;
// what was drawn so far stays.
FamilyOutcome familyPlot(Plane& plane, std::string_view formula, const FamilyOptions& options);

// The samples of one half-curve for the plane's K into Points1 (its count), with the
// samples whose evaluation failed marked false in `defined`.
int sampleHalfCurve(Plane& plane, int n, std::vector<bool>& defined);
