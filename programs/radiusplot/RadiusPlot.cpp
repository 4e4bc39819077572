/*
 * Draws a polar curve r(t) segment by segment and, on request, fills the sectors between it and
 * the origin. The trace prepares the view, checks the interval, compiles the formula and finds the
 * first point; then it advances T, evaluates r and draws a line until the interval is used up. The
 * plane's P slots carry the geometry between the methods: P[1] is the last point drawn, P[4] the
 * origin, and P[5] and P[6] the ends of a sector's arc. An evaluation error ends the trace and
 * returns the outcome reached so far.
 */
#include "programs/radiusplot/RadiusPlot.h"

#include "common/Fault.h"

#include <cmath>
#include <limits>

namespace {

constexpr int SectorSteps = 50;  // every fiftieth point closes a sector

class RadiusTrace {
public:
    RadiusTrace(Plane& plane, const RadiusOptions& options) : plane_(plane), options_(options) {}

    RadiusOutcome run(std::string_view formula)
    {
        prepareCanvas();
        // What would never end is refused before anything is drawn.
        checkParameterInterval(plane_.W1, plane_.W2, options_.n);
        drawAxes();
        if (!startCurve(formula))
            return outcome_;
        const double base = baseStep(plane_.W1, plane_.W2, options_.n, options_.parametrization);
        plane_.HW = plainStep(base);
        do {
            // The step depends on r_ at the previous point, so it is computed before T moves and
            // r_ is replaced.
            plane_.HW = parameterStep(options_.parametrization, base, r_);
            plane_.T = advanceParameter(plane_.T, plane_.HW);
            if (!evaluateRadius())
                return outcome_;
            drawStep();
            // drawStep has already counted this segment, so the first sector closes at step 50. A
            // remainder gets none: 120 steps give two sectors and leave 20 segments unfilled.
            if (outcome_.steps % SectorSteps == 0 && options_.showAreas)
                fillSector();
            showStep();
        } while (parameterContinues(plane_.T, plane_.W2, plane_.HW));
        return outcome_;
    }

private:
    void showStep()
    {
        if (options_.showStep)
            options_.showStep();
        else
            plane_.Repaint();
    }

    Color drawingColour() const { return {plane_.Red, plane_.Green, plane_.Blue}; }

    // Computed in extended precision, then checked as it is narrowed to double. A negative r puts
    // the point on the opposite side of the origin.
    WorldPoint pointAt(double t) const { return {checkedResult(r_ * cosl(t)), checkedResult(r_ * sinl(t))}; }

    void movePenTo(const WorldPoint& p)
    {
        plane_.canvas().moveTo(plane_.WorldToPixelX(p.x), plane_.WorldToPixelY(p.y));
    }

    void prepareCanvas()
    {
        plane_.SetWindow(plane_.X1, plane_.X2, plane_.Y1, plane_.Y2);
        plane_.canvas().pen.width = 1;
        plane_.canvas().font.height = 10;  // the scales' labels
    }

    void drawAxes()
    {
        if (!options_.showAxes)
            return;
        plane_.DrawAxisX(plane_.X1, plane_.X2, 0, 200, 0, 0);
        plane_.DrawAxisY(plane_.Y1, plane_.Y2, 0, 200, 0, 0);
    }

    // r at the current T; false (with the engine's message kept) when it has none.
    bool evaluateRadius()
    {
        r_ = plane_.EvaluateExpression(plane_.Program, plane_.ErrorText);
        if (plane_.ErrorText.empty())
            return true;
        outcome_.error = plane_.ErrorText;
        return false;
    }

    bool startCurve(std::string_view formula)
    {
        plane_.T = plane_.W1;
        plane_.P[4] = {0, 0};
        plane_.CompileExpression(formula, plane_.ErrorText, plane_.Program);
        // A formula that does not compile leaves its message for the evaluation to keep.
        if (!evaluateRadius())
            return false;
        plane_.P[1] = pointAt(plane_.T);
        // The first segment is drawn from the pen's position, so the pen must stand on the first
        // point.
        movePenTo(plane_.P[1]);
        // The first sector starts where the curve does.
        plane_.P[5] = plane_.P[1];
        return true;
    }

    void drawStep()
    {
        plane_.P[2] = pointAt(plane_.T);
        // Set again for each segment, because fillSector changes the plane's colour between
        // sectors.
        plane_.canvas().pen.color = drawingColour();
        plane_.canvas().lineTo(plane_.WorldToPixelX(plane_.P[2].x), plane_.WorldToPixelY(plane_.P[2].y));
        plane_.P[1] = plane_.P[2];
        // Tested before the increment, since overflowing a signed int is undefined behaviour.
        if (outcome_.steps == std::numeric_limits<int>::max())
            Fault::integerOverflow();
        ++outcome_.steps;
    }

    // The two radii and the fifty segments between them form the border in the drawing
    // colour; the fill starts at the centroid of the triangle origin, P[5], P[6].
    void fillSector()
    {
        // Copied first, because the fill and the inversion need the sector's own colour after the
        // plane's has begun to change.
        const Color colour = drawingColour();
        plane_.P[6] = plane_.P[2];
        plane_.DrawSegment(plane_.P[5], plane_.P[4], colour.R, colour.G, colour.B);
        plane_.DrawSegment(plane_.P[6], plane_.P[4], colour.R, colour.G, colour.B);
        // The origin adds nothing to the sum: (3, 0) and (0, 3) give (1, 1).
        plane_.P[3] = {checkedResult(((long double)plane_.P[5].x + plane_.P[6].x) / 3),
                       checkedResult(((long double)plane_.P[5].y + plane_.P[6].y) / 3)};
        plane_.canvas().brush.color = colour;
        plane_.canvas().brush.style = BrushStyle::Solid;
        plane_.canvas().floodFill(plane_.WorldToPixelX(plane_.P[3].x), plane_.WorldToPixelY(plane_.P[3].y), colour);
        plane_.P[5] = plane_.P[6];
        // Neighbouring sectors alternate between a colour and its complement: (0, 0, 200) turns
        // into (255, 255, 55) and then back.
        plane_.Red = 255 - colour.R;
        plane_.Green = 255 - colour.G;
        plane_.Blue = 255 - colour.B;
        // The radii were drawn in between, so the pen returns to the curve for the next segment.
        movePenTo(plane_.P[1]);
        ++outcome_.sectors;
    }

    Plane& plane_;
    const RadiusOptions& options_;
    RadiusOutcome outcome_;
    double r_ = 0;
};

}  // namespace

RadiusOutcome radiusPlot(Plane& plane, std::string_view formula, const RadiusOptions& options)
{
    // A new trace for each call starts with a fresh outcome; it keeps references to the plane and
    // the options, which outlive it here.
    return RadiusTrace(plane, options).run(formula);
}
