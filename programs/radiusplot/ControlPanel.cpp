/*
 * Lets the user type a polar formula r(t), a view and an interval, and draws the curve in a
 * separate plane window. The constructor builds the controls, lays them out, connects them and
 * then opens the window. A click on Button1 copies the fields into the plane, stops on a message,
 * and otherwise passes the options to the drawing code, which calls back after each step so that
 * the curve is seen growing. The plane carries the shared state: bounds, drawing colour, frame
 * colour and error text.
 */
#include "programs/radiusplot/ControlPanel.h"

#include "programs/radiusplot/RadiusPlot.h"

#include "ui/EventPump.h"
#include "ui/Fields.h"
#include "ui/Controls.h"
#include "ui/Guard.h"
#include "ui/MessageBoxes.h"
#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QToolButton>

namespace {

constexpr int PlaneSize = 700;
constexpr Color StartColour{0, 0, 200};
constexpr int IndicatorWidth = 81;
constexpr int IndicatorHeight = 25;
// The curve is drawn to be watched while it grows: the window shows every step, and a
// pause of one display frame every few steps lets the default curve take about a second.
// The pauses stop after two seconds, so that a curve of many segments is not slowed
// down further than its own drawing takes.
constexpr int StepsPerFrame = 40;
// 125 pauses of 16 ms make up the two seconds; with one pause per 40 steps the last falls on step
// 5000.
constexpr int FrameMilliseconds = 16;
constexpr int PacedFrames = 125;

}  // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : QWidget(parent), plane_(std::make_unique<Plane>(PlaneProfile::radiusplot()))
{
    setObjectName(QStringLiteral("Control_Panel"));
    setWindowTitle(QStringLiteral("Control_Panel"));
    // The order matters: the layout and the connections use the widget pointers set here.
    buildControls();
    layOutControls();
    connectHandlers();
    Guard::run([this] { SetDraw2D(); });
}

// The window goes before the plane it shows.
TControl_Panel::~TControl_Panel() { delete Draw2D; }

void TControl_Panel::buildControls()
{
    Button1 = makeButton<QPushButton>("Button1", "Kresli", this);
    Button3 = makeButton<QPushButton>("Button3", "Vymaž", this);
    Button2 = makeButton<QPushButton>("Button2", "Konec", this);
    // The default formula suits the default view. Its denominator stays between 0.2 and 1.8, so r
    // exists for every t; at t = 0 the point is (-0.56, 0), and at t = pi, where r = -5, it is (5,
    // 0), inside -2 to 6.
    EditEq = makeEdit("EditEq", "-1/(1+0.8*cos(t))", this);
    RadioButton1 = makeButton<QRadioButton>("RadioButton1", "prostá parametrizace ", this);
    RadioButton2 = makeButton<QRadioButton>("RadioButton2", "parametrizace obloukem", this);
    RadioButton3 = makeButton<QRadioButton>("RadioButton3", "parametrizace plochou", this);
    RadioButton1->setChecked(true);
    // The group makes the three parametrizations exclude one another. The check boxes stay outside
    // it and switch independently.
    auto* group = new QButtonGroup(this);
    group->addButton(RadioButton1);
    group->addButton(RadioButton2);
    group->addButton(RadioButton3);
    CheckBox1 = makeButton<QCheckBox>("CheckBox1", "zobraz osy", this);
    CheckBox1->setChecked(true);
    CheckBox2 = makeButton<QCheckBox>("CheckBox2", "zobraz plochy", this);
    EditX1 = makeEdit("EditX1", "-2", this);
    EditX2 = makeEdit("EditX2", "6", this);
    EditY1 = makeEdit("EditY1", "-4", this);
    EditY2 = makeEdit("EditY2", "4", this);
    // The interval fields are evaluated as formulas, which is why they may hold pi; the four view
    // bounds above are read as plain decimals.
    EditFi1 = makeEdit("EditFi1", "-pi", this);
    EditFi2 = makeEdit("EditFi2", "pi", this);
    EditSeg = makeEdit("EditSeg", "500", this);
    Button4 = makeButton<QPushButton>("Button4", "Barva", this);
    ColorIndicator = new QLabel(this);
    ColorIndicator->setObjectName(QStringLiteral("ColorIndicator"));
    ColorIndicator->setFixedSize(IndicatorWidth, IndicatorHeight);
}

void TControl_Panel::layOutControls()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);

    auto* equation = new QGridLayout;
    equation->addWidget(makeLabel("Rovnice", this), 0, 0, 1, 2);
    equation->addWidget(makeLabel("r =", this), 1, 0);
    equation->addWidget(EditEq, 1, 1);

    auto* choices = new QVBoxLayout;
    // The casts give the list a single element type; pointers to different widget classes would
    // not deduce to one.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
                       static_cast<QWidget*>(RadioButton3), static_cast<QWidget*>(CheckBox1),
                       static_cast<QWidget*>(CheckBox2)})
        choices->addWidget(w);

    auto* view = new QGridLayout;
    view->addWidget(makeLabel("Zorné pole", this), 0, 0, 1, 3);
    view->addWidget(makeLabel("x", this), 1, 0);
    view->addWidget(EditX1, 1, 1);
    view->addWidget(EditX2, 1, 2);
    view->addWidget(makeLabel("y", this), 2, 0);
    view->addWidget(EditY1, 2, 1);
    view->addWidget(EditY2, 2, 2);
    view->addWidget(makeLabel("t", this), 3, 0);
    view->addWidget(EditFi1, 3, 1);
    view->addWidget(EditFi2, 3, 2);

    auto* segments = new QHBoxLayout;
    segments->addWidget(EditSeg);
    segments->addWidget(makeLabel("segmentů", this));
    segments->addStretch();

    auto* colour = new QHBoxLayout;
    colour->addWidget(Button4);
    colour->addWidget(ColorIndicator);
    colour->addStretch();
    colour->addWidget(HelpWindow::makeButton(this, QStringLiteral("radiusplot")));

    // This layout belongs to the panel, and the ones added to it below become its children, so
    // none needs deleting by hand.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(equation);
    layout->addLayout(choices);
    layout->addLayout(view);
    layout->addLayout(segments);
    layout->addLayout(colour);
    layout->addStretch();
}

