#include "ui/PictureZoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace PictureZoom {

namespace {

constexpr std::array steps{0.125, 0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};
// Zooms that differ by less than this count as one step (a fit may land just beside one).
constexpr double tolerance = 1e-3;

}  // namespace

double zoomedIn(double zoom)
{
    for (double step : steps)
        if (step > zoom * (1 + tolerance))
            return step;
    return std::clamp(zoom, smallest, largest);
}

double zoomedOut(double zoom)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (*step < zoom * (1 - tolerance))
            return *step;
    return std::clamp(zoom, smallest, largest);
}

double fitting(QSize content, QSize area)
{
    if (content.isEmpty() || area.isEmpty())
        return 1;
    const double zoom = std::min(double(area.width()) / content.width(), double(area.height()) / content.height());
    return std::clamp(zoom, smallest, largest);
}

double crispFitting(QSize content, QSize area, double deviceRatio)
{
    const double zoom = fitting(content, area);
    const double device = zoom * deviceRatio;
    if (device < 1 || deviceRatio <= 0)
        return zoom;
    // Never above the fit: a picture a hair too large would lose its last row.
    return std::clamp(std::floor(device + 1e-9) / deviceRatio, smallest, largest);
}

bool isWhole(double scale) { return scale >= 1 - tolerance && std::abs(scale - std::round(scale)) < tolerance; }

QSize scaled(QSize content, double zoom)
{
    return {static_cast<int>(std::floor(content.width() * zoom)),
            static_cast<int>(std::floor(content.height() * zoom))};
}

int pictureCoordinate(int screen, double zoom) { return static_cast<int>(std::floor((screen + 0.5) / zoom)); }

}  // namespace PictureZoom
