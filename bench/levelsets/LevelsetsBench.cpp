// A default levelsets picture (500 x 500, two passes: 500,000 evaluations and the edge mask
// twice) beside the bare evaluation of the same formula at the same 500,000 points
// (goal: at most 1.5 times as long), both on one thread (SUITE_THREADS=1). Then the drawing
// on 2 and on 4 threads beside the same on one: the grid's bands on several cores (goals:
// 1.7 and 3.5 times as fast, that is at most 0.59 and 0.29 of the time on one thread). On a
// shared machine pin the process to distinct cores:
//   taskset -c 2-5 bench_levelsets threads
//   bench_levelsets [FILTER]
#include "programs/levelsets/LevelCommands.h"

#include "PeerBench.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string>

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
    for (const int threads : {1, 2, 4})
        bestOfThree(benchmark::RegisterBenchmark(("levelsets/default500/threads:" + std::to_string(threads)).c_str(),
                                                 drawingOnThreads, threads))
            ->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv,
                        {{"levelsets/default500/drawing", "levelsets/default500/peer:bareEvaluation", 1.5},
                         {"levelsets/default500/drawingLettingEventsIn", "levelsets/default500/peer:bareEvaluation",
                          1.5},
                         {"levelsets/default500/threads:2", "levelsets/default500/threads:1", 1 / 1.7},
                         {"levelsets/default500/threads:4", "levelsets/default500/threads:1", 1 / 3.5}});
}
