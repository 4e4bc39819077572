#include "programs/halfcircles/HalfcirclesPanel.h"

#include "programs/halfcircles/SemicircleChain.h"
#include "ui/EnterKey.h"
#include "ui/EventPump.h"
#include "ui/Fields.h"
#include "ui/FlagWhile.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"
#include "ui/SpinEdit.h"
#include "ui/HelpWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PauseMilliseconds = 50;
constexpr double StartRadius = 4.8;

}  // namespace

TForm1::TForm1(QWidget* parent) : PlanePanel("Form1", tr("Půlkružnice"), parent)
{
    buildControls();
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::FormActivate);
    enterClicks(Button1, {Edit1, SpinEdit1, EditPause});
    Guard::run([this] { createAndShowPlane(); });
    // No "?": the small panel has no free corner; F1 opens the help.
    HelpWindow::setProgram(QStringLiteral("halfcircles"));
}

void TForm1::buildControls()
{
    Edit1 = makeEdit("Edit1", decimalDefault("0,9"), this);
    Edit1->setFixedWidth(80);
    SpinEdit1 = named(new SpinEdit(50, 5000, 50, 50, this), "SpinEdit1");
    SpinEdit1->setFixedWidth(80);
    EditPause = named(new SpinEdit(0, MaxExtraPause, 50, 0, this), "EditPause");
    EditPause->setFixedWidth(80);
    Button1 = makeButton("Button1", tr("Start"), this);
    pauseBetweenSemicircles = EventPump::pauseHandlingEvents;

    auto* fields = new QGridLayout;
    fields->addWidget(makeLabelFor(Edit1, "q=", this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(makeLabelFor(SpinEdit1, "n=", this), 1, 0);
    fields->addWidget(SpinEdit1, 1, 1);
    fields->addWidget(makeLabelFor(EditPause, tr("pauza (ms)"), this), 2, 0);
    fields->addWidget(EditPause, 2, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields);
    whole->addWidget(Button1);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

// The plane keeps the size of its design (698 x 698): this program never resizes it.
void TForm1::createAndShowPlane()
{
    createPlane(PlaneProfile::halfcircles());
    plane().Show();
}

void TForm1::FormActivate()
{
    // The chain hands control to the interface between its semicircles: a second Start
    // meanwhile would restart it inside the first one, so it is ignored.
    if (drawing_)
        return;
    // The default "0,9" is written with the comma: accepted in every locale.
    const double q = readDecimal(Edit1, Separators::LocaleOrComma);
    // The spin edit gives the text as typed until the focus leaves it; the range also
    // keeps k + 1 from overflowing.
    const int count = std::clamp(SpinEdit1->value(), SpinEdit1->minimum(), SpinEdit1->maximum());
    FlagWhile drawing(drawing_);
    closing_ = false;
    semicirclesDrawn_ = 0;
    preparePlane();
    Cx = 0;
    Cy = 0;
    r = StartRadius;
    for (int k = 0; k <= count && !closing_; ++k) {
        drawSemicircle(k, count, q);
        plane().Repaint();
        pauseAfterSemicircle();
    }
}

void TForm1::preparePlane()
{
    Plane& plane = this->plane();
    plane.ClearPlane(255, 255, 255);
    plane.X1 = -5;
    plane.X2 = 5;
    plane.Y1 = -5;
    plane.Y2 = 5;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    plane.DrawAxisX(-5, 5, 0, 200, 0, 0);
    plane.DrawAxisY(-5, 5, 0, 200, 0, 0);
}

void TForm1::drawSemicircle(int k, int count, double q)
{
    Plane& plane = this->plane();
    const int i = semicirclePoints(plane.Points1, Cx, Cy, r, k);
    plane.DrawPolyline(plane.Points1, i, 255, 0, 0);
    Draw2D->showParameter(tr("půlkružnice %1 z %2").arg(k + 1).arg(count + 1));
    plane.Repaint();
    ++semicirclesDrawn_;
    r = checkedResult(static_cast<long double>(q) * r);
    Cx = nextCentreX(plane.Points1[static_cast<std::size_t>(i - 1)].x, r, k);
}

void TForm1::pauseAfterSemicircle()
{
    // Unlike a sleeping thread, this pause handles every event: a chain of 5001
    // semicircles lasts over four minutes, and the windows must stay painted, movable
    // and closable meanwhile (a window system's close request counts as user input).
    // The spin edit gives the text as typed until the focus leaves it.
    const int extra = std::clamp(EditPause->value(), 0, MaxExtraPause);
    pauseBetweenSemicircles(PauseMilliseconds + extra);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the panel ends the program; a running chain stops at its next pause.
    closing_ = true;
    QWidget::closeEvent(event);
}
