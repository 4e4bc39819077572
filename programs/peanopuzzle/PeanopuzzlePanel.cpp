#include "programs/peanopuzzle/PeanopuzzlePanel.h"

#include "ui/EventPump.h"
#include "ui/FlagWhile.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int PlaneSide = 512;

}  // namespace

TControlPanel::TControlPanel(QWidget* parent) : PlanePanel("ControlPanel", tr("Control Panel"), parent)
{
    Button1 = makeButton("Button1", tr("Draw"), this);
    Button2 = makeButton("Button2", tr("Exit"), this);
    HelpButton = HelpWindow::makeButton(this, QStringLiteral("peanopuzzle"));
    auto* buttons = new QHBoxLayout(this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(HelpButton);
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    Guard::connect(Button1, &QPushButton::clicked, this, &TControlPanel::Peano);
    Guard::connect(Button2, &QPushButton::clicked, this, &TControlPanel::Finish);
    Guard::run([this] { SetDraw2D(); });
}

void TControlPanel::SetDraw2D()
{
    createPlane(PlaneProfile::peanopuzzle());
    Draw2D->resizePicture(PlaneSide, PlaneSide);
    plane().SetPlaneSize(PlaneSide, PlaneSide);
    plane().ClearPlane(255, 255, 255);
    Draw2D->move(200, 10);
    Draw2D->setWindowTitle(tr("Peano´s Curve as Hilbert´s Puzzle - 5th. Iteration"));
    plane().Show();
}

void TControlPanel::Peano()
{
    // The construction hands control to the interface while it waits for keys; a second
    // construction started then would share the plane's curves with the first one.
    if (constructing_)
        return;
    FlagWhile constructing(constructing_);
    HilbertPuzzle puzzle(plane(), *this);
    puzzle.Peano();
}

void TControlPanel::Finish()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}

void TControlPanel::showPlane() { plane().Repaint(); }

void TControlPanel::Pause(int milliseconds) { EventPump::pause(milliseconds); }

QString TControlPanel::waitingHint() { return tr("Press any key…"); }

void TControlPanel::WaitForKey()
{
    // The hint and the panel's keys belong to this wait only, however it ends.
    struct WaitScope {
        TControlPanel& panel;
        explicit WaitScope(TControlPanel& p) : panel(p)
        {
            panel.Draw2D->showWaitingHint(waitingHint());
            qApp->installEventFilter(&panel);
        }
        ~WaitScope()
        {
            qApp->removeEventFilter(&panel);
            panel.Draw2D->showWaitingHint({});
        }
    } scope(*this);
    EventPump::waitForKey(plane().KeyAwaited);
}

bool TControlPanel::eventFilter(QObject* watched, QEvent* event)
{
    // F1 opens the help, it does not answer the wait.
    if (event->type() != QEvent::KeyPress || !plane().KeyAwaited || static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    // Taken here, so that Space on a focused "Exit" ends the wait rather than the program.
    plane().FormKeyDown();
    return true;
}
