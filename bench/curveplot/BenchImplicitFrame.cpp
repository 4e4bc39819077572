// One frame of the implicit curve (the default folium on the 656 x 652 plane: the grid of
// 657 x 652 = 428,364 evaluations and the test of its cells) beside its peer, the bare
// evaluation of the same compiled formula at the same 428,364 points. Goal: the frame costs
// at most 1.3 times the bare evaluation.
// Then a motion of 20 frames (k = 1 .. 20, each frame filled, drawn, erased and its axes
// redrawn, as the command does with "pohyb") of the curve sin(x)*cos(y)-0.2+k/100 beside the
// same 20 frames of the folium: what the functions cost against plain arithmetic.
#include "ImplicitGrid.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Width = 656;
constexpr int Height = 652;
constexpr int Rounds = 15;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The plane as the command leaves it before its first frame.
void prepare(Plane& plane)
{
    plane.SetPlaneSize(Width, Height);
    plane.FillPlane(255, 255, 255);
    plane.X1 = plane.Y1 = -9;
    plane.X2 = plane.Y2 = 9;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    plane.HX = static_cast<double>((static_cast<long double>(plane.X2) - plane.X1) / Width);
    plane.HY = static_cast<double>((static_cast<long double>(plane.Y2) - plane.Y1) / Height);
    plane.K = 1;
    plane.Blue = 200;
    plane.CompileExpression("x^3+y^3-9*x*y", plane.ErrorText, plane.Program);
}

// The peer: the engine alone over the same points, the sum kept so that nothing is skipped.
double bareEvaluation(const Plane& plane, double& sink)
{
    VariableBlock variables = plane.variables();
    std::string error;
    const Clock::time_point start = Clock::now();
    double x = plane.X1;
    for (int i = 0; i <= Width; ++i) {
        variables.X = x;
        double y = plane.Y1;
        for (int r = 0; r < Height; ++r) {
            variables.Y = y;
            sink += EvaluateExpression(plane.Program, error, variables);
            y += plane.HY;
        }
        x += plane.HX;
    }
    return millisecondsSince(start);
}

double implicitFrame(Plane& plane, ImplicitGrid& grid)
{
    const Clock::time_point start = Clock::now();
    if (FillImplicitGrid(plane, grid) == GridFill::Complete)
        DrawImplicitGrid(plane, grid);
    return millisecondsSince(start);
}

// Seconds for the 20 frames of a motion of `formula`, k = 1 .. 20.
double motion(Plane& plane, ImplicitGrid& grid, const char* formula)
{
    plane.CompileExpression(formula, plane.ErrorText, plane.Program);
    const Clock::time_point start = Clock::now();
    for (int k = 1; k <= 20; ++k) {
        plane.K = k;
        if (FillImplicitGrid(plane, grid) == GridFill::Complete)
            DrawImplicitGrid(plane, grid);
        plane.ClearPlane(255, 255, 255);
        plane.DrawAxisX(plane.X1, plane.X2, 0, 255, 0, 0);
        plane.DrawAxisY(plane.Y1, plane.Y2, 0, 255, 0, 0);
    }
    return millisecondsSince(start) / 1000;
}

void compareMotions(Plane& plane, ImplicitGrid& grid)
{
    constexpr int MotionRounds = 3;
    std::vector<double> trig, folium;
    for (int round = 0; round < MotionRounds; ++round) {
        trig.push_back(motion(plane, grid, "sin(x)*cos(y)-0.2+k/100"));
        folium.push_back(motion(plane, grid, "x^3+y^3-9*x*y"));
    }
    const double t = median(trig), f = median(folium);
    std::printf("curveplot implicit motion, 20 frames on 656 x 652 (median of %d)\n", MotionRounds);
    std::printf("  sin(x)*cos(y)-0.2+k/100: %8.3f s  (%.1f frames/s)\n", t, 20 / t);
    std::printf("  x^3+y^3-9*x*y:           %8.3f s  (%.1f frames/s)\n", f, 20 / f);
    std::printf("  ratio trig / folium: %.2f\n", t / f);
}

}  // namespace

int main()
{
    Plane plane(PlaneProfile::curveplot());
    prepare(plane);
    if (!plane.ErrorText.empty()) {
        std::printf("the folium does not compile: %s\n", plane.ErrorText.c_str());
        return 1;
    }
    ImplicitGrid grid(Width, Height);
    double sink = 0;
    std::vector<double> frames, bare;
    // Alternating the two keeps both under the same machine load.
    for (int round = 0; round < Rounds; ++round) {
        frames.push_back(implicitFrame(plane, grid));
        bare.push_back(bareEvaluation(plane, sink));
    }
    const double frame = median(frames), peer = median(bare);
    std::printf("curveplot implicit frame, folium on 656 x 652 (median of %d)\n", Rounds);
    std::printf("  one frame (428,364 evaluations + cell test): %8.2f ms\n", frame);
    std::printf("  bare evaluation of the 428,364 points:       %8.2f ms\n", peer);
    std::printf("  ratio frame / bare: %.3f (goal <= 1.3)\n", frame / peer);
    compareMotions(plane, grid);
    return sink == 12345.678 ? 2 : 0;  // keeps the sums alive
}
