// Prints the time of the plane's FillTriangle and DrawSegment beside QPainter filling
// the same triangles and drawing the same lines on a QImage, and their ratio.
//   bench_plane [repetitions]
#include "plane/Plane.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// trifractal's recursion: 3^level triangles, lower left, lower right, top.
template <typename Fill>
void sierpinski(const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3, int level, Fill& fill)
{
    if (level == 0) {
        fill(p1, p2, p3);
        return;
    }
    const auto mid = [](const WorldPoint& a, const WorldPoint& b) { return WorldPoint{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0}; };
    const WorldPoint m12 = mid(p1, p2), m23 = mid(p2, p3), m13 = mid(p1, p3);
    sierpinski(p1, m12, m13, level - 1, fill);
    sierpinski(m12, p2, m23, level - 1, fill);
    sierpinski(m13, m23, p3, level - 1, fill);
}

struct Figures {
    double ours, qt;
};

Figures sierpinskiFigures()
{
    constexpr int Level = 15;
    const WorldPoint a{0, 0, 0}, b{680, 0, 0}, c{340, 680, 0};
    Plane plane(PlaneProfile::trifractal());
    plane.SetPlaneSize(700, 700);
    plane.ClearPlane(255, 255, 255);
    plane.SetWindow(-34, 714, -34, 714);
    auto ours = [&](const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3) { plane.FillTriangle(p1, p2, p3, 0, 0, 0); };
    Figures f{};
    f.ours = secondsOf([&] { sierpinski(a, b, c, Level, ours); });

    QImage image(700, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    auto qt = [&](const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3) {
        const QPoint points[3] = {{plane.WorldToPixelX(p1.x), plane.WorldToPixelY(p1.y)},
                                  {plane.WorldToPixelX(p2.x), plane.WorldToPixelY(p2.y)},
                                  {plane.WorldToPixelX(p3.x), plane.WorldToPixelY(p3.y)}};
        painter.drawPolygon(points, 3);
    };
    f.qt = secondsOf([&] { sierpinski(a, b, c, Level, qt); });
    return f;
}

// 2.6 million segments of a few pixels each along a Lissajous curve on curveplot's
// surface; the points are computed before either side is timed.
Figures segmentFigures()
{
    constexpr int Segments = 2'600'000;
    std::vector<WorldPoint> points(Segments + 1);
    for (int i = 0; i <= Segments; ++i) {
        const double t = i * 0.0004;
        points[static_cast<std::size_t>(i)] = {8.5 * std::sin(3 * t), 8.5 * std::sin(4 * t + 0.3), 0};
    }
    Plane plane(PlaneProfile::curveplot());
    plane.SetWindow(-9, 9, -9, 9);
    Figures f{};
    f.ours = secondsOf([&] {
        for (int i = 1; i <= Segments; ++i)
            plane.DrawSegment(points[i - 1], points[i], 0, 0, 200);
    });

    QImage image(plane.Width(), plane.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 0, 200), 1));
    const auto pixelOf = [&](const WorldPoint& p) { return QPoint(plane.WorldToPixelX(p.x), plane.WorldToPixelY(p.y)); };
    f.qt = secondsOf([&] {
        for (int i = 1; i <= Segments; ++i)
            painter.drawLine(pixelOf(points[i - 1]), pixelOf(points[i]));
    });
    return f;
}

void print(const char* what, const char* peer, Figures f)
{
    std::printf("%-44s %8.3f s   %-28s %8.3f s   ratio %.3f\n", what, f.ours, peer, f.qt, f.ours / f.qt);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    for (int r = 0; r < repetitions; ++r) {
        print("FillTriangle, level-15 Sierpinski (14348907)", "QPainter::drawPolygon", sierpinskiFigures());
        print("DrawSegment, 2.6 million short segments", "QPainter::drawLine", segmentFigures());
    }
    return 0;
}
