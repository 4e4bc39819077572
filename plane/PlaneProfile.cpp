/*
 * Builds the settings of each program's plane. Every function fills a local record and returns it
 * by value, starting from the defaults, except zeroset, which starts from levelsets. PlaneBase
 * keeps its own copy: the image size fixes its bitmaps, and the rounding, clearing, polyline and
 * repaint choices steer its drawing methods.
 */
#include "plane/PlaneProfile.h"

// Each window design pairs its numbers by hand (place, outer size, panel, image).
// clang-format off

PlaneProfile PlaneProfile::curveplot()
{
    PlaneProfile p;
    p.grid = AxisGrid::Grey;
    // With this set, FillPlane ends with a repaint of the view, so filling in several steps
    // repaints at each one.
    p.fillRepaint = FillRepaint::Yes;
    p.language = FormulaLanguage::WithTrunc;
    // The image is two pixels smaller than the panel each way and starts at (1, 1), which leaves a
    // margin of one pixel on every side: 1 + 656 + 1 = 658.
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 433, .top = 0,
                .outerWidth = 666, .outerHeight = 681,
                .panelWidth = 658, .panelHeight = 654,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 656, .imageHeight = 652,
                .imageFillsPanel = true};
    return p;
}

PlaneProfile PlaneProfile::radiusplot()
{
    PlaneProfile p;
    // On this 698 x 698 image the clearing rectangle runs to (697, 697), and its outline takes
    // FrameColor, which the program must set before it clears.
    p.clearForm = ClearForm::Framed;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 299, .top = 100,
                .outerWidth = 708, .outerHeight = 727,
                .panelWidth = 700, .panelHeight = 700,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 698, .imageHeight = 698,
                .imageFillsPanel = true};
    return p;
}

PlaneProfile PlaneProfile::familyplot()
{
    PlaneProfile p;
    p.axisEnd = AxisEnd::Plain;
    // DrawPolyline then writes pixels directly, so the canvas pen's width and mode have no effect
    // on it, and a pair with an end outside the image is dropped.
    p.polylineForm = PolylineForm::Rows;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 363, .top = 99,
                .outerWidth = 508, .outerHeight = 527,
                .panelWidth = 500, .panelHeight = 500,
                .imageLeft = 0, .imageTop = 0,
                .imageWidth = 500, .imageHeight = 500,
                .imageFillsPanel = false};
    return p;
}

PlaneProfile PlaneProfile::levelsets()
{
    PlaneProfile p;
    p.axisEnd = AxisEnd::Plain;
    // The second layer makes PlaneBase allocate Image2 at the same 500 x 500 size, filled with
    // white.
    p.layers = 2;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D - Curves"),
                .left = 363, .top = 99,
                .outerWidth = 508, .outerHeight = 527,
                .panelWidth = 500, .panelHeight = 500,
                .imageLeft = 0, .imageTop = 0,
                .imageWidth = 500, .imageHeight = 500,
                .imageFillsPanel = false};
    return p;
}

PlaneProfile PlaneProfile::zeroset()
{
    // The plain axis ends and the two layers come from levelsets, so a change there reaches this
    // profile too. The window does not: the assignment below replaces the whole design.
    PlaneProfile p = levelsets();
    p.fillRepaint = FillRepaint::Yes;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D - Curves"),
                .left = 277, .top = 4,
                .outerWidth = 708, .outerHeight = 727,
                .panelWidth = 500, .panelHeight = 500,
                .imageLeft = 0, .imageTop = 0,
                .imageWidth = 500, .imageHeight = 500,
                .imageFillsPanel = false};
    return p;
}

// The first build's design: the image at the panel's corner, so that the whole picture
// shows (the second build's image at (1, 1) hides its last row and column).
PlaneProfile PlaneProfile::wheeltrace()
{
    PlaneProfile p;
    // The 500 x 500 image starts at (0, 0) and covers the panel exactly, so all of its rows and
    // columns have room.
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 363, .top = 99,
                .outerWidth = 508, .outerHeight = 527,
                .panelWidth = 500, .panelHeight = 500,
                .imageLeft = 0, .imageTop = 0,
                .imageWidth = 500, .imageHeight = 500,
                .imageFillsPanel = false};
    return p;
}

PlaneProfile PlaneProfile::lsysplants()
{
    PlaneProfile p;
    // The image has 498 pixels a side in a panel of 500, again with one pixel left free all round.
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 421, .top = 2,
                .outerWidth = 508, .outerHeight = 527,
                .panelWidth = 500, .panelHeight = 500,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 498, .imageHeight = 498,
                .imageFillsPanel = true};
    return p;
}

PlaneProfile PlaneProfile::trifractal()
{
    PlaneProfile p;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "Sierpinski Triangle"),
                .left = 187, .top = 6,
                .outerWidth = 708, .outerHeight = 727,
                .panelWidth = 700, .panelHeight = 700,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 698, .imageHeight = 698,
                .imageFillsPanel = true};
    // This has to follow the window assignment, which replaces every member of the design and
    // would undo an earlier setting.
    p.window.keepsLayoutOnFontChange = false;
    return p;
}

PlaneProfile PlaneProfile::peanopuzzle()
{
    PlaneProfile p;
    // Pixel coordinates lose their fraction here instead of being rounded: 3.9 gives column 3, not
    // 4.
    p.rounding = PixelRounding::TowardZero;
    // Points1 and Points2 each get this many elements, so their valid indices are 0 to 20000.
    p.pointCount = 20001;
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 271, .top = 107,
                .outerWidth = 520, .outerHeight = 539,
                .panelWidth = 512, .panelHeight = 512,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 512, .imageHeight = 512,
                .imageFillsPanel = false};
    return p;
}

PlaneProfile PlaneProfile::halfcircles()
{
    PlaneProfile p;
    // Only the window differs from the defaults. The image size also sets the scale, since
    // SetWindow spreads the world window over these 698 pixels.
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 187, .top = 43,
                .outerWidth = 708, .outerHeight = 727,
                .panelWidth = 700, .panelHeight = 700,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 698, .imageHeight = 698,
                .imageFillsPanel = true};
    return p;
}

PlaneProfile PlaneProfile::seriescheck()
{
    PlaneProfile p;
    // The panel is larger than the outer window both ways, 1324 against 1085 and 1000 against 627,
    // so the outer size cannot be derived from the panel here. The bitmap still gets the full 1322
    // x 998 pixels.
    p.window = {.caption = SUITE_TRANSLATE_NOOP("PlaneProfile", "2D Graphic Plane"),
                .left = 139, .top = 318,
                .outerWidth = 1085, .outerHeight = 627,
                .panelWidth = 1324, .panelHeight = 1000,
                .imageLeft = 1, .imageTop = 1,
                .imageWidth = 1322, .imageHeight = 998,
                .imageFillsPanel = true};
    return p;
}
// clang-format on
