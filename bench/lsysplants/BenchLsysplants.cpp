// Figures for the L-system plants:
//  - "Plant 3" at 10 substitutions drawn by the program (growing on the screen, stoppable)
//    beside the same turtle walk drawn into a bare bitmap with no screen updates;
//  - Substitute's time per character of its result for growing results (flat = linear).
#include "programs/lsysplants/ControlPanel.h"

#include "plane/Plane.h"
#include "ui/PlaneWindow.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Wall-clock and processor time of one run; the processor time is the steadier figure on
// a machine shared with other work.
struct Timing {
    double wall = 1e300;
    double cpu = 1e300;
};

class Stopwatch {
public:
    Timing elapsed() const
    {
        return {std::chrono::duration<double>(Clock::now() - wall_).count(), double(std::clock() - cpu_) / CLOCKS_PER_SEC};
    }

private:
    Clock::time_point wall_ = Clock::now();
    std::clock_t cpu_ = std::clock();
};

Timing bestOf(Timing a, Timing b) { return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)}; }

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const char* const Plant3RuleF = "G-((F)+F)+G(+GF)-F";
const char* const Plant3RuleG = "GG";

std::string plant3(int n)
{
    std::string s = "F";
    for (int i = 0; i < n; ++i)
        s = Substitute(s, Plant3RuleF, Plant3RuleG);
    return s;
}

TurtleSettings plant3Settings() { return {22.5, StepLengthFor(11.0 / 26.0, 10), 0.0}; }

// The peer: the same walk into the bitmap, nothing shown and no events handled.
Timing bareWalk(const std::string& s)
{
    Plane plane(PlaneProfile::lsysplants());
    plane.SetPlaneSize(900, 900);
    plane.SetWindow(-0.6, 0.6, -0.1, 1.1);
    RandomGenerator random;
    Turtle turtle(plant3Settings(), random);
    const Stopwatch stopwatch;
    for (char c : s)
        if (const auto segment = turtle.Step(c))
            plane.DrawSegment({segment->fromX, segment->fromY}, {segment->toX, segment->toY}, 0, 0, 0);
    return stopwatch.elapsed();
}

// Ours: the panel's TurtleDraw, with the picture growing in its window.
Timing programWalk(TForm1& panel, const std::string& s)
{
    panel.plane().ClearPlane(255, 255, 255);
    panel.plane().SetWindow(-0.6, 0.6, -0.1, 1.1);
    const Stopwatch stopwatch;
    panel.TurtleDraw(s, plant3Settings());
    return stopwatch.elapsed();
}

template <typename F>
double best(int runs, F&& f)
{
    double result = 1e300;
    for (int i = 0; i < runs; ++i)
        result = std::min(result, f());
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 panel;
    panel.show();
    QApplication::processEvents();

    const std::string s = plant3(10);
    std::printf("Plant 3, n = 10: %zu characters\n", s.size());
    // Alternated and the best of each kept, so that a busy machine hurts both alike.
    Timing peer, ours;
    for (int run = 0; run < 5; ++run) {
        peer = bestOf(peer, bareWalk(s));
        ours = bestOf(ours, programWalk(panel, s));
    }
    std::printf("                                                   wall clock   processor\n");
    std::printf("  drawn into the bitmap, no screen updates (peer): %8.3f s  %8.3f s\n", peer.wall, peer.cpu);
    std::printf("  drawn by lsysplants, growing on the screen:      %8.3f s  %8.3f s\n", ours.wall, ours.cpu);
    std::printf("  lsysplants / peer (goal <= 1.5):                 %8.2f    %8.2f\n", ours.wall / peer.wall,
                ours.cpu / peer.cpu);

    std::printf("Substitute, Plant 3 rules, one round (time per character of the result; flat = linear):\n");
    std::string before = "F";
    for (int n = 1; n <= 10; ++n) {
        std::string after;
        const double seconds = best(3, [&] {
            const auto start = Clock::now();
            after = Substitute(before, Plant3RuleF, Plant3RuleG);
            return secondsSince(start);
        });
        if (n >= 5)
            std::printf("  n = %2d: %9zu characters %9.3f ms %6.2f ns/character, buffer %.2f x the result\n", n,
                        after.size(), seconds * 1e3, seconds * 1e9 / double(after.size()),
                        double(after.capacity()) / double(after.size()));
        before = std::move(after);
    }
    return 0;
}
