#include "programs/levelsets/LevelsetsPanel.h"

#include <QWidget>

namespace levelsets {

TControl_Panel::TControl_Panel()
    : LevelPanel(QStringLiteral("(x/2+y/3)^4-x^2*y"), QStringLiteral("=C"), {"-1", "3", "-0.5", "3.5"})
{
    // "Levels" is kept as it was shown, but the levels are all multiples of 1/4 whatever
    // it holds.
    layOutControls({Button1, Button3, Button2}, true, QStringLiteral("levelsets"));
    move(0, 40);
    SetDraw2D();
}

void TControl_Panel::SetDraw2D()
{
    createPlane(PlaneProfile::levelsets(), 500, 500);
    planeWindow()->move(320, 40);
    planeWindow()->setWindowTitle(QStringLiteral("f(x,y)=0"));
    plane().Show();
}

void TControl_Panel::startPicture(Plane& plane)
{
    plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane.FillPlane(PlaneImage::Image2, 255, 255, 255);
    // Each drawing starts the picture again: it alone is drawn again by a zoom.
    zoom->cleared();
}

// The zero level first, shown in Image2 while every level is found.
void TControl_Panel::drawLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid)
{
    const RowCheck afterRow = [this] { return continueDrawing(); };
    if (drawZeroLevel(plane, program, grid, afterRow))
        drawAllLevels(plane, program, grid, afterRow);
}

}  // namespace levelsets
