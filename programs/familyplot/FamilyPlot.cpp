/*
 * Draws a family of curves, one member per value of k. Each member is sampled over its left half
 * into Points1, drawn, mirrored in place and drawn again as the right half. The plane carries the
 * state between these steps: K, HX and X drive the evaluation, Points1 holds the samples, and Red,
 * Green and Blue the colour. The formula is compiled once, after the walk of k has been checked
 * and before the first member.
 */
#include "programs/familyplot/FamilyPlot.h"

#include "programs/familyplot/FamilySteps.h"

#include "common/Fault.h"

namespace {

constexpr Color AxisColour{255, 0, 0};
constexpr Color FirstColour{0, 180, 0};
constexpr Color LaterColour{0, 0, 180};

void prepareCanvas(Plane& plane)
{
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    plane.Red = AxisColour.R;
    plane.Green = AxisColour.G;
    plane.Blue = AxisColour.B;
    plane.canvas().pen.width = 1;
    plane.canvas().font.height = 10;
}

void drawAxes(Plane& plane)
{
    plane.DrawAxisX(plane.X1, plane.X2, 0, AxisColour.R, AxisColour.G, AxisColour.B);
    plane.DrawAxisY(plane.Y1, plane.Y2, 0, AxisColour.R, AxisColour.G, AxisColour.B);
}

// Points1[0 .. count-1] joined as the row form does, except that a pair with an
// undefined end is skipped like a pair with an end outside the image.
void drawHalfCurve(Plane& plane, int count, const std::vector<bool>& defined)
{
    const Color c{plane.Red, plane.Green, plane.Blue};
    int runStart = 0;
    while (runStart < count) {
        while (runStart < count && !defined[runStart])
            ++runStart;
        int runEnd = runStart;
        while (runEnd < count && defined[runEnd])
            ++runEnd;
        if (runStart == 0 && runEnd == count) {
            plane.DrawPolyline(plane.Points1, count, c.R, c.G, c.B);
            return;
        }
        // A lone defined sample between two gaps has nothing to be joined to, so a run needs at
        // least two.
        if (runEnd - runStart >= 2) {
            // DrawPolyline is given an array and a count, so a run from the middle is copied to
            // begin at index 0.
            const PointArray run(plane.Points1.begin() + runStart, plane.Points1.begin() + runEnd);
            plane.DrawPolyline(run, runEnd - runStart, c.R, c.G, c.B);
        }
        runStart = runEnd;
    }
}

// Only the signs of x change, so the order of the samples and the flags in `defined` still fit.
// The formula is not evaluated for the right half: the picture matches it where f(-x) = f(x).
void mirrorHalfCurve(Plane& plane, int count)
{
    for (int i = 0; i < count; ++i)
        plane.Points1[i].x = -plane.Points1[i].x;
}

void drawMember(Plane& plane, int n, Color colour)
{
    std::vector<bool> defined;
    const int count = sampleHalfCurve(plane, n, defined);
    plane.Red = colour.R;
    plane.Green = colour.G;
    plane.Blue = colour.B;
    drawHalfCurve(plane, count, defined);
    mirrorHalfCurve(plane, count);
    drawHalfCurve(plane, count, defined);
}

}  // namespace

int sampleHalfCurve(Plane& plane, int n, std::vector<bool>& defined)
{
    // With K = 0.5 and n = 500, HX is 8 / 0.5 / 500 = 0.032 and X starts at -8. About 250 steps
    // reach 0, and the walk stops once X exceeds HX, so the two halves meet in the middle.
    plane.HX = halfCurveStep(plane.K, n);
    plane.X = halfCurveStart(plane.K);
    const int capacity = static_cast<int>(plane.Points1.size());
    defined.assign(plane.Points1.size(), false);
    int i = 0;
    do {
        // Points1 holds a fixed number of samples; more is the platform's range check.
        if (i >= capacity)
            Fault::rangeCheck();
        const double y = plane.EvaluateExpression(plane.Program, plane.ErrorText);
        // An empty ErrorText is the sign of success; a failed sample keeps its place with y = 0,
        // so indices stay aligned with `defined`.
        defined[i] = plane.ErrorText.empty();
        plane.Points1[i] = {plane.X, defined[i] ? y : 0};
        plane.X = nextAbscissa(plane.X, plane.HX);
        ++i;
    } while (!(plane.X > plane.HX));
    return i;
}

FamilyOutcome familyPlot(Plane& plane, std::string_view formula, const FamilyOptions& options)
{
    FamilyOutcome outcome;
    checkParameterWalk(plane.K1, plane.K2, options.ParamStep, options.n, static_cast<int>(plane.Points1.size()));
    prepareCanvas(plane);
    if (options.drawAxes && options.FirstDraw)
        drawAxes(plane);
    plane.K = plane.K1;
    plane.CompileExpression(formula, plane.ErrorText, plane.Program);
    if (!plane.ErrorText.empty()) {
        // Axes drawn above stay on the plane, and `members` is empty.
        outcome.error = plane.ErrorText;
        return outcome;
    }
    const Color colour = options.FirstDraw ? FirstColour : LaterColour;
    // The test comes last, so K1 is drawn even when it is greater than K2.
    do {
        // With K1 = -0.1 and step 0.1 the second k is 0, which would divide by zero; it becomes
        // 0.1 here, and the walk goes on from there.
        plane.K = memberParameter(plane.K, options.ParamStep);
        drawMember(plane, options.n, colour);
        outcome.members.push_back(plane.K);
        if (options.memberShown)
            options.memberShown(plane.K);
        plane.Repaint();
        plane.K = nextParameter(plane.K, options.ParamStep);
    } while (plane.K <= plane.K2);
    return outcome;
}
