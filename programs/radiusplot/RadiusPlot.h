#pragma once

#include "programs/radiusplot/RadiusSteps.h"

#include "plane/Plane.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the panel hands to a drawing besides the plane's fields X1..Y2, W1 and W2.
struct RadiusOptions {
    Parametrization parametrization = Parametrization::Plain;
    bool showAxes = true;   // "zobraz osy"
    bool showAreas = false; // "zobraz plochy"
    int n = 500;            // "segmentů"
    // Makes each new step visible; the plane's Repaint when empty. The panel paces it so
    // that the curve can be watched while it grows.
    std::function<void()> showStep;
};

// What one drawing did: its segments and filled sectors, and the engine's message that
// ended it (nothing when it ran to t2).
struct RadiusOutcome {
    int steps = 0;
    int sectors = 0;
    std::optional<std::string> error;
};

// Radius_Plot without the panel: the window is set from X1..Y2, t runs from W1 to W2,
// the curve r(t) of `formula` is drawn in the plane's drawing colour (Red, Green, Blue),
// and the plane is repainted after every step so that the curve grows visibly. Refusals
// of an interval that t would never pass and of a step that cannot advance t throw Fault
// (Input), as do the platform's faults; the picture then stays as drawn so far.
RadiusOutcome radiusPlot(Plane& plane, std::string_view formula, const RadiusOptions& options);
