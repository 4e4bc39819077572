#pragma once

// The frame of every benchmark of the suite: Google Benchmark runs each figure three times
// and keeps the best (a loaded machine only ever adds time), then each of our figures is
// printed beside its peer's with their ratio and the goal.
//
//   int main(int argc, char** argv)
//   {
//       bestOfThree(benchmark::RegisterBenchmark("ours/level15", clickToPicture));
//       bestOfThree(benchmark::RegisterBenchmark("peer/QPainter/level15", qpainterFill));
//       return runWithPeers(argc, argv, {{"ours/level15", "peer/QPainter/level15", 0.25}});
//   }

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Three repetitions, reported as their best wall-clock time per iteration.
benchmark::internal::Benchmark* bestOfThree(benchmark::internal::Benchmark* benchmark);

struct PeerComparison {
    std::string ours;  // the names the two benchmarks were registered with
    std::string peer;
    double goal = 0;   // ours / peer should be at most this; 0 when there is no goal
};

// A figure of ours with a goal of its own: at most `seconds`. The figure and the goal are each
// printed in the unit they read best in (ns, µs or ms), with met or NOT MET.
struct TimeGoal {
    std::string ours;
    double seconds = 0;
};

// Runs what the command line selects (Google Benchmark's flags; a first argument without
// dashes is the filter, as `./suite bench FILTER` passes it), then one line per comparison
// whose two sides both ran. Returns the process's exit status.
int runWithPeers(int argc, char** argv, const std::vector<PeerComparison>& comparisons);

// The same, with a line per time goal whose figure ran: the figure beside its goal.
int runWithGoals(int argc, char** argv, const std::vector<PeerComparison>& comparisons,
                 const std::vector<TimeGoal>& goals);
