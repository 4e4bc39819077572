// The pace of a rolling at the track bar's fastest position (20 ms per step): ours waits
// for each tick blocked in the event loop; its peer handles events again and again without
// sleeping until the tick comes, as the rolling was first described. Both roll the default
// course (320 steps) on the real panel and plane window; the figures are the time between
// steps, the ticks per step (more than 1: steps were dropped), the steps that came late,
// and how busy the processor was during the rolling.
//
//   build/<dir>/bin/bench_wheeltrace [FILTER]   (offscreen; -platform xcb under a display)
#include "programs/wheeltrace/WheeltracePanel.h"

#include "PeerBench.h"

#include "ui/SuiteApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr int Interval = 20;  // ms at "max"

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Pace {
    long long steps = 0;
    long long ticks = 0;
    double msPerStep = 0;     // wall time of the rolling over its steps
    double longestStep = 0;   // ms between two consecutive steps
    int lateSteps = 0;        // steps more than half an interval after the one before
    double busyPercent = 0;   // processor time over wall time
};

// Runs `roll` and watches the steps through the timer's ticks: `stepsMade` is read at every
// tick, so the time between ticks at which it has grown is the time between steps.
Pace measure(TControl_Panel& panel, const std::function<long long()>& stepsMade, const std::function<void()>& roll)
{
    QElapsedTimer clock;
    std::vector<double> stepTimes;
    long long lastSteps = stepsMade();
    const QMetaObject::Connection watch = QObject::connect(&panel.timer(), &QTimer::timeout, [&] {
        const long long steps = stepsMade();
        if (steps != lastSteps)
            stepTimes.push_back(static_cast<double>(clock.nsecsElapsed()) * 1e-6);
        lastSteps = steps;
    });
    const long long stepsBefore = stepsMade(), ticksBefore = panel.tickCount();
    const double processorBefore = processorSeconds();
    clock.start();
    roll();
    const double wall = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    const double processor = processorSeconds() - processorBefore;
    QObject::disconnect(watch);

    Pace pace;
    pace.steps = stepsMade() - stepsBefore;
    pace.ticks = panel.tickCount() - ticksBefore;
    pace.busyPercent = 100 * processor / wall;
    for (std::size_t i = 1; i < stepTimes.size(); ++i) {
        const double gap = stepTimes[i] - stepTimes[i - 1];
        pace.longestStep = std::max(pace.longestStep, gap);
        if (gap > 1.5 * Interval)
            ++pace.lateSteps;
    }
    if (stepTimes.size() > 1)
        pace.msPerStep = (stepTimes.back() - stepTimes.front()) / static_cast<double>(stepTimes.size() - 1);
    return pace;
}

// The peer: the same steps, with a wait that spins through the event loop.
long long busySteps = 0;

void rollBusily(TControl_Panel& panel)
{
    panel.CircleDraw();
    Rolling rolling(panel.circle());
    do {
        rolling.showPosition();
        panel.plane().Repaint();
        panel.TickSeen = false;
        while (!panel.TickSeen)
            QCoreApplication::processEvents();
        rolling.moveOn();
        ++busySteps;
    } while (!rolling.Finished());
    rolling.drawEndFigure();
    panel.plane().Repaint();
}

// The drawing of one step (figure drawn, erased, fixed circle, repaint) without waiting.
double drawingMsPerStep(TControl_Panel& panel)
{
    panel.CircleDraw();
    Rolling rolling(panel.circle());
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    do {
        rolling.showPosition();
        panel.plane().Repaint();
        rolling.moveOn();
        ++steps;
    } while (!rolling.Finished());
    return static_cast<double>(clock.nsecsElapsed()) * 1e-6 / steps;
}

void waitForTheFastBeat(TControl_Panel& panel)
{
    // The timer starts at 1000 ms; its first tick sets the track bar's 20 ms.
    while (panel.tickCount() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void report(benchmark::State& state, const Pace& pace)
{
    state.counters["steps"] = static_cast<double>(pace.steps);
    state.counters["ticksPerStep"] = double(pace.ticks) / double(pace.steps);
    state.counters["msPerStep"] = pace.msPerStep;
    state.counters["longestStepMs"] = pace.longestStep;
    state.counters["lateSteps"] = pace.lateSteps;
    state.counters["busyPercent"] = pace.busyPercent;
}

void blockingRoll(benchmark::State& state, TControl_Panel& panel)
{
    for (auto _ : state) {
        waitForTheFastBeat(panel);
        report(state, measure(
                          panel, [&] { return panel.stepCount(); }, [&] { panel.Roll(); }));
    }
}

void spinningRoll(benchmark::State& state, TControl_Panel& panel)
{
    for (auto _ : state) {
        waitForTheFastBeat(panel);
        report(state, measure(
                          panel, [] { return busySteps; }, [&] { rollBusily(panel); }));
    }
}

void drawingOfOneStep(benchmark::State& state, TControl_Panel& panel)
{
    for (auto _ : state)
        state.counters["msPerStep"] = drawingMsPerStep(panel);
}

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform's notes (no raise, no size hints) are no figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    keepNumbersInTheCLocale();
    TControl_Panel panel;
    panel.show();

    // One rolling each: the figures are its pace, not its length.
    using Run = void (*)(benchmark::State&, TControl_Panel&);
    const std::pair<const char*, Run> runs[] = {{"wheeltrace/rolling20ms/blocking", blockingRoll},
                                                {"wheeltrace/rolling20ms/peer:spinning", spinningRoll},
                                                {"wheeltrace/drawingOfOneStep", drawingOfOneStep}};
    for (const auto& [name, roll] : runs)
        benchmark::RegisterBenchmark(name, roll, std::ref(panel))
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return runWithPeers(argc, argv, {});
}
