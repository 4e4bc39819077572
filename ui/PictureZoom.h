#pragma once

#include <QSize>

// How large the plane window shows its picture: the steps of zooming in and out, the zoom
// that fits a picture into an area, and which picture pixel a point of the shown picture
// belongs to. The picture itself never changes; only its display does.
namespace PictureZoom {

constexpr double smallest = 0.125;
constexpr double largest = 8.0;

// The next step above (below) `zoom`; `zoom` itself at the limit. Steps run through 100 %
// and the whole multiples, so zooming in from any fit comes back to crisp sizes.
double zoomedIn(double zoom);
double zoomedOut(double zoom);

// The largest zoom at which `content` fits into `area` whole, within the limits. An empty
// content or area gives 1.
double fitting(QSize content, QSize area);

// The size that `content` pixels take on the screen at `zoom`.
QSize scaled(QSize content, double zoom);

// The picture pixel shown at the screen pixel `screen` (counted from the picture's corner)
// at `zoom`: the one whose area holds that screen pixel's centre, as nearest-neighbour
// painting chooses it.
int pictureCoordinate(int screen, double zoom);

}  // namespace PictureZoom
