/*
 * Builds the control panel for drawing r(t) and carries each command from its controls to the
 * plane. The constructor creates the controls, arranges and connects them, and then sets up the
 * plane with its mouse zoom. A drawing reads the fields first: the window and the t interval go
 * into the plane, the formula and the number of segments into members, and the check boxes and
 * radio buttons into RadiusOptions. radiusPlot then draws from these and calls back after its
 * steps so that the growing curve is shown. Formulas that the engine refuses end in a message
 * naming the field concerned.
 */
#include "programs/radiusplot/RadiusplotPanel.h"

#include "programs/radiusplot/RadiusPlot.h"

#include "ui/EventPump.h"
#include "ui/Fields.h"
#include "ui/ColorIndicator.h"
#include "ui/Controls.h"
#include "ui/FramePacer.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/FormulaErrors.h"
#include "ui/Translation.h"
#include "ui/PlaneWindow.h"
#include "ui/RangeRow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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
constexpr FramePacer::Timing StepPacing{.callsPerLook = 40, .frameLimit = 125};
// With the defaults, 500 segments at 0.2 of a base step give about 2500 steps; a pause at every
// 40th makes some 62 pauses of 16 ms, about one second. The limit of 125 pauses gives the two
// seconds.
constexpr int FrameMilliseconds = 16;

}  // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : PlanePanel("Control_Panel", tr("Control_Panel"), parent)
{
    // The order matters: the layout and the connections use the pointers set by buildControls, and
    // SetDraw2D reads ColorIndicator and the window fields.
    buildControls();
    layOutControls();
    connectHandlers();
    Guard::run([this] { SetDraw2D(); });
}

void TControl_Panel::buildControls()
{
    Button1 = makeButton<QPushButton>("Button1", tr("Kresli"), this);
    Button3 = makeButton<QPushButton>("Button3", tr("Vymaž"), this);
    Button2 = makeButton<QPushButton>("Button2", tr("Konec"), this);
    // This default has r negative throughout, from about -0.56 at t = 0 to -5 at t = -pi and pi,
    // so by arc it depends on parameterStep dividing by |r|.
    EditEq = makeEdit("EditEq", "-1/(1+0.8*cos(t))", this);
    RadioButton1 = makeButton<QRadioButton>("RadioButton1", tr("prostá parametrizace "), this);
    RadioButton2 = makeButton<QRadioButton>("RadioButton2", tr("parametrizace obloukem"), this);
    RadioButton3 = makeButton<QRadioButton>("RadioButton3", tr("parametrizace plochou"), this);
    RadioButton1->setChecked(true);
    // A button group is exclusive by default: one parametrization is checked at a time, which lets
    // Radius_Plot test two buttons and take the plain one otherwise.
    auto* group = new QButtonGroup(this);
    group->addButton(RadioButton1);
    group->addButton(RadioButton2);
    group->addButton(RadioButton3);
    CheckBox1 = makeButton<QCheckBox>("CheckBox1", tr("zobraz osy"), this);
    CheckBox1->setChecked(true);
    CheckBox2 = makeButton<QCheckBox>("CheckBox2", tr("zobraz plochy"), this);
    // The default window spans 8 units in both x and y, matching the square plane, so both axes
    // start with the same scale.
    EditX1 = makeEdit("EditX1", "-2", this);
    EditX2 = makeEdit("EditX2", "6", this);
    EditY1 = makeEdit("EditY1", "-4", this);
    EditY2 = makeEdit("EditY2", "4", this);
    // The t bounds are formulas, evaluated by the engine in readPanel, which is why "pi" can stand
    // here; the window fields above are read as decimal numbers.
    EditFi1 = makeEdit("EditFi1", "-pi", this);
    EditFi2 = makeEdit("EditFi2", "pi", this);
    EditSeg = makeEdit("EditSeg", "500", this);
    // Its label follows it; the source text is the name the original interface gives it.
    EditSeg->setAccessibleName(tr("t", "screen-reader name of the number of segments"));
    Button4 = makeButton<QPushButton>("Button4", tr("Barva"), this);
    ColorIndicator = makeColorIndicator("ColorIndicator", {IndicatorWidth, IndicatorHeight}, this);
}

void TControl_Panel::layOutControls()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);

    auto* equation = new QGridLayout;
    equation->addWidget(makeLabel(tr("Rovnice"), this), 0, 0, 1, 2);
    equation->addWidget(makeLabelFor(EditEq, "r =", this), 1, 0);
    equation->addWidget(EditEq, 1, 1);

    auto* choices = new QVBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(RadioButton3),
          static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
        choices->addWidget(w);

    auto* view = new QGridLayout;
    view->addWidget(makeLabel(tr("Zorné pole"), this), 0, 0, 1, 3);
    addRangeRow(*view, 1, "x", EditX1, EditX2, this);
    addRangeRow(*view, 2, "y", EditY1, EditY2, this);
    addRangeRow(*view, 3, "t", EditFi1, EditFi2, this);

    auto* segments = new QHBoxLayout;
    segments->addWidget(EditSeg);
    segments->addWidget(makeLabel(tr("segmentů"), this));
    segments->addStretch();

    auto* colour = new QHBoxLayout;
    colour->addWidget(Button4);
    colour->addWidget(ColorIndicator);
    colour->addStretch();
    colour->addWidget(HelpWindow::makeButton(this, QStringLiteral("radiusplot")));

    // Constructed on the panel, this becomes its layout and takes ownership of the nested layouts
    // added below, so none of them is deleted by hand.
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
    enterClicks(Button1, {EditEq, EditFi1, EditFi2, EditSeg, EditX1, EditX2, EditY1, EditY2});
}

