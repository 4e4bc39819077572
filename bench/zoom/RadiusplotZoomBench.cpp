/*
 * Times one wheel notch's redraw of Button1's picture; app comes first because the panel needs a
 * QApplication.
 */
#include "programs/radiusplot/RadiusplotPanel.h"
#include "ZoomBench.h"

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    bestOfThree(benchmark::RegisterBenchmark("zoom/radiusplot", [](benchmark::State& state) {
        redrawAfterOneNotch<TControl_Panel>(state, "Button1");
    }))->Unit(benchmark::kMillisecond);
    return runWithGoals(argc, argv, {}, {{"zoom/radiusplot", RedrawGoalSeconds}});
}
