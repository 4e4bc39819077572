#include "plane/PlaneProfile.h"

namespace {

PlaneWindowDesign design(const char* caption, int left, int top, int outerWidth, int outerHeight, int panelWidth,
                         int panelHeight, int imageLeft, int imageTop, int imageWidth, int imageHeight, bool fillsPanel)
{
    PlaneWindowDesign d;
    d.caption = caption;
    d.left = left;
    d.top = top;
    d.outerWidth = outerWidth;
    d.outerHeight = outerHeight;
    d.panelWidth = panelWidth;
    d.panelHeight = panelHeight;
    d.imageLeft = imageLeft;
    d.imageTop = imageTop;
    d.imageWidth = imageWidth;
    d.imageHeight = imageHeight;
    d.imageFillsPanel = fillsPanel;
    return d;
}

constexpr bool FillsPanel = true;
constexpr bool Placed = false;

}  // namespace

PlaneProfile PlaneProfile::curveplot()
{
    PlaneProfile p;
    p.grid = AxisGrid::Grey;
    p.fillRepaint = FillRepaint::Yes;
    p.language = FormulaLanguage::WithTrunc;
    p.window = design("2D Graphic Plane", 433, 0, 666, 681, 658, 654, 1, 1, 656, 652, FillsPanel);
    return p;
}

PlaneProfile PlaneProfile::radiusplot()
{
    PlaneProfile p;
    p.clearForm = ClearForm::Framed;
    p.window = design("2D Graphic Plane", 299, 100, 708, 727, 700, 700, 1, 1, 698, 698, FillsPanel);
    return p;
}

PlaneProfile PlaneProfile::familyplot()
{
    PlaneProfile p;
    p.axisEnd = AxisEnd::Plain;
    p.polylineForm = PolylineForm::Rows;
    p.window = design("2D Graphic Plane", 363, 99, 508, 527, 500, 500, 0, 0, 500, 500, Placed);
    return p;
}

PlaneProfile PlaneProfile::levelsets()
{
    PlaneProfile p;
    p.axisEnd = AxisEnd::Plain;
    p.layers = 2;
    p.window = design("2D - Curves", 363, 99, 508, 527, 500, 500, 0, 0, 500, 500, Placed);
    return p;
}

PlaneProfile PlaneProfile::zeroset()
{
    PlaneProfile p = levelsets();
    p.fillRepaint = FillRepaint::Yes;
    p.window = design("2D - Curves", 277, 4, 708, 727, 500, 500, 0, 0, 500, 500, Placed);
    return p;
}

// The first build's design: the image at the panel's corner, so that the whole picture
// shows (the second build's image at (1, 1) hides its last row and column).
PlaneProfile PlaneProfile::wheeltrace()
{
    PlaneProfile p;
    p.window = design("2D Graphic Plane", 363, 99, 508, 527, 500, 500, 0, 0, 500, 500, Placed);
    return p;
}

PlaneProfile PlaneProfile::lsysplants()
{
    PlaneProfile p;
    p.window = design("2D Graphic Plane", 421, 2, 508, 527, 500, 500, 1, 1, 498, 498, FillsPanel);
    return p;
}

PlaneProfile PlaneProfile::trifractal()
{
    PlaneProfile p;
    p.window = design("Sierpinski Triangle", 187, 6, 708, 727, 700, 700, 1, 1, 698, 698, FillsPanel);
    p.window.keepsLayoutOnFontChange = false;
    return p;
}

PlaneProfile PlaneProfile::peanopuzzle()
{
    PlaneProfile p;
    p.rounding = PixelRounding::TowardZero;
    p.pointCount = 20001;
    p.window = design("2D Graphic Plane", 271, 107, 520, 539, 512, 512, 1, 1, 512, 512, Placed);
    return p;
}

PlaneProfile PlaneProfile::halfcircles()
{
    PlaneProfile p;
    p.window = design("2D Graphic Plane", 187, 43, 708, 727, 700, 700, 1, 1, 698, 698, FillsPanel);
    return p;
}

PlaneProfile PlaneProfile::seriescheck()
{
    PlaneProfile p;
    p.window = design("2D Graphic Plane", 139, 318, 1085, 627, 1324, 1000, 1, 1, 1322, 998, FillsPanel);
    return p;
}
