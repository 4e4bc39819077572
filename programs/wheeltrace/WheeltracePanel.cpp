#include "programs/wheeltrace/WheeltracePanel.h"

#include "common/Fault.h"
#include "common/NumberFormat.h"
#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/EventPump.h"
#include "ui/Fields.h"
#include "ui/EnterKey.h"
#include "ui/Guard.h"
#include "ui/MessageBoxes.h"
#include "ui/PlaneWindow.h"
#include "ui/RangeRow.h"
#include "ui/SuiteApplication.h"
#include "ui/HelpWindow.h"
#include "ui/Translation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QToolButton>

#include <optional>

namespace {

constexpr int PlaneSize = 600;
constexpr int FirstTickMilliseconds = 1000;
constexpr int MillisecondsPerTrackBarStep = 20;
// The panel's own default "1.5" is written with the point, so in a comma locale the
// point is accepted too; otherwise the program would refuse its defaults.
constexpr Separators Accepted = Separators::LocaleOrPoint;

QLineEdit* makeNarrowEdit(const char* name, const char* text, QWidget* parent)
{
    QLineEdit* edit = makeEdit(name, text, parent);
    edit->setFixedWidth(64);
    return edit;
}

ClickLabel* makeClickLabel(const char* name, const QString& caption, QWidget* parent)
{
    auto* label = makeNamed<ClickLabel>(name, caption, parent);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLabel* makeHeading(const QString& caption, QWidget* parent)
{
    QLabel* heading = makeLabel(caption, parent);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

}  // namespace

TControl_Panel::TControl_Panel(QWidget* parent) : PlanePanel("Control_Panel", tr("Control panel"), parent)
{
    buildControls();
    layOutControls();
    connectHandlers();
    move(0, 50);
    Guard::run([this] { Setting(); });
    Timer1->start();
}

void TControl_Panel::buildControls()
{
    Button2 = makeButton("Button2", tr("Setting"), this);
    Start_Button = makeButton("Start_Button", tr("Start"), this);
    Button1 = makeButton("Button1", tr("Exit"), this);
    EditX1 = makeNarrowEdit("EditX1", "-30", this);
    EditX2 = makeNarrowEdit("EditX2", "30", this);
    EditY1 = makeNarrowEdit("EditY1", "-30", this);
    EditY2 = makeNarrowEdit("EditY2", "30", this);
    EditY2->setEnabled(false);  // computed by SetY2
    EditR0 = makeNarrowEdit("EditR0", "16", this);
    StaticText3 = makeClickLabel("StaticText3", tr("Circle out"), this);
    EditR1 = makeNarrowEdit("EditR1", "4", this);
    EditP = makeNarrowEdit("EditP", "1.5", this);
    EditN = makeNarrowEdit("EditN", "1", this);
    EditV2 = makeNarrowEdit("EditV2", "2", this);
    StaticText19 = makeClickLabel("StaticText19", " +", this);
    StaticText19->setAutoFillBackground(true);
    QPalette white = StaticText19->palette();
    white.setColor(QPalette::Window, Qt::white);
    StaticText19->setPalette(white);
    StaticText19->setFixedWidth(28);

    // Position 1 ("max", 20 ms per step) at the top: the keys move the handle the way
    // their arrows point.
    TrackBar1 = named(new QSlider(Qt::Vertical, this), "TrackBar1");
    // Its label stands above it; the source text is the name the original interface gives it.
    TrackBar1->setAccessibleName(tr("Circle out", "screen-reader name of the animation speed"));
    TrackBar1->setRange(1, 10);
    TrackBar1->setValue(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickInterval(1);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setFixedHeight(150);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);  // the pace at 20 ms must not wander by a millisecond
    Timer1->setInterval(FirstTickMilliseconds);
}

void TControl_Panel::layOutControls()
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Button2, Start_Button, Button1})
        buttons->addWidget(button);

    auto* scale = new QGridLayout;
    scale->addWidget(makeHeading(tr("Scale"), this), 0, 0, 1, 3);
    addRangeRow(*scale, 1, "x", EditX1, EditX2, this);
    addRangeRow(*scale, 2, "y", EditY1, EditY2, this);

    auto* course = new QGridLayout;
    course->addWidget(makeHeading(tr("Course"), this), 0, 0, 1, 3);
    course->addWidget(makeLabelFor(EditR0, "R =", this), 1, 0);
    course->addWidget(EditR0, 1, 1);
    course->addWidget(StaticText3, 1, 2);
    course->addWidget(makeLabelFor(EditR1, "r =", this), 2, 0);
    course->addWidget(EditR1, 2, 1);
    course->addWidget(makeLabelFor(EditP, tr("Length of the Pen"), this), 3, 0, 1, 3);
    auto* pen = new QHBoxLayout;
    pen->addWidget(EditP);
    pen->addWidget(makeLabel("*r", this));
    pen->addStretch();
    pen->addWidget(HelpWindow::makeButton(this, QStringLiteral("wheeltrace")));
    course->addLayout(pen, 4, 0, 1, 3);
    course->addWidget(makeLabelFor(EditN, tr("No of Turn"), this), 5, 0, 1, 3);
    course->addWidget(EditN, 6, 0, 1, 3, Qt::AlignLeft);
    course->addWidget(makeLabelFor(EditV2, tr("speed"), this), 7, 0, 1, 2);
    course->addWidget(makeLabel(tr("Turn Dir."), this), 7, 2);
    course->addWidget(EditV2, 8, 0, 1, 2, Qt::AlignLeft);
    course->addWidget(StaticText19, 8, 2, Qt::AlignLeft);

    auto* speed = new QVBoxLayout;
    QLabel* speedLabel = makeLabel(tr("Speed"), this);
    // The slider's own label, for the help that names it; its screen-reader name stays as set.
    speedLabel->setBuddy(TrackBar1);
    speed->addWidget(speedLabel, 0, Qt::AlignHCenter);
    speed->addWidget(makeLabel(tr("max"), this), 0, Qt::AlignHCenter);
    speed->addWidget(TrackBar1, 0, Qt::AlignHCenter);
    speed->addWidget(makeLabel(tr("min"), this), 0, Qt::AlignHCenter);
    speed->addStretch();

    auto* lower = new QHBoxLayout;
    lower->addLayout(course);
    lower->addSpacing(12);
    lower->addLayout(speed);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(buttons);
    whole->addSpacing(6);
    whole->addLayout(scale);
    whole->addSpacing(6);
    whole->addLayout(lower);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

