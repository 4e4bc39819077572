/*
 * Turns wheel notches, a dragged rectangle or a pointer drag over the picture into a new world
 * window. Each of the three public functions first rejects an unusable window or picture and input
 * that changes nothing or is too small, then maps pixels to world units in long double. The result
 * is narrowed to double only at the end and passes through checked, so callers get an ordered,
 * finite window or nothing. No state is kept between calls.
 */
#include "plane/WorldWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// One notch of the wheel shows 4/5 of the width and height (and back 5/4).
constexpr long double NotchFactor = 0.8L;
constexpr int MostNotches = 40;
// A rectangle narrower than this is a click that slipped, not a choice of a window.
constexpr int LeastDragPixels = 3;

bool finiteAndOrdered(const WorldWindow& w)
{
    return std::isfinite(w.x1) && std::isfinite(w.x2) && std::isfinite(w.y1) && std::isfinite(w.y2) && w.x1 < w.x2 &&
           w.y1 < w.y2;
}

// Tests the ends after narrowing to double: in a deep zoom two distinct long double ends can round
// to the same double, and the strict comparison then refuses the window.
std::optional<WorldWindow> checked(const WorldWindow& w)
{
    if (!finiteAndOrdered(w))
        return std::nullopt;
    return w;
}

bool usable(const WorldWindow& window, PicturePixels picture)
{
    // Positive sizes matter because worldX, worldY and the callers divide by them.
    return finiteAndOrdered(window) && picture.width > 0 && picture.height > 0;
}

long double worldX(const WorldWindow& w, PicturePixels p, long double column)
{
    return w.x1 + column * (static_cast<long double>(w.x2) - w.x1) / p.width;
}

long double worldY(const WorldWindow& w, PicturePixels p, long double row)
{
    return w.y2 - row * (static_cast<long double>(w.y2) - w.y1) / p.height;
}

}  // namespace

std::optional<WorldWindow> zoomedAbout(const WorldWindow& window, PicturePixels picture, int px, int py, int notches)
{
    if (!usable(window, picture) || notches == 0)
        return std::nullopt;
    // Negative notches invert the factor: -1 gives 1.25.
    const long double factor = std::pow(NotchFactor, std::clamp(notches, -MostNotches, MostNotches));
    const long double width = (static_cast<long double>(window.x2) - window.x1) * factor;
    const long double height = (static_cast<long double>(window.y2) - window.y1) * factor;
    const long double x = worldX(window, picture, px), y = worldY(window, picture, py);
    // Puts x back under column px: for 0..10 over 100 pixels, px = 25 and one notch, x = 2.5, the
    // width is 8 and the result is 0.5..8.5.
    const long double x1 = x - px * width / picture.width;
    const long double y2 = y + py * height / picture.height;
    return checked({static_cast<double>(x1), static_cast<double>(x1 + width), static_cast<double>(y2 - height),
                    static_cast<double>(y2)});
}

std::optional<WorldWindow> zoomedTo(const WorldWindow& window, PicturePixels picture, int px1, int py1, int px2,
                                    int py2)
{
    if (!usable(window, picture) || std::abs(px2 - px1) < LeastDragPixels || std::abs(py2 - py1) < LeastDragPixels)
        return std::nullopt;
    // Rows grow downwards while y grows upwards, so the larger row gives y1.
    return checked({static_cast<double>(worldX(window, picture, std::min(px1, px2))),
                    static_cast<double>(worldX(window, picture, std::max(px1, px2))),
                    static_cast<double>(worldY(window, picture, std::max(py1, py2))),
                    static_cast<double>(worldY(window, picture, std::min(py1, py2)))});
}

std::optional<WorldWindow> pannedBy(const WorldWindow& window, PicturePixels picture, int px1, int py1, int px2,
                                    int py2)
{
    if (!usable(window, picture) || (px1 == px2 && py1 == py2))
        return std::nullopt;
    // The world moves with the pointer: a drag to the right shows what lay to the left.
    const long double dx = (px2 - px1) * (static_cast<long double>(window.x2) - window.x1) / picture.width;
    // Dragging 20 of 100 rows down over 0..10 gives dy = 2 and the window 2..12.
    const long double dy = (py2 - py1) * (static_cast<long double>(window.y2) - window.y1) / picture.height;
    return checked({static_cast<double>(window.x1 - dx), static_cast<double>(window.x2 - dx),
                    static_cast<double>(window.y1 + dy), static_cast<double>(window.y2 + dy)});
}
