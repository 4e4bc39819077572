// One frame of the implicit curve (the default folium on the 656 x 652 plane: the grid of
// 657 x 652 = 428,364 evaluations and the test of its cells) beside its peer, the bare
// evaluation of the same compiled formula at the same 428,364 points. Goal: the frame costs
// at most 1.3 times the bare evaluation.
// Then a motion of 20 frames (k = 1 .. 20, each frame filled, drawn, erased and its axes
// redrawn, as the command does with "pohyb") of the curve sin(x)*cos(y)-0.2+k/100 beside the
// same 20 frames of the folium: what the functions cost against plain arithmetic (goal <= 2).
// These compare ours with the engine on one thread, so they run on one thread (SUITE_THREADS=1).
// Then one frame of the trig curve sin(x)*cos(y)-0.2+k/100 (the grid filled, its cells
// tested and drawn) on 2 and on 4 threads beside the same on one: the grid's bands on several
// cores (goals: 1.7 and 3.5 times as fast, that is at most 0.59 and 0.29 of the time on one
// thread). On a shared machine pin the process to distinct cores:
//   taskset -c 2-5 bench_curveplot trig/threads
// Usage: bench_curveplot [FILTER] [Google Benchmark options].
#include "ImplicitGrid.h"
#include "PeerBench.h"

#include <cstdlib>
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

// The grids of what follows run on this many threads, as a user sets them.
void useThreads(int threads) { ::setenv("SUITE_THREADS", std::to_string(threads).c_str(), 1); }

void implicitFrame(benchmark::State& state, const char* formula, int threads)
{
    useThreads(threads);
    Plane plane(PlaneProfile::curveplot());
    prepare(plane, formula);
    ImplicitGrid grid(Width, Height);
    for (auto _ : state) {
        drawImplicitCurve(plane, grid);
    }
    if (!plane.ErrorText.empty())
        state.SkipWithError(plane.ErrorText.c_str());
}

// The 20 frames of a motion of `formula`, k = 1 .. 20, on `threads` threads.
void motion(benchmark::State& state, const char* formula, int threads)
{
    useThreads(threads);
    Plane plane(PlaneProfile::curveplot());
    prepare(plane, formula);
    ImplicitGrid grid(Width, Height);
    for (auto _ : state) {
        for (int k = 1; k <= 20; ++k) {
            plane.K = k;
            drawImplicitCurve(plane, grid);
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
    bestOfThree(benchmark::RegisterBenchmark("curveplot/implicit-frame/folium", implicitFrame, "x^3+y^3-9*x*y", 1))
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("curveplot/implicit-frame/folium/peer:bare-evaluation", bareEvaluation))
        ->Unit(benchmark::kMillisecond);
    const char* const trig = "sin(x)*cos(y)-0.2+k/100";
    bestOfThree(benchmark::RegisterBenchmark("curveplot/motion20/trig", motion, trig, 1))
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("curveplot/motion20/peer:folium", motion, "x^3+y^3-9*x*y", 1))
        ->Unit(benchmark::kMillisecond);
    for (const int threads : {1, 2, 4})
        bestOfThree(
            benchmark::RegisterBenchmark(("curveplot/implicit-frame/trig/threads:" + std::to_string(threads)).c_str(),
                                         implicitFrame, trig, threads))
            ->Unit(benchmark::kMillisecond);
    return runWithPeers(
        argc, argv,
        {{"curveplot/implicit-frame/folium", "curveplot/implicit-frame/folium/peer:bare-evaluation", 1.3},
         {"curveplot/motion20/trig", "curveplot/motion20/peer:folium", 2},
         {"curveplot/implicit-frame/trig/threads:2", "curveplot/implicit-frame/trig/threads:1", 1 / 1.7},
         {"curveplot/implicit-frame/trig/threads:4", "curveplot/implicit-frame/trig/threads:1", 1 / 3.5}});
}
