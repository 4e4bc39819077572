#include "plane/Axes.h"

#include "common/Fault.h"
#include "plane/Plane.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr Color GridGrey{200, 200, 200};

void requireNumber(double value)
{
    if (std::isnan(value))
        Fault::invalidOperation();
}

std::int32_t checkedIndex(long double i)
{
    if (!(i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()))
        Fault::integerOverflow();
    return static_cast<std::int32_t>(i);
}

std::int32_t previousTick(std::int32_t i)
{
    if (i == std::numeric_limits<std::int32_t>::min())
        Fault::integerOverflow();
    return i - 1;
}

long double times(std::int32_t i, double m) { return static_cast<long double>(i) * m; }

// Pixel positions near the ends of the 32-bit range must not overflow when the labels
// and arrowheads are placed a few pixels away; such positions are far outside anyway.
int offset(std::int32_t pixel, int by)
{
    const std::int64_t moved = std::int64_t(pixel) + by;
    return static_cast<int>(std::clamp<std::int64_t>(moved, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

AxisSpacing axisSpacing(double start, double end)
{
    requireNumber(start);
    requireNumber(end);
    const long double length = static_cast<long double>(end) - start;
    AxisSpacing spacing{1e30, 30};
    // Beyond 3e31 the spacing would stay at 1e30 and the axis get millions of ticks, each
    // a text: the picture would take minutes. Larger spacings keep it under thirty ticks;
    // every axis shorter than thirty times 1e30 is untouched by this.
    while (length / spacing.m >= 30 && spacing.m < 1e307) {
        spacing.m = static_cast<double>(10.0L * spacing.m);
        ++spacing.k;
    }
    for (;;) {
        if (spacing.m == 0) {
            if (length == 0)
                Fault::invalidOperation();
            Fault::divisionByZero();
        }
        if (!(length / spacing.m < 3))
            return spacing;
        spacing.m = static_cast<double>(0.1L * spacing.m);
        --spacing.k;
    }
}

std::int32_t nextTick(std::int32_t i)
{
    if (i == std::numeric_limits<std::int32_t>::max())
        Fault::integerOverflow();
    return i + 1;
}

// The defining walk (from 1 or -1 onward, one index at a time) is replaced by an estimate
// from the quotient and a short walk to the exact index: an axis far from 0 would
// otherwise take billions of steps. An estimate beyond 32 bits means the walk would have
// overflowed on its way there.
std::int32_t firstTick(double start, double m)
{
    requireNumber(start);
    if (start >= 0) {
        const auto fits = [&](std::int32_t i) { return times(nextTick(i), m) > start; };
        std::int32_t i = checkedIndex(std::max(1.0L, std::floor(start / static_cast<long double>(m)) - 1));
        while (i > 1 && fits(i - 1))
            --i;
        while (!fits(i))
            i = nextTick(i);
        return i;
    }
    const auto fits = [&](std::int32_t i) { return times(previousTick(i), m) < start; };
    std::int32_t i = checkedIndex(std::min(-1.0L, std::ceil(start / static_cast<long double>(m)) + 1));
    while (i < -1 && fits(i + 1))
        ++i;
    while (!fits(i))
        i = previousTick(i);
    return i;
}

bool tickContinues(std::int32_t i, double m, double end) { return times(nextTick(i), m) <= end; }

void PlaneBase::drawAxisGridX(long double m, long long i)
{
    const StoredWindow window = storedWindow();
    const Color axis = canvas_.pen.color;
    const int px = WorldToPixelX(static_cast<double>(m * i));
    canvas_.pen.color = GridGrey;
    canvas_.moveTo(px, WorldToPixelY(window.y1));
    canvas_.lineTo(px, WorldToPixelY(window.y2));
    canvas_.pen.color = axis;
}

void PlaneBase::drawAxisGridY(long double m, long long i)
{
    const StoredWindow window = storedWindow();
    const Color axis = canvas_.pen.color;
    const int py = WorldToPixelY(static_cast<double>(m * i));
    canvas_.pen.color = GridGrey;
    canvas_.moveTo(WorldToPixelX(window.x1), py);
    canvas_.lineTo(WorldToPixelX(window.x2), py);
    canvas_.pen.color = axis;
}

void PlaneBase::DrawAxisX(double x1, double x2, double y0, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    DrawHorizontalLine(x1, x2, y0, R, G, B);
    const Color c{R, G, B};
    canvas_.font.color = c;
    canvas_.pen.color = c;
    const AxisSpacing spacing = axisSpacing(x1, x2);
    const bool grid = profile_.grid == AxisGrid::Grey;
    const std::int32_t py = WorldToPixelY(y0);
    // Fewer than about thirty spacings fit into the axis, so the walk is short.
    std::int32_t i = firstTick(x1, spacing.m);
    do {
        if (grid)
            drawAxisGridX(spacing.m, i);
        const std::int32_t px = WorldToPixelX(static_cast<double>(times(i, spacing.m)));
        canvas_.moveTo(px, offset(py, -3));
        canvas_.lineTo(px, offset(py, 3));
        canvas_.textOut(offset(px, 3), offset(py, 5), std::to_string(i));
        i = nextTick(i);
    } while (tickContinues(i, spacing.m, x2));
    if (grid)
        drawAxisGridX(spacing.m, i);

    const std::int32_t end = WorldToPixelX(x2);
    if (profile_.axisEnd == AxisEnd::Arrow) {
        canvas_.brush = {White, BrushStyle::Solid};
        canvas_.textOut(offset(end, -45), offset(py, 5), "*10");
        canvas_.textOut(offset(end, -25), offset(py, 1), std::to_string(spacing.k));
        canvas_.pen.width = 3;
        canvas_.moveTo(end, py);
        canvas_.lineTo(offset(end, -15), offset(py, -3));
        canvas_.moveTo(offset(end, -15), offset(py, 3));
        canvas_.lineTo(end, py);
        canvas_.pen.width = 1;
    } else {
        canvas_.textOut(offset(end, -40), offset(py, 5), "*10");
        canvas_.textOut(offset(end, -20), offset(py, 1), std::to_string(spacing.k));
    }
}

void PlaneBase::DrawAxisY(double y1, double y2, double x0, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    DrawVerticalLine(y1, y2, x0, R, G, B);
    const Color c{R, G, B};
    canvas_.font.color = c;
    canvas_.pen.color = c;
    const AxisSpacing spacing = axisSpacing(y1, y2);
    const bool grid = profile_.grid == AxisGrid::Grey;
    const std::int32_t px = WorldToPixelX(x0);
    std::int32_t i = firstTick(y1, spacing.m);
    do {
        if (grid)
            drawAxisGridY(spacing.m, i);
        const std::int32_t py = WorldToPixelY(static_cast<double>(times(i, spacing.m)));
        canvas_.moveTo(offset(px, -3), py);
        canvas_.lineTo(offset(px, 3), py);
        canvas_.textOut(offset(px, -25), offset(py, -15), std::to_string(i));
        i = nextTick(i);
    } while (tickContinues(i, spacing.m, y2));
    if (grid)
        drawAxisGridY(spacing.m, i);

    const std::int32_t end = WorldToPixelY(y2);
    canvas_.textOut(offset(px, 5), offset(end, 10), "    ");
    canvas_.textOut(offset(px, 5), offset(end, 10), "*10");
    canvas_.textOut(offset(px, 25), offset(end, 3), std::to_string(spacing.k));
    if (profile_.axisEnd == AxisEnd::Arrow) {
        canvas_.pen.width = 3;
        canvas_.moveTo(px, offset(end, 5));
        canvas_.lineTo(offset(px, -3), offset(end, 20));
        canvas_.moveTo(offset(px, 3), offset(end, 20));
        canvas_.lineTo(px, offset(end, 5));
        canvas_.pen.width = 1;
    }
}
