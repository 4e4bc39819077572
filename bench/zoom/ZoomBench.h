#pragma once

// The redraw after one wheel notch over a program's default picture: the panel offscreen,
// its default command drawn once, then every iteration one notch in or out about the
// picture's centre, which rewrites the window fields and replays the command. Pauses take
// no time (as under --no-wait): the figure is the drawing's, not the animation's. Grids
// are evaluated on one core.

#include "bench/support/PeerBench.h"
#include "ui/PlaneWindow.h"
#include "ui/ScriptMode.h"

#include <QAbstractButton>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

// Under 50 ms on one core.
inline constexpr double RedrawGoalSeconds = 0.050;

template <typename Panel>
void redrawAfterOneNotch(benchmark::State& state, const char* drawButton)
{
    Panel panel;
    panel.show();
    if (auto* button = qobject_cast<QAbstractButton*>(findControl(QString::fromLatin1(drawButton))))
        button->click();
    PlaneWindow& window = *panel.Draw2D;
    window.hide();
    const QPoint centre(window.shownBitmap().width() / 2, window.shownBitmap().height() / 2);
    int notch = 1;
    for (auto _ : state) {
        window.turnWheel(centre, notch);
        notch = -notch;
    }
}

// The application, offscreen and on one core, with pauses that take no time.
class BenchApplication {
public:
    BenchApplication(int& argc, char** argv)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SUITE_THREADS", "1", 1);
        app_ = std::make_unique<QApplication>(argc, argv);
        noWait_ = std::make_unique<ScriptSession>(std::vector<ScriptAction>{{ScriptAction::Kind::NoWait, {}, {}}},
                                                  std::cout, std::cerr);
        noWait_->run();
    }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<ScriptSession> noWait_;
};
