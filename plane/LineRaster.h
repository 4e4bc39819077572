#pragma once

#include "plane/WorldPoint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The pixels of a pen line, shared by the canvas and its tests.
//
// A line from `from` toward `to` takes n = max(|dx|, |dy|) steps along its major axis and
// omits its last pixel (step n). At step i the minor coordinate moves by
//   q(i) = floor((2 i |dminor| + |dmajor| - 1) / (2 |dmajor|)),
// the nearest whole number with exact halves staying toward the start: the pixels of a
// Bresenham line whose decision value moves the minor coordinate only when positive.
//
// Only the steps whose pixel lies inside `clip` are visited, found by solving q(i) for the
// clip's bounds, so a line between coordinates far outside the bitmap costs no more than
// the part of it that shows.
struct ClipBox {
    std::int64_t xmin, ymin, xmax, ymax;  // inclusive
};

namespace line_raster_detail {
using Wide = __int128;
inline Wide floorDiv(Wide a, Wide b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
inline Wide ceilDiv(Wide a, Wide b) { return -floorDiv(-a, b); }
}  // namespace line_raster_detail

template <typename Plot>
void forEachLinePixel(PixelPoint from, PixelPoint to, const ClipBox& clip, Plot&& plot)
{
    using namespace line_raster_detail;
    const std::int64_t dx = std::int64_t(to.px) - from.px;
    const std::int64_t dy = std::int64_t(to.py) - from.py;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const std::int64_t n = std::max(adx, ady);
    if (n == 0)
        return;
    const bool xMajor = adx >= ady;
    const std::int64_t major0 = xMajor ? from.px : from.py, minor0 = xMajor ? from.py : from.px;
    const std::int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t minorStep = minorDelta >= 0 ? 1 : -1;
    const std::int64_t aMajor = n, aMinor = xMajor ? ady : adx;
    const std::int64_t majorLo = xMajor ? clip.xmin : clip.ymin, majorHi = xMajor ? clip.xmax : clip.ymax;
    const std::int64_t minorLo = xMajor ? clip.ymin : clip.xmin, minorHi = xMajor ? clip.ymax : clip.xmax;

    // Steps whose major coordinate is inside.
    Wide first = majorStep > 0 ? majorLo - major0 : major0 - majorHi;
    Wide last = majorStep > 0 ? majorHi - major0 : major0 - majorLo;
    first = std::max<Wide>(first, 0);
    last = std::min<Wide>(last, n - 1);
    // Steps whose minor offset q(i) lies in [qLo, qHi]; q never decreases with i.
    const Wide qLo = minorStep > 0 ? minorLo - minor0 : minor0 - minorHi;
    const Wide qHi = minorStep > 0 ? minorHi - minor0 : minor0 - minorLo;
    if (aMinor == 0) {
        if (qLo > 0 || qHi < 0)
            return;
    } else {
        first = std::max(first, ceilDiv(2 * aMajor * qLo - aMajor + 1, 2 * aMinor));
        last = std::min(last, floorDiv(2 * aMajor * (qHi + 1) - aMajor, 2 * aMinor));
    }
    if (first > last)
        return;

    const std::int64_t twoMajor = 2 * aMajor, twoMinor = 2 * aMinor;
    const Wide numerator = 2 * first * aMinor + aMajor - 1;
    std::int64_t q = static_cast<std::int64_t>(numerator / twoMajor);
    std::int64_t rest = static_cast<std::int64_t>(numerator % twoMajor);
    std::int64_t major = major0 + majorStep * static_cast<std::int64_t>(first);
    for (std::int64_t i = static_cast<std::int64_t>(first); i <= static_cast<std::int64_t>(last); ++i) {
        const std::int64_t minor = minor0 + minorStep * q;
        if (xMajor)
            plot(static_cast<int>(major), static_cast<int>(minor));
        else
            plot(static_cast<int>(minor), static_cast<int>(major));
        major += majorStep;
        rest += twoMinor;
        if (rest >= twoMajor) {
            rest -= twoMajor;
            ++q;
        }
    }
}
