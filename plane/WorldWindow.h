#pragma once

#include <optional>

// A world window X1..X2 by Y1..Y2 as the window fields give it, and how the mouse moves it
// over a picture of W x H pixels. A picture column c shows x = X1 + c (X2 - X1) / W and
// a row r shows y = Y2 - r (Y2 - Y1) / H, as SetWindow maps them. Every result has
// x1 < x2 and y1 < y2, or is nothing: a zoom never produces a window that collapses.
struct WorldWindow {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    bool operator==(const WorldWindow&) const = default;
};

struct PicturePixels {
    int width = 0;
    int height = 0;
};

// The window shrunk (notches > 0) or grown (notches < 0) by a fixed factor per notch about
// the pixel (px, py): the world point shown there stays there. Notches beyond a few dozen
// count as that many.
std::optional<WorldWindow> zoomedAbout(const WorldWindow& window, PicturePixels picture, int px, int py, int notches);

// The window that the rectangle of pixels with corners (px1, py1) and (px2, py2) shows,
// in either order; nothing for a rectangle less than a few pixels wide or high.
std::optional<WorldWindow> zoomedTo(const WorldWindow& window, PicturePixels picture, int px1, int py1, int px2,
                                    int py2);

// The window moved so that the picture follows the pointer from (px1, py1) to (px2, py2);
// nothing for a move of no pixels.
std::optional<WorldWindow> pannedBy(const WorldWindow& window, PicturePixels picture, int px1, int py1, int px2,
                                    int py2);
