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

// The zoom at which a fit shows `content` in `area` on a screen of `deviceRatio` device
// pixels per pixel: the fitting zoom where that is below one device pixel per picture pixel
// (the picture is filtered there), else the largest zoom that fits and gives each picture
// pixel a whole number of device pixels. Nearest neighbour at 116 % or 177 % would make
// some picture pixels one screen pixel wide and their neighbours two: grid lines of
// alternating width, blotchy curves.
double crispFitting(QSize content, QSize area, double deviceRatio = 1);

// True when every picture pixel becomes a whole square of screen pixels at `scale` (the
// zoom times the screen's device pixel ratio): only then is nearest neighbour even.
bool isWhole(double scale);

// The size that `content` pixels take on the screen at `zoom`.
QSize scaled(QSize content, double zoom);

// The picture pixel shown at the screen pixel `screen` (counted from the picture's corner)
// at `zoom`: the one whose area holds that screen pixel's centre, as nearest-neighbour
// painting chooses it.
int pictureCoordinate(int screen, double zoom);

}  // namespace PictureZoom
