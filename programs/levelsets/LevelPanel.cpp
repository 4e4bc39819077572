#include "programs/levelsets/LevelPanel.h"

#include "ui/EventPump.h"
#include "ui/MessageBoxes.h"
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

namespace {

QLineEdit* makeEdit(const char* name, const QString& text, int width)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(width);
    return edit;
}

QPushButton* makeButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

LevelPanel::LevelPanel(const QString& defaultFormula, const QString& levelLabel, const WindowTexts& defaultWindow)
    : Button1(makeButton("Button1", QStringLiteral("Draw"))),
      Button3(makeButton("Button3", QStringLiteral("Stop"))),
      Button2(makeButton("Button2", QStringLiteral("Exit"))),
      EditEq(makeEdit("EditEq", defaultFormula, 180)),
      EditMaxLevels(makeEdit("EditMaxLevels", QStringLiteral("40"), 50)),
      EditX1(makeEdit("EditX1", QString::fromStdString(defaultWindow.x1), 60)),
      EditX2(makeEdit("EditX2", QString::fromStdString(defaultWindow.x2), 60)),
      EditY1(makeEdit("EditY1", QString::fromStdString(defaultWindow.y1), 60)),
      EditY2(makeEdit("EditY2", QString::fromStdString(defaultWindow.y2), 60)),
      levelLabel_(new QLabel(levelLabel)),
      maxLevelsLabel_(new QLabel(QStringLiteral("Levels")))
{
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(QStringLiteral("Control_Panel"));
    QFont bold = levelLabel_->font();
    bold.setBold(true);
    levelLabel_->setFont(bold);
}

LevelPanel::~LevelPanel()
{
    delete Draw2D;
}

void LevelPanel::createPlane(const PlaneProfile& profile, int width, int height)
{
    plane_ = std::make_unique<Plane>(profile);
    Draw2D = new PlaneWindow(*plane_);
    Plane& plane = *plane_;
    plane.SetPlaneSize(PlaneImage::Image1, width, height);
    plane.FillPlane(PlaneImage::Image1, 255, 255, 255);
    plane.SetPlaneSize(PlaneImage::Image2, width, height);
    plane.FillPlane(PlaneImage::Image2, 255, 255, 255);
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

    auto* scale = new QGroupBox(QStringLiteral("Scale"));
    auto* scaleGrid = new QGridLayout(scale);
    scaleGrid->addWidget(new QLabel(QStringLiteral("x")), 0, 0);
    scaleGrid->addWidget(EditX1, 0, 1);
    scaleGrid->addWidget(EditX2, 0, 2);
    scaleGrid->addWidget(new QLabel(QStringLiteral("y")), 1, 0);
    scaleGrid->addWidget(EditY1, 1, 1);
    scaleGrid->addWidget(EditY2, 1, 2);

    auto* column = new QVBoxLayout(this);
    column->addLayout(buttonRow);
    column->addLayout(formulaRow);
    column->addLayout(levelsRow);
    column->addWidget(scale);
    column->addStretch(1);
}

void LevelPanel::SetStop()
{
    StopRequested = true;
}

void LevelPanel::Konec()
{
    if (Draw2D)
        Draw2D->hide();
    SuiteApplication::endProgram();
}

std::string LevelPanel::ReadPanel()
{
    ReadWindow(*plane_, {EditX1->text().toStdString(), EditX2->text().toStdString(), EditY1->text().toStdString(),
                         EditY2->text().toStdString()});
    return EditEq->text().toStdString();
}

bool LevelPanel::CompileFormula(const std::string& formula, PostfixProgram& program)
{
    std::string error;
    plane_->CompileExpression(formula, error, program);
    if (error.empty())
        return true;
    // Every sample of a formula that does not compile would give a meaningless value.
    showErrorBox(error, this);
    return false;
}

bool LevelPanel::ContinueDrawing()
{
    EventPump::processPendingEvents();
    return !StopRequested;
}
