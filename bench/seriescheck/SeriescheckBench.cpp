// Figures for the series check:
//  - the alternating series of 4/(2*n+1), graph off, 16,777,217 terms summed by the panel's
//    Sečítej beside the bare evaluation of the term 16,777,217 times (goal: at most 1.2 x);
//  - how long the panel takes to answer Stop during a summation that never settles
//    (goal: within a tenth of a second, at worst of five).
//   bench_seriescheck [FILTER]
#include "programs/seriescheck/SeriescheckPanel.h"

#include "PeerBench.h"
#include "plane/Plane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr long Terms = 16'777'217;

// The peer: the term evaluated for N = 0, 1, 2, ... as often as the summation takes it,
// nothing else.
void bareEvaluation(benchmark::State& state)
{
    Plane32 plane(PlaneProfile::seriescheck());
    plane.CompileExpression("4/(2*n+1)", plane.ErrorText, plane.Program);
    for (auto _ : state) {
        float total = 0;
        for (long i = 0; i < Terms; ++i) {
            plane.N = static_cast<float>(i);
            total += plane.EvaluateExpression(plane.Program, plane.ErrorText);
        }
        benchmark::DoNotOptimize(total);
    }
}

void setUp(TForm1& panel, const char* sign, const char* term)
{
    panel.findChild<QComboBox*>("ComboBox1")->setEditText(QString::fromUtf8(sign));
    panel.findChild<QComboBox*>("ComboBox2")->setEditText(QString::fromUtf8(term));
    panel.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
}

void panelSummation(benchmark::State& state, TForm1& panel)
{
    setUp(panel, "(-1)^n", "4/(2*n+1)");
    for (auto _ : state)
        panel.findChild<QPushButton*>("Button2")->click();
    if (panel.summation().p != Terms)
        state.SkipWithError("the summation did not take every term");
}

// A click on Stop is queued 200 ms into a summation of 1 - 1 + 1 - ..., which never
// settles; the answer time runs from the moment the click was due to the verdict.
double stopAnswer(TForm1& panel)
{
    setUp(panel, "(-1)^n", "1");
    QElapsedTimer clock;
    QTimer::singleShot(200, &panel, [&] { panel.findChild<QPushButton*>("Button1")->click(); });
    clock.start();
    const qint64 due = 200'000'000;
    panel.findChild<QPushButton*>("Button2")->click();
    return double(clock.nsecsElapsed() - due) / 1e9;
}

void worstStopAnswer(benchmark::State& state, TForm1& panel)
{
    double worst = 0;
    for (auto _ : state)
        for (int run = 0; run < 5; ++run)
            worst = std::max(worst, stopAnswer(panel));
    state.counters["worstAnswerSeconds"] = worst;
    state.counters["goalSeconds"] = 0.1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 panel;
    panel.show();
    QApplication::processEvents();

    const auto once = [](benchmark::internal::Benchmark* b) {
        bestOfThree(b)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("seriescheck/alternating16M/summed", panelSummation, std::ref(panel)));
    once(benchmark::RegisterBenchmark("seriescheck/alternating16M/peer:bareEvaluation", bareEvaluation));
    benchmark::RegisterBenchmark("seriescheck/stopDuringSummation", worstStopAnswer, std::ref(panel))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv,
                        {{"seriescheck/alternating16M/summed", "seriescheck/alternating16M/peer:bareEvaluation", 1.2}});
}
