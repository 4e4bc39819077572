// The plane's FillTriangle and DrawSegment beside QPainter filling the same triangles and
// drawing the same lines on a QImage.
//   bench_plane [FILTER]
#include "plane/Plane.h"

#include "PeerBench.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <cmath>
#include <vector>

namespace {

constexpr int Level = 15;
constexpr int Segments = 2'600'000;

// trifractal's recursion: 3^level triangles, lower left, lower right, top.
template <typename Fill>
void sierpinski(const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3, int level, Fill& fill)
{
    if (level == 0) {
        fill(p1, p2, p3);
        return;
    }
    const auto mid = [](const WorldPoint& a, const WorldPoint& b) {
        return WorldPoint{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0};
    };
    const WorldPoint m12 = mid(p1, p2), m23 = mid(p2, p3), m13 = mid(p1, p3);
    sierpinski(p1, m12, m13, level - 1, fill);
    sierpinski(m12, p2, m23, level - 1, fill);
    sierpinski(m13, m23, p3, level - 1, fill);
}

const WorldPoint A{0, 0, 0}, B{680, 0, 0}, C{340, 680, 0};

// trifractal's surface and window for the triangles above.
struct TrianglePlane : Plane {
    TrianglePlane() : Plane(PlaneProfile::trifractal())
    {
        SetPlaneSize(700, 700);
        ClearPlane(255, 255, 255);
        SetWindow(-34, 714, -34, 714);
    }
};

void fillTriangles(benchmark::State& state)
{
    TrianglePlane plane;
    auto fill = [&](const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3) {
        plane.FillTriangle(p1, p2, p3, 0, 0, 0);
    };
    for (auto _ : state)
        sierpinski(A, B, C, Level, fill);
}

void qpainterTriangles(benchmark::State& state)
{
    const TrianglePlane plane;
    QImage image(700, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    auto fill = [&](const WorldPoint& p1, const WorldPoint& p2, const WorldPoint& p3) {
        const QPoint points[3] = {{plane.WorldToPixelX(p1.x), plane.WorldToPixelY(p1.y)},
                                  {plane.WorldToPixelX(p2.x), plane.WorldToPixelY(p2.y)},
                                  {plane.WorldToPixelX(p3.x), plane.WorldToPixelY(p3.y)}};
        painter.drawPolygon(points, 3);
    };
    for (auto _ : state)
        sierpinski(A, B, C, Level, fill);
}

// 2.6 million segments of a few pixels each along a Lissajous curve on curveplot's
// surface; the points are computed before either side is timed.
const std::vector<WorldPoint>& lissajous()
{
    static const std::vector<WorldPoint> points = [] {
        std::vector<WorldPoint> p(Segments + 1);
        for (int i = 0; i <= Segments; ++i) {
            const double t = i * 0.0004;
            p[static_cast<std::size_t>(i)] = {8.5 * std::sin(3 * t), 8.5 * std::sin(4 * t + 0.3), 0};
        }
        return p;
    }();
    return points;
}

void drawSegments(benchmark::State& state)
{
    const std::vector<WorldPoint>& points = lissajous();
    Plane plane(PlaneProfile::curveplot());
    plane.SetWindow(-9, 9, -9, 9);
    for (auto _ : state)
        for (std::size_t i = 1; i < points.size(); ++i)
            plane.DrawSegment(points[i - 1], points[i], 0, 0, 200);
}

void qpainterLines(benchmark::State& state)
{
    const std::vector<WorldPoint>& points = lissajous();
    Plane plane(PlaneProfile::curveplot());
    plane.SetWindow(-9, 9, -9, 9);
    QImage image(plane.Width(), plane.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 0, 200), 1));
    const auto pixelOf = [&](const WorldPoint& p) {
        return QPoint(plane.WorldToPixelX(p.x), plane.WorldToPixelY(p.y));
    };
    for (auto _ : state)
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.drawLine(pixelOf(points[i - 1]), pixelOf(points[i]));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const auto once = [](const char* name, void (*run)(benchmark::State&)) {
        bestOfThree(benchmark::RegisterBenchmark(name, run))->Iterations(1)->Unit(benchmark::kMillisecond);
    };
    once("plane/FillTriangle/sierpinski15", fillTriangles);
    once("plane/FillTriangle/sierpinski15/peer:QPainter", qpainterTriangles);
    once("plane/DrawSegment/lissajous2.6M", drawSegments);
    once("plane/DrawSegment/lissajous2.6M/peer:QPainter", qpainterLines);
    return runWithPeers(argc, argv,
                        {{"plane/FillTriangle/sierpinski15", "plane/FillTriangle/sierpinski15/peer:QPainter"},
                         {"plane/DrawSegment/lissajous2.6M", "plane/DrawSegment/lissajous2.6M/peer:QPainter"}});
}
