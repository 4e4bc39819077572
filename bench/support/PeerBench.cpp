/*
 * Runs the registered benchmarks and sets their best times beside those of their peers or beside
 * fixed goals. The command line goes to Google Benchmark, whose results reach the reporter group
 * by group as the benchmarks run; it prints the chosen rows and stores their times in seconds
 * under the benchmark's name. When the runs are over, Finalize looks those names up and prints the
 * ratios, then the time goals. A missed goal changes only the printed word, not the exit status.
 */
#include "PeerBench.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

namespace {

constexpr const char* BestStatistic = "best";

// Needs at least one value, since the result of min_element is dereferenced.
double best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

struct TimeUnit {
    const char* name;
    double perSecond;
};

// The unit a time reads best in: one to a thousand of it (12 ns, 3.5 µs, 50 ms).
TimeUnit unitFor(double seconds)
{
    // The bounds are strict, so exactly 1e-6 s is shown in microseconds and exactly 1e-3 s as 1
    // ms.
    if (seconds < 1e-6)
        return {"ns", 1e9};
    if (seconds < 1e-3)
        return {"\u00b5s", 1e6};
    return {"ms", 1e3};
}

// The console table as usual, and each benchmark's best time kept for the ratios.
class PeerReporter : public benchmark::ConsoleReporter {
public:
    PeerReporter(const std::vector<PeerComparison>& comparisons, const std::vector<TimeGoal>& goals)
        : ConsoleReporter(OO_Tabular), comparisons_(comparisons), goals_(goals)
    {
    }

    // Only the best of the repetitions is shown; the mean and spread of three runs on a
    // shared machine say little.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            // A benchmark run without repetitions has no "best" row, so its one plain run is let
            // through in its place. Failed runs are let through too, so that their error is seen,
            // but they leave no time behind.
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!run.error_occurred && !single && run.aggregate_name != BestStatistic)
                continue;
            shown.push_back(run);
            // The adjusted time is per iteration and in the run's own unit; dividing by the
            // multiplier gives seconds (50 ms / 1000 = 0.05). The key is the bare function name
            // because the full one carries suffixes such as "/iterations:1", which would not match
            // the names in the comparisons.
            if (!run.error_occurred)
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        bool header = false;
        // Four is the length of the headings "ours" and "peer", the least width of their columns.
        int oursWidth = 4, peerWidth = 4;
        for (const PeerComparison& c : comparisons_) {
            oursWidth = std::max(oursWidth, static_cast<int>(c.ours.size()));
            peerWidth = std::max(peerWidth, static_cast<int>(c.peer.size()));
        }
        for (const PeerComparison& c : comparisons_) {
            const auto ours = seconds_.find(c.ours), peer = seconds_.find(c.peer);
            // A side that the filter left out or that failed has no time, so the pair is passed
            // over; the header waits for the first pair that has both.
            if (ours == seconds_.end() || peer == seconds_.end())
                continue;
            if (!header)
                std::printf("\n%-*s  %-*s  %8s  %s\n", oursWidth, "ours", peerWidth, "peer", "ratio", "goal");
            header = true;
            // 30 ms against a peer's 200 ms gives 0.150, which meets a goal of 0.25.
            const double ratio = ours->second / peer->second;
            std::printf("%-*s  %-*s  %8.3f", oursWidth, c.ours.c_str(), peerWidth, c.peer.c_str(), ratio);
            if (c.goal > 0)
                std::printf("  <= %.2f %s", c.goal, ratio <= c.goal ? "met" : "NOT MET");
            std::printf("\n");
        }
        printGoals();
        std::fflush(stdout);
    }

private:
    void printGoals() const
    {
        bool header = false;
        int oursWidth = 4;
        for (const TimeGoal& goal : goals_)
            oursWidth = std::max(oursWidth, static_cast<int>(goal.ours.size()));
        for (const TimeGoal& goal : goals_) {
            const auto ours = seconds_.find(goal.ours);
            if (ours == seconds_.end())
                continue;
            if (!header)
                std::printf("\n%-*s  %10s  %s\n", oursWidth, "ours", "time", "goal");
            header = true;
            // Each in its own unit: a figure far below its goal keeps its digits.
            const TimeUnit unit = unitFor(ours->second), goalUnit = unitFor(goal.seconds);
            // The verdict compares plain seconds; the units affect only the print, so 0.0123 s
            // against 0.05 s reads "12.30 ms  <= 50 ms met".
            std::printf("%-*s  %7.2f %s  <= %g %s %s\n", oursWidth, goal.ours.c_str(), ours->second * unit.perSecond,
                        unit.name, goal.seconds * goalUnit.perSecond, goalUnit.name,
                        ours->second <= goal.seconds ? "met" : "NOT MET");
        }
    }

    std::vector<PeerComparison> comparisons_;
    std::vector<TimeGoal> goals_;
    std::map<std::string, double> seconds_;
};

}  // namespace

benchmark::internal::Benchmark* bestOfThree(benchmark::internal::Benchmark* benchmark)
{
    return benchmark->Repetitions(3)->ComputeStatistics(BestStatistic, best)->UseRealTime();
}

int runWithPeers(int argc, char** argv, const std::vector<PeerComparison>& comparisons)
{
    return runWithGoals(argc, argv, comparisons, {});
}

int runWithGoals(int argc, char** argv, const std::vector<PeerComparison>& comparisons,
                 const std::vector<TimeGoal>& goals)
{
    std::vector<std::string> arguments(argv, argv + argc);
    // A first argument of "zoom" becomes "--benchmark_filter=zoom"; one that starts with a dash is
    // passed on as it is.
    if (arguments.size() > 1 && !std::string_view(arguments[1]).starts_with("-"))
        arguments[1] = "--benchmark_filter=" + arguments[1];
    // The pointers lead into the strings of arguments, which must therefore stay unchanged and
    // alive while they are in use.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    int count = static_cast<int>(pointers.size());
    // Initialize takes out the flags it knows and lowers count, so whatever remains after the
    // program name is unrecognized and ends the run with status 2.
    benchmark::Initialize(&count, pointers.data());
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data()))
        return 2;
    PeerReporter reporter(comparisons, goals);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
