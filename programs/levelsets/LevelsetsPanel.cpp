#include "programs/levelsets/LevelsetsPanel.h"

#include "ui/FlagWhile.h"
#include "ui/Guard.h"

#include <QPushButton>

namespace levelsets {

TControl_Panel::TControl_Panel()
    : LevelPanel(QStringLiteral("(x/2+y/3)^4-x^2*y"), QStringLiteral("=C"), {"-1", "3", "-0.5", "3.5"})
{
    // "Levels" is kept as it was shown, but the levels are all multiples of 1/4 whatever
    // it holds.
    layOutControls({Button1, Button3, Button2}, true, QStringLiteral("levelsets"));
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Construction);
    Guard::connect(Button3, &QPushButton::clicked, static_cast<LevelPanel*>(this), &LevelPanel::SetStop);
    Guard::connect(Button2, &QPushButton::clicked, static_cast<LevelPanel*>(this), &LevelPanel::Konec);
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

void TControl_Panel::Construction()
{
    if (drawing_)
        return;
    FlagWhile scope(drawing_);
    Plane& plane = this->plane();
    const std::string formula = ReadPanel();
    StopRequested = false;
    plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane.FillPlane(PlaneImage::Image2, 255, 255, 255);
    plane.SetImage2Visible(true);
    SetPixelSteps(plane);
    PostfixProgram program;
    if (!CompileFormula(formula, program))
        return;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    BandGrid grid(plane.Width(), plane.Height());
    const RowCheck afterRow = [this] { return ContinueDrawing(); };
    if (DrawZeroLevel(plane, program, grid, afterRow))
        DrawAllLevels(plane, program, grid, afterRow);
}

}  // namespace levelsets
