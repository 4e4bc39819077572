#pragma once

#include "plane/Color.h"

#include <QImage>

#include <cstdint>

// The colour of one pixel of a Qt image, for comparing what a window shows with the plane.
inline Color colorAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return {std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}
