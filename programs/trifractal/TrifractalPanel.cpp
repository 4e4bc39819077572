#include "programs/trifractal/TrifractalPanel.h"

#include "ui/Controls.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PlaneSide = 700;

// In 64-bit arithmetic, where the rule is extended intermediates: every corner is a whole
// multiple of 680 / 2^16 = 85 / 2^13 below 1024, so each sum and half is exact in either
// width and the results are the same, while the extended form costs a third of a
// level-15 drawing.
WorldPoint midpoint(const WorldPoint& a, const WorldPoint& b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0}; }

}  // namespace

TControlPanel::TControlPanel(QWidget* parent) : PlanePanel("ControlPanel", tr("Control Panel "), parent)
{
    buildControls();
    Guard::connect(Button1, &QPushButton::clicked, this, &TControlPanel::Sierpinski);
    enterClicks(Button1, {SpinEdit1});
    Guard::connect(Button2, &QPushButton::clicked, this, &TControlPanel::Button2Click);
    Guard::run([this] { createAndShowPlane(); });
    // No "?": the panel must stay narrow, left of the plane window; F1 opens the help.
    HelpWindow::setProgram(QStringLiteral("trifractal"));
}

void TControlPanel::buildControls()
{
    SpinEdit1 = named(new SpinEdit(0, MaximalLevel, 1, 0, this), "SpinEdit1");
    SpinEdit1->setFixedWidth(70);  // the panel stays left of the plane window at x = 187
    Button1 = makeButton("Button1", tr("Draw"), this);
    Button2 = makeButton("Button2", tr("Exit"), this);

    auto* level = new QHBoxLayout;
    level->addWidget(makeLabelFor(SpinEdit1, tr("Level"), this));
    level->addWidget(SpinEdit1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(level);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

// The plane at the size of its design (698 x 698); Draw gives it its drawing size.
void TControlPanel::createAndShowPlane()
{
    createPlane(PlaneProfile::trifractal());
    plane().Show();
}

std::uint8_t TControlPanel::readLevel() const
{
    // The spin edit gives the text as typed until the focus leaves it; a level outside
    // 0..15 read as it stands would ask for up to 3^255 triangles.
    return static_cast<std::uint8_t>(std::clamp(SpinEdit1->value(), 0, MaximalLevel));
}

void TControlPanel::Sierpinski()
{
    const std::uint8_t level = readLevel();
    Plane& plane = this->plane();
    plane.SetPlaneSize(PlaneSide, PlaneSide);
    plane.ClearPlane(255, 255, 255);
    plane.X1 = -34;
    plane.X2 = 714;
    plane.Y1 = -34;
    plane.Y2 = 714;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    // Shown during a long drawing and beside its picture afterwards.
    Draw2D->showParameter(tr("level %1").arg(level));
    SierpinskiStep({0, 0, 0}, {680, 0, 0}, {340, 680, 0}, level);
    plane.Repaint();
}

void TControlPanel::SierpinskiStep(const WorldPoint& P1, const WorldPoint& P2, const WorldPoint& P3, std::uint8_t L)
{
    if (L == 0) {
        plane().FillTriangle(P1, P2, P3, 0, 0, 0);
        return;
    }
    const WorldPoint M12 = midpoint(P1, P2), M23 = midpoint(P2, P3), M13 = midpoint(P1, P3);
    SierpinskiStep(P1, M12, M13, L - 1);
    SierpinskiStep(M12, P2, M23, L - 1);
    SierpinskiStep(M13, M23, P3, L - 1);
}

void TControlPanel::Button2Click()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}
