#include "programs/levelsets/LevelsetsPanel.h"

#include "ui/Guard.h"

#include <QPushButton>

namespace levelsets {

TControl_Panel::TControl_Panel()
    : LevelPanel(QStringLiteral("(x/2+y/3)^4-x^2*y"), QStringLiteral("=C"), {"-1", "3", "-0.5", "3.5"})
{
    // "Levels" is kept as it was shown, but the levels are all multiples of 1/4 whatever
    // it holds.
    layOutControls({Button1, Button3, Button2}, true);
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
    DrawingScope scope(drawing_);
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
    if (!DrawZeroLevel(program, grid))
        return;
    DrawAllLevels(program, grid);
}

// The zero level with the axes, drawn in Image1 and shown through its copy in Image2.
bool TControl_Panel::DrawZeroLevel(const PostfixProgram& program, BandGrid& grid)
{
    Plane& plane = this->plane();
    if (!ClassifyGrid(plane, program, BandRule::Zero, grid, [this] { return ContinueDrawing(); }))
        return false;
    DrawAxesAndScales(plane, AxisColor);
    MarkEdges(plane, grid, ZeroLineColor);
    CopyLayer(plane);
    plane.Repaint();
    return true;
}

// Every level over the zero level's picture; the zero line keeps its colour because
// Image2 still holds it.
bool TControl_Panel::DrawAllLevels(const PostfixProgram& program, BandGrid& grid)
{
    Plane& plane = this->plane();
    if (!ClassifyGrid(plane, program, BandRule::Band, grid, [this] { return ContinueDrawing(); }))
        return false;
    DrawScales(plane, SecondScaleColor);
    plane.SetImage2Visible(false);
    MarkLevels(plane, grid);
    plane.Repaint();
    return true;
}

}  // namespace levelsets
