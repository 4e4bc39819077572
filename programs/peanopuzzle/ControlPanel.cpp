/*
 * Runs the puzzle's two-button panel and owns the plane that the construction draws on. The
 * constructor builds the buttons and then the plane with its window, so both exist before a click
 * can arrive. Draw hands the plane and the panel itself to a HilbertPuzzle, which calls back
 * through the host methods at the end to show, pause and wait.
 */
#include "programs/peanopuzzle/ControlPanel.h"

#include "ui/EventPump.h"
#include "ui/FlagWhile.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int PlaneSide = 512;

}  // namespace

TControlPanel::TControlPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ControlPanel"));
    setWindowTitle(QStringLiteral("Control Panel"));
    Button1 = new QPushButton(QStringLiteral("Draw"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Exit"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout(this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    Guard::connect(Button1, &QPushButton::clicked, this, &TControlPanel::Peano);
    Guard::connect(Button2, &QPushButton::clicked, this, &TControlPanel::Finish);
    Guard::run([this] { SetDraw2D(); });
}

TControlPanel::~TControlPanel() { delete Draw2D; }

void TControlPanel::SetDraw2D()
{
    // The plane must exist before the window, which is built on a reference to it.
    plane_ = std::make_unique<Plane>(PlaneProfile::peanopuzzle());
    Draw2D = new PlaneWindow(*plane_);
    Draw2D->resizePicture(PlaneSide, PlaneSide);
    plane_->SetPlaneSize(PlaneSide, PlaneSide);
    plane_->ClearPlane(255, 255, 255);
    Draw2D->move(200, 10);
    Draw2D->setWindowTitle(QStringLiteral("Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration"));
    plane_->Show();
}

void TControlPanel::Peano()
{
    // The construction hands control to the interface while it waits for keys; a second
    // construction started then would share the plane's curves with the first one.
    if (constructing_)
        return;
    // The flag is raised before the puzzle exists and spans the whole construction.
    FlagWhile constructing(constructing_);
    // The panel converts to its privately inherited host interface here because this is a member
    // function.
    HilbertPuzzle puzzle(*plane_, *this);
    puzzle.Peano();
}

void TControlPanel::Finish()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}

void TControlPanel::ShowPlane() { plane_->Repaint(); }

void TControlPanel::Pause(int milliseconds) { EventPump::pause(milliseconds); }

void TControlPanel::WaitForKey() { EventPump::waitForKey(plane_->KeyAwaited); }
