// A default levelsets picture (500 x 500, two passes: 500,000 evaluations and the edge mask
// twice) beside the bare evaluation of the same formula at the same 500,000 points
// (goal: at most 1.5 times as long), both on one thread (SUITE_THREADS=1). Then the drawing
// on 2 and on 4 threads beside the same on one: the grid's bands on several cores (goals:
// 1.7 and 3.5 times as fast, that is at most 0.59 and 0.29 of the time on one thread), and
// what the machine itself gives: the bare evaluation with its rows cut into equal parts, one
// per plain thread. Where that falls short of the goals too, the cores share what they run
// on (a virtual machine's cores often do). On a shared machine pin the process to distinct cores:
//   taskset -c 2-5 bench_levelsets threads
//   bench_levelsets [FILTER]
#include "programs/levelsets/LevelCommands.h"

#include "PeerBench.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const DefaultFormula = "(x/2+y/3)^4-x^2*y";

struct DefaultPicture {
    Plane plane{PlaneProfile::levelsets()};
    PostfixProgram program;

    DefaultPicture()
    {
        plane.SetPlaneSize(PlaneImage::Image1, 500, 500);
        plane.SetPlaneSize(PlaneImage::Image2, 500, 500);
        readWindow(plane, {"-1", "3", "-0.5", "3.5"});
        setPixelSteps(plane);
        std::string error;
        plane.CompileExpression(DefaultFormula, error, program);
        plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    }
};

// The peer: the sample points of both passes and nothing else.
double bareEvaluation(DefaultPicture& picture)
{
    Plane& plane = picture.plane;
    std::string error;
    double sum = 0;
    for (int pass = 0; pass < 2; ++pass) {
        plane.Y = plane.Y2;
        for (int r = 0; r < 500; ++r) {
            plane.X = plane.X1;
            for (int c = 0; c < 500; ++c) {
                sum += plane.EvaluateExpression(picture.program, error);
                plane.X = static_cast<double>(static_cast<long double>(plane.X) + plane.HX);
            }
            plane.Y = static_cast<double>(static_cast<long double>(plane.Y) - plane.HY);
        }
    }
    return sum;
}

// Ours: the drawing as "Draw" runs it after the panel was read, with or without letting
// events in after every row.
double wholeDrawing(DefaultPicture& picture, const RowCheck& afterRow)
{
    Plane& plane = picture.plane;
    plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane.FillPlane(PlaneImage::Image2, 255, 255, 255);
    BandGrid grid(plane.Width(), plane.Height());
    if (drawZeroLevel(plane, picture.program, grid, afterRow))
        drawAllLevels(plane, picture.program, grid, afterRow);
    return plane.Image1().pixel(250, 250).B;
}

DefaultPicture& picture()
{
    static DefaultPicture shared;
    return shared;
}

void bare(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bareEvaluation(picture()));
}

// The bare evaluation's rows of both passes in `threads` equal parts, one per thread: the
// machine's own gain from its cores, with no band and nothing shared but the program. The
// threads are started before the timing and wait awake for each run, so that neither a
// thread's start nor the system's wake-up is timed.
class BareOnThreads {
public:
    explicit BareOnThreads(int threads) : threads_(threads), sums_(static_cast<std::size_t>(threads) * 8)
    {
        for (int t = 1; t < threads; ++t)
            crew_.emplace_back([this, t] {
                for (unsigned seen = 0;;) {
                    unsigned now;
                    while ((now = round_.load(std::memory_order_acquire)) == seen) {}
                    if (now == Stop)
                        return;
                    seen = now;
                    part(t);
                    done_.fetch_add(1, std::memory_order_release);
                }
            });
    }

    ~BareOnThreads()
    {
        round_.store(Stop, std::memory_order_release);
        for (std::thread& thread : crew_)
            thread.join();
    }

    double run()
    {
        done_.store(0, std::memory_order_relaxed);
        round_.fetch_add(1, std::memory_order_release);
        part(0);
        while (done_.load(std::memory_order_acquire) < threads_ - 1) {}
        double sum = 0;
        for (const double s : sums_)
            sum += s;
        return sum;
    }

private:
    static constexpr unsigned Stop = ~0u;

    void part(int t)
    {
        const DefaultPicture& shared = picture();
        VariableBlock variables = shared.plane.variables();
        std::string error;
        double sum = 0;
        const int first = 500 * t / threads_, last = 500 * (t + 1) / threads_;
        for (int pass = 0; pass < 2; ++pass) {
            for (int r = first; r < last; ++r) {
                variables.Y = shared.plane.Y2 - r * shared.plane.HY;
                for (int c = 0; c < 500; ++c) {
                    variables.X = shared.plane.X1 + c * shared.plane.HX;
                    sum += EvaluateExpression(shared.program, error, variables);
                }
            }
        }
        sums_[static_cast<std::size_t>(t) * 8] = sum;  // a cache line each
    }

    const int threads_;
    std::vector<double> sums_;
    std::vector<std::thread> crew_;
    std::atomic<unsigned> round_{0};
    std::atomic<int> done_{0};
};

void bareOnThreads(benchmark::State& state, int threads)
{
    BareOnThreads bare(threads);
    for (auto _ : state)
        benchmark::DoNotOptimize(bare.run());
}

// The grids of what follows run on this many threads, as a user sets them.
void useThreads(int threads) { ::setenv("SUITE_THREADS", std::to_string(threads).c_str(), 1); }

void drawing(benchmark::State& state)
{
    useThreads(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(wholeDrawing(picture(), {}));
}

void drawingOnThreads(benchmark::State& state, int threads)
{
    useThreads(threads);
    for (auto _ : state)
        benchmark::DoNotOptimize(wholeDrawing(picture(), {}));
}

void drawingLettingEventsIn(benchmark::State& state)
{
    useThreads(1);
    const RowCheck pump = [] {
        QCoreApplication::processEvents();
        return true;
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(wholeDrawing(picture(), pump));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        bestOfThree(benchmark::RegisterBenchmark(name, run))->Unit(benchmark::kMillisecond);
    };
    add("levelsets/default500/drawing", drawing);
    add("levelsets/default500/drawingLettingEventsIn", drawingLettingEventsIn);
    add("levelsets/default500/peer:bareEvaluation", bare);
    for (const int threads : {1, 2, 4}) {
        const std::string count = std::to_string(threads);
        bestOfThree(benchmark::RegisterBenchmark(("levelsets/default500/threads:" + count).c_str(), drawingOnThreads,
                                                 threads))
            ->Unit(benchmark::kMillisecond);
        bestOfThree(
            benchmark::RegisterBenchmark(("levelsets/default500/machine:bareEvaluation/threads:" + count).c_str(),
                                         bareOnThreads, threads))
            ->Unit(benchmark::kMillisecond);
    }
    return runWithPeers(argc, argv,
                        {{"levelsets/default500/drawing", "levelsets/default500/peer:bareEvaluation", 1.5},
                         {"levelsets/default500/drawingLettingEventsIn", "levelsets/default500/peer:bareEvaluation",
                          1.5},
                         {"levelsets/default500/threads:2", "levelsets/default500/threads:1", 1 / 1.7},
                         {"levelsets/default500/threads:4", "levelsets/default500/threads:1", 1 / 3.5},
                         {"levelsets/default500/machine:bareEvaluation/threads:2",
                          "levelsets/default500/machine:bareEvaluation/threads:1", 0},
                         {"levelsets/default500/machine:bareEvaluation/threads:4",
                          "levelsets/default500/machine:bareEvaluation/threads:1", 0}});
}
