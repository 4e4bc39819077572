#include "programs/lsysplants/LsysplantsPanel.h"

#include "common/Fault.h"
#include "ui/Controls.h"
#include "ui/EnterKey.h"
#include "ui/EventPump.h"
#include "ui/FramePacer.h"
#include "ui/Fields.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"
#include "ui/RangeRow.h"
#include "ui/SpinEdit.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int PlaneSize = 900;
constexpr int MaximalSubstitutions = 10;

// Shows the growing picture and lets clicks through about sixty times a second: often
// enough for a continuous growth and an immediate Stop, rarely enough to cost little. A
// screen that takes long to update is updated less often, so that updating never takes
// more than about a ninth of the drawing's time. The clock is read only every few
// characters, as reading it is not free either.
constexpr FramePacer::Timing ScreenPacing{
    .interval = std::chrono::milliseconds(16), .callsPerLook = 64, .workPerFrame = 8};

// What a preset writes into the fields.
struct Preset {
    const char* Axiom;
    const char* RuleF;
    const char* RuleG;
    const char* Length;
    const char* Angle;
    int substitutions;  // Unchanged: the spin edit keeps its value
    const char* X1;
    const char* X2;
    const char* Y1;
    const char* Y2;
};
constexpr int Unchanged = -1;

// RadioButton1 to RadioButton5, in their order.
// A preset a row pair, laid out by hand.
// clang-format off
constexpr Preset Presets[] = {
    {.Axiom = "F", .RuleF = "G-F-G", .RuleG = "F+G+F", .Length = "1/2", .Angle = "60", .substitutions = 0,
     .X1 = "-0.8", .X2 = "1", .Y1 = "-0.2", .Y2 = "1.6"},
    {.Axiom = "F", .RuleF = "G(+F)G(-F)+F", .RuleG = "G", .Length = "2/3", .Angle = "20", .substitutions = 6,
     .X1 = "-1", .X2 = "1", .Y1 = "-0.1", .Y2 = "1.9"},
    {.Axiom = "F", .RuleF = "G(+F)G(-F)+F", .RuleG = "GG", .Length = "7/15", .Angle = "20", .substitutions = 6,
     .X1 = "-1", .X2 = "1", .Y1 = "-0.1", .Y2 = "1.9"},
    {.Axiom = "F", .RuleF = "G-((F)+F)+G(+GF)-F", .RuleG = "GG", .Length = "11/26", .Angle = "22,5",
     .substitutions = Unchanged, .X1 = "-0.6", .X2 = "0.6", .Y1 = "-0.1", .Y2 = "1.1"},
    {.Axiom = "F", .RuleF = "G(+F)(-F)GF", .RuleG = "GG", .Length = "4/9", .Angle = "26",
     .substitutions = Unchanged, .X1 = "-0.6", .X2 = "0.6", .Y1 = "-0.1", .Y2 = "1.1"},
};
// clang-format on

}  // namespace

TForm1::TForm1(QWidget* parent) : PlanePanel("Form1", tr("Control Panel"), parent)
{
    buildControls();
    layOutControls();
    connectHandlers();
    Guard::run([this] { SetDraw2D(); });
}

void TForm1::buildControls()
{
    EditAxiom = makeEdit("EditAxiom", "F", this);
    EditRuleF = makeEdit("EditRuleF", "G(+F)G(-F)+F", this);
    EditRuleG = makeEdit("EditRuleG", "G", this);
    EditAngle = makeEdit("EditAngle", "20", this);
    EditLength = makeEdit("EditLength", "1/15", this);
    SpinEdit1 = named(new SpinEdit(0, MaximalSubstitutions, 1, 6, this), "SpinEdit1");
    EditRandom = makeEdit("EditRandom", "0", this);
    EditX1 = makeEdit("EditX1", "-0.6", this);
    EditX2 = makeEdit("EditX2", "0.6", this);
    EditY1 = makeEdit("EditY1", "-0.1", this);
    EditY2 = makeEdit("EditY2", "1.1", this);
    EditPause = named(new SpinEdit(0, MaxPause, 10, 0, this), "EditPause");
    RadioButton1 = makeButton<QRadioButton>("RadioButton1", tr("Sierp. Curve"), this);
    RadioButton2 = makeButton<QRadioButton>("RadioButton2", tr("Plant 1"), this);
    RadioButton3 = makeButton<QRadioButton>("RadioButton3", tr("Plant 2"), this);
    RadioButton4 = makeButton<QRadioButton>("RadioButton4", tr("Plant 3"), this);
    RadioButton5 = makeButton<QRadioButton>("RadioButton5", tr("Plant 4"), this);
    Button1 = makeButton<QPushButton>("Button1", tr("Draw"), this);
    Button2 = makeButton<QPushButton>("Button2", tr("Stop"), this);
    Button3 = makeButton<QPushButton>("Button3", tr("Clear"), this);
    Button4 = makeButton<QPushButton>("Button4", tr("Exit"), this);
    ButtonGrow = makeButton<QPushButton>("ButtonGrow", tr("Grow"), this);
    pauseBetweenSteps = EventPump::pauseHandlingEvents;
    // Narrow enough for the panel to stay left of the plane window, which opens at x = 421.
    for (QLineEdit* bound : {EditX1, EditX2, EditY1, EditY2})
        bound->setFixedWidth(90);
}

