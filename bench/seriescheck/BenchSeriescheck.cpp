// Figures for the series check:
//  - the alternating series of 4/(2*n+1), graph off, 16,777,217 terms summed by the panel's
//    Sečítej beside the bare evaluation of the term 16,777,217 times (goal: at most 1.2 x);
//  - how long the panel takes to answer Stop during a summation that never settles
//    (goal: within a tenth of a second).
#include "programs/seriescheck/SeriesForm.h"

#include "plane/Plane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long Terms = 16'777'217;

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

volatile float sink;

// The peer: the term evaluated for N = 0, 1, 2, ... as often as the summation takes it,
// nothing else.
Timing bareEvaluation()
{
    Plane32 plane(PlaneProfile::seriescheck());
    plane.CompileExpression("4/(2*n+1)", plane.ErrorText, plane.Program);
    float total = 0;
    const Stopwatch stopwatch;
    for (long i = 0; i < Terms; ++i) {
        plane.N = static_cast<float>(i);
        total += plane.EvaluateExpression(plane.Program, plane.ErrorText);
    }
    const Timing timing = stopwatch.elapsed();
    sink = total;
    return timing;
}

void setUp(TForm1& panel, const char* sign, const char* term)
{
    panel.findChild<QComboBox*>("ComboBox1")->setEditText(QString::fromUtf8(sign));
    panel.findChild<QComboBox*>("ComboBox2")->setEditText(QString::fromUtf8(term));
    panel.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
}

Timing panelSummation(TForm1& panel)
{
    setUp(panel, "(-1)^n", "4/(2*n+1)");
    const Stopwatch stopwatch;
    panel.findChild<QPushButton*>("Button2")->click();
    const Timing timing = stopwatch.elapsed();
    if (panel.summation().p != Terms)
        std::printf("  (unexpected: %lld terms)\n", static_cast<long long>(panel.summation().p));
    return timing;
}

// A click on Stop is queued 200 ms into a summation of 1 - 1 + 1 - ..., which never
// settles; the answer time runs from the moment the click was due to the verdict.
double stopAnswer(TForm1& panel)
{
    setUp(panel, "(-1)^n", "1");
    QElapsedTimer clock;
    qint64 due = 0;
    QTimer::singleShot(200, &panel, [&] { panel.findChild<QPushButton*>("Button1")->click(); });
    clock.start();
    due = 200'000'000;
    panel.findChild<QPushButton*>("Button2")->click();
    return double(clock.nsecsElapsed() - due) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 panel;
    panel.show();
    QApplication::processEvents();

    // Alternated and the best of each kept, so that a busy machine hurts both alike.
    Timing peer, ours;
    for (int run = 0; run < 5; ++run) {
        peer = bestOf(peer, bareEvaluation());
        ours = bestOf(ours, panelSummation(panel));
    }
    std::printf("(-1)^n * 4/(2*n+1), graph off, %ld terms          wall clock   processor\n", Terms);
    std::printf("  the term evaluated %ld times (peer):      %8.3f s  %8.3f s\n", Terms, peer.wall, peer.cpu);
    std::printf("  summed by seriescheck's Sečítej:                %8.3f s  %8.3f s\n", ours.wall, ours.cpu);
    std::printf("  seriescheck / peer (goal <= 1.2):               %8.2f    %8.2f\n", ours.wall / peer.wall,
                ours.cpu / peer.cpu);

    double worst = 0;
    for (int run = 0; run < 5; ++run)
        worst = std::max(worst, stopAnswer(panel));
    std::printf("Stop during a summation: answered within %.4f s at worst of 5 (goal <= 0.1 s)\n", worst);
    return 0;
}
