/*
 * Times the redraw after one wheel notch for the pictures of ButtonF and Button0, each as the best
 * of three.
 */
#include "CurveplotPanel.h"
#include "ZoomBench.h"

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    bestOfThree(benchmark::RegisterBenchmark("zoom/curveplot/graph", [](benchmark::State& state) {
        redrawAfterOneNotch<TControl_Panel>(state, "ButtonF");
    }))->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("zoom/curveplot/implicit", [](benchmark::State& state) {
        redrawAfterOneNotch<TControl_Panel>(state, "Button0");
    }))->Unit(benchmark::kMillisecond);
    // Goals are looked up by name, so these strings must equal the registered ones.
    return runWithGoals(argc, argv, {},
                        {{"zoom/curveplot/graph", RedrawGoalSeconds}, {"zoom/curveplot/implicit", RedrawGoalSeconds}});
}
