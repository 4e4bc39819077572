/*
 * Times the redraw after one wheel notch on two panels, each with its own goal.
 */
#include "ZoomBench.h"
#include "programs/levelsets/LevelsetsPanel.h"
#include "programs/levelsets/ZerosetPanel.h"

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    // Both panel classes are called TControl_Panel, so the namespace decides which one is
    // measured.
    bestOfThree(benchmark::RegisterBenchmark("zoom/levelsets", [](benchmark::State& state) {
        redrawAfterOneNotch<levelsets::TControl_Panel>(state, "Button1");
    }))->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("zoom/zeroset", [](benchmark::State& state) {
        redrawAfterOneNotch<zeroset::TControl_Panel>(state, "Button1");
    }))->Unit(benchmark::kMillisecond);
    return runWithGoals(argc, argv, {}, {{"zoom/levelsets", RedrawGoalSeconds}, {"zoom/zeroset", RedrawGoalSeconds}});
}