void TControl_Panel::connectHandlers()
{
    Guard::connect(Button2, &QPushButton::clicked, this, &TControl_Panel::CircleDraw);
    Guard::connect(Start_Button, &QPushButton::clicked, this, &TControl_Panel::Roll);
    // "Setting" is the command that reads every field; Start rolls what it drew.
    enterClicks(Button2, {EditX1, EditX2, EditY1, EditY2, EditR0, EditR1, EditP, EditN, EditV2});
    Guard::connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Exit);
    Guard::connect(StaticText3, &ClickLabel::clicked, this, &TControl_Panel::SetUvnitr);
    Guard::connect(StaticText19, &ClickLabel::clicked, this, &TControl_Panel::SetSmysl);
    Guard::connect(Timer1, &QTimer::timeout, this, &TControl_Panel::Timer1Timer);
    for (QLineEdit* bound : {EditX1, EditX2, EditY1})
        Guard::onFocusLeave(bound, [this] { SetY2(); });
}

void TControl_Panel::Setting()
{
    createPlane(PlaneProfile::wheeltrace());
    circle_ = std::make_unique<RollingCircle>(plane());
    circle_->Inside = false;
    circle_->Positive = true;
    plane().SetPlaneSize(PlaneSize, PlaneSize);
    plane().FillPlane(255, 255, 255);
    Draw2D->setWindowTitle(tr("Rolling the Circle on the Circle"));
    Draw2D->move(300, 50);
    Draw2D->resizePicture(PlaneSize, PlaneSize);
}