void TForm1::layOutControls()
{
    auto* fields = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString& label, QWidget* field) {
        fields->addWidget(makeLabel(label, this), row, 0);
        fields->addWidget(field, row, 1);
        ++row;
    };
    addRow(tr("Axiom"), EditAxiom);
    addRow(tr("Production rule F->"), EditRuleF);
    addRow(tr("Production rule G->"), EditRuleG);
    addRow(tr("Angle"), EditAngle);
    addRow(tr("Length"), EditLength);
    addRow(tr("No of Subst."), SpinEdit1);
    addRow(tr("Random"), EditRandom);
    addRow(tr("Pause (ms)"), EditPause);

    auto* window = new QGroupBox(tr("2D Window"), this);
    auto* windowRows = new QGridLayout(window);
    addRangeRow(*windowRows, 0, "x", EditX1, EditX2, window);
    addRangeRow(*windowRows, 1, "y", EditY1, EditY2, window);

    auto* presets = new QVBoxLayout;
    for (QRadioButton* preset : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        presets->addWidget(preset);

    // Grow and the "?" sit in the free corner under the window's box, beside the presets:
    // a fifth button in the bottom row would widen the panel over the plane window.
    auto* corner = new QHBoxLayout;
    corner->addWidget(ButtonGrow);
    corner->addStretch(1);
    corner->addWidget(HelpWindow::makeButton(this, QStringLiteral("lsysplants")));
    auto* windowColumn = new QVBoxLayout;
    windowColumn->addWidget(window);
    windowColumn->addStretch(1);
    windowColumn->addLayout(corner);
    auto* lower = new QHBoxLayout;
    lower->addLayout(windowColumn, 1);
    lower->addSpacing(12);
    lower->addLayout(presets);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button1, Button2, Button3, Button4})
        buttons->addWidget(button);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(fields);
    whole->addLayout(lower);
    whole->addSpacing(8);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::connectHandlers()
{
    Guard::connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Guard::connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Guard::connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    Guard::connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    Guard::connect(ButtonGrow, &QPushButton::clicked, this, &TForm1::Grow);
    enterClicks(Button1, {EditAxiom, EditRuleF, EditRuleG, EditAngle, EditLength, SpinEdit1, EditRandom, EditX1, EditX2,
                          EditY1, EditY2, EditPause});
    Guard::connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    Guard::connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    Guard::connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);
    Guard::connect(RadioButton4, &QRadioButton::clicked, this, &TForm1::RadioButton4Click);
    Guard::connect(RadioButton5, &QRadioButton::clicked, this, &TForm1::RadioButton5Click);
}

void TForm1::SetDraw2D()
{
    createPlane(PlaneProfile::lsysplants());
    // Two pixels more than the picture: the image sits at (1, 1) and shows whole.
    Draw2D->resizePicture(PlaneSize + 2, PlaneSize + 2);
    plane().SetPlaneSize(PlaneSize, PlaneSize);
}

void TForm1::Button1Click()
{
    // A Draw clicked while a drawing runs would start a second walk inside the first;
    // the running one finishes or is stopped first.
    if (drawing_)
        return;
    const DrawingFields fields = beginDrawing();
    const double StepLength = stepLengthFor(fields.Factor, fields.n);
    const std::string s = rewriteAxiom(fields.Axiom, fields);
    showLevel(fields.n);
    TurtleDraw(s, {fields.Delta, StepLength, fields.Amplitude});
}

// The first steps of Draw and Grow: Stop cleared, the window set, the fields read.
DrawingFields TForm1::beginDrawing()
{
    StopRequested = false;
    readWindow();
    return readFields();
}

// Every level at the step length of level n, in the same window: the plant grows from a
// sprout at its root into the picture Draw gives, instead of every level filling the
// window (the young plant as large as the old one, running off the top). Each level is
// drawn over the picture as it was before Grow, and takes its random values from the
// generator as it was then, so that the last level is Draw's picture and leaves the
// generator where Draw would.
void TForm1::Grow()
{
    if (drawing_)
        return;
    const DrawingFields fields = beginDrawing();
    const TurtleSettings settings{fields.Delta, stepLengthFor(fields.Factor, fields.n), fields.Amplitude};
    const Bitmap before = plane().Image1();
    const int pause = pauseMilliseconds();
    const DrawingScope scope(*this);
    std::string s = fields.Axiom;
    for (int level = 0; level <= fields.n && !StopRequested; ++level) {
        if (level > 0)
            s = Substitute(s, fields.RuleF, fields.RuleG);
        // Same size, same rows: the window keeps showing the bitmap it wraps.
        std::copy(before.data(), before.data() + before.sizeInBytes(), plane().Image1().data());
        showLevel(level);
        if (level == fields.n) {
            walk(s, settings, random_, 0);
            break;
        }
        RandomGenerator youngerPlant = random_;
        walk(s, settings, youngerPlant, 0);
        plane().Repaint();
        if (!StopRequested && pause > 0)
            pauseBetweenSteps(pause);
    }
}

