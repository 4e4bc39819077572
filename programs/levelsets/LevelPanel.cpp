/*
 * Runs a level drawing from the panel: a click on Draw reads the window and the formula into the
 * plane, starts the picture, compiles the formula and hands a grid to the derived panel's
 * drawLevels. Everything runs on the calling thread between rows, where continueDrawing lets
 * waiting clicks in, so that Stop can set StopRequested in the middle of a drawing. A derived
 * panel has to call layOutControls to connect the buttons, and createPlane before the first
 * drawing, which uses both the plane and zoom.
 */
#include "programs/levelsets/LevelPanel.h"

#include "ui/Controls.h"
#include "ui/EventPump.h"
#include "ui/FlagWhile.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/FormulaErrors.h"
#include "ui/Translation.h"
#include "ui/RangeRow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QToolButton>

LevelPanel::LevelPanel(const QString& defaultFormula, const QString& levelLabel, const WindowTexts& defaultWindow)
    : PlanePanel("Control_Panel", tr("Control_Panel")), Button1(makeButton("Button1", tr("Draw"))),
      Button3(makeButton("Button3", tr("Stop"))), Button2(makeButton("Button2", tr("Exit"))),
      EditEq(makeEdit("EditEq", defaultFormula)), EditMaxLevels(makeEdit("EditMaxLevels", "40")),
      EditX1(makeEdit("EditX1", defaultWindow.x1.c_str())), EditX2(makeEdit("EditX2", defaultWindow.x2.c_str())),
      EditY1(makeEdit("EditY1", defaultWindow.y1.c_str())), EditY2(makeEdit("EditY2", defaultWindow.y2.c_str())),
      levelLabel_(new QLabel(levelLabel)), maxLevelsLabel_(makeLabel(tr("Levels")))
{
    EditEq->setMinimumWidth(180);
    // The formula has no label of its own; the source text is the name the original
    // interface gives it.
    EditEq->setAccessibleName(tr("EditEq", "screen-reader name of the formula f(x,y)"));
    EditMaxLevels->setMinimumWidth(50);
    maxLevelsLabel_->setBuddy(EditMaxLevels);
    for (QLineEdit* bound : {EditX1, EditX2, EditY1, EditY2})
        bound->setMinimumWidth(60);
    QFont bold = levelLabel_->font();
    bold.setBold(true);
    levelLabel_->setFont(bold);
}

void LevelPanel::createPlane(const PlaneProfile& profile, int width, int height)
{
    PlanePanel::createPlane(profile);
    Plane& plane = this->plane();
    // Both images get the same size, because CopyLayer copies only the rows and columns that both
    // of them have.
    plane.SetPlaneSize(PlaneImage::Image1, width, height);
    plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane.SetPlaneSize(PlaneImage::Image2, width, height);
    plane.FillPlane(PlaneImage::Image2, 255, 255, 255);
    // Has to follow PlanePanel::createPlane, since it dereferences Draw2D.
    setUpWorldZoom();
}

void LevelPanel::layOutControls(std::initializer_list<QPushButton*> buttons, bool showLevels, const QString& program)
{
    auto* buttonRow = new QHBoxLayout;
    for (QPushButton* button : buttons)
        buttonRow->addWidget(button);

    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(EditEq, 1);
    formulaRow->addWidget(levelLabel_);

    auto* levelsRow = new QHBoxLayout;
    levelsRow->addWidget(maxLevelsLabel_);
    levelsRow->addWidget(EditMaxLevels);
    levelsRow->addStretch(1);
    maxLevelsLabel_->setVisible(showLevels);
    EditMaxLevels->setVisible(showLevels);
    // The "?" goes into the levels row only where that row is seen: elsewhere it would
    // push the window's fields down, and F1 alone opens the help.
    if (showLevels)
        levelsRow->addWidget(HelpWindow::makeButton(this, program));
    else
        HelpWindow::setProgram(program);

    auto* scale = new QGroupBox(tr("Scale"));
    auto* scaleGrid = new QGridLayout(scale);
    addRangeRow(*scaleGrid, 0, "x", EditX1, EditX2);
    addRangeRow(*scaleGrid, 1, "y", EditY1, EditY2);

    Guard::connect(Button1, &QPushButton::clicked, this, &LevelPanel::Construction);
    Guard::connect(Button3, &QPushButton::clicked, this, &LevelPanel::SetStop);
    Guard::connect(Button2, &QPushButton::clicked, this, &LevelPanel::Konec);
    enterClicks(Button1, {EditEq, EditMaxLevels, EditX1, EditX2, EditY1, EditY2});

    // The rows were made without a parent; adding them to the panel's own layout hands them and
    // their controls to the panel, which deletes them with itself.
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttonRow);
    column->addLayout(formulaRow);
    column->addLayout(levelsRow);
    column->addWidget(scale);
    column->addStretch(1);
}

void LevelPanel::Construction()
{
    // continueDrawing processes events inside a running drawing, so a second click on Draw arrives
    // here on the same call stack.
    if (drawing_)
        return;
    FlagWhile scope(drawing_);
    const WorldZoom::Drawing drawing = zoom->drawing(0);
    Plane& plane = this->plane();
    // Read before the picture is touched: a bad window field throws here and leaves the previous
    // picture standing.
    const std::string formula = readPanel();
    // Cleared for each drawing, or an earlier Stop would end this one after its first row.
    StopRequested = false;
    startPicture(plane);
    zoom->windowSet();
    plane.setImage2Visible(true);
    // Needs the bounds that readPanel has just stored: -1 to 3 across 500 pixels gives an HX of
    // 0.008.
    setPixelSteps(plane);
    PostfixProgram program;
    if (!compileFormula(formula, program))
        return;
    plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
    // One cell per pixel, so 500 x 500 takes 250000 bytes; a side outside 1 to 1501 throws the
    // range-check fault.
    BandGrid grid(plane.Width(), plane.Height());
    withFormulaOf(EditEq, plane.profile().language, [&] { drawLevels(plane, program, grid); });
}

void LevelPanel::SetStop() { StopRequested = true; }

void LevelPanel::Konec()
{
    // Hidden first, because endProgram does not return.
    if (Draw2D)
        Draw2D->hide();
    SuiteApplication::endProgram();
}

std::string LevelPanel::readPanel()
{
    readWindow(plane(), {EditX1->text().toStdString(), EditX2->text().toStdString(), EditY1->text().toStdString(),
                         EditY2->text().toStdString()});
    return EditEq->text().toStdString();
}

bool LevelPanel::compileFormula(const std::string& formula, PostfixProgram& program)
{
    std::string error;
    const FormulaLanguage language = plane().profile().language;
    withFormulaOf(EditEq, language, [&] { plane().CompileExpression(formula, error, program); });
    // An empty error text is the sign of success; only then may the caller evaluate the program.
    if (error.empty())
        return true;
    // Every sample of a formula that does not compile would give a meaningless value.
    showFormulaError(error, EditEq, language, this);
    return false;
}

bool LevelPanel::continueDrawing()
{
    EventPump::processPendingEvents();
    // A shown zoom frame ends the drawing just as Stop does, through the same flag.
    if (zoom->frameShown())
        StopRequested = true;
    // False travels back through ClassifyGrid, which ends the pass before its marks are drawn.
    return !StopRequested;
}
