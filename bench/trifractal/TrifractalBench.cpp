// Prints the time from the click on Draw at level 15 (14,348,907 triangles) to the
// picture on the screen beside QPainter filling the same triangles on a QImage of the
// same size, and their ratio (the goal is at most 0.25). The two alternate; each run
// shows wall-clock and processor time, the last line the best of all runs (a loaded
// machine only ever adds time).
//   bench_trifractal [repetitions]
#include "programs/trifractal/ControlPanel.h"

#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Level = 15;

struct Seconds {
    double wall, processor;
};

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Seconds secondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    const double startProcessor = processorSeconds();
    work();
    return {std::chrono::duration<double>(Clock::now() - start).count(), processorSeconds() - startProcessor};
}

// The program's recursion, handing each triangle's pixels to QPainter.
void fillWithQPainter(QPainter& painter, const Plane& plane, const WorldPoint& p1, const WorldPoint& p2,
                      const WorldPoint& p3, int level)
{
    if (level == 0) {
        const QPoint points[3] = {{plane.WorldToPixelX(p1.x), plane.WorldToPixelY(p1.y)},
                                  {plane.WorldToPixelX(p2.x), plane.WorldToPixelY(p2.y)},
                                  {plane.WorldToPixelX(p3.x), plane.WorldToPixelY(p3.y)}};
        painter.drawPolygon(points, 3);
        return;
    }
    const auto mid = [](const WorldPoint& a, const WorldPoint& b) {
        return WorldPoint{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0};
    };
    const WorldPoint m12 = mid(p1, p2), m23 = mid(p2, p3), m13 = mid(p1, p3);
    fillWithQPainter(painter, plane, p1, m12, m13, level - 1);
    fillWithQPainter(painter, plane, m12, p2, m23, level - 1);
    fillWithQPainter(painter, plane, m13, m23, p3, level - 1);
}

Seconds clickToPicture(TControlPanel& panel)
{
    auto* draw = panel.findChild<QPushButton*>(QStringLiteral("Button1"));
    return secondsOf([&] {
        draw->click();
        QApplication::processEvents();  // the paint that may have been queued
    });
}

Seconds qpainterFill(const Plane& plane)
{
    QImage image(plane.Width(), plane.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    return secondsOf([&] { fillWithQPainter(painter, plane, {0, 0, 0}, {680, 0, 0}, {340, 680, 0}, Level); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // keep the figures alone
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    TControlPanel panel;
    panel.show();
    panel.findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue(Level);
    QApplication::processEvents();
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    Seconds bestOurs{Infinite, Infinite}, bestQt{Infinite, Infinite};
    for (int r = 0; r < repetitions; ++r) {
        const Seconds ours = clickToPicture(panel);
        const Seconds qt = qpainterFill(panel.plane());
        std::printf("trifractal level 15, click to picture %7.3f s (cpu %7.3f s)   QPainter, same triangles %7.3f s "
                    "(cpu %7.3f s)   ratio %.3f\n",
                    ours.wall, ours.processor, qt.wall, qt.processor, ours.wall / qt.wall);
        bestOurs = {std::min(bestOurs.wall, ours.wall), std::min(bestOurs.processor, ours.processor)};
        bestQt = {std::min(bestQt.wall, qt.wall), std::min(bestQt.processor, qt.processor)};
    }
    std::printf("best of %d: click to picture %.3f s, QPainter %.3f s, ratio %.3f (cpu %.3f) -- goal <= 0.25\n",
                repetitions, bestOurs.wall, bestQt.wall, bestOurs.wall / bestQt.wall,
                bestOurs.processor / bestQt.processor);
    return 0;
}
