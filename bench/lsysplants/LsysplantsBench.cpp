// Figures for the L-system plants:
//  - "Plant 3" at 10 substitutions drawn by the program (growing on the screen, stoppable)
//    beside the same turtle walk drawn into a bare bitmap with no screen updates
//    (goal: at most 1.5 times as long);
//  - Substitute's time per character of its result for growing results (flat = linear).
//   bench_lsysplants [FILTER]
#include "programs/lsysplants/LsysplantsPanel.h"

#include "PeerBench.h"
#include "plane/Plane.h"

#include <QApplication>

#include <string>

namespace {

const char* const Plant3RuleF = "G-((F)+F)+G(+GF)-F";
const char* const Plant3RuleG = "GG";

std::string plant3(int n)
{
    std::string s = "F";
    for (int i = 0; i < n; ++i)
        s = Substitute(s, Plant3RuleF, Plant3RuleG);
    return s;
}

TurtleSettings plant3Settings() { return {22.5, stepLengthFor(11.0 / 26.0, 10), 0.0}; }

// The peer: the same walk into the bitmap, nothing shown and no events handled.
void bareWalk(benchmark::State& state, const std::string& s)
{
    Plane plane(PlaneProfile::lsysplants());
    plane.SetPlaneSize(900, 900);
    plane.SetWindow(-0.6, 0.6, -0.1, 1.1);
    for (auto _ : state) {
        RandomGenerator random;
        Turtle turtle(plant3Settings(), random);
        for (char c : s)
            if (const auto segment = turtle.Step(c))
                plane.DrawSegment({segment->fromX, segment->fromY}, {segment->toX, segment->toY}, 0, 0, 0);
    }
}

// Ours: the panel's TurtleDraw, with the picture growing in its window.
void programWalk(benchmark::State& state, TForm1& panel, const std::string& s)
{
    for (auto _ : state) {
        panel.plane().ClearPlane(255, 255, 255);
        panel.plane().SetWindow(-0.6, 0.6, -0.1, 1.1);
        panel.TurtleDraw(s, plant3Settings());
    }
}

// One round of the rules on the result of n - 1 rounds; per character of its result.
void substitute(benchmark::State& state)
{
    const std::string before = plant3(static_cast<int>(state.range(0)) - 1);
    std::string after;
    for (auto _ : state)
        after = Substitute(before, Plant3RuleF, Plant3RuleG);
    const double characters = static_cast<double>(after.size());
    state.counters["characters"] = characters;
    state.counters["perCharacter"] =
        benchmark::Counter(characters, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bufferPerResult"] = static_cast<double>(after.capacity()) / characters;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 panel;
    panel.show();
    QApplication::processEvents();

    const std::string s = plant3(10);
    const auto once = [](benchmark::internal::Benchmark* b) {
        bestOfThree(b)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("lsysplants/plant3n10/drawnGrowing", programWalk, std::ref(panel), std::cref(s)));
    once(benchmark::RegisterBenchmark("lsysplants/plant3n10/peer:bareBitmap", bareWalk, std::cref(s)));
    bestOfThree(benchmark::RegisterBenchmark("lsysplants/Substitute", substitute))
        ->DenseRange(5, 10)
        ->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv,
                        {{"lsysplants/plant3n10/drawnGrowing", "lsysplants/plant3n10/peer:bareBitmap", 1.5}});
}
