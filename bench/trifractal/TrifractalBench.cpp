// The time from the click on Draw at level 15 (14,348,907 triangles) to the picture on
// the screen, beside QPainter filling the same triangles on a QImage of the same size
// (goal: at most 0.25 of it).
//   bench_trifractal [FILTER]
#include "programs/trifractal/TrifractalPanel.h"

#include "PeerBench.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPushButton>

#include <functional>

namespace {

constexpr int Level = 15;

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

void clickToPicture(benchmark::State& state, TControlPanel& panel)
{
    auto* draw = panel.findChild<QPushButton*>(QStringLiteral("Button1"));
    for (auto _ : state) {
        draw->click();
        QApplication::processEvents();  // the paint that may have been queued
    }
}

void qpainterFill(benchmark::State& state, const Plane& plane)
{
    QImage image(plane.Width(), plane.Height(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (auto _ : state) {
        image.fill(Qt::white);
        fillWithQPainter(painter, plane, {0, 0, 0}, {680, 0, 0}, {340, 680, 0}, Level);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // keep the figures alone
    QApplication application(argc, argv);
    TControlPanel panel;
    panel.show();
    panel.findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue(Level);
    QApplication::processEvents();
    const auto once = [](benchmark::internal::Benchmark* b) {
        bestOfThree(b)->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("trifractal/level15/clickToPicture", clickToPicture, std::ref(panel)));
    once(benchmark::RegisterBenchmark("trifractal/level15/peer:QPainter", qpainterFill, std::cref(panel.plane())));
    return runWithPeers(argc, argv, {{"trifractal/level15/clickToPicture", "trifractal/level15/peer:QPainter", 0.25}});
}
