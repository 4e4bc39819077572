#pragma once

#include <QString>

class PlaneBase;

// The plane window's coordinate line: the world point of one pixel of the picture under
// the plane's mapping as it is now ("x = 1.25; y = -0.50"), with as many decimals as one
// pixel resolves (36 pixels per unit: 2 decimals; 1 pixel per unit: none), in the
// locale's decimal separator. Empty when (px, py) lies outside a picture of
// width x height pixels or the plane has no mapping yet.
QString coordinateText(const PlaneBase& plane, int width, int height, int px, int py);

// A drawing's parameter as the status line shows it ("2.5" in "k = 2.5"): up to 10
// significant digits, so that the sums of a step (0.1 + 0.1 + 0.1) read as typed, in the
// locale's decimal separator, without group separators.
QString parameterValueText(double value);
