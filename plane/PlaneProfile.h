#pragma once

#include "common/Message.h"
#include "plane/expression/Expression.h"

#include <string>

// What a program's copy of the plane does differently. One library serves every program;
// each program builds its plane from its own named profile, e.g.
//   Plane plane(PlaneProfile::curveplot());
// seriescheck's plane holds its window and variable fields as 32-bit reals: it uses the
// type Plane32 (see Plane.h) with PlaneProfile::seriescheck().

enum class PixelRounding {
    Nearest,     // ties to even, the processor's default
    TowardZero,  // peanopuzzle
};

enum class AxisEnd {
    Arrow,  // arrowhead; the x exponent is written on a white brush
    Plain,  // no arrowhead, the brush is not touched (levelsets, zeroset, familyplot)
};

enum class AxisGrid { None, Grey };  // Grey: curveplot's (200, 200, 200) grid lines

enum class ClearForm {
    Whole,   // the whole image in one colour
    Framed,  // radiusplot: rectangle (0, 0)-(W-1, H-1) outlined in the plane's FrameColor
};

enum class FillRepaint { No, Yes };  // Yes: FillPlane repaints the image (curveplot, zeroset)

enum class PolylineForm {
    Pen,   // canvas lines through the points (halfcircles, peanopuzzle, most)
    Rows,  // DrawPixelLine per pair, pairs with an end outside skipped (familyplot)
};

// The plane window as a program's form designs it. ui/ builds the window from this.
struct PlaneWindowDesign {
    std::string caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane");
    int left = 0, top = 0;                 // window position on the screen
    int outerWidth = 0, outerHeight = 0;   // window size with its frame
    int panelWidth = 0, panelHeight = 0;
    int imageLeft = 0, imageTop = 0;       // image place inside the panel
    int imageWidth = 0, imageHeight = 0;   // the bitmap's size until SetPlaneSize
    bool imageFillsPanel = false;          // the image follows the panel until SetPlaneSize
    bool keepsLayoutOnFontChange = true;   // false for trifractal's form
};

struct PlaneProfile {
    PixelRounding rounding = PixelRounding::Nearest;
    AxisEnd axisEnd = AxisEnd::Arrow;
    AxisGrid grid = AxisGrid::None;
    ClearForm clearForm = ClearForm::Whole;
    FillRepaint fillRepaint = FillRepaint::No;
    PolylineForm polylineForm = PolylineForm::Pen;
    int layers = 1;                        // 2: Image1 and Image2 (levelsets, zeroset)
    int pointCount = 801;                  // size of Points1, Points2 (peanopuzzle 20001)
    FormulaLanguage language = FormulaLanguage::Standard;  // WithTrunc: curveplot
    PlaneWindowDesign window;

    static PlaneProfile curveplot();
    static PlaneProfile radiusplot();
    static PlaneProfile familyplot();
    static PlaneProfile levelsets();
    static PlaneProfile zeroset();
    static PlaneProfile wheeltrace();      // the second build (image at 1,1, 498 x 498)
    static PlaneProfile lsysplants();
    static PlaneProfile trifractal();
    static PlaneProfile peanopuzzle();
    static PlaneProfile halfcircles();
    static PlaneProfile seriescheck();
};
