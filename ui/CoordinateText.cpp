#include "ui/CoordinateText.h"

#include "plane/Plane.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// As many decimals as one pixel of `scale` pixels per unit resolves: 32.8 px per unit
// (a pixel is 0.03) gives 2, 1 px per unit gives 0.
int decimalsFor(long double scale)
{
    const long double digits = std::ceil(std::log10(std::fabs(scale)));
    return static_cast<int>(std::clamp<long double>(digits, 0, 15));
}

QString formatCoordinate(long double value, int decimals)
{
    const QLocale locale;   // the system's, as the fields use, unless a program set another
    QString text = std::fabs(value) < 1e15L ? locale.toString(static_cast<double>(value), 'f', decimals)
                                            : locale.toString(static_cast<double>(value), 'g', 6);
    // A value that rounds to zero is shown without a sign.
    bool onlyZeros = text.startsWith(u'-');
    for (qsizetype i = 1; i < text.size() && onlyZeros; ++i)
        onlyZeros = !text[i].isDigit() || text[i] == u'0';
    if (onlyZeros)
        text.remove(0, 1);
    return text;
}

}  // namespace

QString coordinateText(const PlaneBase& plane, int width, int height, int px, int py)
{
    if (px < 0 || py < 0 || px >= width || py >= height)
        return {};
    const long double scaleX = plane.ScaleX, scaleY = plane.ScaleY;
    if (scaleX == 0 || scaleY == 0 || !std::isfinite(scaleX) || !std::isfinite(scaleY) ||
        !std::isfinite(plane.OffsetX) || !std::isfinite(plane.OffsetY))
        return {};
    // The world point that the plane's rounding maps to this very pixel.
    const long double x = (px - static_cast<long double>(plane.OffsetX)) / scaleX;
    const long double y = (static_cast<long double>(plane.OffsetY) - py) / scaleY;
    return QStringLiteral("x = %1; y = %2")
        .arg(formatCoordinate(x, decimalsFor(scaleX)), formatCoordinate(y, decimalsFor(scaleY)));
}

QString parameterValueText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(value, 'g', 10);
    // -0 and a rounding to zero read as 0.
    return value == 0 ? locale.toString(0) : text;
}
