/*
 * Adapts the shared panel to the single curve f(x, y) = 0 and adds a Clear button to it. The
 * constructor makes that button first, since the layout lists it, and creates the plane window
 * last. Drawing hands plane, program and grid to drawZeroLevel together with a callback to
 * continueDrawing.
 */
#include "programs/levelsets/ZerosetPanel.h"

#include "ui/Controls.h"
#include "ui/Guard.h"

#include <QPushButton>

namespace zeroset {

TControl_Panel::TControl_Panel()
    : LevelPanel(QStringLiteral("y-tan(x)"), QStringLiteral("=0"), {"-5", "5", "-5", "5"}),
      Button4(makeButton("Button4", LevelPanel::tr("Clear")))
{
    layOutControls({Button1, Button3, Button4, Button2}, false, QStringLiteral("zeroset"));
    Guard::connect(Button4, &QPushButton::clicked, this, &TControl_Panel::Button4Click);
    move(0, 4);
    SetDraw2D();
}

void TControl_Panel::SetDraw2D()
{
    createPlane(PlaneProfile::zeroset(), 700, 700);
    plane().Show();
}

// Drawings collect: the picture starts from the last one.
void TControl_Panel::startPicture(Plane&) {}

void TControl_Panel::drawLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid)
{
    drawZeroLevel(plane, program, grid, [this] { return continueDrawing(); });
}

// zoom is told only after both images are white.
void TControl_Panel::Button4Click()
{
    plane().FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane().FillPlane(PlaneImage::Image2, 255, 255, 255);
    zoom->cleared();
}

}  // namespace zeroset
