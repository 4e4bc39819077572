/*
 * Times the redraw of Button1's picture after one wheel notch and holds the best of three to
 * RedrawGoalSeconds.
 */
#include "programs/familyplot/FamilyplotPanel.h"
#include "ZoomBench.h"

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    bestOfThree(benchmark::RegisterBenchmark("zoom/familyplot", [](benchmark::State& state) {
        redrawAfterOneNotch<TControl_Panel>(state, "Button1");
    }))->Unit(benchmark::kMillisecond);
    return runWithGoals(argc, argv, {}, {{"zoom/familyplot", RedrawGoalSeconds}});
}