void TControl_Panel::connectHandlers()
{
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Radius_Plot);
    Guard::connect(Button3, &QPushButton::clicked, this, &TControl_Panel::Clear);
    Guard::connect(Button2, &QPushButton::clicked, this, &TControl_Panel::Finish);
    Guard::connect(Button4, &QPushButton::clicked, this, &TControl_Panel::ChangeColor);
}

void TControl_Panel::paintColorIndicator(Color colour)
{
    // The pixmap has the label's fixed size, so the colour covers it completely.
    QPixmap picture(IndicatorWidth, IndicatorHeight);
    picture.fill(QColor(colour.R, colour.G, colour.B));
    ColorIndicator->setPixmap(picture);
}

void TControl_Panel::SetDraw2D()
{
    Draw2D = new PlaneWindow(*plane_);
    plane_->SetPlaneSize(PlaneSize, PlaneSize);
    // The framed clear outlines in the dialog's colour, which is still black here.
    plane_->FrameColor = ColorDialog1.color();
    plane_->ClearPlane(255, 255, 255);
    Draw2D->setWindowTitle(QStringLiteral("Radius Plot"));
    plane_->Show();
    // The plane's drawing colour, the indicator, the dialog and the frame colour are brought to
    // the same start value. They are set after the clear, so the first picture keeps its black
    // frame and later clears use the new colour.
    plane_->Red = StartColour.R;
    plane_->Green = StartColour.G;
    plane_->Blue = StartColour.B;
    paintColorIndicator(StartColour);
    ColorDialog1.setColor(StartColour);
    plane_->FrameColor = StartColour;
}

// The first step of Radius_Plot. t1 and t2 are formulas; their messages end the command,
// so that the curve is never drawn over an interval that means nothing.
void TControl_Panel::readPanel()
{
    Plane& plane = *plane_;
    formula_ = EditEq->text().toStdString();
    plane.X1 = readDecimal(EditX1);
    plane.X2 = readDecimal(EditX2);
    plane.Y1 = readDecimal(EditY1);
    plane.Y2 = readDecimal(EditY2);
    // The message in ErrorText is the failure signal, and Radius_Plot tests it too. Returning at
    // the first one keeps the evaluation of the other bound from replacing it. By then the new
    // view bounds are already in the plane, while n_ still has its previous value.
    plane.W1 = plane.EvaluateText(EditFi1->text().toStdString(), plane.ErrorText);
    if (!plane.ErrorText.empty())
        return;
    plane.W2 = plane.EvaluateText(EditFi2->text().toStdString(), plane.ErrorText);
    if (!plane.ErrorText.empty())
        return;
    n_ = readTruncated(EditSeg);
}

void TControl_Panel::Radius_Plot()
{
    // Must come first: it fills the plane's bounds, the formula and n_ that the rest uses.
    readPanel();
    if (!plane_->ErrorText.empty()) {
        showErrorBox(plane_->ErrorText, this);
        return;
    }
    RadiusOptions options;
    // Whatever is not arc or area counts as plain, so RadioButton1 needs no test.
    options.parametrization = RadioButton2->isChecked()   ? Parametrization::ByArc
                              : RadioButton3->isChecked() ? Parametrization::ByArea
                                                          : Parametrization::Plain;
    options.showAxes = CheckBox1->isChecked();
    options.showAreas = CheckBox2->isChecked();
    options.n = n_;
    // Counted afresh for each plot and captured by reference, which holds because the callback is
    // used during the call below, while this variable is alive.
    int steps = 0;
    options.showStep = [this, &steps] {
        plane_->Repaint();
        // The count is raised before the test, so the first pause comes at step 40. At step 5040
        // the quotient is 126, above the limit, and from then on steps are shown without a pause.
        if (++steps % StepsPerFrame == 0 && steps / StepsPerFrame <= PacedFrames)
            EventPump::pause(FrameMilliseconds);
    };
    const RadiusOutcome outcome = RadiusPlot(*plane_, formula_, options);
    // Repainted before any message, so that the part of the curve drawn up to an error is visible
    // behind the box.
    plane_->Repaint();
    if (outcome.error)
        showErrorBox(*outcome.error, this);
}

void TControl_Panel::Clear()
{
    // Wipes the picture to white; the fields, the colours and the bounds stay as they are.
    plane_->ClearPlane(255, 255, 255);
    plane_->Repaint();
}

void TControl_Panel::ChangeColor()
{
    if (ColorDialog1.execute()) {
        // The colour value has red in its lowest byte, then green, then blue. The start colour (0,
        // 0, 200) is 200 * 65536 = 13107200, which splits back into 0, 0 and 200.
        const std::uint32_t c = ColorDialog1.color().value();
        plane_->Red = c % 256;
        plane_->Green = (c / 256) % 256;
        plane_->Blue = c / 65536;
    }
    // Runs after a cancelled dialog as well; the plane's drawing colour changes only when a colour
    // was accepted.
    plane_->FrameColor = ColorDialog1.color();
    paintColorIndicator(ColorDialog1.color());
}

void TControl_Panel::Finish()
{
    // The plane window is a top-level window of its own, so it is hidden separately from the
    // panel.
    Draw2D->hide();
    SuiteApplication::endProgram();
}