void TControl_Panel::SetDraw2D()
{
    // Comes first, because plane() and Draw2D are used by everything that follows.
    createPlane(PlaneProfile::radiusplot());
    plane().SetPlaneSize(PlaneSize, PlaneSize);
    // The framed clear outlines in the dialog's colour, which is still black here.
    plane().FrameColor = ColorDialog1.color();
    plane().ClearPlane(255, 255, 255);
    Draw2D->setWindowTitle(tr("Radius Plot"));
    plane().Show();
    // The drawing colour is held in several places: the plane's three channels, its FrameColor,
    // the dialog and the indicator. ChangeColor updates them too, so a new way of setting the
    // colour has to reach them all.
    plane().Red = StartColour.R;
    plane().Green = StartColour.G;
    plane().Blue = StartColour.B;
    showColor(*ColorIndicator, StartColour);
    ColorDialog1.setColor(StartColour);
    plane().FrameColor = StartColour;
    // Last, since the zoom binds to the plane and its window. Until this has run zoom is null, and
    // both Radius_Plot and Clear dereference it.
    setUpWorldZoom();
}

// The first step of Radius_Plot. t1 and t2 are formulas; their messages end the command,
// so that the curve is never drawn over an interval that means nothing.
QLineEdit* TControl_Panel::readPanel()
{
    // The window goes straight into the plane, so a t formula refused further down leaves the new
    // X1..Y2 in place although nothing is drawn.
    Plane& plane = this->plane();
    formula_ = EditEq->text().toStdString();
    plane.X1 = readDecimal(EditX1);
    plane.X2 = readDecimal(EditX2);
    plane.Y1 = readDecimal(EditY1);
    plane.Y2 = readDecimal(EditY2);
    const FormulaLanguage language = plane.profile().language;
    for (auto [field, target] : {std::pair{EditFi1, &plane.W1}, std::pair{EditFi2, &plane.W2}}) {
        *target = withFormulaOf(field, language,
                                [&] { return plane.EvaluateText(field->text().toStdString(), plane.ErrorText); });
        // An empty ErrorText is the sign of success. The target has already been assigned by then,
        // so after a refusal W1 or W2 must not be used; a refused first bound also leaves the
        // second unread.
        if (!plane.ErrorText.empty())
            return field;
    }
    n_ = readTruncated(EditSeg);
    return nullptr;
}

void TControl_Panel::Radius_Plot()
{
    // Lives until the handler returns, so it spans reading the fields, the drawing and any error
    // message.
    const WorldZoom::Drawing drawing = zoom->drawing(0);
    const FormulaLanguage language = plane().profile().language;
    if (QLineEdit* refused = readPanel()) {
        showFormulaError(plane().ErrorText, refused, language, this);
        return;
    }
    // Reached only when the plane holds a window and t interval read without refusal; a refused
    // bound returns above, before the zoom is told.
    zoom->windowSet();
    RadiusOptions options;
    options.parametrization = RadioButton2->isChecked()   ? Parametrization::ByArc
                              : RadioButton3->isChecked() ? Parametrization::ByArea
                                                          : Parametrization::Plain;
    options.showAxes = CheckBox1->isChecked();
    options.showAreas = CheckBox2->isChecked();
    options.n = n_;
    FramePacer pacer(StepPacing);
    // The callback refers to the local pacer, so it must not be called after this handler returns.
    // Since due() is asked before replaying(), the pacer goes on counting during a replay and only
    // the pause is left out.
    options.showStep = [this, &pacer] {
        plane().Repaint();
        // A picture redrawn for the mouse's zoom is not watched growing again.
        if (pacer.due() && !zoom->replaying())
            EventPump::pause(FrameMilliseconds);
    };
    // Engine messages come back in outcome.error, whereas a Fault leaves the handler from here and
    // skips the final repaint and the message below.
    const RadiusOutcome outcome =
        withFormulaOf(EditEq, language, [&] { return radiusPlot(plane(), formula_, options); });
    plane().Repaint();
    // T is read after the drawing has ended, so the sample uses the value of t at which the plane
    // was left.
    if (outcome.error)
        showFormulaError(*outcome.error, EditEq, language, this, sampleAtT(plane().T));
}

void TControl_Panel::Clear()
{
    // Only the picture is wiped; the fields and the drawing colour stay as they are for the next
    // drawing.
    plane().ClearPlane(255, 255, 255);
    plane().Repaint();
    zoom->cleared();
}

void TControl_Panel::ChangeColor()
{
    if (ColorDialog1.execute()) {
        // The value is red + 256 * green + 65536 * blue. The starting colour 0, 0, 200 is
        // 13107200: the remainder by 256 gives 0, the middle byte 0 and the division by 65536
        // gives 200.
        const std::uint32_t c = ColorDialog1.color().value();
        // A byte each, as the colour's value stores them (the store keeps the low byte).
        plane().Red = static_cast<std::uint8_t>(c % 256);
        plane().Green = static_cast<std::uint8_t>((c / 256) % 256);
        plane().Blue = static_cast<std::uint8_t>(c / 65536);
    }
    // Runs whether or not the dialog was accepted, taking whatever colour the dialog holds; the
    // channels above change only on acceptance.
    plane().FrameColor = ColorDialog1.color();
    showColor(*ColorIndicator, ColorDialog1.color());
}

void TControl_Panel::Finish()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}
