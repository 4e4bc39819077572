#include "programs/levelsets/ZerosetPanel.h"

#include "ui/Controls.h"
#include "ui/FlagWhile.h"
#include "ui/Guard.h"

#include <QPushButton>

namespace zeroset {

TControl_Panel::TControl_Panel()
    : LevelPanel(QStringLiteral("y-tan(x)"), QStringLiteral("=0"), {"-5", "5", "-5", "5"}),
      Button4(makeButton("Button4", "Clear"))
{
    layOutControls({Button1, Button3, Button4, Button2}, false, QStringLiteral("zeroset"));
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Construction);
    Guard::connect(Button3, &QPushButton::clicked, static_cast<LevelPanel*>(this), &LevelPanel::SetStop);
    Guard::connect(Button4, &QPushButton::clicked, this, &TControl_Panel::Button4Click);
    Guard::connect(Button2, &QPushButton::clicked, static_cast<LevelPanel*>(this), &LevelPanel::Konec);
    move(0, 4);
    SetDraw2D();
}

void TControl_Panel::SetDraw2D()
{
    createPlane(PlaneProfile::zeroset(), 700, 700);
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
    plane.SetImage2Visible(true);
    SetPixelSteps(plane);
    PostfixProgram program;
    if (!CompileFormula(formula, program))
        return;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    BandGrid grid(plane.Width(), plane.Height());
    DrawZeroLevel(plane, program, grid, [this] { return ContinueDrawing(); });
}

void TControl_Panel::Button4Click()
{
    plane().FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane().FillPlane(PlaneImage::Image2, 255, 255, 255);
}

}  // namespace zeroset
