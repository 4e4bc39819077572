// One frame of the implicit curve (the default folium on the 656 x 652 plane: the grid of
// 657 x 652 = 428,364 evaluations and the test of its cells) beside its peer, the bare
// evaluation of the same compiled formula at the same 428,364 points. Goal: the frame costs
// at most 1.3 times the bare evaluation.
// Then a motion of 20 frames (k = 1 .. 20, each frame filled, drawn, erased and its axes
// redrawn, as the command does with "pohyb") of the curve sin(x)*cos(y)-0.2+k/100 beside the
// same 20 frames of the folium: what the functions cost against plain arithmetic (goal <= 2).
// Usage: bench_curveplot [FILTER] [Google Benchmark options].
#include "ImplicitGrid.h"
#include "PeerBench.h"

#include <string>

namespace {

constexpr int Width = 656;
constexpr int Height = 652;

// The plane as the command leaves it before its first frame.
void prepare(Plane& plane, const char* formula)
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
    plane.CompileExpression(formula, plane.ErrorText, plane.Program);
}

// The peer: the engine alone over the same points, the sum kept so that nothing is skipped.
void bareEvaluation(benchmark::State& state)
{
    Plane plane(PlaneProfile::curveplot());
    prepare(plane, "x^3+y^3-9*x*y");
    VariableBlock variables = plane.variables();
    std::string error;
    double sink = 0;
    for (auto _ : state) {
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
    }
    benchmark::DoNotOptimize(sink);
}

void implicitFrame(benchmark::State& state)
{
    Plane plane(PlaneProfile::curveplot());
    prepare(plane, "x^3+y^3-9*x*y");
    ImplicitGrid grid(Width, Height);
    for (auto _ : state) {
        if (fillImplicitGrid(plane, grid) == GridFill::Complete)
            drawImplicitGrid(plane, grid);
    }
    if (!plane.ErrorText.empty())
        state.SkipWithError(plane.ErrorText.c_str());
}

// The 20 frames of a motion of `formula`, k = 1 .. 20.
void motion(benchmark::State& state, const char* formula)
{
    Plane plane(PlaneProfile::curveplot());
    prepare(plane, formula);
    ImplicitGrid grid(Width, Height);
    for (auto _ : state) {
        for (int k = 1; k <= 20; ++k) {
            plane.K = k;
            if (fillImplicitGrid(plane, grid) == GridFill::Complete)
                drawImplicitGrid(plane, grid);
            plane.ClearPlane(255, 255, 255);
            plane.DrawAxisX(plane.X1, plane.X2, 0, 255, 0, 0);
            plane.DrawAxisY(plane.Y1, plane.Y2, 0, 255, 0, 0);
        }
    }
    if (!plane.ErrorText.empty())
        state.SkipWithError(plane.ErrorText.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    bestOfThree(benchmark::RegisterBenchmark("curveplot/implicit-frame/folium", implicitFrame))->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("curveplot/implicit-frame/folium/peer:bare-evaluation", bareEvaluation))
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("curveplot/motion20/trig", motion, "sin(x)*cos(y)-0.2+k/100"))
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("curveplot/motion20/peer:folium", motion, "x^3+y^3-9*x*y"))
        ->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv,
                        {{"curveplot/implicit-frame/folium", "curveplot/implicit-frame/folium/peer:bare-evaluation", 1.3},
                         {"curveplot/motion20/trig", "curveplot/motion20/peer:folium", 2}});
}
