/*
 * Turns the texts of the panel's fields into one call of familyPlot and shows its outcome. The
 * constructor builds the controls, lays them out, connects them and then creates the plane window
 * with its mouse zoom. Each drawing reads the fields afresh, the window and the range of k into
 * the plane and the rest into the panel's members. FirstDraw is the state that lasts from one
 * drawing to the next: it selects the colour and the axes, and is cleared only after a drawing
 * without a formula error.
 */
#include "programs/familyplot/FamilyplotPanel.h"

#include "programs/familyplot/FamilyPlot.h"

#include "ui/Fields.h"
#include "ui/Controls.h"
#include "ui/CoordinateText.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/FormulaErrors.h"
#include "ui/Translation.h"
#include "ui/PlaneWindow.h"
#include "ui/RangeRow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QToolButton>

namespace {

constexpr int PlaneSize = 500;
constexpr Color DrawingBackground{255, 0, 0};

}  // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : PlanePanel("Control_Panel", tr("y=f(x) control panel"), parent)
{
    // The order matters: the layouts and connections use the control pointers set here, and
    // SetDraw2D ends by handing the four window fields to the zoom.
    buildControls();
    layOutControls();
    connectHandlers();
    Guard::run([this] { SetDraw2D(); });
}

void TControl_Panel::buildControls()
{
    Button1 = makeButton<QPushButton>("Button1", tr("Draw"), this);
    Button2 = makeButton<QPushButton>("Button2", tr("Exit"), this);
    // The square root is real only for |x| <= 4/|k|, which is the range familyPlot samples. x
    // occurs only as x*x and abs(k*x), so the formula is even, as the mirrored right half needs.
    EditFunction = makeEdit("EditFunction", "1/k*((x*x*k*k+abs(k*x)-6)/(x*x*k*k+abs(k*x)+2)-sqrt(16-x*x*k*k))", this);
    // The smallest k gives the widest curve: 4 / 0.5 = 8, so it runs from -8 to 8 and fits the
    // default x window of -10 to 10. At k = 4 it runs only from -1 to 1.
    EditC1 = makeEdit("EditC1", "0.5", this);
    EditC2 = makeEdit("EditC2", "4", this);
    EditStep = makeEdit("EditStep", "0.1", this);
    EditX1 = makeEdit("EditX1", "-10", this);
    EditX2 = makeEdit("EditX2", "10", this);
    EditY1 = makeEdit("EditY1", "-15", this);
    EditY2 = makeEdit("EditY2", "10", this);
    EditSeg = makeEdit("EditSeg", "500", this);
    CheckBox1 = makeButton<QCheckBox>("CheckBox1", tr("Show Coor. Axes"), this);
    CheckBox1->setChecked(true);
}

void TControl_Panel::layOutControls()
{
    auto* function = new QHBoxLayout;
    function->addWidget(makeLabelFor(EditFunction, "f(x)=", this));
    function->addWidget(EditFunction, 1);

    auto* parameter = new QGridLayout;
    parameter->addWidget(makeLabel(tr("Parameter"), this), 0, 0, 1, 3);
    addRangeRow(*parameter, 1, "c", EditC1, EditC2, this);
    parameter->addWidget(makeLabelFor(EditStep, tr("Step"), this), 2, 0);
    parameter->addWidget(EditStep, 2, 1);

    auto* scale = new QGridLayout;
    scale->addWidget(makeLabel(tr("Scale"), this), 0, 0, 1, 3);
    addRangeRow(*scale, 1, "x", EditX1, EditX2, this);
    addRangeRow(*scale, 2, "y", EditY1, EditY2, this);

    auto* segments = new QHBoxLayout;
    segments->addWidget(makeLabel(tr("Number of Segments"), this));
    segments->addWidget(EditSeg);
    segments->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(HelpWindow::makeButton(this, QStringLiteral("familyplot")));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(function);
    layout->addLayout(parameter);
    layout->addLayout(scale);
    layout->addLayout(segments);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
    layout->addStretch();
    // Narrow enough to stand beside the plane window, whose design places it at x = 363.
    resize(355, sizeHint().height());
}

void TControl_Panel::connectHandlers()
{
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Explicit_Curve);
    Guard::connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Finish);
    enterClicks(Button1, {EditFunction, EditC1, EditC2, EditStep, EditX1, EditX2, EditY1, EditY2, EditSeg});
}

// createPlane has to come first, because the calls after it work on the plane and its window. The
// zoom is set up last, since it is built from both.
void TControl_Panel::SetDraw2D()
{
    createPlane(PlaneProfile::familyplot());
    plane().SetPlaneSize(PlaneSize, PlaneSize);
    plane().FillPlane(255, 255, 255);
    Draw2D->setWindowTitle(tr("Function y=f(x)"));
    plane().Show();
    plane().SetPlaneSize(PlaneSize, PlaneSize);
    plane().Show();
    FirstDraw = true;
    setUpWorldZoom();
}

// The panel's own defaults ("0.5", "0.1") are written with the point, so in a comma
// locale the point is accepted too; otherwise the program would refuse its defaults.
void TControl_Panel::readPanel()
{
    Plane& plane = this->plane();
    // familyPlot takes the formula as a string_view, so the text is kept in a member that outlives
    // the call.
    formula_ = EditFunction->text().toStdString();
    plane.K1 = readDecimal(EditC1, Separators::LocaleOrPoint);
    plane.K2 = readDecimal(EditC2, Separators::LocaleOrPoint);
    ParamStep = readDecimal(EditStep, Separators::LocaleOrPoint);
    plane.X1 = readDecimal(EditX1, Separators::LocaleOrPoint);
    plane.X2 = readDecimal(EditX2, Separators::LocaleOrPoint);
    plane.Y1 = readDecimal(EditY1, Separators::LocaleOrPoint);
    plane.Y2 = readDecimal(EditY2, Separators::LocaleOrPoint);
    n_ = readTruncated(EditSeg, Separators::LocaleOrPoint);
}

// Reached from the Draw button and also from the zoom, whose `clear` step sets FirstDraw again so
// that the new picture starts with the green members and the axes.
void TControl_Panel::Explicit_Curve()
{
    // Kept in a local variable so that it lives until the handler is left, also on the early
    // return after a formula error.
    const WorldZoom::Drawing drawing = zoom->drawing(0);
    readPanel();
    // Comes after readPanel, when X1 to Y2 already hold the window of this drawing.
    zoom->windowSet();
    Draw2D->setBackgroundColor(DrawingBackground);
    FamilyOptions options;
    options.ParamStep = ParamStep;
    options.n = n_;
    options.drawAxes = CheckBox1->isChecked();
    options.FirstDraw = FirstDraw;
    // familyPlot calls this while it runs, after a member is drawn and before its repaint, so the
    // text and the picture change together.
    options.memberShown = [this](double k) { Draw2D->showParameter(tr("k = %1").arg(parameterValueText(k))); };
    const FormulaLanguage language = plane().profile().language;
    const FamilyOutcome outcome =
        withFormulaOf(EditFunction, language, [&] { return familyPlot(plane(), formula_, options); });
    // Each member has already been repainted; this one matters when the formula did not compile,
    // as the axes may have been drawn without any repaint after them.
    plane().Repaint();
    if (outcome.error) {
        // Returning here leaves FirstDraw as it was: after a mistyped first formula, the corrected
        // one is still drawn in green and with its axes.
        showFormulaError(*outcome.error, EditFunction, language, this);
        return;
    }
    FirstDraw = false;
}

void TControl_Panel::Finish()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}
