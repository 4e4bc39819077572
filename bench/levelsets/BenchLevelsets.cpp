// A default levelsets picture (500 x 500, two passes: 500,000 evaluations and the edge mask
// twice) beside the bare evaluation of the same formula at the same 500,000 points.
// Prints the best of a few runs of each and their ratio (goal: at most 1.5).
//   bench_levelsets [runs]
#include "programs/levelsets/LevelSteps.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
        ReadWindow(plane, {"-1", "3", "-0.5", "3.5"});
        SetPixelSteps(plane);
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
    if (DrawZeroLevel(plane, picture.program, grid, afterRow))
        DrawAllLevels(plane, picture.program, grid, afterRow);
    return plane.Image1().pixel(250, 250).B;
}

// Seconds of one run.
double timed(const std::function<double()>& run)
{
    static volatile double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    sink = sink + run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    DefaultPicture picture;

    const RowCheck pump = [] {
        QCoreApplication::processEvents();
        return true;
    };
    // Interleaved, so that a busy machine slows all three alike; the best run of each.
    double bare = 1e300, drawing = 1e300, pumped = 1e300;
    for (int i = 0; i < runs; ++i) {
        bare = std::min(bare, timed([&] { return bareEvaluation(picture); }));
        drawing = std::min(drawing, timed([&] { return wholeDrawing(picture, {}); }));
        pumped = std::min(pumped, timed([&] { return wholeDrawing(picture, pump); }));
    }

    std::printf("levelsets, default picture %s over -1..3 x -0.5..3.5, 500 x 500, best of %d runs\n", DefaultFormula, runs);
    std::printf("  bare evaluation of the 500,000 points (peer):        %8.2f ms\n", bare * 1e3);
    std::printf("  whole drawing, both passes (ours):                   %8.2f ms   ratio %.2f\n", drawing * 1e3, drawing / bare);
    std::printf("  whole drawing, events let in after every row (ours): %8.2f ms   ratio %.2f\n", pumped * 1e3, pumped / bare);
    std::printf("  goal: ratio at most 1.5\n");
    return 0;
}