void TForm1::Button2Click() { StopRequested = true; }

void TForm1::Button3Click()
{
    plane().ClearPlane(255, 255, 255);
    Draw2D->showParameter({});   // no level is shown any more
    plane().Repaint();
}

// Ends the program at once, also from inside a running drawing.
void TForm1::Button4Click() { SuiteApplication::endProgram(); }

// A rejected text is not reported: the value the engine answers for it is used.
double TForm1::readFormula(const QLineEdit* field)
{
    return plane().EvaluateText(field->text().toStdString(), plane().ErrorText);
}

void TForm1::readWindow()
{
    const double x1 = readFormula(EditX1);
    const double x2 = readFormula(EditX2);
    const double y1 = readFormula(EditY1);
    const double y2 = readFormula(EditY2);
    plane().X1 = x1;
    plane().X2 = x2;
    plane().Y1 = y1;
    plane().Y2 = y2;
    plane().SetWindow(x1, x2, y1, y2);
}

DrawingFields TForm1::readFields()
{
    DrawingFields fields;
    fields.Axiom = EditAxiom->text().toStdString();
    fields.RuleF = EditRuleF->text().toStdString();
    fields.RuleG = EditRuleG->text().toStdString();
    fields.Factor = readFormula(EditLength);
    // Plant 3 writes its angle "22,5" with the comma: accepted in every locale.
    fields.Delta = readDecimal(EditAngle, Separators::LocaleOrComma);
    // The spin edit brings its text into its range only when the focus leaves it.
    fields.n = std::clamp(SpinEdit1->value(), 0, MaximalSubstitutions);
    fields.Amplitude = readFormula(EditRandom);
    return fields;
}

std::string TForm1::rewriteAxiom(std::string Axiom, const DrawingFields& fields)
{
    for (int i = 0; i < fields.n; ++i)
        Axiom = Substitute(Axiom, fields.RuleF, fields.RuleG);
    return Axiom;
}

TForm1::DrawingScope::DrawingScope(TForm1& form) : form_(form)
{
    form_.drawing_ = true;
    form_.Button1->setEnabled(false);
    form_.ButtonGrow->setEnabled(false);
}

TForm1::DrawingScope::~DrawingScope()
{
    form_.drawing_ = false;
    form_.Button1->setEnabled(true);
    form_.ButtonGrow->setEnabled(true);
    form_.plane().Repaint();
}

void TForm1::TurtleDraw(const std::string& s, const TurtleSettings& settings)
{
    const DrawingScope scope(*this);
    walk(s, settings, random_, pauseMilliseconds());
}

void TForm1::walk(const std::string& s, const TurtleSettings& settings, RandomGenerator& random, int segmentPause)
{
    Plane& plane = this->plane();
    Turtle turtle(settings, random);
    FramePacer pacer(ScreenPacing);
    for (char c : s) {
        if (StopRequested)
            break;
        const auto segment = turtle.Step(c);
        if (segment)
            plane.DrawSegment({segment->fromX, segment->fromY}, {segment->toX, segment->toY}, 0, 0, 0);
        if (segment && segmentPause > 0) {
            // A slowed drawing shows every segment before its pause.
            plane.Repaint();
            pauseBetweenSteps(segmentPause);
            pacer.frameShown();
        } else if (pacer.due()) {
            plane.Repaint();
            EventPump::processPendingEvents();
            pacer.frameShown();
        }
    }
}

// The spin edit gives the text as typed until the focus leaves it.
int TForm1::pauseMilliseconds() const { return std::clamp(EditPause->value(), 0, MaxPause); }

void TForm1::showLevel(int level) { Draw2D->showParameter(tr("level %1").arg(level)); }

void TForm1::showPreset(int index)
{
    const Preset& preset = Presets[index];
    EditAxiom->setText(QString::fromUtf8(preset.Axiom));
    EditRuleF->setText(QString::fromUtf8(preset.RuleF));
    EditRuleG->setText(QString::fromUtf8(preset.RuleG));
    EditLength->setText(QString::fromUtf8(preset.Length));
    EditAngle->setText(decimalDefault(preset.Angle));
    if (preset.substitutions != Unchanged)
        SpinEdit1->setValue(preset.substitutions);
    EditX1->setText(QString::fromUtf8(preset.X1));
    EditX2->setText(QString::fromUtf8(preset.X2));
    EditY1->setText(QString::fromUtf8(preset.Y1));
    EditY2->setText(QString::fromUtf8(preset.Y2));
}