// Keeps the world window as wide as high in pixels, so that circles come out round. A
// field that is not a number is not reported here and leaves everything as it was: the
// user may still be typing, and "Setting" reports it before it erases anything.
void TControl_Panel::SetY2()
{
    const std::optional<double> X1 = parseDecimal(EditX1, Accepted);
    const std::optional<double> X2 = parseDecimal(EditX2, Accepted);
    const std::optional<double> Y1 = parseDecimal(EditY1, Accepted);
    if (!X1 || !X2 || !Y1)
        return;
    const int w = Draw2D->pictureSize().width(), h = Draw2D->pictureSize().height();
    if (w == 0)
        Fault::divisionByZero();
    const double Y2 = checkedResult(*Y1 + (static_cast<long double>(*X2) - *X1) * h / w);
    plane().X1 = *X1;
    plane().X2 = *X2;
    plane().Y1 = *Y1;
    plane().Y2 = Y2;
    EditY2->setText(QString::fromStdString(formatFixed(Y2, 2, 0, localeSeparator())));
}

void TControl_Panel::SetUvnitr()
{
    circle().Inside = !circle().Inside;
    StaticText3->setText(circle().Inside ? tr("Circle in") : tr("Circle out"));
}

void TControl_Panel::SetSmysl()
{
    circle().Positive = !circle().Positive;
    StaticText19->setText(circle().Positive ? QStringLiteral(" +") : QStringLiteral(" -"));
}

TControl_Panel::WorldWindow TControl_Panel::readWindow() const
{
    return {readDecimal(EditX1, Accepted), readDecimal(EditX2, Accepted), readDecimal(EditY1, Accepted),
            readDecimal(EditY2, Accepted)};
}

Course TControl_Panel::readCourse() const
{
    Course course;
    course.BaseRadius = readDecimal(EditR0, Accepted);
    course.WheelRadius = readDecimal(EditR1, Accepted);
    course.PenFactor = readDecimal(EditP, Accepted);
    course.N = readDecimal(EditN, Accepted);
    course.ArcSpeed = SixByteReal(readDecimalExtended(EditV2, Accepted));
    return course;
}

// An empty window (X1 = X2 or Y1 = Y2) faults in SetWindow with the plane already erased.
void TControl_Panel::eraseAndSetWindow(const WorldWindow& window)
{
    plane().canvas().pen.mode = PenMode::Copy;
    plane().FillPlane(255, 255, 255);
    plane().Repaint();
    plane().X1 = window.X1;
    plane().X2 = window.X2;
    plane().Y1 = window.Y1;
    plane().Y2 = window.Y2;
    plane().SetWindow(window.X1, window.X2, window.Y1, window.Y2);
}

// Every field is read and the course checked before anything is drawn, so a refused
// course leaves the picture and the circle as they were.
void TControl_Panel::CircleDraw()
{
    const WorldWindow window = readWindow();
    const Course course = readCourse();
    if (const auto refusal = courseRefusal(course)) {
        showErrorBox(translated(*refusal), this);
        return;
    }
    // From the erasing on, only a finished start figure leaves a circle to roll.
    prepared_ = false;
    eraseAndSetWindow(window);
    circle().takeCourse(course);
    circle().drawStartFigure();
    prepared_ = true;
    plane().Repaint();
}

void TControl_Panel::Exit()
{
    Draw2D->hide();
    SuiteApplication::endProgram();
}

void TControl_Panel::Roll()
{
    // Without a start figure there is no circle to roll yet: "Setting" is run first.
    if (!prepared_) {
        CircleDraw();
        if (!prepared_)
            return;
    }
    Rolling rolling(circle());
    do {
        rolling.showPosition();
        plane().Repaint();
        WaitForTick();
        rolling.moveOn();
        ++stepCount_;
    } while (!rolling.Finished());
    rolling.drawEndFigure();
    plane().Repaint();
}

void TControl_Panel::Timer1Timer()
{
    // Setting an active timer's interval restarts it; left alone, it keeps its beat.
    const int interval = TrackBar1->value() * MillisecondsPerTrackBarStep;
    if (Timer1->interval() != interval)
        Timer1->setInterval(interval);
    TickSeen = true;
    ++tickCount_;
}

// Blocks in the event loop until the timer ticks: the processor is idle meanwhile, and
// every other command of the panel can run.
void TControl_Panel::WaitForTick()
{
    TickSeen = false;
    EventPump::waitForTick(*Timer1, TickSeen);
}
